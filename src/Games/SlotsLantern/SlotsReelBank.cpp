/*
 * Runs the row of reels as one: it builds them in a host element, sizes and ticks them each frame,
 * and stops them one after another on timers. Build must come first; until then the other calls
 * find no reels. A spin goes from Start to StopOn, whose timers hand each reel its rows, and each
 * reel reports back through Landed. The count in _toStop ends the sound loop with the last
 * landing. Renewing _schedule makes the timers already set do nothing.
 */
#include "Games/SlotsLantern/SlotsReelBank.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Element;
namespace ScreenTimers = Client::Framework::ScreenTimers;

namespace {

// Whole ms toward zero; the nudge keeps a product such as 0.6 x 1000 from landing one below.
int64_t WholeDown(double ms)
{
    if (!std::isfinite(ms) || ms <= 0) return 0;
    return static_cast<int64_t>(std::floor(ms + 1e-6));
}

} // namespace

// Each wait is the longer of a motion token and a share of the reveal time. With normal 200, slow
// 300 and reveal 1000 ms the gap is 250, the tail 400 and the hold 900.
SlotsStopSchedule SlotsStopSchedule::From(float normalMs, float slowMs, float revealMs, int reels)
{
    const double reveal = revealMs;
    SlotsStopSchedule schedule;
    schedule.Reels = std::max(0, reels);
    schedule.Gap = WholeDown(std::max<double>(normalMs, 0.25 * reveal));
    schedule.Tail = WholeDown(std::max<double>(slowMs, 0.4 * reveal));
    schedule.Hold = WholeDown(std::max<double>(3.0 * slowMs, 0.6 * reveal));
    return schedule;
}

SlotsStopSchedule SlotsStopSchedule::From(const Client::Feel::MotionTokens& motion, int reels)
{
    return From(motion.NormalMs(), motion.SlowMs(), motion.RevealMs(), reels);
}

int64_t SlotsStopSchedule::StopAt(int reel) const
{
    // The last reel waits the tail on top of the gaps before it. With three reels, gap 250 and
    // tail 400, the stops fall at 1, 250 and 900 ms; the first would be 0 and is raised to 1.
    const int64_t at = reel >= Reels - 1 && Reels > 0 ? (Reels - 1) * Gap + Tail : reel * Gap;
    return std::max<int64_t>(1, at);
}

int64_t SlotsStopSchedule::ContinueAt() const
{
    // Counts from the last stop, so a hold of 900 after a stop at 900 continues at 1800 ms. With
    // no reels only the hold remains.
    const int64_t last = Reels > 0 ? StopAt(Reels - 1) : 0;
    return std::max<int64_t>(1, last + Hold);
}

void SlotsReelBank::Build(Element* reels, const Client::Feel::MotionTokens* motion,
                          std::shared_ptr<Client::Feel::GameFeedback> feedback, SlotsReel::Paint paint,
                          SlotsReel::Filler filler, Stopped onStopped)
{
    // Comes first so that stops still pending from an earlier build cannot reach the new reels.
    _schedule.Renew();
    _reels.clear();
    _overlay.reset();
    _toStop = 0;
    _host.reset();
    // A null host leaves the bank empty, and the later calls then have no reels to work on.
    if (reels == nullptr) return;
    _host = reels->Self();
    _motion = motion;
    _feedback = std::move(feedback);
    _onStopped = std::move(onStopped);
    reels->Clear();
    for (int i = 0; i < ReelCount; ++i) {
        auto column = std::make_shared<Element>();
        column->AddClass(ReelClass);
        column->SetName("reel-" + std::to_string(i));
        column->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        reels->Add(column);
        // paint and filler are copied for each reel, so they must not be moved inside this loop.
        auto reel = std::make_unique<SlotsReel>(column.get(), i, motion, paint, filler);
        // The handler keeps this, so the bank must stay at the same address while its reels live.
        reel->OnStopped([this, i] { Landed(i); });
        _reels.push_back(std::move(reel));
    }
    _overlay = std::make_unique<SlotsLineOverlay>(reels, LinesClass);
}

SlotsReel* SlotsReelBank::Reel(int index) const
{
    if (index < 0 || index >= Count()) return nullptr;
    return _reels[static_cast<std::size_t>(index)].get();
}

std::span<Element* const> SlotsReelBank::CellsOf(int reel) const
{
    const auto* found = Reel(reel);
    return found != nullptr ? found->Cells() : std::span<Element* const>();
}

// Layout runs before Tick because a reel without a pitch ignores its tick. Once the host is gone
// the reels keep moving at their last size.
void SlotsReelBank::Frame(float dt)
{
    if (_reels.empty()) return;
    if (auto host = _host.lock()) {
        const float height = host->ContentRect().Height;
        if (std::isfinite(height) && height > 0)
            for (auto& reel : _reels)
                reel->Layout(height);
    }
    for (auto& reel : _reels)
        reel->Tick(dt);
}

void SlotsReelBank::Start(bool animated)
{
    // Set even without animation: the idle reels still land one by one when StopOn's timers fire.
    _toStop = Count();
    for (auto& reel : _reels)
        reel->StartSpin(animated);
    if (animated && _feedback && !_reels.empty())
        _feedback->StartLoop(Client::Feel::GameSound::WheelBed, LoopPitch, LoopVolume);
}

void SlotsReelBank::StopOn(std::vector<std::vector<std::string>> window, const SlotsStopSchedule& schedule,
                           Element* host, Platform::LifetimeWatch screen, std::function<void()> then)
{
    // One shared copy of the rows serves all the timers, since they fire long after this call has
    // returned.
    const auto rows = std::make_shared<const std::vector<std::vector<std::string>>>(std::move(window));
    const Platform::LifetimeWatch mine = _schedule.Watch();
    for (int i = 0; i < Count(); ++i) {
        ScreenTimers::Later(host, screen, schedule.StopAt(i), [this, mine, rows, i] {
            // Tested before anything of the bank is touched, so a stop overtaken by Halt or a new
            // Build does nothing.
            if (mine.Ended()) return;
            auto* reel = Reel(i);
            if (reel == nullptr) return;
            const auto column = static_cast<std::size_t>(i);
            // A column without rows gets an empty list, which lands the reel where it stands and
            // keeps the count of landings complete.
            if (column < rows->size())
                reel->RequestStop((*rows)[column]);
            else
                reel->RequestStop({});
        });
    }
    // Tied to the same schedule as the stops, so Halt cancels the continuation too.
    if (then)
        ScreenTimers::Later(host, std::move(screen), schedule.ContinueAt(), [mine, then = std::move(then)] {
            if (!mine.Ended()) then();
        });
}

// Reached from inside a reel's stop, for animated and immediate landings alike.
void SlotsReelBank::Landed(int reel)
{
    if (_feedback) {
        // Each later reel sounds StopVolumeStep louder than the one before, up to full volume.
        _feedback->Play(Client::Feel::GameSound::ReelStop,
                        std::min(1.0f, FirstStopVolume + StopVolumeStep * static_cast<float>(reel)));
        _feedback->LightPulse();
    }
    if (auto* landed = Reel(reel)) {
        const float fastMs = _motion != nullptr ? _motion->FastMs() : 0;
        const int64_t markMs = ScreenTimers::WholeMs(std::max(fastMs, 1.0f));
        for (int row = 0; row < SlotsReel::Rows; ++row) {
            Element* cell = landed->CellAt(row);
            cell->AddClass(LandingClass);
            // Watched through _alive and not _schedule, so a Halt soon after the landing does not
            // leave the mark on the cell.
            ScreenTimers::Later(cell, _alive.Watch(), markMs, [cell] { cell->RemoveClass(LandingClass); });
        }
    }
    // Counted off rather than keyed to the last index: the bed stops with whichever reel lands
    // last, so a reel cut short or landing out of order never leaves it droning or cuts it early.
    if (_toStop > 0) --_toStop;
    if (_toStop == 0 && _feedback) _feedback->StopLoop();
    // Called after the count and the sound loop are settled, so the handler may start the next
    // spin.
    if (_onStopped) _onStopped(reel);
}

void SlotsReelBank::Halt()
{
    // Renewed before the reels are touched, so no pending stop can land a reel that was just
    // halted.
    _schedule.Renew();
    // Halted reels do not report a landing, so the count and the sound loop have to be cleared
    // here.
    _toStop = 0;
    if (_feedback) _feedback->StopLoop();
    for (auto& reel : _reels)
        reel->Halt();
}

void SlotsReelBank::Blank()
{
    // Each reel's Blank halts only that reel; the timers, the count and the loop need the bank's
    // own Halt.
    Halt();
    for (auto& reel : _reels)
        reel->Blank();
}

void SlotsReelBank::ClearMarks()
{
    for (auto& reel : _reels)
        for (Element* cell : reel->Cells()) {
            cell->RemoveClass(WonClass);
            cell->RemoveClass(LandingClass);
        }
}

// rows[k] is the window row to mark on reel k: {0, 1, 2} marks a falling diagonal. A row outside
// 0..2 has no cell and leaves its reel unmarked.
void SlotsReelBank::Mark(std::span<const int> rows)
{
    // Stops at the shortest of the list, the reels built and three, so a short list marks only the
    // leading reels.
    const auto reach = std::min<std::size_t>({rows.size(), _reels.size(), 3});
    for (std::size_t k = 0; k < reach; ++k)
        if (Element* cell = _reels[k]->CellAt(rows[k])) cell->AddClass(WonClass);
}

} // namespace Casino::Games::SlotsLantern
