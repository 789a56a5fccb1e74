/*
 * Checks the support ticket, promotion, VIP, referral and race calls of ApiClient through the same
 * scripted world as the other endpoint suites. Signed in, the calls carry the bearer token; signed
 * out, the two groups part ways. Ticket calls are stopped by a guard before anything is sent,
 * while promotion calls go out without a token and leave the refusal to the server. Neither way
 * raises a sign-in demand, and answers come back as plain JSON without touching the active
 * currency.
 */
#include "EndpointsTestSupport.h"
#include "Net/ApiException.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Testing::Auth;
using Testing::Discard;

// An empty fixture that groups these tests; session, currency and demand count start afresh in
// each.
class PromoEndpoints : public Testing::EndpointTest
{
};

// Every row expects the bearer token, so the session has to exist before the table runs.
TEST_F(PromoEndpoints, EachCallSendsItsRequest)
{
    SignIn();
    // A missing text is sent as an empty string, not as null and not left out: opening a ticket
    // with two nullopt values gives {"subject":"","body":""}. The claims take no arguments yet
    // post "{}", and since that body is not empty, ExpectRequest also demands a Content-Type
    // header for them.
    const Testing::RequestRow rows[] = {
        {"tickets", [](ApiClient& c) { return Discard(c.GetSupportTicketsAsync()); }, "GET",
         "/support/tickets", "", Auth::Bearer},
        {"one ticket", [](ApiClient& c) { return Discard(c.GetSupportTicketAsync(42)); }, "GET",
         "/support/tickets/42", "", Auth::Bearer},
        {"new ticket",
         [](ApiClient& c) { return Discard(c.OpenSupportTicketAsync("Late payout", "Since Monday")); },
         "POST", "/support/tickets", R"({"subject":"Late payout","body":"Since Monday"})", Auth::Bearer},
        {"new ticket without texts: empty strings, subject first",
         [](ApiClient& c) { return Discard(c.OpenSupportTicketAsync(std::nullopt, std::nullopt)); }, "POST",
         "/support/tickets", R"({"subject":"","body":""})", Auth::Bearer},
        {"reply", [](ApiClient& c) { return Discard(c.ReplyToSupportTicketAsync(42, "Thanks")); }, "POST",
         "/support/tickets/42/messages", R"({"body":"Thanks"})", Auth::Bearer},
        {"promos", [](ApiClient& c) { return Discard(c.GetPromosAsync()); }, "GET", "/promos", "",
         Auth::Bearer},
        {"bonuses", [](ApiClient& c) { return Discard(c.GetPromoBonusesAsync()); }, "GET", "/promos/bonuses",
         "", Auth::Bearer},
        {"redeem", [](ApiClient& c) { return Discard(c.RedeemPromoCodeAsync("WELCOME")); }, "POST",
         "/promos/redeem", R"({"code":"WELCOME"})", Auth::Bearer},
        {"redeem without a code", [](ApiClient& c) { return Discard(c.RedeemPromoCodeAsync(std::nullopt)); },
         "POST", "/promos/redeem", R"({"code":""})", Auth::Bearer},
        {"vip", [](ApiClient& c) { return Discard(c.GetVipMeAsync()); }, "GET", "/vip/me", "", Auth::Bearer},
        {"rakeback claim sends {} as JSON", [](ApiClient& c) { return Discard(c.ClaimRakebackAsync()); },
         "POST", "/vip/rakeback/claim", "{}", Auth::Bearer},
        {"referral", [](ApiClient& c) { return Discard(c.GetReferralMeAsync()); }, "GET", "/referrals/me", "",
         Auth::Bearer},
        {"referral claim", [](ApiClient& c) { return Discard(c.ClaimReferralAsync()); }, "POST",
         "/referrals/claim", "{}", Auth::Bearer},
        {"races", [](ApiClient& c) { return Discard(c.GetRacesAsync()); }, "GET", "/races", "", Auth::Bearer},
        {"race leaderboard", [](ApiClient& c) { return Discard(c.GetRaceLeaderboardAsync(12)); }, "GET",
         "/races/12/leaderboard", "", Auth::Bearer},
    };
    for (const auto& row : rows)
        ExpectRequest(row);
}

// Runs without SignIn. The error names the route pattern, so ticket 42 is reported as
// "/support/tickets/:id" and its number stays out of the path.
TEST_F(PromoEndpoints, TicketCallsNeedASessionAndNameTheirRouteNotTheTicket)
{
    struct Row
    {
        const char* why;
        Testing::EndpointCall call;
        // The path expected in the error, which differs from the URL sent when signed in wherever
        // the route holds an id.
        std::string label;
    };
    const Row rows[] = {
        {"tickets", [](ApiClient& c) { return Discard(c.GetSupportTicketsAsync()); }, "/support/tickets"},
        {"one ticket", [](ApiClient& c) { return Discard(c.GetSupportTicketAsync(42)); },
         "/support/tickets/:id"},
        {"new ticket", [](ApiClient& c) { return Discard(c.OpenSupportTicketAsync("s", "b")); },
         "/support/tickets"},
        {"reply", [](ApiClient& c) { return Discard(c.ReplyToSupportTicketAsync(42, "b")); },
         "/support/tickets/:id/messages"},
    };
    for (const auto& row : rows) {
        const ApiException error = world.FailureOf(row.call(*client));
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized) << row.why;
        EXPECT_EQ(error.Message(), "Sign in to play.") << row.why;
        // The status is 401 although no server answered: the guard fills it in, so callers can
        // treat it like a refusal from the server.
        EXPECT_EQ(error.Status(), 401) << row.why;
        EXPECT_EQ(error.Path(), row.label) << row.why;
    }
    EXPECT_EQ(world.Transport->Count(), 0u);
    // An absolute count works here because no row may raise a demand.
    EXPECT_EQ(signInDemands, 0) << "the session-required guard raises no demand";
}

// These same calls carry a token when signed in, but having none does not stop them.
TEST_F(PromoEndpoints, PromotionCallsGoOutSignedOutAndA401IsNotRefreshed)
{
    const Testing::EndpointCall calls[] = {
        [](ApiClient& c) { return Discard(c.GetPromoBonusesAsync()); },
        [](ApiClient& c) { return Discard(c.RedeemPromoCodeAsync("X")); },
        [](ApiClient& c) { return Discard(c.GetVipMeAsync()); },
        [](ApiClient& c) { return Discard(c.ClaimRakebackAsync()); },
        [](ApiClient& c) { return Discard(c.GetReferralMeAsync()); },
        [](ApiClient& c) { return Discard(c.ClaimReferralAsync()); },
        [](ApiClient& c) { return Discard(c.GetRacesAsync()); },
        [](ApiClient& c) { return Discard(c.GetRaceLeaderboardAsync(1)); },
    };
    // SentBy queues a 200 for each call and expects success and exactly one request, so a guard
    // that blocked the call would fail here too.
    for (const auto& call : calls)
        EXPECT_FALSE(Testing::HeaderOf(SentBy(call), "Authorization").has_value());

    // The loop above has already sent eight requests, so the next check has to count from here and
    // not from zero.
    const std::size_t before = world.Transport->Count();
    // The message differs from the guard's "Sign in to play.", which lets the check below tell a
    // server refusal from a local one.
    world.Transport->ReplyJson(401, R"({"error":"unauthorized","message":"Sign in to see promotions."})");
    const ApiException error = world.FailureOf(client->GetPromosAsync());
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(error.Message(), "Sign in to see promotions.");
    // A refresh or a retry after the 401 would add a further request and break this count.
    EXPECT_EQ(world.Transport->Count(), before + 1);
    EXPECT_EQ(signInDemands, 0);
}

// The session is not required by the calls made here, but it shows the answers as a signed-in
// player gets them.
TEST_F(PromoEndpoints, AnswersComeBackUnreadAndLeaveTheCurrency)
{
    SignIn();
    // The USD is there to be ignored: an order or a contest entry would adopt it, while a race
    // list must leave INR active.
    world.Transport->ReplyJson(200, R"({"open":[{"id":3}],"currency":"USD"})");
    const JsonValue races = world.Loop.RunUntilComplete(client->GetRacesAsync());
    EXPECT_EQ(races["open"][0]["id"].AsInt(0), 3);
    EXPECT_EQ(Models::Currencies::Active(), "INR");

    // An empty 204 answer is a success that yields a null JsonValue, not an error, so callers must
    // be ready for null.
    world.Transport->ReplyJson(204, "");
    EXPECT_TRUE(world.Loop.RunUntilComplete(client->GetVipMeAsync()).IsNull());
}

} // namespace
} // namespace Casino::Net
