// The Mines client on the wire: the bet's and the steps' bodies, the placed record, a refusal that
// names an open bet (resumed only while it is open), Mines' own failure codes, bet id texts that
// never reach the server, the reveal and cash-out records with the ladder cache behind them, and
// silence after Dispose.
#include "Games/Mines/MinesClient.h"

#include "GameKit/Ladder/LadderTestWorld.h"
#include "Net/ApiException.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Games::Mines {
namespace {

// Three rungs against an nMax of 7, and no multiplier key. The mismatch lets a test tell a reveal
// limit read from nMax from one counted off the ladder.
constexpr const char* kPlaced = R"({"betId":812,"status":"open","stake":"10.0000","step":0,"nMax":7,
  "balance":"990.0000","ladder":["1.0300","1.0800","1.1250"],"view":{"mines":3,"revealed":[]}})";

// Replies are queued on the world and answer requests in the order they are sent, so a test queues
// them in the order of its calls. Settle then runs the pending work, and the callbacks below file
// each record into its vector for the test to inspect.
class MinesWire : public ::testing::Test
{
protected:
    // Declared before the client, because members initialise in declaration order and the client
    // is built from this world's Api and Demo.
    Ladder::Testing::LadderWorld world;
    std::shared_ptr<MinesClient> client = std::make_shared<MinesClient>(world.Kit.Api, world.Demo);
    std::vector<MinesBetPlaced> placed;
    std::vector<MinesReveal> reveals;
    std::vector<MinesCashOut> cashOuts;

    // The callback captures the fixture by pointer, so it may be used only while the fixture
    // lives. The two factories below do the same.
    std::function<void(MinesBetPlaced)> OnPlaced()
    {
        return [this](MinesBetPlaced p) { placed.push_back(std::move(p)); };
    }
    std::function<void(MinesReveal)> OnReveal()
    {
        return [this](MinesReveal r) { reveals.push_back(std::move(r)); };
    }
    std::function<void(MinesCashOut)> OnCashOut()
    {
        return [this](MinesCashOut c) { cashOuts.push_back(std::move(c)); };
    }
    // Places kPlaced so that the cache holds bet 812's ladder.
    void PlaceFirst()
    {
        // Queued before the request goes out, so that Settle finds an answer waiting for it.
        world.Reply(200, kPlaced);
        client->PlaceBet("10", 3, OnPlaced());
        world.Settle();
        // An ASSERT needs a function returning void, and a failure here returns from this helper
        // alone, not from the test that called it.
        ASSERT_EQ(placed.size(), 1U);
    }
};

TEST(MinesClientMaking, WithoutARestClientIsAnArgumentErrorNamingApi)
{
    // A try block rather than EXPECT_THROW, because the message is inspected as well as the type.
    // FAIL is reached when the constructor returns normally.
    try {
        MinesClient client(nullptr);
        FAIL() << "a client without a REST client was made";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_NE(std::string(error.what()).find("api"), std::string::npos) << error.what();
    }
}

TEST_F(MinesWire, ABetSendsTheStakeAndTheMineCountAndReadsTheOpenBet)
{
    PlaceFirst();
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_EQ(world.Method(0), "POST");
    EXPECT_TRUE(world.Url(0).ends_with("/games/mines/bet")) << world.Url(0);
    // The text "10" goes out with four decimals and as a JSON string, while the mine count stays a
    // plain number.
    EXPECT_EQ(world.Body(0), R"({"stake":"10.0000","selection":{"mines":3}})");
    const MinesBetPlaced& p = placed[0];
    EXPECT_FALSE(p.Failed());
    // The wire carries the number 812 and the record holds it as text, the form that Reveal and
    // CashOut take back.
    EXPECT_EQ(p.BetId, "812");
    EXPECT_EQ(p.Balance, "990.0000");
    EXPECT_EQ(p.Stake, "10.0000");
    EXPECT_EQ(p.Mines, 3);
    // Comes from nMax; the length of the ladder would have given 3.
    EXPECT_EQ(p.MaxReveals, 7);
    EXPECT_EQ(p.RevealCount, 0);
    EXPECT_EQ(p.FirstMultiplier, "1.0300");
    // The next rung is the ladder entry at index step, counting from zero. At step 0 that is the
    // first entry, so both fields agree here.
    EXPECT_EQ(p.NextMultiplier, "1.0300");
    EXPECT_EQ(p.Ladder, (std::vector<std::string>{"1.0300", "1.0800", "1.1250"}));
    EXPECT_TRUE(p.Multiplier.empty()) << "a placed bet without a multiplier names none";
    EXPECT_TRUE(p.Revealed.empty());
    EXPECT_FALSE(p.Resumed);
}

// The reply also lacks stake, balance and nMax, and the mine count is a word. Such gaps still
// yield a record with empty fields instead of stopping the callback from being called.
TEST_F(MinesWire, APlacedReplyWithoutViewKeysOrLadderReadsEmpty)
{
    world.Reply(200, R"({"betId":5,"status":"open","step":0,"view":{"mines":"many"}})");
    client->PlaceBet("10", 3, OnPlaced());
    world.Settle();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Mines, 0) << "an unreadable mine count reads 0";
    EXPECT_TRUE(placed[0].Revealed.empty());
    EXPECT_TRUE(placed[0].Ladder.empty());
    EXPECT_TRUE(placed[0].FirstMultiplier.empty()) << "the client never computes a ladder";
    EXPECT_TRUE(placed[0].NextMultiplier.empty());
}

TEST_F(MinesWire, AThrowingResultHandlerIsLoggedAndTheClientGoesOn)
{
    world.Reply(200, kPlaced);
    // One reply for each of the two bets. Without the second, the later bet would have nothing to
    // show that the client still works.
    world.Reply(200, kPlaced);
    client->PlaceBet("10", 3, [](MinesBetPlaced) { throw std::runtime_error("screen fault"); });
    world.Settle();
    client->PlaceBet("10", 3, OnPlaced());
    world.Settle();
    // The throwing handler stored nothing, so the single record is the second bet's. Reaching this
    // line also shows that the exception did not escape from Settle.
    EXPECT_EQ(placed.size(), 1U);
    EXPECT_TRUE(client->Alive());
}

// The client does not turn the bet away itself: unreadable text becomes a zero stake in the usual
// four-decimal form, and the reply decides what happens next.
TEST_F(MinesWire, AStakeTextThatIsNoAmountIsSentAsZero)
{
    world.Reply(200, kPlaced);
    client->PlaceBet("ten", 1, OnPlaced());
    world.Settle();
    ASSERT_EQ(world.Sent(), 1U);
    EXPECT_EQ(world.Body(0), R"({"stake":"0.0000","selection":{"mines":1}})");
}

TEST_F(MinesWire, ABetIsSentEvenWithoutACallback)
{
    world.Reply(200, kPlaced);
    // The callback may be null. The bet is a request to the server and does not depend on someone
    // listening for its result.
    client->PlaceBet("10", 3, nullptr);
    world.Settle();
    EXPECT_EQ(world.Sent(), 1U);
}

TEST_F(MinesWire, ARoundReplyIsAMalformedResponse)
{
    // The HTTP status is 200, so the failure has to be found in the body: it names a roundId and
    // has no status, unlike the replies that describe an open bet.
    world.Reply(200, R"({"betId":5,"roundId":9,"stake":"10.0000"})");
    client->PlaceBet("10", 3, OnPlaced());
    world.Settle();
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Error, "malformed_response");
    // The reply did carry betId 5, but a malformed answer passes none of it on. There is no
    // message either, since no refusal text came from the server.
    EXPECT_TRUE(placed[0].BetId.empty());
    EXPECT_FALSE(placed[0].Message.has_value());
}

TEST_F(MinesWire, ResumedBetsReadTheirRevealedTilesAndTheRungAfterThem)
{
    // CheckOpen takes two replies: a list of the open bets, then the full state of the bet it
    // names.
    world.Reply(200, R"({"bets":[{"betId":812,"status":"open"}]})");
    world.Reply(200, R"({"betId":812,"status":"open","stake":"25.0000","step":2,"multiplier":"1.0800",
        "ladder":["1.0300","1.0800","1.1250"],"view":{"mines":"3","revealed":[4,"9",null]}})");
    client->CheckOpen(OnPlaced(), nullptr);
    world.Settle();
    ASSERT_EQ(placed.size(), 1U);
    const MinesBetPlaced& p = placed[0];
    EXPECT_TRUE(p.Resumed);
    EXPECT_EQ(p.Stake, "25.0000");
    // The mine count arrived as the text "3" and still reads as a number, as does the tile "9"
    // below.
    EXPECT_EQ(p.Mines, 3);
    // Taken from step, not from the length of the revealed list, which has three entries in this
    // reply.
    EXPECT_EQ(p.RevealCount, 2);
    EXPECT_EQ(p.Multiplier, "1.0800");
    // The unreadable entry keeps its place in the list instead of being dropped, so positions
    // match those in the reply.
    EXPECT_EQ(p.Revealed, (std::vector<int32_t>{4, 9, -1})) << "an unreadable tile reads -1";
    EXPECT_EQ(p.FirstMultiplier, "1.0300");
    // Two steps are done, so index 2 of the ladder is next: 1.1250, the rung after the current
    // 1.0800.
    EXPECT_EQ(p.NextMultiplier, "1.1250");
}

// ---- a refusal that names an open bet

struct RefusalRow
{
    // Doubles as the name of the test case, so each row needs a text of its own.
    const char* Why;
    // Whether demo play is active, which decides if a demo handle in the refusal is followed up.
    bool DemoOn;
    int Status;
    const char* Refusal;
    // The reply to the bet read, or none when no read is expected.
    std::optional<std::pair<int, const char*>> Read;
    bool Resumed;
    // Empty for a resumed bet: once the open bet is adopted, the record shows no trace of the
    // refusal.
    const char* Error;
    std::optional<std::string> Message;
};

class MinesRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

// Sends one bet that is refused and follows the client's choice: read the bet named in the details
// and adopt it, or hand the refusal to the callback. Either way the callback is called exactly
// once.
TEST_P(MinesRefusal, ResumesOnlyABetStillOpen)
{
    const RefusalRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    world.Demo->Active = row.DemoOn;
    // The handle is registered for every row, demo or not, so the row that refuses it outside demo
    // play does so because of the Active flag and not because the handle is unknown.
    world.Demo->Handles["demo_bet_9"] = 812;
    auto client = std::make_shared<MinesClient>(world.Kit.Api, world.Demo);
    world.Reply(row.Status, row.Refusal);
    // Queued only where the row expects a read; the count of sent requests below then proves
    // whether one was made.
    if (row.Read) world.Reply(row.Read->first, row.Read->second);
    std::vector<MinesBetPlaced> placed;
    client->PlaceBet("10", 3, [&](MinesBetPlaced p) { placed.push_back(std::move(p)); });
    world.Settle();
    ASSERT_EQ(world.Sent(), row.Read ? 2U : 1U);
    if (row.Read) {
        // The same address is expected for both forms of id, so a demo handle must have been
        // turned into its number before the read.
        EXPECT_TRUE(world.Url(1).ends_with("/games/mines/bets/812")) << world.Url(1);
    }
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].Resumed, row.Resumed);
    EXPECT_EQ(placed[0].Error, row.Error);
    EXPECT_EQ(placed[0].Message, row.Message);
    // A refusal that is shown as such leaves the id empty, even when its details named bet 812.
    EXPECT_EQ(placed[0].BetId, row.Resumed ? "812" : "");
}

// Here details.betId is a number, while the demo refusal below names its bet by a text handle.
constexpr const char* kAlreadyOpen =
    R"({"error":"bet_already_open","message":"A board is already open.","details":{"betId":812}})";
constexpr const char* kDemoOpen =
    R"({"error":"demo_bet_already_open","message":"A demo board is open.","details":{"betId":"demo_bet_9"}})";
// Has no ladder and no stake change; the status "open" is what gets it adopted, where the "lost"
// of kSettled does not.
constexpr const char* kStillOpen =
    R"({"betId":812,"status":"open","stake":"10.0000","step":1,"view":{"mines":3}})";
constexpr const char* kSettled = R"({"betId":812,"status":"lost","stake":"10.0000"})";

// Two rows end in a resumed bet. Two more make the read but fall back to the original refusal,
// because the bet is settled or the read fails with 500. The other four send no second request: a
// demo handle outside demo play, no details, bet id 0, and an empty code, where the 409 itself
// supplies "invalid_state".
INSTANTIATE_TEST_SUITE_P(
    Cases, MinesRefusal,
    ::testing::Values(
        RefusalRow{"an open bet named by id is adopted", false, 409, kAlreadyOpen, std::pair{200, kStillOpen},
                   true, "", std::nullopt},
        RefusalRow{"a named bet settled meanwhile shows the refusal", false, 409, kAlreadyOpen,
                   std::pair{200, kSettled}, false, "bet_already_open", "A board is already open."},
        RefusalRow{"a failed read shows the refusal, never its own error", false, 409, kAlreadyOpen,
                   std::pair{500, R"({"error":"internal_error","message":"boom"})"}, false,
                   "bet_already_open", "A board is already open."},
        RefusalRow{"a demo bet in demo play is read by its handle", true, 409, kDemoOpen,
                   std::pair{200, kStillOpen}, true, "", std::nullopt},
        RefusalRow{"a demo bet outside demo play is the refusal", false, 409, kDemoOpen, std::nullopt, false,
                   "demo_bet_already_open", "A demo board is open."},
        RefusalRow{"insufficient funds without details is unchanged", false, 402,
                   R"({"error":"insufficient_funds","message":"Top up first."})", std::nullopt, false,
                   "insufficient_funds", "Top up first."},
        RefusalRow{"details naming bet zero are the refusal", false, 409,
                   R"({"error":"bet_already_open","message":"Open.","details":{"betId":0}})", std::nullopt,
                   false, "bet_already_open", "Open."},
        RefusalRow{"an empty wire code reads as its kind", false, 409, R"({"error":"","message":"Busy."})",
                   std::nullopt, false, "invalid_state", "Busy."}),
    TestNames::From(&RefusalRow::Why));

// ---- failure codes

struct CodeRow
{
    // The kind of failure as the REST layer reports it; the table turns it into a code text that
    // Mines uses.
    Net::ApiErrorCode Kind;
    const char* Code;
};

class MinesCodes : public ::testing::TestWithParam<CodeRow>
{
};

// Runs both overloads of CodeOf on each kind: the plain kind, and an exception holding it. The
// wire code is left empty on purpose, since a filled one would be returned in place of the table's
// entry.
TEST_P(MinesCodes, OfARefusalWithoutAWireCodeFollowMinesTable)
{
    const CodeRow& row = GetParam();
    EXPECT_EQ(MinesClient::CodeOf(row.Kind), row.Code);
    const auto refusal = std::make_exception_ptr(Net::ApiException(row.Kind, std::string(), "text"));
    EXPECT_EQ(MinesClient::CodeOf(refusal), row.Code);
}

using K = Net::ApiErrorCode;
// Kinds without a Mines code of their own, such as NoMethod or TableNotFound, fall back to
// "internal_error". The last row casts 99, a value with no named kind in this table, to show that
// an unlisted number takes the same fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinesCodes,
    ::testing::Values(
        CodeRow{K::Unknown, "internal_error"}, CodeRow{K::ValidationError, "validation_error"},
        CodeRow{K::Unauthorized, "unauthorized"}, CodeRow{K::AccountInactive, "account_inactive"},
        CodeRow{K::InsufficientFunds, "insufficient_funds"},
        CodeRow{K::DuplicateSettlement, "internal_error"}, CodeRow{K::NoMethod, "internal_error"},
        CodeRow{K::NotFound, "not_found"}, CodeRow{K::InvalidState, "invalid_state"},
        CodeRow{K::PaymentsUnavailable, "internal_error"}, CodeRow{K::GameUnavailable, "game_unavailable"},
        CodeRow{K::TooManySubscriptions, "internal_error"}, CodeRow{K::TableNotFound, "internal_error"},
        CodeRow{K::InternalError, "internal_error"}, CodeRow{K::RateLimited, "rate_limited"},
        CodeRow{K::NetworkUnreachable, "network_unreachable"}, CodeRow{K::Timeout, "timeout"},
        CodeRow{K::Cancelled, "cancelled"}, CodeRow{K::MalformedResponse, "malformed_response"},
        CodeRow{static_cast<K>(99), "internal_error"}),
    [](const ::testing::TestParamInfo<CodeRow>& row) {
        // Names the case by number, which also works for 99. GoogleTest accepts only letters,
        // digits and underscores here and needs each name to be unique.
        return "kind_" + std::to_string(static_cast<int32_t>(row.param.Kind));
    });

TEST(MinesCodesBeyondTheTable, AWireCodeWinsAndOtherFailuresAreInternal)
{
    // DuplicateSettlement alone would give "internal_error" by the table above, so the result can
    // only come from the wire code.
    EXPECT_EQ(MinesClient::CodeOf(std::make_exception_ptr(
                  Net::ApiException(K::DuplicateSettlement, std::string("stake_out_of_range"), "Too much."))),
              "stake_out_of_range");
    EXPECT_EQ(MinesClient::CodeOf(std::make_exception_ptr(std::runtime_error("boom"))), "internal_error");
    // A null exception_ptr holds nothing that could be rethrown and examined, so it needs handling
    // of its own; it still gets a code.
    EXPECT_EQ(MinesClient::CodeOf(std::exception_ptr()), "internal_error");
}

// ---- bet id texts

TEST_F(MinesWire, AStepOnABetIdThatIsNoPositiveNumberIsNotFoundWithoutARequest)
{
    // Zero, a negative number, a non-number and empty text. Each goes through both calls, which
    // gives the four reveals and four cash-outs counted below.
    for (const char* id : {"0", "-4", "x7", ""}) {
        client->Reveal(id, 6, OnReveal());
        client->CashOut(id, OnCashOut());
    }
    // There is no Settle before these checks: the records must already have been delivered when
    // the calls return.
    EXPECT_EQ(world.Sent(), 0U);
    ASSERT_EQ(reveals.size(), 4U);
    ASSERT_EQ(cashOuts.size(), 4U);
    for (const MinesReveal& r : reveals) {
        EXPECT_EQ(r.Error, "not_found");
        EXPECT_EQ(r.TileIndex, 6);
        // The rejected id is not echoed, though the tile is. A step that the server refuses does
        // keep its bet id.
        EXPECT_TRUE(r.BetId.empty());
    }
    for (const MinesCashOut& c : cashOuts) {
        EXPECT_EQ(c.Error, "not_found");
        EXPECT_TRUE(c.BetId.empty());
    }
}

// Spaces around the digits are ignored when the id is parsed. The body then carries the number 12,
// while the caller can still match the record by the exact text it passed.
TEST_F(MinesWire, ABetIdWithSpacesIsSentAsItsNumber)
{
    world.Reply(200, R"({"betId":12,"status":"open","step":1})");
    world.Reply(200, R"({"betId":12,"status":"won","step":1})");
    client->Reveal(" 12 ", 6, OnReveal());
    client->CashOut(" 12 ", OnCashOut());
    world.Settle();
    ASSERT_EQ(world.Sent(), 2U);
    EXPECT_TRUE(world.Url(0).ends_with("/games/mines/action"));
    // Reveal and cash-out share one address and differ in the action's type; the tile is sent for
    // a reveal alone.
    EXPECT_EQ(world.Body(0), R"({"betId":12,"action":{"type":"reveal","tile":6}})");
    EXPECT_EQ(world.Body(1), R"({"betId":12,"action":{"type":"cashout"}})");
    ASSERT_EQ(reveals.size(), 1U);
    EXPECT_EQ(reveals[0].BetId, " 12 ") << "the record echoes the text passed";
}

// ---- reveals over the ladder cache

struct RevealRow
{
    // Like the refusal rows, this text names the case and must differ from row to row.
    const char* Why;
    const char* BetId;
    int32_t Tile;
    const char* Reply;
    bool IsMine;
    MinesBetState State;
    const char* Multiplier;
    const char* Next;
    // Two kinds of nothing are kept apart: nullopt when the reply has no mineTiles, and an empty
    // vector when it has an empty list.
    std::optional<std::vector<int32_t>> Board;
};

class MinesRevealRead : public ::testing::TestWithParam<RevealRow>
{
};

// Each row places bet 812 first, which caches its three rungs, and then reads one reveal. The rows
// differ in whether that cache applies, whether the reply brings a ladder, and which state the bet
// is in.
TEST_P(MinesRevealRead, FromTheReplyAndTheCachedLadder)
{
    const RevealRow& row = GetParam();
    Ladder::Testing::LadderWorld world;
    auto client = std::make_shared<MinesClient>(world.Kit.Api);
    world.Reply(200, kPlaced);
    // No callback is needed for the ladder to be cached. There is also no Settle before the
    // reveal, so both requests wait together and the order of the replies matters.
    client->PlaceBet("10", 3, nullptr);
    world.Reply(200, row.Reply);
    std::vector<MinesReveal> reveals;
    client->Reveal(row.BetId, row.Tile, [&](MinesReveal r) { reveals.push_back(std::move(r)); });
    world.Settle();
    ASSERT_EQ(reveals.size(), 1U);
    const MinesReveal& r = reveals[0];
    // Checked for every row: a lost bet or an unknown status is a result, not an error.
    EXPECT_TRUE(r.Error.empty()) << r.Error;
    EXPECT_EQ(r.BetId, row.BetId);
    EXPECT_EQ(r.TileIndex, row.Tile);
    EXPECT_EQ(r.IsMine, row.IsMine);
    EXPECT_EQ(r.State, row.State);
    EXPECT_EQ(r.Multiplier, row.Multiplier);
    EXPECT_EQ(r.NextMultiplier, row.Next);
    EXPECT_EQ(r.Board, row.Board);
}

// The next rung is ladder[step], and only while the bet is open. Step 1 of bet 812 gives 1.0800,
// and step 3 lies past its three rungs and gives none. The lost rows at step 1 also give none,
// although the cache has an entry there. IsMine compares bustTile with the tile pressed, so 7
// against 8 is false. A missing multiplier reads "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, MinesRevealRead,
    ::testing::Values(
        RevealRow{"a safe tile names the rung after the step", "812", 4,
                  R"({"betId":812,"status":"open","step":1,"multiplier":"1.0300","view":{"bustTile":null}})",
                  false, MinesBetState::Open, "1.0300", "1.0800", std::nullopt},
        RevealRow{
            "the mine on the tile pressed", "812", 7,
            R"({"betId":812,"status":"lost","step":1,"multiplier":"0","view":{"bustTile":7,"mineTiles":[7,2,19]}})",
            true, MinesBetState::SettledLoss, "0", "", std::vector<int32_t>{7, 2, 19}},
        RevealRow{"a mine elsewhere is no mine here", "812", 8,
                  R"({"betId":812,"status":"lost","step":1,"view":{"bustTile":7}})", false,
                  MinesBetState::SettledLoss, "0", "", std::nullopt},
        RevealRow{"the top of the ladder names no next rung", "812", 3,
                  R"({"betId":812,"status":"won","step":3,"multiplier":"1.1250","view":{"mineTiles":[]}})",
                  false, MinesBetState::SettledWin, "1.1250", "", std::vector<int32_t>{}},
        RevealRow{"an open step past the cached ladder names no rung", "812", 3,
                  R"({"betId":812,"status":"open","step":3,"multiplier":"1.1250"})", false,
                  MinesBetState::Open, "1.1250", "", std::nullopt},
        RevealRow{"another bet's step learns nothing of the cached ladder", "900", 3,
                  R"({"betId":900,"status":"open","step":1,"multiplier":"1.0300"})", false,
                  MinesBetState::Open, "1.0300", "", std::nullopt},
        RevealRow{"a step's own ladder replaces the cache for its bet", "900", 3,
                  R"({"betId":900,"status":"open","step":1,"ladder":["2.0000","4.0000"]})", false,
                  MinesBetState::Open, "0", "4.0000", std::nullopt},
        RevealRow{"an unknown status is idle", "812", 1, R"({"betId":812,"status":"pending","step":1})",
                  false, MinesBetState::Idle, "0", "", std::nullopt}),
    TestNames::From(&RevealRow::Why));

// The cached ladder has to survive more than one step: neither reply brings one, yet index 1 and
// then index 2 are found, and the record hands out the whole ladder again.
TEST_F(MinesWire, AStepWithoutALadderStillNamesThePlacementsNextRung)
{
    PlaceFirst();
    world.Reply(200, R"({"betId":812,"status":"open","step":1,"multiplier":"1.0300"})");
    world.Reply(200, R"({"betId":812,"status":"open","step":2,"multiplier":"1.0800"})");
    client->Reveal("812", 0, OnReveal());
    client->Reveal("812", 1, OnReveal());
    world.Settle();
    ASSERT_EQ(reveals.size(), 2U);
    EXPECT_EQ(reveals[0].NextMultiplier, "1.0800");
    EXPECT_EQ(reveals[1].NextMultiplier, "1.1250");
    EXPECT_EQ(reveals[1].Ladder, (std::vector<std::string>{"1.0300", "1.0800", "1.1250"}));
}

TEST_F(MinesWire, ARefusedOrFailedRevealCarriesTheBetTileAndCode)
{
    // This refusal has a code of its own, which is passed on. The next has an empty one, so its
    // code follows from the 400.
    world.Reply(409, R"({"error":"invalid_state","message":"Settled."})");
    world.Reply(400, R"({"error":"","message":"no code"})");
    client->Reveal("812", 5, OnReveal());
    client->Reveal("812", 6, OnReveal());
    world.Settle();
    ASSERT_EQ(reveals.size(), 2U);
    EXPECT_EQ(reveals[0].Error, "invalid_state");
    EXPECT_EQ(reveals[0].BetId, "812");
    // The bodies of the refusals mention no bet or tile, so both values come from the call that
    // was made.
    EXPECT_EQ(reveals[0].TileIndex, 5);
    EXPECT_EQ(reveals[1].Error, "validation_error") << "an empty wire code reads as its kind";
    EXPECT_EQ(reveals[1].TileIndex, 6);
}

TEST_F(MinesWire, ACashOutWithoutMultiplierOrPayoutReadsZero)
{
    // Won, but with neither multiplier nor payout. The gaps are filled with fixed texts, "0" and
    // "0.0000"; nothing is worked out from the balance.
    world.Reply(200, R"({"betId":812,"status":"won","balance":"1031.5000","view":{"mineTiles":[1,2,3]}})");
    world.Reply(
        200, R"({"betId":812,"status":"won","multiplier":"3.1500","payout":"31.5000","balance":"1.0000"})");
    world.Reply(409, R"({"error":"invalid_state","message":"Settled."})");
    client->CashOut("812", OnCashOut());
    client->CashOut("812", OnCashOut());
    client->CashOut("812", OnCashOut());
    world.Settle();
    ASSERT_EQ(cashOuts.size(), 3U);
    EXPECT_EQ(cashOuts[0].Multiplier, "0");
    EXPECT_EQ(cashOuts[0].Payout, "0.0000");
    EXPECT_EQ(cashOuts[0].Balance, "1031.5000");
    EXPECT_EQ(cashOuts[0].Board, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(cashOuts[0].State, MinesBetState::SettledWin);
    EXPECT_EQ(cashOuts[1].Multiplier, "3.1500");
    EXPECT_EQ(cashOuts[1].Payout, "31.5000");
    // Without a view the board is absent, not empty, so a caller can tell that no mines were
    // shown.
    EXPECT_FALSE(cashOuts[1].Board.has_value());
    EXPECT_EQ(cashOuts[2].Error, "invalid_state");
    // The refused cash-out keeps its bet id, unlike one whose id text was rejected before sending.
    EXPECT_EQ(cashOuts[2].BetId, "812");
}

// ---- after Dispose

TEST_F(MinesWire, NothingAnswersAfterDisposeAndTheRequestIsStopped)
{
    // Held requests stay unanswered. One is needed for each of the two calls, so that both are
    // still waiting when the client is disposed.
    world.Hold();
    world.Hold();
    client->PlaceBet("10", 3, OnPlaced());
    client->Reveal("812", 1, OnReveal());
    world.Settle();
    client->Dispose();
    // A second Dispose must be harmless.
    client->Dispose();
    world.Settle();
    // Bet id "0" is normally answered inside the call, without a request, so this covers the path
    // that no stopped request could silence.
    client->Reveal("0", 1, OnReveal());
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(reveals.empty()) << "not even the immediate not_found";
    EXPECT_FALSE(client->Alive());
}

TEST(MinesClientLife, ARequestInFlightKeepsTheClientUntilItEnds)
{
    // Outside the inner block, so the world outlives the local pointer and the held request stays
    // in place for the check.
    Ladder::Testing::LadderWorld world;
    world.Hold();
    std::weak_ptr<MinesClient> weak;
    {
        auto client = std::make_shared<MinesClient>(world.Kit.Api);
        weak = client;
        // The callback captures nothing, so it does not matter how long the waiting request keeps
        // it.
        client->CheckOpen([](MinesBetPlaced) {}, nullptr);
        // Lets the request get under way before the only named owner is dropped at the end of the
        // block.
        world.Settle();
    }
    EXPECT_FALSE(weak.expired()) << "the coroutine holds its client, never a dangling this";
}

} // namespace
} // namespace Casino::Games::Mines
