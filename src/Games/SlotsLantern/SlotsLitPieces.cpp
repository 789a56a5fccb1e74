#include "Games/SlotsLantern/SlotsLitPieces.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <functional>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathSegment;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

namespace {

// How far ahead of the last kept share a kept one is looked for: a repaint adds or drops a few
// shapes here and there, and a share found far off would leave all between it drawn anew.
constexpr std::size_t kLookAhead = 24;

void Mix(std::size_t& h, std::size_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

bool IsDisc(const DrawCommand& command)
{
    return command.Kind == DrawKind::Fill && !command.Path.empty() && command.Path[0].Verb == PathVerb::Arc;
}

// Copies command (and its mesh) from one list to the end of another.
void Append(DrawList& to, const DrawList& from, const DrawCommand& command)
{
    DrawCommand& copy = to.Commands.emplace_back(command);
    if (command.Kind != DrawKind::Mesh) return;
    copy.MeshIndex = static_cast<uint32_t>(to.Meshes.size());
    to.Meshes.push_back(command.MeshIndex < from.Meshes.size() ? from.Meshes[command.MeshIndex]
                                                               : Platform::Ui::Mesh{});
}

Vec2 Moved(Vec2 p, Vec2 by)
{
    return {p.X - by.X, p.Y - by.Y};
}

} // namespace

// One share of the layer's drawing, over the layer's whole box.
class SlotsLitPieces::Piece final : public Platform::Ui::Element
{
public:
    Piece()
    {
        SetPickingMode(Platform::Ui::PickingMode::Ignore);
        Platform::Ui::PaintedElement::FillParent(Style());
        AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) {
            SlotsReplay(context, Share, {Layout().X, Layout().Y});
        });
    }
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsLitPiece"; }

    DrawList Share;
};

void SlotsReplay(Platform::Ui::MeshGenerationContext& context, const DrawList& share, Vec2 offset)
{
    Platform::Ui::Painter2D& p = context.Painter();
    for (const DrawCommand& command : share.Commands) {
        if (command.Kind == DrawKind::Mesh) {
            if (command.MeshIndex >= share.Meshes.size()) continue;
            const auto& mesh = share.Meshes[command.MeshIndex];
            const auto room = context.Allocate(mesh.Vertices.size(), mesh.Indices.size());
            if (room.Vertices.size() != mesh.Vertices.size()) continue;
            for (std::size_t i = 0; i < mesh.Vertices.size(); ++i)
                room.Vertices[i] = {Moved(mesh.Vertices[i].Position, offset), mesh.Vertices[i].Tint};
            std::copy(mesh.Indices.begin(), mesh.Indices.end(), room.Indices.begin());
            continue;
        }
        p.State() = command.State;
        p.BeginPath();
        for (const PathSegment& seg : command.Path) {
            switch (seg.Verb) {
            case PathVerb::MoveTo:
                p.MoveTo(Moved(seg.P0, offset));
                break;
            case PathVerb::LineTo:
                p.LineTo(Moved(seg.P0, offset));
                break;
            case PathVerb::CubicTo:
                p.BezierCurveTo(Moved(seg.P0, offset), Moved(seg.P1, offset), Moved(seg.P2, offset));
                break;
            case PathVerb::Arc:
                p.Arc(Moved(seg.P0, offset), seg.Radius, seg.StartDeg, seg.EndDeg, seg.Anticlockwise);
                break;
            case PathVerb::ArcTo:
                p.ArcTo(Moved(seg.P0, offset), Moved(seg.P1, offset), seg.Radius);
                break;
            case PathVerb::Close:
                p.ClosePath();
                break;
            }
        }
        if (command.Kind == DrawKind::Fill)
            p.Fill(command.Rule);
        else
            p.Stroke();
    }
}

SlotsLitPieces::SlotsLitPieces(Platform::Ui::Element& layer, std::size_t count, std::size_t settle)
    : _settle(std::max<std::size_t>(settle, 1))
{
    _pieces.reserve(std::max<std::size_t>(count, 1));
    for (std::size_t i = 0; i < std::max<std::size_t>(count, 1); ++i) {
        _pieces.push_back(std::make_shared<Piece>());
        layer.Add(_pieces.back());
    }
    _held.assign(_pieces.size(), {});
    _still.assign(_pieces.size(), 0);
}

const DrawList& SlotsLitPieces::Share(std::size_t i) const
{
    return _pieces.at(i)->Share;
}

Platform::Ui::Element& SlotsLitPieces::Child(std::size_t i) const
{
    return *_pieces.at(i);
}

std::vector<SlotsLitPieces::Run> SlotsLitPieces::RunsOf(const DrawList& drawing) const
{
    std::vector<Run> runs;
    const auto& commands = drawing.Commands;
    for (std::size_t i = 0; i < commands.size();) {
        std::size_t end = i + 1;
        // A bloom's discs stay together: the renderer fills a run of them about one centre at once.
        if (IsDisc(commands[i]))
            while (end < commands.size() && IsDisc(commands[end]) &&
                   commands[end].Path[0].P0.X == commands[i].Path[0].P0.X &&
                   commands[end].Path[0].P0.Y == commands[i].Path[0].P0.Y)
                ++end;
        Run run{i, end, end - i};
        for (std::size_t k = i; k < end; ++k)
            Mix(run.Hash, Platform::Ui::DrawCommandHash(drawing, commands[k]));
        runs.push_back(run);
        i = end;
    }
    return runs;
}

void SlotsLitPieces::Spread(const std::vector<Run>& runs,
                            std::vector<std::vector<std::size_t>>& assigned) const
{
    for (auto& a : assigned)
        a.clear();
    const std::size_t n = runs.size(), k = _pieces.size();
    if (n == 0) return;
    // As many shares as fit with a free child before each; several runs to a share past that.
    const std::size_t shares = std::max<std::size_t>(1, std::min(n, k / 2));
    for (std::size_t s = 0; s < shares; ++s) {
        const std::size_t from = s * n / shares, to = (s + 1) * n / shares;
        const std::size_t child = std::min(k - 1, (2 * s + 1) * k / (2 * shares));
        for (std::size_t r = from; r < to; ++r)
            assigned[child].push_back(r);
    }
}

std::size_t SlotsLitPieces::Show(DrawList drawing)
{
    // A fill keeps the stroke state the painter held and a stroke the fill colour, which draw
    // nothing: left as they were, a lamp fill after a brightening stroke would count as changed.
    const Platform::Ui::PaintState plain;
    for (DrawCommand& command : drawing.Commands) {
        if (command.Kind != DrawKind::Stroke) {
            command.State.StrokeColor = plain.StrokeColor;
            command.State.LineWidth = plain.LineWidth;
            command.State.Cap = plain.Cap;
            command.State.Join = plain.Join;
            command.State.MiterLimit = plain.MiterLimit;
        }
        if (command.Kind != DrawKind::Fill) command.State.FillColor = plain.FillColor;
    }
    const std::vector<Run> runs = RunsOf(drawing);
    const std::size_t k = _pieces.size();
    std::vector<std::vector<std::size_t>> assigned(k);

    // The shares shown before that the new drawing holds again, in order, keep their children.
    std::vector<std::ptrdiff_t> kept(k, -1);
    std::size_t cursor = 0;
    for (std::size_t c = 0; c < k && cursor < runs.size(); ++c) {
        const std::vector<std::size_t>& held = _held[c];
        if (held.empty()) continue;
        for (std::size_t q = cursor; q + held.size() <= runs.size() && q < cursor + kLookAhead; ++q) {
            bool same = true;
            for (std::size_t i = 0; i < held.size() && same; ++i)
                same = runs[q + i].Hash == held[i];
            if (!same) continue;
            kept[c] = static_cast<std::ptrdiff_t>(q);
            cursor = q + held.size();
            break;
        }
    }
    // The runs between two kept shares go to the free children between them.
    bool fits = true;
    std::ptrdiff_t lastChild = -1;
    std::size_t nextRun = 0;
    const auto place = [&](std::ptrdiff_t before, std::size_t upTo) {
        const std::size_t fresh = upTo - nextRun;
        if (fresh == 0) return;
        const std::size_t first = static_cast<std::size_t>(lastChild + 1);
        const std::size_t room = static_cast<std::size_t>(before) - first;
        if (room == 0) {
            fits = false;
            return;
        }
        // Children that showed a share before take the new runs first: one change each, where a
        // free child would be one to fill and one to clear.
        std::vector<std::size_t> held;
        for (std::size_t c = first; c < static_cast<std::size_t>(before); ++c)
            if (!_held[c].empty()) held.push_back(c);
        if (fresh <= held.size()) {
            for (std::size_t s = 0; s < fresh; ++s)
                assigned[held[s]].push_back(nextRun + s);
            return;
        }
        const std::size_t used = std::min(room, fresh);
        for (std::size_t s = 0; s < used; ++s) {
            const std::size_t from = nextRun + s * fresh / used, to = nextRun + (s + 1) * fresh / used;
            const std::size_t child = first + (2 * s + 1) * room / (2 * used);
            for (std::size_t r = from; r < to; ++r)
                assigned[child].push_back(r);
        }
    };
    for (std::size_t c = 0; c < k && fits; ++c) {
        if (kept[c] < 0) continue;
        place(static_cast<std::ptrdiff_t>(c), static_cast<std::size_t>(kept[c]));
        const auto from = static_cast<std::size_t>(kept[c]);
        for (std::size_t r = from; r < from + _held[c].size(); ++r)
            assigned[c].push_back(r);
        lastChild = static_cast<std::ptrdiff_t>(c);
        nextRun = from + _held[c].size();
    }
    if (fits) place(static_cast<std::ptrdiff_t>(k), runs.size());
    // No room left between two kept shares: the whole row is laid out again (children whose share
    // comes out the same are still left alone).
    if (!fits) {
        Spread(runs, assigned);
        kept.assign(k, -1);
    }

    // Neighbouring shares that have kept still a while join into one, so what never moves is one
    // raster again rather than one per shape, each composed over the whole of a damaged area.
    for (std::size_t c = 0; c < k;) {
        const bool settled = !assigned[c].empty() && kept[c] >= 0 && _still[c] >= _settle;
        if (!settled) {
            ++c;
            continue;
        }
        std::size_t next = c + 1;
        for (; next < k; ++next) {
            if (assigned[next].empty()) continue;
            if (kept[next] < 0 || _still[next] < _settle) break;
            assigned[c].insert(assigned[c].end(), assigned[next].begin(), assigned[next].end());
            assigned[next].clear();
        }
        c = next;
    }

    std::size_t changed = 0;
    for (std::size_t c = 0; c < k; ++c) {
        std::vector<std::size_t> held;
        held.reserve(assigned[c].size());
        for (const std::size_t r : assigned[c])
            held.push_back(runs[r].Hash);
        Piece& piece = *_pieces[c];
        if (held == _held[c]) {
            if (!held.empty()) ++_still[c];
            continue;
        }
        DrawList share;
        for (const std::size_t r : assigned[c])
            for (std::size_t i = runs[r].Begin; i < runs[r].End; ++i)
                Append(share, drawing, drawing.Commands[i]);
        piece.Share = std::move(share);
        _held[c] = std::move(held);
        _still[c] = 0;
        piece.MarkDirtyRepaint();
        ++changed;
    }
    _drawing = std::move(drawing);
    _lastChanged = changed;
    return changed;
}

} // namespace Casino::Games::SlotsLantern
