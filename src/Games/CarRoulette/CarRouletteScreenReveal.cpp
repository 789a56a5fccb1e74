/*
 * Takes a car round from lock to settlement on screen. Locking starts the spin, the draw chooses a
 * segment and lands on it, and the end of the landing fills in the hub, the tile and the history.
 * Settlement then brings the bets' results and the verdict. The draw records the last position and
 * class, and the clearing methods read them back to show the previous result at rest. ShowLanding
 * is where an animated landing, an instant one and a preview all meet, so what a landing shows
 * belongs there.
 */
#include "Feel/Depth/GradientFill.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelBand.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Rounds/WheelLanding.h"
#include "Games/CarRoulette/CarRouletteScreen.h"
#include "Games/CarRoulette/CarSymbolArt.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::CarRoulette {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

using MoneyText = Client::Feel::Money;

constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kRecall = "is-recall";
constexpr std::string_view kExample = "is-example";
// The 48 is written out rather than taken from CarWheel::kSegments, so a change to the ring must
// be carried over here by hand.
constexpr std::string_view kSegmentsSuffix = " OF 48";
constexpr std::string_view kSeparator = "  \u00B7  ";

void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

// The index is not checked here; both callers test it against kClassCount first, since a negative
// one would become a huge array index in the cast.
std::string ClassCaption(std::string_view word, int classIndex)
{
    return std::string(word) + std::string(kSeparator) +
           std::string(CarWheel::SegmentLabel[static_cast<std::size_t>(classIndex)]) +
           std::string(kSegmentsSuffix);
}

} // namespace

// Names up to three classes, most frequent first, by taking the largest count and then zeroing it
// so that the next pass finds the runner-up. A history of 2, 0, 2, 5, 0, 2 gives class 2 with 3,
// class 0 with 2 and class 5 with 1.
std::string CarRouletteScreen::TrendCounts(const std::deque<int>& recent)
{
    std::array<int, CarWheel::kClassCount> counts{};
    for (int c : recent)
        if (c >= 0 && c < CarWheel::kClassCount) ++counts[static_cast<std::size_t>(c)];
    std::string text;
    for (int taken = 0; taken < 3; ++taken) {
        // The first highest count wins a tie: the lower class index.
        const auto best = std::max_element(counts.begin(), counts.end());
        // A zero maximum means that no classes are left, so a short history lists fewer than three
        // and an empty one gives an empty text.
        if (*best <= 0) break;
        const auto at = static_cast<std::size_t>(best - counts.begin());
        if (!text.empty()) text += kSeparator;
        text += std::string(CarWheel::ShortMark[at]) + " " + std::to_string(*best);
        *best = 0;
    }
    return text;
}

// --- the wheel

void CarRouletteScreen::BuildWheel()
{
    // Without a stack this method creates neither the wheel nor the spin, which is why the
    // handlers below test _wheel and _spin before use.
    if (_wheelStack == nullptr) return;
    _wheel = std::make_shared<Wheels::WheelElement>();
    _wheel->AddClass("car__wheel");
    std::vector<std::string> inks(CarWheel::InkClass.begin(), CarWheel::InkClass.end());
    Wheels::WheelBand band;
    band.InnerRatio = kWheelInnerRatio;
    band.OuterRatio = 1.0f;
    band.Ink = CarWheel::RimInk();
    band.Palette = _wheel->BuildPalette(inks);
    _wheel->UseChrome("car__chrome");
    // The band is copied into the list, so its ink and palette have to be set before this call;
    // later changes to the local would not reach the wheel.
    _wheel->SetBands({band});
    _wheelStack->Insert(0, _wheel);
    if (_pointer != nullptr) {
        auto blade = std::make_shared<Wheels::PointerBladeElement>();
        blade->AddClass("car__pointer-blade");
        _pointer->Add(blade);
    }
    _spin = std::make_unique<Wheels::WheelSpin>(_wheel, _root->Self());
    _spin->TickSegments = CarWheel::kSegments;
    _spin->Ticked = _life.Bind([this] { _context.Feel().Play(GameSound::BetTick, kPawlVolume); });
    if (_wheelFrame != nullptr) {
        _wheelFrame->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitWheel(); }));
        // Fitted once at once as well, for a frame that already has its size and may not change
        // again; a frame not yet laid out is turned away by the NaN test in FitWheel.
        FitWheel();
    }
    if (_stage != nullptr) {
        auto ground = Client::Feel::GradientFill::In(_stage, Client::Feel::GradientRamp::Surface,
                                                     Client::Feel::GradientShape::Radial);
        if (ground) ground->AddClass("car__ground");
    }
}

// Keeps the wheel square by using the shorter side of its frame: a frame of 640 by 500 gives a
// stack of 500 by 500. The hub glyph is sized from the same side, so the two scale together.
void CarRouletteScreen::FitWheel()
{
    if (_wheelFrame == nullptr || _wheelStack == nullptr) return;
    const auto frame = _wheelFrame->Resolved();
    const float width = frame.Width();
    const float height = frame.Height();
    if (std::isnan(width) || std::isnan(height)) return;
    const float side = std::min(width, height);
    if (side <= 0) return;
    const float stack = _wheelStack->Resolved().Width();
    // A NaN width means the stack has no layout yet, so the size is written without comparing.
    // Otherwise differences under the tolerance are ignored, which avoids restyling on each small
    // geometry change.
    if (std::isnan(stack) || std::abs(stack - side) >= kFitEpsilon) {
        _wheelStack->Style().SetWidth(Platform::Ui::Length::Px(side));
        _wheelStack->Style().SetHeight(Platform::Ui::Length::Px(side));
    }
    if (_stampArt != nullptr &&
        std::abs(_stampArt->Resolved().FontSize() - side * kHubArtRatio) >= kFitEpsilon)
        _stampArt->Style().SetFontSize(side * kHubArtRatio);
}

// --- the round's reveal

void CarRouletteScreen::OnLocked(const Rounds::RoundLocked& e)
{
    _clock.Start(e.DrawsInMs);
    SetPhase(RoundPhase::Locked);
    // Without motion there is no spin-up and no sound loop; OnDrawn then goes to its instant path.
    if (_spin && _motion) {
        _spin->SpinUp(_motion->RevealMs(), kBackswingDeg);
        _context.Feel().StartLoop(GameSound::Rising, kSpinBedPitch, kSpinBedVolume);
    }
    if (_wheel) _wheel->ClearRecalls();
    // The order matters: ClearStamp strips the recall and landed classes and the hub texts, then
    // RestPrevious puts the last car back. The other way round, the hub would stay empty during
    // the spin.
    ClearStamp();
    RestPrevious();
}

// Settles on a segment, records it, and then either animates the landing or jumps to it. Each path
// leads to ShowLanding, through the landing's callback or by a direct call.
void CarRouletteScreen::OnDrawn(const CarOutcome& outcome)
{
    SetPhase(RoundPhase::Drawn);
    _clock.Clear();
    const int classIndex = CarWheel::IndexOf(outcome.Car);
    // A drawn position off the ring is never landed on as if drawn: the wheel lands on a segment
    // of the drawn car instead, or, naming no car either, does not turn to any.
    std::optional<std::string_view> key;
    if (classIndex >= 0) key = CarWheel::Classes[static_cast<std::size_t>(classIndex)];
    const std::optional<int> segment = Rounds::LandingSegment(outcome.Position, CarWheel::Ring, key);
    if (!Rounds::LandsAsDrawn(outcome.Position, CarWheel::Ring.size()))
        Platform::Log::Warning("car_roulette: drawn position " + std::to_string(outcome.Position) +
                               " is off the wheel; " +
                               (segment ? "landing on segment " + std::to_string(*segment) + " of its car"
                                        : std::string("no segment to land on")));
    if (_wheel) {
        _wheel->ClearRecalls();
        if (segment) _wheel->Mark(0, *segment);
    }
    // Position and class are kept apart because either can be missing. -1 as the position makes
    // ShowLastResult fall back to the example, while a valid position with class -1 still recalls
    // the segment but names no car.
    _lastPosition = segment.value_or(-1);
    _lastClass = classIndex;

    const float landingMs = _motion ? kLandingBeats * _motion->RevealMs() : 0;
    if (segment && _motion && landingMs > 0 && _spin) {
        // The loop started at lock keeps playing under the landing at another pitch; ShowLanding
        // stops it once the wheel has landed.
        _context.Feel().TuneLoop(kLandingBedPitch, kSpinBedVolume);
        _spin->LandOn(*segment, CarWheel::kSegments, landingMs,
                      _life.Bind([this, classIndex] { ShowLanding(classIndex); }));
        // Returning here keeps the result hidden until the landing callback; falling through would
        // reveal it while the wheel still turns.
        return;
    }
    _context.Feel().StopLoop();
    if (_spin) {
        // With no segment to show, the spin started at lock still has to end, so it is stopped
        // where it is.
        if (segment)
            _spin->SnapTo(*segment, CarWheel::kSegments);
        else
            _spin->Stop();
    }
    ShowLanding(classIndex);
}

void CarRouletteScreen::ShowLanding(int classIndex)
{
    // RestPrevious may have marked the stamp as a recall at lock, so that class comes off before
    // the new result is shown.
    if (_stamp != nullptr) _stamp->RemoveClass(kRecall);
    if (_pointer != nullptr) {
        _pointer->AddClass(kLanded);
        Element* pointer = _pointer;
        // The pointer's landed class is momentary, unlike those on the stamp, disc and tile, which
        // stay until the round is cleared.
        Later(_motion ? _motion->NormalMs() : 1.0f, [pointer] { pointer->RemoveClass(kLanded); });
    }
    if (_wheel) {
        _wheel->AddClass(kLanded);
        _wheel->Repaint();
    }
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BetTick, kLandingVolume);
    // Only a known class gets a name, a glyph, a tile and a history entry. This test also guards
    // the unchecked indexing in ClassCaption and RenderTrends.
    if (classIndex >= 0 && classIndex < CarWheel::kClassCount) {
        SetText(_hubCaption, ClassCaption("LANDED", classIndex));
        SetText(_hubValue, std::string(CarWheel::Names[static_cast<std::size_t>(classIndex)]));
        PaintStamp(classIndex);
        if (_stamp != nullptr) _stamp->AddClass(kLanded);
        if (_hubDisc != nullptr) _hubDisc->AddClass(kLanded);
        if (static_cast<std::size_t>(classIndex) < _tiles.size())
            _tiles[static_cast<std::size_t>(classIndex)].Button->AddClass(kLanded);
        PushHistory(classIndex);
        return;
    }
    // For an unknown car the old name and glyph are wiped, so that the previous car cannot pass
    // for this result.
    SetText(_hubCaption, "LANDED");
    SetText(_hubValue, "");
    if (_stampArt != nullptr) {
        for (std::string_view cls : CarWheel::MarkClass)
            _stampArt->RemoveClass(cls);
        CarSymbolArt::Clear(_stampArt);
    }
    if (_stamp != nullptr) _stamp->AddClass(kLanded);
}

void CarRouletteScreen::OnSettled(const Rounds::RoundSettled& e)
{
    _clock.Start(e.NextRoundInMs);
    SetPhase(RoundPhase::Settled);
    // A missing id leaves the earlier one in place, as the verdict and the proof panel both read
    // it.
    if (e.RoundId > 0) _lastSettledRound = e.RoundId;
    _pulse.RaiseCount(e.BetCount);
    RenderPulse();
    // Past this point is demo play only: its bet results are fetched here and come back later
    // through OnMyResult.
    if (!_context.OnDemo()) return;
    _context.Demo->Refresh();
    if (_feed)
        _feed->FetchDemoSettlement(e.RoundId,
                                   _life.Bind([this](const Rounds::MyRoundResult& r) { OnMyResult(r); }));
}

// Adds up the player's bets into one verdict. Stakes of 5 and 10 where only the second wins, at 4
// times and paying 40, give staked 15, paid 40 and best 4.
void CarRouletteScreen::OnMyResult(const Rounds::MyRoundResult& result)
{
    if (result.Bets.empty()) return;
    // Drops a result that arrives after a newer round has opened, since it would mark the new
    // round's tiles. With round 12 open, a result for 11 is ignored and one for 12 is used; a
    // result without an id is let through.
    if (_openRoundId >= 1 && result.RoundId > 0 && result.RoundId < _openRoundId) return;
    if (result.RoundId > 0) _lastSettledRound = result.RoundId;
    Decimal staked{0};
    Decimal paid{0};
    Decimal best{0};
    bool credited = false;
    for (const Rounds::MyBet& bet : result.Bets) {
        staked += MoneyText::Parse(bet.Stake);
        paid += MoneyText::Parse(bet.Payout);
        const int classIndex = CarWheel::IndexOf(bet.Selection);
        // A selection that matches no tile still counts in the totals; it just has nothing to
        // mark.
        if (classIndex >= 0 && static_cast<std::size_t>(classIndex) < _tiles.size()) {
            Platform::Ui::Button* tile = _tiles[static_cast<std::size_t>(classIndex)].Button;
            tile->AddClass(bet.Won ? "is-won" : "is-lost");
            tile->RemoveClass("is-staked");
        }
        if (!bet.Won) continue;
        // Any winning bet makes the round a win, whatever the other bets lost.
        credited = true;
        const Decimal multiplier = MoneyText::Parse(bet.Multiplier);
        if (multiplier > best) best = multiplier;
    }
    // With a demo bankroll the balance in the result is not used for the figure.
    if (!DemoBankroll() && result.Balance) SetBalanceFigure(MoneyText::Parse(result.Balance), credited);
    ShowVerdict(credited, paid, staked, best);
    if (credited && _context.Demo) _context.Demo->NoteWin(best, paid);
}

// The amount shown is the whole payout on a win and the whole stake on a loss, not the net of the
// two.
void CarRouletteScreen::ShowVerdict(bool won, const Decimal& payout, const Decimal& staked,
                                    const Decimal& multiplier)
{
    if (_verdict != nullptr) {
        // Both outcome classes come off first, because the verdict element is reused and would
        // otherwise carry the last round's class beside the new one.
        _verdict->RemoveClass("car__verdict--won");
        _verdict->RemoveClass("car__verdict--lost");
        _verdict->AddClass(won ? "car__verdict--won" : "car__verdict--lost");
        _verdict->AddClass("is-shown");
    }
    Client::Feel::GameIcons::Write(_verdictGlyph, won ? "\u25B2" : "\u25BC");
    SetText(_verdictLabel,
            won ? "WON " + _context.Amounts().Amount(payout) : "LOST " + _context.Amounts().Amount(staked));
    SetText(_verdictDetail,
            _lastSettledRound >= 1 ? "ROUND " + std::to_string(_lastSettledRound) : std::string());
    if (!won) {
        // A loss with nothing staked is shown without the thump.
        if (staked > Decimal(0)) _context.Feel().Play(GameSound::BustThump, kLossVolume);
        return;
    }
    _context.Feel().Play(GameSound::CashOutDing, 1.0f);
    _context.Feel().Play(GameSound::CoinShimmer, kCoinVolume);
    if (multiplier <= Decimal(0) || _hubMult == nullptr) return;
    SetText(_hubMultValue, MoneyText::ToMultiplier(multiplier));
    _hubMult->RemoveClass("is-idle");
    const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
    Client::Feel::MultiplierHeat::ApplyTier(_hubMult, tier);
    // Deferred so that the celebration starts in a later callback, after the idle class has gone
    // and the heat tier has been applied.
    Later(1.0f, [this, tier] {
        if (_ladder)
            _ladder->Fire(tier, _hubMult);
        else
            _hubMult->AddClass("is-celebrating");
    });
}

// --- clearing and the resting stamp

void CarRouletteScreen::ClearRound()
{
    _staked.fill(Decimal(0));
    for (const Tile& tile : _tiles) {
        // "is-previous" is not in this list because ShowLastResult, called below, strips it from
        // the tiles and sets it anew.
        for (std::string_view cls : {"is-staked", "is-won", "is-lost", "is-landed"})
            tile.Button->RemoveClass(cls);
        SetText(tile.Stake, "");
    }
    if (_verdict != nullptr) _verdict->RemoveClass("is-shown");
    ClearStamp();
    if (_hubMult != nullptr) {
        _hubMult->AddClass("is-idle");
        _hubMult->RemoveClass("is-celebrating");
    }
    SetText(_hubMultValue, "0.00");
    if (_hubDisc != nullptr) _hubDisc->RemoveClass(kLanded);
    // Has to follow ClearStamp, which would otherwise erase the recalled car or the example that
    // this call puts on the stamp.
    ShowLastResult();
    RenderBoardTotal();
}

void CarRouletteScreen::ClearStamp()
{
    if (_stamp != nullptr)
        for (std::string_view cls : {kExample, kLanded, kRecall})
            _stamp->RemoveClass(cls);
    SetText(_hubCaption, "");
    SetText(_hubValue, "");
    if (_stampArt != nullptr) {
        // The class painted last is not remembered here, so each possible mark class is removed.
        for (std::string_view cls : CarWheel::MarkClass)
            _stampArt->RemoveClass(cls);
        CarSymbolArt::Clear(_stampArt);
    }
    if (_wheel) {
        _wheel->RemoveClass(kLanded);
        _wheel->Repaint();
    }
}

// Swaps the glyph and its class together. Old mark classes go first, so the stamp never carries
// two of them; an index out of range leaves the stamp as it was.
void CarRouletteScreen::PaintStamp(int classIndex)
{
    if (_stampArt == nullptr || classIndex < 0 || classIndex >= CarWheel::kClassCount) return;
    for (std::string_view cls : CarWheel::MarkClass)
        _stampArt->RemoveClass(cls);
    _stampArt->AddClass(CarWheel::MarkClass[static_cast<std::size_t>(classIndex)]);
    CarSymbolArt::Paint(_stampArt, CarSymbolArt::MarkOf(classIndex));
}

void CarRouletteScreen::ShowLastResult()
{
    for (const Tile& tile : _tiles)
        tile.Button->RemoveClass("is-previous");
    if (_wheel) _wheel->ClearMarks();
    // Negative when there has been no landing yet or when the last draw gave no segment; a segment
    // recalled from an earlier round must then go too.
    if (_lastPosition < 0) {
        if (_wheel) _wheel->ClearRecalls();
        ShowRestingExample();
        return;
    }
    // RestPrevious adds its own classes but does not take the example class off, so it is removed
    // here.
    if (_stamp != nullptr) _stamp->RemoveClass(kExample);
    if (_wheel) _wheel->Recall(0, _lastPosition);
    if (_lastClass >= 0 && static_cast<std::size_t>(_lastClass) < _tiles.size())
        _tiles[static_cast<std::size_t>(_lastClass)].Button->AddClass("is-previous");
    RestPrevious();
}

void CarRouletteScreen::RestPrevious()
{
    if (_stamp == nullptr || _lastClass < 0 || _lastClass >= CarWheel::kClassCount) return;
    SetText(_hubCaption, ClassCaption("LAST", _lastClass));
    SetText(_hubValue, std::string(CarWheel::Names[static_cast<std::size_t>(_lastClass)]));
    PaintStamp(_lastClass);
    // Recall and landed are set together: the stamp shows as landed, and recall tells it apart
    // from a fresh result.
    _stamp->AddClass(kRecall);
    _stamp->AddClass(kLanded);
}

void CarRouletteScreen::ShowRestingExample()
{
    if (_stamp == nullptr || !_spin) return;
    // SnapTo moves the wheel at once, so the example must not cut into a spin or landing, nor
    // appear between the lock and the settlement.
    if (_spin->IsSpinning() || _spin->IsLanding()) return;
    if (_phase == RoundPhase::Locked || _phase == RoundPhase::Drawn) return;
    // The class is read from the ring at the example position, so the hub names the car that the
    // wheel is snapped to.
    const int classIndex = CarWheel::ClassAt(kRestingExample);
    _spin->SnapTo(kRestingExample, CarWheel::kSegments);
    SetText(_hubCaption, "EXAMPLE");
    SetText(_hubValue, std::string(CarWheel::Names[static_cast<std::size_t>(classIndex)]));
    PaintStamp(classIndex);
    _stamp->AddClass(kExample);
    _stamp->AddClass(kLanded);
}

// --- trends

void CarRouletteScreen::PushHistory(int classIndex)
{
    if (classIndex < 0) return;
    // Newest first: RenderTrends treats index 0 as the newest, and trimming at the back drops the
    // oldest.
    _recent.push_front(classIndex);
    while (_recent.size() > kHistoryLength)
        _recent.pop_back();
    RenderTrends();
}

void CarRouletteScreen::RenderTrends()
{
    if (_history != nullptr) {
        Element* content = _history->ContentContainer();
        // Both lists are rebuilt from _recent each time, so no old pill has to be moved or have
        // its newest class removed.
        content->Clear();
        const auto pill = [](std::string_view modifier) {
            auto p = std::make_shared<Element>();
            p->AddClass("car__pill");
            p->AddClass(modifier);
            p->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            return p;
        };
        if (_recent.empty()) {
            auto p = pill("car__pill--empty");
            auto mark = std::make_shared<Label>("\u2014");
            mark->AddClass("car__pill-mark");
            mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            p->Add(mark);
            content->Add(p);
        }
        for (std::size_t i = 0; i < _recent.size(); ++i) {
            const auto at = static_cast<std::size_t>(_recent[i]);
            auto p = pill("car__pill--" + std::string(CarWheel::Classes[at]));
            if (i == 0) p->AddClass("is-newest");
            auto mark = std::make_shared<Label>(std::string(CarWheel::ShortMark[at]));
            mark->AddClass("car__pill-mark");
            mark->AddClass(CarWheel::MarkClass[at]);
            mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            p->Add(mark);
            content->Add(p);
            // Held weakly because another rebuild may clear this pill before the callback runs;
            // the lock then fails and nothing is touched.
            std::weak_ptr<Element> entered = p;
            Later(1.0f, [entered] {
                if (auto shown = entered.lock()) shown->AddClass("is-entered");
            });
        }
    }
    if (_historyMini != nullptr) {
        _historyMini->Clear();
        for (std::size_t i = 0; i < _recent.size() && i < kMiniTrendLength; ++i) {
            const auto at = static_cast<std::size_t>(_recent[i]);
            auto cell = std::make_shared<Element>();
            cell->AddClass("car__mini-cell");
            if (i == 0) cell->AddClass("is-newest");
            cell->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            const std::array<std::string_view, 2> classes{"car__mini-mark", CarWheel::MarkClass[at]};
            cell->Add(CarSymbolArt::NewLabel(CarSymbolArt::MarkOf(_recent[i]), classes));
            _historyMini->Add(cell);
        }
    }
    SetText(_trendsCounts, TrendCounts(_recent));
    RenderToggle();
}

void CarRouletteScreen::RenderToggle()
{
    SetText(_contextToggleLabel,
            _recent.empty() ? std::string("TRENDS") : "TRENDS " + std::to_string(_recent.size()));
}

void CarRouletteScreen::ToggleTrends()
{
    if (_context_ != nullptr) {
        // The open state lives only in the element's class, and the toggle button copies it. Note
        // that _context_ is this panel, while _context gives access to sound, haptics and the
        // demo.
        const bool open = !_context_->HasClass("is-open");
        _context_->EnableClass("is-open", open);
        if (_contextToggle != nullptr) _contextToggle->EnableClass("is-open", open);
    }
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    RenderToggle();
}

void CarRouletteScreen::OpenRoundProof()
{
    auto fairness = std::make_shared<Client::Fairness::FairnessContext>();
    fairness->Slug = std::string(kSlug);
    // Left unset until a round has settled, so no invalid id is handed to the panel.
    if (_lastSettledRound >= 1) fairness->LastSettledRoundId = _lastSettledRound;
    Client::Fairness::FairnessPanel::Open(_documentRoot != nullptr ? _documentRoot : _root, fairness,
                                          _context.ForFairness());
}

// Plays a landing without a draw: it leaves the phase, the clock and the last position alone but
// ends in ShowLanding like a real one.
void CarRouletteScreen::PreviewLandOn(int position)
{
    if (!_spin || !_motion || position < 0 || position >= CarWheel::kSegments) return;
    const int classIndex = CarWheel::ClassAt(position);
    if (_wheel) _wheel->Mark(0, position);
    const float reveal = _motion->RevealMs();
    _spin->SpinUp(reveal, 0);
    // The landing begins after three reveal lengths and lasts four. With a reveal of 500 ms it
    // starts at 1500 ms and ends at 3500 ms, well after the spin-up has finished.
    Later(3 * reveal, [this, position, classIndex, reveal] {
        _spin->LandOn(position, CarWheel::kSegments, 4 * reveal,
                      _life.Bind([this, classIndex] { ShowLanding(classIndex); }));
    });
}

} // namespace Casino::Games::CarRoulette
