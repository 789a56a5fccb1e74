#pragma once

#include "GameArt/Shared/SeatOccupant.h"
#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Games::Shared {

// The round avatar of one seat: a stepped dome, a person or robot silhouette, a rim (solid when
// occupied, dashed when empty) and, on this seat's turn, an arc over the rim showing the share of
// turn time left. Palette, from its own resolved style: text colour = rim, border-right colour =
// dome edge and the robot's eyes, border-left colour = dome highlight, border-top colour =
// silhouette, background-image tint = turn arc, --seat-stem-width = least antenna stem width.
// Invisible colours fall back: rim -> border-right -> border-top; right -> rim; left -> right;
// top -> rim. State is also published as classes ("is-empty", "is-bot", "is-turn", "is-away",
// "is-you", "seat-face--c<slot>"). Make it with std::make_shared. UI thread only.
class SeatFaceElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "seat-face";
    static constexpr std::string_view EmptyClass = "is-empty";
    static constexpr std::string_view BotClass = "is-bot";
    static constexpr std::string_view TurnClass = "is-turn";
    static constexpr std::string_view AwayClass = "is-away";
    static constexpr std::string_view MineClass = "is-you";
    // Followed by the colour slot number.
    static constexpr std::string_view ColourClassPrefix = "seat-face--c";

    // Lengths are fractions of the face's diameter D.
    static constexpr float RimWidth = 0.085f;
    static constexpr int DomeRings = 4;
    static constexpr float DomeLightX = 0.5f;
    static constexpr float DomeLightY = 0.3f;
    static constexpr float HeadY = 0.375f;
    static constexpr float HeadR = 0.155f;
    static constexpr float ShoulderY = 0.985f;
    static constexpr float ShoulderR = 0.285f;
    static constexpr float BotHeadW = 0.3f;
    static constexpr float BotHeadH = 0.245f;
    static constexpr float BotHeadY = 0.385f;
    static constexpr float BotCorner = 0.075f;
    static constexpr float BotEyeDx = 0.072f;
    static constexpr float BotEyeR = 0.037f;
    static constexpr float BotAntennaTop = 0.155f;
    static constexpr float BotAntennaR = 0.042f;
    static constexpr float BotStemMinWidth = 0.028f;
    static constexpr int OpenRimDashes = 8;
    static constexpr float OpenRimGap = 0.42f;
    static constexpr float TurnArcStart = -90.0f;
    // Time-left changes smaller than this do not repaint.
    static constexpr float MinTurnStep = 0.02f;
    // Sweeps of this many degrees or less draw no turn arc.
    static constexpr float MinTurnSweepDeg = 0.5f;
    // Boxes this size or smaller (either side) draw nothing.
    static constexpr float MinBoxSide = 2.0f;

    // Classed "seat-face" and "is-empty", not on turn, no arc.
    SeatFaceElement();

    [[nodiscard]] std::string_view TypeName() const override { return "SeatFaceElement"; }

    [[nodiscard]] SeatOccupant Occupant() const { return _occupant; }
    // Sets "is-empty" / "is-bot" to match and repaints; the same occupant again does nothing.
    void SetOccupant(SeatOccupant occupant);

    // timeLeft is the share of turn time left: below 0 (or not a number) means a turn without a
    // known time (full arc), above 1 counts as 1. Changes of less than MinTurnStep that keep the
    // turn flag and the known/unknown kind do nothing, so a timer may call this often.
    void SetTurn(bool onTurn, float timeLeft);
    [[nodiscard]] bool OnTurn() const { return _turn; }
    // -1 while no time is known (or before any turn).
    [[nodiscard]] float TurnLeft() const { return _turnLeft; }

    // Class toggles only; neither repaints.
    void SetAway(bool away);
    void SetMine(bool mine);
    // Removes "seat-face--c0" .. "seat-face--c<slotCount-1>", then adds the slot's class when
    // 0 <= slot < slotCount.
    void SetColour(int slot, int slotCount);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    SeatOccupant _occupant = SeatOccupant::Empty;
    bool _turn = false;
    float _turnLeft = -1;
};

} // namespace Casino::Games::Shared
