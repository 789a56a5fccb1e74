/*
 * Fills one readout per heat tier, then sets up a stage whose celebration repeats while the stage
 * lives. BuildMotion creates a Show, gives it to the stage and waits for the motion tokens; only
 * then does it make the ladder and schedule the repeats, because the period is computed from token
 * times. Each repeat fires the ladder at the readout and sends the ticker to the other of its two
 * amounts.
 */
#include "Gallery/Feel/GalleryMotion.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Motion/NumberTicker.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Gallery {
using namespace Casino::Client::Feel;

namespace {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

// One multiplier per tier, each comfortably inside its band.
constexpr std::array<std::string_view, HeatTierCount> kHeatMultipliers = {"1.20", "2.40", "8.00", "42.00"};
constexpr std::string_view kStageMultiplier = "42.00";
constexpr std::string_view kTickerLow = "125.50";
constexpr std::string_view kTickerHigh = "5280.00";
constexpr uint64_t kSparkSeed = 20240601;
// The first celebration waits so a still capture taken a moment after start catches the
// sparks in flight; then it repeats with a quiet gap.
constexpr int64_t kFirstFireMs = 900;
constexpr int64_t kQuietGapMs = 600;

std::string Upper(std::string_view text)
{
    std::string out(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string MultiplierText(const Decimal& value)
{
    return Money::ToMultiplier(value) + "x";
}

void SetText(Element& section, std::string_view name, std::string text)
{
    if (auto* label = section.Q<Label>(name)) label->SetText(std::move(text));
}

// A null element gives an empty weak pointer, whose lock() yields null later, so an absent part
// needs no separate case in the callback.
std::weak_ptr<Element> WeakOf(Element* element)
{
    return element ? element->weak_from_this() : std::weak_ptr<Element>();
}

void BuildHeat(Element& section)
{
    for (std::size_t i = 0; i < kHeatMultipliers.size(); ++i) {
        // The index builds the layout names: 2 gives "heat-2", with "heat-2-value" and
        // "heat-2-name" inside it. The tier itself is worked out from the multiplier, not taken
        // from the index.
        const std::string name = "heat-" + std::to_string(i);
        Element* readout = section.Q(name);
        if (readout == nullptr) continue;
        const Decimal multiplier = Decimal::Parse(kHeatMultipliers[i]);
        const HeatTier tier = MultiplierHeat::TierOf(multiplier);
        MultiplierHeat::ApplyTier(readout, tier);
        SetText(*readout, name + "-value", MultiplierText(multiplier));
        SetText(*readout, name + "-name", Upper(HeatTierName(tier)));
    }
}

// What the stage keeps alive: it lives in the stage's user data, so it goes with the stage.
struct Show
{
    std::shared_ptr<MotionTokens> Motion;
    std::unique_ptr<CelebrationLadder> Ladder;
    std::unique_ptr<NumberTicker> Ticker;
    // Which amount the ticker was last sent to; false stands for the low one, where it starts.
    bool High = false;
};

void Celebrate(Show& show, Element& readout)
{
    if (show.Ladder) show.Ladder->Fire(HeatTier::Max, &readout);
    if (show.Ticker) {
        // Flipped before the roll, so the first celebration goes from 125.50 up to 5280.00 and the
        // next one back down.
        show.High = !show.High;
        show.Ticker->RollTo(Decimal::Parse(show.High ? kTickerHigh : kTickerLow), show.Motion->CelebrateMs());
    }
}

} // namespace

void BuildMotion(Element& section)
{
    BuildHeat(section);

    Element* stage = section.Q("motion-stage");
    Element* readout = section.Q("motion-readout");
    // The heat readouts are filled by now, so a section without a stage still shows them.
    if (stage == nullptr || readout == nullptr) return;
    const Decimal stageMultiplier = Decimal::Parse(kStageMultiplier);
    MultiplierHeat::ApplyTier(readout, MultiplierHeat::TierOf(stageMultiplier));
    SetText(*readout, "motion-readout-value", MultiplierText(stageMultiplier));

    auto show = std::make_shared<Show>();
    show->Motion = std::make_shared<MotionTokens>(stage);
    if (auto* ticker = section.Q<Label>("motion-ticker")) {
        show->Ticker =
            std::make_unique<NumberTicker>(ticker, [](const Decimal& value) { return Money::Amount(value); });
        show->Ticker->SetImmediate(Decimal::Parse(kTickerLow));
    }
    // From here the stage owns the show as well. The local pointer ends with this function, so
    // `held` below is good only while this slot keeps the show; putting other user data on the
    // stage would free it.
    stage->UserData() = show;

    Show* held = show.get();
    const std::weak_ptr<Element> target = readout->weak_from_this();
    const std::weak_ptr<Element> sparks = WeakOf(section.Q("motion-sparks"));
    const std::weak_ptr<Element> wash = WeakOf(section.Q("motion-wash"));
    // The tokens belong to the show, which the stage owns, so neither `held` nor `stage`
    // outlives this callback or the stage's own scheduled item.
    held->Motion->ResolveWhenReady([held, stage, target, sparks, wash] {
        // The weak pointers are locked now, not when the section was built, so a part that has
        // gone in the meantime is passed as null.
        held->Ladder = std::make_unique<CelebrationLadder>(sparks.lock().get(), wash.lock().get(),
                                                           held->Motion, kSparkSeed);
        // Longer than one celebration, so a ticker roll is over before the next starts. If
        // CelebrateMs gave 1200 and NormalMs 200, the period would be 2000 ms.
        const auto periodMs =
            static_cast<int64_t>(held->Motion->CelebrateMs() + held->Motion->NormalMs()) + kQuietGapMs;
        stage->Schedule()
            .Execute([held, target] {
                // If the readout is gone this turn does nothing, and the ticker stays where it is
                // too.
                if (const auto shown = target.lock()) Celebrate(*held, *shown);
            })
            .StartingIn(kFirstFireMs)
            .Every(periodMs);
    });
}

} // namespace Casino::Gallery
