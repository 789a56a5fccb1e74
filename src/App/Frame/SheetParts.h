#pragma once

#include "Platform/Async/Event.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::App {

// The pieces of a bottom sheet built in code, in the class vocabulary the style sheets share
// ("sheet", "sheet__panel", "btn btn--primary" ...), so every sheet of the app reads alike.
class SheetParts
{
public:
    SheetParts() = delete;

    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element>
    Box(std::string_view name, std::initializer_list<std::string_view> classes);
    // Plain text: a server's notes show exactly as sent.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    Text(std::string text, std::initializer_list<std::string_view> classes);
    // A button holding its caption as a label classed "btn__label"; caption is that label.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Button>
    CaptionButton(std::string_view name, std::initializer_list<std::string_view> classes, std::string caption,
                  Platform::Ui::Label** captionLabel = nullptr);

    // Keeps subscriptions (button clicks) alive exactly as long as the sheet's root, in its user
    // data, so a handler never outlives the buttons it serves.
    static void Keep(Platform::Ui::Element& root, Platform::Subscription subscription);
    // Adds "is-open" now and "is-entered" delayMs later, on the sheet's own scheduler, unless
    // stillOpen says by then that the sheet was closed meanwhile.
    static void Open(Platform::Ui::Element& root, long long delayMs, std::function<bool()> stillOpen);
    // Removes "is-entered" now and the sheet from the UI delayMs later (at once under 1 ms), so
    // the style sheets' exit transition runs in between.
    static void Leave(Platform::Ui::Element& root, long long delayMs);
};

} // namespace Casino::App
