#pragma once

#include "Feel/Depth/BackdropLayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

enum class Elevation : int32_t
{
    Card = 1,
    Sheet = 2,
    Modal = 3
};

// A soft drop shadow behind a host (cards, sheets, modals). From its own resolved style:
// top-left radius = reach, bottom-left radius = drop; ink = own text colour, else the host's
// background, else the host's top border colour.
class ElevationLayer final : public BackdropLayer
{
public:
    static constexpr std::string_view BaseClass = "elev";
    static constexpr std::array<std::string_view, 3> Levels{"elev--1", "elev--2", "elev--3"};

    explicit ElevationLayer(Elevation level = Elevation::Card);

    [[nodiscard]] std::string_view TypeName() const override { return "ElevationLayer"; }

    // A new layer of that level standing behind host (detached when host is null).
    static std::shared_ptr<ElevationLayer> For(Platform::Ui::Element* host,
                                               Elevation level = Elevation::Card);

    [[nodiscard]] Elevation Level() const { return _level; }
    void SetLevel(Elevation level);
    [[nodiscard]] float Reach() const;
    [[nodiscard]] float Drop() const;
    [[nodiscard]] float Bleed() const override;

protected:
    void Paint(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Rect& hostRect) override;

private:
    Elevation _level = Elevation{0};
};

} // namespace Casino::Client::Feel
