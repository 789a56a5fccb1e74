// The cannon of the fish screen: firing, the shot results, the next-shot countdown and the power.
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Sound/GameSound.h"
#include "Games/FishShooting/FishCannonMath.h"
#include "Games/FishShooting/FishShootingScreen.h"
#include "Games/FishShooting/FishTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::FishShooting {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Platform::Ui::Element;
using Platform::Ui::Length;

namespace {
constexpr std::string_view kFiring = "is-firing";
constexpr std::string_view kQuiet = "is-said-quiet";
constexpr std::string_view kChipPrefix = "power-";
} // namespace

// Sends one shot, provided there is a client, play is on and an arena is known. The outcome comes
// back through one of two callbacks: ApplyShot for a result, or the error handler, which takes the
// firing mark off and shows the message.
void FishShootingScreen::OnFire(int64_t targetId)
{
    if (!_client || _flow.State() != FishState::Playing || _arenaId == 0) return;
    // Without a server time the shared clock reads 0, so a countdown holds the cannon until one
    // arrives.
    if (SharedNowMs() < _nextShotAtMs) {
        // Turned down on the spot: no request goes out, and the target is not marked as firing.
        SetShotLine(FishRefusals::Describe("too_fast"), kQuiet);
        _context.Feel().Play(GameSound::Button, DryFireLevel);
        return;
    }
    ClearError();
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::Button, CannonLevel());
    // Multiple and name are read now and carried in the callback, because the target may have left
    // _pool by the time the result arrives. A target not found leaves 0 and an empty name, which
    // ApplyShot shows as HIT ×1 on a kill.
    int32_t multiple = 0;
    std::string name;
    if (const auto target = _pool.find(targetId); target != _pool.end()) {
        multiple = target->second.Multiple;
        name = FishArt::NameOf(target->second.Key.value_or(std::string()));
    }
    MarkFiring(targetId, true);
    _client->Fire(
        _arenaId, targetId, _power,
        _life.Bind([this, multiple, name](const std::optional<Models::ArenaShotResult>& result) {
            ApplyShot(result, multiple, name);
        }),
        _life.Bind([this, targetId](const std::string& code, const std::optional<std::string>& message) {
            MarkFiring(targetId, false);
            ShowError(FishTexts::Describe(code, message));
        }));
}

float FishShootingScreen::CannonLevel() const
{
    return FishCannonMath::CannonLevel(_power, _maxPower);
}

void FishShootingScreen::MarkFiring(int64_t targetId, bool on)
{
    if (const auto tile = _tiles.find(targetId); tile != _tiles.end()) tile->second->EnableClass(kFiring, on);
}

void FishShootingScreen::ApplyShot(const std::optional<Models::ArenaShotResult>& result, int32_t multiple,
                                   const std::string& name)
{
    if (!result) return;
    MarkFiring(result->TargetId, false);
    // An unpriced result is a refusal, so credit, shots and kills stay as they are.
    if (!result->Priced) {
        SetShotLine(FishRefusals::Describe(result->Reason.value_or(std::string())), kQuiet);
        _context.Feel().Play(GameSound::Error, FreeShotLevel);
        RemoveTile(result->TargetId, "is-gone");
        Render();
        return;
    }
    _creditNow = result->Credit;
    SetText("shots", FishTexts::Grouped(result->Shots));
    SetText("kills", FishTexts::Grouped(result->Kills));
    GameSound sound = GameSound::BustThump;
    float level = MissLevel;
    if (result->Killed) {
        // The multiple known at firing time, raised to at least 1, feeds the text and the tier, so
        // the ladder, the haptics and the sound all follow one number.
        const int32_t shown = std::max(multiple, 1);
        SetShotLine((name.empty() ? std::string("HIT") : name) + " \u00d7" + std::to_string(shown) +
                        " \u00b7 +" + Amount(result->Payout),
                    "is-said-win");
        RemoveTile(result->TargetId, "is-killed");
        const HeatTier tier = Client::Feel::MultiplierHeat::TierOf(Platform::Decimal(shown));
        if (_ladder) _ladder->Fire(tier, _tank.get());
        _context.Feel().VibrateWin(tier);
        sound = tier == HeatTier::Max ? GameSound::WinBig : GameSound::CoinShower;
        level = tier == HeatTier::Max ? BossKillLevel : KillPayLevel;
    } else {
        SetShotLine("MISS \u00b7 " + Amount(result->Cost) + " spent", kQuiet);
    }
    _context.Feel().Play(sound, level);
    Render();
}

// Takes over the credit of a pushed result and redraws, nothing more: tiles, sounds and the shot
// line belong to ApplyShot.
void FishShootingScreen::OnShotPushed(const Models::ArenaShotResult& result)
{
    if (!result.Priced) return;
    _creditNow = result.Credit;
    Render();
}

// Turns the remaining wait into a deadline on the shared clock, so OnFire and RenderCooldown
// compare against one fixed time. A negative wait counts as 0.
void FishShootingScreen::AdoptDeadline(const Models::ArenaSession& session)
{
    const int64_t remaining = std::max<int64_t>(session.NextShotInMs, 0);
    _nextShotAtMs = SharedNowMs() + remaining;
    // The longest wait seen so far is the bar's full width: after one of 800 ms, a wait of 300 ms
    // starts at 37.5 percent.
    _cooldownMs = std::max(_cooldownMs, remaining);
}

void FishShootingScreen::RenderCooldown()
{
    if (!_cooldownFill) return;
    const int64_t left = _nextShotAtMs - SharedNowMs();
    if (_cooldownMs > 0 && left > 0) {
        // Remembers that a countdown was shown, so the code below can tell the moment it ends from
        // ordinary idle redraws.
        _cooling = true;
        _cooldownFill->Style().SetWidth(
            Length::Percent(static_cast<float>(FishCannonMath::CooldownShare(left, _cooldownMs) * 100.0)));
        return;
    }
    _cooldownFill->Style().SetWidth(Length::Percent(0));
    // Clearing the flag makes the reload sound play once per countdown, and not at all if play has
    // stopped by then.
    if (_cooling) {
        _cooling = false;
        if (_flow.State() == FishState::Playing) _context.Feel().Play(GameSound::Button, ReloadLevel);
    }
}

// Ignored outside play. The clamp keeps _power between 1 and the top power, whatever value
// arrives.
void FishShootingScreen::SetPower(int32_t value)
{
    if (_flow.State() != FishState::Playing) return;
    _power = FishCannonMath::ClampPower(value, _maxPower);
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::Button, PowerTickLevel);
    Render();
}

// Keeps the existing chips while the top power is unchanged. An empty or missing host fails the
// check, so a later call tries again even though _chipsBuiltFor was already set.
void FishShootingScreen::EnsurePowerChips()
{
    const int32_t top = std::max(_maxPower, 1);
    const Element* chips = Find("power-chips");
    if (_chipsBuiltFor == top && chips != nullptr && chips->ChildCount() > 0) return;
    _chipsBuiltFor = top;
    BuildPowerChips();
}

void FishShootingScreen::BuildPowerChips()
{
    Element* host = Find("power-chips");
    if (host == nullptr) return;
    host->Clear();
    // The old chips have left the host, so their click subscriptions are dropped before new ones
    // are stored.
    _chipClicks.clear();
    const std::vector<int32_t> steps = FishCannonMath::ChipSteps(_maxPower);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int32_t step = steps[i];
        auto chip = std::make_shared<Platform::Ui::Button>();
        chip->SetName(std::string(kChipPrefix) + std::to_string(step));
        chip->AddClass("chip");
        chip->AddClass("fs-screen__chip");
        if (i + 1 == steps.size()) chip->AddClass("fs-screen__chip--last");
        auto label = std::make_shared<Platform::Ui::Label>();
        label->SetText("\u00d7" + std::to_string(step));
        label->AddClass("chip__label");
        label->AddClass("t-num");
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        chip->Add(label);
        _chipClicks.push_back(chip->Clicked.Subscribe(_life.Bind([this, step] { SetPower(step); })));
        host->Add(chip);
    }
    RenderPowerChips();
}

void FishShootingScreen::RenderPowerChips()
{
    Element* host = Find("power-chips");
    if (host == nullptr) return;
    // Selection goes by chip name, such as power-5. With a top of 10 the chips are 1, 3, 5 and 10,
    // so a power of 4 selects none.
    const std::string selected = std::string(kChipPrefix) + std::to_string(_power);
    const bool playing = _flow.State() == FishState::Playing;
    for (const auto& chip : host->Children()) {
        chip->EnableClass("is-selected", chip->Name() == selected);
        chip->SetEnabled(playing);
    }
}

} // namespace Casino::Games::FishShooting
