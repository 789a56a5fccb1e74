/*
 * Converts the JSON outcome of an instant bet into plain records of texts, numbers and lists. From
 * is the entry point: it reads the outer fields itself and passes lines and the bonus to LineFrom
 * and BonusFrom, which free spins use in turn for their own lines and windows. Reading is lenient,
 * so a value that should be a list but is not becomes an empty one. Only a reply without an
 * instant state is turned into a failure. Multipliers, payout and balance stay text, so no
 * precision is lost here.
 */
#include "Games/SlotsBatch/SlotsBatchRecords.h"

#include "GameKit/Framework/InstantReplies.h"
#include "Json/JsonValue.h"
#include "Models/BalanceFigure.h"
#include "Models/BetResponse.h"

namespace Casino::Games::SlotsBatch {

using Client::Framework::InstantReplies;
using Net::JsonValue;

namespace {

// A number, a numeric string or a bool's text; empty for null, arrays and objects.
std::string TextOf(const JsonValue& value)
{
    return value.AsString("");
}

std::vector<int32_t> NumbersOf(const JsonValue& value)
{
    // An item that cannot be read takes the fallback 0 and is not skipped, so the others keep
    // their positions.
    std::vector<int32_t> numbers;
    if (!value.IsArray()) return numbers;
    for (const JsonValue& item : value)
        numbers.push_back(item.AsInt(0));
    return numbers;
}

std::vector<std::string> TextsOf(const JsonValue& value)
{
    // Unreadable items become empty texts and keep their place, so an index still means the same
    // row or reel.
    std::vector<std::string> texts;
    if (!value.IsArray()) return texts;
    for (const JsonValue& item : value)
        texts.push_back(TextOf(item));
    return texts;
}

SlotsBatchWindow WindowOf(const JsonValue& value)
{
    // The outer list holds columns. A column that is no array turns into an empty one, so the
    // columns after it do not shift, but their lengths may differ.
    SlotsBatchWindow window;
    if (!value.IsArray()) return window;
    for (const JsonValue& column : value)
        window.push_back(TextsOf(column));
    return window;
}

std::vector<SlotsBatchLine> LinesOf(const JsonValue& value)
{
    std::vector<SlotsBatchLine> lines;
    if (!value.IsArray()) return lines;
    for (const JsonValue& line : value)
        lines.push_back(SlotsBatchResult::LineFrom(line));
    return lines;
}

// Only a JSON true or a non-zero number; AsBool gives text its fallback.
bool IsTrue(const JsonValue& value)
{
    return (value.IsBool() || value.IsNumber()) && value.AsBool(false);
}

} // namespace

SlotsBatchLine SlotsBatchResult::LineFrom(const JsonValue& line)
{
    // Nothing is rejected here: a line with unreadable fields is still returned, with 0 or empty
    // text in them.
    SlotsBatchLine read;
    read.Line = line["line"].AsInt(0);
    read.Rows = NumbersOf(line["rows"]);
    read.Symbols = TextsOf(line["symbols"]);
    read.Category = TextOf(line["category"]);
    read.Key = TextOf(line["key"]);
    read.Multiplier = TextOf(line["multiplier"]);
    return read;
}

SlotsBatchBonus SlotsBatchResult::BonusFrom(const JsonValue& bonus)
{
    SlotsBatchBonus read;
    // There are three results: null leaves Present false, a bonus that was not triggered sets
    // Present alone, and a triggered one has its details read as well.
    if (bonus.IsNull()) return read;
    read.Present = true;
    // Returning here leaves the symbol, the spins and the multipliers at their defaults, even if
    // the reply carries them.
    if (!IsTrue(bonus["triggered"])) return read;
    read.Triggered = true;
    read.Symbol = TextOf(bonus["symbol"]);
    // This is the number the reply states, not the length of Spins, which is filled separately
    // below and stays empty if the list is missing.
    read.FreeSpins = bonus["freeSpins"].AsInt(0);
    read.SpinMultiplier = TextOf(bonus["spinMultiplier"]);
    read.Multiplier = TextOf(bonus["multiplier"]);
    const JsonValue spins = bonus["spins"];
    if (spins.IsArray()) {
        for (const JsonValue& spin : spins) {
            SlotsBatchFreeSpin free;
            free.Stops = NumbersOf(spin["stops"]);
            free.Window = WindowOf(spin["window"]);
            free.Lines = LinesOf(spin["lines"]);
            free.Multiplier = TextOf(spin["multiplier"]);
            // The record is local to this pass of the loop, so its lists can be moved and need no
            // copy.
            read.Spins.push_back(std::move(free));
        }
    }
    return read;
}

SlotsBatchResult SlotsBatchResult::From(const Models::BetResponse& reply)
{
    // This check must stay ahead of the dereference below, as Instant may be empty.
    if (!reply.Instant)
        return InstantReplies::Failed<SlotsBatchResult>(InstantReplies::kMalformedResponse, std::nullopt);
    const Models::InstantBetState& state = *reply.Instant;
    const JsonValue& outcome = state.Outcome;
    SlotsBatchResult result;
    result.BetId = InstantReplies::BetIdText(state.BetId);
    result.Machine = TextOf(outcome["machine"]);
    result.Stops = NumbersOf(outcome["stops"]);
    result.Window = WindowOf(outcome["window"]);
    result.Lines = LinesOf(outcome["lines"]);
    const JsonValue scatter = outcome["scatter"];
    // The presence of the scatter object is the flag, so Scattered is true even when its
    // multiplier cannot be read and stays empty.
    result.Scattered = !scatter.IsNull();
    if (result.Scattered) result.ScatterMultiplier = TextOf(scatter["multiplier"]);
    result.Bonus = BonusFrom(outcome["bonus"]);
    // A missing total becomes the wire form of zero and not an empty text, unlike the multipliers
    // of lines and the bonus.
    result.Multiplier =
        state.Multiplier ? state.Multiplier->ToWire() : std::string(InstantReplies::kZeroWire);
    result.Payout = state.Payout ? state.Payout->ToWire() : std::string(InstantReplies::kZeroWire);
    // The state reads a missing balance as zero; the reply itself tells whether there was one.
    if (const std::optional<Models::Money> balance = Models::BalanceFigure::Read(reply.Raw["balance"]))
        result.Balance = balance->ToWire();
    // If the reply had no readable balance, Balance is still at its default here, which differs
    // from a balance of zero.
    return result;
}

} // namespace Casino::Games::SlotsBatch
