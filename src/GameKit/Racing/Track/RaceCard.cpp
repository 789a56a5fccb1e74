/*
 * Turns a card, a market and one or two runner numbers into the texts, price key and JSON of a
 * bet. Runner lookups go through Find, a linear scan that gives null for a number off the card,
 * and each caller turns that null into its own fallback. The market is tested for Win and Place
 * first, so whatever is left takes the forecast path. Chances are held as fractions or
 * whole-percent weights and become text only in Percent.
 */
#include "GameKit/Racing/Track/RaceCard.h"

#include "GameKit/Framework/InstantReplies.h"

#include <array>
#include <charconv>
#include <utility>

namespace Casino::Games::Racing {

namespace {

struct MarginWords
{
    std::string_view Code;
    std::string_view Words;
};

constexpr std::array<MarginWords, 8> kMargins{{
    {"nose", "a nose"},
    {"short_head", "a short head"},
    {"head", "a head"},
    {"neck", "a neck"},
    {"half_length", "half a length"},
    {"one_length", "a length"},
    {"two_lengths", "two lengths"},
    {"three_plus", "three lengths or more"},
}};

// The caller chooses the text for a runner off the card: Label passes the number itself for win
// and place, and "?" for a forecast.
std::string NameOr(RaceCard::Card card, int32_t number, std::string_view offCard)
{
    if (const CardEntry* entry = RaceCard::Find(card, number)) return std::string(entry->Name);
    return std::string(offCard);
}

} // namespace

std::string RaceCard::Percent(double p)
{
    // Shortest-free fixed form: the same digits whatever the process locale says.
    std::array<char, 64> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), p * 100.0, std::chars_format::fixed, 2);
    // Reached when the digits do not fit the 64-character buffer; a chance within 0..1 needs at
    // most six, as in "100.00".
    if (error != std::errc()) return "%";
    return std::string(text.data(), end) + "%";
}

std::optional<std::string> RaceCard::MarginLabel(const std::optional<std::string>& code)
{
    if (!code) return std::nullopt;
    for (const MarginWords& row : kMargins)
        if (row.Code == *code) return std::string(row.Words);
    // An unknown code is shown raw rather than dropped, so a margin without a row in kMargins
    // still reads as something.
    return code;
}

bool RaceCard::IsPhoto(const std::optional<std::string>& code)
{
    return code && (*code == "nose" || *code == "short_head");
}

std::string RaceCard::Ordinal(int32_t place)
{
    switch (place) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(place) + "th";
    }
}

const CardEntry* RaceCard::Find(Card card, int32_t number)
{
    for (const CardEntry& entry : card)
        if (entry.Number == number) return &entry;
    return nullptr;
}

double RaceCard::ForecastProbability(Card card, int32_t first, int32_t second)
{
    // One runner cannot fill both places. Without this test a runner of weight 50 paired with
    // itself would give 0.5 × 50/50 = 0.5.
    if (first == second) return 0;
    const CardEntry* a = Find(card, first);
    const CardEntry* b = Find(card, second);
    // A first runner of weight 100 leaves nothing for the others, and the division below would be
    // by zero.
    if (a == nullptr || b == nullptr || a->Weight >= 100) return 0;
    // Once the first runner is out, the second is drawn from the remaining weight: weights 40 and
    // 25 give 0.4 × 25/60, about 0.1667, which Percent writes as "16.67%".
    return (a->Weight / 100.0) * (b->Weight / (100.0 - a->Weight));
}

std::string RaceCard::WinChanceLabel(const CardEntry& entry)
{
    return Percent(entry.Weight / 100.0);
}

std::string RaceCard::PlaceChanceLabel(const CardEntry& entry)
{
    // PlaceProbability is already a fraction, so unlike Weight it is not divided by 100 here.
    return Percent(entry.PlaceProbability);
}

Net::JsonValue RaceCard::SelectionJson(RaceMarket market, int32_t first, int32_t second)
{
    Net::JsonValue json = Net::JsonValue::Object();
    if (market == RaceMarket::Win || market == RaceMarket::Place) {
        json.Set("type", market == RaceMarket::Win ? "win" : "place");
        json.Set("runner", first);
        return json;
    }
    json.Set("type", "forecast");
    json.Set("first", first);
    json.Set("second", second);
    return json;
}

std::string RaceCard::SelectionKey(RaceMarket market, int32_t first, int32_t second)
{
    if (market == RaceMarket::Win) return "win_" + std::to_string(first);
    if (market == RaceMarket::Place) return "place_" + std::to_string(first);
    // The order of the runners is part of the key: "fc_2_5" and "fc_5_2" are different bets.
    return "fc_" + std::to_string(first) + "_" + std::to_string(second);
}

std::string RaceCard::Label(Card card, RaceMarket market, int32_t first, int32_t second)
{
    if (market == RaceMarket::Win) return "WIN  " + NameOr(card, first, std::to_string(first));
    if (market == RaceMarket::Place) return "PLACE  " + NameOr(card, first, std::to_string(first));
    return "FORECAST  " + NameOr(card, first, "?") + " then " + NameOr(card, second, "?");
}

std::string RaceCard::ChanceLine(Card card, RaceMarket market, int32_t first, int32_t second)
{
    const std::string separator(kSeparator);
    if (market == RaceMarket::Win || market == RaceMarket::Place) {
        const CardEntry* entry = Find(card, first);
        const bool win = market == RaceMarket::Win;
        std::string line = (win ? "Finishes first" : "Finishes first or second") + separator;
        // For a runner off the card the line ends at the separator, while the forecast below would
        // still print "0.00%".
        if (entry != nullptr) line += win ? WinChanceLabel(*entry) : PlaceChanceLabel(*entry);
        return line;
    }
    return "First and second, in that order" + separator + Percent(ForecastProbability(card, first, second));
}

std::vector<int32_t> RaceCard::ReadOrder(const Net::JsonValue& order)
{
    return Client::Framework::InstantReplies::ReadInts(order, 0);
}

std::vector<std::optional<std::string>> RaceCard::ReadNames(const Net::JsonValue& names)
{
    return Client::Framework::InstantReplies::ReadStrings(names);
}

} // namespace Casino::Games::Racing
