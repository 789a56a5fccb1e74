// The six world ornaments of the frame. Every point is in cabinet coordinates (fractions of the
// cabinet, y down); every width and radius is in pixels, mostly in stroke units.
#include "Games/SlotsLantern/SlotsInks.h"
#include "Games/SlotsLantern/SlotsWorldFrame.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Scene = SlotsWorldFrame::Scene;

namespace {

constexpr float kPi = 3.14159f;
// The flare's big bloom shows only once the lift is clearly above rest.
constexpr float kFlareBloomFrom = SlotsWorldFrame::GlowFrom;

Color Fade(const Color& c, float k)
{
    return WorldInk::Fade(c, k);
}

// One stroke through the points, width max(w, 1); nothing when transparent.
void Polyline(Painter2D& p, std::initializer_list<Vec2> points, const Color& c, float w)
{
    if (!(c.A > 0) || points.size() < 2) return;
    p.SetStrokeColor(c);
    p.SetLineWidth(std::max(w, 1.0f));
    p.BeginPath();
    bool first = true;
    for (const Vec2 point : points) {
        if (first)
            p.MoveTo(point);
        else
            p.LineTo(point);
        first = false;
    }
    p.Stroke();
}

// Starts a filled shape in c; false (and nothing begun) when c is transparent.
bool BeginFill(Painter2D& p, const Color& c)
{
    if (!(c.A > 0)) return false;
    p.SetFillColor(c);
    p.BeginPath();
    return true;
}

void EndFill(Painter2D& p)
{
    p.ClosePath();
    p.Fill();
}

// An awning of count scallops across the top: straight sides down to the shoulder, a curve
// reaching to depth between them; even scallops in one ink, odd ones in the other.
void Scallops(Painter2D& p, const Shared::UnitBox& at, int count, float shoulder, float depth,
              const Color& even, const Color& odd)
{
    for (int i = 0; i < count; ++i) {
        const float x0 = static_cast<float>(i) / static_cast<float>(count);
        const float x1 = static_cast<float>(i + 1) / static_cast<float>(count);
        if (!BeginFill(p, i % 2 == 0 ? even : odd)) continue;
        p.MoveTo(at(x0, 0));
        p.LineTo(at(x1, 0));
        p.LineTo(at(x1, shoulder));
        p.BezierCurveTo(at(x1, depth), at(x0, depth), at(x0, shoulder));
        EndFill(p);
    }
}

// Slanted dashes down a pole at x: from (x - half, y) to (x + half, y + drop) for y = top, top +
// pitch, ... while y stays within bottom, at most most of them.
void Dashes(Painter2D& p, const Shared::UnitBox& at, float x, float half, float drop, float top, float pitch,
            float bottom, int most, const Color& c, float w)
{
    for (int k = 0; k < most; ++k) {
        const float y = top + pitch * static_cast<float>(k);
        if (y > bottom) break;
        WorldInk::Line(p, at(x - half, y), at(x + half, y + drop), c, w);
    }
}

// A lamp: its disc, then the bloom round it.
void LitLamp(Painter2D& p, Vec2 c, float discRadius, const Color& lamp, float bloomRadius, const Color& glow,
             float strength)
{
    WorldInk::Disc(p, c, discRadius, lamp);
    WorldInk::Bloom(p, c, bloomRadius, glow, strength);
}

// The big glow of a charge or win, only while the lift is clearly up: as wide as at reach, as
// strong as at lift.
void FlareBloom(Painter2D& p, const Scene& s, Vec2 centre, float radiusShare, float strengthShare,
                float reach, float lift)
{
    if (!(lift > kFlareBloomFrom)) return;
    WorldInk::Bloom(p, s.At(centre.X, centre.Y), radiusShare * s.U * reach, s.Glow,
                    strengthShare * (lift - 1.0f));
}

// The world's big glow as its painter draws it at the scene's lift.
void FlareBloom(Painter2D& p, const Scene& s, Vec2 centre, float radiusShare, float strengthShare)
{
    if (s.OwnGlow) FlareBloom(p, s, centre, radiusShare, strengthShare, s.Lift, s.Lift);
}

struct Side
{
    float X;
    float Phase;
};

} // namespace

void SlotsWorldFrame::Hooks(Painter2D& p, const Scene& s)
{
    const auto& at = s.At;
    const float hb = s.Hb, fb = s.Fb, st = s.Stroke;
    // 1. The awning.
    Scallops(p, at, 9, 0.5f * hb, 1.1f * hb, Fade(s.Metal, 0.92f), Fade(s.Shade, 0.92f));
    // 2. A lamp hook each side, curling inwards, its lamp flickering.
    struct Hook
    {
        float X, Curl, Phase;
    };
    for (const Hook h : {Hook{0.045f, 0.105f, 0.0f}, Hook{0.955f, 0.895f, 1.4f}}) {
        if (s.Highlight.A > 0) {
            p.SetStrokeColor(s.Highlight);
            p.SetLineWidth(std::max(1.8f * st, 1.0f));
            p.BeginPath();
            p.MoveTo(at(h.X, 0.2f * hb));
            p.LineTo(at(h.X, 1.4f * hb));
            p.BezierCurveTo(at(h.X, 2.2f * hb), at(h.Curl, 2.2f * hb), at(h.Curl, 1.6f * hb));
            p.Stroke();
        }
        const float m = 0.72f + 0.28f * std::sin(h.Phase + 2.2f * s.T);
        LitLamp(p, at(h.Curl, 1.9f * hb), 1.6f * st, Fade(s.Lamp, m * s.Lift), 0.06f * s.U * m * s.Lift,
                s.Glow, 0.8f * m * s.Lift);
    }
    // 3. A swaying cord down each side with a tassel.
    for (int j = 0; j < 2; ++j) {
        const float x = j == 0 ? -0.014f : 1.014f;
        const float m = 0.01f * std::sin(1.2f * static_cast<float>(j) + 0.8f * s.T);
        const Color cord = Fade(s.Highlight, 0.75f);
        if (cord.A > 0) {
            p.SetStrokeColor(cord);
            p.SetLineWidth(std::max(st, 1.0f));
            p.BeginPath();
            p.MoveTo(at(x, hb));
            p.BezierCurveTo(at(x + m, 0.36f), at(x + m, 0.68f), at(x, 1.0f - 0.6f * fb));
            p.Stroke();
        }
        for (int k = -1; k <= 1; ++k)
            WorldInk::Line(p, at(x, 1.0f - 0.6f * fb),
                           at(x + m + 0.014f * static_cast<float>(k), 1.0f - 0.1f * fb), Fade(s.Metal, 0.85f),
                           st);
    }
    // 4. The flare's glow over the middle.
    FlareBloom(p, s, {0.5f, 0.5f}, 0.6f, 0.32f);
}

void SlotsWorldFrame::Steel(Painter2D& p, const Scene& s)
{
    const auto& at = s.At;
    const float hb = s.Hb, fb = s.Fb, st = s.Stroke;
    // 1. Riveted brackets in the four corners: left side, then right; top before bottom.
    for (const Vec2 side : {Vec2{0.006f, 1.0f}, Vec2{0.994f, -1.0f}}) {
        for (const Vec2 edge : {Vec2{0.006f, 1.0f}, Vec2{0.994f, -1.0f}}) {
            const float x = side.X, dir = side.Y, y = edge.X, vdir = edge.Y;
            Polyline(p, {at(x + 0.07f * dir, y), at(x, y), at(x, y + 0.14f * vdir)}, s.Metal, 2.2f * st);
            WorldInk::Disc(p, at(x + 0.03f * dir, y + 0.024f * vdir), 1.4f * st, s.Highlight);
            WorldInk::Disc(p, at(x + 0.03f * dir, y + 0.105f * vdir), 1.4f * st, s.Highlight);
        }
    }
    // 2. Hazard chevrons across the header.
    for (int j = 0; j < 8; ++j) {
        const float x = 0.3f + 0.052f * static_cast<float>(j);
        Polyline(p, {at(x, 0.8f * hb), at(x + 0.026f, 0.3f * hb), at(x + 0.052f, 0.8f * hb)},
                 Fade(s.Shade, 0.9f), 1.5f * st);
    }
    // 3. The warning lamp.
    const float strength = (0.6f + 0.25f * std::sin(2.4f * s.T)) * s.Lift;
    LitLamp(p, at(0.22f, 0.5f * hb), 2.0f * st, Fade(s.Lamp, strength), 0.05f * s.U * s.Lift, s.Glow,
            strength);
    // 4. The foot bar, bolted at both ends.
    const float y = 1.0f - 0.5f * fb;
    WorldInk::Line(p, at(0.1f, y), at(0.9f, y), Fade(s.Metal, 0.8f), 1.6f * st);
    WorldInk::Disc(p, at(0.1f, y), 1.6f * st, s.Highlight);
    WorldInk::Disc(p, at(0.9f, y), 1.6f * st, s.Highlight);
}

void SlotsWorldFrame::Valance(Painter2D& p, const Scene& s)
{
    const auto& at = s.At;
    const float hb = s.Hb, fb = s.Fb, st = s.Stroke;
    // 1. The market awning and 2. its top edge.
    Scallops(p, at, 8, 0.55f * hb, 1.15f * hb, Fade(s.Metal, 0.95f), Fade(s.Shade, 0.95f));
    WorldInk::Line(p, at(0, 0.002f), at(1, 0.002f), s.Highlight, 1.4f * st);
    // 3. Striped poles down both sides.
    for (const float x : {-0.014f, 1.014f})
        Dashes(p, at, x, 0.01f, 0.031f, hb, 0.062f, 1.0f - fb, 16, Fade(s.Highlight, 0.8f), 1.4f * st);
    // 4. Hanging scales at the left, swaying.
    const float y0 = 1.3f * hb;
    const float w = 0.018f * std::sin(0.75f * s.T);
    const Color brass = Fade(s.Lamp, 0.9f);
    WorldInk::Line(p, at(0.055f, y0), at(0.055f + w, y0 + 0.075f), brass, st);
    WorldInk::Line(p, at(0.005f + w, y0 + 0.075f), at(0.105f + w, y0 + 0.075f), brass, 1.3f * st);
    for (const float x : {0.005f, 0.105f})
        WorldInk::Ring(p, at(x + w, y0 + 0.105f), 0.017f * s.U, Fade(s.Lamp, 0.8f), st);
    // 5. The counter's edge.
    WorldInk::Line(p, at(0.02f, 1.0f - 0.45f * fb), at(0.98f, 1.0f - 0.45f * fb), Fade(s.Highlight, 0.85f),
                   2.0f * st);
    // 6. The flare's glow under the awning.
    FlareBloom(p, s, {0.5f, hb}, 0.22f, 0.5f);
}

void SlotsWorldFrame::Arch(Painter2D& p, const Scene& s)
{
    const auto& at = s.At;
    const float hb = s.Hb, fb = s.Fb, st = s.Stroke;
    constexpr int kScallops = 5;
    constexpr float kPitch = 0.1984f;
    // 1. The jewelled arch: up the left, five scallops deepest in the middle, down the right.
    if (s.Metal.A > 0) {
        const float depths[kScallops] = {0.9f * hb, 1.35f * hb, 1.75f * hb, 1.35f * hb, 0.9f * hb};
        p.SetStrokeColor(s.Metal);
        p.SetLineWidth(std::max(1.8f * st, 1.0f));
        p.BeginPath();
        p.MoveTo(at(0.004f, 1.6f * hb));
        p.LineTo(at(0.004f, 0.15f * hb));
        for (int i = 0; i < kScallops; ++i) {
            const float x0 = 0.004f + kPitch * static_cast<float>(i), d = depths[i];
            p.BezierCurveTo(at(x0, d), at(x0 + kPitch, d), at(x0 + kPitch, 0.15f * hb));
        }
        p.LineTo(at(0.996f, 1.6f * hb));
        p.Stroke();
    }
    // 2. Jewels whose pulse travels from one to the next.
    for (int i = 0; i < kScallops; ++i) {
        const float h = 0.5f + 0.5f * std::sin(1.4f * s.T - 0.8f * static_cast<float>(i));
        WorldInk::Disc(p, at(0.103f + kPitch * static_cast<float>(i), 0.62f * hb), (1.2f + h) * st,
                       Fade(s.Lamp, (0.5f + 0.5f * h) * s.Lift));
    }
    // 3. Pillars with a base bar and a swinging tassel.
    for (const Side side : {Side{-0.014f, 0.0f}, Side{1.014f, 2.0f}}) {
        const float x = side.X, foot = 1.0f - 0.4f * fb;
        WorldInk::Line(p, at(x, hb), at(x, foot), Fade(s.Metal, 0.75f), 1.4f * st);
        WorldInk::Line(p, at(x - 0.024f, foot), at(x + 0.024f, foot), s.Metal, 2.0f * st);
        const float w = 0.01f * std::sin(side.Phase + 0.9f * s.T);
        WorldInk::Line(p, at(x, 0.26f), at(x + w, 0.33f), Fade(s.Highlight, 0.8f), st);
        WorldInk::Disc(p, at(x + w, 0.345f), 1.5f * st, Fade(s.Lamp, 0.85f * s.Lift));
    }
    // 4. The flare's glow over the middle.
    FlareBloom(p, s, {0.5f, 0.5f}, 0.55f, 0.35f);
}

void SlotsWorldFrame::Pylons(Painter2D& p, const Scene& s)
{
    const auto& at = s.At;
    const float hb = s.Hb, fb = s.Fb, st = s.Stroke;
    // 1. Floodlight pylons, left then right: mast, lattice, lamp bank.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -0.016f : 1.016f;
        WorldInk::Line(p, at(x, 0.4f * hb), at(x, 1.0f - 0.3f * fb), s.Metal, 2.0f * st);
        Dashes(p, at, x, 0.014f, 0.037f, 0.4f * hb, 0.075f, 1.0f - fb, 14, Fade(s.Shade, 0.6f), st);
        const float a = 0.7f + 0.2f * std::sin(1.6f * static_cast<float>(i) + 1.1f * s.T);
        for (int k = 0; k < 2; ++k)
            for (int l = 0; l < 3; ++l)
                WorldInk::Disc(p,
                               at(x - 0.012f + 0.024f * static_cast<float>(k),
                                  0.15f * hb + 0.28f * hb * static_cast<float>(l)),
                               1.2f * st, Fade(s.Lamp, a * s.Lift));
        WorldInk::Bloom(p, at(x, 0.45f * hb), 0.09f * s.U * s.Lift, s.Glow, 0.8f * a * s.Lift);
    }
    // 2. The scoreboard.
    WorldInk::Box(p, at(0.26f, 0.12f * hb), at(0.74f, 0.88f * hb), Fade(s.Shade, 0.95f));
    WorldInk::Line(p, at(0.26f, 0.88f * hb), at(0.74f, 0.88f * hb), s.Highlight, st);
    // 3. Its lights, a chase sweeping across every two seconds.
    const float chase = 0.5f * s.T - std::floor(0.5f * s.T);
    for (int i = 0; i <= 10; ++i) {
        const float share = static_cast<float>(i) / 10.0f;
        const bool lit = std::abs(share - chase) < 0.12f;
        WorldInk::Disc(p, at(0.28f + 0.44f * share, 0.5f * hb), st,
                       lit ? Fade(s.Lamp, s.Lift) : Fade(s.Highlight, 0.35f));
    }
    // 4. The ground line.
    WorldInk::Line(p, at(0.02f, 1.0f - 0.4f * fb), at(0.98f, 1.0f - 0.4f * fb), Fade(s.Highlight, 0.8f),
                   1.6f * st);
}

void SlotsWorldFrame::Torana(Painter2D& p, const Scene& s)
{
    const auto& at = s.At;
    const float hb = s.Hb, fb = s.Fb, st = s.Stroke;
    // 1. Two garlands of beads sagging across the header, their colours cycling.
    const Color beads[3] = {Fade(s.Metal, 0.95f), Fade(s.Shade, 0.95f), Fade(s.Highlight, 0.95f)};
    for (int i = 0; i < 2; ++i) {
        const int last = 16 + 4 * i;
        const float fi = static_cast<float>(i);
        for (int j = 0; j <= last; ++j) {
            const float x = static_cast<float>(j) / static_cast<float>(last);
            const float y = 0.1f * hb + (0.55f + 0.35f * fi) * hb * std::sin(kPi * x);
            WorldInk::Disc(p, at(x, y), (1.3f - 0.25f * fi) * st, beads[j % 3]);
        }
    }
    // 2. Three hangings of three drops each, swaying.
    for (int i = 0; i < 3; ++i) {
        const float x = i == 0 ? 0.07f : i == 1 ? 0.5f : 0.93f;
        const float e = std::sin(1.7f * static_cast<float>(i) + 1.1f * s.T);
        for (int k = 0; k < 3; ++k) {
            const float h = 0.008f * e * static_cast<float>(k);
            const float y0 = 0.5f * hb + 0.03f * static_cast<float>(k);
            if (!BeginFill(p, Fade(k == 1 ? s.Shade : s.Highlight, 0.85f))) continue;
            p.MoveTo(at(x + h, y0));
            p.BezierCurveTo(at(x - 0.024f + h, y0 + 0.016f), at(x - 0.024f + h, y0 + 0.034f),
                            at(x + h, y0 + 0.044f));
            p.BezierCurveTo(at(x + 0.024f + h, y0 + 0.034f), at(x + 0.024f + h, y0 + 0.016f), at(x + h, y0));
            EndFill(p);
        }
    }
    // 3. Oil lamps in the bottom corners, their flames flickering.
    const float d = 0.25f * fb, yb = 1.0f - 0.25f * fb;
    for (const Side side : {Side{0.055f, 0.0f}, Side{0.945f, 2.1f}}) {
        const float x = side.X;
        if (BeginFill(p, Fade(s.Metal, 0.9f))) {
            p.MoveTo(at(x - 0.028f, yb - d));
            p.BezierCurveTo(at(x - 0.022f, yb), at(x + 0.022f, yb), at(x + 0.028f, yb - d));
            EndFill(p);
        }
        const float f = 0.7f + 0.3f * std::sin(side.Phase + 3.3f * s.T);
        LitLamp(p, at(x, yb - 0.55f * fb), 1.5f * st, Fade(s.Lamp, f * s.Lift), 0.045f * s.U * f * s.Lift,
                s.Glow, 0.7f * f * s.Lift);
    }
}

void SlotsWorldFrame::FlareGlow(Painter2D& p, SlotsWorld world, const Scene& s, float reach, float lift)
{
    switch (SlotsWorldOrLantern(world)) {
    case SlotsWorld::LanternNights:
        FlareBloom(p, s, {0.5f, 0.5f}, 0.6f, 0.32f, reach, lift);
        break;
    case SlotsWorld::FruitBazaar:
        FlareBloom(p, s, {0.5f, s.Hb}, 0.22f, 0.5f, reach, lift);
        break;
    case SlotsWorld::RanisJewels:
        FlareBloom(p, s, {0.5f, 0.5f}, 0.55f, 0.35f, reach, lift);
        break;
    default:
        break;
    }
}

} // namespace Casino::Games::SlotsLantern
