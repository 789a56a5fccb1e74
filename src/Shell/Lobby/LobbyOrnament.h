#pragma once

#include "Shell/Lobby/LobbyMark.h"

#include "Platform/Ui/Tree/Geometry.h"

namespace Platform::Ui {
class Element;
class MeshGenerationContext;
class Painter2D;
class ResolvedStyle;
} // namespace Platform::Ui

namespace Casino::Shell {

// The lobby's decorative vector ornaments: jewelled tile frame, ribbon banner, player avatar, ray
// burst, graded ground and divider rule. Shapes live here, colours in the element's resolved
// style; each ornament falls back from one style colour to the next when a colour is
// transparent and draws nothing when all of its candidates are.
class LobbyOrnament
{
public:
    using Painter = Platform::Ui::Painter2D;
    using Style = Platform::Ui::ResolvedStyle;

    LobbyOrnament() = delete;

    // The ground's glow focus, as fractions of the box: the middle of the bottom edge.
    static constexpr Platform::Ui::Vec2 EmberFocus{0.5f, 1.0f};

    // Binds the mark to the element for its life; another mark replaces every painter it had.
    static void Apply(Platform::Ui::Element* element, LobbyMark mark);
    // The mark held in the element's user-data slot, None when it holds none.
    [[nodiscard]] static LobbyMark BoundMark(Platform::Ui::Element& element);
    // The paint callback body.
    static void Draw(Platform::Ui::MeshGenerationContext& context, LobbyMark mark);

    static void DrawTileFrame(Painter& p, float x, float y, float w, float h, const Style& style);
    static void DrawRibbon(Painter& p, float x, float y, float w, float h, const Style& style);
    static void DrawAvatar(Painter& p, float x, float y, float w, float h, const Style& style);
    static void DrawBurst(Painter& p, float x, float y, float w, float h, const Style& style);
    static void DrawRule(Painter& p, float x, float y, float w, float h, const Style& style);
    // Gradient meshes need the context, not only its painter.
    static void DrawGround(Platform::Ui::MeshGenerationContext& context, float x, float y, float w, float h,
                           const Style& style);
};

} // namespace Casino::Shell
