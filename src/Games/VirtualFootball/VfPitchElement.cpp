/*
 * Lays out the stadium, moves the ball and poses the players; the drawing itself goes through
 * DrawStadium and DrawPlayers. VfPitchFrame::Of turns a content box and line width into
 * rectangles, and both paint passes start from it. The ball's position lives in _ballX and _ballY
 * in pitch units: ApplyBall turns it into style percentages, while the players' lean is worked out
 * from _ballX when their layer paints. Idle play and strikes exclude each other, since Strike and
 * Reset both stop the play, and a strike ends in a delayed Reset guarded by a generation number.
 */
#include "Games/VirtualFootball/VfPitchElement.h"

#include "GameKit/VirtualSports/SportArt.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::VirtualFootball {

using Platform::Ui::Rect;
using Platform::Ui::Vec2;
using VirtualSports::SportArt;
using P = VfPitchElement;

namespace {

constexpr float kPercent = 100;
constexpr int kFormation = 3; // players a row
constexpr float kHomeDepth = 0.2f;
constexpr float kAwayDepth = 0.8f;
constexpr float kRowStep = 0.11f;
constexpr float kAcrossSpan = 0.72f;
constexpr float kAcrossFrom = 0.14f;
constexpr float kAcrossJitter = 0.12f;
constexpr float kAlongJitter = 0.05f;
constexpr float kKeeperPhase = 0.5f;
constexpr float kKeeperLine = 0.02f;
// With ten players a side k runs from 211 to 230, so the salted keys run 137 to 156 and 71 to 90.
// The three ranges stay apart, so no two of a player's traits, or of two players, share a key.
constexpr int64_t kPlayerSeed = 211;
constexpr int64_t kAcrossSalt = 74;
constexpr int64_t kAlongSalt = 140;

bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

float Held(float v, float low, float high)
{
    // The negated test sends NaN to low, where std::clamp would let it through.
    if (!(v > low)) return low; // also not a number
    return std::min(v, high);
}

} // namespace

std::optional<VfPitchFrame> VfPitchFrame::Of(const Rect& content, float unit)
{
    if (!Usable(content.Width) || !Usable(content.Height) || !Usable(unit)) return std::nullopt;
    // The tighter side decides: in a 400 x 600 box the width allows 332 but the height only 498 /
    // 1.544, about 322.5, so the pitch is 322.5 x 498 with 51 above and below.
    const float pw = std::min(P::PitchShare * content.Width, P::PitchShare * content.Height / P::PitchAspect);
    const float ph = P::PitchAspect * pw;
    if (!Usable(pw) || !Usable(ph)) return std::nullopt;
    VfPitchFrame f;
    f.Content = content;
    f.Unit = unit;
    f.Pitch = {content.X + (content.Width - pw) / 2, content.Y + (content.Height - ph) / 2, pw, ph};
    // Pitch units run x down the length and y across, so InsetY trims the screen's left and right
    // and Inset its top and bottom.
    const float insetX = P::InsetY * pw;
    const float insetY = P::Inset * ph;
    f.Marks = {f.Pitch.X + insetX, f.Pitch.Y + insetY, pw - 2 * insetX, ph - 2 * insetY};
    if (!Usable(f.Marks.Width) || !Usable(f.Marks.Height)) return std::nullopt;
    f.Cx = f.Marks.X + f.Marks.Width / 2;
    f.My = f.Marks.Y + f.Marks.Height / 2;
    return f;
}

Vec2 VfPitchFrame::InsetFractions() const
{
    return {(Pitch.X - Content.X) / Content.Width, (Pitch.Y - Content.Y) / Content.Height};
}

// _probes is initialised before _figures because it is declared first, so its callback can meet a
// null _figures; Repaint checks for that.
VfPitchElement::VfPitchElement()
    : _probes(*this, InkClass, InkNames, [this] { Repaint(); }),
      _figures(std::make_shared<Platform::Ui::Element>()), _ball(std::make_shared<Platform::Ui::Element>())
{
    // The kit's wiring repaints the stadium; the players' layer and the ball follow here.
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](Platform::Ui::GeometryChangedEvent&) {
        ApplyBall();
        _figures->MarkDirtyRepaint();
    });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this](Platform::Ui::CustomStyleResolvedEvent&) { _figures->MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::AttachToPanelEvent>([this](Platform::Ui::AttachToPanelEvent&) {
        Schedule().Execute([this] { _figures->MarkDirtyRepaint(); }).StartingIn(JoinRepaintMs);
    });

    _figures->AddClass(FiguresClass);
    _figures->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto& layer = _figures->Style();
    layer.SetPosition(Platform::Ui::Position::Absolute);
    layer.SetLeft(Platform::Ui::Length::Px(0));
    layer.SetTop(Platform::Ui::Length::Px(0));
    layer.SetRight(Platform::Ui::Length::Px(0));
    layer.SetBottom(Platform::Ui::Length::Px(0));
    _figures->AddPaintCallback(
        [this](Platform::Ui::MeshGenerationContext& context) { PaintFigures(context.Painter()); });
    Add(_figures);

    _ball->AddClass(BallClass);
    _ball->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    _ball->Style().SetPosition(Platform::Ui::Position::Absolute);
    // Added after the players' layer so that the ball stacks above them.
    Add(_ball);
    ApplyBall();
}

void VfPitchElement::Reset()
{
    _struck = NoGoal;
    // Makes a strike's pending Reset stale, so it cannot later clear a state set after this one.
    Supersede();
    StopPlay();
    _ball->RemoveClass(StruckClass);
    PlaceBall(BallCentreX, BallCentreY);
    Repaint();
}

void VfPitchElement::Sealed()
{
    Reset();
}

void VfPitchElement::StartPlay(int64_t beatMs, std::function<void()> onTouch)
{
    // Drops the running schedule first, so two loops never move the ball at once.
    StopPlay();
    _play = Schedule()
                .Execute([this, touch = std::move(onTouch)] {
                    // The move comes before the callback, so onTouch already sees the new ball
                    // position.
                    PlayBeatOnce();
                    if (touch) touch();
                })
                .Every(std::max<int64_t>(beatMs, 1));
}

void VfPitchElement::StopPlay()
{
    if (!_play) return;
    _play->Cancel();
    _play.reset();
}

void VfPitchElement::Strike(bool homeScored, int64_t holdMs)
{
    _struck = homeScored ? HomeGoal : AwayGoal;
    // The number taken here goes to Later; any newer Strike or Reset supersedes it and this hold
    // then ends without effect.
    const uint64_t generation = Supersede();
    StopPlay();
    _ball->AddClass(StruckClass);
    // Home attacks the bottom end: 98.5 along the length for a home goal, 1.5 at the top for an
    // away goal.
    PlaceBall(homeScored ? BallEnd1X : BallEnd0X, BallCentreY);
    Repaint();
    Later(std::max<int64_t>(holdMs, 1), generation, [this] { Reset(); });
}

// Moves only the ball child. The players lean after the new _ballX once their layer repaints,
// which the caller must ask for, as Reset and Strike do.
void VfPitchElement::PlaceBall(float x, float y)
{
    _ballX = x;
    _ballY = y;
    ApplyBall();
}

void VfPitchElement::Repaint()
{
    MarkDirtyRepaint();
    if (_figures) _figures->MarkDirtyRepaint();
}

float VfPitchElement::LeanOf(float ballX)
{
    // A ball at 98.5 gives 0.485 x 0.3, about 0.146, moving both teams down; the centre gives 0.
    return (Held(ballX, 0, kPercent) / kPercent - 0.5f) * TeamLean;
}

float VfPitchElement::PlayerSize(const VfPitchFrame& frame)
{
    return std::max(PlayerHeight * frame.Marks.Width, PlayerUnits * frame.Unit);
}

VfPitchElement::Figure VfPitchElement::Outfielder(const VfPitchFrame& frame, int team, int j, float ballX)
{
    const int64_t k = kPlayerSeed + int64_t{OutfieldPerSide} * team + j;
    // Ten players in threes make rows 0 to 3, the last holding j = 9 alone in the left lane.
    // Before lean and jitter, home rows stand at depths 0.2, 0.31, 0.42 and 0.53, and away rows
    // mirror them from 0.8 up to 0.47.
    const auto row = static_cast<float>(j / kFormation);
    const float depth = team == 0 ? kHomeDepth + kRowStep * row : kAwayDepth - kRowStep * row;
    const float lane = (static_cast<float>(j % kFormation) + 0.5f) / kFormation;
    // The three lanes centre on 0.26, 0.5 and 0.74 of the width. The jitter is hashed from the
    // player's key, not drawn at random, so a repaint does not make him jump.
    const float across = std::clamp(lane * kAcrossSpan + kAcrossFrom +
                                        (SportArt::Hash01(k - kAcrossSalt) - 0.5f) * kAcrossJitter,
                                    0.1f, 0.94f);
    const float along = std::clamp(
        LeanOf(ballX) + depth + (SportArt::Hash01(k - kAlongSalt) - 0.5f) * kAlongJitter, 0.04f, 0.96f);
    const Rect& m = frame.Marks;
    return {{m.X + m.Width * across, m.Y + m.Height * along},
            PlayerSize(frame),
            team == 0 ? 1.0f : -1.0f,
            SportArt::Hash01(k)};
}

VfPitchElement::Figure VfPitchElement::Keeper(const VfPitchFrame& frame, int team)
{
    const float h = PlayerSize(frame);
    const Rect& m = frame.Marks;
    // Foot is the lowest point and the body rises from it, so the top keeper stands a full height
    // below his line to stay inside the markings.
    if (team == 0) return {{frame.Cx, m.Y + h}, h, 1, kKeeperPhase};
    return {{frame.Cx, m.Bottom() - kKeeperLine * m.Height}, h, -1, kKeeperPhase};
}

std::optional<VfPitchFrame> VfPitchElement::FrameNow() const
{
    return VfPitchFrame::Of(ContentRect(), SportArt::LineUnit(*this));
}

VfPitchElement::Palette VfPitchElement::PaletteNow() const
{
    const auto style = Resolved();
    Palette palette;
    palette.Grass = style.BackgroundTintColor();
    palette.Marks = style.Color();
    palette.Accent = style.BorderTopColor();
    palette.Frame = style.BorderLeftColor();
    palette.Corner = style.BorderTopLeftRadius();
    const auto inks = _probes.Read();
    // Bounded by both sizes; an ink without a probe reading keeps its default colour.
    for (std::size_t i = 0; i < palette.Inks.size() && i < inks.size(); ++i)
        palette.Inks[i] = inks[i];
    return palette;
}

void VfPitchElement::PaintStadium(Platform::Ui::Painter2D& painter) const
{
    const auto frame = FrameNow();
    if (!frame) return;
    DrawStadium(painter, *frame, PaletteNow(), _struck);
}

void VfPitchElement::PaintFigures(Platform::Ui::Painter2D& painter) const
{
    const auto frame = FrameNow();
    if (!frame) return;
    // The layer draws in its own space: the element's content box moved by where the layer sits.
    const Rect layer = _figures->Layout();
    const Vec2 by{std::isfinite(layer.X) ? -layer.X : 0, std::isfinite(layer.Y) ? -layer.Y : 0};
    Rect content = frame->Content;
    // Only the box is shifted, then the frame is rebuilt, because Pitch, Marks and the centre all
    // derive from it. A layer laid out at (12, 8) moves the box by (-12, -8), which lines the
    // players up with the stadium.
    content.X += by.X;
    content.Y += by.Y;
    const auto local = VfPitchFrame::Of(content, frame->Unit);
    if (!local) return;
    DrawPlayers(painter, *local, PaletteNow(), _ballX);
}

void VfPitchElement::ApplyBall()
{
    // Where the pitch stands does not hang on the line width, so any positive one will do.
    Vec2 inset{StandMin, StandMin};
    if (const auto frame = VfPitchFrame::Of(ContentRect(), 1)) inset = frame->InsetFractions();
    // The axes swap here: across (y) sets left and along (x) sets top. With an inset of 0.085, x =
    // 98.5 gives 0.085 + 0.83 x 0.985, a top of about 90.3 percent. Percentages are of the
    // element, while the insets are fractions of its content box.
    const float left = inset.X + (1 - 2 * inset.X) * _ballY / kPercent;
    const float top = inset.Y + (1 - 2 * inset.Y) * _ballX / kPercent;
    _ball->Style().SetLeft(Platform::Ui::Length::Percent(kPercent * left));
    _ball->Style().SetTop(Platform::Ui::Length::Percent(kPercent * top));
}

void VfPitchElement::PlayBeatOnce()
{
    const auto p = static_cast<int64_t>(++_playBeat);
    // Keys 2p and 2p + 1 are new on each beat (2 and 3, then 4 and 5), and _playBeat is not
    // cleared by StopPlay or Reset, so a new play carries on the sequence instead of repeating it.
    _ballX = PlayMinX + (PlayMaxX - PlayMinX) * SportArt::Hash01(2 * p);
    _ballY = PlayMinY + (PlayMaxY - PlayMinY) * SportArt::Hash01(2 * p + 1);
    ApplyBall();
    _figures->MarkDirtyRepaint();
}

} // namespace Casino::Games::VirtualFootball
