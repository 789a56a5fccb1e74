/*
 * Carries one opening from the tap to the shown prize. OnAction checks that a bet may go out,
 * clears the stage and sends it; the joined reply reaches ApplyResult, which either returns the
 * screen to idle or passes the result to Settle. Settle opens the case, writes the verdict and
 * books a delayed Present, which shows the prize and plays the win. The flight number ties these
 * later steps to the opening that started them, so a result or a presentation from an earlier one
 * is dropped. ResetCase clears the marks left by Settle and Present before the next opening is
 * shown.
 */
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Cases/CaseArtElement.h"
#include "Games/Cases/CasesRules.h"
#include "Games/Cases/CasesScreen.h"
#include "Games/Cases/CasesTexts.h"
#include "Games/Cases/CasesTiers.h"
#include "Games/Cases/DrawTapeElement.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <array>

namespace Casino::Games::Cases {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kTape = "is-tape";
constexpr std::string_view kDrawn = "is-drawn";
constexpr std::string_view kEmpty = "is-empty";
constexpr std::string_view kWon = "is-won";
constexpr std::string_view kWashing = "is-washing";
constexpr std::array<std::string_view, 4> kHeatClasses = {"is-heat-low", "is-heat-mid", "is-heat-high",
                                                          "is-heat-max"};

// The tier's numeric value is the index, so kHeatClasses must keep the order of HeatTier. A value
// past the table falls back to the low class, and so does a negative one, which turns into a huge
// index in the cast.
std::string_view HeatClass(HeatTier heat)
{
    const auto i = static_cast<std::size_t>(heat);
    return i < kHeatClasses.size() ? kHeatClasses[i] : kHeatClasses[0];
}

// Removes every heat class because nobody remembers which one was set. Settle calls it before
// adding the new class, so two heats never stack on the case.
void HeatOff(Element* element)
{
    if (element == nullptr) return;
    for (std::string_view cls : kHeatClasses)
        element->RemoveClass(cls);
}

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

// The reply join and the rising tone both take their length from here, which keeps them in step.
// Without motion tokens the beat shrinks to 1 ms.
int64_t CasesScreen::RevealBeatMs() const
{
    return _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
}

void CasesScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

// ---- the opening

void CasesScreen::OnAction()
{
    // Only Opening blocks a tap. Settled does not, so the next opening may start before Present
    // has run for the last one.
    if (_state == CasesBetState::Opening || !_client) return;
    // A tap on the case frame also lands here, so a disabled button has to stop it too. A layout
    // without the button does not block the opening.
    if (Element* action = Find("slip-action"); action != nullptr && !action->EnabledSelf()) return;
    if (!_flow.MayBet()) return;
    // Only a known balance refuses; an unknown one leaves it to the server.
    if (!_flow.Covers(_stake, _balance, CasesTexts::kNoBalance, CasesTexts::kNoDemoCredits)) return;
    _flow.Begin();
    _state = CasesBetState::Opening;
    // Must come before the tape class and the tone below: ResetCase removes that class and stops
    // the tone.
    ResetCase();
    SetStatus(CasesTexts::kOpening);
    if (_root) _root->AddClass(kTape);
    if (_case) _case->Rattle();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    StartRise();
    Render();
    // Counted up only once every check has passed, so a tap that is turned away leaves a pending
    // Present valid. With _flight at 4, this opening becomes 5 and its callback carries 5.
    const int64_t flight = ++_flight;
    // Whichever of the beat and the reply comes second applies the result, once: never sooner
    // than the beat after the tap, never before the reply.
    _client->PlaceBet(Money::ToWire(_stake), _tier,
                      _flow.Join(_root.get(), RevealBeatMs(), [this, flight](CasesResult result) {
                          ApplyResult(std::move(result), flight);
                      }));
}

void CasesScreen::ApplyResult(CasesResult result, int64_t flight)
{
    // Returns before anything is touched, so the tone, the state and the case of the opening on
    // screen carry on.
    if (flight != _flight) {
        Platform::Log::Warning("[cases] dropped a settlement from flight " + std::to_string(flight) +
                               " while flight " + std::to_string(_flight) + " is on screen.");
        return;
    }
    if (result.Failed()) {
        // Settle is not reached on a refusal, so the tone and the case are put back here. Idle
        // then lets the player tap again.
        StopRise();
        if (_case) _case->Close();
        _caseOpen = false;
        _state = CasesBetState::Idle;
        // Releases the held figures, ends the busy state and shows the refusal's text.
        (void)_flow.Refused(result, Flow::Request::Deal);
        SetStatus(CasesTexts::kTapToOpen);
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        Render();
        return;
    }
    Settle(result, flight);
}

void CasesScreen::Settle(const CasesResult& result, int64_t flight)
{
    StopRise();
    _flow.SetBusy(false);
    _state = CasesBetState::Settled;
    // Kept in fields because Present runs after a delay, when the result itself is gone.
    _paid = Parsed(result.Multiplier);
    _payout = Parsed(result.Payout);
    _settledWon = result.Won;
    // The server settled another tier than the one shown: its word is the one the draw belongs to.
    // An echo naming no tier of ours is bad data: adopted, the next opening would send it back.
    if (!result.Tier.empty() && result.Tier != _tier) {
        Platform::Log::Warning("[cases] tier echo disagrees: sent '" + _tier + "', settled '" + result.Tier +
                               "'.");
        if (std::find(CasesTiers::All.begin(), CasesTiers::All.end(), result.Tier) != CasesTiers::All.end()) {
            _tier = result.Tier;
            RenderHistory();
        }
    }
    // A negative R means there is no draw to show: the note keeps the neutral text that ResetCase
    // wrote, and the tape stays cleared.
    if (result.R >= 0) {
        SetText("draw-note", CasesTexts::DrawNote(result.R, result.PrizeIndex));
        if (_tape) _tape->ShowDraw(result.R);
        if (_root) _root->AddClass(kDrawn);
    }
    const std::string payoutText = _context.Amounts().Amount(_payout);
    // Runs after the tier echo is handled, so an adopted tier is the one the rules work with.
    const Settlement settled = CasesRules::Settle(result.Won, _paid, _tier, payoutText);
    _caseOpen = true;
    if (settled.Won) {
        SetText("prize-mult", Money::ToMultiplier(_paid));
        SetText("prize-payout", payoutText);
        MultiplierHeat::ApplyTier(Find("prize-mult-box"), settled.Heat);
        if (_case) {
            HeatOff(_case.get());
            _case->AddClass(HeatClass(settled.Heat));
            _case->OpenPrize(settled.Look.Shape, settled.Look.Rays, static_cast<float>(settled.Look.Force));
        }
        if (_tape) _tape->AddClass(kWon);
    } else {
        if (_case) {
            _case->AddClass(kEmpty);
            HeatOff(_case.get());
            _case->OpenEmpty();
        }
        if (_tape) _tape->AddClass(kEmpty);
        Mark("loss-wash", kWashing, true);
        _context.Feel().LightPulse();
        _context.Feel().Play(GameSound::BustThump, 1.0f);
    }
    SetStatus(settled.Status, settled.StatusClass);
    ShowVerdict(settled.Glyph, settled.Verdict, settled.VerdictClass);
    // A reply without a balance leaves the shown one as it was until the wallet, read again, says
    // what the opening left.
    if (_wallet) _wallet->Settled(result.Balance);
    _flow.Release();
    // Read again after each settled opening so that the rail can take it in. The callback is bound
    // to the screen's lifetime because it uses this.
    if (_client)
        _client->History(
            _life.Bind([this](std::vector<CasesHistoryEntry> rows) { AdoptHistory(std::move(rows)); }));
    Render();
    // The delay lets the case open before the prize or the empty mark appears. The flight goes
    // along so that Present can tell whether a new opening began in the meantime.
    After(_motion ? Client::Framework::ScreenTimers::WholeMs(_motion->FastMs()) : 1,
          [this, flight] { Present(flight); });
}

void CasesScreen::Present(int64_t flight)
{
    // A newer opening has taken the stage.
    if (flight != _flight) return;
    if (!_settledWon) {
        Mark("prize-empty", kShown, true);
        return;
    }
    Mark("prize", kShown, true);
    // A prize that does not beat the stake is shown without celebration: 0.5x and 1x stop here,
    // while 1.2x goes on to the sounds, the vibration, the ladder and the demo note.
    if (!(_paid > Decimal(1))) return;
    const HeatTier heat = MultiplierHeat::TierOf(_paid);
    _context.Feel().PlayWin(heat);
    _context.Feel().Play(GameSound::CoinShimmer, CoinShimmerLevel);
    _context.Feel().VibrateWin(heat);
    if (_ladder) _ladder->Fire(heat, Find("prize-mult-box"));
    if (_context.OnDemo()) _context.Demo->NoteWin(_paid, _payout);
}

// Clears the marks of both outcomes without asking which one came last. It also works when the
// next tap arrives before Present has shown anything, since those marks are simply off already.
void CasesScreen::ResetCase()
{
    StopRise();
    if (_root) {
        _root->RemoveClass(kDrawn);
        _root->RemoveClass(kTape);
    }
    if (_case) {
        _case->Close();
        _case->RemoveClass(kEmpty);
        HeatOff(_case.get());
    }
    _caseOpen = false;
    Mark("prize", kShown, false);
    Mark("prize-empty", kShown, false);
    Mark("loss-wash", kWashing, false);
    HideVerdict();
    if (_tape) {
        _tape->ClearDraw();
        _tape->RemoveClass(kWon);
        _tape->RemoveClass(kEmpty);
    }
    SetText("draw-note", CasesTexts::kDrawnFrom);
    RenderLastOpening();
}

// ---- verdict, status, error, busy

void CasesScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(FindLabel("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    // Both modifiers go first, so the verdict carries at most the one passed in.
    verdict->RemoveClass(CasesRules::kVerdictWon);
    verdict->RemoveClass(CasesRules::kVerdictLost);
    if (!modifier.empty()) verdict->AddClass(modifier);
    verdict->AddClass(kShown);
}

void CasesScreen::HideVerdict()
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    verdict->RemoveClass(kShown);
    verdict->RemoveClass(CasesRules::kVerdictWon);
    verdict->RemoveClass(CasesRules::kVerdictLost);
}

// An empty modifier, the default, leaves the line neutral. That is how a new opening loses the
// previous win or loss style, as ResetCase does not touch the status.
void CasesScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Platform::Ui::Label* status = FindLabel("status");
    if (status == nullptr) return;
    status->SetText(std::string(text));
    status->RemoveClass(CasesRules::kStatusWin);
    status->RemoveClass(CasesRules::kStatusLoss);
    if (!modifier.empty()) status->AddClass(modifier);
}

void CasesScreen::StartRise()
{
    if (_root) _rise.Start(*_root, _context.Feel(), RevealBeatMs());
}

// Also called when no tone is playing, as in the ResetCase of a first opening.
void CasesScreen::StopRise()
{
    _rise.Stop();
}

// The stake slip holds the error line, so without a slip the text is dropped.
void CasesScreen::ShowError(std::string_view text)
{
    if (_slip) _slip->ShowError(text);
}

void CasesScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void CasesScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
}

} // namespace Casino::Games::Cases
