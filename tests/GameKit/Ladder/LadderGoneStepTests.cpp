// A step on a bet the server no longer holds, as every ladder client reports it: over a scripted
// demo route, the failures that say the bet is gone (its practice session ended, the route knows
// no bet for the handle) read "not_found", which the screens take as "the bet is gone"; every
// other failure keeps its own code.
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "GameKit/Ladder/LadderTestWorld.h"
#include "Games/DragonTower/DragonTowerLiveClient.h"
#include "Games/Mines/MinesClient.h"
#include "Games/Pump/PumpLiveClient.h"
#include "Games/RickshawRun/RickshawLiveClient.h"
#include "Net/ApiException.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Rest/IDemoRouter.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Casino::Games::Ladder {
namespace {

using Net::ApiException;
using Net::JsonValue;

// The demo layer of the open game layer, for one slug: every step fails as the test scripts it.
class StepRouter final : public Net::IDemoRouter
{
public:
    // Returned as the running demo's game; each row sets it to the game whose client it steps.
    std::string Slug;
    // Must be set before the step, since ActAsync hands it on as it is.
    std::exception_ptr Failure;
    // Counts ActAsync calls only; the other routes leave it alone.
    int Steps = 0;

    // A running demo is what brings the step to this router instead of the endpoints that
    // world.Sent() counts.
    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override { return Slug; }
    Platform::Task<JsonValue> BetAsync(Net::ApiClient*, std::string, JsonValue,
                                       Platform::CancellationToken) override
    {
        // The tests place no bet first: they hand the client the handle "12" directly, so a call
        // to this route is a stray one.
        return Refuse();
    }
    Platform::Task<JsonValue> ActAsync(Net::ApiClient*, std::string, int64_t, JsonValue,
                                       Platform::CancellationToken) override
    {
        // The failure travels inside the returned task and is not thrown from this call, so the
        // client meets it when it takes the task's result.
        ++Steps;
        return Platform::Task<JsonValue>::FromException(Failure);
    }
    Platform::Task<JsonValue> BetStateAsync(Net::ApiClient*, std::string, int64_t,
                                            Platform::CancellationToken) override
    {
        return Refuse();
    }
    Platform::Task<JsonValue> HistoryAsync(Net::ApiClient*, std::string, int32_t,
                                           Platform::CancellationToken) override
    {
        return Refuse();
    }

private:
    // Uses a logic_error and not an ApiException, so that a stray call does not look like one of
    // the scripted refusals.
    static Platform::Task<JsonValue> Refuse()
    {
        return Platform::Task<JsonValue>::FromException(
            std::make_exception_ptr(std::logic_error("no such route in this test")));
    }
};

// The demo layer's failures, as DemoPlay raises them.
std::exception_ptr NoDemoBet()
{
    // The same kind of failure as NoMarker below. Only the detail text tells them apart, so
    // judging by the kind alone would get one of the two wrong.
    return std::make_exception_ptr(
        ApiException::Malformed("/demo/games/x/action", Net::DemoRouting::kNoBetDetail));
}
std::exception_ptr SessionEnded()
{
    // Has a code of its own, demo_session_expired, which the clients must replace with
    // "not_found".
    return std::make_exception_ptr(ApiException::FromResponse(
        410, R"({"error":"demo_session_expired","message":"The practice session has ended."})",
        "/demo/games/x/action"));
}
std::exception_ptr NoMarker()
{
    // The counterpart of NoDemoBet: malformed too, but it says nothing about the bet, so the
    // client keeps reporting "malformed_response".
    return std::make_exception_ptr(ApiException::Malformed("/demo", Demo::DemoSession::kMarkerDetail));
}
std::exception_ptr RateLimited()
{
    // Built like the ended session, with a status and an error body, but the bet may still exist,
    // so its code must come through unchanged.
    return std::make_exception_ptr(ApiException::FromResponse(
        429, R"({"error":"demo_rate_limited","message":"Too many demo bets."})", "/demo/games/x/action"));
}

struct GoneFailure
{
    const char* Why;
    // A function and not a finished exception, so the failure is made while the test runs and not
    // while the table is built.
    std::function<std::exception_ptr()> Make;
    bool Gone;
};

class LadderBetGone : public ::testing::TestWithParam<GoneFailure>
{
};

TEST_P(LadderBetGone, IsReadOnlyFromTheFailuresThatSayTheServerHoldsNoBet)
{
    EXPECT_EQ(LadderRequests::IsBetGone(GetParam().Make()), GetParam().Gone);
}

// The rows include a null pointer. Rethrowing one is undefined behaviour, so IsBetGone has to deal
// with null before it looks inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderBetGone,
    ::testing::Values(GoneFailure{"the demo route knows no bet for the handle", NoDemoBet, true},
                      GoneFailure{"the practice session ended", SessionEnded, true},
                      GoneFailure{"another malformed answer", NoMarker, false},
                      GoneFailure{"another demo refusal", RateLimited, false},
                      GoneFailure{"a stopped request",
                                  [] { return std::make_exception_ptr(ApiException::Cancelled("/x")); },
                                  false},
                      GoneFailure{"no failure", [] { return std::exception_ptr(); }, false},
                      GoneFailure{"a fault that is no refusal",
                                  [] { return std::make_exception_ptr(std::runtime_error("boom")); }, false}),
    TestNames::From(&GoneFailure::Why));

// One step of a game's client on its bet "12"; the code it reports (empty: none reported).
using StepOf = std::function<std::string(Testing::LadderWorld&)>;

// Makes the callback for a client's step, whatever record type the game replies with, and keeps
// only its Error. The callback holds code by reference, so the optional must outlive every call to
// it.
template <typename TRecord> std::function<void(TRecord)> Into(std::optional<std::string>& code)
{
    return [&code](TRecord record) { code = record.Error; };
}

// Lets the world run before it reads code, since the reply may arrive only during that run. If no
// callback came, the result is an empty string, which no row expects, so a lost reply fails the
// test.
std::string Settled(Testing::LadderWorld& world, const std::optional<std::string>& code)
{
    world.Settle();
    return code.value_or("");
}

// The order of the locals matters here and in the steps below: code is declared before client, so
// it is destroyed after it, and both live until Settled has returned.
const StepOf kTowerPick = [](Testing::LadderWorld& world) {
    std::optional<std::string> code;
    auto client = std::make_shared<DragonTower::DragonTowerLiveClient>(world.Kit.Api);
    client->Pick("12", 1, Into<DragonTower::DragonTowerStep>(code));
    return Settled(world, code);
};
const StepOf kPump = [](Testing::LadderWorld& world) {
    std::optional<std::string> code;
    auto client = std::make_shared<Pump::PumpLiveClient>(world.Kit.Api);
    client->Pump("12", Into<Pump::PumpStepResult>(code));
    return Settled(world, code);
};
// This client and the Mines one take world.Demo as well as the API, but the scripted failure still
// reaches them through the router set on the API.
const StepOf kRickshawAdvance = [](Testing::LadderWorld& world) {
    std::optional<std::string> code;
    auto client = std::make_shared<RickshawRun::RickshawLiveClient>(world.Kit.Api, world.Demo);
    client->Advance("12", Into<RickshawRun::RickshawStepResult>(code));
    return Settled(world, code);
};
const StepOf kMinesReveal = [](Testing::LadderWorld& world) {
    std::optional<std::string> code;
    auto client = std::make_shared<Mines::MinesClient>(world.Kit.Api, world.Demo);
    client->Reveal("12", 4, Into<Mines::MinesReveal>(code));
    return Settled(world, code);
};
// A cash-out replies with another record than a reveal, so it gets its own step to show that it
// reports a lost bet in the same way.
const StepOf kMinesCashOut = [](Testing::LadderWorld& world) {
    std::optional<std::string> code;
    auto client = std::make_shared<Mines::MinesClient>(world.Kit.Api, world.Demo);
    client->CashOut("12", Into<Mines::MinesCashOut>(code));
    return Settled(world, code);
};

struct GoneStepRow
{
    const char* Why;
    const char* Slug;
    StepOf Step;
    std::function<std::exception_ptr()> Failure;
    // The Error expected in the client's reply: kGone, or the failure's own code.
    const char* Code;
};

class LadderGoneStep : public ::testing::TestWithParam<GoneStepRow>
{
};

TEST_P(LadderGoneStep, ReadsNotFoundWhenTheServerHoldsNoBetElseItsOwnCode)
{
    const GoneStepRow& row = GetParam();
    Testing::LadderWorld world;
    auto router = std::make_shared<StepRouter>();
    router->Slug = row.Slug;
    router->Failure = row.Failure();
    // Has to come before the step. Without the router the request would not be counted in Steps
    // and could go to the endpoints.
    world.Kit.Api->SetDemoRouter(router);
    EXPECT_EQ(row.Step(world), row.Code);
    // A client that retried after the refusal would give 2, and one that gave up without asking
    // would give 0.
    EXPECT_EQ(router->Steps, 1) << "the step went to the demo route once";
    EXPECT_EQ(world.Sent(), 0U) << "nothing reached the real endpoints";
}

// data() drops the length, so this relies on kNotFound being zero-terminated, as a whole string
// literal is.
constexpr const char* kGone = Client::Framework::InstantReplies::kNotFound.data();

// Traced for pump with RateLimited: ActAsync returns the failed task, the client turns it into a
// PumpStepResult whose Error is "demo_rate_limited", Into stores that, and Settled returns it for
// the comparison. With NoDemoBet the same path must end in "not_found".
INSTANTIATE_TEST_SUITE_P(
    Cases, LadderGoneStep,
    ::testing::Values(
        GoneStepRow{"dragon tower, no demo bet for the handle", "dragon_tower", kTowerPick, NoDemoBet, kGone},
        GoneStepRow{"dragon tower, the session ended", "dragon_tower", kTowerPick, SessionEnded, kGone},
        GoneStepRow{"dragon tower, another malformed answer", "dragon_tower", kTowerPick, NoMarker,
                    "malformed_response"},
        GoneStepRow{"pump, no demo bet for the handle", "pump", kPump, NoDemoBet, kGone},
        GoneStepRow{"pump, another demo refusal", "pump", kPump, RateLimited, "demo_rate_limited"},
        GoneStepRow{"rickshaw run, the session ended", "rickshaw_run", kRickshawAdvance, SessionEnded, kGone},
        GoneStepRow{"rickshaw run, no demo bet for the handle", "rickshaw_run", kRickshawAdvance, NoDemoBet,
                    kGone},
        GoneStepRow{"mines reveal, no demo bet for the handle", "mines", kMinesReveal, NoDemoBet, kGone},
        GoneStepRow{"mines cash-out, the session ended", "mines", kMinesCashOut, SessionEnded, kGone},
        GoneStepRow{"mines reveal, another malformed answer", "mines", kMinesReveal, NoMarker,
                    "malformed_response"}),
    TestNames::From(&GoneStepRow::Why));

} // namespace
} // namespace Casino::Games::Ladder
