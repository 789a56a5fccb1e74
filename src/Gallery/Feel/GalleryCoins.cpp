#include "Gallery/Feel/GalleryCoins.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/CoinShower.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Ui/Controls/Label.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Gallery {
using namespace Casino::Client::Feel;

namespace {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kMultiplier = "42.00";
constexpr std::string_view kBet = "10.00";
constexpr uint64_t kCoinSeed = 20240715;
// The win lands soon after start, so the gallery's capture at 1.5 s catches the max shower
// spread over the whole screen: the first coins near the floor, the last still entering. Then
// it repeats once the shower and a quiet gap are over.
constexpr int64_t kFirstWinMs = 300;
constexpr int64_t kQuietGapMs = 900;

// What the screen keeps alive: it lives in the screen's user data, so it goes with the screen.
struct Show
{
    std::shared_ptr<MotionTokens> Motion;
    std::unique_ptr<CelebrationLadder> Ladder;
};

void SetText(Element& section, std::string_view name, std::string text)
{
    if (auto* label = section.Q<Label>(name)) label->SetText(std::move(text));
}

} // namespace

void BuildCoins(Element& section)
{
    Element* screen = section.Q("coins-screen");
    Element* readout = section.Q("coins-readout");
    if (screen == nullptr || readout == nullptr) return;
    const Decimal multiplier = Decimal::Parse(kMultiplier);
    const Decimal bet = Decimal::Parse(kBet);
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    MultiplierHeat::ApplyTier(readout, tier);
    SetText(section, "coins-readout-value", Money::ToMultiplier(multiplier) + "x");
    SetText(section, "coins-bet", "Bet " + Money::Amount(bet));
    SetText(section, "coins-win", Money::Signed(bet * multiplier));

    // As a game screen does: the shower watches the screen; the game only celebrates.
    CoinShower::Install(&section, screen, kCoinSeed);

    auto show = std::make_shared<Show>();
    show->Motion = std::make_shared<MotionTokens>(screen);
    screen->UserData() = show;
    Show* held = show.get();
    const std::weak_ptr<Element> target = readout->weak_from_this();
    Element* wash = section.Q("coins-wash");
    const std::weak_ptr<Element> washed = wash ? wash->weak_from_this() : std::weak_ptr<Element>();
    // The show belongs to the screen, so neither `held` nor `screen` outlives this callback or
    // the screen's own scheduled item.
    held->Motion->ResolveWhenReady([held, screen, target, washed, tier] {
        held->Ladder =
            std::make_unique<CelebrationLadder>(nullptr, washed.lock().get(), held->Motion, kCoinSeed);
        const auto periodMs =
            static_cast<int64_t>(2 * held->Motion->CelebrateMs() + held->Motion->NormalMs()) + kQuietGapMs;
        screen->Schedule()
            .Execute([held, target, tier] {
                if (const auto shown = target.lock()) held->Ladder->Fire(tier, shown.get());
            })
            .StartingIn(kFirstWinMs)
            .Every(periodMs);
    });
}

} // namespace Casino::Gallery
