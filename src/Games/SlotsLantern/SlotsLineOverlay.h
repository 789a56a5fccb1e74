#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
class Painter2D;
struct Color;
struct Rect;
} // namespace Platform::Ui

namespace Casino::Games::SlotsLantern {

// One payline drawn over the three-by-three window: a polyline through the centres of the line's
// cell on reel 0, 1 and 2, in the element's resolved text colour with round caps and joins. It
// owns one painted element (placed by the style sheet over the reels container) and no rules.
class SlotsLineOverlay
{
public:
    static constexpr float StrokeRatio = 0.09f;
    static constexpr float MinStroke = 1.0f;
    static constexpr std::string_view ShownClass = "is-shown";

    // Creates the element with className, ignoring the pointer, and appends it to host (when
    // there is one).
    SlotsLineOverlay(Platform::Ui::Element* host, std::string_view className);
    SlotsLineOverlay(const SlotsLineOverlay&) = delete;
    SlotsLineOverlay& operator=(const SlotsLineOverlay&) = delete;

    // A line's rows, reel 0 first; fewer than three show nothing (the element is still marked
    // shown). Only the first three are read.
    void Show(std::span<const int> rows);
    void Hide();

    [[nodiscard]] Platform::Ui::Element& Root() const { return *_root; }
    [[nodiscard]] bool HasLine() const { return _line->Held; }

    // The line over rect: nothing when the size is unusable or a row lies outside 0..2.
    // Whether it drew.
    static bool Draw(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect,
                     const Platform::Ui::Color& ink, std::span<const int, 3> rows);

private:
    // Shared with the paint callback, which may outlive this object inside the element tree.
    struct Line
    {
        bool Held = false;
        std::array<int, 3> Rows{};
    };

    std::shared_ptr<Platform::Ui::Element> _root;
    std::shared_ptr<Line> _line = std::make_shared<Line>();
};

} // namespace Casino::Games::SlotsLantern
