#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::DragonTiger {

enum class DtBeast
{
    None = 0,
    Dragon = 1,
    Tiger = 2,
};

// The faceted dragon or tiger head above a seat, painted from its resolved style: text colour the
// hue, background tint the cut, top border the eye, right border the pale, bottom border width the
// outline (0 outlines nothing). Ignores the pointer.
class DragonTigerBeastArt final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "dt__beast";
    static constexpr float kDragonW = 200.0f;
    static constexpr float kDragonH = 152.0f;
    static constexpr float kTigerW = 200.0f;
    static constexpr float kTigerH = 168.0f;
    static constexpr float kMinBox = 2.0f;
    static constexpr float kOutlineAlpha = 0.55f;

    // The design box drawn as large as fits, centred, undistorted.
    struct Fit
    {
        float _s = 0;
        float _ox = 0;
        float _oy = 0;

        [[nodiscard]] static Fit Of(const Platform::Ui::Rect& box, float designW, float designH);
        [[nodiscard]] Platform::Ui::Vec2 At(float px, float py) const
        {
            return {_ox + _s * px, _oy + _s * py};
        }
    };

    DragonTigerBeastArt();

    [[nodiscard]] std::string_view TypeName() const override { return "DragonTigerBeastArt"; }
    [[nodiscard]] DtBeast Beast() const { return _beast; }
    void SetBeast(DtBeast beast);

    // The host's art child (made as its first child when absent) showing the beast; none for no host.
    static std::shared_ptr<DragonTigerBeastArt> In(Platform::Ui::Element* host, DtBeast beast,
                                                   std::string_view modifierClass = {});

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    DtBeast _beast = DtBeast::None;
};

} // namespace Casino::Games::DragonTiger
