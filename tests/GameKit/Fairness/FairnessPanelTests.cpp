/*
 * Checks the fairness sheet from outside: what it shows for a game, how it opens and closes, and
 * which verifier addresses it opens. The panel tests script Replies or hold a request, call Start,
 * open a panel with OpenFor, let Run move time on, and read the body back as strings with Parts.
 * Buttons are pressed by their text with Tap, and the addresses that result are collected in
 * Opened. Case tables drive the tests that differ only in data, with Why as the test name. The
 * static helpers are tested directly, without a panel.
 */
#include "GameKit/Fairness/FairnessTestKit.h"
#include "Models/GameKinds.h"
#include "Models/GameSummary.h"
#include "Net/Rest/ApiConfig.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace Casino::Client::Fairness::Testing {
namespace {

// The round view shows the commitment, length and nextIndex from here but not algo: its Algorithm
// line reads hmac-v1 for this chain too.
constexpr const char* kChain =
    R"({"gameSlug":"keno","chainId":3,"algo":"sha256-chain","commitment":"c0ffee",)"
    R"("length":1000,"nextIndex":41})";
constexpr const char* kSeeds = R"({"configured":true,"serverSeedHash":"5eed","clientSeed":"mine","nonce":7})";

// A game the catalogue lists as instant: no chain is asked for.
void RememberInstant(const std::string& slug)
{
    Models::GameSummary summary;
    summary.Slug = slug;
    summary.Kind = "instant";
    // The one-element span views the local summary, so it is valid only during this call.
    Models::GameKinds::Remember(std::span<const Models::GameSummary>(&summary, 1));
}

// Replies maps a path to a status and a body. A request to a path left out is still sent and
// counted.
struct ViewCase
{
    const char* Why;
    std::string Slug;
    bool SignedIn;
    std::map<std::string, std::pair<int64_t, std::string>> Replies;
    // How the body's first part begins, and whether the seeds were asked for.
    std::string Opening;
    // Chain and seeds reads counted together. The mystery game gives 2: its kind is unknown, so
    // the chain is asked for first and then the seeds. The signed-in limbo gives 1, because an
    // instant game skips the chain.
    std::size_t FairnessReads;
};

class View : public FairnessWorld, public ::testing::WithParamInterface<ViewCase>
{
};

// Each row is one route through the panel's choice of view. limbo is made instant before the panel
// opens, since the kind decides whether a chain is asked for; left unknown, it would add a chain
// read and break the counts.
TEST_P(View, ChosenFromWhatTheGamePublishes)
{
    const ViewCase& c = GetParam();
    RememberInstant("limbo");
    Replies = c.Replies;
    Start(c.SignedIn);
    const auto panel = OpenFor(c.Slug);
    ASSERT_NE(panel, nullptr);
    Run(200);
    const auto parts = Parts(*panel);
    // Must stop the test when the body is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(parts.empty());
    EXPECT_TRUE(parts.front().starts_with(c.Opening)) << parts.front();
    EXPECT_EQ(FairnessRequests(), c.FairnessReads);
}

// The read count separates routes that end in the same text. A guest on limbo and a signed-in
// player whose seeds are not configured both see the dormant view, but with 0 and 1 reads.
INSTANTIATE_TEST_SUITE_P(
    Views, View,
    ::testing::Values(
        ViewCase{
            "a seated game asks nothing", "ludo", true, {}, "Provably-fair verification is not enabled", 0},
        ViewCase{"the arena asks nothing", "fish_shooting", true, {}, "Provably-fair verification is not", 0},
        ViewCase{
            "crypto prediction asks nothing", "crypto_prediction", true, {}, "Crypto Prediction settles", 0},
        ViewCase{"a chain gives the round view",
                 "keno",
                 false,
                 {{"/fairness/chains/keno", {200, kChain}}},
                 "Every round draws from a seed",
                 1},
        ViewCase{"a guest on an instant game: dormant, no seeds read",
                 "limbo",
                 false,
                 {},
                 "Fairness verification is being enabled",
                 0},
        ViewCase{"signed in with configured seeds",
                 "limbo",
                 true,
                 {{"/fairness/seeds", {200, kSeeds}}},
                 "Your bets draw from a server seed",
                 1},
        ViewCase{"seeds not configured",
                 "limbo",
                 true,
                 {{"/fairness/seeds", {200, R"({"configured":false})"}}},
                 "Fairness verification is being enabled",
                 1},
        ViewCase{"an unknown kind without a chain falls to the seeds",
                 "mystery",
                 true,
                 {{"/fairness/seeds", {200, kSeeds}}},
                 "Your bets draw",
                 2},
        ViewCase{"a failed chain read counts as no chain",
                 "keno",
                 true,
                 {{"/fairness/chains/keno", {500, R"({"error":"internal_error"})"}},
                  {"/fairness/seeds", {200, kSeeds}}},
                 "Your bets draw",
                 2},
        ViewCase{"a failed seeds read gives the dormant view",
                 "limbo",
                 true,
                 {{"/fairness/seeds", {503, R"({"error":"game_unavailable"})"}}},
                 "Fairness verification is being",
                 1}),
    TestNames::From(&ViewCase::Why));

// Follows a sheet through its first moments, then opens a second one on the same host.
TEST_F(FairnessWorld, TheSheetIsBuiltChecksThenEntersAndOneHostKeepsOne)
{
    Start(false);
    // With the chain answer held back, the body stays on its checking line, so the state before
    // any answer can be examined.
    transport->HoldRequestsTo("/fairness/chains/keno");
    const auto first = OpenFor("keno");
    ASSERT_NE(first, nullptr);
    Element* sheet = first->Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->HasClass("sheet") && sheet->HasClass("fairness") && sheet->HasClass("theme-root") &&
                sheet->HasClass("is-open"));
    // is-open is there at once, while is-entered comes only with time: absent here, present after
    // Run(32).
    EXPECT_FALSE(sheet->HasClass("is-entered"));
    EXPECT_EQ(Parts(*first), (std::vector<std::string>{"Checking what this game publishes..."}));
    auto* title = sheet->Q<Label>({}, "fairness__title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Provably fair");
    EXPECT_NE(sheet->Q<Element>({}, "fairness__shield"), nullptr);
    EXPECT_NE(sheet->Q<Element>("safe-inset-bottom"), nullptr);
    // The sheet must be on top of the modal stack, because that is how Dismiss, the back key's
    // route, finds it.
    EXPECT_EQ(App::ModalStack::Top(), sheet);
    Run(32);
    EXPECT_TRUE(sheet->HasClass("is-entered"));

    // Opening again on the same host replaces the sheet and does not stack a second one. The count
    // of 1 is the strict check; the line after it fails only if the first panel is both open and
    // still attached.
    const auto second = OpenFor("keno");
    EXPECT_EQ(Host->QueryByClass("fairness").size(), 1U);
    EXPECT_FALSE(first->IsOpen() && first->Sheet()->IsAttached());
    EXPECT_TRUE(second->IsOpen());
}

// Closing has two stages. IsOpen, the is-entered class and the modal stack change at once, while
// the element stays attached until its exit has run: still there after 200, gone after 248.
TEST_F(FairnessWorld, ClosingRemovesTheSheetAfterItsExitAndDropsTheLateAnswer)
{
    Start(false);
    transport->HoldRequestsTo("/fairness/chains/keno");
    const auto panel = OpenFor("keno");
    // Lets the sheet enter first; otherwise the later check that is-entered is gone would hold
    // without Close having done anything.
    Run(32);
    // Held here so the body can still be read once the sheet is gone.
    const std::shared_ptr<Element> sheet = panel->Sheet()->shared_from_this();
    panel->Close();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(sheet->HasClass("is-entered"));
    EXPECT_EQ(App::ModalStack::Top(), nullptr);
    Run(200);
    EXPECT_TRUE(sheet->IsAttached()) << "still running its exit";
    Run(48);
    EXPECT_FALSE(sheet->IsAttached());
    // Closing does not withdraw the request, so its answer can still arrive afterwards. It must
    // not redraw the body, which is why the checking line is expected again at the end.
    ASSERT_EQ(transport->HeldCount(), 1U);
    transport->Release(0, HttpResult::Answered(200, kChain));
    Run(50);
    EXPECT_EQ(Parts(*panel), (std::vector<std::string>{"Checking what this game publishes..."}));
}

TEST_F(FairnessWorld, TheBackKeyTheScrimAndTheCloseButtonEachClose)
{
    Start(false);
    // The back key goes through the modal stack and ignores the panel it is given; the other two
    // act on elements of that panel's own sheet. The scrim reacts to a pointer press, the button
    // to its click.
    const std::vector<std::function<void(FairnessPanel&)>> ways{
        [](FairnessPanel&) { EXPECT_TRUE(App::ModalStack::Dismiss()); },
        [](FairnessPanel& p) {
            Platform::Ui::PointerDownEvent press;
            p.Sheet()->Q<Element>({}, "sheet__scrim")->SendEvent(press);
        },
        [](FairnessPanel& p) { p.Sheet()->Q<Platform::Ui::Button>({}, "btn--secondary")->Clicked.Raise(); },
    };
    for (const auto& close : ways) {
        // ludo is a seated game and asks the server nothing, so no answer can arrive in the middle
        // of the closing.
        const auto panel = OpenFor("ludo");
        close(*panel);
        EXPECT_FALSE(panel->IsOpen());
        // Longer than the exit, so each way starts from a host without a sheet left over from the
        // one before.
        Run(300);
        EXPECT_TRUE(Host->QueryByClass("fairness").empty());
    }
}

// The body joins two sources: the chain lines come from the server's answer, while the open
// round's hash and the last settled round come from the context passed to OpenFor.
TEST_F(FairnessWorld, TheRoundViewShowsTheChainAndTheLastSettledRound)
{
    Replies["/fairness/chains/keno"] = {200, kChain};
    Start(false);
    FairnessContext facts;
    facts.CurrentSeedHash = "h-open";
    facts.LastSettledRoundId = 12;
    facts.LastRevealedSeed = "s-12";
    facts.LastSeedHash = "h-12";
    const auto panel = OpenFor("keno", facts);
    Run(100);
    // The first expected entry is read from the panel itself, so the introduction's wording is not
    // compared here. Parts gives a button in square brackets, while Tap takes its bare text.
    EXPECT_EQ(Parts(*panel), (std::vector<std::string>{
                                 Parts(*panel).front(),
                                 "Algorithm = hmac-v1 (HMAC-SHA256 stream)",
                                 "Chain commitment (published first) = c0ffee",
                                 "Rounds in this chain = 1000",
                                 "Next round index = 41",
                                 "This round's seed hash = h-open",
                                 "--",
                                 "Last settled round = #12",
                                 "Its revealed seed = s-12",
                                 "[Verify round #12]",
                             }));
    EXPECT_TRUE(panel->Body()->Q<Label>({}, "fairness__value--mono") != nullptr);

    // Scripted only after the sheet has loaded, so this answer can be used by nothing earlier than
    // the tap.
    Replies["/games/keno/rounds/12/fairness"] = {
        200, R"({"roundId":12,"gameSlug":"keno","serverSeed":"s-12","seedHash":"h-12"})"};
    ASSERT_TRUE(Tap(*panel, "Verify round #12"));
    // The address opens only after the round's record has been answered, so time has to pass
    // between the tap and the check.
    Run(100);
    ASSERT_EQ(Opened.size(), 1U);
    EXPECT_EQ(Opened[0], "https://api.test/verify.html?slug=keno&roundId=12&seed=s-12&hash=h-12");
}

// A length of 0 drops the line for rounds in the chain, while a nextIndex of 0 is still shown.
// Without a settled round in the context, the invitation and the plain verifier button take the
// place of the round's seed and its verify button.
TEST_F(FairnessWorld, AnEmptyChainHidesItsLengthAndANewLayerInvitesToPlay)
{
    Replies["/fairness/chains/keno"] = {200, R"({"commitment":"c0ffee","length":0,"nextIndex":0})"};
    Start(false);
    const auto panel = OpenFor("keno");
    Run(100);
    const auto parts = Parts(*panel);
    // Starts at the second part to leave the introduction out. This relies on parts not being
    // empty.
    EXPECT_EQ(std::vector<std::string>(parts.begin() + 1, parts.end()),
              (std::vector<std::string>{
                  "Algorithm = hmac-v1 (HMAC-SHA256 stream)",
                  "Chain commitment (published first) = c0ffee",
                  "Next round index = 0",
                  "--",
                  "Play a round: the moment it settles, its seed is revealed here for you to check. You can "
                  "also open the verifier and paste any settled round's values yourself.",
                  "[Open the verifier]",
              }));
    // This button needs no answer from the server, so the address is there without another Run.
    ASSERT_TRUE(Tap(*panel, "Open the verifier"));
    EXPECT_EQ(Opened, (std::vector<std::string>{"https://api.test/verify.html"}));
}

// The server answers 200 but with a JSON null, so there is no record to take a seed and hash from.
// The verifier then opens without a query, not even the round's id.
TEST_F(FairnessWorld, VerifyingARoundTheServerDoesNotKnowOpensTheVerifierHome)
{
    Replies["/fairness/chains/keno"] = {200, kChain};
    Replies["/games/keno/rounds/99/fairness"] = {200, "null"};
    Start(false);
    FairnessContext facts;
    facts.LastSettledRoundId = 99;
    const auto panel = OpenFor("keno", facts);
    Run(100);
    ASSERT_TRUE(Tap(*panel, "Verify round #99"));
    Run(100);
    EXPECT_EQ(Opened, (std::vector<std::string>{"https://api.test/verify.html"}));
}

// The nonce of 7 is shown as the number of bets under the seed. Nothing about a revealed seed
// appears, because no rotation has taken place.
TEST_F(FairnessWorld, TheInstantViewShowsTheSeedPair)
{
    RememberInstant("limbo");
    Replies["/fairness/seeds"] = {200, kSeeds};
    Start(true);
    const auto panel = OpenFor("limbo");
    Run(100);
    const auto parts = Parts(*panel);
    EXPECT_EQ(std::vector<std::string>(parts.begin() + 1, parts.end()),
              (std::vector<std::string>{
                  "Algorithm = hmac-v1 (HMAC-SHA256 stream)",
                  "Server seed hash (committed) = 5eed",
                  "Your client seed = mine",
                  "Bets under this seed (nonce) = 7",
                  "--",
                  "[Rotate seed (reveals the current one)]",
                  "[Open the verifier]",
              }));
}

// Status and Answer script the reply to the rotate request, not to the seeds read that draws the
// view first.
struct RotationCase
{
    const char* Why;
    int64_t Status;
    std::string Answer;
    std::vector<std::string> Tail; // the last parts after the rotation
};

class Rotation : public FairnessWorld, public ::testing::WithParamInterface<RotationCase>
{
};

// The view is drawn from kSeeds first, then the rotation is answered as the row says. Comparing
// only the end of the body lets a row list just the parts that matter to it.
TEST_P(Rotation, RedrawsOrSaysWhatWentWrong)
{
    const RotationCase& c = GetParam();
    RememberInstant("limbo");
    Replies["/fairness/seeds"] = {200, kSeeds};
    Start(true);
    const auto panel = OpenFor("limbo");
    Run(100);
    Replies["/fairness/seeds/rotate"] = {c.Status, c.Answer};
    ASSERT_TRUE(Tap(*panel, "Rotate seed (reveals the current one)"));
    Run(100);
    const auto parts = Parts(*panel);
    // Guards the iterator arithmetic that follows: stepping back further than the vector is long
    // would be undefined. With 9 parts and a tail of 2, the parts at index 7 and 8 are compared.
    ASSERT_GE(parts.size(), c.Tail.size());
    EXPECT_EQ(std::vector<std::string>(parts.end() - static_cast<std::ptrdiff_t>(c.Tail.size()), parts.end()),
              c.Tail);
    // Being the last request also shows that the new pair is drawn from the rotation's own answer,
    // with no second read of the seeds.
    const auto& rotate = transport->Requests().back();
    EXPECT_TRUE(rotate.Url.ends_with("/fairness/seeds/rotate"));
    EXPECT_EQ(rotate.Body, "{}");
}

// The revealed nonce of 7 is a count, so the old seed covered nonces 0 to 6. In the refusal row
// the note carries the error code and not the server's message, and it follows directly after the
// verifier button, so no revealed section was added.
INSTANTIATE_TEST_SUITE_P(
    Answers, Rotation,
    ::testing::Values(
        RotationCase{
            "a rotation reveals the old seed under the new pair",
            200,
            R"({"configured":true,"current":{"configured":true,"serverSeedHash":"new-hash","clientSeed":"c2",)"
            R"("nonce":0},"revealed":{"serverSeed":"old-seed","serverSeedHash":"5eed","clientSeed":"mine","nonce":7}})",
            {"Server seed hash (committed) = new-hash", "Your client seed = c2",
             "Bets under this seed (nonce) = 0", "--", "[Rotate seed (reveals the current one)]",
             "[Open the verifier]", "--", "Revealed server seed = old-seed",
             "Bets it covered (nonces 0..n-1) = 7", "[Verify a bet under this seed]"}},
        RotationCase{
            "not configured gives the dormant view", 200, R"({"configured":false})", {"[How this works]"}},
        RotationCase{
            "a refusal keeps the seed and says why",
            429,
            R"({"error":"rate_limited","message":"slow down"})",
            {"[Open the verifier]", "That did not go through (rate_limited). Your seed was not changed."}}),
    TestNames::From(&RotationCase::Why));

// The address asks for nonce 0, the first bet, although the revealed nonce is 7, which is how many
// bets there were. The space and the ampersand in the values must be escaped: a bare ampersand
// would end clientSeed at mine.
TEST_F(FairnessWorld, TheRevealedSeedOpensTheVerifierForItsFirstBet)
{
    RememberInstant("limbo");
    Replies["/fairness/seeds"] = {200, kSeeds};
    Replies["/fairness/seeds/rotate"] = {
        200,
        R"({"configured":true,"current":{"configured":true,"serverSeedHash":"n","clientSeed":"c2","nonce":0},)"
        R"("revealed":{"serverSeed":"old seed","clientSeed":"mine&co","nonce":7}})"};
    Start(true);
    const auto panel = OpenFor("limbo");
    Run(100);
    ASSERT_TRUE(Tap(*panel, "Rotate seed (reveals the current one)"));
    Run(100);
    ASSERT_TRUE(Tap(*panel, "Verify a bet under this seed"));
    EXPECT_EQ(Opened, (std::vector<std::string>{
                          "https://api.test/verify.html?seed=old%20seed&clientSeed=mine%26co&nonce=0"}));
}

// Pairs is a list and not a map keyed by name, so its order is the order in the address.
struct UrlCase
{
    const char* Why;
    FairnessPanel::QueryPairs Pairs;
    std::string Expected;
};

// BuildUrl takes its base from the process-wide active settings, so they are set for each case and
// cleared again afterwards, which keeps them out of other tests.
class Url : public ::testing::TestWithParam<UrlCase>
{
protected:
    Url() { Net::ApiConfig::SetActive(Net::Testing::TestConfig()); }
    ~Url() override { Net::ApiConfig::SetActive(nullptr); }
};

TEST_P(Url, BuiltFromTheBaseAndTheNonEmptyPairs)
{
    EXPECT_EQ(FairnessPanel::BuildUrl(GetParam().Pairs), GetParam().Expected);
}

// Emptiness is judged on the text, so a nonce of "0" is kept. Escaping works on UTF-8 bytes: é is
// two bytes and becomes %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Url,
    ::testing::Values(UrlCase{"no pairs is the verifier home", {}, "https://api.test/verify.html"},
                      UrlCase{"an empty value leaves its pair out",
                              {{"slug", "keno"}, {"roundId", "12"}, {"seed", ""}, {"hash", "abc"}},
                              "https://api.test/verify.html?slug=keno&roundId=12&hash=abc"},
                      UrlCase{
                          "only empty values is the home", {{"seed", ""}}, "https://api.test/verify.html"},
                      UrlCase{"the first kept pair takes the question mark",
                              {{"seed", ""}, {"nonce", "0"}},
                              "https://api.test/verify.html?nonce=0"},
                      UrlCase{"values are escaped, keys are not",
                              {{"clientSeed", "a b&c=d/é"}},
                              "https://api.test/verify.html?clientSeed=a%20b%26c%3Dd%2F%C3%A9"},
                      UrlCase{"hex seeds pass unchanged",
                              {{"seed", "09af-_.~"}},
                              "https://api.test/verify.html?seed=09af-_.~"}),
    TestNames::From(&UrlCase::Why));

// The base is given with a trailing slash, yet the address has a single one before verify.html.
// There is no fixture here, so the test clears the settings itself.
TEST(FairnessUrl, TheBaseFollowsTheActiveSettings)
{
    Net::ApiConfig::SetActive(Net::ApiConfig::Create("https://other.example/"));
    EXPECT_EQ(FairnessPanel::BuildUrl({{"slug", "keno"}}), "https://other.example/verify.html?slug=keno");
    Net::ApiConfig::SetActive(nullptr);
}

// The match is exact: no case folding (Ludo), no trimming (a trailing space) and no prefix match
// (fish).
TEST(FairnessSeatedOrArena, ExactlyTheThreeRoomGames)
{
    for (const char* slug : {"ludo", "rummy", "fish_shooting"})
        EXPECT_TRUE(FairnessPanel::FairnessShieldSeatedOrArena(slug)) << slug;
    for (const char* slug : {"Ludo", "ludo ", "keno", "", "fish"})
        EXPECT_FALSE(FairnessPanel::FairnessShieldSeatedOrArena(slug)) << slug;
}

// Value is the raw token; Shown is the same text with the line break where the panel puts it.
struct MonoRow
{
    const char* Why;
    std::string Value;
    std::string Shown;
};

class FairnessMono : public ::testing::TestWithParam<MonoRow>
{
};

// A token of up to 32 characters stays on one line. A longer one is divided evenly and not filled
// up to the limit, so 40 characters give 20 and 20, not 32 and 8.
TEST_P(FairnessMono, ATokenLongerThanALineIsCutIntoEvenLines)
{
    EXPECT_EQ(FairnessPanel::MonoLines(GetParam().Value), GetParam().Shown);
}

// The row with a space is 61 characters long, well over a line, and still comes back unchanged, so
// length alone does not cause a cut.
INSTANTIATE_TEST_SUITE_P(
    Table, FairnessMono,
    ::testing::Values(MonoRow{"a hash reads two lines of 32", std::string(32, 'a') + std::string(32, 'b'),
                              std::string(32, 'a') + "\n" + std::string(32, 'b')},
                      MonoRow{"a 40 character seed reads 20 over 20",
                              std::string(20, 'c') + std::string(20, 'd'),
                              std::string(20, 'c') + "\n" + std::string(20, 'd')},
                      MonoRow{"a line's worth stays one line", std::string(32, 'e'), std::string(32, 'e')},
                      MonoRow{"a short seed stays as it is", "lucky-tiger-42", "lucky-tiger-42"},
                      MonoRow{"a value with a space wraps on its own",
                              std::string(30, 'f') + " " + std::string(30, 'f'),
                              std::string(30, 'f') + " " + std::string(30, 'f')},
                      MonoRow{"nothing is nothing", "", ""}),
    TestNames::From(&MonoRow::Why));

// Either missing argument gives a null panel, and the refusal comes before anything is added: the
// host still has no children.
TEST(FairnessPanelOpen, NothingOpensWithoutAHostOrAContext)
{
    auto host = std::make_shared<Element>();
    EXPECT_EQ(FairnessPanel::Open(nullptr, std::make_shared<FairnessContext>(), {}), nullptr);
    EXPECT_EQ(FairnessPanel::Open(host.get(), nullptr, {}), nullptr);
    EXPECT_EQ(host->ChildCount(), 0U);
}

} // namespace
} // namespace Casino::Client::Fairness::Testing
