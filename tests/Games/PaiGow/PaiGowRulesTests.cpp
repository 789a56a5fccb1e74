// The Pai Gow screen's decisions without elements: the stake rule and the deal check with a
// balance known or not, what a refused step leads to, the dealer's turning order, the failure
// texts, and the player's arrangement (laid out by a setting, then swapped by taps).
#include "Games/PaiGow/PaiGowHand.h"
#include "Games/PaiGow/PaiGowRules.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PaiGow {
namespace {

using Platform::Decimal;
using After = PaiGowRules::AfterRefusal;

// Takes only text that parses, since the optional is dereferenced at once.
Decimal D(const char* text)
{
    return *Decimal::TryParse(text);
}

PgCards Cards(std::initializer_list<const char*> codes)
{
    PgCards cards;
    for (const char* code : codes)
        cards.emplace_back(code);
    return cards;
}

struct StakeRow
{
    const char* Why;
    const char* Value;
    // No value means the balance is not known, which is a different case from a balance of zero.
    std::optional<const char*> Balance;
    const char* Stake;
};

class PaiGowStake : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(PaiGowStake, IsClampedAndCut)
{
    const StakeRow& row = GetParam();
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    // Both sides are printed from a Decimal, so the table can say "50" without caring how many
    // decimals ToString writes.
    EXPECT_EQ(PaiGowRules::ClampStake(D(row.Value), balance).ToString(), D(row.Stake).ToString());
}

// The minimum here is 50, so 20 is raised to it, and 900 against a balance of 640.5 comes down to
// 640.5. A balance of 30 could only cap the stake below the minimum, so 300 stays. 123.459 becomes
// 123.45, where rounding would give 123.46.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowStake,
    ::testing::Values(StakeRow{"below the minimum", "20", "1000", "50"},
                      StakeRow{"above a known balance", "900", "640.5", "640.5"},
                      StakeRow{"a balance below the minimum caps nothing", "300", "30", "300"},
                      StakeRow{"an unknown balance caps nothing", "5000", std::nullopt, "5000"},
                      StakeRow{"cut toward zero to cents", "123.459", "1000", "123.45"}),
    TestNames::From(&StakeRow::Why));

TEST(PaiGowRules, OnlyAKnownBalanceRefusesADeal)
{
    using R = PaiGowRules::Refusal;
    // The last argument tells demo play from real play and only changes which refusal comes back.
    // A balance equal to the stake is enough: 100 against 100 passes, 99.99 does not.
    EXPECT_EQ(PaiGowRules::CheckDeal(D("100"), std::nullopt, false), R::None) << "the server decides";
    EXPECT_EQ(PaiGowRules::CheckDeal(D("100"), D("0"), false), R::NotEnoughBalance);
    EXPECT_EQ(PaiGowRules::CheckDeal(D("100"), D("99.99"), true), R::NotEnoughDemoCredits);
    EXPECT_EQ(PaiGowRules::CheckDeal(D("100"), D("100"), false), R::None);
    EXPECT_EQ(PaiGowRules::RefusalText(R::NotEnoughBalance), "Not enough balance for this bet.");
    EXPECT_EQ(PaiGowRules::RefusalText(R::NotEnoughDemoCredits), "Not enough demo credits for this bet.");
}

struct AfterRow
{
    const char* Why;
    const char* Code;
    // Matters only for codes that leave the bet open. A code saying that the bet has moved on
    // leads to reading it whatever the clock did.
    bool ClockRunOut;
    After Then;
};

class PaiGowRefusedStep : public ::testing::TestWithParam<AfterRow>
{
};

TEST_P(PaiGowRefusedStep, LeadsOn)
{
    EXPECT_EQ(PaiGowRules::AfterRefusedStep(GetParam().Code, GetParam().ClockRunOut), GetParam().Then);
}

// The code is weighed before the clock: "not_found" with the clock run out still reads the bet.
// "invalid_selection" depends on the clock: with time left the player can fix the hand, after the
// run-out the screen polls instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowRefusedStep,
    ::testing::Values(
        AfterRow{"a settled bet is read once", "invalid_state", false, After::ReadTheBet},
        AfterRow{"a played step is read once", "invalid_step", false, After::ReadTheBet},
        AfterRow{"a vanished bet is read once", "not_found", true, After::ReadTheBet},
        AfterRow{"a foul keeps the hand", "invalid_selection", false, After::KeepSetting},
        AfterRow{"a dropped link keeps the hand", "network_unreachable", false, After::KeepSetting},
        AfterRow{"a failure after the clock ran out polls again", "network_unreachable", true, After::Poll},
        AfterRow{"a foul after the clock ran out polls again", "invalid_selection", true, After::Poll}),
    TestNames::From(&AfterRow::Why));

TEST(PaiGowRules, TheDealerTurnsBackThenFrontOrElseAsDealt)
{
    PgView view;
    // The dealt order runs upward and the setting downward, so the result shows which of the two
    // was used.
    view.Dealer = Cards({"2c", "3c", "4c", "5c", "6c", "7c", "8c"});
    view.DealerSetting.Back = Cards({"8c", "7c", "6c", "5c", "4c"});
    view.DealerSetting.Front = Cards({"3c", "2c"});
    EXPECT_EQ(PaiGowRules::DealerOrder(view), Cards({"8c", "7c", "6c", "5c", "4c", "3c", "2c"}));
    // Five back cards and one front card make six of the dealer's seven. Turning by that order
    // would leave a card out, so the dealt order is used whole.
    view.DealerSetting.Front = Cards({"3c"});
    EXPECT_EQ(PaiGowRules::DealerOrder(view), *view.Dealer) << "a partial setting is not an order";
    // Without dealer cards there is nothing to turn, even though the setting still holds some.
    view.Dealer.reset();
    EXPECT_TRUE(PaiGowRules::DealerOrder(view).empty());
}

struct TextRow
{
    const char* Why;
    const char* Code;
    // The text sent with the failure, if there was one. Whether it is shown depends on the code.
    std::optional<std::string> Message;
    const char* Text;
};

class PaiGowTexts : public ::testing::TestWithParam<TextRow>
{
};

TEST_P(PaiGowTexts, DescribeTheFailure)
{
    EXPECT_EQ(PaiGowRules::Describe(GetParam().Code, GetParam().Message), GetParam().Text);
}

// The message is shown for a foul, and an empty one counts as missing, as the "validation_error"
// row shows. "invalid_state" and "insufficient_funds" keep their fixed texts even when a message
// came along, and an unknown code drops its message for the general text.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowTexts,
    ::testing::Values(TextRow{"a foul in the servers words", "invalid_selection",
                              "Your front beats your back.", "Your front beats your back."},
                      TextRow{"a foul without words", "invalid_selection", std::nullopt,
                              "The back hand must rank higher than the front hand."},
                      TextRow{"a malformed setting without words", "validation_error", "",
                              "The back hand must rank higher than the front hand."},
                      TextRow{"a settled hand in our words", "invalid_state", "The bet is already settled.",
                              "This hand is no longer open."},
                      TextRow{"funds in our words", "insufficient_funds", "Balance 3.00",
                              "Not enough balance for this bet."},
                      TextRow{"a demo hand already open", "demo_bet_already_open", std::nullopt,
                              "You already have a demo hand open here."},
                      TextRow{"an unknown code falls back", "teapot", "I am one",
                              "Something went wrong. Try again."},
                      TextRow{"a malformed reply falls back", "malformed_response", std::nullopt,
                              "Something went wrong. Try again."}),
    TestNames::From(&TextRow::Why));

struct AdoptRow
{
    const char* Why;
    std::optional<PgCards> Back;
    std::optional<PgCards> Front;
    // Positions in the player's seven dealt cards, not card codes. The same holds for WantFront.
    std::vector<int32_t> WantBack;
    std::vector<int32_t> WantFront;
};

class PaiGowAdopt : public ::testing::TestWithParam<AdoptRow>
{
};

TEST_P(PaiGowAdopt, LaysOutAllSevenCards)
{
    // The expected positions count from here: As is 0, Kd 1, Kh 2, 9c 3, 5s 4, 3d 5 and JK 6.
    const PgCards player = Cards({"As", "Kd", "Kh", "9c", "5s", "3d", "JK"});
    PgSetting setting;
    setting.Back = GetParam().Back;
    setting.Front = GetParam().Front;
    PaiGowHand hand;
    hand.Adopt(player, setting);
    EXPECT_EQ(hand.Back(), GetParam().WantBack);
    EXPECT_EQ(hand.Front(), GetParam().WantFront);
    EXPECT_FALSE(hand.Selected().has_value());
}

// In the last row Kd gives 1, the second Kd and the unheld 2c are skipped, then As gives 0 and 9c
// gives 3. The front takes 6 and 5. Positions 2 and 4 are still unplaced and fill the back in
// dealt order, so it ends as 1, 0, 3, 2, 4 and each card is laid out exactly once.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowAdopt,
    ::testing::Values(
        AdoptRow{"by the setting, in its order",
                 Cards({"Kd", "Kh", "As", "JK", "9c"}),
                 Cards({"5s", "3d"}),
                 {1, 2, 0, 6, 3},
                 {4, 5}},
        AdoptRow{"no setting deals the first five back", std::nullopt, std::nullopt, {0, 1, 2, 3, 4}, {5, 6}},
        AdoptRow{"only a back is no setting",
                 Cards({"JK", "3d", "5s", "9c", "Kh"}),
                 std::nullopt,
                 {0, 1, 2, 3, 4},
                 {5, 6}},
        AdoptRow{"a card named twice or not held is skipped and the rest fill in",
                 Cards({"Kd", "Kd", "2c", "As", "9c"}),
                 Cards({"JK", "3d"}),
                 {1, 0, 3, 2, 4},
                 {6, 5}}),
    TestNames::From(&AdoptRow::Why));

TEST(PaiGowHand, TapsPickLetGoAndSwapAcrossAndWithinHands)
{
    using Zone = PaiGowHand::Zone;
    using Tap = PaiGowHand::Tap;
    PaiGowHand hand;
    // An empty setting lays out back 0 to 4 and front 5 and 6. The orders expected below build on
    // that and on each other.
    hand.Adopt(Cards({"As", "Kd", "Kh", "9c", "5s", "3d", "JK"}), {});

    EXPECT_EQ(hand.OnSlot({Zone::Back, 1}), Tap::Selected);
    EXPECT_EQ(hand.OnSlot({Zone::Back, 1}), Tap::Cleared);
    EXPECT_FALSE(hand.Selected().has_value());

    EXPECT_EQ(hand.OnSlot({Zone::Back, 1}), Tap::Selected);
    // Back slot 1 holds card 1 and front slot 0 holds card 5. The two trade places and the other
    // slots keep theirs.
    EXPECT_EQ(hand.OnSlot({Zone::Front, 0}), Tap::Swapped);
    EXPECT_EQ(hand.Back(), (std::vector<int32_t>{0, 5, 2, 3, 4}));
    EXPECT_EQ(hand.Front(), (std::vector<int32_t>{1, 6}));

    // Starts from the back left by the swap above, 0, 5, 2, 3, 4. Slots 4 and 0 trade, so the ends
    // change over and the front is not touched.
    hand.OnSlot({Zone::Back, 4});
    hand.OnSlot({Zone::Back, 0});
    EXPECT_EQ(hand.Back(), (std::vector<int32_t>{4, 5, 2, 3, 0}));
    EXPECT_FALSE(hand.Selected().has_value());
}

TEST(PaiGowHand, ASwapWithAnEmptySlotMovesNothing)
{
    using Zone = PaiGowHand::Zone;
    PaiGowHand hand;
    hand.Adopt(Cards({"As", "Kd", "Kh", "9c", "5s"}), {});
    // The tap on front slot 1 below tests an empty slot only while this holds, so the test stops
    // here otherwise.
    ASSERT_TRUE(hand.Front().empty()) << "five cards fill only the back";
    hand.OnSlot({Zone::Back, 0});
    // The tap still reports a swap and ends the selection, so Swapped alone does not prove that
    // the order changed.
    EXPECT_EQ(hand.OnSlot({Zone::Front, 1}), PaiGowHand::Tap::Swapped);
    EXPECT_EQ(hand.Back(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(hand.Selected().has_value());
}

} // namespace
} // namespace Casino::Games::PaiGow
