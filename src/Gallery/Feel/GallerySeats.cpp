/*
 * Fills the four stages of the seats section with sample seat faces and draw balls. The two seat
 * stages each loop over fixed data, and each entry gets a captioned tile with a face placed above
 * the caption. The ball stages go through one helper, so their wells share a size. In the moving
 * stage three balls are bound to motion tokens once these resolve; after that a repeating timer
 * lifts and drops the middle ball. The objects behind that movement sit in the stage's user data,
 * and the callbacks reach them through raw pointers.
 */
#include "Gallery/Feel/GallerySeats.h"

#include "Feel/Motion/MotionTokens.h"
#include "Gallery/Feel/GalleryBallWell.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallElement.h"
#include "GameArt/Shared/DrawBallMotion.h"
#include "GameArt/Shared/SeatFaceElement.h"
#include "Platform/Ui/Controls/Label.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Gallery {
using namespace Casino::Games;
using namespace Casino::Games::Shared;

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;

constexpr float kFacePx = 60.0f;
constexpr float kTilePx = 74.0f;
constexpr float kBallPx = 56.0f;
constexpr float kCaptionPx = 11.0f;
constexpr int kLudoSlots = 4;
// The falling ball rises and falls on this beat: up for the first part, then dropped onto its
// 520 ms spring. The drop comes 1.3 s into each beat, so the gallery's capture at 1.5 s catches
// the ball mid-fall, between the held and the landed one.
constexpr int64_t kDropCycleMs = 2000;
// The drop phase gets the rest of the beat, 2000 - 1300 = 700 ms. Keep that longer than the 520 ms
// spring, or the next lift cuts the landing short.
constexpr int64_t kHeldBeforeDropMs = 1300;

struct SeatState
{
    std::string_view Caption;
    SeatOccupant Occupant;
    bool Turn;
    // Share of the turn still left, from 0 to 1, so 0.65 goes with the caption "turn 65%". -1
    // marks a turn without a known time, and rows that are not on turn carry 0.
    float TimeLeft;
    bool Away;
    bool Mine;
};

constexpr std::array<SeatState, 8> kStates{{
    {"open", SeatOccupant::Empty, false, 0, false, false},
    {"person", SeatOccupant::Human, false, 0, false, false},
    {"robot", SeatOccupant::Bot, false, 0, false, false},
    {"turn 65%", SeatOccupant::Human, true, 0.65f, false, false},
    {"turn, no clock", SeatOccupant::Bot, true, -1, false, false},
    {"away", SeatOccupant::Human, false, 0, true, false},
    {"you", SeatOccupant::Human, false, 0, false, true},
    {"you, turn 30%", SeatOccupant::Human, true, 0.3f, false, true},
}};

// Indexed by colour slot, so it needs kLudoSlots entries; people and robots alternate to show both
// kinds of face in the slot colours.
constexpr std::array<SeatOccupant, kLudoSlots> kSlotOccupants{SeatOccupant::Human, SeatOccupant::Bot,
                                                              SeatOccupant::Human, SeatOccupant::Bot};
constexpr int kSlotOnTurn = 0;
constexpr float kSlotTimeLeft = 0.8f;

void SetSize(Element& element, float width, float height)
{
    element.Style().SetWidth(Length::Px(width));
    element.Style().SetHeight(Length::Px(height));
}

// Adds the tile to the row before returning it. The row therefore holds it too, and callers may
// use the result as a temporary.
std::shared_ptr<Element> Tile(Element& row, std::string_view caption)
{
    auto tile = std::make_shared<Element>();
    tile->Style().SetWidth(Length::Px(kTilePx));
    tile->Style().SetMargins(Length::Px(2));
    tile->Style().SetFromText("align-items: center", "seats gallery");
    row.Add(tile);
    auto label = std::make_shared<Platform::Ui::Label>(std::string(caption));
    label->Style().SetFontSize(kCaptionPx);
    label->Style().SetFromText("color: #a7b0c3; margin-top: 4px", "seats gallery");
    tile->Add(label);
    return tile;
}

// Expects a tile from Tile(), which already holds its caption. The face is returned so that the
// caller can set its turn, colour or other state.
std::shared_ptr<SeatFaceElement> Face(Element& tile, SeatOccupant occupant)
{
    auto face = std::make_shared<SeatFaceElement>();
    SetSize(*face, kFacePx, kFacePx);
    face->SetOccupant(occupant);
    // Index 0 puts the face ahead of the caption; a plain Add would place it underneath.
    tile.Insert(0, face);
    return face;
}

void BuildStates(Element& row)
{
    for (const SeatState& state : kStates) {
        // The temporary tile pointer lives until the end of this statement, long enough for Face()
        // to use the reference.
        auto face = Face(*Tile(row, state.Caption), state.Occupant);
        face->SetTurn(state.Turn, state.TimeLeft);
        face->SetAway(state.Away);
        face->SetMine(state.Mine);
    }
}

void BuildColours(Element& row)
{
    for (int slot = 0; slot < kLudoSlots; ++slot) {
        auto face =
            Face(*Tile(row, "slot " + std::to_string(slot)), kSlotOccupants[static_cast<std::size_t>(slot)]);
        face->SetColour(slot, kLudoSlots);
        // Each slot is passed the same 0.8, but only slot 0 is on turn.
        face->SetTurn(slot == kSlotOnTurn, kSlotTimeLeft);
    }
}

BallWell MakeWell(Element& row, std::string_view socketClass, std::string_view ballClass,
                  std::string_view number)
{
    return BallWell::Add(row, kBallPx, socketClass, ballClass, number);
}

void BuildRest(Element& row)
{
    MakeWell(row, "lt__socket-art", {}, {});
    MakeWell(row, "pn-screen__socket-art", {}, {});
    MakeWell(row, "lt__socket-art", "lt__ball-art", "7");
    MakeWell(row, "lt__socket-art", "lt__ball-art", "23");
    MakeWell(row, "pn-screen__socket-art", "pn-screen__ball-art", "41");
    // A keno cell: one element flipping between its faces; here picked and drawn.
    const BallWell cell = MakeWell(row, "keno__cell-art", {}, "80");
    DrawBall::SetFace(cell.Socket.get(), DrawBallFace::Ball);
}

// What the motion stage keeps alive; it lives in the stage's user data, so it goes with it.
struct MotionShow
{
    // Members are destroyed in reverse order: the timer item first, then the three ball motions,
    // and last the tokens those motions were bound to by raw pointer. Keep this one at the top.
    std::shared_ptr<Client::Feel::MotionTokens> Motion;
    std::unique_ptr<DrawBallMotion> Held;
    std::unique_ptr<DrawBallMotion> Falling;
    std::unique_ptr<DrawBallMotion> Landed;
    std::optional<Platform::Ui::ScheduledItem> Beat;
};

// Shares its name and signature with the function declared in GalleryMotion.h. Including that
// header here would make the unqualified call in BuildSeats ambiguous.
void BuildMotion(Element& stage)
{
    auto show = std::make_shared<MotionShow>();
    show->Motion = std::make_shared<Client::Feel::MotionTokens>(&stage);
    const BallWell held = MakeWell(stage, "lt__socket-art", "lt__ball-art", "12");
    const BallWell falling = MakeWell(stage, "lt__socket-art", "lt__ball-art", "35");
    const BallWell landed = MakeWell(stage, "lt__socket-art", "lt__ball-art", "9");
    show->Held = std::make_unique<DrawBallMotion>(held.Body.get());
    show->Falling = std::make_unique<DrawBallMotion>(falling.Body.get());
    show->Landed = std::make_unique<DrawBallMotion>(landed.Body.get());
    // Hands the show over to the stage; the local pointer ends with this function, while the
    // callbacks below go on using the object.
    stage.UserData() = show;

    // The show belongs to the stage, so neither outlives these callbacks.
    MotionShow* playing = show.get();
    Element* host = &stage;
    show->Motion->ResolveWhenReady([playing, host] {
        for (auto* motion : {playing->Held.get(), playing->Falling.get(), playing->Landed.get()})
            motion->Bind(playing->Motion.get(), false);
        // The poses come after the loop has bound all three motions to the resolved tokens: two
        // balls start held, the third seated.
        playing->Held->Lift();
        playing->Falling->Lift();
        playing->Landed->Seat();
        playing->Beat = host->Schedule()
                            .Execute([playing](const Platform::Ui::TimerState& state) {
                                // Position within the current beat. 3400 ms after the start gives
                                // 1400, past 1300, so the ball drops; 4500 ms gives 500, so it is
                                // held.
                                const int64_t phase = (state.NowMs - state.StartMs) % kDropCycleMs;
                                if (phase < kHeldBeforeDropMs) {
                                    // The timer fires many times per phase. Testing IsHeld()
                                    // limits Lift and Drop to the tick where the phase changes,
                                    // instead of restarting the movement on each tick.
                                    if (!playing->Falling->IsHeld()) playing->Falling->Lift();
                                } else if (playing->Falling->IsHeld()) {
                                    playing->Falling->Drop({});
                                }
                            })
                            .Every(DrawBallMotion::TickMs);
    });
}

} // namespace

// The rows are appended to, not cleared first, so call this once for a freshly loaded section.
void BuildSeats(Platform::Ui::Element& section)
{
    if (auto* states = section.Q("seats-states")) BuildStates(*states);
    if (auto* colours = section.Q("seats-colours")) BuildColours(*colours);
    if (auto* rest = section.Q("balls-rest")) BuildRest(*rest);
    if (auto* motion = section.Q("balls-motion")) BuildMotion(*motion);
}

} // namespace Casino::Gallery
