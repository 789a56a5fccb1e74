#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class StyleSheet;
} // namespace Platform::Ui

namespace Casino::App {

// The style sheets of the app-level sheets (the house theme and assets/UI/App/Sheets.css),
// loaded once and shared, so attaching them again to the same root is recognised as a no-op.
class SheetStyles
{
public:
    static constexpr std::string_view kThemePath = "UI/Theme/Theme.css";
    static constexpr std::string_view kSheetsPath = "UI/App/Sheets.css";

    SheetStyles() = delete;

    // Those that loaded; a missing one is logged once.
    [[nodiscard]] static const std::vector<std::shared_ptr<const Platform::Ui::StyleSheet>>& All();
    // Attaches every sheet of `sheets` the root does not carry yet.
    static void AttachMissing(Platform::Ui::Element& root,
                              const std::vector<std::shared_ptr<const Platform::Ui::StyleSheet>>& sheets);

    // Loads them again on next use (tests that change the resources root).
    static void ResetForTests();
};

} // namespace Casino::App
