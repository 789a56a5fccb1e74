/*
 * Keeps the state of falling balls and their splashes and advances it on one repeating timer;
 * painting reads the same lists. Drop adds a ball and starts or resumes the timer, and Step ages
 * everything, raises PegStruck and Landed, and pauses the timer once both lists are empty.
 * Handlers may call back into the field from inside Step, so SetRows and ClearBalls raise a
 * generation count that Step compares after each event.
 */
#include "Games/Plinko/PlinkoFieldElement.h"

#include "Games/Plinko/PlinkoRamp.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Casino::Games::Plinko {

namespace {

constexpr std::size_t kBallCapacity = 4;
constexpr std::size_t kSplashCapacity = 4;

} // namespace

PlinkoFieldElement::PlinkoFieldElement()
{
    _ink = PlinkoRamp::AddInk(*this, InkClass);
    _balls.reserve(kBallCapacity);
    _splashes.reserve(kSplashCapacity);
    _ghosts.reserve(GhostLimit);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

PlinkoFieldElement::~PlinkoFieldElement()
{
    // The timer's callback holds a raw this, so it must not outlive the element.
    if (_timer) _timer->Cancel();
}

void PlinkoFieldElement::SetRows(int32_t rows)
{
    const int32_t stored = std::max(rows, 1);
    if (stored == _rows) return;
    _rows = stored;
    _balls.clear();
    _splashes.clear();
    _ghosts.clear();
    _armed = false;
    // The timer is left running: its next Step finds both lists empty and pauses it.
    ++_generation;
    MarkDirtyRepaint();
}

void PlinkoFieldElement::Arm()
{
    _armed = true;
    MarkDirtyRepaint();
}

void PlinkoFieldElement::Disarm()
{
    if (!_armed) return;
    _armed = false;
    MarkDirtyRepaint();
}

void PlinkoFieldElement::Drop(std::span<const int32_t> bits, uint64_t tag)
{
    if (bits.empty()) return;
    _armed = false;
    Ball& ball = _balls.emplace_back();
    ball.Bits.assign(bits.begin(), bits.end());
    ball.Bucket = PlinkoPath::BucketOf(bits);
    ball.Tag = tag;
    if (_timer) {
        // The scheduler measures a resumed timer's first delta from its last run before the pause,
        // which would throw the new ball down the board at once: that tick counts as one period.
        if (!_running) _resumed = true;
        _timer->Resume();
    } else {
        _timer = Schedule()
                     .Execute([this](const Platform::Ui::TimerState& state) {
                         Step(std::exchange(_resumed, false) ? TickMs : state.DeltaMs);
                     })
                     .Every(TickMs);
    }
    _running = true;
    MarkDirtyRepaint();
}

void PlinkoFieldElement::ClearBalls()
{
    _balls.clear();
    _splashes.clear();
    _armed = false;
    ++_generation;
    PauseTimer();
    MarkDirtyRepaint();
}

void PlinkoFieldElement::SetGhosts(std::span<const std::vector<int32_t>> paths)
{
    // Kept slots are overwritten in place, so a board's ghosts reuse their storage.
    std::size_t kept = 0;
    for (const std::vector<int32_t>& path : paths) {
        if (kept == static_cast<std::size_t>(GhostLimit)) break;
        if (path.size() != static_cast<std::size_t>(_rows)) continue;
        if (kept < _ghosts.size())
            _ghosts[kept].assign(path.begin(), path.end());
        else
            _ghosts.push_back(path);
        // Counts accepted paths only: on 8 rows, lengths 8, 7, 8 fill slots 0 and 1, and the
        // resize below drops any older slots after them.
        ++kept;
    }
    _ghosts.resize(kept);
    MarkDirtyRepaint();
}

float PlinkoFieldElement::SplashLifeMs() const
{
    return _msPerRow > 0 ? _msPerRow * SplashRows : PlinkoPath::DefaultRowMs * SplashRows;
}

void PlinkoFieldElement::PauseTimer()
{
    if (_timer) _timer->Pause();
    _running = false;
}

void PlinkoFieldElement::OnDetached()
{
    PauseTimer();
}

void PlinkoFieldElement::Step(int64_t deltaMs)
{
    if (_balls.empty() && _splashes.empty()) {
        PauseTimer();
        return;
    }
    const float delta = static_cast<float>(deltaMs >= 1 ? deltaMs : TickMs);
    const float rowMs = RowMs();
    const float total = rowMs * static_cast<float>(_rows);
    const uint64_t generation = _generation;
    // Backwards, so erasing at i leaves the indices still to visit unchanged. A ball dropped by a
    // handler lands behind i and first moves on the next tick.
    for (std::size_t i = _balls.size(); i-- > 0;) {
        Ball& ball = _balls[i];
        const int32_t before = PlinkoPath::RowIndexAt(
            PlinkoPath::Contacts(PlinkoPath::Progress(ball.ElapsedMs, rowMs, _rows), _rows), _rows);
        ball.ElapsedMs += delta;
        const int32_t after = PlinkoPath::RowIndexAt(
            PlinkoPath::Contacts(PlinkoPath::Progress(ball.ElapsedMs, rowMs, _rows), _rows), _rows);
        // A delta that crosses several rows raises one event, with the last row reached.
        if (after != before) {
            PegStruck.Raise(after);
            // A handler that cleared the field (a board change) ends this tick.
            if (generation != _generation) return MarkDirtyRepaint();
        }
        // Indexed afresh, because a handler that drops a ball may reallocate the list and leave
        // the reference above dangling.
        if (!_balls[i].Landed && _balls[i].ElapsedMs >= total) {
            _balls[i].Landed = true;
            _splashes.push_back({_balls[i].Bucket, 0});
            Landed.Raise(_balls[i].Bucket, _balls[i].Tag);
            if (generation != _generation) return MarkDirtyRepaint();
        }
        // The landed ball stays one more row time: at 100 ms per row and a total of 800 it goes at
        // 900.
        if (_balls[i].ElapsedMs >= total + _msPerRow)
            _balls.erase(_balls.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const float life = SplashLifeMs();
    for (std::size_t i = _splashes.size(); i-- > 0;) {
        if (_splashes[i].AgeMs + delta >= life)
            _splashes.erase(_splashes.begin() + static_cast<std::ptrdiff_t>(i));
        else
            _splashes[i].AgeMs += delta;
    }
    MarkDirtyRepaint();
}

// Picks the one strongest peg flash among all balls; on a tie the earlier ball keeps it. With
// contacts at 3.12, k is 3 and f is 0.12, so row 2 flashes at 1 - 0.12 / 0.3 = 0.6.
PlinkoFieldElement::Flash PlinkoFieldElement::FindFlash() const
{
    Flash best;
    const float rowMs = RowMs();
    for (const Ball& ball : _balls) {
        const float a = PlinkoPath::Contacts(PlinkoPath::Progress(ball.ElapsedMs, rowMs, _rows), _rows);
        const auto k = static_cast<int32_t>(std::floor(a));
        if (k < 1 || k > _rows) continue;
        const float f = a - static_cast<float>(k);
        if (!(f < FlashWindow)) continue;
        const float strength = 1 - f / FlashWindow;
        if (strength > best.Strength) best = {k - 1, PlinkoPath::RightsIn(ball.Bits, k - 1), strength};
    }
    return best;
}

} // namespace Casino::Games::Plinko
