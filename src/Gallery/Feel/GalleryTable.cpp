/*
 * Dresses up to three sample felts, each looked up by name and built independently of the others.
 * The first shows seat and bet spots with chip stacks driven by small tables, the second a dealt
 * hand, the ghosts of a previous hand and glossed controls, the third the patti rail, buttons and
 * plaque. Most art is attached through static In or All calls on a host element, and the result is
 * configured only where the sample departs from the plain look. The cards are fixed codes, so the
 * same hand is shown each time.
 */
#include "Gallery/Feel/GalleryTable.h"

#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Shared/ControlFace.h"
#include "GameArt/Shared/GildedRailElement.h"
#include "GameArt/Shared/PattiGlossElement.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/LastHand.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameArt/Table/TableShoeElement.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Gallery {
using namespace Casino::Games;
using namespace Casino::Games::Shared;

namespace {

using Platform::Ui::Element;
using Table::Card;

// Chips on the five seat spots, left to right (the middle two seats are taken).
constexpr std::array<int, 5> kSeatChips{1, 2, 6, 4, 3};
// Runs parallel to kSeatChips: one index picks the chips, the taken flag and the "table-spot-"
// element. Change the lengths together, because the loop is bounded by kSeatChips alone.
constexpr std::array<bool, 5> kSeatTaken{false, true, true, false, false};
constexpr std::array<int, 2> kBetChips{5, 2};

void BuildFurniture(Element& felt)
{
    (void)Table::FeltArtElement::In(&felt);
    (void)Table::TableShoeElement::In(&felt);
    (void)Cards::Dress::TableOrnamentElement::In(&felt, false);
    for (std::size_t i = 0; i < kSeatChips.size(); ++i) {
        Element* host = felt.Q<Element>("table-spot-" + std::to_string(i));
        // A missing host skips just its own entry. Without "table-spot-2", spot 3 still gets its 4
        // chips, since the index comes from the name and not from the hosts found.
        if (host == nullptr) continue;
        auto spot = Table::SeatSpotElement::In(host);
        spot->SetOccupied(kSeatTaken[i]);
        // The stack is attached to the spot, not to the host, so the spot has to exist first.
        Table::ChipStackElement::In(spot.get())->SetChips(kSeatChips[i]);
    }
    for (std::size_t i = 0; i < kBetChips.size(); ++i) {
        Element* host = felt.Q<Element>("table-bet-" + std::to_string(i));
        if (host == nullptr) continue;
        // Bet spots use the same element as the seats with an extra class, and their taken state
        // is not set.
        auto spot = Table::SeatSpotElement::In(host, "table-spot--bet");
        Table::ChipStackElement::In(spot.get())->SetChips(kBetChips[i]);
    }
}

void BuildDressed(Element& felt)
{
    Table::FeltArtElement::In(&felt)->SetFocus(Table::FeltFocus::Top);
    (void)Cards::Dress::TableOrnamentElement::In(&felt, true);
    (void)Table::TableShoeElement::In(&felt, "shoe--left");
    if (Element* ghosts = felt.Q<Element>("table-last-hand")) {
        const std::vector<std::string> previous{"Kh", "Qs", "zz", "9d"}; // the bad code is dropped
        // Four codes go in and three ghosts come out: Kh, Qs and 9d.
        Table::LastHand::Paint(ghosts, Table::LastHand::Decode(previous), "pcard--sm");
    }
    if (Element* hand = felt.Q<Element>("table-hand")) {
        hand->Clear(); // building again deals afresh
        const std::vector<std::string> dealt{"As", "10h", "Jc"};
        for (const Card card : Card::ParseAll(dealt)) {
            auto element = std::make_shared<Table::PlayingCardElement>();
            element->Set(card, false);
            hand->Add(element);
        }
        // This card is never given a value through Set, unlike the three before it, so the hand
        // ends with four cards, one of them showing its back.
        hand->Add(std::make_shared<Table::PlayingCardElement>()); // still face down
    }
    Cards::Dress::ControlGlossElement::All(&felt, "table-ctrl", false);
    Cards::Dress::ControlGlossElement::All(&felt, "table-ctrl--soft", true);
}

void BuildPatti(Element& felt)
{
    (void)Table::FeltArtElement::In(&felt);
    // The rail is lit here to show its highlighted look.
    GildedRailElement::In(&felt)->SetLit(true);
    constexpr std::array<std::string_view, 2> cta{"act-play", "act-fold"};
    constexpr std::array<std::string_view, 2> plain{"slip-minus", "slip-plus"};
    // The flag separates the two groups: the play and fold actions get true, the stake buttons
    // false. The plaque below is glossed with true as well.
    PattiGlossElement::All(&felt, true, cta);
    PattiGlossElement::All(&felt, false, plain);
    if (Element* plaque = felt.Q<Element>("patti-jackpot")) {
        (void)ControlFace::Ramp(plaque, "j3p-grad--plaque");
        (void)PattiGlossElement::In(plaque, true);
    }
}

} // namespace

void BuildTable(Element& section)
{
    if (Element* felt = section.Q<Element>("table-felt")) BuildFurniture(*felt);
    if (Element* felt = section.Q<Element>("table-dressed")) BuildDressed(*felt);
    if (Element* felt = section.Q<Element>("table-patti")) BuildPatti(*felt);
}

} // namespace Casino::Gallery
