#pragma once

#include "Feel/Motion/Spring.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::SlotsLantern {

// One reel column of a three-row slot window: a tape of four cells (a hidden one above the three
// rows) that spins on filler symbols and, once handed the server's three rows, decelerates onto
// them, overshoots a little and springs back. It decides nothing: the rows come from the screen
// and a symbol's look from the screen's paint callback. Main thread only; Tick and Layout write
// styles only when something moved.
class SlotsReel
{
public:
    static constexpr int Rows = 3;
    static constexpr int TapeCells = 4;
    static constexpr int StopShifts = 5;
    static constexpr float OvershootPitches = 0.11f;
    static constexpr float FaceRatio = 0.5f;
    static constexpr float MinStopSpeed = 1.6f;
    static constexpr float MaxStopSeconds = 2.5f;
    // Without usable motion tokens: one row every 80 ms.
    static constexpr float FallbackCruise = 12.5f;
    static constexpr float MaxFrameSeconds = 0.1f;
    // A single advance never shifts more rows than this.
    static constexpr int MaxShiftsPerAdvance = 16;

    static constexpr std::string_view TapeClass = "sl-screen__tape";
    static constexpr std::string_view CellClass = "sl-screen__cell";
    static constexpr std::string_view TileClass = "sl-screen__cell-tile";
    static constexpr std::string_view FaceClass = "sl-screen__cell-face";
    static constexpr std::string_view SpinningClass = "is-spinning";

    enum class Phase
    {
        Idle = 0,
        Spinning = 1,
        Stopping = 2,
        Settling = 3
    };

    // Paints a cell for a symbol key; no key means the cell is blank.
    using Paint = std::function<void(Platform::Ui::Element& cell, Platform::Ui::Label& face,
                                     std::optional<std::string_view> key)>;
    // The filler symbol for a running counter.
    using Filler = std::function<std::string(int position)>;

    // Builds the tape and its cells named "cell-<index>-<k>" (k = -1 for the hidden cell, then
    // 0..2), fills them from position 3 x index and hangs the tape in column (when there is one).
    // motion may be null and must outlive the reel otherwise; it is read at each use.
    SlotsReel(Platform::Ui::Element* column, int index, const Client::Feel::MotionTokens* motion, Paint paint,
              Filler filler);
    SlotsReel(const SlotsReel&) = delete;
    SlotsReel& operator=(const SlotsReel&) = delete;

    // Called once per landing (immediate or at the end of the approach); never on Halt or Blank.
    void OnStopped(std::function<void()> handler) { _stopped = std::move(handler); }

    // Sizes the reel from the window's height; cheap when the row height moved less than half a
    // pixel, so it is meant to be called every frame. Unusable heights are ignored.
    void Layout(float windowHeight);
    // The rows (top first) in place at rest, no motion and no Stopped; a short array keeps the
    // rows it does not reach.
    void Snap(std::span<const std::string> window);
    // Halt, then every cell blank.
    void Blank();
    // travel false (reduced motion) leaves the reel idle where it stands.
    void StartSpin(bool travel);
    // Lands on three rows, top first: at once when idle or not laid out yet; fewer than three
    // rows land the reel where it stands.
    void RequestStop(std::span<const std::string> finalRows);
    // At rest at once, symbols kept, no Stopped.
    void Halt();
    void Tick(float dt);

    [[nodiscard]] std::span<Platform::Ui::Element* const> Cells() const { return _cellView; }
    // The cell of window row 0..2; null for any other row.
    [[nodiscard]] Platform::Ui::Element* CellAt(int row) const;
    [[nodiscard]] Platform::Ui::Label* FaceAt(int cell) const;
    // The key written in tape cell 0..3 (0 = hidden); none for a blank cell or another index.
    [[nodiscard]] std::optional<std::string_view> SymbolAt(int cell) const;
    [[nodiscard]] Platform::Ui::Element& Tape() const { return *_tape; }
    [[nodiscard]] Phase CurrentPhase() const { return _phase; }
    [[nodiscard]] float Pitch() const { return _pitch; }
    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] int ShiftsLeft() const { return _shiftsLeft; }
    // Rows per second at cruise: one row per InstantMs, else FallbackCruise.
    [[nodiscard]] float BlurSpeed() const;

private:
    void ApplyTranslate();
    void Write(int cell, std::optional<std::string> symbol);
    void Shift();
    void Land();
    void Finish();
    void Advance(float pitches);
    void SnapSpring(float value);
    void Spinning(bool on);
    [[nodiscard]] std::string NextFiller();

    std::weak_ptr<Platform::Ui::Element> _column;
    std::shared_ptr<Platform::Ui::Element> _tape;
    std::array<std::shared_ptr<Platform::Ui::Element>, TapeCells> _cells;
    std::array<Platform::Ui::Element*, TapeCells> _cellView{};
    std::array<std::shared_ptr<Platform::Ui::Label>, TapeCells> _faces;
    std::array<std::optional<std::string>, TapeCells> _symbols;
    Paint _paint;
    Filler _filler;
    const Client::Feel::MotionTokens* _motion = nullptr;
    float _pitch = 0;
    float _offset = 0;
    float _speed = 0;
    float _accel = 0;
    float _stopWatch = 0;
    int _shiftsLeft = 0;
    int _fill = 0;
    std::array<std::string, Rows> _final;
    bool _hasFinal = false;
    Client::Feel::Spring _settle;
    Phase _phase = Phase::Idle;
    std::function<void()> _stopped;
    float _translated = -1;
};

} // namespace Casino::Games::SlotsLantern
