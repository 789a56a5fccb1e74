#include "Wallet/QrView.h"

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Casino::Wallet {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Vec2;

constexpr float kMinBox = 1.0F;
constexpr std::size_t kVerticesPerQuad = 4;
constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 2, 3, 0};

struct Run
{
    float x, y, width, height;
};

void Flush(Platform::Ui::MeshGenerationContext& context, std::vector<Run>& runs, Color color)
{
    if (runs.empty()) return;
    auto mesh = context.Allocate(runs.size() * kVerticesPerQuad, runs.size() * kQuadIndices.size());
    if (mesh.Vertices.empty()) {
        runs.clear();
        return;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        const std::size_t v = i * kVerticesPerQuad;
        mesh.Vertices[v + 0] = {Vec2{r.x, r.y}, color};
        mesh.Vertices[v + 1] = {Vec2{r.x + r.width, r.y}, color};
        mesh.Vertices[v + 2] = {Vec2{r.x + r.width, r.y + r.height}, color};
        mesh.Vertices[v + 3] = {Vec2{r.x, r.y + r.height}, color};
        for (std::size_t k = 0; k < kQuadIndices.size(); ++k)
            mesh.Indices[i * kQuadIndices.size() + k] = static_cast<uint16_t>(v + kQuadIndices[k]);
    }
    runs.clear();
}

} // namespace

QrView::QrView(std::shared_ptr<Platform::Ui::Element> element) : _element(std::move(element))
{
    if (!_element) return;
    _element->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    std::weak_ptr<std::optional<QrCode>> code = _code;
    _painter = _element->AddPaintCallback([code](Platform::Ui::MeshGenerationContext& context) {
        const auto held = code.lock();
        if (held && *held) Paint(context, **held);
    });
}

QrView::~QrView()
{
    if (_element) _element->RemovePaintCallback(_painter);
}

bool QrView::Show(std::string_view payload)
{
    *_code = QrCode::Encode(payload, kLevel);
    Repaint();
    return _code->has_value();
}

void QrView::Clear()
{
    _code->reset();
    Repaint();
}

void QrView::Repaint() const
{
    if (_element) _element->MarkDirtyRepaint();
}

void QrView::Paint(Platform::Ui::MeshGenerationContext& context, const QrCode& code)
{
    const Platform::Ui::Element& element = context.VisualElement();
    // 1. A usable content box.
    const Platform::Ui::Rect box = element.ContentRect();
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || box.Width <= kMinBox ||
        box.Height <= kMinBox)
        return;
    // 2. Whole-unit modules across the symbol and its quiet zone.
    const int across = code.Size() + 2 * kQuietModules;
    const float module = std::floor(std::min(box.Width, box.Height) / static_cast<float>(across));
    if (module < 1.0F) return;
    // 3. Centred.
    const float drawn = module * static_cast<float>(across);
    const float left = box.X + (box.Width - drawn) / 2 + kQuietModules * module;
    const float top = box.Y + (box.Height - drawn) / 2 + kQuietModules * module;
    // 4. The style decides the ink.
    const Color ink = element.Resolved().Color();
    // 5. and 6. One rectangle per horizontal run of dark modules, flushed in batches.
    std::vector<Run> runs;
    runs.reserve(static_cast<std::size_t>(code.Size()));
    for (int y = 0; y < code.Size(); ++y) {
        int x = 0;
        while (x < code.Size()) {
            if (!code.IsDark(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < code.Size() && code.IsDark(x, y))
                ++x;
            runs.push_back({left + module * static_cast<float>(first), top + module * static_cast<float>(y),
                            module * static_cast<float>(x - first), module});
            if (runs.size() >= kMaxQuadsPerMesh) Flush(context, runs, ink);
        }
    }
    Flush(context, runs, ink);
}

} // namespace Casino::Wallet
