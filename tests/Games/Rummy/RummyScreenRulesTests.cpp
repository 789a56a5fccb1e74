/*
 * Checks the decisions behind the Rummy screen as plain values, with no screen opened. The
 * stateless rules are table driven: a row holds the inputs, the expected answer and a note that is
 * printed on failure, and one loop feeds the rows to the rule. The arming of a declare, the
 * landing of dealt cards and the hand history keep state between calls, so their tests drive one
 * object through a sequence in which every step depends on the ones before it. Small helpers build
 * melds, id lists and table results so that the rows stay short.
 */
#include "Games/Rummy/RummyScreenRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;

TEST(RummyScreenRules, ThePanelsFollowTheHeldTablesState)
{
    // The four flags are, in order, lobby, waiting panel, table panel and dock gone. The last is
    // set only when no table is held, so a table in an unknown state hides the three panels and
    // still leaves the dock flag unset.
    struct Row
    {
        std::optional<TableState> state;
        RummyPanels panels;
        const char* why;
    };
    const Row rows[] = {
        {std::nullopt, {true, false, false, true}, "the lobby, the dock gone"},
        {TableState::Waiting, {false, true, false, false}, ""},
        {TableState::Starting, {false, true, false, false}, ""},
        {TableState::InProgress, {false, false, true, false}, ""},
        {TableState::Complete, {false, false, true, false}, "the result stands on the table"},
        {TableState::Unknown, {false, false, false, false}, "a state it cannot read hides all three"},
    };
    // An empty state is printed with the number of Unknown, so the first and last rows show the
    // same number on failure and only the note tells them apart.
    for (const Row& row : rows)
        EXPECT_EQ(RummyPanels::For(row.state), row.panels)
            << static_cast<int>(row.state.value_or(TableState::Unknown)) << " " << row.why;
}

TEST(RummyScreenRules, EachActionIsAllowedOnlyInItsPhase)
{
    // The first six fields are the arguments of RummyControls::For in call order, and the five
    // after them are the expected buttons. Both groups are plain bools, so a swapped pair would
    // still compile and just test the wrong thing.
    struct Row
    {
        bool view;
        RummyPhase phase;
        bool busy, openTop, chosen, canDeclare;
        // closed, open, drop, discard, declare
        bool closed, open, drop, discard, declare;
        const char* why;
    };
    // Drawing from the closed pile and dropping do not depend on the open pile: with no open card,
    // only the open draw goes off. Likewise a chosen card is enough to discard, while declaring
    // also needs a show in the hand.
    const Row rows[] = {
        {true, RummyPhase::Waiting, false, true, true, true, false, false, false, false, false,
         "another seat's turn"},
        {true, RummyPhase::Draw, false, true, false, false, true, true, true, false, false,
         "draw with an open card"},
        {true, RummyPhase::Draw, false, false, false, false, true, false, true, false, false,
         "an empty open pile"},
        {true, RummyPhase::Draw, true, true, false, false, false, false, false, false, false,
         "a request in flight"},
        {true, RummyPhase::Discard, false, true, false, true, false, false, false, false, false,
         "no card chosen"},
        {true, RummyPhase::Discard, false, true, true, false, false, false, false, true, false,
         "no show in this hand"},
        {true, RummyPhase::Discard, false, true, true, true, false, false, false, true, true,
         "a show exists"},
        {true, RummyPhase::Discard, true, true, true, true, false, false, false, false, false,
         "busy discarding"},
        {false, RummyPhase::Draw, false, true, true, true, false, false, false, false, false, "no own view"},
    };
    for (const Row& row : rows) {
        const RummyControls c =
            RummyControls::For(row.view, row.phase, row.busy, row.openTop, row.chosen, row.canDeclare);
        EXPECT_EQ(c.DrawClosed, row.closed) << row.why;
        EXPECT_EQ(c.DrawOpen, row.open) << row.why;
        EXPECT_EQ(c.Drop, row.drop) << row.why;
        EXPECT_EQ(c.Discard, row.discard) << row.why;
        EXPECT_EQ(c.Declare, row.declare) << row.why;
        // The two button rows follow the view and the phase but not the busy flag. With a request
        // in flight in the Draw phase all five buttons are off, yet the draw row stays up, so the
        // layout does not jump while the server answers.
        EXPECT_EQ(c.DrawRow, row.view && row.phase == RummyPhase::Draw) << row.why;
        EXPECT_EQ(c.DiscardRow, row.view && row.phase == RummyPhase::Discard) << row.why;
    }
}

TEST(RummyScreenRules, TappingACardChoosesDropsOrExplains)
{
    // The screen test for the card just taken expects this same sentence, so a change of wording
    // has to be made in both places.
    const std::string blocked = "You cannot throw back the card you just took from the pile.";
    // A selection of -1 means that no card is chosen. The after field is the selection once the
    // tap is handled, and an empty error means the tap was accepted.
    struct Row
    {
        bool view;
        RummyPhase phase;
        int32_t selected, card;
        bool blocked;
        int32_t after;
        std::string error;
        const char* why;
    };
    // The block is tested before the phase: card 40 in the Draw phase gives the throw-back message
    // and not "Draw a card first." A refused tap leaves the selection at -1 in these rows.
    const Row rows[] = {
        {true, RummyPhase::Discard, -1, 5, false, 5, "", "the first choice"},
        {true, RummyPhase::Discard, 5, 9, false, 9, "", "another card moves the choice"},
        {true, RummyPhase::Discard, 5, 5, false, -1, "", "the chosen card again drops it"},
        {true, RummyPhase::Discard, -1, 40, true, -1, blocked, "the card just taken from the open pile"},
        {true, RummyPhase::Draw, -1, 40, true, -1, blocked, "blocked wins over the phase"},
        {true, RummyPhase::Draw, -1, 5, false, -1, "Draw a card first.", ""},
        {true, RummyPhase::Waiting, -1, 5, false, -1, "Draw a card first.", ""},
        {false, RummyPhase::Discard, -1, 5, false, -1, "Draw a card first.", "no view"},
    };
    for (const Row& row : rows) {
        const RummySelection s =
            RummySelection::Tap(row.view, row.phase, row.selected, row.card, row.blocked);
        EXPECT_EQ(s.Selected, row.after) << row.why;
        EXPECT_EQ(s.Error, row.error) << row.why;
    }
}

TEST(RummyScreenRules, DeclaringTakesTwoPressesAndAnythingBetweenDisarms)
{
    using Step = RummyDeclareArm::Step;
    // One object runs through the whole cycle, refused, armed, confirmed, armed again, so these
    // presses cannot be reordered. Confirming clears the arm, which is why a third press needs a
    // fourth before anything would be declared again.
    RummyDeclareArm arm;
    EXPECT_EQ(arm.Press(true, RummyPhase::Discard, false), Step::Refused);
    EXPECT_FALSE(arm.IsArmed()) << "no card chosen arms nothing";
    EXPECT_EQ(arm.Press(true, RummyPhase::Discard, true), Step::Armed);
    EXPECT_TRUE(arm.IsArmed());
    EXPECT_EQ(arm.Press(true, RummyPhase::Discard, true), Step::Confirmed);
    EXPECT_FALSE(arm.IsArmed()) << "a confirmed show disarms";
    EXPECT_EQ(arm.Press(true, RummyPhase::Discard, true), Step::Armed) << "a third press only arms again";

    arm.Disarm(); // another action in between
    EXPECT_EQ(arm.Press(true, RummyPhase::Discard, true), Step::Armed)
        << "after a disarm the next press arms";

    // The first argument is false while a request is in flight. That case and the wrong phase are
    // both Ignored, which differs from Refused, the answer given in the right phase when no card
    // is chosen.
    RummyDeclareArm busy;
    EXPECT_EQ(busy.Press(false, RummyPhase::Discard, true), Step::Ignored);
    EXPECT_EQ(busy.Press(true, RummyPhase::Draw, true), Step::Ignored);
    EXPECT_FALSE(busy.IsArmed());
    EXPECT_EQ(busy.Press(true, RummyPhase::Discard, true), Step::Armed);
    EXPECT_EQ(busy.Press(false, RummyPhase::Discard, true), Step::Ignored)
        << "a press while busy sends nothing";
    // An ignored press leaves an existing arm standing. Only the confirming press and Disarm are
    // seen to clear it here.
    EXPECT_TRUE(busy.IsArmed());
}

RummyMeld Meld(RummyMeldKind kind, std::vector<RummyCard> cards)
{
    RummyMeld m;
    m.Kind = kind;
    m.Cards = std::move(cards);
    return m;
}

// Keeps the order of the cards, so comparing the ids checks both which cards a group holds and the
// order they are drawn in.
std::vector<int32_t> Ids(const std::vector<RummyCard>& cards)
{
    std::vector<int32_t> ids;
    for (const auto& c : cards)
        ids.push_back(c.Id);
    return ids;
}

TEST(RummyScreenRules, TheHandIsDrawnInTheServersGroups)
{
    // The first number of a card is its id, the one the groups are compared by. Ids 1 to 3 go into
    // the run, 4 to 6 into the set, 7 into the deadwood, and 8 is left out of the arrangement on
    // purpose.
    const RummyCard a{1, 0, 1}, b{2, 0, 2}, c{3, 0, 3}, d{4, 1, 9}, e{5, 2, 9}, f{6, 3, 9}, g{7, 3, 13},
        h{8, 1, 12};
    RummySelf self;
    self.Hand = {a, b, c, d, e, f, g, h};

    const auto none = GroupHand(self);
    ASSERT_EQ(none.size(), 1u) << "without an arrangement every card is in YOUR HAND";
    EXPECT_EQ(none[0].Label, "YOUR HAND");
    EXPECT_EQ(none[0].Class, "");
    EXPECT_EQ(Ids(none[0].Cards), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));

    RummyArrangement arrangement;
    arrangement.Melds = {Meld(RummyMeldKind::Pure, {a, b, c}), Meld(RummyMeldKind::Set, {d, e, f})};
    arrangement.Deadwood = {g};
    // The points are set by hand, and the trailing text repeats them: 10 becomes "10 pts" here and
    // 80 becomes "80 pts" below.
    arrangement.Points = 10;
    self.Arrangement = arrangement;
    const auto groups = GroupHand(self);
    // Two melds, the deadwood and one group for leftovers make four. Card 8 is in the hand but in
    // no group, and it must still be drawn, or the player would lose sight of a card they hold.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].Label, "PURE SEQUENCE");
    EXPECT_EQ(groups[0].Class, "rummy__group--pure");
    EXPECT_EQ(groups[1].Label, "SET");
    EXPECT_EQ(groups[1].Class, "rummy__group--set");
    EXPECT_EQ(groups[2].Label, "NOT MELDED");
    EXPECT_EQ(groups[2].Class, "rummy__group--dead");
    EXPECT_EQ(groups[2].Trailing, "10 pts");
    EXPECT_EQ(Ids(groups[2].Cards), (std::vector<int32_t>{7}));
    EXPECT_EQ(groups[3].Label, "YOUR HAND") << "the card no group named";
    EXPECT_EQ(Ids(groups[3].Cards), (std::vector<int32_t>{8}));

    RummyArrangement dead;
    dead.Deadwood = self.Hand;
    dead.Points = 80;
    self.Arrangement = dead;
    const auto deadOnly = GroupHand(self);
    ASSERT_EQ(deadOnly.size(), 1u) << "deadwood only: one NOT MELDED group and no YOUR HAND";
    EXPECT_EQ(deadOnly[0].Label, "NOT MELDED");
    EXPECT_EQ(deadOnly[0].Trailing, "80 pts");
    EXPECT_EQ(deadOnly[0].Cards.size(), 8u);
}

TEST(RummyScreenRules, OnlyNewCardsLandEachAStepAfterTheLast)
{
    // The object remembers the ids of the last hand it was given, and only ids missing from that
    // memory land. Every Draw below depends on the hand passed just before it.
    RummyDealing dealing;
    std::vector<int32_t> hand;
    for (int32_t id = 0; id < 13; ++id)
        hand.push_back(id);
    const auto deal = dealing.Draw(hand, 90);
    ASSERT_EQ(deal.size(), 13u);
    EXPECT_EQ(deal.front().DelayMs, 90);
    // Delays grow by one step per landing card, starting at one step and not at zero: 90 ms for
    // the first and 13 * 90 = 1170 ms for the last.
    EXPECT_EQ(deal.back().DelayMs, 13 * 90);

    // Inserted at index 4 to show that the delay counts new cards and not places in the hand. It
    // lands after 90 ms; counting places would give 5 * 90 = 450 ms.
    hand.insert(hand.begin() + 4, 77); // the fourteenth card, drawn mid-hand
    const auto drawn = dealing.Draw(hand, 90);
    ASSERT_EQ(drawn.size(), 1u) << "only the fourteenth card lands";
    EXPECT_EQ(drawn[0].CardId, 77);
    EXPECT_EQ(drawn[0].DelayMs, 90) << "one landing after one step";
    EXPECT_TRUE(dealing.Draw(hand, 90).empty()) << "a redraw of the same hand lands nothing";

    hand.erase(hand.begin()); // the throw
    // This call lands nothing but still matters: it replaces the memory with ids 1 to 12 and 77,
    // thirteen in all. Id 0 is forgotten here, which is what lets it land again below.
    EXPECT_TRUE(dealing.Draw(hand, 90).empty());
    EXPECT_EQ(dealing.SeenCount(), 13u) << "a shrunk hand resets the seen ids to those drawn";
    hand.push_back(0); // the thrown id back from a reshuffle is new again
    const auto back = dealing.Draw(hand, 0);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].DelayMs, 1) << "a step of 0 counts as 1 ms";

    RummyDealing still;
    EXPECT_TRUE(still.Draw(hand, std::nullopt).empty()) << "no motion timings: nothing lands";
    // Without timings the hand is still remembered, here all fourteen ids, so those cards would
    // not count as new on a later draw.
    EXPECT_EQ(still.SeenCount(), hand.size());
}

TEST(RummyScreenRules, TheClockClosesAtAFifth)
{
    struct Row
    {
        int64_t now, atReceipt;
        double fraction;
        bool closing;
    };
    // The bound is inclusive: 20000 of 100000 is 0.2 and closing, 21000 is 0.21 and not. Times
    // outside the span are clamped, so 50000 of 30000 gives 1.0 and -5 gives 0.0. A span of 0
    // gives a full clock, with no division by zero.
    for (const Row row :
         {Row{20000, 100000, 0.2, true}, Row{21000, 100000, 0.21, false}, Row{0, 30000, 0.0, true},
          Row{50000, 30000, 1.0, false}, Row{-5, 30000, 0.0, true}, Row{5, 0, 1.0, false}}) {
        EXPECT_DOUBLE_EQ(ClockFraction(row.now, row.atReceipt), row.fraction)
            << row.now << "/" << row.atReceipt;
        EXPECT_EQ(IsClosing(ClockFraction(row.now, row.atReceipt)), row.closing) << row.now;
    }
    // A negative fraction stands for no clock, so a bare "at most 0.2" test would be wrong: -1 has
    // to be excluded first.
    EXPECT_FALSE(IsClosing(-1)) << "no clock is not closing";
}

TEST(RummyScreenRules, TheHistoryKeepsTwelveAndTheRailShowsTheFourNewest)
{
    RummyHandHistory history;
    EXPECT_TRUE(history.Rail().empty());
    // Even hands are marked as won, so the flag can be matched to the name: the rail runs from
    // newest to oldest, rail[1] is hand 12, and it must read as won.
    for (int i = 1; i <= 13; ++i)
        history.Record({i % 2 == 0, "hand " + std::to_string(i), "", ""});
    EXPECT_EQ(history.Count(), 12u) << "the thirteenth drops the oldest";
    const auto rail = history.Rail();
    ASSERT_EQ(rail.size(), 4u);
    EXPECT_EQ(rail[0].Who, "hand 13");
    EXPECT_EQ(rail[3].Who, "hand 10");
    EXPECT_TRUE(rail[1].Won);
}

} // namespace
} // namespace Casino::Games::Rummy

namespace Casino::Games::Rummy {
namespace {

// Payouts are listed by seat, so the second amount belongs to seat 1. The detail is parsed from
// JSON text, and the raw reason is empty unless a row passes one.
Models::TableResult Result(std::vector<int32_t> winners, std::vector<const char*> payouts, const char* detail,
                           std::optional<std::string> reasonRaw = std::nullopt)
{
    Models::TableResult r;
    r.Winners = std::move(winners);
    for (const char* p : payouts)
        r.Payouts.push_back(Models::Money::Parse(p));
    r.Detail = Net::JsonValue::Parse(detail);
    r.ReasonRaw = std::move(reasonRaw);
    return r;
}

TEST(RummyScreenRules, TheOutcomeReadsTheWinThePayoutAndTheMultiplier)
{
    using Client::Feel::HeatTier;
    const Models::Money buyIn = Models::Money::Parse("100");
    struct Row
    {
        Models::TableResult result;
        int32_t seat;
        bool won;
        const char* payout;
        const char* mult;
        HeatTier tier;
        const char* reason;
        std::optional<int32_t> points;
        const char* why;
    };
    // The reason comes from the detail when it is a string there; if it is missing or, as with 7,
    // not a string, the raw reason is used, and with neither it is empty. Scores are read by seat:
    // null gives no points, while "x" gives 0. A win of 90 on 100 still shows 0.90 but stays in
    // the Low tier.
    const Row rows[] = {
        {Result({1}, {"0", "190"}, R"({"reason":"declared","scores":[42,0]})"), 1, true, "190", "1.90",
         HeatTier::Mid, "declared", 0, "190 on 100 is 1.90, a Mid celebration"},
        {Result({1}, {"0", "190"}, R"({"reason":"declared","scores":[42,0]})"), 0, false, "0", "",
         HeatTier::Low, "declared", 42, "the loser's own score"},
        {Result({1}, {"0", "190"}, R"({"scores":[42,0]})", "deck_exhausted"), -1, false, "0", "",
         HeatTier::Low, "deck_exhausted", std::nullopt,
         "an unseated player never wins, and the raw reason stands in"},
        {Result({3}, {"0", "0"}, R"({"reason":7,"scores":[1,null,3,4]})", "walkover"), 3, true, "0", "",
         HeatTier::Low, "walkover", 4, "a winner outside the payouts is paid zero and never celebrates"},
        {Result({2}, {"0", "0", "90"}, R"({"scores":[1,null,"x"]})"), 1, false, "0", "", HeatTier::Low, "",
         std::nullopt, "a null score is none"},
        {Result({2}, {"0", "0", "90"}, R"({"scores":[1,null,"x"]})"), 2, true, "90", "0.90", HeatTier::Low,
         "", 0, "an unreadable score reads 0"},
    };
    for (const Row& row : rows) {
        const RummyOutcome o = RummyOutcome::Of(row.result, row.seat, buyIn);
        EXPECT_EQ(o.Won, row.won) << row.why;
        EXPECT_EQ(o.Payout, Models::Money::Parse(row.payout)) << row.why;
        EXPECT_EQ(o.MultiplierText(), row.mult) << row.why;
        EXPECT_EQ(o.Tier(), row.tier) << row.why;
        EXPECT_EQ(o.Reason, row.reason) << row.why;
        EXPECT_EQ(o.Points, row.points) << row.why;
    }
    // The multiplier is the payout divided by the buy-in, so a zero buy-in must leave it empty
    // even though seat 0 won 50.
    const RummyOutcome free = RummyOutcome::Of(Result({0}, {"50"}, "{}"), 0, Models::Money::Zero);
    EXPECT_FALSE(free.Multiplier.has_value()) << "no multiplier on a table without a buy-in";
}

} // namespace
} // namespace Casino::Games::Rummy
