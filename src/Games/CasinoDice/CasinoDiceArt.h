#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Casino::Games::CasinoDice {

// The pips of one die face, painted in the element's text colour: nine slots on a 3 × 3 grid of
// the content box, each face lighting its own. A face outside 1 to 6 (a reply without dice)
// paints nothing. The die's body, rounding and colours are its style sheet's, not this.
class DieFaceElement final : public Platform::Ui::Element
{
public:
    static constexpr std::array<Platform::Ui::Vec2, 9> Slots{
        Platform::Ui::Vec2{0.26f, 0.26f}, Platform::Ui::Vec2{0.5f, 0.26f}, Platform::Ui::Vec2{0.74f, 0.26f},
        Platform::Ui::Vec2{0.26f, 0.5f},  Platform::Ui::Vec2{0.5f, 0.5f},  Platform::Ui::Vec2{0.74f, 0.5f},
        Platform::Ui::Vec2{0.26f, 0.74f}, Platform::Ui::Vec2{0.5f, 0.74f}, Platform::Ui::Vec2{0.74f, 0.74f}};
    // The slots each face lights, face 1 first; -1 ends a face's list.
    static constexpr std::array<std::array<int32_t, 6>, 6> FacePips{{
        {4, -1, -1, -1, -1, -1},
        {0, 8, -1, -1, -1, -1},
        {0, 4, 8, -1, -1, -1},
        {0, 2, 6, 8, -1, -1},
        {0, 2, 4, 6, 8, -1},
        {0, 2, 3, 5, 6, 8},
    }};
    // Of the content box's shorter side.
    static constexpr float PipRadius = 0.085f;

    DieFaceElement();
    [[nodiscard]] std::string_view TypeName() const override { return "DieFaceElement"; }

    void Show(int32_t face);
    [[nodiscard]] int32_t Face() const { return _face; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context) const;

    int32_t _face = 1;
};

// The cabinet frame drawn round the dice table: three fading shadow rings just inside a frame
// band, a highlight line along the top and a lower line along the bottom, and an inner rim. Its
// inks and widths come from its own resolved style: text colour = frame, background tint =
// highlight line, border colours top / right / bottom = lower line / shadow / inner rim, corner
// radii top-right / bottom-right / top-left = frame width W / rim width / corner radius.
class TableCabinetElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "cd-screen__cabinet";
    static constexpr std::array<float, 3> ShadowAlpha{0.55f, 0.28f, 0.12f};
    // The frame's lines are never thinner than this share of the frame width.
    static constexpr float MinLineShare = 0.2f;
    // How far in from the outer edge the highlight and lower lines run, in frame widths.
    static constexpr float LineDepth = 0.3f;
    static constexpr int RoundedSegments = 8;

    TableCabinetElement();
    [[nodiscard]] std::string_view TypeName() const override { return "TableCabinetElement"; }

    // A new cabinet inserted into host at index (clamped to its children); none without a host.
    static std::shared_ptr<TableCabinetElement> In(Platform::Ui::Element* host, std::size_t index);
    // The rectangle moved in by d on every side, never below 0 wide or high.
    [[nodiscard]] static Platform::Ui::Rect Inset(const Platform::Ui::Rect& box, float d);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context) const;
};

// One rolling die: a body ("cd-screen__die") holding its pip face. While it rolls its face walks
// through the six faces and it tilts one way then the other ("is-tilt-a", "is-tilt-b"); landing
// shows a face and holds "is-landed". Its look and animations are the style sheet's. UI thread.
class CasinoDiceDie
{
public:
    static constexpr int32_t WalkFaces = 6;
    static constexpr std::string_view kBodyClass = "cd-screen__die";
    static constexpr std::string_view kFaceClass = "cd-screen__die-face";
    static constexpr std::string_view kRollingClass = "is-rolling";
    static constexpr std::string_view kTiltA = "is-tilt-a";
    static constexpr std::string_view kTiltB = "is-tilt-b";
    static constexpr std::string_view kLandedClass = "is-landed";

    // Appends the body to host, showing face 1.
    explicit CasinoDiceDie(Platform::Ui::Element& host);
    ~CasinoDiceDie();
    CasinoDiceDie(const CasinoDiceDie&) = delete;
    CasinoDiceDie& operator=(const CasinoDiceDie&) = delete;

    // A positive side that is a number sizes the body square; anything else is ignored.
    void SetSide(float side);
    // Walks the faces every cadence ms on scheduler's element from phase: face (count mod 6) + 1
    // after each step, tilting a on even counts and b on odd ones.
    void StartRoll(Platform::Ui::Element& scheduler, int64_t cadenceMs, int32_t phase);
    void StopRoll();
    // Stops rolling and shows face; "is-landed" for hold ms (removed at once below 1).
    void Land(int32_t face, int64_t holdMs);

    [[nodiscard]] Platform::Ui::Element& Body() const { return *_body; }
    [[nodiscard]] DieFaceElement& FaceElement() const { return *_face; }
    [[nodiscard]] bool Rolling() const { return _rolling; }

private:
    void Step();

    std::shared_ptr<Platform::Ui::Element> _body;
    std::shared_ptr<DieFaceElement> _face;
    Platform::Ui::ScheduledItem _ticker{nullptr};
    Platform::Ui::ScheduledItem _hold{nullptr};
    int32_t _count = 0;
    bool _rolling = false;
};

// The sizes of the dice in their row. Stateless.
class CasinoDiceFit
{
public:
    CasinoDiceFit() = delete;

    // The half-pixel band inside which a new side leaves the dice as they are.
    static constexpr float Hysteresis = 0.5f;

    // The side of each die in a row of width × height with gap (two dice and four gaps across):
    // no taller than the row, then held to smallest … largest. None when the row has no size or
    // the bounds are not a range.
    [[nodiscard]] static std::optional<float> Side(float width, float height, float gap, float smallest,
                                                   float largest);
    // Whether a computed side moves the remembered one enough to resize (a NaN remembered side
    // always does).
    [[nodiscard]] static bool Moves(float remembered, float side);
};

} // namespace Casino::Games::CasinoDice
