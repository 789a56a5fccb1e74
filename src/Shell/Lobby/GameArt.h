#pragma once

#include "Shell/Lobby/ArtHue.h"
#include "Shell/Lobby/ArtMotif.h"

#include "Platform/Ui/Tree/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class MeshGenerationContext;
class Painter2D;
class ResolvedStyle;
} // namespace Platform::Ui

namespace Casino::Shell {

// A game's square tile picture, painted from its slug: the slug picks a hue (a style class whose
// four colours the painter reads back) and a motif (vector shapes in unit coordinates). No colour
// lives here; the code holds the shapes' proportions and alpha factors.
class GameArt
{
public:
    using Color = Platform::Ui::Color;
    using Rect = Platform::Ui::Rect;
    using Vec2 = Platform::Ui::Vec2;

    GameArt() = delete;

    enum class WheelHub : int32_t
    {
        Star = 0,
        Ball = 1,
        Car = 2,
        Paw = 3
    };

    // The four colours of the art element's resolved style.
    struct Palette
    {
        Color Ink;   // text colour: the main solid shapes
        Color Light; // top border: highlights, card faces, rims, lines
        Color Spark; // right border: one accent per motif
        Color Shade; // bottom border: shadows, second suit colour, dark segments
    };

    // Unit coordinates of the drawing square to element pixels, optionally turned about a unit
    // pivot (positive degrees turn clockwise on screen).
    class Pen
    {
    public:
        Pen(Platform::Ui::Painter2D& painter, const Rect& box);
        Pen(Platform::Ui::Painter2D& painter, float ox, float oy, float size, float deg, float px, float py);

        // The same square turned by deg about (px, py), replacing this pen's own rotation.
        [[nodiscard]] Pen Rotated(float deg, float px, float py) const;
        [[nodiscard]] Vec2 At(float x, float y) const;
        [[nodiscard]] float U(float v) const { return v * _size; }
        [[nodiscard]] float Deg() const { return _deg; }

        Platform::Ui::Painter2D& P;

    private:
        float _ox;
        float _oy;
        float _size;
        float _deg;
        float _cos;
        float _sin;
        float _px;
        float _py;
    };

    // The multiplier sparkline of the lobby's live crash card: grid, area, line and end dot.
    class Plot
    {
    public:
        static constexpr std::size_t kMaxSamples = 160;

        explicit Plot(Platform::Ui::Element* element);
        Plot(const Plot&) = delete;
        Plot& operator=(const Plot&) = delete;

        void Push(float value);
        void Reset();
        [[nodiscard]] const std::vector<float>& Samples() const { return *_samples; }

    private:
        Platform::Ui::Element* _el;
        // Shared with the element's painter, which may outlive this object.
        std::shared_ptr<std::vector<float>> _samples;
    };

    [[nodiscard]] static std::string Key(std::string_view slug);
    [[nodiscard]] static ArtHue HueFor(std::string_view slug);
    [[nodiscard]] static ArtMotif MotifFor(std::string_view slug);
    // "mint", "blue" ...: callers build the tile frame class "lobby__tile-frame--" + this.
    [[nodiscard]] static std::string_view HueName(std::string_view slug);
    [[nodiscard]] static std::string_view HueClass(ArtHue hue);

    // Dresses a fresh element as the game's art; call once per element.
    static void Apply(Platform::Ui::Element* element, std::string_view slug);
    [[nodiscard]] static Palette Read(const Platform::Ui::ResolvedStyle& style);
    // The paint callback body.
    static void Draw(Platform::Ui::MeshGenerationContext& context, ArtMotif motif);
    static void Backdrop(const Pen& pen, const Palette& palette);

    static constexpr std::string_view kArtClass = "lobby__art";
    static constexpr std::string_view kArtOfPrefix = "lobby__art-of--";
    static constexpr std::string_view kTileFramePrefix = "lobby__tile-frame--";
};

} // namespace Casino::Shell
