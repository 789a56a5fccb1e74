// Large meshes are shaded into an image of their own and cut apart along the edges they share
// by an aliased clip. The clip rounds the edge to Cairo's fixed point while the shading tests
// pixel centres exactly, so a centre a hair outside a mesh's triangles can still be given to
// that mesh by its clip, and to no other: a hole the background shows through. The fixture is
// a glow as the kit draws one (a fan and a band about it sharing a 24-point ring) at sizes and
// places where such centres fall.
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using Ui::Color;
using Ui::Vec2;

constexpr int kRingPoints = 24;
constexpr int kSurfaceSide = 720;
const Color kCore{1.0f, 0.6f, 0.25f, 0.68f};
const Color kRing{1.0f, 0.6f, 0.25f, 0.36f};
const Color kRim{1.0f, 0.6f, 0.25f, 0.12f};

std::vector<Vec2> Ring(Vec2 centre, float rx, float ry)
{
    std::vector<Vec2> points;
    for (int i = 0; i < kRingPoints; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
        points.push_back({centre.X + std::cos(angle) * rx, centre.Y + std::sin(angle) * ry});
    }
    return points;
}

// A fan from the centre to the inner ring, then a band from the inner ring to the outer one.
Ui::DrawList Glow(Vec2 centre, float innerRx, float innerRy, float outerRx, float outerRy)
{
    Ui::DrawList list;
    auto element = std::make_shared<Ui::Element>();
    Ui::MeshGenerationContext context(*element, list);
    const auto inner = Ring(centre, innerRx, innerRy);
    const auto outer = Ring(centre, outerRx, outerRy);
    auto fan = context.Allocate(kRingPoints + 1, 3 * kRingPoints);
    fan.Vertices[0] = {centre, kCore};
    for (int i = 0; i < kRingPoints; ++i) {
        fan.Vertices[static_cast<std::size_t>(i + 1)] = {inner[static_cast<std::size_t>(i)], kRing};
        fan.Indices[static_cast<std::size_t>(3 * i)] = 0;
        fan.Indices[static_cast<std::size_t>(3 * i + 1)] = static_cast<uint16_t>(1 + i);
        fan.Indices[static_cast<std::size_t>(3 * i + 2)] = static_cast<uint16_t>(1 + (i + 1) % kRingPoints);
    }
    auto band = context.Allocate(2 * kRingPoints, 6 * kRingPoints);
    for (int i = 0; i < kRingPoints; ++i) {
        const auto k = static_cast<std::size_t>(i);
        band.Vertices[2 * k] = {inner[k], kRing};
        band.Vertices[2 * k + 1] = {outer[k], kRim};
        const auto a = static_cast<uint16_t>(2 * i), b = static_cast<uint16_t>(2 * i + 1);
        const auto c = static_cast<uint16_t>(2 * ((i + 1) % kRingPoints)),
                   d = static_cast<uint16_t>(2 * ((i + 1) % kRingPoints) + 1);
        const uint16_t quad[6] = {a, b, d, a, d, c};
        for (std::size_t q = 0; q < 6; ++q)
            band.Indices[6 * k + q] = quad[q];
    }
    return list;
}

// Every pixel whose centre lies inside the outer ring, short of its rim, is drawn.
TEST(MeshRunHoles, TwoLargeMeshesSharingARingLeaveNoPixelUncovered)
{
    int holes = 0;
    std::string first;
    for (int step = 0; step < 24; ++step) {
        const float s = static_cast<float>(step);
        const Vec2 centre{324.77f + 0.173f * s, 278.0f + 0.291f * s};
        const float rx = 273.0f + 0.37f * s, ry = 275.2f + 0.23f * s;
        Surface surface(kSurfaceSide, kSurfaceSide);
        cairo_t* cr = cairo_create(surface.CairoSurface());
        DrawListRasterizer::Replay(cr, Glow(centre, 0.34f * rx, 0.34f * ry, 0.66f * rx, 0.66f * ry));
        cairo_destroy(cr);
        for (int y = 0; y < kSurfaceSide; ++y)
            for (int x = 0; x < kSurfaceSide; ++x) {
                const double u = (x + 0.5 - centre.X) / (0.66 * rx), v = (y + 0.5 - centre.Y) / (0.66 * ry);
                if (u * u + v * v > 0.9) continue; // clear of the anti-aliased rim
                if (surface.ColorAt(x, y).A > 0.05f) continue;
                if (holes++ == 0)
                    first = "step " + std::to_string(step) + " at " + std::to_string(x) + ", " +
                            std::to_string(y);
            }
    }
    EXPECT_EQ(holes, 0) << "first hole: " << first;
}

} // namespace
} // namespace Platform::Paint
