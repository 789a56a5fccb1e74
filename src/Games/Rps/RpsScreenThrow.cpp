// The bet from the action to the settlement: the gate, the count-in, the beat joined with the
// reply, each round landing with its clash, the settlement, the pips and their replay, the
// fairness line and the error line.
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Rps/RpsDuelElement.h"
#include "Games/Rps/RpsScreen.h"
#include "Games/Rps/RpsTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Rps {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::Money;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kVerdictWon = "rps-screen__verdict--won";
constexpr std::string_view kVerdictLost = "rps-screen__verdict--lost";
constexpr std::string_view kVerdictPush = "rps-screen__verdict--push";

// Reads a round's entry, giving an empty string for an index outside the list. A reply whose lists
// differ in length therefore still lands: with one word for two rounds, the second round's word is
// empty.
std::string At(const std::vector<std::string>& list, int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : std::string();
}

} // namespace

int64_t RpsScreen::WholeMs(float ms) const
{
    return Client::Framework::ScreenTimers::WholeMs(ms);
}

// Runs fn once after the delay, with the screen's lifetime watched. It knows nothing of tickets,
// so fn must check its own.
void RpsScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

// Repeats step every TickMs until StopTick, with the call bound to the screen's lifetime. Without
// a root nothing is scheduled.
void RpsScreen::StartTick(std::function<void()> step)
{
    // Cancels the previous tick first, so two animations do not drive the duel at the same time.
    StopTick();
    if (!_root) return;
    _tick = _root->Schedule()
                .Execute(_life.Bind([step = std::move(step)](const Platform::Ui::TimerState&) { step(); }))
                .Every(TickMs);
}

// Can be called with no tick running, and a step may call it to end itself.
void RpsScreen::StopTick()
{
    if (_tick) _tick->Cancel();
    _tick.reset();
}

// ---- the action

void RpsScreen::OnAction()
{
    // Throwing lasts from here through the last round's landing, so a second press cannot place
    // another bet before this one has settled or been refused.
    if (_state == RpsBetState::Throwing || !_client || !_flow.MayBet()) return;
    // A known balance short of the stake refuses here; an unknown one is left to the server.
    if (!_flow.Covers(Stake(), _balance, RpsTexts::NoBalance, RpsTexts::NoDemoCredits)) return;
    _state = RpsBetState::Throwing;
    _flow.Begin();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    ClearTable();
    // Taken after ClearTable, which advances _reveal as well. A ticket taken earlier would already
    // be stale, and ApplyResult would drop the reply.
    const Client::Framework::LatestOnly::Ticket sequence = _reveal.Next();
    SetStatus(RpsTexts::CountingIn);
    StartCount(sequence);
    Render();
    // The same duration as one pump in StartCount, so the beat handed to Join is one full count.
    const int64_t beat = _motion ? WholeMs(_motion->RevealMs()) : 1;
    _client->PlaceBet(Money::ToWire(Stake()), _market, BetThrows(),
                      _flow.Join(_root.get(), beat, [this, sequence](RpsResult result) {
                          ApplyResult(std::move(result), sequence);
                      }));
}

// Pumps the duel for as long as the reply is travelling: it has no end of its own and runs until
// ApplyResult stops it or the ticket goes stale.
void RpsScreen::StartCount(Client::Framework::LatestOnly::Ticket sequence)
{
    StopTick();
    if (_duel) _duel->BeginCount();
    _context.Feel().Play(GameSound::DiceKnock, CountBeatLevel);
    // With reduced motion the first knock still sounds, but the hands stay at rest and no tick
    // runs.
    if (Reduced()) {
        if (_duel) _duel->SetPump(0);
        return;
    }
    const int64_t span = _motion ? WholeMs(_motion->RevealMs()) : 1;
    // Both counters are shared pointers so that any copy of the step works on the same values.
    auto elapsed = std::make_shared<int64_t>(0);
    auto beats = std::make_shared<int64_t>(1);
    StartTick([this, sequence, span, elapsed, beats] {
        if (!_reveal.IsCurrent(sequence)) {
            StopTick();
            return;
        }
        *elapsed += TickMs;
        // The remainder makes the pump start over each span. With a span of 600, a tick at 592
        // gives about 0.99 and the next, at 608, gives 8 / 600, about 0.01.
        if (_duel)
            _duel->SetPump(
                std::clamp(static_cast<float>(*elapsed % span) / static_cast<float>(span), 0.0f, 1.0f));
        // Numbers the pumps from 1, and beats starts at 1 because the first knock was played
        // above. With a span of 600, 592 is still beat 1 and 608 is beat 2, which knocks once.
        const int64_t beat = *elapsed / span + 1;
        if (beat > *beats) {
            *beats = beat;
            _context.Feel().Play(GameSound::DiceKnock, CountBeatLevel);
        }
    });
}

// Takes the joined reply. A failure returns the screen to Idle and ends there, so it adds nothing
// to the history; a success becomes the table and starts landing from round 0.
void RpsScreen::ApplyResult(RpsResult result, Client::Framework::LatestOnly::Ticket sequence)
{
    if (!_reveal.IsCurrent(sequence)) return;
    if (result.Failed()) {
        StopTick();
        _state = RpsBetState::Idle;
        // Releases the held figures, ends the busy state and shows the refusal's text.
        (void)_flow.Refused(result, Flow::Request::Deal);
        ClearTable();
        SetStatus(RpsTexts::PickPrompt);
        Render();
        return;
    }
    StopTick();
    _table = std::move(result);
    _hasTable = true;
    _liveBetId = _table.BetId;
    // The house's throws set the number of pips and rounds, not the market, so a best-of-three
    // reply with two throws gets two pips.
    BuildPips(static_cast<int32_t>(_table.HouseThrows.size()));
    // Reduced motion is read once here and carried through, so all rounds of a bet land the same
    // way.
    LandRound(_table, 0, sequence, Reduced());
}

// Lands one round and chains to the next through the animation's callback. For three throws the
// indexes run 0, 1, 2, and Settle follows the landing of index 2.
void RpsScreen::LandRound(const RpsResult& result, int32_t index,
                          Client::Framework::LatestOnly::Ticket sequence, bool immediate)
{
    if (!_reveal.IsCurrent(sequence) || result.BetId != _liveBetId) return;
    const auto drawn = static_cast<int32_t>(result.HouseThrows.size());
    // Reached with index 0 when the reply holds no house throws; the bet then settles without a
    // landing.
    if (index >= drawn) {
        Settle(result, sequence);
        return;
    }
    const std::string mine = At(result.PlayerThrows, index);
    const std::string theirs = At(result.HouseThrows, index);
    const std::string word = At(result.Rounds, index);
    if (_duel) _duel->Throw(RpsDuelElement::ShapeOf(mine), RpsDuelElement::ShapeOf(theirs));
    _context.Feel().Play(GameSound::CardSlide, SwingLevel);
    SetCorners(mine, theirs);
    SetArenaVerdict(word);
    // A pip gets its word only when its round lands, so the later rounds are not given away.
    MarkPip(index, word);
    SetLivePip(index);
    SetStatus(RpsTexts::RoundLine(index, drawn, mine, theirs, word), RpsTexts::StatusModifier(word));
    // The table is copied into each step: a later bet replaces _table, and the sequence and bet
    // id checks then drop the old one's steps.
    AnimateLanding(sequence, word, immediate, [this, result, index, sequence, immediate, drawn] {
        if (!_reveal.IsCurrent(sequence)) return;
        // The last round settles straight away; the pause below separates rounds only.
        if (index + 1 >= drawn) {
            Settle(result, sequence);
            return;
        }
        if (immediate) {
            LandRound(result, index + 1, sequence, true);
            return;
        }
        // Leaves the landed round on view for a moment. LandRound checks the ticket again when the
        // pause is over.
        After(_motion ? WholeMs(_motion->NormalMs()) : 1,
              [this, result, index, sequence] { LandRound(result, index + 1, sequence, false); });
    });
}

// Plays the landing in two phases, the impact and then the settling of the result, and calls done
// at the end. Going stale midway stops the tick without calling done, which ends the chain of
// rounds.
void RpsScreen::AnimateLanding(Client::Framework::LatestOnly::Ticket sequence, std::string word,
                               bool immediate, std::function<void()> done)
{
    StopTick();
    // Jumps to the end pose and calls done before returning, so the caller's next step runs inside
    // this call.
    if (immediate) {
        if (_duel) {
            _duel->SetImpact(1);
            _duel->Settle(word, 1);
        }
        _context.Feel().Play(GameSound::CardSnap, ImpactLevel);
        done();
        return;
    }
    // With an impact of 200 and a drive of 400, ticks up to 192 move the impact, 208 plays the
    // snap and begins the settling at 8 / 400, and 608 is the first tick past 600 and ends the
    // landing.
    const int64_t impactMs = _motion ? WholeMs(_motion->NormalMs()) : 1;
    const int64_t driveMs = _motion ? WholeMs(_motion->SlowMs()) : 1;
    auto elapsed = std::make_shared<int64_t>(0);
    auto snapped = std::make_shared<bool>(false);
    StartTick([this, sequence, word = std::move(word), done = std::move(done), impactMs, driveMs, elapsed,
               snapped] {
        if (!_reveal.IsCurrent(sequence)) {
            StopTick();
            return;
        }
        *elapsed += TickMs;
        if (*elapsed <= impactMs) {
            if (_duel) _duel->SetImpact(static_cast<float>(*elapsed) / static_cast<float>(impactMs));
        } else {
            // The first tick after the impact plays the snap; the flag keeps the later ones
            // silent.
            if (!*snapped) {
                *snapped = true;
                _context.Feel().Play(GameSound::CardSnap, ImpactLevel);
            }
            if (_duel) {
                _duel->SetImpact(1);
                _duel->Settle(word, static_cast<float>(*elapsed - impactMs) / static_cast<float>(driveMs));
            }
        }
        if (*elapsed >= impactMs + driveMs) {
            // The step may start the next tick: it runs after this one is stopped.
            const std::function<void()> next = done;
            StopTick();
            next();
        }
    });
}

// ---- the settlement

void RpsScreen::Settle(const RpsResult& result, Client::Framework::LatestOnly::Ticket sequence)
{
    if (!_reveal.IsCurrent(sequence)) return;
    _flow.SetBusy(false);
    // Leaving Throwing also lets the pips and the rail chips respond again.
    _state = RpsBetState::Settled;
    if (_root) _root->AddClass("is-resolved");
    // No pip has index -1, so this clears the live mark from all of them.
    SetLivePip(-1);
    const Decimal multiplier = Money::Parse(result.Multiplier);
    const Decimal payout = Money::Parse(result.Payout);
    ShowSettled(multiplier, payout);
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    // Push comes first, so a reply with both Push and Won set is shown as a push, with no win
    // sound, celebration or demo win note.
    if (result.Push) {
        SetStatus(RpsTexts::PushStatus, "rps-screen__status--push");
        ShowVerdict(RpsTexts::PushGlyph, "PUSH", kVerdictPush);
        _context.Feel().LightPulse();
        _context.Feel().Play(GameSound::CoinShimmer, PushLevel);
    } else if (result.Won) {
        SetStatus(std::string(RpsTexts::WinStatusPrefix) + _context.Amounts().Amount(payout),
                  "rps-screen__status--win");
        ShowVerdict(RpsTexts::WonGlyph, "WON", kVerdictWon);
        if (_ladder) _ladder->Fire(tier, Find("mult"));
        _context.Feel().PlayWin(tier);
        PlayMoney(tier);
        // Demo is dereferenced only after OnDemo has been checked.
        if (_context.OnDemo()) _context.Demo->NoteWin(multiplier, payout);
    } else {
        SetStatus(RpsTexts::LossStatus, "rps-screen__status--loss");
        ShowVerdict(RpsTexts::LostGlyph, "LOST", kVerdictLost);
        _context.Feel().VibrateError();
        _context.Feel().Play(GameSound::BustThump, LossLevel);
    }
    // Only a reply that carried a balance moves it: an empty one leaves the shown balance alone
    // until the wallet, read again, says what the bet left.
    if (_wallet) _wallet->Settled(result.Balance);
    _flow.Release();
    ShowFairness(result.Fairness);
    // The values are matched by position, so their order must follow RpsHistoryEntry. Won and Push
    // are neighbouring flags, and swapping them would still compile. Fairness is not kept, which
    // is why a reviewed bet shows no fairness line.
    PushHistory({result.BetId, result.Market, result.PlayerThrows, result.HouseThrows, result.Rounds,
                 result.Won, result.Push, result.Multiplier, result.Payout, result.Stake});
    // Comes last because the state, the table and the history have all changed by now.
    Render();
}

// Writes the figures for Settle and Review alike, so it holds no sound or celebration; those
// belong to a fresh settlement.
void RpsScreen::ShowSettled(const Decimal& multiplier, const Decimal& payout)
{
    SetText("mult-value", Money::ToMultiplier(multiplier));
    MultiplierHeat::ApplyTier(Find("mult"), MultiplierHeat::TierOf(multiplier));
    SetText("settle-payout", _context.Amounts().Amount(payout));
    Mark("resolve", kShown, true);
}

void RpsScreen::ShowVerdict(std::string_view glyph, std::string_view word, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(FindLabel("verdict-glyph"), glyph);
    SetText("verdict-label", word);
    // The same element serves each outcome, so the previous bet's class has to go before the new
    // one is added.
    for (const std::string_view cls : {kVerdictWon, kVerdictLost, kVerdictPush})
        verdict->RemoveClass(cls);
    verdict->AddClass(modifier);
    Mark("resolve", kShown, true);
}

// Called for wins only, beside PlayWin. The sound changes from shimmer to shower at High, and
// within each pair the higher tier is louder.
void RpsScreen::PlayMoney(HeatTier tier)
{
    switch (tier) {
    case HeatTier::Low:
        _context.Feel().Play(GameSound::CoinShimmer, ShimmerLowLevel);
        break;
    case HeatTier::Mid:
        _context.Feel().Play(GameSound::CoinShimmer, ShimmerMidLevel);
        break;
    case HeatTier::High:
        _context.Feel().Play(GameSound::CoinShower, ShowerHighLevel);
        break;
    case HeatTier::Max:
        _context.Feel().Play(GameSound::CoinShower, ShowerMaxLevel);
        break;
    }
}

// Replaces the text and the colour together; an empty modifier returns the line to its neutral
// look. A new modifier must join the list below, or it would stay on after the next status.
void RpsScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Element* status = Find("status");
    if (status == nullptr) return;
    SetText("status", text);
    for (const std::string_view cls :
         {"rps-screen__status--loss", "rps-screen__status--win", "rps-screen__status--push"})
        status->RemoveClass(cls);
    if (!modifier.empty()) status->AddClass(modifier);
}

// Keeps the arena and the duel on the same class, and changes neither if one is missing. Old
// classes are removed before the word is looked up, so an unknown word leaves both neutral.
void RpsScreen::SetArenaVerdict(std::string_view word)
{
    Element* arena = Find("arena");
    if (arena == nullptr || !_duel) return;
    for (const std::string_view cls : {"is-win", "is-loss", "is-tie"}) {
        arena->RemoveClass(cls);
        _duel->RemoveClass(cls);
    }
    const std::string_view cls = RpsTexts::VerdictClass(word);
    if (cls.empty()) return;
    arena->AddClass(cls);
    _duel->AddClass(cls);
}

void RpsScreen::SetCorners(std::string_view mine, std::string_view theirs)
{
    SetText("arena-mine-pick", RpsTexts::CornerName(mine));
    SetText("arena-theirs-pick", RpsTexts::CornerName(theirs));
}

// ---- pips

void RpsScreen::BuildPips(int32_t count)
{
    Element* pips = Find("pips");
    // The lists are emptied before the element is tested, so with no pip row in the layout MarkPip
    // and SetLivePip find nothing to touch.
    _pipClicks.clear();
    _pips.clear();
    _pipStates.clear();
    if (pips == nullptr) return;
    pips->Clear();
    // A single round has nothing to choose between, so the row is hidden and the lists stay empty.
    if (count < 2) {
        pips->RemoveClass(kShown);
        return;
    }
    pips->AddClass(kShown);
    for (int32_t n = 1; n <= count; ++n) {
        auto pip = std::make_shared<Button>();
        pip->AddClass("rps-screen__pip");
        if (n == count) pip->AddClass("is-last");
        // Labels count from 1 while rounds are indexed from 0: the pip R1 replays index 0, hence n
        // - 1 in the click.
        auto index = std::make_shared<Label>(std::string(RoundTag) + std::to_string(n));
        index->AddClass("rps-screen__pip-index");
        index->AddClass("t-num");
        index->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto state = std::make_shared<Label>();
        state->AddClass("rps-screen__pip-state");
        state->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        pip->Add(index);
        pip->Add(state);
        pips->Add(pip);
        // Reads _table at the time of the click and holds no copy of it. The pips are rebuilt
        // whenever ApplyResult or Review replaces the table, so their numbers fit its rounds.
        _pipClicks.push_back(pip->Clicked.Subscribe([this, n] { ReplayRound(_table, n - 1); }));
        _pips.push_back(pip);
        _pipStates.push_back(state);
    }
}

void RpsScreen::MarkPip(int32_t index, std::string_view word)
{
    // A single-round bet has no pips yet is still marked by its callers, so an index without a pip
    // is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= _pips.size()) return;
    Button& pip = *_pips[static_cast<std::size_t>(index)];
    for (const std::string_view cls : {"is-win", "is-tie", "is-loss"})
        pip.RemoveClass(cls);
    _pipStates[static_cast<std::size_t>(index)]->SetText(std::string(RpsTexts::VerdictWord(word)));
    // Only the three known words mark a pip: a server word never becomes a class of its own.
    const std::string_view cls = RpsTexts::VerdictClass(word);
    if (!cls.empty()) pip.AddClass(cls);
}

// Goes over all pips, so setting one clears the others and at most one is live.
void RpsScreen::SetLivePip(int32_t index)
{
    for (std::size_t i = 0; i < _pips.size(); ++i)
        _pips[i]->EnableClass("is-live", static_cast<int32_t>(i) == index);
}

// Shows a round's end pose at once, without animation. It is refused while a bet is in progress,
// because dropping the ticket would cut off that bet's landing and settlement.
void RpsScreen::ReplayRound(const RpsResult& result, int32_t index)
{
    if (_state == RpsBetState::Throwing || index < 0 ||
        static_cast<std::size_t>(index) >= result.HouseThrows.size())
        return;
    StopTick();
    _reveal.Drop();
    _liveBetId = result.BetId;
    const std::string mine = At(result.PlayerThrows, index);
    const std::string theirs = At(result.HouseThrows, index);
    const std::string word = At(result.Rounds, index);
    if (_duel) {
        _duel->Throw(RpsDuelElement::ShapeOf(mine), RpsDuelElement::ShapeOf(theirs));
        _duel->SetImpact(1);
        _duel->Settle(word, 1);
    }
    SetCorners(mine, theirs);
    SetArenaVerdict(word);
    SetLivePip(index);
    // Uses the same line and modifier as the landing, so after a replay the status describes the
    // round and no longer the whole bet.
    SetStatus(RpsTexts::RoundLine(index, static_cast<int32_t>(result.HouseThrows.size()), mine, theirs, word),
              RpsTexts::StatusModifier(word));
    PickFeedback();
}

// ---- fairness and errors

void RpsScreen::ShowFairness(const RpsFairness& fairness)
{
    if (Find("fairness") == nullptr) return;
    SetText("fairness", RpsTexts::FairnessLine(fairness));
    Mark("fairness", kShown, true);
    if (Element* honesty = Find("honesty")) honesty->Style().SetDisplay(Platform::Ui::Display::None);
}

void RpsScreen::OpenFairness()
{
    auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
    fairness->Slug = std::string(kSlug);
    // A table made by Review has no fairness data filled in, so the panel then opens with the slug
    // alone, as it does before the first bet.
    if (_hasTable && !_table.Fairness.SeedHash.empty()) {
        fairness->CurrentSeedHash = _table.Fairness.SeedHash;
        fairness->LastSeedHash = _table.Fairness.SeedHash;
    }
    (void)Client::Fairness::FairnessPanel::Open(_root.get(), fairness, _context.ForFairness());
}

// The error line belongs to the stake slip; without a slip the text is dropped.
void RpsScreen::ShowError(std::string_view text)
{
    if (_slip) _slip->ShowError(text);
}

void RpsScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void RpsScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
}

} // namespace Casino::Games::Rps
