/*
 * Checks that an AmountTexts object formats money from the demo, wallet and currency sources it
 * was given, whatever the process-wide state says. Each test builds a MoneyWorld first, sets the
 * process to differ from the screen where that matters, and compares the finished strings. The
 * later tests cover the default sources, the feed of other players' wins and the shared object
 * that does follow the process.
 */
#include "Feel/Money/AmountTexts.h"

#include "MoneyTestSupport.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Client::Feel {
namespace {

using Platform::Decimal;

// A screen's own amount texts against the process's: each row sets the process one way and the
// screen's sources another, and the screen's texts follow only their own.
struct OwnRow
{
    const char* why;
    // The two process fields go into the MoneyWorld; demo, wallet and code become the object's own
    // callbacks. A row proves something where the two sides disagree.
    bool processDemo;
    bool processWallet;
    bool demo;
    bool wallet;
    const char* code;
    const char* amount;
    const char* line;
    const char* figure;
};

class AmountTextsOwn : public ::testing::TestWithParam<OwnRow>
{
protected:
    // Built before the test body and destroyed after it, so the process state set by one row does
    // not reach the next.
    Testing::MoneyWorld world;
};

TEST_P(AmountTextsOwn, FollowTheirOwnSourcesNotTheProcess)
{
    const OwnRow& row = GetParam();
    world.SetDemo(row.processDemo);
    world.SetWallet(row.processWallet ? Testing::MoneyWorld::Wallet::SignedIn
                                      : Testing::MoneyWorld::Wallet::SignedOut);
    // The callbacks copy their values out of the row, so they do not depend on the local
    // reference.
    const AmountTexts texts([demo = row.demo] { return demo; }, [wallet = row.wallet] { return wallet; },
                            [code = row.code] { return std::string(code); });
    EXPECT_EQ(texts.InDemo(), row.demo);
    EXPECT_EQ(texts.HasWallet(), row.wallet);
    EXPECT_EQ(texts.Amount(Decimal::Parse("12.5")), row.amount);
    EXPECT_EQ(texts.BalanceLine(Decimal::Parse("12.5")), row.line);
    EXPECT_EQ(texts.BalanceFigure(Decimal::Parse("12.5")), row.figure);
}

// Demo play is decided before the wallet: a guest without a wallet still gets the credits line and
// the figure 12.50. With neither demo nor wallet the balance line is empty and the figure is a
// dash, yet Amount still writes the sum in the screen's currency.
INSTANTIATE_TEST_SUITE_P(Table, AmountTextsOwn,
                         ::testing::Values(OwnRow{"RealMoneyWhileTheProcessPlaysDemo", true, true, false,
                                                  true, "INR", "\u20b912.50", "Balance \u20b912.50", "12.50"},
                                           OwnRow{"CreditsWhileTheProcessPlaysForReal", false, true, true,
                                                  true, "INR", "12.50 CREDITS", "Demo 12.50 CREDITS",
                                                  "12.50"},
                                           // A guest on practice credits has no wallet, yet the
                                           // credits are the figure.
                                           OwnRow{"CreditsForAGuestWithoutAWallet", false, false, true, false,
                                                  "INR", "12.50 CREDITS", "Demo 12.50 CREDITS", "12.50"},
                                           OwnRow{"AWalletThoughTheProcessHasNone", false, false, false, true,
                                                  "USD", "$12.50", "Balance $12.50", "12.50"},
                                           OwnRow{"NoWalletThoughTheProcessHasOne", false, true, false, false,
                                                  "INR", "\u20b912.50", "", "\u2014"}),
                         TestNames::From(&OwnRow::why));

TEST(AmountTextsDefault, ReadRealMoneyWithAWalletInTheDefaultCurrency)
{
    Testing::MoneyWorld world;
    // Demo play and USD are set on the process so that a default object reading either would fail
    // the checks below.
    world.SetDemo(true);
    Models::Currencies::Set("USD");
    const AmountTexts texts;
    EXPECT_FALSE(texts.InDemo());
    EXPECT_TRUE(texts.HasWallet());
    EXPECT_EQ(texts.Symbol(), Models::Currencies::Symbol(Models::Currencies::DefaultCode));
    // The minus sign U+2212, not a hyphen, stands before the symbol, and -2.5 is filled up to two
    // decimals.
    EXPECT_EQ(texts.Signed(Decimal::Parse("-2.5")), "\u2212\u20b92.50");
}

// Another player's win on a screen in practice play, in INR, while the process's currency is USD:
// the win's own currency, else the screen's, never credits.
TEST(AmountTextsFeed, WritesTheWinsCurrencyElseTheScreensInRealMoney)
{
    Testing::MoneyWorld world;
    Models::Currencies::Set("USD");
    const AmountTexts texts([] { return true; }, [] { return true; }, [] { return std::string("INR"); });
    EXPECT_EQ(texts.Feed("250", "USD"), "$250.00");
    // An empty code and a missing one are treated alike: both fall back to the screen's INR, not
    // to the process's USD.
    EXPECT_EQ(texts.Feed("250", ""), "\u20b9250.00");
    EXPECT_EQ(texts.Feed("250", std::nullopt), "\u20b9250.00");
    EXPECT_EQ(texts.Feed("1.5", "INR"), "\u20b91.50");
}

TEST(AmountTextsProcess, AreMoneysOwn)
{
    Testing::MoneyWorld world;
    world.SetDemo(true);
    // The shared object reads the process on each call, so switching demo off below changes its
    // next text from credits to rupees.
    EXPECT_TRUE(AmountTexts::Process().InDemo());
    EXPECT_EQ(AmountTexts::Process().Amount(Decimal(3)), Money::Amount(Decimal(3)));
    world.SetDemo(false);
    EXPECT_EQ(AmountTexts::Process().Amount(Decimal(3)), "\u20b93.00");
}

} // namespace
} // namespace Casino::Client::Feel
