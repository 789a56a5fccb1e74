#pragma once

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// A draw screen's well as the gallery builds it: a socket, and over it a ball body that carries
// the ball art and, above that, the number.
struct BallWell
{
    std::shared_ptr<Platform::Ui::Element> Socket;
    std::shared_ptr<Platform::Ui::Element> Body; // null for an empty socket

    // Appends a well of side sizePx to row, its socket in socketClass art; with a number, a body
    // over it in ballClass art (none when empty) with the number drawn on top.
    static BallWell Add(Platform::Ui::Element& row, float sizePx, std::string_view socketClass,
                        std::string_view ballClass, std::string_view number);
};

} // namespace Casino::Gallery
