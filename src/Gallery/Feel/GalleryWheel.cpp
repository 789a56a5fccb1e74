/*
 * Builds two sample wheels and puts gloss on the section's bet buttons. Each wheel is mounted on
 * its stage, given a palette and two bands whose inks are indexes into that palette, then marked,
 * and finally covered with a hub and a pointer. The roulette wheel is turned once to its landed
 * pocket and stays there. The money wheel gets a spin object, which a static table keyed by the
 * stage holds after the builder returns.
 */
#include "Gallery/Feel/GalleryWheel.h"

#include "Gallery/Feel/GalleryWheelStage.h"
#include "GameArt/Wheels/ControlGloss.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/WeakElementTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Casino::Gallery {
using namespace Casino::Games;
using namespace Casino::Games::Wheels;
using namespace Casino::Gallery::WheelStage;

namespace {

using Platform::Ui::Element;

// The single-zero pocket order, clockwise from the zero.
constexpr std::array<int, 37> kRouletteOrder{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                             36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                             31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
constexpr std::array<int, 18> kRedNumbers{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
// The values are indexes into the palette built in BuildRoulette, so Green is 0 and must match the
// first class listed there. Reorder both together.
enum RouletteInk
{
    Green,
    Red,
    Black,
    Wood,
    WoodLit
};
// kPocketInner is also the cone's outer edge, so the two bands meet without a gap.
constexpr float kPocketInner = 0.70f, kPocketOuter = 0.93f;
constexpr float kConeInner = 0.40f;
constexpr int kConeArms = 8;
// Matches kConeInner: a hub 40% of the stage wide reaches 20% from the centre, and 0.40 of a 50%
// wheel radius is 20% too. Change them as a pair.
constexpr float kRouletteHubPercent = 40.0f;
constexpr int kLandedNumber = 17;
constexpr int kPreviousNumber = 32;

// A money wheel of 54: payout tiers 1, 2, 5, 10, 20, 40 and one bonus segment (tier 6).
constexpr std::array<int, 54> kMoneyTiers{5, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0, 4, 0,
                                          1, 0, 2, 0, 1, 0, 3, 0, 1, 6, 0, 1, 0, 2, 0, 1, 0, 3,
                                          0, 1, 0, 2, 0, 1, 4, 0, 1, 2, 0, 3, 1, 0, 2, 1, 0, 1};
// As a palette index this is the seventh and last ink, "wheel__ink--bonus".
constexpr int kBonusTier = 6;
// The hub just covers the wheel's centre, so the inner band and its strike strips stay in view.
constexpr float kMoneyOuterInner = 0.48f, kMoneyOuterOuter = 0.93f;
constexpr float kMoneyInnerInner = 0.22f;
constexpr float kMoneyHubPercent = 22.0f;
constexpr std::array<int, 3> kStruckSegments{3, 17, 30};
constexpr int kRecalledSegment = 11;
constexpr float kSpinUpMs = 650.0f;
constexpr float kBackswingDeg = 9.0f;

// Created on first use and shared by all stages. The entry holds the shared pointer that outlasts
// the local one in BuildMoneyWheel.
Platform::Ui::WeakElementTable<std::shared_ptr<WheelSpin>>& Spins()
{
    static Platform::Ui::WeakElementTable<std::shared_ptr<WheelSpin>> spins;
    return spins;
}

// Numbers in the label layer, centred on their pockets and reading outward; they turn with it.
void AddRimNumbers(WheelElement& wheel, float radiusRatio)
{
    const int count = static_cast<int>(kRouletteOrder.size());
    for (int i = 0; i < count; ++i) {
        auto label = std::make_shared<Platform::Ui::Label>(
            std::to_string(kRouletteOrder[static_cast<std::size_t>(i)]));
        label->AddClass("wheel__rim-label");
        PlaceOnRim(wheel, label, i, count, radiusRatio);
    }
}

// Turns a number into its index in the ring: 17 gives 8 and 32 gives 1. A number not on the wheel
// would give 37, one past the last pocket, so pass only numbers from 0 to 36.
int PocketOf(int number)
{
    const auto it = std::find(kRouletteOrder.begin(), kRouletteOrder.end(), number);
    return static_cast<int>(it - kRouletteOrder.begin());
}

void BuildRoulette(Element& stage)
{
    auto wheel = MountWheel(stage, "wheel__chrome");
    const auto palette = wheel->BuildPalette({"wheel__ink--green", "wheel__ink--red", "wheel__ink--black",
                                              "wheel__ink--wood", "wheel__ink--wood-lit"});

    WheelBand pockets;
    pockets.InnerRatio = kPocketInner;
    pockets.OuterRatio = kPocketOuter;
    pockets.Palette = palette;
    for (const int number : kRouletteOrder) {
        const bool red = std::find(kRedNumbers.begin(), kRedNumbers.end(), number) != kRedNumbers.end();
        // Zero is tested first; it is not among the red numbers and would otherwise come out
        // black.
        pockets.Ink.push_back(number == 0 ? Green : red ? Red : Black);
    }
    WheelBand cone;
    cone.InnerRatio = kConeInner;
    cone.OuterRatio = kPocketInner;
    cone.Palette = palette;
    for (int i = 0; i < kConeArms; ++i)
        cone.Ink.push_back(i % 2 == 0 ? Wood : WoodLit);
    wheel->SetBands({pockets, cone});

    const int landed = PocketOf(kLandedNumber);
    wheel->Mark(0, landed);
    wheel->Recall(0, PocketOf(kPreviousNumber));
    // Uses the same index as Mark above, so the pocket that is marked is also the one turned to
    // the pointer.
    wheel->SetRotationDeg(WheelElement::RotationForPosition(landed, static_cast<int>(kRouletteOrder.size())));
    // Halfway across the pocket band: (0.70 + 0.93) / 2 = 0.815 of the radius.
    AddRimNumbers(*wheel, (kPocketInner + kPocketOuter) / 2);

    MountHub(stage, kRouletteHubPercent, {});
    MountPointer(stage);
}

void BuildMoneyWheel(Element& stage)
{
    auto wheel = MountWheel(stage, "wheel__gilt");
    const auto palette =
        wheel->BuildPalette({"wheel__ink--x1", "wheel__ink--x2", "wheel__ink--x5", "wheel__ink--x10",
                             "wheel__ink--x20", "wheel__ink--x40", "wheel__ink--bonus"});
    WheelBand outer;
    outer.InnerRatio = kMoneyOuterInner;
    outer.OuterRatio = kMoneyOuterOuter;
    outer.Palette = palette;
    // Tiers serve directly as palette indexes: tier 3 picks the fourth ink, "wheel__ink--x10".
    outer.Ink.assign(kMoneyTiers.begin(), kMoneyTiers.end());
    // One pip per tier, none on the bonus.
    for (const int tier : kMoneyTiers)
        outer.Pips.push_back(tier == kBonusTier ? 0 : tier + 1);
    // Copying keeps the palette and inks, so both bands show the same colour in each segment. The
    // pips are copied too, which is why they are cleared below.
    WheelBand inner = outer;
    inner.InnerRatio = kMoneyInnerInner;
    inner.OuterRatio = kMoneyOuterInner;
    inner.Pips.clear();
    wheel->SetBands({outer, inner});
    // The first argument is the band's place in SetBands: 1 strikes segments on the inner band,
    // while the Recall below works on band 0, the outer one.
    wheel->Strike(1, kStruckSegments);
    wheel->Recall(0, kRecalledSegment);

    MountHub(stage, kMoneyHubPercent, "wheel__hub--gilt");
    MountPointer(stage);

    auto spin = std::make_shared<WheelSpin>(wheel, stage.Self());
    // One tick segment for each of the 54 wheel segments; taking the size of the table keeps the
    // two equal.
    spin->TickSegments = static_cast<int>(kMoneyTiers.size());
    spin->SpinUp(kSpinUpMs, kBackswingDeg);
    // The last use of the local pointer, so it is moved; SpinUp has to come before this.
    Spins().Set(stage, std::move(spin));
}

} // namespace

void BuildWheel(Element& section)
{
    if (auto* stage = section.Q("wheel-roulette-stage")) BuildRoulette(*stage);
    if (auto* stage = section.Q("wheel-money-stage")) BuildMoneyWheel(*stage);
    for (auto* button : section.Query<Platform::Ui::Button>({}, "wheel-bet"))
        ControlGloss::In(button, "wheel__gloss");
}

} // namespace Casino::Gallery
