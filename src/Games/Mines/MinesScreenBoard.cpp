// The Mines board: 25 tiles in rows of five, fitted square into its frame, their faces and the
// classes that animate them (the turn, the shock wave from a mine, the disclosure, the pulse of
// a win).
#include "Feel/Motion/MotionTokens.h"
#include "Games/Mines/MinesBlastArt.h"
#include "Games/Mines/MinesScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Casino::Games::Mines {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Length;

namespace {

constexpr std::string_view kCellClass = "mines__cell";
constexpr std::string_view kTilePrefix = "tile-";
constexpr std::string_view kRowClass = "mines__row";
constexpr std::string_view kArtClass = "mines-screen__art";
constexpr std::string_view kJewelPrefix = "mines-screen__art--jewel-";
constexpr std::string_view kShockedClass = "is-shocked";
constexpr std::string_view kRevealedClass = "is-revealed";
constexpr std::string_view kHitClass = "is-hit";
constexpr std::string_view kLandingClass = "is-landing";
// The turn of a tile: all three on together, off together.
constexpr std::array<std::string_view, 3> kTurnClasses{"is-flipping", "is-turning", "is-landing"};
// ResetBoardVisuals strips exactly these from each tile. A class that marks a tile's state and is
// not listed here stays on the tile after a reset.
constexpr std::array<std::string_view, 9> kTileClasses{"is-safe",    "is-hit",        "is-revealed",
                                                       "is-pending", "is-detonating", "is-flipping",
                                                       "is-turning", "is-landing",    "is-shocked"};
// A geometry change smaller than this leaves the board as it was fitted.
constexpr float kRefitStep = 1.0f;
// The pulse of a win lights each opened tile this long.
constexpr int64_t kPulseMs = 1;

// A number that is positive and finite, else 0.
float Positive(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

} // namespace

// An index outside the board gives null, and before BuildBoard has filled _cells that means any
// index. Callers test the result instead of checking the range themselves.
Button* MinesScreen::Cell(int32_t index) const
{
    return index >= 0 && index < static_cast<int32_t>(_cells.size()) ? _cells[index].get() : nullptr;
}

// _cells and _faces are parallel: the same index means the same tile in both. They are emptied
// before the board is looked up, so when the board is absent Cell returns null and SetFace does
// nothing.
void MinesScreen::BuildBoard()
{
    _cells.clear();
    _faces.clear();
    _cellClicks.clear();
    Element* board = Find("board");
    if (board == nullptr) return;
    board->Clear();
    for (int32_t r = 0; r < Rows; ++r) {
        auto row = std::make_shared<Element>();
        row->AddClass(kRowClass);
        for (int32_t c = 0; c < Rows; ++c) {
            // Rows also serves as the column count, so tiles number row by row: row 2, column 3 is
            // 5 * 2 + 3 = 13, named tile-13. ShockBoard recovers row and column with / and %.
            const int32_t i = Rows * r + c;
            auto cell = std::make_shared<Button>();
            // Named so that a player's automation (and the app's flows) can find each tile.
            cell->SetName(std::string(kTilePrefix) + std::to_string(i));
            cell->AddClass(kCellClass);
            auto art = std::make_shared<MinesTileArt>();
            art->AddClass(kArtClass);
            // One step right adds 3 and one step down adds 1, so tiles that share an edge never
            // share a variant. Row 1, column 2 gives 7 % 4 = 3, its right neighbour 10 % 4 = 2 and
            // the tile below 8 % 4 = 0.
            art->SetVariant((r + 3 * c) % 4);
            // The factors are swapped here, so the jewel does not simply follow the variant. Row
            // 1, column 2 gives 5 % 4 = 1 and takes jewel-1; row 1, column 1 gives 0 and takes no
            // jewel class.
            if (const int32_t jewel = (3 * r + c) % 4; jewel != 0)
                art->AddClass(std::string(kJewelPrefix) + std::to_string(jewel));
            cell->Add(art);
            // Tiles start out disabled and accept presses only after EnableTiles(true).
            cell->SetEnabled(false);
            _cellClicks.push_back(cell->Clicked.Subscribe([this, i] { OnCellPressed(i); }));
            row->Add(cell);
            _cells.push_back(cell);
            _faces.push_back(art);
        }
        board->Add(row);
    }
}

// The row floor may push the side past the frame's height, but never past the viewport's width.
// With a viewport of 400, a frame of 300 and five rows of at least 70, the side is 350; a viewport
// of 320 would hold it to 320. Unusable sizes give 0, which FitBoard takes as a reason to leave
// the board alone.
float MinesScreen::SquareFor(float viewportWidth, float frameHeight, float rowFloor, int32_t rows)
{
    if (Positive(viewportWidth) == 0 || Positive(frameHeight) == 0) return 0;
    float h = std::min(viewportWidth, frameHeight);
    if (Positive(rowFloor) > 0) h = std::max(h, static_cast<float>(rows) * rowFloor);
    return std::min(viewportWidth, h);
}

void MinesScreen::FitBoard()
{
    Element* wrap = Find("board-wrap");
    Element* board = Find("board");
    if (wrap == nullptr || board == nullptr) return;
    // 1. The stage width.
    const Element* stage = wrap->Parent() != nullptr ? wrap->Parent() : wrap;
    const float stageWidth = stage->ContentRect().Width;
    // 2. The room a scroll bar takes from the board's viewport.
    float reserve = 0;
    if (auto* scroll = ScrollOf("board-scroll")) {
        const float c = scroll->ContentContainer()->ContentRect().Width;
        const float w = wrap->ContentRect().Width;
        if (std::isfinite(c) && std::isfinite(w) && c > 0 && c < w) reserve = w - c;
    }
    // 3. The reserve never shrinks while the stage keeps its width, so the board cannot flicker
    // between a size that shows the bar and one that hides it.
    if (std::isnan(_reserveLatchStageWidth) || std::fabs(stageWidth - _reserveLatchStageWidth) > kRefitStep) {
        // NaN means that no width has been latched yet. The latched width moves only here, so
        // small drifts add up against it until they pass kRefitStep. If the reserve was 12 and the
        // bar then hides at the same stage width, 12 stays; a real width change adopts the current
        // reserve, even a smaller one.
        _reserveLatchStageWidth = stageWidth;
        _reserveLatch = reserve;
    } else {
        _reserveLatch = std::max(_reserveLatch, reserve);
    }
    // 4. The viewport and the frame.
    const auto style = wrap->Resolved();
    const float padding = Positive(style.PaddingLeft()) + Positive(style.PaddingRight());
    const float viewport = stageWidth - _reserveLatch - padding;
    const float frameHeight = wrap->ContentRect().Height;
    if (Positive(viewport) == 0 || Positive(frameHeight) == 0) return;
    // 5. The side.
    const float rowFloor = _rowFloor ? Positive(_rowFloor->Resolved().Height()) : 0.0f;
    const float side = SquareFor(viewport, frameHeight, rowFloor, Rows);
    if (side <= 0) return;
    // 6. The frame around it.
    const float frameWidth = padding + _reserveLatch + side;
    // The comparison is with the last sizes applied, not the last ones measured, so slow changes
    // still add up to a refit. Writing sizes only on a real change also keeps a fit from setting
    // off another one endlessly.
    if (std::fabs(side - _boardSide) < kRefitStep && std::fabs(frameWidth - _boardFrameWidth) < kRefitStep)
        return;
    _boardSide = side;
    _boardFrameWidth = frameWidth;
    board->Style().SetWidth(Length::Px(side));
    board->Style().SetHeight(Length::Px(side));
    wrap->Style().SetWidth(Length::Px(frameWidth));
}

void MinesScreen::SetFace(int32_t index, MinesFace face)
{
    if (index >= 0 && index < static_cast<int32_t>(_faces.size())) _faces[index]->SetFace(face);
}

// This covers the whole board, opened tiles included.
void MinesScreen::EnableTiles(bool on)
{
    for (const auto& cell : _cells)
        cell->SetEnabled(on);
}

// The new face is set at once and the classes only animate it, so the tile shows the right face
// even if the timer never runs. The timer holds the cell weakly because BuildBoard may replace it
// in the meantime.
void MinesScreen::Turn(int32_t index, MinesFace face)
{
    SetFace(index, face);
    Button* cell = Cell(index);
    if (cell == nullptr) return;
    for (std::string_view cls : kTurnClasses)
        cell->AddClass(cls);
    std::weak_ptr<Element> weak = cell->Self();
    After(TokenMs(_motion ? _motion->InstantMs() : 0.0f), [weak] {
        if (auto c = weak.lock())
            for (std::string_view cls : kTurnClasses)
                c->RemoveClass(cls);
    });
}

void MinesScreen::FireBlast(int32_t index)
{
    Button* cell = Cell(index);
    if (!_blast || cell == nullptr || !_motion) return;
    const auto blastBox = _blast->Layout();
    const auto cellBox = cell->Layout();
    // A box without a size has not been laid out, and the wave would start from the wrong place,
    // so it is skipped.
    if (Positive(blastBox.Width) == 0 || Positive(blastBox.Height) == 0 || Positive(cellBox.Width) == 0 ||
        Positive(cellBox.Height) == 0)
        return;
    // The centre is in the cell's own coordinates, so a 60 by 60 cell gives (30, 30), and must be
    // converted to those of the blast element before firing.
    const Platform::Ui::Vec2 centre{cellBox.Width / 2, cellBox.Height / 2};
    _blast->Fire(cell->ChangeCoordinatesTo(*_blast, centre), _motion->SlowMs());
}

void MinesScreen::ShockBoard(int32_t origin)
{
    if (!_motion || _motion->InstantMs() <= 0) return;
    const int64_t step = TokenMs(_motion->InstantMs());
    // Each new wave, and each ResetBoardVisuals, raises the sequence. Steps still waiting from an
    // earlier wave then see a different number and light nothing.
    const int32_t seq = ++_shockSeq;
    for (int32_t i = 0; i < static_cast<int32_t>(_cells.size()); ++i) {
        if (i == origin) continue;
        // Distance counts in square rings, with diagonals as one step. From tile 12 (row 2, column
        // 2), tile 4 (row 0, column 4) is at max(2, 2) = 2 and lights after two steps.
        const int32_t d = std::max(std::abs(i / Rows - origin / Rows), std::abs(i % Rows - origin % Rows));
        std::weak_ptr<Element> weak = _cells[i];
        After(d * step, [this, weak, seq, step] {
            auto cell = weak.lock();
            if (!cell || _shockSeq != seq) return;
            cell->AddClass(kShockedClass);
            // The removal does not check the sequence, so a tile already lit still goes dark when
            // a newer wave or a reset has taken over.
            After(step, [weak] {
                if (auto c = weak.lock()) c->RemoveClass(kShockedClass);
            });
        });
    }
}

// Tiles are disabled even when no mine list is given. Otherwise the mines appear one step apart in
// list order, or all within this call when atOnce is set.
void MinesScreen::DiscloseBoard(const std::optional<std::vector<int32_t>>& mines, bool atOnce)
{
    EnableTiles(false);
    if (!mines) return;
    const int64_t step = _motion ? TokenMs(_motion->InstantMs()) : 1;
    int64_t k = 0;
    for (int32_t tile : *mines) {
        // Counted before the range check, so an invalid entry still uses up its slot: for 3, 99, 7
        // the tile 7 appears at step 3.
        ++k;
        if (tile < 0 || tile >= Tiles) continue;
        auto disclose = [this, tile] {
            Button* cell = Cell(tile);
            // Checked when the step fires, not when it is scheduled, so a tile marked as hit by
            // then keeps its own look.
            if (cell == nullptr || cell->HasClass(kHitClass)) return;
            cell->AddClass(kRevealedClass);
            SetFace(tile, MinesFace::Mine);
        };
        if (atOnce)
            disclose();
        else
            After(k * step, disclose);
    }
}

void MinesScreen::ResetBoardVisuals()
{
    Mark("board", "is-lost", false);
    Mark("board", "is-loading", false);
    Mark("loss-wash", "is-shown", false);
    if (_blast) _blast->Cancel();
    ++_shockSeq;
    for (int32_t i = 0; i < static_cast<int32_t>(_cells.size()); ++i) {
        for (std::string_view cls : kTileClasses)
            _cells[i]->RemoveClass(cls);
        SetFace(i, MinesFace::Hidden);
    }
}

void MinesScreen::PulseOpened()
{
    const int64_t step = _motion ? TokenMs(_motion->InstantMs()) : 1;
    int64_t k = 0;
    for (int32_t tile : _opened) {
        Button* cell = Cell(tile);
        if (cell == nullptr) continue;
        std::weak_ptr<Element> weak = cell->Self();
        // The count rises only for tiles that exist, so the pulse has no gaps: four opened tiles
        // light at steps 1, 2, 3 and 4.
        After(++k * step, [this, weak] {
            if (auto c = weak.lock()) Flash(c.get(), kLandingClass, kPulseMs);
        });
    }
}

// The timer keeps only a view of the class name, so the characters must outlive the delay.
// Constants do; a temporary string would not.
void MinesScreen::Flash(Element* element, std::string_view cls, int64_t ms)
{
    if (element == nullptr) return;
    element->AddClass(cls);
    std::weak_ptr<Element> weak = element->Self();
    After(ms, [weak, cls] {
        if (auto e = weak.lock()) e->RemoveClass(cls);
    });
}

} // namespace Casino::Games::Mines
