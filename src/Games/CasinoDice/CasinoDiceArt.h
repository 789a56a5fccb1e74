#pragma once

#include "GameArt/Table/DiceArt.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Casino::Games::CasinoDice {

using DieFaceElement = Table::DieFaceElement;
using Table::DiceCabinetElement;

// The class the casino dice sheet draws its cabinet under.
inline constexpr std::string_view kCabinetClass = "cd-screen__cabinet";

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
