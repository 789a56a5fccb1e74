#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Blackjack {

// The printing of a blackjack felt over the shared felt art: three long arcs, two side circles
// and a double centre circle, a chip tray with dividers at the top left and a rail band along
// the bottom. Shapes sit at fractions of the content box; every colour and length is the
// element's resolved style: text colour = ink (arcs, side circles, inner ring), image tint =
// outer ring and the rail's highlight, top border colour = tray and rail fill, left border
// colour = tray dividers, right border colour = rail dashes, bottom border width = line width,
// bottom-right radius = rail height, top-left radius = tray corners. Ignores the pointer.
class BjTablePrintElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kBaseClass = "bj__print-art";

    // Fractions of the content box.
    static constexpr float ArcInset = 0.03f;
    static constexpr float SagNear = 0.28f;
    static constexpr float SagFar = 0.72f;
    static constexpr float SideCircleX = 0.15f;
    static constexpr float CircleY = 0.81f;
    static constexpr float SideRx = 0.103f;
    static constexpr float SideRy = 0.024f;
    static constexpr float CentreRx = 0.14f;
    static constexpr float CentreRy = 0.033f;
    static constexpr float InnerRx = 0.119f;
    static constexpr float InnerRy = 0.02805f;
    static constexpr float TrayX = 0.031f;
    static constexpr float TrayY = 0.026f;
    static constexpr float TrayW = 0.155f;
    static constexpr float TrayH = 0.055f;
    static constexpr int TraySlots = 7;
    static constexpr float DividerMix = 0.55f;
    static constexpr float RailShade = 0.58f;
    static constexpr float RailShadeMix = 0.55f;
    static constexpr float RailHighlightMix = 0.32f;
    static constexpr float DashLength = 0.24f;
    static constexpr float DashHeight = 0.3f;
    // The cubic handle length of a quarter ellipse, as a share of its radius.
    static constexpr float Kappa = 0.5522847f;

    BjTablePrintElement();

    [[nodiscard]] std::string_view TypeName() const override { return "BjTablePrintElement"; }

    // The felt's print (its first child of this kind), else a new one at index 1 when the felt's
    // first child is the felt art, else at 0. Null felt gives null.
    static std::shared_ptr<BjTablePrintElement> In(Platform::Ui::Element* felt);

    // a + (c - a) x t on each channel.
    [[nodiscard]] static Platform::Ui::Color Mix(const Platform::Ui::Color& a, const Platform::Ui::Color& c,
                                                 float t);
    // A cubic from (inset, edge) to (1 - inset, edge) whose handles sit at the sag height.
    static void StrokeSag(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box, float edge,
                          float sag);
    // Nothing when either radius is 0 or less.
    static void StrokeEllipse(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box, float cx,
                              float cy, float rx, float ry);
    // The radius is capped at half the smaller side; 0.5 or less fills a plain rectangle.
    static void FillRounded(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect, float radius,
                            const Platform::Ui::Color& colour);

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Blackjack
