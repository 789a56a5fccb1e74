/*
 * Builds a ball well as nested squares: the socket in the row, the body in the socket, the digits
 * in the body. All sizes come from one side length, so a well scales as a whole. With an empty
 * number the work stops after the socket.
 */
#include "Gallery/Feel/GalleryBallWell.h"

#include "GameArt/Shared/DrawBall.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <string>

namespace Casino::Gallery {
using namespace Casino::Games::Shared;

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;

// The number's size and the gap between wells, as shares of the ball's side (20 and 14 px on a
// 56 px ball).
constexpr float kNumberShare = 20.0f / 56.0f;
constexpr float kGapShare = 14.0f / 56.0f;

// Pins a square of sizePx to the top left of its parent and takes it out of the layout flow, so
// body and digits overlap instead of stacking.
void FillParent(Element& element, float sizePx)
{
    element.Style().SetPosition(Platform::Ui::Position::Absolute);
    element.Style().SetLeft(Length::Px(0));
    element.Style().SetTop(Length::Px(0));
    element.Style().SetWidth(Length::Px(sizePx));
    element.Style().SetHeight(Length::Px(sizePx));
}

} // namespace

BallWell BallWell::Add(Element& row, float sizePx, std::string_view socketClass, std::string_view ballClass,
                       std::string_view number)
{
    auto socket = std::make_shared<Element>();
    socket->Style().SetWidth(Length::Px(sizePx));
    socket->Style().SetHeight(Length::Px(sizePx));
    // Half the gap on each side, so two neighbours add up to the full one: a 40 px ball gets 5 px
    // margins and 10 px between wells.
    socket->Style().SetMargins(Length::Px(sizePx * kGapShare / 2));
    row.Add(socket);
    DrawBall::Mount(socket.get(), socketClass, DrawBallFace::Socket);
    if (number.empty()) return {socket, nullptr};
    auto body = std::make_shared<Element>();
    FillParent(*body, sizePx);
    socket->Add(body);
    if (!ballClass.empty()) DrawBall::Mount(body.get(), ballClass, DrawBallFace::Ball);
    auto digits = std::make_shared<Platform::Ui::Label>(std::string(number));
    digits->AddClass("draw-ball__number");
    FillParent(*digits, sizePx);
    digits->Style().SetFontSize(sizePx * kNumberShare);
    digits->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    body->Add(digits);
    return {socket, body};
}

} // namespace Casino::Gallery
