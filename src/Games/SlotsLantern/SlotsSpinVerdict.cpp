/*
 * Turns a settled multiplier into words, classes, sounds and a celebration. Conclude is the main
 * path: WordsFor picks the band and texts, SetStatus and ShowVerdict write them to the targets,
 * and only a win goes on to the ladder, the flare and the tier's sounds. Everything is static and
 * the elements belong to the caller, so whatever one spin leaves on them stays until the next
 * write or HideVerdict. The remaining helpers format the line count, the multiplier and the chips.
 */
#include "Games/SlotsLantern/SlotsSpinVerdict.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::SlotsLantern {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;

namespace {

void Write(Element* element, std::string_view text)
{
    if (auto* label = dynamic_cast<Platform::Ui::Label*>(element)) label->SetText(std::string(text));
}

// Low has no extra sound, so a small win is left to the ladder. The switch lists each tier without
// a default, which lets a compiler warn when a new tier is added.
void Sounds(Client::Feel::GameFeedback& feedback, HeatTier tier)
{
    switch (tier) {
    case HeatTier::Mid:
        feedback.Play(GameSound::WinSmall, SlotsSpinVerdict::MidWinSmall);
        return;
    case HeatTier::High:
        feedback.Play(GameSound::CoinShower, SlotsSpinVerdict::HighCoinShower);
        feedback.Play(GameSound::CoinShimmer, SlotsSpinVerdict::HighCoinShimmer);
        return;
    case HeatTier::Max:
        feedback.Play(GameSound::WinBig, SlotsSpinVerdict::MaxWinBig);
        feedback.Play(GameSound::CoinShower, SlotsSpinVerdict::MaxCoinShower);
        return;
    case HeatTier::Low:
        return;
    }
}

std::shared_ptr<Platform::Ui::Label> ChipLabel(std::string_view text,
                                               std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>(std::string(text));
    for (const std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

// The tests run from the top down and both are strict: 1.01 is a win, exactly 1 is still a part
// return, 0.5 is too, and 0 or less is a loss.
SlotsSpinVerdict::Band SlotsSpinVerdict::BandOf(const Decimal& multiplier)
{
    if (multiplier > Decimal(1)) return Band::Win;
    if (multiplier > Decimal(0)) return Band::PartReturn;
    return Band::Loss;
}

// Status owns its text because it is built from the arguments, whereas the views in Words point at
// literals and class constants and stay valid after the call. lineCount is used only for a win:
// "$5.00" with "2 LINES" gives "$5.00 ON 2 LINES".
SlotsSpinVerdict::Words SlotsSpinVerdict::WordsFor(const Decimal& multiplier, std::string_view payoutAmount,
                                                   std::string_view lineCount)
{
    Words words;
    words.Kind = BandOf(multiplier);
    switch (words.Kind) {
    case Band::Win:
        words.Tier = MultiplierHeat::TierOf(multiplier);
        words.Status = std::string(payoutAmount) + " ON " + std::string(lineCount);
        words.StatusModifier = StatusWin;
        words.Glyph = "\u2713";
        words.Label = "LINES PAY";
        words.VerdictModifier = VerdictWon;
        break;
    // Both modifiers stay empty here, which leaves the status and the badge in their neutral look,
    // and Tier keeps its default of Low.
    case Band::PartReturn:
        words.Status = std::string(PartReturnPrefix) + std::string(payoutAmount);
        words.Glyph = "=";
        words.Label = "PART RETURNED";
        break;
    case Band::Loss:
        words.Status = "NO LINE PAID";
        words.StatusModifier = StatusLoss;
        words.Glyph = "\u2715";
        words.Label = "NO RETURN";
        words.VerdictModifier = VerdictLost;
        break;
    }
    return words;
}

SlotsSpinVerdict::Words SlotsSpinVerdict::Conclude(const Targets& targets, const Decimal& multiplier,
                                                   std::string_view payoutAmount, std::string_view lineCount)
{
    const Words words = WordsFor(multiplier, payoutAmount, lineCount);
    SetStatus(targets.Status, words.Status, words.StatusModifier);
    ShowVerdict(targets, words.Glyph, words.Label, words.VerdictModifier);
    if (words.Kind == Band::PartReturn && targets.Feedback)
        targets.Feedback->Play(GameSound::CashOutDing, PartReturnDing);
    // Losses and part returns stop here, so nothing below celebrates them and Tier is read only
    // where it was computed.
    if (words.Kind != Band::Win) return words;
    if (targets.Ladder) targets.Ladder->Fire(words.Tier, targets.Reels);
    // FlareBeforeSounds selects this call or the one after the sounds, never both, so the cabinet
    // flares at most once per verdict. The ladder comes first in either order.
    if (targets.FlareBeforeSounds && targets.Flare) targets.Flare(words.Tier);
    if (targets.Feedback) Sounds(*targets.Feedback, words.Tier);
    if (!targets.FlareBeforeSounds && targets.Flare) targets.Flare(words.Tier);
    return words;
}

void SlotsSpinVerdict::SetStatus(Element* status, std::string_view text, std::string_view modifier)
{
    if (status == nullptr) return;
    Write(status, text);
    // Both modifiers are removed before one is added, because the element is reused and a loss
    // after a win would otherwise carry both classes.
    status->RemoveClass(StatusWin);
    status->RemoveClass(StatusLoss);
    if (!modifier.empty()) status->AddClass(modifier);
}

// Without the badge element the glyph and label are left alone too, even when they are given.
// Shown is added last, once the content and modifier are in place.
void SlotsSpinVerdict::ShowVerdict(const Targets& targets, std::string_view glyph, std::string_view label,
                                   std::string_view modifier)
{
    if (targets.Verdict == nullptr) return;
    Client::Feel::GameIcons::Write(targets.Glyph, glyph);
    Write(targets.Label, label);
    targets.Verdict->RemoveClass(VerdictWon);
    targets.Verdict->RemoveClass(VerdictLost);
    if (!modifier.empty()) targets.Verdict->AddClass(modifier);
    targets.Verdict->AddClass(Shown);
}

// Only classes are removed; the old glyph and label text remain until the next ShowVerdict
// overwrites them.
void SlotsSpinVerdict::HideVerdict(Element* verdict)
{
    if (verdict == nullptr) return;
    verdict->RemoveClass(Shown);
    verdict->RemoveClass(VerdictWon);
    verdict->RemoveClass(VerdictLost);
}

// scattered matters only when no line paid: two lines with a scatter still read "2 LINES".
std::string SlotsSpinVerdict::LineCount(std::size_t lines, bool scattered)
{
    if (lines == 1) return "1 LINE";
    if (lines > 1) return std::to_string(lines) + " LINES";
    return scattered ? "THE SCATTER" : "NOTHING";
}

std::string SlotsSpinVerdict::Times(const Decimal& multiplier, std::string_view sign)
{
    return Client::Feel::Money::ToMultiplier(multiplier) + std::string(sign);
}

std::shared_ptr<Element> SlotsSpinVerdict::LineChip(std::string_view name, std::string_view value)
{
    auto chip = std::make_shared<Element>();
    chip->AddClass(ChipClass);
    chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    chip->Add(ChipLabel(name, {ChipNameClass}));
    chip->Add(ChipLabel(value, {ChipValueClass, NumberClass}));
    return chip;
}

// Unlike the verdict, which asks for a tier only above 1, this does so for anything above 0, so a
// part return gets its class from its heat tier as well. Low leaves the switch and shares the
// final return.
std::string_view SlotsSpinVerdict::ChipClassOf(const Decimal& multiplier)
{
    if (multiplier <= Decimal(0)) return "is-loss";
    switch (MultiplierHeat::TierOf(multiplier)) {
    case HeatTier::Mid:
        return "is-tier-mid";
    case HeatTier::High:
        return "is-tier-high";
    case HeatTier::Max:
        return "is-tier-max";
    case HeatTier::Low:
        break;
    }
    return "is-cold";
}

} // namespace Casino::Games::SlotsLantern
