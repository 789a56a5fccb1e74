// The tower of the Dragon Tower screen: rows and tiles in the scroll view, their state classes,
// the breathing row, the tile marks and short animations, the disclosure after a settlement, the
// row heights fitted to the frame, and the shaft and spine drawn under the rows.

#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/DragonTower/DragonTowerScreen.h"
#include "Games/DragonTower/TowerMarkArt.h"
#include "Games/DragonTower/TowerShaftElement.h"
#include "Games/DragonTower/TowerSpineElement.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Casino::Games::DragonTower {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Vec2;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kRowClass = "dragontower-screen__row";
constexpr std::string_view kCrownClass = "is-crown";
constexpr std::string_view kClearedClass = "is-cleared";
constexpr std::string_view kCurrentClass = "is-current";
constexpr std::string_view kLockedClass = "is-locked";
constexpr std::string_view kUnreachableClass = "is-unreachable";
constexpr std::string_view kHeldClass = "is-held";
constexpr std::string_view kBreathingClass = "is-breathing";
constexpr std::string_view kStruckClass = "is-struck";
constexpr std::string_view kTileClass = "dragontower-screen__tile";
constexpr std::string_view kGlyphClass = "dragontower-screen__tile-glyph";
constexpr std::string_view kEggClass = "is-egg";
constexpr std::string_view kDragonClass = "is-dragon";
constexpr std::string_view kRevealedClass = "is-revealed";
constexpr std::string_view kWideClass = "is-wide";
constexpr std::array<std::string_view, 3> kTurnClasses{"is-flipping", "is-turning", "is-landing"};
// A move under a pixel is layout settling, not a new size.
constexpr float kRefitStep = 1.0f;

bool Positive(float value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

// ---- building

void DragonTowerScreen::MountProbe(std::string_view cls)
{
    if (!_root) return;
    // Any class other than the floor's and the gutter's lands in the cap's slot, so a further
    // probe needs a branch of its own.
    std::weak_ptr<Element>* slot = cls == "dragontower-screen__row-floor"    ? &_floorProbe
                                   : cls == "dragontower-screen__row-gutter" ? &_gutterProbe
                                                                             : &_capProbe;
    if (Element* existing = _root->Q<Element>({}, cls)) {
        *slot = existing->Self();
        return;
    }
    auto probe = std::make_shared<Element>();
    probe->AddClass(cls);
    probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The slot is weak: if the root drops the probe, the slot expires and ProbeHeight reads 0 for
    // it.
    _root->Add(probe);
    *slot = probe;
}

// Rebuilds everything inside the scroll view from _shape and drops the earlier rows, tiles and
// click subscriptions. Without a scroll view or a positive row count the previous tower is left as
// it is. _rows and _tiles are indexed from the bottom, row 0 being the first to climb.
void DragonTowerScreen::BuildTower()
{
    if (!_scroll || _shape.Rows <= 0) return;
    StopBreath();
    Element* content = _scroll->ContentContainer();
    content->Clear();
    _rows.clear();
    _tiles.clear();
    _tileClicks.clear();
    _scroll->EnableClass(kWideClass, _shape.TilesPerRow >= WideRowTiles);

    // Children added later draw over earlier ones, so the shaft must come first, then the spine,
    // then the rows.
    _shaft = std::make_shared<TowerShaftElement>();
    content->Add(_shaft);
    _spine = std::make_shared<TowerSpineElement>();
    _spine->AddClass("dragontower-screen__spine");
    content->Add(_spine);
    _spineBroken = false;

    const int32_t rows = _shape.Rows;
    const int32_t tiles = std::max(_shape.TilesPerRow, 0);
    _rows.resize(static_cast<std::size_t>(rows));
    _tiles.resize(static_cast<std::size_t>(rows));
    // Rows are added from the top down while indexes count from the bottom: with 9 rows, index 8
    // goes in first and is the crown, and index 0 goes in last, at the foot.
    for (int32_t r = rows - 1; r >= 0; --r) {
        auto row = std::make_shared<Element>();
        row->AddClass(kRowClass);
        if (r == rows - 1) row->AddClass(kCrownClass);
        auto mult = std::make_shared<Label>(LadderText(r));
        mult->AddClass("dragontower-screen__row-mult");
        mult->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        row->Add(mult);
        auto holder = std::make_shared<Element>();
        holder->AddClass("dragontower-screen__tiles");
        auto& buttons = _tiles[static_cast<std::size_t>(r)];
        for (int32_t t = 0; t < tiles; ++t) {
            auto tile = std::make_shared<Button>();
            // Named by row and tile, so a flow finds the tile a player taps as it finds any button.
            tile->SetName("tile-" + std::to_string(r) + "-" + std::to_string(t));
            tile->AddClass(kTileClass);
            if (t == tiles - 1) tile->AddClass("is-last");
            tile->SetText({});
            auto scale = std::make_shared<TowerMarkArt>(TowerMark::Scale);
            scale->AddClass("dragontower-screen__tile-scale");
            scale->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            tile->Add(scale);
            auto glyph = std::make_shared<TowerMarkArt>(TowerMark::None);
            glyph->AddClass(kGlyphClass);
            glyph->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            tile->Add(glyph);
            _tileClicks.push_back(tile->Clicked.Subscribe([this, r, t] { OnTilePressed(r, t); }));
            tile->SetEnabled(false);
            holder->Add(tile);
            buttons.push_back(tile);
        }
        row->Add(holder);
        content->Add(row);
        _rows[static_cast<std::size_t>(r)] = row;
    }
    ApplyRowStates();
    // The new rows carry no height yet. Zeroing the remembered one keeps FitRows from taking an
    // unchanged result for work already done and returning early.
    _rowHeight = 0;
    // A tower of the same shape leaves the content's size as it was, so the first layout of the
    // new rows is heard on the bottom row, which every build makes anew.
    _awaitingFirstLayout = true;
    if (!_rows.empty())
        _rows.front()->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { OnContentGeometry(); }));
    // The new elements have no layout yet, so fitting, route and scroll are put off. Fitting goes
    // first because it moves the tiles the route is measured from.
    After(0, [this] {
        FitRows();
        UpdateSpine(false);
        ScrollToRow(_currentRow);
    });
}

std::string DragonTowerScreen::LadderText(int32_t row) const
{
    if (row < 0 || row >= static_cast<int32_t>(_shape.Ladder.size())) return {};
    return Money::ToMultiplier(Money::Parse(_shape.Ladder[static_cast<std::size_t>(row)])) + "x";
}

// ---- row states and breathing

void DragonTowerScreen::ApplyRowStates()
{
    const bool open = Open();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        Element* row = _rows[i].get();
        if (row == nullptr) continue;
        for (std::string_view cls :
             {kClearedClass, kCurrentClass, kLockedClass, kUnreachableClass, kBreathingClass, kHeldClass})
            row->RemoveClass(cls);
        const auto r = static_cast<int32_t>(i);
        bool enabled = false;
        // With 9 rows, _maxRows 6 and _currentRow 3, rows 0 to 2 are cleared and row 2 is also
        // held, row 3 is current, rows 4 and 5 are locked and rows 6 to 8 unreachable. The reach
        // test precedes the current one, so a climb that stands at _maxRows has no enabled row.
        if (!open) {
            row->AddClass(kLockedClass);
        } else if (r >= _maxRows) {
            row->AddClass(kUnreachableClass);
        } else if (r < _currentRow) {
            row->AddClass(kClearedClass);
            if (r == _currentRow - 1) row->AddClass(kHeldClass);
        } else if (r == _currentRow) {
            row->AddClass(kCurrentClass);
            enabled = !_busy;
        } else {
            row->AddClass(kLockedClass);
        }
        SetRowEnabled(r, enabled);
    }
    if (open && !_busy)
        StartBreath();
    else
        StopBreath();
}

void DragonTowerScreen::SetRowEnabled(int32_t row, bool enabled)
{
    if (row < 0 || row >= static_cast<int32_t>(_tiles.size())) return;
    for (const auto& tile : _tiles[static_cast<std::size_t>(row)])
        tile->SetEnabled(enabled);
}

void DragonTowerScreen::StartBreath()
{
    StopBreath();
    if (!_root || _root->HasClass(kReduceMotionClass)) return;
    if (_currentRow < 0 || _currentRow >= static_cast<int32_t>(_rows.size())) return;
    std::weak_ptr<Element> row = _rows[static_cast<std::size_t>(_currentRow)];
    // Each tick flips the class, so a full breath in and out takes two periods.
    const int64_t period = _motion ? Ms(_motion->SlowMs()) : 1;
    _breath = _root->Schedule()
                  .Execute([row] {
                      if (auto element = row.lock())
                          element->EnableClass(kBreathingClass, !element->HasClass(kBreathingClass));
                  })
                  .Every(period);
}

// The schedule may stop halfway through a breath, so the class is removed from every row as well.
// Does no harm when no breath is running.
void DragonTowerScreen::StopBreath()
{
    if (_breath) _breath->Cancel();
    _breath.reset();
    for (const auto& row : _rows)
        if (row) row->RemoveClass(kBreathingClass);
}

// ---- tiles

Button* DragonTowerScreen::TileAt(int32_t row, int32_t tile) const
{
    if (row < 0 || row >= static_cast<int32_t>(_tiles.size())) return nullptr;
    const auto& buttons = _tiles[static_cast<std::size_t>(row)];
    if (tile < 0 || tile >= static_cast<int32_t>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(tile)].get();
}

// Marks and locks a tile at once. The class is state as well as style: UpdateSpine finds the route
// by the egg class, and DiscloseTower passes over tiles that carry the egg or dragon class.
void DragonTowerScreen::SetTile(Button* tile, std::string_view cls, TowerMark mark)
{
    if (tile == nullptr) return;
    tile->AddClass(cls);
    tile->SetEnabled(false);
    SetGlyph(tile, mark);
}

void DragonTowerScreen::SetGlyph(Button* tile, TowerMark mark)
{
    if (tile == nullptr) return;
    // The scale beneath is a TowerMarkArt too, so the lookup goes by the glyph's class and leaves
    // the scale alone.
    if (auto* glyph = tile->Q<TowerMarkArt>({}, kGlyphClass); glyph != nullptr && glyph->Mark() != mark)
        glyph->SetMark(mark);
}

void DragonTowerScreen::Turn(Button* tile)
{
    if (tile == nullptr) return;
    for (std::string_view cls : kTurnClasses)
        tile->AddClass(cls);
    std::weak_ptr<Element> weak = tile->Self();
    // The timer holds the tile weakly, since a rebuild can discard it before the classes come off.
    // Without motion tokens they last 1 ms.
    After(_motion ? Ms(_motion->InstantMs()) : 1, [weak] {
        if (auto element = weak.lock())
            for (std::string_view cls : kTurnClasses)
                element->RemoveClass(cls);
    });
}

void DragonTowerScreen::StrikeRow(int32_t row)
{
    if (row < 0 || row >= static_cast<int32_t>(_rows.size())) return;
    std::weak_ptr<Element> weak = _rows[static_cast<std::size_t>(row)];
    _rows[static_cast<std::size_t>(row)]->AddClass(kStruckClass);
    After(_motion ? Ms(_motion->NormalMs()) : 1, [weak] {
        if (auto element = weak.lock()) element->RemoveClass(kStruckClass);
    });
}

// The tower uncovers from the bottom row up, one beat per row; marked tiles keep their marks.
void DragonTowerScreen::DiscloseTower(const DragonTowerView& view, int64_t startMs)
{
    // Locking comes before the check for an empty view, so these tiles are disabled even when
    // there is nothing to disclose.
    for (const auto& buttons : _tiles)
        for (const auto& tile : buttons)
            tile->SetEnabled(false);
    if (view.Rows.empty()) return;
    const int64_t beat = _motion ? Ms(_motion->InstantMs()) : 1;
    const std::size_t rows = std::min(view.Rows.size(), _tiles.size());
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<int32_t>& eggs = view.Rows[r];
        for (std::size_t t = 0; t < _tiles[r].size(); ++t) {
            std::weak_ptr<Button> weak = _tiles[r][t];
            // The view lists the egg positions of a row: {0, 2} on a row of three shows eggs on
            // tiles 0 and 2 and a dragon on tile 1.
            const bool egg = std::find(eggs.begin(), eggs.end(), static_cast<int32_t>(t)) != eggs.end();
            // The bottom row waits one beat past startMs: with startMs 200 and a beat of 100, row
            // 0 uncovers at 300 and row 1 at 400.
            After(startMs + beat * static_cast<int64_t>(r + 1), [this, weak, egg] {
                auto tile = weak.lock();
                // Tested when the timer fires, not when it is set, so a tile marked in between
                // keeps its mark.
                if (!tile || tile->HasClass(kEggClass) || tile->HasClass(kDragonClass)) return;
                tile->AddClass(kRevealedClass);
                SetGlyph(tile.get(), egg ? TowerMark::Egg : TowerMark::Dragon);
            });
        }
    }
}

// ---- spine, shaft and row heights

void DragonTowerScreen::UpdateSpine(bool broken)
{
    // Remembered so that OnContentGeometry can redraw the route after a layout without knowing how
    // the climb stands.
    _spineBroken = broken;
    if (!_spine) return;
    std::vector<Vec2> route;
    const int32_t cleared = std::min(_currentRow, static_cast<int32_t>(_tiles.size()));
    for (int32_t r = 0; r < cleared; ++r) {
        for (const auto& tile : _tiles[static_cast<std::size_t>(r)]) {
            // Each cleared row gives at most one point, its first egg-classed tile with a laid-out
            // width. A row without one is skipped, and the line joins its neighbours directly.
            if (!tile->HasClass(kEggClass)) continue;
            const Platform::Ui::Rect box = tile->ContentRect();
            if (!Positive(box.Width)) continue;
            route.push_back(
                tile->ChangeCoordinatesTo(*_spine, Vec2{box.X + box.Width / 2, box.Y + box.Height / 2}));
            break;
        }
    }
    _spine->SetRoute(route, broken);
    UpdateShaft();
}

void DragonTowerScreen::UpdateShaft()
{
    if (!_shaft) return;
    _courses.clear();
    for (const auto& row : _rows) {
        if (!row) continue;
        const Platform::Ui::Rect box = row->ContentRect();
        if (!Positive(box.Height)) continue;
        _courses.push_back(row->ChangeCoordinatesTo(*_shaft, Vec2{0, box.Y + box.Height}).Y);
    }
    if (_courses.empty())
        _shaft->ResetCourses();
    else
        _shaft->SetCourses(_courses);
}

// Reads a size that styling gives the probe. Zero stands for a missing or unresolved one, and the
// fitting takes it differently each time: no floor means wait, no gutter means no gap, no cap
// means no limit.
float DragonTowerScreen::ProbeHeight(const Element* probe)
{
    if (probe == nullptr) return 0;
    const float height = probe->Resolved().Height();
    return Positive(height) ? height : 0;
}

// Shares the frame among the rows, one gutter each, in whole pixels. A frame of 600 with 9 rows,
// gutter 6, floor 44 and cap 56 gives (600 - 54) / 9 = 60.67, cut to 60, then capped to 56. A
// frame of 300 gives 27, raised to 44, and the tower is then taller than its frame and has to
// scroll. Returns 0 without rows or a usable frame height.
float DragonTowerScreen::RowHeightFor(float frameHeight, int32_t rows, float floor, float gutter, float cap)
{
    if (rows < 1 || !Positive(frameHeight)) return 0;
    if (!std::isfinite(gutter) || gutter < 0) gutter = 0;
    if (!std::isfinite(floor) || floor < 0) floor = 0;
    float perRow = std::floor((frameHeight - gutter * static_cast<float>(rows)) / static_cast<float>(rows));
    if (perRow < floor) perRow = floor;
    // The cap is applied after the floor, so a cap set below the floor wins.
    const float result = Positive(cap) && cap < perRow ? cap : perRow;
    return result > 0 ? result : floor;
}

// Runs after a build and on changes of the frame's and the rows' geometry, so an early return
// while the frame or the floor probe has no size only waits for the next call.
void DragonTowerScreen::FitRows()
{
    Element* frame = Find("tower-frame");
    if (frame == nullptr || _rows.empty()) return;
    const float frameHeight = frame->ContentRect().Height;
    if (!Positive(frameHeight)) return;
    const float floor = ProbeHeight(_floorProbe.lock().get());
    if (floor <= 0) return;
    const float height =
        RowHeightFor(frameHeight, static_cast<int32_t>(_rows.size()), floor,
                     ProbeHeight(_gutterProbe.lock().get()), ProbeHeight(_capProbe.lock().get()));
    // Setting a height changes the bottom row's geometry, which calls back here through
    // OnContentGeometry. The same result then falls under the step and ends the round.
    if (height <= 0 || std::abs(height - _rowHeight) < kRefitStep) return;
    _rowHeight = height;
    for (const auto& row : _rows)
        if (row) row->Style().SetHeight(Platform::Ui::Length::Px(height));
}

void DragonTowerScreen::OnFrameGeometry()
{
    Element* frame = Find("tower-frame");
    if (frame == nullptr) return;
    const float height = frame->ContentRect().Height;
    // Compared with the last accepted height, not the last seen one, so small changes add up until
    // they reach a pixel: from 600, a height of 600.6 is ignored and 601.2 is taken.
    if (!std::isfinite(height) || std::abs(height - _frameHeight) < kRefitStep) return;
    _frameHeight = height;
    FitRows();
    // Not only while a climb is open: a frame that settles after the build would otherwise leave
    // an idle tower scrolled to wherever the old viewport put it, away from the ground row.
    ScrollToRow(_currentRow);
}

// The rows move whenever they are refitted: the route and the courses follow them, and the first
// layout after a build places the climb in view.
void DragonTowerScreen::OnContentGeometry()
{
    FitRows();
    UpdateSpine(_spineBroken);
    if (!_awaitingFirstLayout) return;
    _awaitingFirstLayout = false;
    ScrollToRow(_currentRow);
}

// Once the top row is cleared, _currentRow can equal the row count; that is out of range here, and
// the view stays where it is.
void DragonTowerScreen::ScrollToRow(int32_t row)
{
    if (!_scroll || row < 0 || row >= static_cast<int32_t>(_rows.size())) return;
    _scroll->ScrollTo(*_rows[static_cast<std::size_t>(row)]);
}

// ---- probes

Element* DragonTowerScreen::ProbeRow(int32_t row) const
{
    if (row < 0 || row >= static_cast<int32_t>(_rows.size())) return nullptr;
    return _rows[static_cast<std::size_t>(row)].get();
}

Button* DragonTowerScreen::ProbeTile(int32_t row, int32_t tile) const
{
    return TileAt(row, tile);
}

TowerMark DragonTowerScreen::ProbeGlyph(int32_t row, int32_t tile) const
{
    Button* button = TileAt(row, tile);
    // None answers both for a tile that does not exist and for one with no mark yet.
    if (button == nullptr) return TowerMark::None;
    const auto* glyph = button->Q<TowerMarkArt>({}, kGlyphClass);
    return glyph != nullptr ? glyph->Mark() : TowerMark::None;
}

} // namespace Casino::Games::DragonTower
