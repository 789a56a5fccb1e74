/*
 * Moves the raider over the mat and gathers what one paint needs. Positions are kept as fractions,
 * p across and u in depth, and PlaceRaider projects them through the mat's perspective into the
 * child's left and top. Warm-up hops, raids and Reset all write these two fields, so a raid or a
 * Reset first stops the warm-up. Raid timers carry a generation number, and Supersede retires
 * those of an earlier raid. Paint copies style colours, probe inks and raid state into a Palette
 * and a Scene, then hands them to Draw.
 */
#include "Games/VirtualKabaddi/VkMatElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Games/VirtualKabaddi/VkRaiderElement.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>

namespace Casino::Games::VirtualKabaddi {

using VirtualSports::SportArt;

namespace {

constexpr float kPercent = 100;
constexpr int64_t kSettleMs = 1; // the raider jumps while "is-placing", then runs again
// The widths of the header's warm-up ranges: 26 - 4 and 96 - 74 across, 74 - 38 in depth. They
// must follow if those limits change.
constexpr float kWarmSpanAcross = 22;
constexpr float kWarmSpanDepth = 36;

float Held01(float v)
{
    if (!(v > 0)) return 0; // also not a number
    return std::min(v, 1.0f);
}

} // namespace

VkMatElement::VkMatElement()
    : _probes(*this, InkClass, InkNames), _raider(std::make_shared<VkRaiderElement>())
{
    _raider->AddClass(RaiderClass);
    _raider->Style().SetPosition(Platform::Ui::Position::Absolute);
    Add(_raider);
    PlaceRaider();
}

void VkMatElement::NewDuel()
{
    _homeIsLeft = true;
    Reset();
}

void VkMatElement::Sealed()
{
    _homeIsLeft = true;
    Reset();
}

void VkMatElement::Reset()
{
    // The home side is left as it was, so after a raid by side b the raider rests at 94 percent;
    // NewDuel and Sealed set it back to side a before calling this.
    _raided = -1;
    _event.reset();
    Supersede();
    StopWarmup();
    SetRaiderClass(RaidingClass, false);
    SetRaiderClass(HeldClass, false);
    // A raid cut short inside its first millisecond never lets go of the jump itself (its
    // generation is gone): let go here, or the raider would jump through the next warm-up.
    SetRaiderClass(PlacingClass, false);
    _raiderU = HomeDepth / kPercent;
    _raiderP = (_homeIsLeft ? HomeA : HomeB) / kPercent;
    PlaceRaider();
    MarkDirtyRepaint();
}

void VkMatElement::StartWarmup(int64_t beatMs, std::function<void()> onStep)
{
    // Without this a second start would leave the earlier timer running with nothing left to
    // cancel it.
    StopWarmup();
    _warmup = Schedule()
                  .Execute([this, step = std::move(onStep)] {
                      // The beat count is not cleared between warm-ups, so a new one carries on
                      // the sequence of hops. Seeds 2b and 2b + 1 keep the two coordinates from
                      // sharing a hash value.
                      const auto b = static_cast<int64_t>(++_warmBeat);
                      const float from = _homeIsLeft ? WarmMinA : WarmMinB;
                      _raiderP = Held01((from + SportArt::Hash01(2 * b) * kWarmSpanAcross) / kPercent);
                      _raiderU =
                          Held01((WarmTopMin + SportArt::Hash01(2 * b + 1) * kWarmSpanDepth) / kPercent);
                      PlaceRaider();
                      // Runs after the move, so the callback reads the new position.
                      if (step) step();
                  })
                  .Every(std::max<int64_t>(beatMs, 1));
}

void VkMatElement::StopWarmup()
{
    if (!_warmup) return;
    _warmup->Cancel();
    _warmup.reset();
}

void VkMatElement::Raid(bool byA, std::string_view kind, int64_t holdMs)
{
    const uint64_t generation = Supersede();
    StopWarmup();
    _homeIsLeft = byA;
    // Holds the side being raided, not the raiding one: 1 for side b, 0 for side a, -1 for no
    // raid.
    _raided = byA ? 1 : 0;
    _event = std::string(kind);
    const bool held = HeldBy(kind);
    SetRaiderClass(PlacingClass, true);
    SetRaiderClass(RaidingClass, false);
    SetRaiderClass(HeldClass, false);
    _raiderU = RaidLane / kPercent;
    _raiderP = (byA ? HomeA : HomeB) / kPercent;
    PlaceRaider();
    MarkDirtyRepaint();
    // Worked out now and captured by value, because the text behind kind may be gone when the
    // timer fires.
    const float depth = DepthOf(byA, kind);
    // The run waits for a timer because a second PlaceRaider in this call would overwrite the
    // starting spot before it could show. A touch by side a goes from p 0.06 to 0.74, one by side
    // b from 0.94 to 0.26.
    Later(kSettleMs, generation, [this, held, depth] {
        SetRaiderClass(PlacingClass, false);
        SetRaiderClass(RaidingClass, !held);
        SetRaiderClass(HeldClass, held);
        _raiderP = Held01(depth / kPercent);
        PlaceRaider();
        MarkDirtyRepaint();
    });
    Later(std::max<int64_t>(holdMs, 1), generation, [this] { Reset(); });
}

void VkMatElement::Lift(float percent)
{
    _raiderU = Held01(percent / kPercent);
    PlaceRaider();
}

void VkMatElement::Place(float percent)
{
    _raiderP = Held01(percent / kPercent);
    PlaceRaider();
}

void VkMatElement::PlaceRaider()
{
    // At home for side a, p 0.06 and u 0.56 give a left of about 9.8 percent and a top of about
    // 54.2.
    _raider->Style().SetLeft(Platform::Ui::Length::Percent(MatXFraction(_raiderP, _raiderU) * kPercent));
    _raider->Style().SetTop(Platform::Ui::Length::Percent(MatYFraction(_raiderU) * kPercent));
}

float VkMatElement::SurfaceT(float u)
{
    // Squeezes u from 0..1 into 0.085..0.915, leaving the outer strips to the lobbies.
    return LobbyFrac + (1 - 2 * LobbyFrac) * u;
}

float VkMatElement::MatYFraction(float u)
{
    return MatFarY + (MatNearY - MatFarY) * SurfaceT(u);
}

float VkMatElement::EdgeL(float t)
{
    return MatFarL + (MatNearL - MatFarL) * t;
}

float VkMatElement::EdgeR(float t)
{
    return MatFarR + (MatNearR - MatFarR) * t;
}

float VkMatElement::MatXFraction(float p, float u)
{
    const float t = SurfaceT(u);
    return EdgeL(t) + (EdgeR(t) - EdgeL(t)) * p;
}

bool VkMatElement::HeldBy(std::string_view kind)
{
    return kind == "tackle" || kind == "super_tackle";
}

float VkMatElement::DepthOf(bool byA, std::string_view kind)
{
    // Each pair mirrors about the middle, such as 56 and 44. An unknown kind gets the held depth
    // too, though HeldBy is false for it.
    if (HeldBy(kind)) return byA ? HeldA : HeldB;
    if (kind == "bonus") return byA ? BonusA : BonusB;
    if (kind == "touch") return byA ? TouchA : TouchB;
    if (kind == "super_raid") return byA ? DeepA : DeepB;
    return byA ? HeldA : HeldB;
}

int VkMatElement::MenDownFor(std::string_view kind)
{
    if (kind == "touch") return 1;
    if (kind == "super_raid") return 3;
    return 0;
}

float VkMatElement::Distance(int slot, bool left) const
{
    // The slot is used as an index unchecked and must be 0 to 5.
    const auto j = static_cast<std::size_t>(slot);
    const float p = left ? DefenderP[j] : 1 - DefenderP[j];
    const float dp = p - _raiderP;
    const float du = DefenderU[j] - _raiderU;
    return dp * dp + du * du;
}

std::array<int, 6> VkMatElement::NearestToRaider(bool left) const
{
    // With the raider at p 0.74, u 0.69 and side b defending, the order is 3, 2, 5, 4, 1, 0.
    std::array<int, 6> order{0, 1, 2, 3, 4, 5};
    // Insertion sort: stable, so equal distances keep slot order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int slot = order[i];
        const float d = Distance(slot, left);
        std::size_t k = i;
        while (k > 0 && Distance(order[k - 1], left) > d) {
            order[k] = order[k - 1];
            --k;
        }
        order[k] = slot;
    }
    return order;
}

void VkMatElement::SetRaiderClass(std::string_view cls, bool on)
{
    if (on)
        _raider->AddClass(cls);
    else
        _raider->RemoveClass(cls);
}

void VkMatElement::Paint(Platform::Ui::Painter2D& painter) const
{
    const auto style = Resolved();
    Palette palette;
    palette.Mat = style.BackgroundTintColor();
    palette.Line = style.Color();
    palette.Lit = style.BorderTopColor();
    palette.Lobby = style.BorderLeftColor();
    palette.Unit = SportArt::LineUnit(*this);
    const std::vector<Platform::Ui::Color> inks = _probes.Read();
    for (std::size_t i = 0; i < palette.Inks.size() && i < inks.size(); ++i)
        palette.Inks[i] = inks[i];
    Scene scene;
    scene.Raided = _raided;
    // A view into _event, good only for the length of this paint.
    if (_event) scene.Event = *_event;
    scene.RaiderP = _raiderP;
    scene.RaiderU = _raiderU;
    // Measured from the raider's present spot, so the order can change once he has run in.
    if (_raided >= 0) scene.Nearest = NearestToRaider(_raided == 0);
    Draw(painter, ContentRect(), palette, scene);
}

} // namespace Casino::Games::VirtualKabaddi
