#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

// A glossy overlay over a shared control (primary buttons, chips, bet-slip controls): a sheen
// fading down from the top, a shade rising at the bottom and a thin top line, following the
// host's rounded corners. It sits over the host's gradient layers and under its other children.
//
// Palette, from its own resolved style: text colour = sheen, border-top colour = top line,
// border-bottom colour = shade; padding-top = sheen height, padding-bottom = shade height,
// padding-left = top line height. A colour with alpha 0 switches its band off.
class ControlGloss final : public Platform::Ui::Element
{
public:
    static constexpr std::array<std::string_view, 2> CtaClasses{"btn--primary", "betslip__action"};
    static constexpr std::array<std::string_view, 2> ControlClasses{"chip", "betslip__step"};
    static constexpr std::string_view BaseClass = "ctrl-gloss";
    static constexpr std::string_view CtaClass = "ctrl-gloss--cta";
    static constexpr std::string_view ControlClass = "ctrl-gloss--control";
    static constexpr std::string_view GlossedClass = "is-ctrl-glossed";

    explicit ControlGloss(bool cta = false);
    ~ControlGloss() override;

    [[nodiscard]] std::string_view TypeName() const override { return "ControlGloss"; }

    // A new gloss of that variant attached to the host (it does not look for an existing one);
    // null host gives null.
    static std::shared_ptr<ControlGloss> In(Platform::Ui::Element* host, bool cta);

    // One walk of the tree under root mounting glosses on unglossed controls; returns how many.
    static int Adopt(Platform::Ui::Element* root);

    // Runs Adopt on every layout change of root until quietPasses walks in a row mount nothing.
    static void AdoptWhenReady(Platform::Ui::Element* root, int quietPasses);

    // Moves the gloss onto host (a new host only): leaves the old one, takes its seat over the
    // host's gradient layers and copies the host's corner radii.
    void Attach(Platform::Ui::Element& host);

    // Re-inserts the gloss into its host just after the host's leading gradient layers.
    void TakeSeat();

    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.lock().get(); }
    [[nodiscard]] bool IsCta() const { return _cta; }

private:
    void Detach();
    void CopyCorners();
    void PaintGloss(Platform::Ui::MeshGenerationContext& context);

    bool _cta;
    std::weak_ptr<Platform::Ui::Element> _host;
    Platform::Ui::CallbackId _hostLayoutHandler = 0;
};

} // namespace Casino::Client::Feel
