/*
 * Checks how a Lucky Seven outcome is read from JSON and which bets the board offers. Each table
 * row goes through the same path, from raw text to parsed value to outcome, and is then compared
 * on presence, rank label, caption and zone. The board test joins the bets into one string, so
 * that their order, keys and groups are checked at once.
 */
#include "Games/LuckySeven/LsBoard.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::LuckySeven {
namespace {

// Label and Caption must be empty when the card is absent. Zone is the text as it was sent, or
// empty if none was.
struct ReadRow
{
    const char* Why;
    const char* Json;
    bool Present;
    const char* Label;
    const char* Caption;
    const char* Zone;
};

class LsOutcomeRead : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(LsOutcomeRead, ReadsTheCardAndTheZoneAsSent)
{
    const ReadRow& row = GetParam();
    const LsOutcome outcome = LsOutcome::FromJson(Net::JsonValue::Parse(row.Json));
    EXPECT_EQ(outcome.IsPresent(), row.Present);
    EXPECT_EQ(outcome.Card.RankLabel(), row.Label);
    EXPECT_EQ(outcome.Card.SideCaption(), row.Caption);
    // The zone is not worked out from the rank, so it is checked apart from the card and can be
    // filled even when no card was read.
    EXPECT_EQ(outcome.ZoneText(), row.Zone);
}

// Ranks 1 to 13 count. At 0 and 14 the card is absent and its caption is empty, even though a suit
// was sent. The caption joins colour, parity and suit name: king is 13, so it is odd. Suits are
// matched by case, so "H" falls to BLACK and has no name, which leaves the caption ending in its
// separator. A rank of 7.9 is cut to 7, not rounded to 8.
INSTANTIATE_TEST_SUITE_P(
    Table, LsOutcomeRead,
    ::testing::Values(
        ReadRow{"the seven of hearts", R"({"card":{"rank":7,"suit":"h"},"zone":"seven"})", true, "7",
                "RED  \u00b7  ODD  \u00b7  HEART", "seven"},
        ReadRow{"a king of spades above", R"({"card":{"rank":13,"suit":"s"},"zone":"above"})", true, "K",
                "BLACK  \u00b7  ODD  \u00b7  SPADE", "above"},
        ReadRow{"an ace of diamonds below", R"({"card":{"rank":1,"suit":"d"},"zone":"below"})", true, "A",
                "RED  \u00b7  ODD  \u00b7  DIAMOND", "below"},
        ReadRow{"a ten of clubs is even", R"({"card":{"rank":10,"suit":"c"},"zone":"above"})", true, "10",
                "BLACK  \u00b7  EVEN  \u00b7  CLUB", "above"},
        ReadRow{"a rank sent as text counts", R"({"card":{"rank":"7","suit":"d"},"zone":"seven"})", true, "7",
                "RED  \u00b7  ODD  \u00b7  DIAMOND", "seven"},
        ReadRow{"a fractional rank is cut", R"({"card":{"rank":7.9,"suit":"s"}})", true, "7",
                "BLACK  \u00b7  ODD  \u00b7  SPADE", ""},
        ReadRow{"an upper-case suit is neither red nor named",
                R"({"card":{"rank":4,"suit":"H"},"zone":"below"})", true, "4",
                "BLACK  \u00b7  EVEN  \u00b7  ", "below"},
        ReadRow{"no card is no outcome", R"({"zone":"below"})", false, "", "", "below"},
        ReadRow{"a rank of 0 is absent", R"({"card":{"rank":0,"suit":"h"}})", false, "", "", ""},
        ReadRow{"a rank of 14 is absent", R"({"card":{"rank":14,"suit":"h"}})", false, "", "", ""},
        ReadRow{"JSON null is the default outcome", "null", false, "", "", ""}),
    TestNames::From(&ReadRow::Why));

TEST(LsBoard, ListsElevenBetsWithTheZonesFirst)
{
    const auto& all = LsBoard::All();
    std::string keys;
    // A star marks a bet of the main group and a space ends each key, so the expected text ends in
    // a space too. Three zones and eight side bets make the eleven.
    for (const LsBet& bet : all)
        keys += bet.Key() + (bet.Group() == LsGroup::Main ? "* " : " ");
    EXPECT_EQ(keys, "below* seven* above* red black odd even suit_s suit_h suit_d suit_c ");
    // Only the sizes are compared here, not the bets themselves.
    EXPECT_EQ(LsBoard::Build().size(), all.size()) << "a fresh list is the same board";
    // Amounts on the wire carry four decimals, so these are 10 and 150,000.
    EXPECT_EQ(LsBoard::MinStake().ToWire(), "10.0000");
    EXPECT_EQ(LsBoard::MaxRoundTotal().ToWire(), "150000.0000");
}

} // namespace
} // namespace Casino::Games::LuckySeven
