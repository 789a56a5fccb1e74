/*
 * Holds the board's state and moves its tokens between tables. SetBoard works out a target for
 * each token, starting from where it is drawn now, and then either places them all at once or
 * starts a timer whose Step writes in-between points into the drawn map. That map is what the
 * pieces layer paints from, so the state setters only store a value and mark a layer dirty. Places
 * are kept in grid cells and turned into pixels with the cell size and origin that Measure last
 * stored, so a resize needs no change to them.
 */
#include "Games/Ludo/LudoBoardElement.h"

#include "Games/Ludo/LudoBoardTables.h"
#include "Platform/Async/Clock.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace Casino::Games::Ludo {

using Platform::Ui::Element;
using Platform::Ui::Vec2;

namespace {

// The cubic factor is the overshoot plus one, which makes EaseOutBack start at exactly 0: 1 -
// 2.70158 + 1.70158.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackCubic = kBackOvershoot + 1.0f;
constexpr double kMsPerSecond = 1000.0;

// A layer over the board's whole box that draws what the board gives it.
std::shared_ptr<Element> MakeLayer(std::string_view layerClass)
{
    auto layer = std::make_shared<Element>();
    layer->AddClass(layerClass);
    layer->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::FillParent(layer->Style());
    return layer;
}

} // namespace

// Each Ink adds its probe to the owner as it is constructed, so the probes become children of the
// board in member order.
LudoBoardElement::Inks::Inks(Element& owner)
    : Ground(owner, "ludo__ink--ground"), Cell(owner, "ludo__ink--cell"), Line(owner, "ludo__ink--line"),
      Muted(owner, "ludo__ink--muted"), Accent(owner, "ludo__ink--accent"),
      Danger(owner, "ludo__ink--danger"), Dim(owner, "ludo__ink--dim"), Rail(owner, "ludo__ink--rail"),
      Gold(owner, "ludo__ink--gold")
{
    for (int32_t colour = 0; colour < LudoBoardTables::Colours; ++colour) {
        const std::string base = "ludo__ink--colour-" + std::to_string(colour);
        Ink body(owner, base);
        Seat.push_back(SeatInks{std::move(body), Ink(owner, base + "-subtle")});
    }
}

const LudoBoardElement::SeatInks& LudoBoardElement::SeatInk(int32_t colour) const
{
    // The clamp keeps an out-of-range colour on a real entry: -1 reads colour 0's inks.
    return _inks->Seat[static_cast<std::size_t>(std::clamp(colour, 0, LudoBoardTables::Colours - 1))];
}

LudoBoardElement::Ink::Ink(Element& owner, std::string_view inkClass) : _probe(std::make_shared<Element>())
{
    _probe->AddClass(InkClass);
    _probe->AddClass(inkClass);
    _probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The probe takes no space and is not drawn; it is there only to have its style resolved.
    _probe->Style().SetDisplay(Platform::Ui::Display::None);
    // The board's layers are drawn again when a sheet gives an ink another colour.
    Element* probe = _probe.get();
    // The callback holds a raw pointer because the probe owns its callbacks: a shared pointer to
    // itself would keep it alive for good.
    _probe->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [probe](Platform::Ui::CustomStyleResolvedEvent& event) {
            // A change of transform alone cannot alter an ink, so it causes no repaint.
            if (event.TransformOnly()) return;
            Element* board = probe->Parent();
            if (board == nullptr) return;
            // The layers are found by class among the board's children, since an ink knows nothing
            // of the board's own fields.
            for (const std::shared_ptr<Element>& child : board->Children())
                if (child->HasClass(GroundClass) || child->HasClass(PiecesClass)) child->MarkDirtyRepaint();
        });
    owner.Add(_probe);
}

Platform::Ui::Color LudoBoardElement::Ink::Colour() const
{
    return _probe->Resolved().Color();
}

LudoBoardElement::LudoBoardElement()
{
    AddClass(BoardClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Both paint callbacks read the inks, so these are made before the layers.
    _inks = std::make_unique<Inks>(*this);
    // Resolving needs the board held by its owner, which it is not yet: it is asked again once
    // the board is laid out (and whenever a table comes before that).
    _motion = std::make_unique<Client::Feel::MotionTokens>(this);
    _motion->ResolveWhenReady([] {});
    _ground = MakeLayer(GroundClass);
    _ground->AddPaintCallback(
        [this](Platform::Ui::MeshGenerationContext& context) { PaintGround(context.Painter()); });
    Add(_ground);
    _pieces = MakeLayer(PiecesClass);
    _pieces->AddPaintCallback(
        [this](Platform::Ui::MeshGenerationContext& context) { PaintPieces(context.Painter()); });
    Add(_pieces);
    // The layers fill the board, so a new size reaches them as their own layout change.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent&) {
        ResolveMotion();
        _ground->MarkDirtyRepaint();
        _pieces->MarkDirtyRepaint();
    });
}

LudoBoardElement::~LudoBoardElement()
{
    // The timer's callback captures this board, so it must not outlive it.
    if (_tick) _tick->Cancel();
}

double LudoBoardElement::NowSeconds() const
{
    return Platform::Clock::Current().RealtimeSeconds();
}

// --- state

LudoBoardElement::GroundKey LudoBoardElement::GroundKeyOf(const LudoTable* table)
{
    // Without a table the key equals a default one, which is also what the board starts with.
    GroundKey key;
    if (table == nullptr) return key;
    key.HasTable = true;
    key.Seats = table->Seats;
    for (int32_t seat = 0; seat < table->Seats; ++seat) {
        key.Colours.push_back(LudoBoardTables::ColourOf(table, seat));
        key.YardTokens.push_back(static_cast<int32_t>(table->TokensOf(seat).size()));
    }
    key.Starts = table->Board.Starts;
    key.SafeSquares = table->Board.SafeSquares;
    return key;
}

void LudoBoardElement::SetBoard(std::shared_ptr<const LudoTable> table)
{
    if (!table) return;
    // 1.
    const bool first = _table == nullptr;
    // The new table is stored first because the targets below are worked out from it, stacking
    // included: a token that did not move can still get a new target when another joins or leaves
    // its square.
    _table = std::move(table);
    // 2.
    _from.clear();
    // Only the two ends of the slide are cleared. The drawn map stays, so a table that arrives in
    // mid-slide carries on from the point each token has reached.
    _to.clear();
    for (int32_t seat = 0; seat < _table->Seats; ++seat) {
        const std::vector<int32_t>& row = _table->TokensOf(seat);
        for (std::size_t t = 0; t < row.size(); ++t) {
            const auto token = static_cast<int32_t>(t);
            const int32_t key = Key(seat, token);
            const Vec2 target = LocateProgress(_table.get(), seat, row[t], token);
            const auto drawn = _drawn.find(key);
            // A token that was not drawn before starts at its target, so it appears in place and
            // does not slide.
            _from[key] = drawn != _drawn.end() ? drawn->second : target;
            _to[key] = target;
            if (first) _drawn[key] = target;
        }
    }
    GroundKey key = GroundKeyOf(_table.get());
    // A table that only moves tokens gives an equal key and leaves the ground layer as it is.
    if (!(key == _groundKey)) {
        _groundKey = std::move(key);
        _ground->MarkDirtyRepaint();
    }
    // 3. The first table, and every one before the timings are known, is placed at once.
    ResolveMotion();
    if (first || !(_motion->NormalMs() > 0)) {
        SnapAll();
    } else {
        // 4.
        _animStart = NowSeconds();
        // The duration is copied, so a slide keeps the length it started with.
        _animMs = _motion->NormalMs();
        _animating = true;
        if (!_tick) {
            // The timer is made once, then paused and resumed for later slides.
            _tick = Schedule().Execute([this] { Step(); }).Every(SlideTickMs);
        } else {
            _tick->Resume();
        }
    }
    // 5.
    RepaintPieces();
}

Vec2 LudoBoardElement::LocateProgress(const LudoTable* table, int32_t seat, int32_t position, int32_t token)
{
    return LudoBoardTables::LocateProgress(table, seat, position, token);
}

void LudoBoardElement::ResolveMotion()
{
    if (!_motion->IsResolved() && IsAttached()) _motion->ResolveWhenReady([] {});
}

void LudoBoardElement::SnapAll()
{
    for (const auto& [key, target] : _to)
        _drawn[key] = target;
    StopSlide();
}

void LudoBoardElement::StopSlide()
{
    _animating = false;
    if (_tick) _tick->Pause();
}

// Progress comes from the clock and not from a count of ticks, so late ticks make the slide
// coarser but not longer. The last step snaps to the targets, which removes any rounding and
// pauses the timer.
void LudoBoardElement::Step()
{
    // 1.
    if (!_animating) {
        StopSlide();
        return;
    }
    // 2.
    const double elapsedMs = (NowSeconds() - _animStart) * kMsPerSecond;
    // A zero duration counts as finished, which also avoids dividing by it.
    const float t = _animMs <= 0 ? 1.0f : std::clamp(static_cast<float>(elapsedMs / _animMs), 0.0f, 1.0f);
    const float e = EaseOutBack(t);
    // 3. Straight lines that overshoot a little before they settle.
    for (const auto& [key, to] : _to) {
        const auto from = _from.find(key);
        const Vec2 start = from != _from.end() ? from->second : to;
        // The eased value may pass 1. From x 2 to x 6 at half time, e is about 1.088 and the token
        // is drawn at about 6.35 before it comes back to 6.
        _drawn[key] = start + (to - start) * e;
    }
    // 4.
    if (t >= 1) SnapAll();
    // 5.
    RepaintPieces();
}

void LudoBoardElement::RepaintPieces()
{
    _pieces->MarkDirtyRepaint();
}

void LudoBoardElement::SetTurnSeat(int32_t seat)
{
    if (seat == _turnSeat) return;
    _turnSeat = seat;
    RepaintPieces();
}

void LudoBoardElement::SetMySeat(int32_t seat)
{
    if (seat == _mySeat) return;
    _mySeat = seat;
    RepaintPieces();
}

void LudoBoardElement::SetMoves(std::vector<LudoMove> moves)
{
    // Moves are not compared with the old ones, so each call repaints the pieces.
    _moves = std::move(moves);
    RepaintPieces();
}

std::optional<Vec2> LudoBoardElement::DrawnAt(int32_t seat, int32_t token) const
{
    const auto drawn = _drawn.find(Key(seat, token));
    if (drawn == _drawn.end()) return std::nullopt;
    return drawn->second;
}

// --- geometry

void LudoBoardElement::Measure()
{
    // 1.
    const Platform::Ui::Rect box = Layout();
    float width = box.Width;
    float height = box.Height;
    // Sizes are NaN until the element is laid out; as 0 they give a cell of 0, and painting is
    // skipped.
    if (std::isnan(width) || std::isnan(height)) width = height = 0;
    // 2. A square centred in the element, with its rail all round.
    const float side = std::min(width, height);
    _railPx = side * LudoBoardTables::RailShare;
    // In a box of 400 by 300 the square is 300 wide, so the grid starts 50 plus the rail from the
    // left and just the rail from the top.
    _originX = _railPx + (width - side) / 2;
    _originY = _railPx + (height - side) / 2;
    _cellPx = (side - 2 * _railPx) / static_cast<float>(LudoBoardTables::Grid);
}

Vec2 LudoBoardElement::ToPixels(Vec2 grid) const
{
    return {_originX + grid.X * _cellPx, _originY + grid.Y * _cellPx};
}

Vec2 LudoBoardElement::TokenCenterPx(int32_t seat, int32_t token)
{
    Measure();
    return ToPixels(DrawnAt(seat, token).value_or(LudoBoardTables::Centre));
}

Vec2 LudoBoardElement::TokenRestPx(int32_t seat, int32_t token)
{
    // The slide's targets stay in place after it ends, so this answers both during a slide and at
    // rest.
    if (const auto rest = _to.find(Key(seat, token)); rest != _to.end()) {
        Measure();
        return ToPixels(rest->second);
    }
    return TokenCenterPx(seat, token);
}

Vec2 LudoBoardElement::Locate(const LudoTable* table, int32_t seat, int32_t token, int32_t position)
{
    // Same result as LocateProgress, but token and position come in the other order; both are
    // plain integers, so a mix-up would still compile.
    return LocateProgress(table, seat, position, token);
}

float LudoBoardElement::EaseOutBack(float t)
{
    // At t 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.088: already past the end,
    // to which it returns at t 1.
    const float u = t - 1;
    return 1 + kBackCubic * u * u * u + kBackOvershoot * u * u;
}

int32_t LudoBoardElement::SeatsShown() const
{
    return _table ? std::max(0, _table->Seats) : LudoBoardTables::Colours;
}

} // namespace Casino::Games::Ludo
