/*
 * Drives the proof sheet the way a table does and reads the result back from its element tree. A
 * sheet is opened for a round, which gives the title and a waiting row, then filled with that
 * round's record or with none, which replaces the row. Frames are stepped by hand, because the
 * sheet's classes change partly at the call and partly on a later frame. The fixture shares one
 * panel and one sheet stack with the sheet, so closing can be checked from the back key and from
 * the button.
 */
#include "GameKit/RoundCards/RoundProofSheet.h"

#include "App/Frame/SheetStack.h"
#include "GameArt/ArtTestKit.h"
#include "Models/FairnessRecords.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/TapKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::RoundCards {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

struct SheetWorld
{
    // Member order matters: Sheet's initializer takes World's root and Sheets, so both must be
    // built before it, and they are destroyed after it.
    Testing::PaintWorld World{""};
    std::shared_ptr<App::SheetStack> Sheets = std::make_shared<App::SheetStack>();
    RoundProofSheet Sheet{&World.panel.Root(), nullptr, ProofSheetWords{"dt", "round"}, Sheets};

    SheetWorld() { World.Update(0); }

    // "KEY=value" per row, in order.
    [[nodiscard]] std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // The casts are unchecked, so a row must hold its key label at index 0 and its value label
        // at index 1.
        for (const auto& row : Sheet.Body()->Children()) {
            EXPECT_TRUE(row->HasClass("dt__proof-row"));
            rows.push_back(static_cast<Label&>(*row->ChildAt(0)).Text() + "=" +
                           static_cast<Label&>(*row->ChildAt(1)).Text());
        }
        return rows;
    }
};

// Sets no commitment, so the sheet shows five rows for it. The chain index of 0 is a real value
// and must read "#0", not a dash.
Models::RoundFairness Record()
{
    Models::RoundFairness record;
    record.RoundId = 12;
    record.Algo = "hmac-v1";
    record.SeedHash = "abc";
    record.ServerSeed = "def";
    record.ChainId = 7;
    record.ChainIndex = 0;
    return record;
}

constexpr const char* kHowTo =
    "HOW TO CHECK=Replay this round on the public verifier with the seed above. This app "
    "shows the proof; it does not grade it.";

TEST(RoundProofSheet, OpensTitledForTheRoundWithTheWaitingRow)
{
    SheetWorld world;
    world.Sheet.Open(12);
    EXPECT_EQ(world.Sheet.Title(), "ROUND 12");
    EXPECT_EQ(world.Rows(), std::vector<std::string>{"STATUS=Fetching this round's published proof\u2026"});
    EXPECT_TRUE(world.Sheet.Root()->HasClass("is-open"));
    // Opening takes two steps: "is-open" comes with the call, "is-entered" with a later frame,
    // here the one at 5.
    EXPECT_FALSE(world.Sheet.Root()->HasClass("is-entered"));
    world.World.Update(5);
    EXPECT_TRUE(world.Sheet.Root()->HasClass("is-entered"));
    EXPECT_EQ(world.Sheets->Count(), 1U);
}

struct FillRow
{
    const char* Why;
    // A function rather than a record, so the record is built inside the running test and not
    // while the table of cases is registered.
    std::function<Models::RoundFairness()> Make;
    std::vector<std::string> Rows;
};

class RoundProofFill : public ::testing::TestWithParam<FillRow>
{
};

TEST_P(RoundProofFill, ShowsTheRecordsRowsInOrder)
{
    SheetWorld world;
    world.Sheet.Open(12);
    world.Sheet.Fill(12, GetParam().Make());
    // The whole list is compared, so a waiting row left behind by Open would fail here too.
    EXPECT_EQ(world.Rows(), GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundProofFill,
                         ::testing::Values(FillRow{"a plain record",
                                                   [] { return Record(); },
                                                   {"ALGORITHM=hmac-v1", "SEED HASH=abc", "REVEALED SEED=def",
                                                    "CHAIN=7  \u00b7  #0", kHowTo}},
                                           FillRow{"an empty algorithm reads a dash",
                                                   [] {
                                                       auto r = Record();
                                                       r.Algo.clear();
                                                       return r;
                                                   },
                                                   {"ALGORITHM=\u2014", "SEED HASH=abc", "REVEALED SEED=def",
                                                    "CHAIN=7  \u00b7  #0", kHowTo}},
                                           FillRow{"a commitment without a context adds one row",
                                                   [] {
                                                       auto r = Record();
                                                       r.Commitment = "c0ffee";
                                                       return r;
                                                   },
                                                   {"ALGORITHM=hmac-v1", "SEED HASH=abc", "REVEALED SEED=def",
                                                    "CHAIN=7  \u00b7  #0", "COMMITMENT=c0ffee", kHowTo}}),
                         TestNames::From(&FillRow::Why));

TEST(RoundProofSheet, NoRecordIsNotPublished)
{
    SheetWorld world;
    world.Sheet.Open(4);
    // An empty optional is an answer, unlike no answer yet: the waiting row gives way to NOT
    // PUBLISHED and the title stays.
    world.Sheet.Fill(4, std::nullopt);
    EXPECT_EQ(world.Rows(),
              std::vector<std::string>{"NOT PUBLISHED=This round has no published proof, or it could "
                                       "not be fetched. Nothing about the deal is being shown here that "
                                       "the server did not send."});
    EXPECT_EQ(world.Sheet.Title(), "ROUND 4");
}

TEST(RoundProofSheet, AProofForAnotherRoundThanTheTitlesIsDropped)
{
    SheetWorld world;
    world.Sheet.Open(4);
    world.Sheet.Open(5);
    // Neither the id passed, 4, nor the record's own, 12, is the 5 now on the title, so the
    // waiting row must survive.
    world.Sheet.Fill(4, Record());
    EXPECT_EQ(world.Sheet.Title(), "ROUND 5");
    EXPECT_EQ(world.Rows().size(), 1U);
    EXPECT_TRUE(world.Rows()[0].starts_with("STATUS="));
}

TEST(RoundProofSheet, AnotherGamesWordsNameAnOver)
{
    Testing::PaintWorld world("");
    // Without a sheet stack the sheet still opens. The first word prefixes its classes, the second
    // is upper-cased into the title.
    RoundProofSheet sheet(&world.panel.Root(), nullptr, ProofSheetWords{"cc", "over"}, nullptr);
    sheet.Open(3);
    EXPECT_EQ(sheet.Title(), "OVER 3");
    EXPECT_TRUE(sheet.Root()->HasClass("cc__proof"));
}

TEST(RoundProofSheet, TheBackKeyClosesItAndTappingCloseTwiceLeavesNoEntry)
{
    SheetWorld world;
    world.Sheet.Open(9);
    world.World.Update(5);
    // Closing mirrors opening: "is-entered" goes at once, and "is-open" is gone after a later
    // frame.
    EXPECT_TRUE(world.Sheets->Dismiss());
    EXPECT_FALSE(world.Sheet.Root()->HasClass("is-entered"));
    world.World.Update(10);
    EXPECT_FALSE(world.Sheet.Root()->HasClass("is-open"));

    world.Sheet.Open(9);
    world.World.Update(20);
    auto* close = world.Sheet.Root()->Q<Platform::Ui::Button>({}, "btn");
    ASSERT_NE(close, nullptr);
    Platform::Testing::Click(*close);
    // The second tap lands before a frame has run, while the sheet is still closing. It must
    // neither reopen the sheet nor leave an entry on the stack.
    Platform::Testing::Click(*close);
    world.World.Update(30);
    EXPECT_FALSE(world.Sheet.Root()->HasClass("is-open"));
    EXPECT_EQ(world.Sheets->Count(), 0U);
    EXPECT_FALSE(world.Sheets->Dismiss()) << "nothing left for the back key";
}

} // namespace
} // namespace Casino::Games::RoundCards
