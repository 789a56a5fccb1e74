#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class StyleSheet;
} // namespace Platform::Ui

namespace Casino::Demo {

// The style sheets of what demo play builds in code (the sign-up sheets and the demo strip):
// the house theme, the shared sheet vocabulary and assets/UI/Framework/Demo.css, loaded once, so
// the parts look the same in whatever game layer they land.
class DemoStyles
{
public:
    static constexpr std::string_view kDemoPath = "UI/Framework/Demo.css";

    DemoStyles() = delete;

    // Attaches those the root does not carry yet; a missing sheet is logged once.
    static void Attach(Platform::Ui::Element& root);
    static void ResetForTests();
};

} // namespace Casino::Demo
