/*
 * Fixes the JSON form of withdrawal destinations in both directions. Factory functions hand out
 * shared pointers to const objects of a class per kind; ToJson writes the kind and then that
 * class's members, and FromJson uses the kind to choose the class again or gives a null pointer.
 * The round trip tests join the two, comparing the class and the wire text before and after.
 */
#include "Models/WithdrawalDestination.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

namespace Casino::Models {
namespace {

using Net::JsonValue;
using Destination = std::shared_ptr<const WithdrawalDestination>;

// The first ToJson builds a JsonValue from the destination and the second turns that into text.
// The pointer is dereferenced unchecked, so callers must pass one that is not null.
std::string Wire(const Destination& destination)
{
    return destination->ToJson().ToJson();
}

// --- writing

TEST(WithdrawalDestinationToJson, WritesKindFirstThenTheKindsMembersInWireOrder)
{
    // Absence is written in two ways. Most members go out as null when missing and as "" when
    // empty, but the UPI name and the crypto chain are left out of the object in both cases. Bank
    // shows the contrast: its empty name stays "" and its missing name is null.
    const struct
    {
        Destination Made;
        const char* Expected;
        const char* Why;
    } cases[] = {
        {WithdrawalDestination::Upi("ana@upi", "Ana"), R"({"kind":"upi","vpa":"ana@upi","name":"Ana"})",
         "all set"},
        {WithdrawalDestination::Upi("ana@upi", ""), R"({"kind":"upi","vpa":"ana@upi"})",
         "an empty name is left out"},
        {WithdrawalDestination::Upi(std::nullopt, std::nullopt), R"({"kind":"upi","vpa":null})",
         "a missing vpa is written as null"},
        {WithdrawalDestination::Bank("0012", "HDFC0001", std::nullopt),
         R"({"kind":"bank","accountNumber":"0012","ifsc":"HDFC0001","name":null})",
         "a missing name, after ifsc"},
        {WithdrawalDestination::Bank("", "", ""), R"({"kind":"bank","accountNumber":"","ifsc":"","name":""})",
         "empty texts stay empty"},
        {WithdrawalDestination::Sepa("DE89", "COBADEFF", "Eva"),
         R"({"kind":"sepa","iban":"DE89","bic":"COBADEFF","name":"Eva"})", "sepa"},
        {WithdrawalDestination::Ach("011000015", "1234", "checking", "Al"),
         R"({"kind":"ach","routingNumber":"011000015","accountNumber":"1234","accountType":"checking","name":"Al"})",
         "ach"},
        {WithdrawalDestination::Pix("email", "a@b.br", std::nullopt),
         R"({"kind":"pix","pixKeyType":"email","pixKey":"a@b.br","name":null})", "pix"},
        {WithdrawalDestination::Interac("a@b.ca", "Bo"), R"({"kind":"interac","email":"a@b.ca","name":"Bo"})",
         "interac"},
        {WithdrawalDestination::Swift("DEUTDEFF", "123", "DE", "Cy"),
         R"({"kind":"swift","bic":"DEUTDEFF","account":"123","country":"DE","name":"Cy"})", "swift"},
        {WithdrawalDestination::Crypto("TRC20", "T9yD", ""),
         R"({"kind":"crypto","network":"TRC20","address":"T9yD"})", "an empty chain is left out"},
        {WithdrawalDestination::Crypto("TRC20", "T9yD", "tron"),
         R"({"kind":"crypto","network":"TRC20","chain":"tron","address":"T9yD"})", "the chain sits between"},
        {WithdrawalDestination::Crypto(std::nullopt, std::nullopt, std::nullopt),
         R"({"kind":"crypto","network":null,"address":null})", "missing network and address are null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Wire(c.Made), c.Expected);
    }
}

TEST(WithdrawalDestinationToJson, TextsGoOutUnchangedAndEachCallGivesANewObject)
{
    // The outer spaces and the accented letter must come out as given; only the quotes are
    // escaped, as JSON needs.
    const Destination upi = WithdrawalDestination::Upi(" ana@upi ", "Zoë \"Z\"");
    EXPECT_EQ(Wire(upi), R"({"kind":"upi","vpa":" ana@upi ","name":"Zoë \"Z\""})");
    // If ToJson handed out an object shared between calls, this Set would show up in the next
    // call's result.
    JsonValue first = upi->ToJson();
    first.Set("vpa", "changed");
    EXPECT_EQ(upi->ToJson()["vpa"].AsString(), " ana@upi ")
        << "a caller's edit never reaches the destination";
}

// The constructor is called directly, so the rule belongs to the class itself and holds however an
// instance is made. An empty network, by contrast, stays a present, empty text.
TEST(CryptoDestination, AnEmptyChainIsStoredAsMissing)
{
    EXPECT_FALSE(CryptoDestination("TRC20", "T9yD", "").Chain().has_value());
    EXPECT_EQ(CryptoDestination("TRC20", "T9yD", "tron").Chain(), "tron");
    EXPECT_EQ(CryptoDestination("", "", std::nullopt).Network(), "")
        << "only the chain turns empty into missing";
}

// --- reading

TEST(WithdrawalDestinationFromJson, OnlyTheEightExactWireKindsGiveADestination)
{
    // Refusal is a null pointer, not an exception, so a caller has to test the result before using
    // it. The kind must be a JSON string that matches exactly: "UPI", " upi" and the number 1 all
    // fail.
    const struct
    {
        const char* Json;
        const char* Why;
    } rejected[] = {
        {"null", "JSON null"},
        {R"("upi")", "not an object"},
        {R"([{"kind":"upi"}])", "an array"},
        {R"({"vpa":"a@upi"})", "no kind"},
        {R"({"kind":null,"vpa":"a@upi"})", "a null kind"},
        {R"({"kind":"UPI","vpa":"a@upi"})", "kinds are case-sensitive"},
        {R"({"kind":"card","number":"4111"})", "an unknown kind"},
        {R"({"kind":" upi"})", "kinds are not trimmed"},
        {R"({"kind":1})", "a number is no wire kind"},
    };
    for (const auto& c : rejected) {
        SCOPED_TRACE(std::string(c.Json) + ": " + c.Why);
        EXPECT_EQ(WithdrawalDestination::FromJson(JsonValue::Parse(c.Json)), nullptr);
    }
    EXPECT_EQ(WithdrawalDestination::FromJson(JsonValue()), nullptr) << "a missing value";
}

// Members are read leniently where the kind is not: the number 12345 becomes the text "12345" and
// true becomes "true", while an array gives no value. The record is still made with that member
// missing.
TEST(WithdrawalDestinationFromJson, MembersReadAsTextsOfTheirKind)
{
    const Destination bank = WithdrawalDestination::FromJson(
        JsonValue::Parse(R"({"kind":"bank","accountNumber":12345,"ifsc":["x"],"name":true})"));
    // The cast gives null for any other class, and the ASSERT stops before it is dereferenced. The
    // raw pointer borrows from the shared pointer above, which has to stay alive while it is used.
    const auto* read = dynamic_cast<const BankDestination*>(bank.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AccountNumber(), "12345") << "a number's lexeme";
    EXPECT_FALSE(read->Ifsc().has_value()) << "an array is no text";
    EXPECT_EQ(read->Name(), "true");

    // The chain is present but empty and the address is absent; both have to end up as missing.
    const Destination crypto = WithdrawalDestination::FromJson(
        JsonValue::Parse(R"({"kind":"crypto","network":"ERC20","chain":""})"));
    const auto* wallet = dynamic_cast<const CryptoDestination*>(crypto.get());
    ASSERT_NE(wallet, nullptr);
    EXPECT_FALSE(wallet->Chain().has_value()) << "read through the constructor";
    EXPECT_FALSE(wallet->Address().has_value());
}

// A destination written and read back has the same kind and fields; its wire form shows both.
TEST(WithdrawalDestinationRoundTrip, EveryKindReadsBackAsWritten)
{
    // Missing, empty and filled members are mixed on purpose, because null and "" must stay
    // distinct on the way back, as with the two Bank rows.
    const Destination made[] = {
        WithdrawalDestination::Upi("ana@upi", "Ana"),
        WithdrawalDestination::Upi(std::nullopt, "Ana"),
        WithdrawalDestination::Bank("0012", "HDFC0001", std::nullopt),
        WithdrawalDestination::Bank("", "", "Raj"),
        WithdrawalDestination::Sepa("DE89", std::nullopt, "Eva"),
        WithdrawalDestination::Ach("011000015", "1234", "savings", ""),
        WithdrawalDestination::Pix("cpf", "123.456.789-00", "Lu"),
        WithdrawalDestination::Interac(std::nullopt, std::nullopt),
        WithdrawalDestination::Swift("DEUTDEFF", "123", "DE", "Cy"),
        WithdrawalDestination::Crypto("TRC20", "T9yD", "tron"),
        WithdrawalDestination::Crypto("BTC", "bc1q", std::nullopt),
    };
    for (const Destination& destination : made) {
        const std::string wire = Wire(destination);
        SCOPED_TRACE(wire);
        const Destination back = WithdrawalDestination::FromJson(JsonValue::Parse(wire));
        ASSERT_NE(back, nullptr);
        // On a reference to a polymorphic class typeid gives the class of the actual object, so
        // this compares the derived classes and not the base with itself.
        const WithdrawalDestination& original = *destination;
        const WithdrawalDestination& reread = *back;
        EXPECT_EQ(typeid(reread), typeid(original));
        EXPECT_EQ(Wire(back), wire);
    }
}

// The wire text cannot show this loss, since an empty and a missing name are both left out and
// write the same JSON. The field itself has to be looked at after reading.
TEST(WithdrawalDestinationRoundTrip, AnEmptyUpiNameIsTheOneFieldThatComesBackMissing)
{
    const Destination back =
        WithdrawalDestination::FromJson(WithdrawalDestination::Upi("ana@upi", "")->ToJson());
    const auto* upi = dynamic_cast<const UpiDestination*>(back.get());
    ASSERT_NE(upi, nullptr);
    EXPECT_EQ(upi->Vpa(), "ana@upi");
    EXPECT_FALSE(upi->Name().has_value());
}

// --- labels

TEST(DestinationKinds, LabelsNameTheRailsAndPayoutOtherwise)
{
    // Plain integers are cast so that 9 and -1, which lie outside the labelled range 1 to 8, can
    // be tried. They get the same fallback as 0.
    const struct
    {
        int Value;
        const char* Label;
    } cases[] = {
        {0, "Payout"},  {1, "UPI"},   {2, "Bank"},   {3, "SEPA"},   {4, "ACH"},     {5, "PIX"},
        {6, "Interac"}, {7, "SWIFT"}, {8, "Crypto"}, {9, "Payout"}, {-1, "Payout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(DestinationKinds::Label(static_cast<DestinationKind>(c.Value)), c.Label);
    }
}

} // namespace
} // namespace Casino::Models
