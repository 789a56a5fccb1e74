// The cases screen's settlement, rail, fairness line and stage fit on the test world: the draw
// note and tape, the verdict and prize by the multiplier (paid, stake back, partial, empty), the
// present and its celebration, the tier echo, the recent-openings rail of the selected tier with
// its tally and last line, the seed line, and the fit measured from the floor probe.
#include "CasesTestWorld.h"

#include "Feel/Money/Money.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/Cases/CaseArtElement.h"
#include "Games/Cases/CasesTexts.h"
#include "Games/Cases/DrawTapeElement.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Cases::Testing {
namespace {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

// Shortens the decimal literals used as test data. The text goes straight to the decimal parser
// and never passes through a binary float, so "1.5000" stays exact.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

class CasesSettleWorld : public CasesWorld
{
protected:
    // Formats an expected amount with the same formatter the test context holds, so the
    // expectations follow that context's currency and grouping rather than a string fixed here.
    [[nodiscard]] std::string Amount(const char* value) const { return context.Amounts().Amount(D(value)); }
    // Reads the rail as a player would: the label texts in the order the query finds them. An
    // empty rail gives an empty vector, which the tests compare directly.
    [[nodiscard]] std::vector<std::string> Pills() const
    {
        std::vector<std::string> texts;
        for (Label* label : Find("run-rail-items")->Query<Label>({}, "history-strip__item-label"))
            texts.push_back(label->Text());
        return texts;
    }
};

// Runs four openings in a row on one screen, so each row also proves that nothing of the previous
// result is left over. For example, the 1.0000 row must lose the win classes that the 1.5000 row
// set just before it.
TEST_F(CasesSettleWorld, TheMultiplierPicksTheVerdictThePrizeAndTheCelebration)
{
    struct Row
    {
        const char* Multiplier;
        const char* Payout;
        // A std::string and not a literal like its neighbours, because the text is joined with the
        // formatted amount at run time.
        std::string Status;
        // Null means the win class must be absent. The check below turns this into a yes or no, so
        // a returned stake and a partial return count as neither win nor loss.
        const char* StatusClass;
        const char* Glyph;
        const char* Verdict;
        const char* VerdictClass;
        PrizeShape Shape;
        int32_t Rays;
        // Compared within 1e-4 because it is a float. It is 0 in the two rows that return the
        // stake or less, and those rows do not celebrate either.
        float Force;
        const char* Heat;
        // Drives two checks at once: the celebrating class on the multiplier box and the shimmer
        // sound. Both must be present or both absent.
        bool Celebrates;
    };
    Open();
    // A fatal assertion inside a helper returns from that helper and not from the test, so the
    // test has to stop itself here before it touches a screen that did not open.
    ASSERT_FALSE(HasFatalFailure());
    // Stake 100: each payout is stake x multiplier.
    const Row rows[] = {
        {"20.0000", "2000.0000", "BRONZE CASE PAID " + Amount("2000"), "cs-screen__status--win", "\u2713",
         "PRIZE INSIDE", "cs-screen__verdict--won", PrizeShape::Star, 15, 1.0f, "is-heat-max", true},
        {"1.5000", "150.0000", "BRONZE CASE PAID " + Amount("150"), "cs-screen__status--win", "\u2713",
         "PRIZE INSIDE", "cs-screen__verdict--won", PrizeShape::Gem, 7, 0.33f, "is-heat-mid", true},
        {"1.0000", "100.0000", "STAKE RETURNED \u2014 " + Amount("100"), nullptr, "=", "STAKE BACK", nullptr,
         PrizeShape::Coin, 4, 0.0f, "is-heat-low", false},
        {"0.5000", "50.0000", "PART OF YOUR STAKE \u2014 " + Amount("50"), nullptr, "\u2013",
         "PARTIAL RETURN", nullptr, PrizeShape::Coin, 4, 0.0f, "is-heat-low", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Multiplier);
        // The sound log keeps growing over the loop, so the count is taken before the press.
        // Comparing with zero would let the first row's shimmer satisfy the later ones.
        const std::size_t shimmers = Count(Kind::Sound, GameSound::CoinShimmer);
        Press("slip-action");
        // Stops before answering a bet that was never sent. The press must have left a request
        // waiting for its reply.
        ASSERT_TRUE(client->PendingBet);
        client->AnswerBet(Opened("bronze", 5000, 2, row.Multiplier, row.Payout));
        // Goes 16 ms past the reveal, which is enough to settle but still short of the further
        // FastMs after which the prize appears. Running longer here would break the check that the
        // prize is not shown yet.
        Run(RevealMs() + 16);
        ASSERT_EQ(screen->State(), CasesBetState::Settled);
        EXPECT_EQ(Text("status"), row.Status);
        EXPECT_EQ(Has("status", "cs-screen__status--win"), row.StatusClass != nullptr);
        EXPECT_FALSE(Has("status", "cs-screen__status--loss"));
        EXPECT_EQ(Text("verdict-label"), row.Verdict);
        EXPECT_TRUE(Has("verdict", "is-shown"));
        EXPECT_EQ(Has("verdict", "cs-screen__verdict--won"), row.VerdictClass != nullptr);
        // The expected text comes from the shared multiplier formatter, so this checks which value
        // is shown and leaves the formatting rules to that formatter.
        EXPECT_EQ(Text("prize-mult"), Client::Feel::Money::ToMultiplier(D(row.Multiplier)));
        EXPECT_EQ(Text("prize-payout"), Amount(row.Payout));
        const CaseArtElement* art = screen->MainCase();
        EXPECT_EQ(art->Phase(), CasePhase::Prize);
        EXPECT_EQ(art->Shape(), row.Shape);
        EXPECT_EQ(art->Rays(), row.Rays);
        EXPECT_NEAR(art->Force(), row.Force, 1e-4f);
        EXPECT_TRUE(art->HasClass(row.Heat));
        EXPECT_FALSE(art->HasClass("is-empty"));
        // The tape is marked as won in all four rows, the partial return of 0.5000 included. What
        // counts for the tape is that something came out of the case, not that the player gained.
        EXPECT_TRUE(screen->Tape()->HasClass("is-won"));
        EXPECT_FALSE(Has("prize", "is-shown")) << "shown FastMs after the settlement";
        Run(FastMs() + 16);
        EXPECT_TRUE(Has("prize", "is-shown"));
        EXPECT_EQ(Has("prize-mult-box", "is-celebrating"), row.Celebrates);
        EXPECT_EQ(Count(Kind::Sound, GameSound::CoinShimmer) > shimmers, row.Celebrates);
        // Leaves time for the prize and its celebration to play on before the next row presses the
        // button again.
        Run(2000);
    }
}

// Follows a zero multiplier through the two stages of a settlement: the verdict, wash and sound
// come with the reveal, and the note in place of the prize comes FastMs later. A second press then
// has to undo the whole of it.
TEST_F(CasesSettleWorld, AnEmptyCaseSagsWashesAndThumps)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("slip-action");
    client->AnswerBet(Opened("bronze", 17, 0, "0.0000", "0.0000"));
    Run(RevealMs() + 16);
    ASSERT_EQ(screen->State(), CasesBetState::Settled);
    EXPECT_EQ(Text("status"), "EMPTY CASE");
    EXPECT_TRUE(Has("status", "cs-screen__status--loss"));
    EXPECT_EQ(Text("verdict-label"), "NOTHING INSIDE");
    EXPECT_TRUE(Has("verdict", "cs-screen__verdict--lost"));
    EXPECT_EQ(screen->MainCase()->Phase(), CasePhase::Empty);
    EXPECT_TRUE(screen->MainCase()->HasClass("is-empty"));
    EXPECT_TRUE(screen->Tape()->HasClass("is-empty"));
    EXPECT_FALSE(screen->Tape()->HasClass("is-won"));
    EXPECT_TRUE(Has("loss-wash", "is-washing"));
    // An exact count works here because this test settles a single opening, so a thump played
    // twice would fail.
    EXPECT_EQ(Count(Kind::Sound, GameSound::BustThump), 1U);
    Run(FastMs() + 16);
    EXPECT_TRUE(Has("prize-empty", "is-shown"));
    // The empty note and the prize figure share the place over the case, so showing one must leave
    // the other hidden.
    EXPECT_FALSE(Has("prize", "is-shown"));
    // The next opening resets all of it.
    Press("slip-action");
    // These checks run straight after the press, before any reply is given, so the reset must
    // belong to the press itself and not to the next settlement.
    EXPECT_FALSE(screen->MainCase()->HasClass("is-empty"));
    EXPECT_FALSE(Has("loss-wash", "is-washing"));
    EXPECT_FALSE(Has("prize-empty", "is-shown"));
    EXPECT_FALSE(Has("verdict", "is-shown"));
    EXPECT_FALSE(screen->Tape()->HasClass("is-empty"));
}

// The draw and the row reach the note separately. The row index counts from zero and the note from
// one, so row 2 reads "ROW 3". A row of -1 drops that part of the text, and a draw of -1 brings
// back the general line and hides the tape, even though a row is given.
TEST_F(CasesSettleWorld, TheDrawNoteAndTheTapeFollowTheDraw)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    struct Row
    {
        int32_t R;
        int32_t Row;
        const char* Note;
        bool Drawn;
    };
    // Zero is a real draw, the lowest one, and must be shown. A test for "greater than zero" in
    // the screen would fail on the second row.
    const Row rows[] = {
        {1234, 2, "1,234 / 10,000 \u00b7 ROW 3", true},
        {0, -1, "0 / 10,000", true},
        {9999, 0, "9,999 / 10,000 \u00b7 ROW 1", true},
        {-1, 2, "THE PRIZE IS DRAWN FROM 10,000", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Note);
        Play(Opened("bronze", row.R, row.Row, "0.0000", "0.0000"));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Text("draw-note"), row.Note);
        EXPECT_EQ(Root()->HasClass("is-drawn"), row.Drawn);
        EXPECT_EQ(screen->Tape()->Shown(), row.Drawn);
        // With no draw the tape is hidden, so its stored value is compared just for the rows that
        // have one.
        if (row.Drawn) {
            EXPECT_EQ(screen->Tape()->Draw(), row.R);
        }
    }
}

// The screen starts on bronze and the reply says gold. The reply wins: the selection, the rail's
// heading and the status text all move to gold, and the disagreement is logged with both names.
TEST_F(CasesSettleWorld, AnEchoOfAnotherTierIsAdoptedAndLogged)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Platform::LogCapture log;
    Play(Opened("gold", 9000, 4, "5.0000", "500.0000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log.Contains("[cases] tier echo disagrees: sent 'bronze', settled 'gold'."));
    EXPECT_EQ(screen->Tier(), "gold");
    EXPECT_TRUE(Has("tier-gold", "is-selected"));
    EXPECT_FALSE(Has("tier-bronze", "is-selected"));
    EXPECT_EQ(Text("rail-label"), "YOUR LAST \u00b7 GOLD");
    EXPECT_EQ(Text("status"), "GOLD CASE PAID " + Amount("500"));
    // An echo that agrees, or none, logs nothing.
    log.Clear();
    Play(Opened("gold", 9000, 4, "5.0000", "500.0000"));
    Play(Opened("", 9000, 4, "5.0000", "500.0000"));
    EXPECT_FALSE(log.Contains("tier echo"));
    EXPECT_EQ(screen->Tier(), "gold");
}

// An echo that names no tier of this game is bad server data: logged, and the selection (what the
// next opening sends) stays one the server takes.
TEST_F(CasesSettleWorld, AnEchoOfNoKnownTierKeepsTheSelection)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Platform::LogCapture log;
    Play(Opened("platinum", 9000, 4, "5.0000", "500.0000"));
    ASSERT_FALSE(HasFatalFailure());
    // The unknown name is logged exactly as it came, while the selection checked next stays where
    // it was.
    EXPECT_TRUE(log.Contains("[cases] tier echo disagrees: sent 'bronze', settled 'platinum'."));
    EXPECT_EQ(screen->Tier(), "bronze");
    EXPECT_TRUE(Has("tier-bronze", "is-selected"));
    EXPECT_EQ(Text("draw-note"), "9,000 / 10,000 \u00b7 ROW 5") << "the draw still shows";
    Press("slip-action");
    // Calling back() on an empty list is undefined, so the test stops here if the press sent no
    // bet.
    ASSERT_FALSE(client->Bets.empty());
    EXPECT_EQ(client->Bets.back().Tier, "bronze");
}

// One mixed history feeds three views of it: pills, tally and last line. Switching the tier
// filters the same entries again without a new reply. The entry with no tier, at 3.00x, appears
// under none of the three tiers.
TEST_F(CasesSettleWorld, TheRailTallyAndLastLineShowOnlyTheSelectedTier)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Four of the six entries are bronze. The two at 0.0000 both read as empty although one is
    // flagged as won, so the multiplier decides and not the flag. That gives 4 opened, 2 empty and
    // a best of 2.50x.
    client->AnswerHistory({
        Entry("bronze", "2.5000", true),
        Entry("silver", "9.0000", true),
        Entry("bronze", "0.0000", false),
        Entry(std::nullopt, "3.0000", true),
        Entry("bronze", "0.0000", true),
        Entry("bronze", "1.2000", true),
    });
    EXPECT_EQ(Pills(), (std::vector<std::string>{"2.50x", "EMPTY", "EMPTY", "1.20x"}));
    EXPECT_EQ(Text("rail-tally"), "4 opened \u00b7 2 empty \u00b7 best 2.50x");
    // The last opening is the first matching entry, 2.50x, and not 1.20x at the end, because the
    // history lists the newest first.
    EXPECT_EQ(Text("last-open"), "LAST BRONZE \u00b7 2.50x");
    EXPECT_TRUE(Has("last-open", "is-shown"));
    Press("tier-silver");
    EXPECT_EQ(Pills(), (std::vector<std::string>{"9.00x"}));
    // The part about empties is left out when there are none, so the text has two parts here and
    // three for bronze.
    EXPECT_EQ(Text("rail-tally"), "1 opened \u00b7 best 9.00x");
    EXPECT_EQ(Text("last-open"), "LAST SILVER \u00b7 9.00x");
    Press("tier-gold");
    // A tier with no entries clears the texts as well as hiding the line, so nothing from silver
    // remains.
    EXPECT_TRUE(Pills().empty());
    EXPECT_EQ(Text("rail-tally"), "");
    EXPECT_FALSE(Has("last-open", "is-shown"));
    EXPECT_EQ(Text("last-open"), "");
    // While opening, and while the case is open, the last line is hidden.
    Press("tier-bronze");
    Press("slip-action");
    EXPECT_FALSE(Has("last-open", "is-shown"));
    client->AnswerBet(Opened("bronze", 1, 0, "0.0000", "0.0000"));
    Run(RevealMs() + FastMs() + 48);
    EXPECT_FALSE(Has("last-open", "is-shown")) << "the case is open";
    // The first request was the one answered at the top of this test. The settlement adds the
    // second, and its reply is still waiting.
    EXPECT_EQ(client->HistoryAsks, 2) << "a settlement asks for the history again";
    // The new reply replaces the old history and is not added to it: four bronze pills become one,
    // and the tally starts over. No opening paid, so the tally has no best part.
    client->AnswerHistory({Entry("bronze", "0.0000", false)});
    EXPECT_EQ(Pills(), (std::vector<std::string>{"EMPTY"}));
    EXPECT_EQ(Text("rail-tally"), "1 opened \u00b7 1 empty");
}

// Gives the rail one bronze entry per row and checks the pills by position, so the rows have to
// stay in the order in which the history is built.
TEST_F(CasesSettleWorld, AStakeBackPillLooksPlainWhileWinsAndEmptiesKeepTheirColours)
{
    struct Row
    {
        const char* Multiplier;
        bool Won;
        const char* Label;
        // The one look class the pill carries; none for the strip's plain pill.
        const char* Look;
    };
    // The heat tiers: 20 up max, 5 up high, 1.5 up mid, else low.
    const Row rows[] = {
        {"1.0000", true, "1.00x", nullptr},
        {"2.5000", true, "2.50x", "mult--mid"},
        {"0.5000", true, "0.50x", "mult--low"},
        {"20.0000", true, "20.00x", "mult--max"},
        {"0.0000", false, "EMPTY", "history-strip__item--lost"},
    };
    // The complete list of looks is tried on each pill, so an extra class is caught as well as a
    // missing one. No row asks for the strip's own won class, which means a winning pill must
    // carry its heat class in place of it.
    const char* looks[] = {"mult--low",
                           "mult--mid",
                           "mult--high",
                           "mult--max",
                           "history-strip__item--won",
                           "history-strip__item--lost"};
    Open();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<CasesHistoryEntry> history;
    for (const Row& row : rows)
        history.push_back(Entry("bronze", row.Multiplier, row.Won));
    client->AnswerHistory(history);
    const Element* items = Find("run-rail-items");
    std::vector<Element*> pills;
    // Children without the pill class are passed over, so other elements in the strip do not shift
    // the match between pills and rows.
    for (const auto& child : items->Children())
        if (child->HasClass("history-strip__item")) pills.push_back(child.get());
    // The loop below uses the pill's index to read the rows, so the two counts must agree first.
    ASSERT_EQ(pills.size(), std::size(rows));
    for (std::size_t i = 0; i < pills.size(); ++i) {
        SCOPED_TRACE(rows[i].Multiplier);
        const auto labels = pills[i]->Query<Label>({}, "history-strip__item-label");
        ASSERT_EQ(labels.size(), 1U);
        EXPECT_EQ(labels[0]->Text(), rows[i].Label);
        for (const char* look : looks) {
            // The null check has to come first, because comparing a string_view with a null C
            // string is undefined.
            const bool wanted = rows[i].Look != nullptr && std::string_view(look) == rows[i].Look;
            EXPECT_EQ(pills[i]->HasClass(look), wanted) << look;
        }
    }
}

// Compares horizontal centres in world coordinates, because the boxes sit at different depths
// below the frame and their local positions cannot be compared.
TEST_F(CasesSettleWorld, TheWinFigureAndTheEmptyNoteSitCentredOverTheCase)
{
    struct Row
    {
        const char* Multiplier;
        const char* Payout;
        // The elements this kind of result puts over the case: three for a paid opening, one for
        // an empty case.
        std::vector<const char*> Centred;
    };
    const Row rows[] = {
        {"3.0000", "300.0000", {"prize-mult-box", "prize-mult", "prize-payout"}},
        {"0.0000", "0.0000", {"prize-empty"}},
    };
    Open();
    ASSERT_FALSE(HasFatalFailure());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Multiplier);
        Play(Opened("bronze", 4321, 2, row.Multiplier, row.Payout));
        ASSERT_FALSE(HasFatalFailure());
        // The bounds come from layout, so a frame is run to bring them up to date with the texts
        // just set.
        Frame();
        const Platform::Ui::Rect frame = Find("case-frame")->WorldBound();
        const float middle = frame.X + frame.Width / 2;
        for (const char* name : row.Centred) {
            const Platform::Ui::Rect box = Find(name)->WorldBound();
            // A box of no width could lie on the middle line and pass without showing anything, so
            // a real width is required first.
            ASSERT_GT(box.Width, 0) << name;
            EXPECT_NEAR(box.X + box.Width / 2, middle, 0.5f) << name;
        }
    }
    // The note spans the frame, so its text must be set in the middle of it.
    EXPECT_EQ(Find("prize-empty")->Computed().TextAlign, Platform::Ui::TextAlign::Center);
}

// The frame sizes the alcove and the case: a frame that changed with the verdict drew both again
// and composed the whole stage at the tap and at the settlement, and the case jumped in size.
TEST_F(CasesSettleWorld, TheCaseFrameKeepsItsSizeFromTheTapThroughTheVerdictAndBack)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    // Returns width and height together so that a single comparison covers both. It reads the
    // element's own layout box, which leaves out its position in the world.
    const auto size = [&] {
        const Platform::Ui::Rect box = Find("case-frame")->Layout();
        return std::pair{box.Width, box.Height};
    };
    const auto idle = size();
    // A collapsed frame would stay the same size through all the steps and prove nothing.
    ASSERT_GT(idle.second, 0);
    struct Step
    {
        const char* What;
        std::function<void()> Do;
        bool VerdictShown;
    };
    // The steps depend on their order: each goes on from the state the one before it left, and the
    // replies answer the bets that the taps sent. Together they cover idle to opening, a paid
    // verdict, back to opening, and an empty verdict.
    const Step steps[] = {
        {"tapped", [&] { Press("slip-action"); }, false},
        {"settled",
         [&] {
             client->AnswerBet(Opened("bronze", 4321, 2, "3.0000", "300.0000"));
             Run(RevealMs() + FastMs() + 48);
         },
         true},
        {"tapped again", [&] { Press("slip-action"); }, false},
        {"settled empty",
         [&] {
             client->AnswerBet(Opened("bronze", 17, 0, "0.0000", "0.0000"));
             Run(RevealMs() + FastMs() + 48);
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do();
        Frame();
        // Confirms that the step really changed the verdict, so the size check that follows
        // compares two different states of the stage.
        EXPECT_EQ(Has("verdict", "is-shown"), step.VerdictShown);
        EXPECT_EQ(size(), idle);
    }
}

// One paid entry is followed by 13 empty ones. The rail stops at 12 pills, so two empties have no
// pill, yet the tally counts all 14. The paid entry is first in the history and must survive the
// cut, which shows that the oldest entries are the ones dropped.
TEST_F(CasesSettleWorld, TheRailHoldsTwelvePillsButTheTallyCountsAll)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<CasesHistoryEntry> rows;
    for (int i = 0; i < 14; ++i)
        rows.push_back(i == 0 ? Entry("bronze", "4.0000", true) : Entry("bronze", "0.0000", false));
    client->AnswerHistory(rows);
    const std::vector<std::string> pills = Pills();
    ASSERT_EQ(pills.size(), 12U);
    EXPECT_EQ(pills.front(), "4.00x") << "the history's first entry comes first";
    EXPECT_EQ(Text("rail-tally"), "14 opened \u00b7 13 empty \u00b7 best 4.00x");
}

// The line has three states: plain text with no seed to show, the seed while waiting, and the
// invitation to verify after a settlement. The next press leaves the settled state again.
TEST_F(CasesSettleWorld, TheFairnessLineReadsTheSeedsUntilSettledThenVerifies)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("fairness-label"), "PROVABLY FAIR");
    struct Row
    {
        CasesSeeds Seeds;
        std::string Line;
    };
    // Filler for a hash of full length: ten known characters and then 54 more make 64. The line
    // shows the first eight and an ellipsis, while a hash of exactly eight characters is shown
    // whole with no ellipsis.
    const std::string hash64(64, 'a');
    const Row rows[] = {
        {CasesSeeds{true, "0123456789" + hash64.substr(10), 3, true}, "SEED 01234567\u2026 \u00b7 NONCE 3"},
        {CasesSeeds{true, "abcdefgh", 0, false}, "SEED abcdefgh"},
        {CasesSeeds{true, "", 4, true}, "PROVABLY FAIR"},
        {CasesSeeds{}, "PROVABLY FAIR"},
    };
    for (const Row& row : rows) {
        // Hands the seeds to the screen directly, so the wording is checked without a request.
        // With the last flag off, the nonce part is left out.
        screen->AdoptSeeds(row.Seeds);
        EXPECT_EQ(Text("fairness-label"), row.Line);
        EXPECT_FALSE(Has("fairness-line", "is-settled"));
    }
    Play(Opened("bronze", 3, 0, "0.0000", "0.0000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Text("fairness-label"), "VERIFY THIS DRAW");
    EXPECT_TRUE(Has("fairness-line", "is-settled"));
    Press("slip-action");
    EXPECT_FALSE(Has("fairness-line", "is-settled"));
    // The last row above left the screen with no seed, so the line returns to the plain text.
    EXPECT_EQ(Text("fairness-label"), "PROVABLY FAIR");
}

// Three wins arrive and the middle one has no payout. It must be skipped and not shown with a
// blank amount, so the line joins Ann and Cy directly.
TEST_F(CasesSettleWorld, TheWinsLineShowsUpToTwoWinsWithAPayout)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(client->PendingWins);
    std::vector<Models::FeedWinEvent> wins(3);
    wins[0].DisplayName = "Ann";
    wins[0].Payout = "40.0000";
    wins[1].DisplayName = "Bo";
    wins[2].DisplayName = "Cy";
    wins[2].Payout = "12.5000";
    // Takes the callback out of the client before calling it. It can then be answered once only,
    // and a request made during the call would not be overwritten by the clearing.
    std::exchange(client->PendingWins, nullptr)(wins);
    EXPECT_TRUE(Has("wins", "is-shown"));
    const std::string line = Text("wins-line");
    // Searching backwards from position 0 can match at the very start only, so this checks that
    // the line begins with Ann.
    EXPECT_EQ(line.rfind("Ann ", 0), 0U) << line;
    EXPECT_NE(line.find("   \u00b7   Cy "), std::string::npos) << "Bo has no payout: " << line;
    EXPECT_EQ(line.find("Bo"), std::string::npos) << line;
    screen->RenderWins({});
    EXPECT_FALSE(Has("wins", "is-shown"));
    EXPECT_EQ(Text("wins-line"), "");
}

// Serves the price list from a fake transport. Of its three labels gold has a price, silver has an
// empty one, and platinum is not a tier of this screen. Bronze is not in the list at all.
TEST_F(CasesSettleWorld, PublishedTopPrizesLabelTheirTiersOnly)
{
    auto transport = std::make_shared<Net::Testing::FakeTransport>();
    // This transport is shared state outside the fixture. It is put in place, with its reply
    // queued, before the screen opens, so that the price request finds both.
    Live::PublishedPrices::SetTransportForTests(transport);
    transport->ReplyJson(200, R"({"gameSlug":"cases","prices":{"published":true,"selections":[
      {"label":"gold","maxMultiplier":"512.5000"},{"label":"silver","maxMultiplier":""},
      {"label":"platinum","maxMultiplier":"9.0000"}]}})");
    context.Api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    Open();
    // The reply reaches the screen some frames later. The loop ends as soon as gold is priced and
    // gives up after 20 frames, so a lost reply fails the checks below and does not hang the test.
    for (int i = 0; i < 20 && !Has("note-gold", "is-priced"); ++i)
        Frame();
    // Put back before the first assertion that can leave the test, so a failure here does not pass
    // the fake on to other tests.
    Live::PublishedPrices::SetTransportForTests(nullptr);
    ASSERT_FALSE(HasFatalFailure());
    // Confirms a single request and also protects the access to the first element on the next
    // line.
    ASSERT_EQ(transport->Requests().size(), 1U);
    EXPECT_TRUE(transport->Requests()[0].Url.ends_with("/games/cases/prices"));
    EXPECT_EQ(Text("note-gold"), "UP TO 512.5x") << "the published label drops trailing zeros";
    EXPECT_TRUE(Has("note-gold", "is-priced"));
    // An empty price and a missing one must look the same: no text and no priced class.
    for (const char* unpriced : {"note-silver", "note-bronze"}) {
        EXPECT_EQ(Text(unpriced), "") << unpriced;
        EXPECT_FALSE(Has(unpriced, "is-priced")) << unpriced;
    }
}

// The frame grows by what the fit hides, as the layout does when the shelf or the quick row go;
// the floor probe is 190 high, the first shelf holder 40 and the quick row 30 + 2 x 5 margins.
constexpr std::string_view kFitSheet = R"(
.cs-screen__fit-floor { height: 190px; }
.cs-screen__tier-case { height: 40px; margin-top: 0; margin-bottom: 0; }
.cs-screen__quick-row { height: 30px; margin-top: 5px; margin-bottom: 5px; }
.cs-screen__case-frame { flex-grow: 0; flex-shrink: 0; min-height: 0; }
.frame-200 .cs-screen__case-frame { height: 200px; }
.frame-200.is-lean .cs-screen__case-frame { height: 240px; }
.frame-200.is-bare .cs-screen__case-frame { height: 280px; }
.frame-160 .cs-screen__case-frame { height: 160px; }
.frame-160.is-lean .cs-screen__case-frame { height: 200px; }
.frame-160.is-bare .cs-screen__case-frame { height: 240px; }
.frame-100 .cs-screen__case-frame { height: 100px; }
.frame-100.is-lean .cs-screen__case-frame { height: 140px; }
.frame-100.is-bare .cs-screen__case-frame { height: 180px; }
)";

// Each row starts from the fit the previous one ended in, so the order covers going down to Bare
// and coming back up. In the fourth row the screen is still Bare and the frame is 240 high.
// Without the quick row's 40 it is 200, which reaches 190, so that row can return. Without the
// shelf's 40 as well it is 160, which does not, so the result is Lean.
TEST_F(CasesSettleWorld, TheStageFitIsMeasuredFromTheFloorProbeAndSettles)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Root()->AddStyleSheet(Platform::Ui::StyleSheet::Parse(kFitSheet, "fit.css"));
    struct Row
    {
        const char* Frame;
        StageFit Fit;
        const char* Why;
    };
    const Row rows[] = {
        {"frame-200", StageFit::Full, "200 reaches the floor of 190"},
        {"frame-160", StageFit::Lean, "160 + 40 for the shelf reaches it"},
        {"frame-100", StageFit::Bare, "100 + 40 does not"},
        {"frame-160", StageFit::Lean, "from Bare, the shelf alone hides again"},
        {"frame-200", StageFit::Full, "back to everything shown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Why);
        // Keeps one frame class on the root at a time, since the sheet's heights are written for
        // one base size each.
        for (const char* cls : {"frame-200", "frame-160", "frame-100"})
            Root()->EnableClass(cls, std::string_view(cls) == row.Frame);
        // A few layouts: each fit changes the layout, which measures again and must settle.
        for (int i = 0; i < 6; ++i)
            Frame();
        EXPECT_EQ(screen->Fit(), row.Fit);
        // The two classes exclude each other. A Bare stage carries is-bare alone, without is-lean.
        EXPECT_EQ(Root()->HasClass("is-lean"), row.Fit == StageFit::Lean);
        EXPECT_EQ(Root()->HasClass("is-bare"), row.Fit == StageFit::Bare);
    }
}

// The measured fit and the open tier details must not work against each other. While the details
// show, the fit stays as it was, and once a smaller fit is applied the details close and the
// toggle's text goes back.
TEST_F(CasesSettleWorld, ALeanFitClosesTheTierDetailsAndMeasuringSkipsWhileTheyShow)
{
    Open();
    ASSERT_FALSE(HasFatalFailure());
    Press("detail-toggle");
    EXPECT_TRUE(Root()->HasClass("is-detail"));
    EXPECT_EQ(Text("detail-toggle-label"), "HIDE");
    Root()->AddStyleSheet(Platform::Ui::StyleSheet::Parse(kFitSheet, "fit.css"));
    // This size ends in Bare when it is measured, as the previous test shows, so a fit that stays
    // Full means that no measuring took place.
    Root()->AddClass("frame-100");
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(screen->Fit(), StageFit::Full) << "no measuring while the details show";
    // Applied by hand, because measuring is held back while the details are open.
    screen->ApplyFit(StageFit::Lean);
    EXPECT_TRUE(Root()->HasClass("is-lean"));
    EXPECT_FALSE(Root()->HasClass("is-detail"));
    EXPECT_EQ(Text("detail-toggle-label"), "TIERS");
}

} // namespace
} // namespace Casino::Games::Cases::Testing
