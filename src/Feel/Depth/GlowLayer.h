#pragma once

#include "Feel/Depth/BackdropLayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

enum class GlowHue : int32_t
{
    Accent = 0,
    Gold = 1,
    Win = 2
};
enum class GlowReach : int32_t
{
    Small = 0,
    Medium = 1,
    Large = 2
};

// A soft glow behind a host (primary buttons, money figures, wheels that light up). From its
// own resolved style: top-left radius = reach in pixels; ink = own text colour, else the host's
// background, else the host's top border colour. "is-lit" and "is-out" are the sheets' states.
class GlowLayer final : public BackdropLayer
{
public:
    static constexpr std::string_view BaseClass = "glow";
    static constexpr std::string_view LitClass = "is-lit";
    static constexpr std::string_view OutClass = "is-out";
    static constexpr std::array<std::string_view, 3> Hues{"glow--accent", "glow--gold", "glow--win"};
    static constexpr std::array<std::string_view, 3> Reaches{"glow--sm", "glow--md", "glow--lg"};

    explicit GlowLayer(GlowHue hue = GlowHue::Accent, GlowReach reach = GlowReach::Medium);

    [[nodiscard]] std::string_view TypeName() const override { return "GlowLayer"; }

    // A new glow standing behind host (detached when host is null).
    static std::shared_ptr<GlowLayer> For(Platform::Ui::Element* host, GlowHue hue = GlowHue::Accent,
                                          GlowReach reach = GlowReach::Medium);

    [[nodiscard]] GlowHue Hue() const { return _hue; }
    void SetHue(GlowHue hue);
    [[nodiscard]] GlowReach Reach() const { return _reach; }
    void SetReach(GlowReach reach);
    [[nodiscard]] bool Lit() const { return HasClass(LitClass); }
    void SetLit(bool on) { EnableClass(LitClass, on); }
    [[nodiscard]] bool Hidden() const { return HasClass(OutClass); }
    void SetHidden(bool on) { EnableClass(OutClass, on); }
    // The glow's reach in pixels (its top-left radius, not below 0).
    [[nodiscard]] float ReachPx() const;
    [[nodiscard]] float Bleed() const override { return ReachPx(); }

protected:
    void Paint(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Rect& hostRect) override;

private:
    GlowHue _hue = GlowHue{-1};
    GlowReach _reach = GlowReach{-1};
};

} // namespace Casino::Client::Feel
