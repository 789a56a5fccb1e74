#pragma once

#include "Platform/Host/IPresenter.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform::Paint {
class PangoTextMeasurer;
class PanelRenderer;
} // namespace Platform::Paint

namespace Platform::Desktop {

// The frame loop's present step for the window and the headless host: renders the UI's panels
// into a surface of device pixels (logical size x scale), repainting only what changed, and
// hands the changed area to whoever shows it.
class SurfacePresenter final : public Host::IPresenter
{
public:
    // Called after each Present with the area repainted (device px, empty when nothing changed).
    using FrameHandler = std::function<void(Paint::Surface& frame, const Ui::Rect& damage)>;

    // The measurer the UI measures with, so text is drawn as it was laid out.
    explicit SurfacePresenter(std::shared_ptr<Paint::PangoTextMeasurer> text);
    ~SurfacePresenter() override;
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    // A new target of that many device pixels; the next frame is drawn whole.
    void SetTarget(int deviceWidth, int deviceHeight, float scale);
    void SetFrameHandler(FrameHandler handler) { _onFrame = std::move(handler); }
    void SetClearColor(Ui::Color color);

    void Present(Ui::UiSystem& ui) override;

    [[nodiscard]] bool HasTarget() const { return _surface.has_value(); }
    [[nodiscard]] Paint::Surface& Frame() { return *_surface; }
    [[nodiscard]] const Paint::Surface& Frame() const { return *_surface; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] Paint::PanelRenderer& Renderer() { return *_renderer; }
    [[nodiscard]] const Ui::Rect& LastDamage() const { return _lastDamage; }
    // The rectangles inside LastDamage that were repainted (device px, pairwise disjoint): only
    // these need showing again.
    [[nodiscard]] const std::vector<Ui::Rect>& LastDamageRects() const;
    // Frames that changed pixels, of all presented.
    [[nodiscard]] int ChangedFrames() const { return _changedFrames; }
    [[nodiscard]] int PresentedFrames() const { return _presentedFrames; }

private:
    std::unique_ptr<Paint::PanelRenderer> _renderer;
    std::optional<Paint::Surface> _surface;
    float _scale = 1;
    FrameHandler _onFrame;
    Ui::Rect _lastDamage;
    int _changedFrames = 0;
    int _presentedFrames = 0;
};

} // namespace Platform::Desktop
