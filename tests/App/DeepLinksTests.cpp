/*
 * Checks how a page URL is read for a game and a reset token, and how the token is taken out of it
 * again. Each table row is a URL with its expected result, run as a test of its own. The parsing
 * rows go through both readers, so a row about one value also shows that the other reader isn't
 * misled by it.
 */
#include "App/DeepLinks.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::App {
namespace {

// An empty optional means the reader must refuse or find nothing; the two cases look the same to a
// caller.
struct LinkCase
{
    const char* Why;
    std::string Url;
    std::optional<std::string> Game;
    std::optional<std::string> Token;
};

class PageUrlLinks : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(PageUrlLinks, KeepOnlyValidValues)
{
    const LinkCase& c = GetParam();
    // The URL is added to the message so that a failure shows the input itself, next to the row's
    // name.
    EXPECT_EQ(DeepLinks::ParseGameFromUrl(c.Url), c.Game) << c.Url;
    EXPECT_EQ(DeepLinks::ParseResetTokenFromUrl(c.Url), c.Token) << c.Url;
}

// The shortest and the longest token accepted. The refused neighbours are made from them, by
// cutting one character off the first and adding one to the second.
const std::string kToken16 = "abcdefghijklmnop";
const std::string kToken200(200, 't');

// The query runs from the question mark to the fragment and is searched piece by piece. A piece
// with no value or an empty key is passed over, but a broken escape ends the search, so the later
// game=keno isn't used. Checks apply to the decoded text: a token with %20 at both ends is 18
// characters, trimmed to a valid 16, while the same escape in the middle refuses it. Eight letters
// and two escaped euro signs take 26 characters in the URL but decode to 10, too few.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageUrlLinks,
    ::testing::Values(
        LinkCase{"slug kept short token dropped", "https://x.test/?game=teen_patti_dealer&token=abc",
                 "teen_patti_dealer", std::nullopt},
        LinkCase{"no query", "https://x.test/", std::nullopt, std::nullopt},
        LinkCase{"question mark last", "https://x.test/?", std::nullopt, std::nullopt},
        LinkCase{"empty url", "", std::nullopt, std::nullopt},
        LinkCase{"empty game", "https://x.test/?game=", std::nullopt, std::nullopt},
        LinkCase{"game of 64 kept", "https://x.test/?game=" + std::string(64, 'a'), std::string(64, 'a'),
                 std::nullopt},
        LinkCase{"game of 65 refused", "https://x.test/?game=" + std::string(65, 'a'), std::nullopt,
                 std::nullopt},
        LinkCase{"game with a dot", "https://x.test/?game=mines.v2", std::nullopt, std::nullopt},
        LinkCase{"game with a space", "https://x.test/?game=mi%20nes", std::nullopt, std::nullopt},
        LinkCase{"capital key does not match", "https://x.test/?Game=mines", std::nullopt, std::nullopt},
        LinkCase{"fragment ends the query", "https://x.test/?game=mines#top&token=" + kToken16, "mines",
                 std::nullopt},
        LinkCase{"hyphen and digits", "https://x.test/?game=slots-volt77", "slots-volt77", std::nullopt},
        LinkCase{"first matching piece wins", "https://x.test/?game=mines&game=keno", "mines", std::nullopt},
        LinkCase{"key without value skipped", "https://x.test/?game&game=keno", "keno", std::nullopt},
        LinkCase{"empty key never matches", "https://x.test/?=mines&game=keno", "keno", std::nullopt},
        LinkCase{"token of 16 kept", "https://x.test/?token=" + kToken16, std::nullopt, kToken16},
        LinkCase{"token of 15 refused", "https://x.test/?token=" + kToken16.substr(1), std::nullopt,
                 std::nullopt},
        LinkCase{"token of 200 kept", "https://x.test/?token=" + kToken200, std::nullopt, kToken200},
        LinkCase{"token of 201 refused", "https://x.test/?token=" + kToken200 + "t", std::nullopt,
                 std::nullopt},
        LinkCase{"encoded space inside token refused", "https://x.test/?token=abcdefgh%20ijklmnop",
                 std::nullopt, std::nullopt},
        LinkCase{"white space around token trimmed", "https://x.test/?token=%20" + kToken16 + "%20",
                 std::nullopt, kToken16},
        LinkCase{"plus stays a plus", "https://x.test/?token=abcdefgh+ijklmnop", std::nullopt,
                 "abcdefgh+ijklmnop"},
        LinkCase{"broken escape ends the search", "https://x.test/?game=mi%zznes&game=keno", std::nullopt,
                 std::nullopt},
        LinkCase{"escape cut off", "https://x.test/?game=mines%2", std::nullopt, std::nullopt},
        LinkCase{"escape that is not utf8", "https://x.test/?token=abcdefghijklmnop%ff", std::nullopt,
                 std::nullopt},
        LinkCase{"non breaking space is white space", "https://x.test/?token=abcdefgh%C2%A0ijklmnop",
                 std::nullopt, std::nullopt},
        LinkCase{"token counted in characters",
                 "https://x.test/?token=" + std::string(8, 'a') + "%E2%82%AC%E2%82%AC", std::nullopt,
                 std::nullopt}),
    TestNames::From(&LinkCase::Why));

// A URL and exactly what must be left of it, so every other character has to survive.
struct StripCase
{
    const char* Why;
    std::string Url;
    std::string Expected;
};

class ResetTokenRemoval : public ::testing::TestWithParam<StripCase>
{
};

TEST_P(ResetTokenRemoval, LeavesTheRestOfTheUrl)
{
    EXPECT_EQ(DeepLinks::WithoutResetToken(GetParam().Url), GetParam().Expected);
}

// The token here is "abc", too short for the parser to accept, and it is removed all the same. One
// separator goes with it, so game and ref stay joined by a single &, and the question mark goes
// too when nothing is left behind it. Text after # is not part of the query, so a token there
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResetTokenRemoval,
    ::testing::Values(StripCase{"only the token", "https://x.test/?token=abc", "https://x.test/"},
                      StripCase{"token among others", "https://x.test/p?game=mines&token=abc&ref=7#f",
                                "https://x.test/p?game=mines&ref=7#f"},
                      StripCase{"no token unchanged", "https://x.test/?game=mines",
                                "https://x.test/?game=mines"},
                      StripCase{"no query unchanged", "https://x.test/", "https://x.test/"},
                      StripCase{"token after fragment is not a query piece", "https://x.test/?a=1#token=abc",
                                "https://x.test/?a=1#token=abc"}),
    TestNames::From(&StripCase::Why));

} // namespace
} // namespace Casino::App
