#pragma once

namespace Platform::Ui {
class UiSystem;
}

namespace Platform::Host {

// The window side's last drawing step of every frame: after the UI update, render the panels
// of ui (bottom to top, PanelsInDrawOrder) and show the result (a window, a PNG, nothing). It
// may skip work when nothing changed since it last presented.
class IPresenter
{
public:
    virtual ~IPresenter() = default;
    virtual void Present(Ui::UiSystem& ui) = 0;
};

} // namespace Platform::Host
