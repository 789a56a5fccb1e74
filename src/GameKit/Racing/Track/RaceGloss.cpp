/*
 * Finds a race screen's controls by class or name and lays gradient layers into them. Dress sends
 * the buttons and the stake box through Gloss and handles the course itself, since that layer is
 * radial and has to be placed relative to the track. Both paths mark the host with BoundClass, so
 * a repeated Dress only touches hosts that are new since the last one.
 */
#include "GameKit/Racing/Track/RaceGloss.h"

#include "Feel/Depth/GradientFill.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::Racing {

using Client::Feel::GradientFill;
using Client::Feel::GradientRamp;
using Client::Feel::GradientShape;
using Platform::Ui::Element;

namespace {

std::string GlossClass(std::string_view prefix)
{
    return std::string(prefix) + "__gloss";
}

} // namespace

std::string RaceGloss::BoundClass(std::string_view prefix)
{
    return "is-" + std::string(prefix) + "-glossed";
}

void RaceGloss::Gloss(Element* host, std::string_view prefix, std::string_view variant)
{
    const std::string bound = BoundClass(prefix);
    // Accepting null lets Dress pass a lookup result straight in. The mark depends on the prefix,
    // so another prefix would add its own layer.
    if (host == nullptr || host->HasClass(bound)) return;
    host->AddClass(bound);
    auto layer = GradientFill::In(host, GradientRamp::Surface, GradientShape::Vertical);
    layer->AddClass(GlossClass(prefix));
    if (!variant.empty()) layer->AddClass(variant);
}

void RaceGloss::Dress(Element* root, std::string_view prefix, std::string_view runnerClass)
{
    if (root == nullptr) return;
    for (std::string_view className :
         {std::string_view("chip"), std::string_view("betslip__step"), runnerClass})
        for (auto* button : root->Query<Platform::Ui::Button>({}, className))
            Gloss(button, prefix);
    const std::string p(prefix);
    Gloss(root->Q<Element>({}, p + "__stake"), prefix, p + "__gloss--well");

    Element* course = root->Q<Element>({}, p + "__course");
    Element* track = root->Q<Element>("track");
    const std::string bound = BoundClass(prefix);
    // The course is marked only once the track is found too, so a Dress made before "track" exists
    // leaves the course open for a later call.
    if (course == nullptr || track == nullptr || course->HasClass(bound)) return;
    course->AddClass(bound);
    auto floodlight = GradientFill::In(course, GradientRamp::Surface, GradientShape::Radial);
    floodlight->AddClass(GlossClass(prefix));
    floodlight->AddClass(p + "__gloss--floodlight");
    floodlight->PlaceInFront(*track);
}

} // namespace Casino::Games::Racing
