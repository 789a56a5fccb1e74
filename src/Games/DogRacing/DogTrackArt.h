#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::DogRacing {

// One lane of the sand track, drawn over the element's whole box in unit coordinates: sand, rake
// marks, light and shade bands, the starting trap, the lure rail (the lure itself on the top lane
// only) and the finish squares. Holds no colour; the style sheet gives:
//   text colour            sand; transparent: nothing is drawn
//   image tint colour      rake marks and light bands; transparent: the sand at 60 % of its alpha
//   left border colour     the starting trap; transparent: no trap
//   top border colour      the lure rail and lure; transparent: no rail
//   right border colour    the finish squares; transparent: no finish and no glow
//   bottom border colour   the lamp glow before the finish; transparent: no glow
// Two squares a lane with sand between, so stacked lanes make a chequered line.
class DogTrackArt final : public Platform::Ui::Element
{
public:
    // The screen's class for a lane's sand.
    static constexpr std::string_view BaseClass = "dr__sand";
    static constexpr int RakeLines = 16;
    static constexpr int Bands = 4;
    static constexpr int RailPosts = 11;
    static constexpr int GlowBands = 4;
    static constexpr float RakeFade = 0.6f;
    static constexpr float RailShade = 0.45f;
    static constexpr float RailLight = 0.45f;
    static constexpr float ShadeDarken = 0.3f;
    static constexpr float FinishFrom = 0.96f;

    DogTrackArt();

    [[nodiscard]] std::string_view TypeName() const override { return "DogTrackArt"; }

    // The lane that shows the lure; taken at the next drawing.
    [[nodiscard]] bool TopLane() const noexcept { return _topLane; }
    void SetTopLane(bool topLane) { _topLane = topLane; }

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    bool _topLane = false;
    Platform::Ui::Vec2 _lastSize;
};

} // namespace Casino::Games::DogRacing
