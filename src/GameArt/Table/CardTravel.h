#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Table {

class TableShoeElement;

// The flight of a card or chip onto its place: the element waits at its source point (offset
// and tilted, classed "is-travelling"), then after the delay drops its offset so that the style
// sheets' translation and rotation transition carries it home, with a tick (and the shoe's pulse).
class CardTravel
{
public:
    CardTravel() = delete;

    static constexpr std::string_view kTravellingClass = "is-travelling";
    static constexpr float ShoeTilt = -13.0f; // degrees
    static constexpr float ShoeVolume = 0.22f;

    // The landing tick plays through feedback (null: the process's sound service).

    // From the shoe's mouth (read when the flight starts), tilted -13 degrees, the shoe pulsed at
    // release, the tick at 0.22. No shoe: nothing at all.
    static void FromShoe(Platform::Ui::Element* card, TableShoeElement* shoe, int64_t delayMs,
                         std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr);
    // From a world point, no shoe. No element or no point function: nothing.
    static void FromPoint(Platform::Ui::Element* element, std::function<Platform::Ui::Vec2()> fromWorld,
                          int64_t delayMs, float tiltDegrees, float volume,
                          std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr);

    // The flight both share; shoe may be null.
    static void Fly(Platform::Ui::Element* element, std::function<Platform::Ui::Vec2()> fromWorld,
                    int64_t delayMs, float tiltDegrees, TableShoeElement* shoe, float volume,
                    std::shared_ptr<Client::Feel::GameFeedback> feedback = nullptr);
};

} // namespace Casino::Games::Table
