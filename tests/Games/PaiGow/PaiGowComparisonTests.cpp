// The comparison chips of a settled Pai Gow hand: a win, a loss on a higher hand, a loss by a
// copy, a winner the client does not know, and the copy rule itself (a table of near ties).
#include "Games/PaiGow/PaiGowComparison.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using Hand = PaiGowComparison::Hand;
using Ints = std::optional<std::vector<int32_t>>;

// Builds one half or both halves of a setting from literals. A null name leaves that category
// untouched, while "" stores an empty string, and the table below needs both states. The check
// also keeps a null pointer out of the string assignment, which would be undefined behaviour.
// Tiebreaks pass through as given, so {} stays a missing tiebreak and does not turn into an empty
// list.
PgSetting Setting(const char* back, Ints backTie, const char* front, Ints frontTie)
{
    PgSetting s;
    if (back) s.BackCategory = back;
    s.BackTiebreak = std::move(backTie);
    if (front) s.FrontCategory = front;
    s.FrontTiebreak = std::move(frontTie);
    return s;
}

// One case for PaiGowComparison::Of. Rows are filled by position, so a new field or a changed
// order here or in Chip shifts the values of the rows below.
struct ChipRow
{
    const char* Why;
    // Null stands for a hand with no reported winner, which is a different input from a name the
    // client does not know.
    const char* Winner;
    // Selects the half under test; the rows fill just that half of Mine and Theirs.
    Hand Which;
    PgSetting Mine;
    PgSetting Theirs;
    PaiGowComparison::Chip Want;
};

class PaiGowChips : public ::testing::TestWithParam<ChipRow>
{
};

TEST_P(PaiGowChips, SayWhoTookTheHandAndWhy)
{
    const ChipRow& row = GetParam();
    // A std::string must not be built from a null pointer, so the null case is turned into nullopt
    // before the call.
    const std::optional<std::string> winner =
        row.Winner ? std::optional<std::string>(row.Winner) : std::nullopt;
    const PaiGowComparison::Chip chip = PaiGowComparison::Of(winner, row.Which, row.Mine, row.Theirs);
    EXPECT_EQ(chip.Mark, row.Want.Mark);
    EXPECT_EQ(chip.Title, row.Want.Title);
    EXPECT_EQ(chip.Body, row.Want.Body);
    EXPECT_EQ(chip.Modifier, row.Want.Modifier);
    EXPECT_EQ(chip.Detail, row.Want.Detail);
}

// The winner's category comes first in the body: the dealer's full house against two pair reads
// FULL HOUSE OVER TWO PAIR. The detail gives a reason for a dealer win when both tiebreaks are
// there. Front pairs {4} and {4} are a copy, {13, 5} against {13, 9} is a higher hand, and with
// one tiebreak missing the reason is left out. With no winner, or with "house", mark and modifier
// are empty and the body names the player's own category alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowChips,
    ::testing::Values(ChipRow{"a flush takes a straight",
                              "player",
                              Hand::Back,
                              Setting("flush", Ints{{9, 5}}, nullptr, {}),
                              Setting("straight", Ints{{10, 9}}, nullptr, {}),
                              {"\u2713", "HIGH \u00b7 YOURS", "FLUSH OVER STRAIGHT", "pg-screen__vs--won",
                               "Back hand: YOURS"}},
                      ChipRow{"a copied pair goes to the house",
                              "dealer",
                              Hand::Front,
                              Setting(nullptr, {}, "one_pair", Ints{{4}}),
                              Setting(nullptr, {}, "one_pair", Ints{{4}}),
                              {"\u2715", "LOW \u00b7 COPY, TO THE HOUSE", "PAIR, COPIED",
                               "pg-screen__vs--lost", "Front hand: DEALER'S (a copy goes to the dealer)"}},
                      ChipRow{"equal categories with other tiebreaks are no copy",
                              "dealer",
                              Hand::Front,
                              Setting(nullptr, {}, "high_card", Ints{{13, 5}}),
                              Setting(nullptr, {}, "high_card", Ints{{13, 9}}),
                              {"\u2715", "LOW \u00b7 DEALER'S", "HIGH CARD OVER HIGH CARD",
                               "pg-screen__vs--lost", "Front hand: DEALER'S (their hand is higher)"}},
                      ChipRow{"a dealer win without tiebreaks",
                              "dealer",
                              Hand::Back,
                              Setting("two_pair", {}, nullptr, {}),
                              Setting("full_house", Ints{{9, 4}}, nullptr, {}),
                              {"\u2715", "HIGH \u00b7 DEALER'S", "FULL HOUSE OVER TWO PAIR",
                               "pg-screen__vs--lost", "Back hand: DEALER'S"}},
                      ChipRow{"an empty category leaves the body empty",
                              "dealer",
                              Hand::Back,
                              Setting("", Ints{{1}}, nullptr, {}),
                              Setting("flush", Ints{{2}}, nullptr, {}),
                              {"\u2715", "HIGH \u00b7 DEALER'S", "", "pg-screen__vs--lost",
                               "Back hand: DEALER'S (their hand is higher)"}},
                      ChipRow{"an unknown winner stays neutral",
                              "house",
                              Hand::Back,
                              Setting("straight", Ints{{8, 7}}, nullptr, {}),
                              Setting("flush", Ints{{2}}, nullptr, {}),
                              {"", "HIGH \u00b7 FIVE BEHIND", "STRAIGHT", "", "Back hand: \u2014"}},
                      ChipRow{"no winner in front",
                              nullptr,
                              Hand::Front,
                              Setting(nullptr, {}, "one_pair", Ints{{9}}),
                              Setting(nullptr, {}, "high_card", Ints{{14, 2}}),
                              {"", "LOW \u00b7 TWO IN FRONT", "PAIR", "", "Front hand: \u2014"}}),
    TestNames::From(&ChipRow::Why));

struct CopyRow
{
    const char* Why;
    // Optional because a missing category and an empty one are separate cases, and neither may
    // count as a copy.
    std::optional<std::string> A;
    Ints TieA;
    std::optional<std::string> B;
    Ints TieB;
    bool Copy;
};

class PaiGowCopies : public ::testing::TestWithParam<CopyRow>
{
};

TEST_P(PaiGowCopies, AreEqualHandsOnly)
{
    const CopyRow& r = GetParam();
    // The rule is checked apart from the chip text, so a failure here points at the comparison and
    // not at the wording.
    EXPECT_EQ(PaiGowComparison::IsCopy(r.A, r.TieA, r.B, r.TieB), r.Copy);
}

// A copy needs two present, non-empty, identical categories and two present, identical tiebreak
// lists. An empty list is still present, so two of them match, while nullopt against {9} does not.
// Lists of different length differ even when one begins with the other, as {9} and {9, 5} do.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowCopies,
    ::testing::Values(CopyRow{"equal hands", "flush", Ints{{9, 5}}, "flush", Ints{{9, 5}}, true},
                      CopyRow{"two empty tiebreaks", "flush", Ints{std::vector<int32_t>{}}, "flush",
                              Ints{std::vector<int32_t>{}}, true},
                      CopyRow{"other categories", "flush", Ints{{9}}, "straight", Ints{{9}}, false},
                      CopyRow{"a missing category", std::nullopt, Ints{{9}}, "flush", Ints{{9}}, false},
                      CopyRow{"empty categories", "", Ints{{9}}, "", Ints{{9}}, false},
                      CopyRow{"a missing tiebreak", "flush", std::nullopt, "flush", Ints{{9}}, false},
                      CopyRow{"other lengths", "flush", Ints{{9}}, "flush", Ints{{9, 5}}, false},
                      CopyRow{"letter case counts", "Flush", Ints{{9}}, "flush", Ints{{9}}, false}),
    TestNames::From(&CopyRow::Why));

// With either name empty the result is the empty string, so the chip never shows a dangling OVER.
// The empty category row above relies on this for its blank body.
TEST(PaiGowComparison, AMeetingNeedsBothSides)
{
    EXPECT_EQ(PaiGowComparison::Meeting("FLUSH", "PAIR"), "FLUSH OVER PAIR");
    EXPECT_EQ(PaiGowComparison::Meeting("", "PAIR"), "");
    EXPECT_EQ(PaiGowComparison::Meeting("FLUSH", ""), "");
}

} // namespace
} // namespace Casino::Games::PaiGow
