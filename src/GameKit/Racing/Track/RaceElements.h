#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::Racing {

// The race screens' built labels and boxes: dressed by their classes and let through to what lies
// beneath, so a tap on a lane's name or a row's chance reaches the row's own button.
[[nodiscard]] std::shared_ptr<Platform::Ui::Label> NewLabel(std::string text, std::string_view cls);
[[nodiscard]] std::shared_ptr<Platform::Ui::Label> NewLabel(std::string text,
                                                            std::initializer_list<std::string_view> classes);
[[nodiscard]] std::shared_ptr<Platform::Ui::Element> NewBox(std::initializer_list<std::string_view> classes);

} // namespace Casino::Games::Racing
