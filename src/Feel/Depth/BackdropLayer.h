#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>

namespace Casino::Client::Feel {

// A soft layer standing behind a host (shadows, glows). The toolkit stacks by tree order only,
// so the layer is a sibling inserted immediately before its host, absolutely placed over the
// host's rectangle grown by Bleed() on every side. The host's listeners keep the layer alive.
class BackdropLayer : public Platform::Ui::Element
{
public:
    // Moves smaller than this (pixels) leave the layer's geometry untouched.
    static constexpr float Epsilon = 0.5f;

    ~BackdropLayer() override;

    // How far the layer reaches beyond its host on every side, in pixels.
    [[nodiscard]] virtual float Bleed() const = 0;

    // Stands the layer behind host (nothing for a null host or the current one).
    void Attach(Platform::Ui::Element* host);
    void Detach();
    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.lock().get(); }
    // The host's top-left corner radius, not below 0 (0 without a host).
    [[nodiscard]] float HostRadius() const;

protected:
    BackdropLayer();
    // Draws the layer; hostRect is the host's rectangle in the layer's own box.
    virtual void Paint(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Rect& hostRect) = 0;
    // The ink of shadows and glows: own text colour, else the host's background, else its top border.
    [[nodiscard]] bool Ink(Platform::Ui::Color& out) const;

private:
    void Mount();
    void Sync();
    void PaintLayer(Platform::Ui::MeshGenerationContext& context);
    void OnHostDetached();
    void StopListening();

    std::weak_ptr<Platform::Ui::Element> _host;
    Platform::Ui::Rect _applied;
    bool _warned = false;
    bool _shown = true;
    Platform::Ui::CallbackId _onLayout = 0;
    Platform::Ui::CallbackId _onStyle = 0;
    Platform::Ui::CallbackId _onAttach = 0;
    Platform::Ui::CallbackId _onDetach = 0;
};

} // namespace Casino::Client::Feel
