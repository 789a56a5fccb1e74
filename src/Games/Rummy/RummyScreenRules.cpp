/*
 * Turns table state, hand and result into plain values that the Rummy screen draws or obeys,
 * without touching an element itself. The panels, controls, card choice, hand groups, clock
 * fraction and outcome depend only on their arguments. The declare arm, the dealing and the hand
 * history keep state between calls, so their answers depend on what came before. At the end of a
 * hand, RummyOutcome::Of reads the result, the screen builds a row from it, and RummyHandHistory
 * stores that row and hands it back for the rail.
 */
#include "Games/Rummy/RummyScreenRules.h"

#include "Games/Rummy/RummyTexts.h"

#include <algorithm>
#include <unordered_set>

namespace Casino::Games::Rummy {

using Models::TableState;

RummyPanels RummyPanels::For(std::optional<TableState> heldState)
{
    // These lists fill the fields by position: Lobby, Waiting, Table, DockGone. Reordering the
    // fields in the struct would silently change what each line shows.
    if (!heldState) return {true, false, false, true};
    switch (*heldState) {
    case TableState::Waiting:
    case TableState::Starting:
        return {false, true, false, false};
    case TableState::InProgress:
    case TableState::Complete:
        return {false, false, true, false};
    // Listed by name with no default, so a compiler that checks enum switches can point at a newly
    // added state. DockGone stays false here, unlike in the lobby.
    case TableState::Unknown:
        break;
    }
    return {};
}

RummyControls RummyControls::For(bool hasView, RummyPhase phase, bool busy, bool hasOpenTop, bool chosen,
                                 bool canDeclare)
{
    RummyControls c;
    if (!hasView) return c;
    // The rows follow the phase alone, the buttons also need busy to be false. In the draw phase
    // with a request running, DrawRow stays true while DrawClosed, DrawOpen and Drop are false, so
    // the row does not vanish during the wait.
    c.DrawRow = phase == RummyPhase::Draw;
    c.DiscardRow = phase == RummyPhase::Discard;
    const bool drawing = c.DrawRow && !busy;
    const bool discarding = c.DiscardRow && !busy;
    c.DrawClosed = drawing;
    c.Drop = drawing;
    c.DrawOpen = drawing && hasOpenTop;
    c.Discard = discarding && chosen;
    c.Declare = discarding && chosen && canDeclare;
    return c;
}

RummySelection RummySelection::Tap(bool hasView, RummyPhase phase, int32_t selected, int32_t cardId,
                                   bool blocked)
{
    // Tested before the phase, so a blocked card gets this message in any phase. Both refusals
    // return the old choice unchanged.
    if (blocked) return {selected, "You cannot throw back the card you just took from the pile."};
    if (!hasView || phase != RummyPhase::Discard) return {selected, "Draw a card first."};
    // A second tap on the chosen card clears it: with 7 selected, tapping 7 gives -1 and tapping 9
    // gives 9.
    return {selected == cardId ? -1 : cardId, {}};
}

RummyDeclareArm::Step RummyDeclareArm::Press(bool allowed, RummyPhase phase, bool chosen)
{
    // Ignored and Refused leave the armed flag as it was; taking it back is up to the caller
    // through Disarm.
    if (!allowed || phase != RummyPhase::Discard) return Step::Ignored;
    if (!chosen) return Step::Refused;
    if (!_armed) {
        _armed = true;
        return Step::Armed;
    }
    // Cleared on confirmation, so a further press has to arm the button again before it can send.
    _armed = false;
    return Step::Confirmed;
}

std::vector<RummyHandGroup> GroupHand(const RummySelf& self)
{
    std::vector<RummyHandGroup> groups;
    std::unordered_set<int32_t> placed;
    // Returns a copy of the cards and, as a side effect, marks their ids as placed. Each group
    // must go through it, or its cards would turn up again under "YOUR HAND".
    const auto take = [&placed](const std::vector<RummyCard>& cards) {
        for (const RummyCard& card : cards)
            placed.insert(card.Id);
        return cards;
    };
    if (self.Arrangement) {
        for (const RummyMeld& meld : self.Arrangement->Melds)
            groups.push_back({std::string(RummyEnums::MeldLabel(meld.Kind)),
                              std::string(RummyTexts::KindClass(meld.Kind)),
                              {},
                              take(meld.Cards)});
        if (!self.Arrangement->Deadwood.empty())
            groups.push_back({"NOT MELDED", "rummy__group--dead",
                              std::to_string(self.Arrangement->Points) + " pts",
                              take(self.Arrangement->Deadwood)});
    }
    std::vector<RummyCard> rest;
    // The insert fails for an id that a group has already taken. With melds holding 1, 2, 3,
    // deadwood 4 and a hand of 1 to 5, only card 5 is left over. An id repeated in the hand is
    // also kept just once.
    for (const RummyCard& card : self.Hand)
        if (placed.insert(card.Id).second) rest.push_back(card);
    if (!rest.empty()) groups.push_back({"YOUR HAND", {}, {}, std::move(rest)});
    return groups;
}

std::vector<RummyDealing::Landing> RummyDealing::Draw(const std::vector<int32_t>& shownIds,
                                                      std::optional<int64_t> stepMs)
{
    std::vector<Landing> landings;
    int64_t n = 0;
    for (const int32_t id : shownIds) {
        // Known ids do not advance n. With 4 seen, cards 4, 9, 5 and a step of 80, card 9 lands
        // after 80 and card 5 after 160. A step below 1 counts as 1, so delays still grow.
        if (!_seen.insert(id).second) continue;
        if (stepMs) landings.push_back({id, ++n * std::max<int64_t>(*stepMs, 1)});
    }
    // Every shown id is in the set by now, so a smaller list means that cards have left. With 1,
    // 2, 3 seen and 1, 2, 4 shown, the set grows to four and is cut back to 1, 2, 4; card 3 would
    // land anew if it returned.
    if (shownIds.size() < _seen.size()) _seen = std::unordered_set<int32_t>(shownIds.begin(), shownIds.end());
    return landings;
}

double ClockFraction(int64_t remainingMs, int64_t remainingAtReceiptMs) noexcept
{
    // The floor of 1 avoids a division by zero. 15000 left of 30000 gives 0.5, and a deadline
    // already passed is clamped to 0.
    const double whole = static_cast<double>(std::max<int64_t>(remainingAtReceiptMs, 1));
    return std::clamp(static_cast<double>(remainingMs) / whole, 0.0, 1.0);
}

RummyOutcome RummyOutcome::Of(const Models::TableResult& result, int32_t mySeat, const Models::Money& buyIn)
{
    RummyOutcome o;
    // A negative seat means the player has none: no win, payout or points, though the reason is
    // still filled in.
    o.Won = mySeat >= 0 &&
            std::find(result.Winners.begin(), result.Winners.end(), mySeat) != result.Winners.end();
    if (mySeat >= 0 && static_cast<size_t>(mySeat) < result.Payouts.size())
        o.Payout = result.Payouts[static_cast<size_t>(mySeat)];
    const Net::JsonValue& detail = result.Detail;
    const bool hasDetail = detail.IsObject();
    if (hasDetail && detail.Has("reason") && detail["reason"].IsString())
        o.Reason = detail["reason"].AsString("");
    else
        o.Reason = result.ReasonRaw.value_or("");
    if (mySeat >= 0 && hasDetail && detail.Has("scores")) {
        const Net::JsonValue scores = detail["scores"];
        // A null entry leaves Points empty, which is different from a score of 0: the rail omits
        // the first and prints the second.
        if (scores.IsArray() && mySeat < scores.Count() && !scores[mySeat].IsNull())
            o.Points = scores[mySeat].AsInt(0);
    }
    // The buy-in test also guards the division. A payout of 19 on a buy-in of 10 gives 1.9, shown
    // as "1.90".
    if (o.Won && o.Payout != Models::Money::Zero && buyIn > Models::Money::Zero)
        o.Multiplier = o.Payout.Value() / buyIn.Value();
    return o;
}

std::string RummyOutcome::MultiplierText() const
{
    return Multiplier ? Multiplier->ToString("0.00") : std::string();
}

Client::Feel::HeatTier RummyOutcome::Tier() const
{
    return Client::Feel::MultiplierHeat::TierOf(Multiplier.value_or(Platform::Decimal()));
}

void RummyHandHistory::Record(RummyHandRow row)
{
    _rows.push_back(std::move(row));
    // New rows go in at the back, so the front is the oldest and the thirteenth hand pushes out
    // the first.
    while (_rows.size() > Kept)
        _rows.pop_front();
}

std::vector<RummyHandRow> RummyHandHistory::Rail() const
{
    std::vector<RummyHandRow> rail;
    // Walks from the back: after six hands it returns the sixth, fifth, fourth and third, as
    // copies.
    for (auto it = _rows.rbegin(); it != _rows.rend() && rail.size() < RailDepth; ++it)
        rail.push_back(*it);
    return rail;
}

} // namespace Casino::Games::Rummy
