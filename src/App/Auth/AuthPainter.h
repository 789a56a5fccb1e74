#pragma once

#include <string_view>

namespace Platform::Ui {
class Element;
class MeshGenerationContext;
} // namespace Platform::Ui

namespace Casino::App {

// The painted art of the sign-in and splash screens: the spinner's arc, three quarters of a
// ring in the element's text colour, which the spinner's rotation turns. Painted art keeps its
// border widths 0; its line width comes from the custom property below. UI thread only.
class AuthPainter
{
public:
    AuthPainter() = delete;

    // The arc's line width in px; without it a twelfth of the element's smaller side.
    static constexpr std::string_view ArcWidthProperty = "--spinner-arc-width";
    static constexpr float ArcSweepDegrees = 270.0f;
    static constexpr float ArcWidthShare = 12.0f;

    // Registers Draw on the element once (a second call replaces the first) and asks for a repaint.
    static void AttachSpinnerArc(Platform::Ui::Element* element);
    static void Draw(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::App
