#pragma once

#include "Feel/Depth/ElevationLayer.h"
#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ScrimBlur.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

// Gives screens depth without touching their documents: walks a tree and, by style class,
// stands shadows, gradients, glows and sheet scrims on its elements, once per element (the
// "is-depth-*" markers it leaves on hosts remember what each already has).
class ScreenDepth
{
public:
    ScreenDepth() = delete;

    static constexpr int DefaultQuietPasses = 3;

    static constexpr std::array<std::string_view, 8> CardClasses{
        "card", "tile", "lobby__promo", "field__control", "felt", "dt__table", "dt__side", "ab__side"};
    static constexpr std::array<std::string_view, 3> SheetClasses{"betslip", "sheet__panel", "tabbar"};
    static constexpr std::array<std::string_view, 4> ModalClasses{"modal", "modal__panel", "dialog",
                                                                  "auth__panel"};
    static constexpr std::array<std::string_view, 3> CardSuffixes{"__panel", "__board", "__card"};
    static constexpr std::array<std::string_view, 2> SheetSuffixes{"__topbar", "__dock"};
    static constexpr std::array<std::string_view, 4> SurfaceGradClasses{"card", "betslip", "sheet__panel",
                                                                        "lobby__promo"};
    static constexpr std::array<std::string_view, 2> AccentGradClasses{"btn--primary", "betslip__action"};
    static constexpr std::array<std::string_view, 4> FeltClasses{"felt", "dt__table", "dt__side", "ab__side"};
    static constexpr std::array<std::string_view, 2> AccentGlowClasses{"btn--primary", "betslip__action"};
    static constexpr std::array<std::string_view, 2> GoldGlowClasses{"balance-pill", "mult__value"};
    static constexpr std::array<std::string_view, 16> Excluded{
        "elev",     "glow",        "grad",  "scrim-blur",  "skeleton",  "skeleton-block",
        "chip",     "toast-layer", "icon",  "mines__cell", "sud__cell", "dt__cell",
        "cp__cell", "keno__cell",  "wheel", "plot"};
    static constexpr std::array<std::string_view, 4> ExcludedSuffixes{"__cell", "__rail", "__wheel",
                                                                      "__stage"};
    static constexpr std::string_view SkipTreeClass = "mult--inline";
    static constexpr std::string_view ScrimClass = "sheet__scrim";
    static constexpr std::string_view PanelClass = "sheet__panel";
    static constexpr std::string_view ElevMarker = "is-depth-elev";
    static constexpr std::string_view GlowMarker = "is-depth-glow";
    static constexpr std::string_view GradMarker = "is-depth-grad";
    static constexpr std::string_view FeltGradClass = "grad--felt";

    // Walks root's tree on each of its layout changes until quietPasses walks in a row mount nothing.
    static void AdoptWhenReady(Platform::Ui::Element* root, int quietPasses = DefaultQuietPasses);
    // One walk; returns the number of layers it mounted.
    static int Adopt(Platform::Ui::Element* root);

    // A shadow of that level, once per host.
    static void Card(Platform::Ui::Element* host);
    static void Sheet(Platform::Ui::Element* host);
    static void Modal(Platform::Ui::Element* host);
    // A surface gradient, once per host; none for a host that draws its own text.
    static void Surface(Platform::Ui::Element* host, GradientShape shape = GradientShape::Vertical);
    // The screen backdrop: a radial surface gradient.
    static void Backdrop(Platform::Ui::Element* root);
    static void Felt(Platform::Ui::Element* host);
    // An accent gradient, or a call-to-action glow for a host that draws its own text.
    static void AccentFace(Platform::Ui::Element* host);
    static void Cta(Platform::Ui::Element* host);   // glow Gold, Medium (the face is gold)
    static void Money(Platform::Ui::Element* host); // glow Gold, Small
    static void Glow(Platform::Ui::Element* host, GlowHue hue, GlowReach reach);
    // The glow among the three siblings just before host, nearest first; null when none.
    [[nodiscard]] static GlowLayer* GlowOf(Platform::Ui::Element* host);
    static void Lit(Platform::Ui::Element* host, bool on);
    // layer's scrim: its existing one re-aimed at panel, else a new one under layer.
    static std::shared_ptr<ScrimBlur> Scrim(Platform::Ui::Element* layer,
                                            Platform::Ui::Element* panel = nullptr);

    // Whether the walk leaves this element undecorated (its children are still visited).
    [[nodiscard]] static bool IsExcluded(const Platform::Ui::Element& element);
    // Whether the element shows text of its own that a gradient child would cover.
    [[nodiscard]] static bool DrawsOwnText(const Platform::Ui::Element& element);

private:
    static void Visit(Platform::Ui::Element* element);
    static void Decorate(Platform::Ui::Element& element);
    static void Elevate(Platform::Ui::Element* host, Elevation level);

    static inline int _mounted = 0;
};

} // namespace Casino::Client::Feel
