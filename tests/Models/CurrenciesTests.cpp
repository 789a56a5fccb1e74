#include "Models/Currencies.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
namespace {

// Records every change with the code that was active when Changed fired.
class CurrenciesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Currencies::ResetForTests();
        _subscription = Currencies::Changed.Subscribe([this] { Seen.push_back(Currencies::Active()); });
    }
    void TearDown() override { Currencies::ResetForTests(); }

    std::vector<std::string> Seen;

private:
    Platform::Subscription _subscription;
};

TEST_F(CurrenciesTest, StartsWithRupees)
{
    EXPECT_EQ(Currencies::Active(), "INR");
    EXPECT_EQ(Currencies::ActiveSymbol(), "\xE2\x82\xB9");
}

TEST_F(CurrenciesTest, AdoptTrimsAndRaisesOncePerActualChange)
{
    Currencies::Adopt("  USD ");
    EXPECT_EQ(Currencies::Active(), "USD");
    EXPECT_EQ(Seen, std::vector<std::string>{"USD"}) << "raised once, after the code was stored";

    Currencies::Adopt("USD");
    Currencies::Adopt(" USD");
    EXPECT_EQ(Seen.size(), 1u) << "the same code again changes nothing";

    for (const std::optional<std::string_view> blank :
         {std::optional<std::string_view>{}, std::optional<std::string_view>{""},
          std::optional<std::string_view>{" \t\n"}})
        Currencies::Adopt(blank);
    EXPECT_EQ(Currencies::Active(), "USD");
    EXPECT_EQ(Seen.size(), 1u) << "blank codes are ignored";

    Currencies::Adopt("usd");
    EXPECT_EQ(Currencies::Active(), "usd") << "codes compare case-sensitively";
    EXPECT_EQ(Seen.size(), 2u);
}

TEST_F(CurrenciesTest, ResetRestoresRupeesOnce)
{
    Currencies::Reset();
    EXPECT_TRUE(Seen.empty()) << "already INR";
    Currencies::Set("EUR");
    Currencies::Reset();
    Currencies::Reset();
    EXPECT_EQ(Currencies::Active(), "INR");
    EXPECT_EQ(Seen, (std::vector<std::string>{"EUR", "INR"}));
}

TEST_F(CurrenciesTest, ActiveSymbolIsReadAnewAfterEachChange)
{
    Currencies::Set("BRL");
    EXPECT_EQ(Currencies::ActiveSymbol(), "R$");
    Currencies::Set("XYZ");
    EXPECT_EQ(Currencies::ActiveSymbol(), "XYZ ");
}

TEST(CurrencySymbols, ByExactCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"INR", "\xE2\x82\xB9"},  {"USD", "$"},    {"EUR", "\xE2\x82\xAC"}, {"BRL", "R$"},
        {"USDT", "\xE2\x82\xAE"}, {"usd", "usd "}, // case-sensitive: unknown
        {"GBP", "GBP "},          {"", ""},
    };
    for (const auto& [code, symbol] : cases)
        EXPECT_EQ(Currencies::Symbol(code), symbol) << code;
}

} // namespace
} // namespace Casino::Models
