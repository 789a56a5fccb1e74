// The three hands' paths in box units: x runs from the forearm (0) to the fingertips (1).
#include "Games/Rps/RpsDuelElement.h"

#include <array>
#include <cmath>

namespace Casino::Games::Rps {

using Platform::Ui::Vec2;
using Verb = RpsHandStep::Verb;

namespace {

// The four step makers fill the fields that each verb reads: Move and Line use A alone, Curve uses
// all three points and Close none.
RpsHandStep Move(float u, float v)
{
    return {Verb::Move, {u, v}, {}, {}};
}

RpsHandStep Line(float u, float v)
{
    return {Verb::Line, {u, v}, {}, {}};
}

RpsHandStep Curve(Vec2 c1, Vec2 c2, Vec2 end)
{
    return {Verb::Curve, c1, c2, end};
}

RpsHandStep Close()
{
    return {Verb::Close, {}, {}, {}};
}

// The forearm stub widens from 0.28 tall at x = 0 to 0.36 at x = 0.30. The fist, palm and vee
// bodies begin at x = 0.26, so they overlap it by 0.04 and no gap opens at the wrist.
RpsHandPath Cuff()
{
    return {{Move(0, 0.40f), Line(0.30f, 0.36f), Line(0.30f, 0.72f), Line(0, 0.68f), Close()}, false};
}

// The order is the drawing order: cuff, filled body, then the knuckle crease as an open stroke
// that must come last to lie over the fill.
std::vector<RpsHandPath> FistPaths()
{
    return {
        Cuff(),
        {{Move(0.26f, 0.30f), Curve({0.42f, 0.20f}, {0.62f, 0.22f}, {0.68f, 0.30f}),
          Curve({0.80f, 0.28f}, {0.82f, 0.42f}, {0.72f, 0.44f}),
          Curve({0.82f, 0.46f}, {0.82f, 0.58f}, {0.72f, 0.60f}),
          Curve({0.80f, 0.64f}, {0.76f, 0.74f}, {0.66f, 0.74f}),
          Curve({0.60f, 0.84f}, {0.38f, 0.86f}, {0.26f, 0.78f}), Close()},
         false},
        {{Move(0.34f, 0.62f), Curve({0.46f, 0.54f}, {0.58f, 0.54f}, {0.66f, 0.58f})}, true},
    };
}

std::vector<RpsHandPath> PalmPaths()
{
    // Four fingers start at x = 0.60, just inside the palm's edge at 0.62, and the thumb starts
    // within its lower edge, so their square ends are buried in the body.
    return {
        Cuff(),
        {{Move(0.26f, 0.30f), Line(0.62f, 0.26f), Line(0.62f, 0.80f), Line(0.26f, 0.78f), Close()}, false},
        RpsDuelElement::Finger({0.60f, 0.28f}, {0.96f, 0.30f}, 0.11f),
        RpsDuelElement::Finger({0.60f, 0.41f}, {1.00f, 0.42f}, 0.11f),
        RpsDuelElement::Finger({0.60f, 0.54f}, {0.97f, 0.55f}, 0.11f),
        RpsDuelElement::Finger({0.60f, 0.67f}, {0.90f, 0.69f}, 0.10f),
        RpsDuelElement::Finger({0.40f, 0.76f}, {0.66f, 0.94f}, 0.11f),
    };
}

std::vector<RpsHandPath> VeePaths()
{
    return {
        Cuff(),
        {{Move(0.26f, 0.34f), Curve({0.44f, 0.26f}, {0.62f, 0.30f}, {0.64f, 0.40f}), Line(0.64f, 0.72f),
          Curve({0.58f, 0.84f}, {0.36f, 0.86f}, {0.26f, 0.78f}), Close()},
         false},
        RpsDuelElement::Finger({0.58f, 0.40f}, {1.00f, 0.16f}, 0.10f),
        RpsDuelElement::Finger({0.58f, 0.54f}, {1.00f, 0.60f}, 0.10f),
        {{Move(0.34f, 0.66f), Curve({0.44f, 0.60f}, {0.54f, 0.60f}, {0.62f, 0.64f})}, true},
    };
}

} // namespace

RpsHandPath RpsDuelElement::Finger(Vec2 from, Vec2 to, float thickness)
{
    const float dx = to.X - from.X;
    const float dy = to.Y - from.Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negated test so that a NaN length is refused along with zero; the division
    // below needs a positive length.
    if (!(length > 0)) return {};
    // Half the thickness along the normal of the finger's direction. From (0, 0) to (1, 0) with
    // thickness 0.1 this is (0, 0.05), so the corners lie at y = 0.05 and y = -0.05.
    const Vec2 off{-dy / length * thickness / 2, dx / length * thickness / 2};
    return {{Move(from.X + off.X, from.Y + off.Y), Line(to.X + off.X, to.Y + off.Y),
             Line(to.X - off.X, to.Y - off.Y), Line(from.X - off.X, from.Y - off.Y), Close()},
            false};
}

const std::vector<RpsHandPath>& RpsDuelElement::PathsOf(RpsHandShape shape)
{
    // Built once, on the first call, and kept until the program ends, so the returned references
    // stay valid for callers that hold them.
    static const std::array<std::vector<RpsHandPath>, 4> kPaths{
        FistPaths(), PalmPaths(), VeePaths(), {Cuff()}};
    switch (shape) {
    case RpsHandShape::Fist:
        return kPaths[0];
    case RpsHandShape::Palm:
        return kPaths[1];
    case RpsHandShape::Vee:
        return kPaths[2];
    }
    // Reached by a number cast to the enum that names no shape, such as 7.
    return kPaths[3];
}

} // namespace Casino::Games::Rps
