/*
 * Moves one tape of four cells down by less than a row at a time, and on each full row passes the
 * symbols down a cell instead of moving the elements. The position is _offset, in rows, and _pitch
 * turns it into pixels. StartSpin, RequestStop and Halt set the phase, and Tick carries it from
 * Spinning through Stopping and Settling to Idle. Layout must have supplied a usable height first,
 * since Tick does nothing while the pitch is 0. Symbols reach the cells through Write, which
 * stores the key and then calls the paint callback.
 */
#include "Games/SlotsLantern/SlotsReel.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <variant>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;
using Platform::Ui::PropertyId;

namespace {

constexpr float kHalfPixel = 0.5f;

// What the element's own style holds for a pixel length or a number; NaN when unset, so the
// first write always happens.
float InlinePixels(const Element& element, PropertyId id)
{
    const auto* value = element.Style().Get(id);
    if (value == nullptr) return std::numeric_limits<float>::quiet_NaN();
    if (const auto* length = std::get_if<Length>(value)) return length->Value;
    if (const auto* number = std::get_if<float>(value)) return *number;
    return std::numeric_limits<float>::quiet_NaN();
}

bool Differs(float current, float wanted)
{
    // The negated test makes a NaN on either side count as different, which InlinePixels relies on
    // for unset styles.
    return !(std::abs(current - wanted) <= kHalfPixel);
}

} // namespace

SlotsReel::SlotsReel(Element* column, int index, const Client::Feel::MotionTokens* motion, Paint paint,
                     Filler filler)
    : _paint(std::move(paint)), _filler(std::move(filler)), _motion(motion),
      _translated(std::numeric_limits<float>::quiet_NaN())
{
    if (column != nullptr) _column = column->Self();
    _tape = std::make_shared<Element>();
    _tape->AddClass(TapeClass);
    _tape->SetPickingMode(PickingMode::Ignore);
    // k = -1 is the hidden cell and goes into slot 0, so window row r lives in slot r + 1 in all
    // the arrays.
    for (int k = -1; k < Rows; ++k) {
        auto cell = std::make_shared<Element>();
        cell->SetName("cell-" + std::to_string(index) + "-" + std::to_string(k));
        cell->AddClass(CellClass);
        cell->SetPickingMode(PickingMode::Ignore);
        auto tile = std::make_shared<Element>();
        tile->AddClass(TileClass);
        tile->SetPickingMode(PickingMode::Ignore);
        auto face = std::make_shared<Label>();
        face->AddClass(FaceClass);
        face->SetPickingMode(PickingMode::Ignore);
        tile->Add(face);
        cell->Add(tile);
        _tape->Add(cell);
        const auto slot = static_cast<std::size_t>(k + 1);
        // Taken before the move below, which leaves cell null. The raw pointer stays valid because
        // _cells keeps the element for the reel's life.
        _cellView[slot] = cell.get();
        _cells[slot] = std::move(cell);
        _faces[slot] = std::move(face);
    }
    // Staggers the columns so they do not start alike: reel 2 asks for positions 6 to 9. Without a
    // filler the cells start blank.
    _fill = 3 * index;
    for (int c = 0; c < TapeCells; ++c)
        Write(c, _filler ? std::optional<std::string>(_filler(_fill + c)) : std::nullopt);
    SnapSpring(0);
    if (column != nullptr) column->Add(_tape);
}

Element* SlotsReel::CellAt(int row) const
{
    if (row < 0 || row >= Rows) return nullptr;
    return _cellView[static_cast<std::size_t>(row + 1)];
}

Label* SlotsReel::FaceAt(int cell) const
{
    if (cell < 0 || cell >= TapeCells) return nullptr;
    return _faces[static_cast<std::size_t>(cell)].get();
}

std::optional<std::string_view> SlotsReel::SymbolAt(int cell) const
{
    if (cell < 0 || cell >= TapeCells) return std::nullopt;
    const auto& symbol = _symbols[static_cast<std::size_t>(cell)];
    if (!symbol) return std::nullopt;
    return std::string_view(*symbol);
}

float SlotsReel::BlurSpeed() const
{
    // Tokens of 1 ms or less would give a zero division or an absurd speed. With InstantMs at 80
    // the result is 12.5 rows a second.
    if (_motion != nullptr && _motion->InstantMs() > 1) return 1000.0f / _motion->InstantMs();
    return FallbackCruise;
}

void SlotsReel::Layout(float windowHeight)
{
    if (!std::isfinite(windowHeight) || windowHeight <= 0) return;
    const float pitch = windowHeight / Rows;
    // Compared with the last pitch applied, not the last one seen, so slow growth adds up until it
    // passes half a pixel and is then taken.
    if (std::abs(pitch - _pitch) < kHalfPixel) return;
    _pitch = pitch;
    _tape->Style().SetHeight(Length::Px(TapeCells * pitch));
    // Halves to even, as the style sheets round font sizes.
    const float face = std::nearbyint(pitch * FaceRatio);
    for (std::size_t c = 0; c < _cells.size(); ++c) {
        if (Differs(InlinePixels(*_cells[c], PropertyId::Height), pitch))
            _cells[c]->Style().SetHeight(Length::Px(pitch));
        if (Differs(InlinePixels(*_faces[c], PropertyId::FontSize), face))
            _faces[c]->Style().SetFontSize(face);
    }
    ApplyTranslate();
}

void SlotsReel::ApplyTranslate()
{
    if (_pitch <= 0) return;
    // Offset 0 lifts the tape one whole row, hiding cell 0 above the window. With a 100 px pitch,
    // offset 0.25 puts the tape at -75 px.
    const float y = (_offset - 1) * _pitch;
    if (y == _translated) return;
    _translated = y;
    _tape->Style().SetTranslate(Length::Px(0), Length::Px(y));
}

// Expects cell in 0..3 and does not check it. The key is stored before painting because the
// callback gets a view into _symbols, which lasts only until that slot is written again.
void SlotsReel::Write(int cell, std::optional<std::string> symbol)
{
    const auto slot = static_cast<std::size_t>(cell);
    _symbols[slot] = std::move(symbol);
    if (!_paint) return;
    const auto& written = _symbols[slot];
    _paint(*_cells[slot], *_faces[slot],
           written ? std::optional<std::string_view>(*written) : std::optional<std::string_view>());
}

std::string SlotsReel::NextFiller()
{
    ++_fill;
    return _filler ? _filler(_fill) : std::string();
}

// Passes every symbol down one cell, bottom first so none is overwritten before it is read, and
// then fills the hidden cell.
void SlotsReel::Shift()
{
    // Moved, not copied: the cell above is written again right after.
    for (int c = TapeCells - 1; c > 0; --c)
        Write(c, std::move(_symbols[static_cast<std::size_t>(c - 1)]));
    // The last five shifts bring in a filler at 5 left, the bottom row at 4, the middle at 3, the
    // top at 2 and a filler at 1. The bottom row is then shifted three more times into cell 3 and
    // the top row once into cell 1, while the last filler stays hidden.
    std::optional<std::string> incoming;
    if (_hasFinal && _shiftsLeft >= 2 && _shiftsLeft <= 4)
        incoming = _final[static_cast<std::size_t>(_shiftsLeft - 2)];
    else if (_filler)
        incoming = NextFiller();
    else
        ++_fill;
    Write(0, std::move(incoming));
    if (_shiftsLeft > 0) --_shiftsLeft;
}

void SlotsReel::Advance(float pitches)
{
    _offset += pitches;
    // Dropping a whole row from the offset while the symbols move down one leaves the picture in
    // place: 0.8 + 0.5 = 1.3 becomes one shift and offset 0.3.
    for (int shifts = 0; _offset >= 1 && shifts < MaxShiftsPerAdvance; ++shifts) {
        _offset -= 1;
        Shift();
    }
    ApplyTranslate();
}

void SlotsReel::SnapSpring(float value)
{
    _settle = _motion != nullptr ? _motion->NewSpring(value) : Client::Feel::Spring::SettlingIn(0, value);
}

void SlotsReel::Spinning(bool on)
{
    if (auto column = _column.lock()) column->EnableClass(SpinningClass, on);
}

void SlotsReel::StartSpin(bool travel)
{
    _hasFinal = false;
    _stopWatch = 0;
    _shiftsLeft = 0;
    if (!travel) {
        _phase = Phase::Idle;
        return;
    }
    _phase = Phase::Spinning;
    const float fastMs = _motion != nullptr ? _motion->FastMs() : 0;
    // Reaches cruise in FastMs: 12.5 rows a second over 200 ms is 62.5 rows per second squared.
    // Without usable tokens the huge value makes the first tick jump to full speed.
    _accel = fastMs > 1 ? BlurSpeed() / (fastMs / 1000.0f) : std::numeric_limits<float>::max();
    Spinning(true);
}

void SlotsReel::RequestStop(std::span<const std::string> finalRows)
{
    // Too few rows still count as a landing, so whoever waits for the stop handler is not left
    // waiting.
    if (finalRows.size() < static_cast<std::size_t>(Rows)) {
        Land();
        return;
    }
    std::copy_n(finalRows.begin(), Rows, _final.begin());
    _hasFinal = true;
    // A reel without a pitch is never ticked, so an animated approach would not end. Snap places
    // the rows, and Land then drops the spinning class and reports the stop.
    if (_phase == Phase::Idle || _pitch <= 0) {
        Snap(finalRows);
        Land();
        return;
    }
    _stopWatch = 0;
    _shiftsLeft = StopShifts;
    _phase = Phase::Stopping;
}

void SlotsReel::Tick(float dt)
{
    if (!(dt > 0) || _phase == Phase::Idle || _pitch <= 0) return;
    // A long stall counts as 0.1 s, so the reel does not leap ahead after it.
    dt = std::min(dt, MaxFrameSeconds);
    switch (_phase) {
    case Phase::Spinning: {
        const float target = BlurSpeed();
        const float step = dt * _accel;
        if (std::abs(target - _speed) <= step)
            _speed = target;
        else
            _speed += target > _speed ? step : -step;
        Advance(dt * _speed);
        break;
    }
    case Phase::Stopping: {
        _stopWatch += dt;
        // Rows still to travel: 5 shifts at offset 0.3 leave 4.7. From 12.5 rows a second the
        // braking is 12.5 x 12.5 / 9.4, about 16.6 rows per second squared.
        const float distance = static_cast<float>(_shiftsLeft) - _offset;
        if (distance <= 0) {
            Finish();
            break;
        }
        // The constant deceleration that would rest exactly on the landing point, taken afresh
        // each frame, with a floor so the last rows never crawl.
        _speed = std::max(_speed - dt * _speed * _speed / (2 * distance), MinStopSpeed);
        // A step that would reach the landing point, or an approach past the time limit, ends in
        // Finish instead.
        if (dt * _speed < distance && _stopWatch <= MaxStopSeconds)
            Advance(dt * _speed);
        else
            Finish();
        break;
    }
    case Phase::Settling:
        _offset = _settle.Step(dt);
        if (_settle.AtRest()) {
            // The spring rests near 0, so the offset is set to exactly 0 to line the rows up with
            // the window.
            _offset = 0;
            _phase = Phase::Idle;
        }
        ApplyTranslate();
        break;
    case Phase::Idle:
        break;
    }
}

void SlotsReel::Finish()
{
    // Runs whatever shifts remain at once, so the final rows are in place even when the time limit
    // cut the approach short.
    while (_shiftsLeft > 0)
        Shift();
    Spinning(false);
    // Starts the spring 0.11 of a row too low with its target at 0, which gives the small bounce
    // back.
    _offset = OvershootPitches;
    _speed = 0;
    SnapSpring(OvershootPitches);
    _settle.SetTarget(0);
    _phase = Phase::Settling;
    ApplyTranslate();
    // Called last, with the state complete, because the handler may call back into the reel. The
    // stop is reported as the settling begins, not when it ends.
    if (_stopped) _stopped();
}

void SlotsReel::Land()
{
    _phase = Phase::Idle;
    _offset = 0;
    _speed = 0;
    SnapSpring(0);
    ApplyTranslate();
    Spinning(false);
    if (_stopped) _stopped();
}

// Leaves the spinning class and the stop handler alone; RequestStop follows it with Land for both.
void SlotsReel::Snap(std::span<const std::string> window)
{
    for (int row = 0; row < Rows; ++row)
        if (static_cast<std::size_t>(row) < window.size())
            Write(row + 1, window[static_cast<std::size_t>(row)]);
    std::optional<std::string> hidden;
    if (_filler)
        hidden = NextFiller();
    else
        ++_fill;
    Write(0, std::move(hidden));
    _offset = 0;
    _speed = 0;
    _phase = Phase::Idle;
    SnapSpring(0);
    ApplyTranslate();
}

void SlotsReel::Halt()
{
    _hasFinal = false;
    _shiftsLeft = 0;
    _phase = Phase::Idle;
    _offset = 0;
    _speed = 0;
    SnapSpring(0);
    ApplyTranslate();
    Spinning(false);
}

void SlotsReel::Blank()
{
    // Halting first ends the motion, so no later tick shifts fillers into the blanked cells.
    Halt();
    for (int c = 0; c < TapeCells; ++c)
        Write(c, std::nullopt);
}

} // namespace Casino::Games::SlotsLantern
