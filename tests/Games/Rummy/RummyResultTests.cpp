/*
 * Covers what follows a finished hand: the result panel, the reveal rows, the lamp on the felt,
 * the sounds and the rail of past hands. Tests seat the player, raise a completion and let the
 * screen run past its reveal beat, because the result is held back until then. A table shows one
 * result only, so a test that needs another hand goes back to the lobby first.
 */
#include "GameArt/Table/FeltArtElement.h"
#include "GameKit/Framework/FakeDemoView.h"
#include "Games/Rummy/RummyCardElement.h"
#include "RummyTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Models::TableState;
using Testing::TableIn;

// A completed four-seat table with a buy-in of 100 and a pot of 200 less 20 rake.
RummyTable Completed(std::vector<int32_t> winners, std::vector<const char*> payouts, const char* detail,
                     std::optional<std::string> reasonRaw = std::nullopt)
{
    // The figures are chosen for easy checking: 20 of 200 is a 10% rake, and a payout of 190 on a
    // buy-in of 100 is a multiplier of 1.90.
    RummyTable t = TableIn(TableState::Complete, 4, 4);
    t.Public.BuyIn = Models::Money::Parse("100");
    Models::TableResult r;
    r.Winners = std::move(winners);
    // Payouts are listed by seat, so {"0", "180"} pays seat 1. The list may stop short of the last
    // seat.
    for (const char* p : payouts)
        r.Payouts.push_back(Models::Money::Parse(p));
    r.Pot = Models::Money::Parse("200");
    r.Rake = Models::Money::Parse("20");
    r.Detail = Net::JsonValue::Parse(detail);
    // A second source for the end reason, apart from the detail; the end text cases set the two
    // against each other.
    r.ReasonRaw = std::move(reasonRaw);
    t.Public.Result = r;
    return t;
}

// Adds the steps shared by the result tests: taking a seat, finishing a hand and reading the lamp
// and the rail.
class RummyResult : public Testing::RummyWorld
{
protected:
    // Seated at seat `mySeat` (none below 0) of a four-seat table in play.
    void SitAt(int32_t mySeat)
    {
        // The screen must be open before the table is raised, and the hand view comes last because
        // it is what names the player's seat.
        Open();
        client->TableChanged.Raise(TableIn(TableState::InProgress, 4, 4));
        // Without a hand view the screen never learns of a seat, which is how a test gets an
        // onlooker.
        if (mySeat >= 0) {
            RummyView view = Testing::ViewIn(RummyPhase::Waiting);
            view.Self.SeatIndex = mySeat;
            client->HandChanged.Raise(view);
        }
    }
    void Complete(const RummyTable& table)
    {
        client->Completed.Raise(table);
        // Runs a little past the reveal beat, so that a result which is due has been shown by the
        // time this returns.
        Run(RevealMs() + 32);
    }
    [[nodiscard]] Table::FeltFocus Focus() const
    {
        return Find("felt")->Q<Table::FeltArtElement>()->LampFocus();
    }
    [[nodiscard]] std::vector<std::string> RailTexts(std::string_view cls) const
    {
        std::vector<std::string> out;
        // Keeps the order of the elements, which the rail test relies on to see the newest hand
        // first.
        for (auto* label : Find("rail")->Query<Platform::Ui::Label>({}, cls))
            out.push_back(label->Text());
        return out;
    }
};

TEST_F(RummyResult, AWinShowsAfterTheRevealBeatWithItsMultiplierAndCelebration)
{
    auto demo = std::make_shared<Client::Framework::Testing::FakeDemoView>();
    // Not demo play, but the view is still attached, so the test can read the wins reported to it.
    demo->Active = false;
    context.Demo = demo;
    SitAt(0);
    client->Completed.Raise(Completed({0}, {"190"}, R"({"reason":"declared","scores":[0,12,30,44]})"));
    // Half of the beat is clearly too early, whatever length it is set to.
    Run(RevealMs() / 2);
    EXPECT_FALSE(Has("result", "is-shown")) << "not before the reveal beat";
    // Goes frame by frame and stops as soon as the panel appears, so the celebration is checked at
    // its start. The 200 is only a bound that keeps a missing result from looping for ever.
    for (int i = 0; i < 200 && !Has("result", "is-shown"); ++i)
        Frame();
    ASSERT_TRUE(Has("result", "is-shown"));
    EXPECT_TRUE(Has("result", "is-won"));
    EXPECT_FALSE(Has("result", "is-lost"));
    EXPECT_EQ(Text("result-title"), "YOU WIN");
    EXPECT_EQ(Text("result-detail"), "A declaration stood. You take the pot.");
    // The literal is split after the rupee sign because a hex escape takes in every hex digit that
    // follows; in one piece, \xB9 would swallow the "200" as well.
    EXPECT_EQ(Text("result-pot"), "\xE2\x82\xB9"
                                  "200.00");
    EXPECT_EQ(Text("result-rake"), "\xE2\x82\xB9"
                                   "20.00  (10%)");
    EXPECT_EQ(Text("result-paid"), "\xE2\x82\xB9"
                                   "190.00");
    EXPECT_EQ(Text("result-mult-value"), "1.90");
    EXPECT_TRUE(Has("result-mult", "is-shown"));
    EXPECT_TRUE(Has("result-mult", "mult--mid"));
    EXPECT_FALSE(Has("result-mult", "mult--low"));
    EXPECT_TRUE(Has("result-mult", "is-celebrating")) << "the ladder fired for the tier";
    ASSERT_EQ(demo->Wins.size(), 1u);
    // 190 paid on a buy-in of 100, the same 1.90 that the panel shows.
    EXPECT_EQ(demo->Wins[0].first.ToString("0.00"), "1.90");
    EXPECT_EQ(Played(Client::Feel::GameSound::BustThump, RummyScreen::LossVolume), 0u);
    EXPECT_EQ(Focus(), Table::FeltFocus::Bottom);
    EXPECT_EQ(RailTexts("rummy__rail-points"), std::vector<std::string>{"0 pts"});
    // The rail shows the whole payout of 190, not the 90 left after the buy-in.
    EXPECT_EQ(RailTexts("rummy__rail-amount"), std::vector<std::string>{"+\xE2\x82\xB9"
                                                                        "190.00"});

    Press("result-again");
    EXPECT_FALSE(Has("result", "is-shown")) << "an old result never stands over the next hand";
    EXPECT_EQ(Focus(), Table::FeltFocus::Centre) << "the lobby's lamp";
    EXPECT_TRUE(Has("lobby", "is-shown"));
    EXPECT_EQ(Text("rail-note"), "1 hand") << "the rail outlives the table";
}

// An onlooker goes through the lost branch, with the loss sound and the far lamp, but under a
// neutral title and with nothing paid.
TEST_F(RummyResult, AnUnseatedPlayerSeesTheHandOverWithNothingPaid)
{
    SitAt(-1);
    // Two winners check the split wording. The single score belongs to seat 0, so the empty points
    // below show that an onlooker is not taken for seat 0.
    Complete(Completed({1, 3}, {"0", "90", "0", "90"}, R"({"reason":"deck_exhausted","scores":[17]})"));
    ASSERT_TRUE(Has("result", "is-shown"));
    EXPECT_TRUE(Has("result", "is-lost"));
    EXPECT_EQ(Text("result-title"), "HAND OVER");
    EXPECT_EQ(Text("result-paid"), "\xE2\x82\xB9"
                                   "0.00");
    // Built from three parts in order: why the hand ended, who takes the pot, and what became of
    // the buy-in.
    EXPECT_EQ(Text("result-detail"),
              "The deck ran out; the lowest hand takes it. Seat 1 and Seat 3 split the pot. Your "
              "buy-in stays in the pot.");
    EXPECT_FALSE(Has("result-mult", "is-shown"));
    EXPECT_EQ(Played(Client::Feel::GameSound::BustThump, RummyScreen::LossVolume), 1u);
    EXPECT_EQ(Focus(), Table::FeltFocus::Top);
    EXPECT_EQ(RailTexts("rummy__rail-who"), std::vector<std::string>{"Seat 1 and Seat 3 split it"});
    EXPECT_TRUE(RailTexts("rummy__rail-points").empty()) << "no seat, no score";
    // A lost hand is written as the buy-in of 100 with a true minus sign, the bytes \xE2\x88\x92,
    // and not a hyphen.
    EXPECT_EQ(RailTexts("rummy__rail-amount"), std::vector<std::string>{"\xE2\x88\x92\xE2\x82\xB9"
                                                                        "100.00"});
}

// The two places an end reason can come from, and the sentence they must lead to.
struct EndCase
{
    const char* Name;
    const char* Detail;
    std::optional<std::string> ReasonRaw;
    const char* Text;
};

class RummyEndText : public RummyResult, public ::testing::WithParamInterface<EndCase>
{
};

// The player sits at seat 1 while seat 0 wins, so each text ends with the same two sentences and
// only the opening varies.
TEST_P(RummyEndText, TheEndTextReadsTheReasonThenTheWinners)
{
    SitAt(1);
    Complete(Completed({0}, {"180"}, GetParam().Detail, GetParam().ReasonRaw));
    EXPECT_EQ(Text("result-detail"), GetParam().Text);
}

// In the first case the detail says "walkover" and the result says "declared"; the text follows
// the detail. With an empty detail the result's reason is used. An unknown reason adds no
// sentence, so the raw code never reaches the player.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RummyEndText,
    ::testing::Values(
        EndCase{"FromTheDetail", R"({"reason":"walkover"})", "declared",
                "The table ended with no winner. Seat 0 takes the pot. Your buy-in stays in the pot."},
        EndCase{"FromTheResult", "{}", "last_player_standing",
                "Everybody else left the hand. Seat 0 takes the pot. Your buy-in stays in the pot."},
        EndCase{"Unknown", R"({"reason":"meteor"})", std::nullopt,
                "Seat 0 takes the pot. Your buy-in stays in the pot."},
        EndCase{"ActionCap", R"({"reason":"action_cap"})", std::nullopt,
                "The hand hit its action limit; the lowest hand takes it. Seat 0 takes the pot. Your buy-in "
                "stays in the pot."}),
    [](const auto& row) { return std::string(row.param.Name); });

// A completion without a result must not use up the table's one showing, or the real result that
// follows would be lost.
TEST_F(RummyResult, TheResultShowsOncePerTableAndAResultlessOneWaits)
{
    SitAt(0);
    RummyTable noResult = Completed({0}, {"190"}, "{}");
    noResult.Public.Result.reset();
    Complete(noResult);
    EXPECT_FALSE(Has("result", "is-shown")) << "nothing to show yet";
    Complete(Completed({1}, {"0", "180"}, "{}"));
    ASSERT_TRUE(Has("result", "is-shown")) << "a later completion with a result still shows";
    EXPECT_EQ(screen->HandsRecorded(), 1u);
    // This one would be a win for the player, so a title that still reads "HAND OVER" proves that
    // the first result was left alone.
    Complete(Completed({0}, {"190"}, "{}"));
    EXPECT_EQ(screen->HandsRecorded(), 1u) << "one result per table";
    EXPECT_EQ(Text("result-title"), "HAND OVER");
}

// The first hand has no board reveal and reads the detail. The second has both, with different row
// counts, so the count tells which one was used.
TEST_F(RummyResult, TheRevealComesFromTheBoardElseFromTheDetail)
{
    SitAt(0);
    Complete(Completed(
        {0}, {"190"},
        R"({"reveal":[{"seatIndex":0,"status":"declared","score":0,"cards":[{"id":1,"suit":0,"rank":2},
                           {"id":2,"suit":0,"rank":3}]},{"seatIndex":2,"status":"dropped","score":20,"cards":[]}]})"));
    // Seat 0 is the player and is written as "YOU"; the other seats go by number. The winner mark
    // comes from the list of winners.
    auto rows = Find("reveal")->Query<Platform::Ui::Element>({}, "rummy__reveal-row");
    ASSERT_EQ(rows.size(), 2u);
    auto* who = rows[0]->Q<Platform::Ui::Label>({}, "rummy__reveal-who");
    EXPECT_EQ(who->Text(), "YOU  DECLARED");
    EXPECT_TRUE(who->HasClass("is-winner"));
    EXPECT_EQ(rows[1]->Q<Platform::Ui::Label>({}, "rummy__reveal-who")->Text(), "SEAT 2  DROPPED");
    EXPECT_FALSE(rows[1]->Q<Platform::Ui::Label>({}, "rummy__reveal-who")->HasClass("is-winner"));
    EXPECT_EQ(rows[1]->Q<Platform::Ui::Label>({}, "rummy__reveal-score")->Text(), "20 pts");
    EXPECT_EQ(rows[0]->Query<RummyCardElement>().size(), 2u);

    // Ends the first hand; without this the second completion would be ignored, since its table
    // has already shown a result.
    Press("result-again");
    client->TableChanged.Raise(TableIn(TableState::InProgress, 4, 4));
    RummyTable fromBoard =
        Completed({0}, {"190"}, R"({"reveal":[{"seatIndex":1},{"seatIndex":2},{"seatIndex":3}]})");
    fromBoard.Board = Testing::BoardFor(4);
    RummyReveal only;
    only.SeatIndex = 3;
    only.Score = 7;
    // One row here against three in the detail, and its 7 points appear nowhere else.
    fromBoard.Board->Reveal = std::vector<RummyReveal>{only};
    Complete(fromBoard);
    rows = Find("reveal")->Query<Platform::Ui::Element>({}, "rummy__reveal-row");
    ASSERT_EQ(rows.size(), 1u) << "the board's reveal wins over the detail's";
    EXPECT_EQ(rows[0]->Q<Platform::Ui::Label>({}, "rummy__reveal-score")->Text(), "7 pts");
}

// Keeping and showing have different limits: twelve hands are stored and counted, four are drawn.
TEST_F(RummyResult, TheRailKeepsTwelveHandsAndShowsTheFourNewest)
{
    Open();
    // Thirteen is one more than the rail keeps, so exactly one hand has to fall out.
    for (int hand = 1; hand <= 13; ++hand) {
        RummyTable table = TableIn(TableState::InProgress, 4, 4);
        // A new name for each hand lets the rail lines tell the hands apart; it is set on the
        // table in play and again on the finished one.
        table.Public.Seats[1].DisplayName = "P" + std::to_string(hand);
        client->TableChanged.Raise(table);
        RummyTable done = Completed({1}, {"0", "180"}, "{}");
        done.Public.Seats[1].DisplayName = "P" + std::to_string(hand);
        Complete(done);
        // Lets go of the finished table, so that the next completion counts as a new hand.
        Press("result-again");
    }
    EXPECT_EQ(screen->HandsRecorded(), 12u) << "the oldest dropped";
    EXPECT_EQ(Text("rail-note"), "12 hands");
    EXPECT_EQ(RailTexts("rummy__rail-who"),
              (std::vector<std::string>{"P13 took it", "P12 took it", "P11 took it", "P10 took it"}));
    const auto rows = Find("rail")->Query<Platform::Ui::Element>({}, "rummy__rail-row");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[3]->HasClass("is-last"));
    // Nobody is seated in this test, so even the newest hand counts as not won.
    EXPECT_TRUE(rows[0]->HasClass("is-lost"));
}

// The result is already due when the layer goes, so the waiting reveal has to be dropped and not
// merely hidden from view.
TEST_F(RummyResult, AResultDueAfterTheScreenWentNeverShows)
{
    SitAt(0);
    client->Completed.Raise(Completed({0}, {"190"}, "{}"));
    const auto root = Root()->Self();
    // Taken before the layer is switched off, so the check at the end does not have to find the
    // element in a screen that has gone.
    const auto result = Find("result")->Self();
    layer->SetActive(false);
    // Lets the full beat pass; checking any earlier would prove nothing, because the result would
    // not be due yet.
    Run(RevealMs() + 32);
    EXPECT_FALSE(result->HasClass("is-shown"));
}

} // namespace
} // namespace Casino::Games::Rummy
