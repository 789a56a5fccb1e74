/*
 * Pins the text Money builds for amounts, the way it reads amounts from text, and its answer to
 * whether there is a wallet. The number tests run tables under several cultures, because the
 * results must not change with the current one. The text tests set the active currency, demo play
 * and the wallet state first and then call Money, which takes none of these as arguments and reads
 * them at the time of the call. The last tests change one source at a time within a single world,
 * to show that a change is seen without any further step.
 */
#include "Feel/Money/Money.h"

#include "MoneyTestSupport.h"
#include "Platform/Core/Culture.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Client::Feel {
namespace {

using Platform::Decimal;
using Testing::MoneyWorld;
using Wallet = MoneyWorld::Wallet;

Decimal D(std::string_view text)
{
    return Decimal::Parse(text);
}

// Restores the current culture a test changes.
class CultureScope
{
public:
    // The initializer reads the current culture before the body replaces it; the other way round,
    // the destructor would restore the culture under test. Only the address is kept, so the saved
    // culture has to outlive the scope.
    explicit CultureScope(std::string_view name) : _saved(&Platform::Culture::Current())
    {
        Platform::Culture::SetCurrent(Platform::Culture::Find(name));
    }
    ~CultureScope() { Platform::Culture::SetCurrent(_saved); }
    // A copy would restore the saved culture a second time, possibly over one that was set in
    // between.
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Platform::Culture* _saved;
};

// The ties tell the rounding rule apart: half to even would turn 12.345 into 12.34 and -0.005 into
// zero, while away from zero gives 12.35 and -0.01. The wire form keeps four places, so the same
// 12.345 is only padded, to 12.3450.
TEST(MoneyNumbers, DisplayWireAndMultiplierRoundHalfAwayFromZeroInvariantly)
{
    struct Row
    {
        const char* value;
        const char* display;
        const char* wire;
    };
    const Row rows[] = {
        {"12.345", "12.35", "12.3450"},
        {"-0.005", "-0.01", "-0.0050"},
        {"1234567", "1234567.00", "1234567.0000"}, // no digit grouping
        {"0.1", "0.10", "0.1000"},
        {"0.00005", "0.00", "0.0001"}, // the wire's fifth place rounds away from zero
        {"2.5", "2.50", "2.5000"},
        {".5", "0.50", "0.5000"}, // always one integer digit
        {"-1234.56789", "-1234.57", "-1234.5679"},
    };
    // German and Brazilian text use a decimal comma, and Indian English groups digits in its own
    // way, so a formatter that followed the current culture would fail here.
    for (const char* culture : {"en-US", "de-DE", "en-IN", "pt-BR"}) {
        CultureScope scope(culture);
        for (const Row& row : rows) {
            const Decimal value = D(row.value);
            EXPECT_EQ(Money::ToDisplay(value), row.display) << row.value << " in " << culture;
            // The multiplier shares the display column: the two must agree on each row.
            EXPECT_EQ(Money::ToMultiplier(value), row.display) << row.value << " in " << culture;
            EXPECT_EQ(Money::ToWire(value), row.wire) << row.value << " in " << culture;
        }
    }
}

TEST(MoneyNumbers, ParseReadsTheNumberStyleAndGivesZeroForAnythingElse)
{
    struct Row
    {
        // Optional, so that a missing text can be told from an empty one; both must read as zero.
        std::optional<std::string_view> text;
        const char* expected;
        const char* why;
    };
    // Text that can't be read gives zero and no exception, so a caller can't tell "abc" from a
    // real "0" by the result. The sign may stand on either side: "7.25-" reads as -7.25.
    const Row rows[] = {
        {" 1,234.5 ", "1234.5", "blanks and a group separator"},
        {"12.3400", "12.34", ""},
        {"-7.25", "-7.25", "leading sign"},
        {"7.25-", "-7.25", "trailing sign"},
        {"abc", "0", "not a number"},
        {"", "0", "empty"},
        {std::nullopt, "0", "missing"},
        {"₹5", "0", "no currency symbol"},
        {"1e3", "0", "no exponent"},
        {"1.2.3", "0", "two points"},
        {"99999999999999999999999999999999", "0", "beyond the decimal's range"},
    };
    // German swaps the roles of comma and point, so " 1,234.5 " would read differently there if
    // the parser followed the current culture.
    for (const char* culture : {"en-US", "de-DE"}) {
        CultureScope scope(culture);
        for (const Row& row : rows) {
            EXPECT_EQ(Money::Parse(row.text), D(row.expected)) << row.why << " in " << culture;
        }
    }
}

// Cutting differs from both rounding and flooring: 0.99999 gives 0.9999, where rounding would give
// 1, and -1.23456789 gives -1.2345, where flooring would give -1.2346.
TEST(MoneyNumbers, Truncate4CutsTowardZero)
{
    struct Row
    {
        const char* value;
        const char* expected;
    };
    // The largest decimal has no fraction and must come back unchanged, which rules out
    // multiplying by 10,000, cutting and dividing back.
    const Row rows[] = {
        {"1.23456789", "1.2345"},
        {"-1.23456789", "-1.2345"},
        {"0.99999", "0.9999"},
        {"2.5", "2.5"},
        {"0", "0"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},   // the largest decimal
        {"9000000000000000000000000.5678", "9000000000000000000000000.5678"}, // x 10^4 would overflow
    };
    for (const Row& row : rows)
        EXPECT_EQ(Money::Truncate4(D(row.value)), D(row.expected)) << row.value;
}

// Every text that depends on the currency, demo play and the wallet, in one table.
struct TextRow
{
    // Handed to TestNames::From to name the case. GoogleTest refuses duplicate names within a
    // suite, so keep each text distinct.
    const char* why;
    const char* currency;
    bool demo;
    Wallet wallet;
    const char* value;
    const char* amount;
    const char* signedText;
    const char* balanceLine;
    // The bare number without symbol or code. A dash replaces it when the value is negative, or
    // when the player is signed out outside demo play.
    const char* balanceFigure;
};

class MoneyTexts : public ::testing::TestWithParam<TextRow>
{
protected:
    // GoogleTest builds a new fixture for each row, so no row sees the wallet or demo flag of the
    // one before.
    MoneyWorld world;
};

// Sets all three sources before the first assertion, then compares each text with its column. The
// value is also passed as text, since both overloads of Amount must give the same result.
TEST_P(MoneyTexts, FollowTheCurrencyDemoPlayAndTheWallet)
{
    const TextRow& row = GetParam();
    Models::Currencies::Set(row.currency);
    world.SetDemo(row.demo);
    world.SetWallet(row.wallet);
    CultureScope culture("de-DE"); // the player's locale never shows in amount text

    const Decimal value = D(row.value);
    EXPECT_EQ(Money::Amount(value), row.amount);
    EXPECT_EQ(Money::Amount(std::optional<std::string_view>(row.value)), row.amount);
    EXPECT_EQ(Money::Signed(value), row.signedText);
    EXPECT_EQ(Money::BalanceLine(value), row.balanceLine);
    EXPECT_EQ(Money::BalanceFigure(value), row.balanceFigure);
    EXPECT_EQ(Money::InDemo(), row.demo);
}

// Amount and Signed place the minus differently: -2.5 rupees is ₹-2.50 with a plain hyphen in the
// first, and a true minus sign before ₹2.50 in the second. Signed takes its sign from the value
// before rounding, so -0.004 still shows a minus in front of €0.00, and the figure is a dash for
// the same reason.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyTexts,
    ::testing::Values(TextRow{"no application root counts as a wallet", "INR", false, Wallet::NoRoot, "5",
                              "₹5.00", "+₹5.00", "Balance ₹5.00", "5.00"},
                      TextRow{"a negative amount keeps its minus after the symbol", "INR", false,
                              Wallet::NoRoot, "-2.5", "₹-2.50", "\u2212₹2.50", "Balance ₹-2.50", "\u2014"},
                      TextRow{"zero is signed as a gain", "INR", false, Wallet::NoRoot, "0", "₹0.00",
                              "+₹0.00", "Balance ₹0.00", "0.00"},
                      TextRow{"dollars signed in, without grouping", "USD", false, Wallet::SignedIn, "1234.5",
                              "$1234.50", "+$1234.50", "Balance $1234.50", "1234.50"},
                      TextRow{"a negative that rounds to zero keeps its sign only in Signed", "EUR", false,
                              Wallet::SignedIn, "-0.004", "€0.00", "\u2212€0.00", "Balance €0.00", "\u2014"},
                      TextRow{"the real's symbol", "BRL", false, Wallet::SignedIn, "10", "R$10.00",
                              "+R$10.00", "Balance R$10.00", "10.00"},
                      TextRow{"the tether's symbol", "USDT", false, Wallet::SignedIn, "0.5", "₮0.50",
                              "+₮0.50", "Balance ₮0.50", "0.50"},
                      TextRow{"a currency without a symbol shows its code", "GBP", false, Wallet::SignedIn,
                              "3", "GBP 3.00", "+GBP 3.00", "Balance GBP 3.00", "3.00"},
                      TextRow{"signed out: no balance line, a dash for the figure", "INR", false,
                              Wallet::SignedOut, "5", "₹5.00", "+₹5.00", "", "\u2014"},
                      TextRow{"a root without a token store counts as signed out", "INR", false,
                              Wallet::RootWithoutStore, "5", "₹5.00", "+₹5.00", "", "\u2014"},
                      TextRow{"demo play writes credits while signed out, and figures them", "INR", true,
                              Wallet::SignedOut, "5", "5.00 CREDITS", "+5.00 CREDITS", "Demo 5.00 CREDITS",
                              "5.00"},
                      TextRow{"demo play writes credits while signed in", "EUR", true, Wallet::SignedIn,
                              "-1.255", "-1.26 CREDITS", "\u22121.26 CREDITS", "Demo -1.26 CREDITS",
                              "\u2014"},
                      TextRow{"demo play writes credits without a root", "USD", true, Wallet::NoRoot, "1",
                              "1.00 CREDITS", "+1.00 CREDITS", "Demo 1.00 CREDITS", "1.00"}),
    TestNames::From(&TextRow::why));

// Demo play is on throughout, yet no row expects credits: a feed entry is written in the currency
// it came with.
TEST(MoneyFeed, UsesTheGivenCurrencyOrTheActiveOneAndIgnoresDemoPlay)
{
    MoneyWorld world;
    Models::Currencies::Set("USD");
    world.SetDemo(true);
    struct Row
    {
        std::optional<std::string_view> wire;
        std::optional<std::string_view> code;
        const char* expected;
    };
    const Row rows[] = {
        {"5", "EUR", "€5.00"},           {"5", "INR", "₹5.00"},
        {"12.345", "BRL", "R$12.35"},    {"5", "", "$5.00"},       // an empty code is the active currency
        {"5", std::nullopt, "$5.00"},    {"oops", "EUR", "€0.00"}, // unreadable text is 0
        {std::nullopt, "USDT", "₮0.00"}, {"7", "JPY", "JPY 7.00"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Money::Feed(row.wire, row.code), row.expected) << row.wire.value_or("(missing)");
        // Parsing first and passing the number must give the same text. For "oops" both ways end
        // at zero, hence €0.00.
        EXPECT_EQ(Money::Feed(Money::Parse(row.wire), row.code), row.expected);
    }
}

TEST(MoneyDemo, CreditsAndSymbolFollowTheirSources)
{
    MoneyWorld world;
    Models::Currencies::Set("EUR");
    EXPECT_EQ(Money::Symbol(), "€");
    // Asked for before demo play is switched on, so Credits writes credits whatever the flag says.
    EXPECT_EQ(Money::Credits(D("5")), "5.00 CREDITS");
    world.SetDemo(true);
    EXPECT_EQ(Money::Symbol(), "€") << "the symbol itself does not change in demo play";
    Models::Currencies::Set("INR");
    EXPECT_EQ(Money::Symbol(), "₹");
}

// One world is walked through all its wallet states, so an answer remembered from an earlier step
// would fail a later one.
TEST(MoneyWallet, FollowsTheWalletSourceItsStoreAndTheSession)
{
    MoneyWorld world;
    EXPECT_TRUE(Money::HasWallet()) << "no source";
    world.SetWallet(Wallet::RootWithoutStore);
    EXPECT_FALSE(Money::HasWallet());
    world.SetWallet(Wallet::SignedOut);
    EXPECT_FALSE(Money::HasWallet());
    world.SetWallet(Wallet::SignedIn);
    EXPECT_TRUE(Money::HasWallet());
    // Only the store is emptied here; the wallet source stays as it was. HasWallet therefore has
    // to look at the session on each call.
    world.Tokens()->Clear();
    EXPECT_FALSE(Money::HasWallet()) << "signing out is seen at once";
    world.SetWallet(Wallet::NoRoot);
    EXPECT_TRUE(Money::HasWallet());
}

} // namespace
} // namespace Casino::Client::Feel
