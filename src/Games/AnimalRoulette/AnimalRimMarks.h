#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::AnimalRoulette {

// Short text marks around a wheel's rim, one per segment, each centred on its segment and turned
// to follow the rim; children of the wheel, so they turn with it. The marks size themselves to the
// room on the rim; with too little room for a readable size the ring is "is-crowded" and the
// style sheet decides what shows. Main thread.
class AnimalRimMarks final : public Platform::Ui::Element
{
public:
    // The marks sit this far from the band's inner edge to its outer edge.
    static constexpr float kBandDepth = 0.7f;
    // Each mark needs this many times its font size of arc.
    static constexpr float kRoomFactor = 1.3f;
    // Crowded below this share of the style sheet's size.
    static constexpr float kCrowdedShare = 0.72f;
    // A new size is applied only past this many pixels of change.
    static constexpr float kFitEpsilon = 0.5f;

    // The ring laid over wheel across the band from inner to outer (shares of the radius), as its
    // last child; none for a missing wheel or no marks.
    static std::shared_ptr<AnimalRimMarks>
    Attach(Platform::Ui::Element* wheel, const std::vector<std::string>& marks, float inner, float outer);

    AnimalRimMarks(float inner, float outer) : _inner(inner), _outer(outer) {}

    void Place();
    void PlaceOne(int index);
    void FitType();
    // The radius of the circle through the marks' centres, in pixels; 0 without a laid-out box.
    [[nodiscard]] float RingRadius() const;

private:
    float _inner;
    float _outer;
    // The marks' size as the sheet gives it, learned on the first fit.
    float _baseEm = 0;
};

} // namespace Casino::Games::AnimalRoulette
