/*
 * Dresses a sample lottery screen with plates, a formatted jackpot and a row of drawn balls. The
 * amount and the balls are looked up inside the banner and the board, not in the whole section, so
 * they are filled only when their parent is there.
 */
#include "Gallery/Feel/GalleryDrawPlate.h"

#include "Feel/Money/Money.h"
#include "Gallery/Feel/GalleryBallWell.h"
#include "GameArt/Shared/DrawPlate.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <string_view>

namespace Casino::Gallery {
using namespace Casino::Games::Shared;

namespace {

using Platform::Ui::Element;

constexpr float kBallPx = 40.0f;
constexpr std::array<std::string_view, 5> kDrawn{"3", "11", "19", "24", "36"};
constexpr std::string_view kBonus = "42";
constexpr std::string_view kJackpot = "48250.00";

// The five drawn numbers share one pair of art classes; the bonus uses another and comes last. The
// returned wells are dropped, since the row holds each socket and the socket its body.
void BuildBalls(Element& row)
{
    for (const std::string_view number : kDrawn)
        (void)BallWell::Add(row, kBallPx, "lt__socket-art", "lt__ball-art", number);
    (void)BallWell::Add(row, kBallPx, "pn-screen__socket-art", "pn-screen__ball-art", kBonus);
}

} // namespace

void BuildDrawPlate(Element& section)
{
    if (auto* jackpot = section.Q("plate-jackpot")) {
        (void)DrawPlate::On(jackpot, Client::Feel::GradientShape::Radial);
        if (auto* value = jackpot->Q<Platform::Ui::Label>("plate-jackpot-value"))
            value->SetText(Client::Feel::Money::Amount(Platform::Decimal::Parse(kJackpot)));
    }
    if (auto* board = section.Q("plate-board")) {
        (void)DrawPlate::On(board);
        if (auto* balls = board->Q("plate-balls")) BuildBalls(*balls);
    }
    DrawPlate::OnEach(&section, "gallery-plate__control");
}

} // namespace Casino::Gallery
