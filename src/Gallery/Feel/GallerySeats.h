#pragma once

namespace Platform::Ui {
class Element;
}

namespace Casino::Gallery {

// Fills the seats-and-balls section of the gallery (assets/UI/FeelGallery/Seats.xml): seat faces
// in every state (empty, human, bot, on turn with and without a known time, away, own seat, the
// four colour slots) and draw balls at rest and in motion (sockets, balls, one held up spinning,
// one falling). Stages are found by name ("seats-states", "seats-colours", "balls-rest",
// "balls-motion"); missing ones are skipped. The moving balls keep their motions alive for as
// long as their elements live.
void BuildSeats(Platform::Ui::Element& section);

} // namespace Casino::Gallery
