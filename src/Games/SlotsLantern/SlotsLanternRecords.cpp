/*
 * Reads the server's bet reply into a SlotsResult and tells whether its reel window can be shown.
 * From takes the spin from the instant state's outcome, and the balance and fairness values from
 * the raw reply. The small readers tolerate malformed JSON by falling back to empty or zero
 * values, so From does not reject a bad window itself; WindowWhole has to be asked for that.
 */
#include "Games/SlotsLantern/SlotsLanternRecords.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Json/JsonValue.h"
#include "Models/BalanceFigure.h"
#include "Models/BetResponse.h"

#include <utility>

namespace Casino::Games::SlotsLantern {

using Client::Framework::InstantReplies;
using Net::JsonValue;

namespace {

// Minimum sizes: a larger window still counts as whole.
constexpr std::size_t kWholeReels = 3;
constexpr std::size_t kWholeRows = 3;

// Missing, null and non-array members read as empty arrays; an element that is no number (or
// numeric text) reads 0.
std::vector<int32_t> Ints(const JsonValue& array)
{
    std::vector<int32_t> out;
    if (!array.IsArray()) return out;
    // Each item gives one entry, so positions survive a bad one: [4, null, 17] becomes 4, 0, 17.
    for (const JsonValue& item : array.GetItems())
        out.push_back(item.AsInt(0));
    return out;
}

// A string's text, a number's lexeme, "true" or "false"; empty for anything else.
std::vector<std::string> Strings(const JsonValue& array)
{
    std::vector<std::string> out;
    if (!array.IsArray()) return out;
    for (const JsonValue& item : array.GetItems())
        out.push_back(item.AsString(""));
    return out;
}

std::vector<std::vector<std::string>> Window(const JsonValue& array)
{
    std::vector<std::vector<std::string>> out;
    if (!array.IsArray()) return out;
    // A reel that is no array becomes an empty list instead of being dropped, so later reels keep
    // their index and WindowWhole can refuse the window.
    for (const JsonValue& reel : array.GetItems())
        out.push_back(Strings(reel));
    return out;
}

std::vector<SlotsLine> Lines(const JsonValue& array)
{
    std::vector<SlotsLine> out;
    if (!array.IsArray()) return out;
    for (const JsonValue& item : array.GetItems()) {
        // An item with missing members still yields a line, with zeros and empty texts in their
        // place.
        SlotsLine line;
        line.Line = item["line"].AsInt(0);
        line.Rows = Ints(item["rows"]);
        line.Symbols = Strings(item["symbols"]);
        line.Category = item["category"].AsString("");
        line.Key = item["key"].AsString("");
        line.Multiplier = item["multiplier"].AsString("");
        out.push_back(std::move(line));
    }
    return out;
}

// A fairness member's text, none when it is missing or not text-like.
std::optional<std::string> Fair(const JsonValue& fairness, std::string_view key)
{
    // Read without a fallback, unlike the texts above, so that a missing member stays distinct
    // from an empty one.
    return fairness[key].AsString();
}

} // namespace

bool SlotsResult::WindowWhole() const
{
    if (Window.size() < kWholeReels) return false;
    for (std::size_t reel = 0; reel < kWholeReels; ++reel) {
        // The size is checked before the rows are indexed; a symbol that Strings could not read is
        // empty text and fails the test below.
        if (Window[reel].size() < kWholeRows) return false;
        for (std::size_t row = 0; row < kWholeRows; ++row)
            if (Window[reel][row].empty()) return false;
    }
    return true;
}

SlotsResult SlotsResult::From(const Models::BetResponse& reply)
{
    // Must come first, as the instant state is dereferenced right after.
    if (!reply.Instant)
        return InstantReplies::Failed<SlotsResult>(InstantReplies::kMalformedResponse, std::nullopt);
    const Models::InstantBetState& state = *reply.Instant;
    const JsonValue& outcome = state.Outcome;
    SlotsResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Stops = Ints(outcome["stops"]);
    // Qualified with the namespace because inside this member function the plain name means the
    // field, not the reader; the same goes for Lines.
    result.Window = SlotsLantern::Window(outcome["window"]);
    result.Lines = SlotsLantern::Lines(outcome["lines"]);
    const JsonValue scatter = outcome["scatter"];
    // A scatter counts by being present and not null, even when its multiplier cannot be read.
    result.Scattered = outcome.Has("scatter") && !scatter.IsNull();
    if (result.Scattered) result.ScatterMultiplier = scatter["multiplier"].AsString();
    // A missing multiplier or payout becomes the zero text, so neither field is left empty for
    // want of a value.
    result.Multiplier =
        state.Multiplier ? state.Multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
    result.Payout = state.Payout ? state.Payout->ToWire() : std::string(InstantReplies::kZeroWire);
    // The state reads a missing balance as zero; the reply itself tells whether there was one.
    if (const std::optional<Models::Money> balance = Models::BalanceFigure::Read(reply.Raw["balance"]))
        result.Balance = balance->ToWire();
    const JsonValue fairness = reply.Raw["fairness"];
    // Without a fairness object the four fields keep their defaults.
    if (fairness.IsObject()) {
        result.SeedHash = Fair(fairness, "seedHash");
        result.ClientSeed = Fair(fairness, "clientSeed");
        result.Nonce = Fair(fairness, "nonce");
        result.Algo = Fair(fairness, "algo");
    }
    return result;
}

} // namespace Casino::Games::SlotsLantern
