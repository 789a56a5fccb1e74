#include "Json/JsonValue.h"
#include "Models/JwtClaims.h"
#include "Models/Session.h"
#include "Platform/Core/Decimal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Models {
namespace {

using Platform::DateTime;

// Base64url without padding, as tokens carry it.
std::string Base64Url(std::string_view bytes)
{
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<uint8_t>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kChars[(buffer >> bits) & 0x3F];
        }
    }
    if (bits > 0) out += kChars[(buffer << (6 - bits)) & 0x3F];
    return out;
}

std::string TokenWithPayload(std::string_view payload)
{
    return "eyJhbGciOiJIUzI1NiJ9." + std::string(payload) + ".c2lnbmF0dXJl";
}

std::string TokenWithClaims(std::string_view json)
{
    return TokenWithPayload(Base64Url(json));
}

std::optional<int64_t> ExpirySeconds(std::optional<std::string_view> token)
{
    const std::optional<DateTime> expiry = JwtClaims::ReadExpiry(token);
    if (!expiry) return std::nullopt;
    return expiry->ToUnixSeconds();
}

struct ExpiryCase
{
    std::optional<std::string> Token;
    std::optional<int64_t> Seconds;
    const char* Why;
};

TEST(JwtClaimsReadExpiry, ReadsTheExpClaimAndGivesNoneForEveryFault)
{
    constexpr int64_t kLastSecond = 253402300799; // 9999-12-31T23:59:59Z
    const ExpiryCase cases[] = {
        {TokenWithClaims(R"({"sub":"7","exp":1714557600})"), 1714557600, "a number"},
        {TokenWithClaims(R"({"exp":"1714557600"})"), 1714557600, "a numeric string"},
        {TokenWithClaims(R"({"exp":1714557600.9})"), 1714557600, "fractions truncated"},
        {TokenWithClaims(R"({"exp":0})"), 0, "the epoch: already expired"},
        {TokenWithClaims(R"({"exp":253402300799})"), kLastSecond, "the last representable second"},
        {TokenWithClaims(R"({"exp":253402300800})"), std::nullopt, "past the last instant"},
        {TokenWithClaims(R"({"exp":-5})"), std::nullopt, "negative"},
        {TokenWithClaims(R"({"exp":null})"), std::nullopt, "null"},
        {TokenWithClaims(R"({"exp":"soon"})"), std::nullopt, "unreadable text"},
        {TokenWithClaims(R"({"exp":true})"), std::nullopt, "a bool"},
        {TokenWithClaims(R"({"sub":"7"})"), std::nullopt, "no claim"},
        {TokenWithClaims(R"([1,2])"), std::nullopt, "not an object"},
        {TokenWithClaims("not json"), std::nullopt, "not JSON"},
        {TokenWithClaims("{\"exp\":5,\"n\":\"\xFF\"}"), std::nullopt, "not UTF-8"},
        {TokenWithPayload("eyJleHAiOjV9"), 5, "unpadded standard payload"},
        {TokenWithPayload("eyJleHAiOjU5fQ=="), 59, "already padded"},
        {TokenWithPayload("eyJleHAiOjV9x"), std::nullopt, "length 1 modulo 4"},
        {TokenWithPayload("eyJl@HAiOjV9"), std::nullopt, "outside the alphabet"},
        {TokenWithPayload("eyJuIjoiPz8+fn5+IiwiZXhwIjo0Mn0"), 42, "the standard alphabet passes through"},
        {TokenWithPayload(""), std::nullopt, "empty payload"},
        {"header." + Base64Url(R"({"exp":5})"), std::nullopt, "no second dot"},
        {"no-dots-at-all", std::nullopt, "no dot"},
        {"", std::nullopt, "empty token"},
        {std::nullopt, std::nullopt, "missing token"},
    };
    for (const ExpiryCase& c : cases) {
        std::optional<int64_t> seconds;
        EXPECT_NO_THROW(seconds = ExpirySeconds(c.Token)) << c.Why;
        EXPECT_EQ(seconds, c.Seconds) << c.Why;
    }
}

TEST(JwtClaimsReadExpiry, DecodesTheUrlAlphabet)
{
    // Runs of "?", ">" and "~" make the encoding use '-' and '_'.
    const std::string claims = R"({"n":"???>>>~~~","exp":42})";
    const std::string payload = Base64Url(claims);
    ASSERT_NE(payload.find('-'), std::string::npos);
    ASSERT_NE(payload.find('_'), std::string::npos);
    EXPECT_EQ(ExpirySeconds(TokenWithPayload(payload)), 42);
}

TEST(JwtClaimsBase64UrlDecode, PadsByLengthAndRejectsOneLeftOver)
{
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"", {}}, {"TQ", {'M'}}, {"TWE", {'M', 'a'}}, {"TWFu", {'M', 'a', 'n'}}, {"-_8", {0xFB, 0xFF}},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(JwtClaims::Base64UrlDecode(text), bytes) << text;

    try {
        (void)JwtClaims::Base64UrlDecode("TWFuT");
        ADD_FAILURE() << "length 1 modulo 4 decoded";
    } catch (const Platform::FormatException& error) {
        EXPECT_STREQ(error.what(), "bad base64url length");
    }
    EXPECT_THROW((void)JwtClaims::Base64UrlDecode("T*Fu"), Platform::FormatException);
    EXPECT_THROW((void)JwtClaims::Base64UrlDecode("T=Fu"), Platform::FormatException);
}

class SessionReading : public ::testing::Test
{
protected:
    const DateTime Now{2024, 5, 1, 10, 0, 0};
    const DateTime FifteenMinutesOn{2024, 5, 1, 10, 15, 0};

    Session Read(const std::string& json) const
    {
        return Session::FromJson(Net::JsonValue::Parse(json), Now);
    }
};

TEST_F(SessionReading, TakesTheExpiryFromTheAccessToken)
{
    const std::string token = TokenWithClaims(R"({"exp":1714557600})");
    const Session session = Read(R"({"accessToken":")" + token + R"(","refreshToken":"r-1","userId":42})");
    EXPECT_EQ(session.AccessToken, token);
    EXPECT_EQ(session.RefreshToken, "r-1");
    EXPECT_EQ(session.UserId, 42);
    EXPECT_EQ(session.AccessExpiresAt, DateTime(2024, 5, 1, 10, 0, 0));
}

TEST_F(SessionReading, FallsBackToFifteenMinutesForAnUnreadableExpiry)
{
    const std::string cases[] = {
        R"({"accessToken":"opaque","userId":1})",
        R"({"accessToken":"a.b","userId":1})",
        R"({"accessToken":")" + TokenWithClaims(R"({"exp":-5})") + R"("})",
        R"({"accessToken":")" + TokenWithPayload("eyJleHAiOjV9x") + R"("})",
        R"({"refreshToken":"r"})",
        R"({})",
    };
    for (const std::string& json : cases)
        EXPECT_EQ(Read(json).AccessExpiresAt, FifteenMinutesOn) << json;
}

TEST_F(SessionReading, ReadsTheUserIdAndKeepsMissingTokensMissing)
{
    EXPECT_EQ(Read(R"({"userId":"42"})").UserId, 42);
    EXPECT_EQ(Read(R"({"userId":42.9})").UserId, 42);
    EXPECT_EQ(Read(R"({"userId":true})").UserId, 0);
    const Session empty = Read("{}");
    EXPECT_EQ(empty.UserId, 0);
    EXPECT_FALSE(empty.AccessToken.has_value());
    EXPECT_FALSE(empty.RefreshToken.has_value());
    EXPECT_EQ(Read(R"({"accessToken":""})").AccessToken, "");
    EXPECT_FALSE(Read(R"({"accessToken":null})").AccessToken.has_value());
}

TEST_F(SessionReading, WithoutAGivenTimeTheFallbackStartsNow)
{
    const auto toDateTime = [](std::chrono::system_clock::time_point at) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
        return *DateTime::FromUnixMilliseconds(ms);
    };
    const DateTime before = toDateTime(std::chrono::system_clock::now());
    const Session session = Session::FromJson(Net::JsonValue::Parse(R"({"accessToken":"opaque"})"));
    const DateTime after = toDateTime(std::chrono::system_clock::now());
    const Platform::TimeSpan lifetime = Platform::TimeSpan::FromMinutes(Session::FallbackLifetimeMinutes);
    EXPECT_GE(session.AccessExpiresAt, before + lifetime);
    EXPECT_LE(session.AccessExpiresAt, after + lifetime + Platform::TimeSpan::FromMilliseconds(1));
}

TEST_F(SessionReading, TextFormShowsOnlyTheUserIdAndExpiry)
{
    const std::string token = TokenWithClaims(R"({"exp":1714557600})");
    const Session session =
        Read(R"({"accessToken":")" + token + R"(","refreshToken":"secret-refresh","userId":42})");
    const std::string text = session.ToString();
    EXPECT_EQ(text, "Session(userId=42, expiresAt=2024-05-01T10:00:00.0000000+00:00)");
    EXPECT_EQ(text.find(token), std::string::npos);
    EXPECT_EQ(text.find("secret-refresh"), std::string::npos);
}

} // namespace
} // namespace Casino::Models
