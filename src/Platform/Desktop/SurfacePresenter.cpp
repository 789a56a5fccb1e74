/*
 * Draws the UI's panels through a PanelRenderer into a surface it owns, then hands surface and
 * damage to the frame handler. Until SetTarget has made the surface, Present does nothing and
 * counts no frame.
 */
#include "Platform/Desktop/SurfacePresenter.h"

#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Ui/Documents/UiSystem.h"

namespace Platform::Desktop {

SurfacePresenter::SurfacePresenter(std::shared_ptr<Paint::PangoTextMeasurer> text)
    : _renderer(std::make_unique<Paint::PanelRenderer>(std::move(text)))
{
}

SurfacePresenter::~SurfacePresenter() = default;

void SurfacePresenter::SetTarget(int deviceWidth, int deviceHeight, float scale)
{
    _surface.emplace(deviceWidth, deviceHeight);
    _scale = scale;
    // The new surface holds none of the earlier pixels, so repainting just the changes would leave
    // the rest undrawn.
    _renderer->Invalidate();
}

void SurfacePresenter::SetClearColor(Ui::Color color)
{
    _renderer->SetClearColor(color);
}

const std::vector<Ui::Rect>& SurfacePresenter::LastDamageRects() const
{
    return _renderer->LastDamageRects();
}

void SurfacePresenter::Present(Ui::UiSystem& ui)
{
    if (!_surface) return;
    _lastDamage = _renderer->Render(ui.PanelsInDrawOrder(), *_surface, _scale);
    ++_presentedFrames;
    if (!_lastDamage.IsEmpty()) ++_changedFrames;
    if (_onFrame) _onFrame(*_surface, _lastDamage);
}

} // namespace Platform::Desktop
