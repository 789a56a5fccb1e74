#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

enum class GradientRamp : int32_t
{
    Surface = 0,
    Accent = 1,
    Veil = 2
};
enum class GradientShape : int32_t
{
    Vertical = 0,
    Horizontal = 1,
    Radial = 2
};

// A gradient drawn inside a host as its first child, covering it and following its corners.
// From its own resolved style: text colour = the ramp's start, background-image tint = its end
// (an empty one falls back to the host's background, else fades the other end out).
class GradientFill final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "grad";
    static constexpr std::array<std::string_view, 3> Ramps{"grad--surface", "grad--accent", "grad--veil"};
    // Where a radial ramp starts: the middle of the top edge, in fractions of the box.
    static constexpr Platform::Ui::Vec2 RadialFocus{0.5f, 0.0f};

    explicit GradientFill(GradientRamp ramp = GradientRamp::Surface,
                          GradientShape shape = GradientShape::Vertical);
    ~GradientFill() override;

    [[nodiscard]] std::string_view TypeName() const override { return "GradientFill"; }

    // A new gradient attached inside host (detached when host is null).
    static std::shared_ptr<GradientFill> In(Platform::Ui::Element* host,
                                            GradientRamp ramp = GradientRamp::Surface,
                                            GradientShape shape = GradientShape::Vertical);

    [[nodiscard]] GradientRamp Ramp() const { return _ramp; }
    void SetRamp(GradientRamp ramp);
    [[nodiscard]] GradientShape Shape() const { return _shape; }
    void SetShape(GradientShape shape);

    // Becomes host's first child and follows its geometry and corners (nothing for null or the
    // current host).
    void Attach(Platform::Ui::Element* host);
    void Detach();
    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.lock().get(); }

private:
    void MatchCorners();
    void PaintFill(Platform::Ui::MeshGenerationContext& context);

    std::weak_ptr<Platform::Ui::Element> _host;
    GradientRamp _ramp = GradientRamp{-1};
    GradientShape _shape = GradientShape::Vertical;
    Platform::Ui::CallbackId _onHostLayout = 0;
};

} // namespace Casino::Client::Feel
