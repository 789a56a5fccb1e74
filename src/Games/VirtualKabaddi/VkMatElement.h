#pragma once

#include "GameKit/VirtualSports/InkProbes.h"
#include "GameKit/VirtualSports/SportArtElement.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualKabaddi {

class VkRaiderElement;

// The drawn kabaddi arena of the duel screen: the lighting truss, the crowd stand, the boards,
// the floor with two benches, the mat in perspective with its lobby strips and lines, six
// defenders a side and, while a raid is shown, the lit half, the raider's glow and trail. The
// raider is a child the mat places by percent. Side a defends the left half, side b the right.
// Every colour comes from the style sheet (the element's own style and eight hidden probes):
//   background-image tint   the mat
//   text colour             the line ink
//   top border colour       the lit edge and boards
//   left border colour      the lobby strips
//   bottom border width     the line unit W; nothing is drawn while it is not above 0
// A probe whose colour is transparent leaves its layer out.
class VkMatElement final : public VirtualSports::SportArtElement
{
public:
    static constexpr std::string_view InkClass = "vk__mat-ink";
    static constexpr std::string_view RaiderClass = "vk__mat-raider";
    static constexpr std::string_view RaidingClass = "is-raiding";
    static constexpr std::string_view HeldClass = "is-held";
    static constexpr std::string_view PlacingClass = "is-placing";

    // The probes, in the order InkProbes keeps them.
    enum class Ink : uint8_t
    {
        Angaar,
        Toofan,
        Crowd,
        Arena,
        Steel,
        Flood,
        Heat,
        Floor,
        Count
    };
    static constexpr std::array<std::string_view, 8> InkNames{"angaar", "toofan", "crowd", "arena",
                                                              "steel",  "flood",  "heat",  "floor"};

    // The surface: p across (0 at side a's end), u in depth (0 far, 1 near); the lobby strips
    // take the outer depth t at both ends.
    static constexpr float LobbyFrac = 0.085f;
    static constexpr float MatFarY = 0.197f;
    static constexpr float MatNearY = 0.825f;
    static constexpr float MatFarL = 0.159f;
    static constexpr float MatNearL = -0.051f;
    static constexpr float MatFarR = 0.841f;
    static constexpr float MatNearR = 1.051f;

    // Defender slots, shared by both sides (side b stands at 1 - DefenderP).
    static constexpr std::array<float, 6> DefenderP{0.22f, 0.12f, 0.30f, 0.17f, 0.405f, 0.07f};
    static constexpr std::array<float, 6> DefenderU{0.163f, 0.379f, 0.572f, 0.741f, 0.886f, 0.62f};
    static constexpr std::array<int, 6> DefenderPose{0, 0, 1, 0, 1, 2};

    // Raider positions in percent of p and u.
    static constexpr float HomeA = 6, HomeB = 94, HomeDepth = 56, RaidLane = 69;
    static constexpr float HeldA = 56, HeldB = 44, BonusA = 66, BonusB = 34;
    static constexpr float TouchA = 74, TouchB = 26, DeepA = 84, DeepB = 16;
    static constexpr float WarmMinA = 4, WarmMaxA = 26, WarmMinB = 74, WarmMaxB = 96;
    static constexpr float WarmTopMin = 38, WarmTopMax = 74;

    // Proportions and strengths of the paint.
    static constexpr float RigLeftX = 0.236f, RigRightX = 0.764f, RigW = 0.15f, RigH = 0.021f;
    static constexpr float TrussY = 0.03f, HazeY = 0.052f, HazeRx = 0.215f, HazeRy = 0.055f;
    static constexpr float BeamAlpha = 0.055f, BeamStrike = 2.4f;
    static constexpr int Lamps = 4;
    static constexpr float StandCapY = 0.051f, StandCapH = 0.0655f;
    static constexpr float CrowdY0 = 0.0675f, CrowdY1 = 0.148f, CrowdPitch = 0.021f, CrowdAlpha = 0.58f;
    static constexpr int CrowdRows = 5;
    static constexpr float StandTintWash = 0.09f;
    static constexpr float BoardY0 = 0.15f, BoardY1 = 0.177f, BoardGap = 0.16f;
    static constexpr int Boards = 5;
    static constexpr float FloorY = 0.803f;
    static constexpr float LobbyFarWash = 0.32f, LobbyNearWash = 0.45f, DarkHalfWash = 0.44f;
    static constexpr float LitHalfWash = 0.13f, WeaveAlpha = 0.05f, ShadowWash = 0.34f, PoolWash = 0.16f;
    static constexpr int WeaveAcross = 5;
    static constexpr float BaulkP = 0.2114f, BonusP = 0.1346f, MidP = 0.5f;
    static constexpr int BonusDashes = 11;
    static constexpr float MarkLineWeight = 1.6f, MidLineWeight = 2.4f;
    static constexpr int TrailSegments = 14;
    static constexpr float FigureH = 0.073f, FigureScaleBase = 0.551f, FigureScaleGain = 0.599f;
    static constexpr float VignetteWash = 0.55f;
    static constexpr int VignettePasses = 6;
    static constexpr int EllipseSegments = 28;

    VkMatElement();

    [[nodiscard]] std::string_view TypeName() const override { return "VkMatElement"; }

    // A round opened or the scoreboard reset: the raider's home is side a's end again.
    void NewDuel();
    // Betting closed: as NewDuel.
    void Sealed();
    // Ends any raid shown: the raider home at depth 56, every pending raid timer quiet.
    void Reset();
    // The raider hops about its home quarter at once and every beat ms (at least 1), onStep
    // (when given) after each hop, until StopWarmup, Reset or a raid.
    void StartWarmup(int64_t beatMs, std::function<void()> onStep = {});
    void StopWarmup();
    // One raid: the raider jumps home at the raid lane, runs 1 ms later to the kind's depth in
    // the other half (held by a tackle), and the mat is idle again after hold ms (at least 1).
    void Raid(bool byA, std::string_view kind, int64_t holdMs);
    // The raider's depth, or its position across, in percent held to 0..100.
    void Lift(float percent);
    void Place(float percent);
    // Writes the raider child's left and top, in percent of the mat.
    void PlaceRaider();

    [[nodiscard]] static float SurfaceT(float u);
    [[nodiscard]] static float MatYFraction(float u);
    [[nodiscard]] static float EdgeL(float t);
    [[nodiscard]] static float EdgeR(float t);
    [[nodiscard]] static float MatXFraction(float p, float u);
    // How far across (percent) a raid of that kind by that side reaches.
    [[nodiscard]] static float DepthOf(bool byA, std::string_view kind);
    // How many defenders a raid of that kind knocks down.
    [[nodiscard]] static int MenDownFor(std::string_view kind);
    // Whether the raider is held (a tackle of either size).
    [[nodiscard]] static bool HeldBy(std::string_view kind);
    // The defending side's slots nearest the raider first; ties keep slot order. Left: the
    // defenders are side a's.
    [[nodiscard]] std::array<int, 6> NearestToRaider(bool left) const;
    // The squared distance on the surface from a slot to the raider.
    [[nodiscard]] float Distance(int slot, bool left) const;

    [[nodiscard]] VkRaiderElement& Raider() const { return *_raider; }
    [[nodiscard]] int Raided() const { return _raided; }
    [[nodiscard]] const std::optional<std::string>& Event() const { return _event; }
    [[nodiscard]] float RaiderP() const { return _raiderP; }
    [[nodiscard]] float RaiderU() const { return _raiderU; }
    [[nodiscard]] bool HomeIsLeft() const { return _homeIsLeft; }
    [[nodiscard]] bool IsWarmingUp() const { return _warmup.has_value(); }
    [[nodiscard]] const VirtualSports::InkProbes& Probes() const { return _probes; }

    // What one paint reads: the element's own style values and its probes, and the raid shown.
    struct Palette
    {
        Platform::Ui::Color Mat, Line, Lit, Lobby;
        float Unit = 0;
        std::array<Platform::Ui::Color, static_cast<std::size_t>(Ink::Count)> Inks{};
        [[nodiscard]] const Platform::Ui::Color& Of(Ink ink) const
        {
            return Inks[static_cast<std::size_t>(ink)];
        }
    };
    struct Scene
    {
        int Raided = -1;
        std::string_view Event;
        float RaiderP = 0, RaiderU = 0;
        std::array<int, 6> Nearest{};
    };

private:
    // The mat's drawing for one box (VkMatPaint.cpp).
    static void Draw(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box, const Palette& palette,
                     const Scene& scene);

    void Paint(Platform::Ui::Painter2D& painter) const override;
    void SetRaiderClass(std::string_view cls, bool on);

    VirtualSports::InkProbes _probes;
    std::shared_ptr<VkRaiderElement> _raider;
    int _raided = -1;
    std::optional<std::string> _event;
    bool _homeIsLeft = true;
    std::optional<Platform::Ui::ScheduledItem> _warmup;
    uint64_t _warmBeat = 0;
    float _raiderP = HomeA / 100;
    float _raiderU = HomeDepth / 100;
};

} // namespace Casino::Games::VirtualKabaddi
