/*
 * Drives the sign-in sheet through its real layout against a fake transport, checking the requests
 * it sends, the messages and focus it shows, and the events it raises. The fixture opens the sheet
 * in login mode, and a test then queues a reply or holds the request, types into fields and
 * clicks. Replies must be queued before the click that sends the request, because the checks
 * follow it directly; held requests are released by hand and need the loop run afterwards. Tests
 * on the fixture also fail if anything was logged by the end of the test body.
 */
#include "App/Auth/AuthController.h"
#include "App/Auth/AuthValidation.h"
#include "AuthTestKit.h"
#include "Json/JsonValue.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace Casino::App {
namespace {

using AuthKit::AuthWorld;
using Platform::Net::HttpResult;

// Gives each test a new world, client and sheet, so replies, sessions and focus do not carry over
// between tests.
class AuthSheet : public ::testing::Test
{
protected:
    AuthSheet()
    {
        // The sheet is shown before the update, so the first pass already works on the login form.
        sheet.Show(AuthMode::Login);
        world.Update();
    }
    ~AuthSheet() override
    {
        // Runs before the members are destroyed, so the log is read while the world that holds it
        // still exists.
        for (const auto& line : world.log.Lines())
            ADD_FAILURE() << "the sheet wrote to the log: " << line.Text;
    }

    // Submits through the button, as a player would. The caller decides the outcome beforehand by
    // queuing a reply or holding the transport.
    void SignInAs(std::string username, std::string password)
    {
        world.Type("username", std::move(username));
        world.Type("password", std::move(password));
        world.Click("auth-submit");
    }
    // Fills just the fields a registration needs to pass the sheet's own checks, leaving email,
    // phone and country untouched. It does not submit, so a test can change a field or queue a
    // reply first.
    void FillRegistration()
    {
        sheet.Show(AuthMode::Register);
        world.Type("username", "ana_1");
        world.Type("password", "correct horse");
        world.Type("birthdate-day", "05");
        world.Type("birthdate-month", "07");
        world.Type("birthdate-year", "1990");
    }
    // Gives a default JsonValue when nothing was sent, so a comparison fails normally instead of
    // reading the back of an empty vector.
    Net::JsonValue LastBody()
    {
        const auto& requests = world.rest.Transport->Requests();
        return requests.empty() ? Net::JsonValue{} : Net::JsonValue::Parse(requests.back().Body);
    }
    // The information style is compared for equality, so passing false also demands that the
    // banner does not carry that class.
    bool Banner(std::string_view text, bool informational)
    {
        return world.root->HasClass(AuthController::BannerClass) &&
               world.TextOf("auth-banner-text") == text &&
               world.Get("auth-banner").HasClass(AuthController::BannerInfoClass) == informational;
    }

    // The order of these members matters: the client is made from the world, and the sheet takes
    // the world's root and the client. Destruction runs backwards, so the subscriptions end first
    // and the world outlives the sheet that uses its elements.
    AuthWorld world;
    std::shared_ptr<Net::ApiClient> api = world.MakeClient();
    AuthController sheet{world.root, api};
    // Counters rather than flags, so that an event raised twice shows up as 2 where a test expects
    // 1.
    int authenticated = 0, dismissed = 0, support = 0;
    Platform::Subscription authenticatedWatch = sheet.Authenticated.Subscribe([this] { ++authenticated; });
    Platform::Subscription dismissedWatch = sheet.Dismissed.Subscribe([this] { ++dismissed; });
    Platform::Subscription supportWatch = sheet.SupportRequested.Subscribe([this] { ++support; });
};

// Each attempt passes one null and one valid argument, so the parameter name in the exception
// shows which check fired. ADD_FAILURE is reached only when the constructor does not throw.
TEST(AuthSheetBuild, NeedsARootAndAClient)
{
    AuthWorld world;
    try {
        AuthController sheet(nullptr, world.MakeClient());
        ADD_FAILURE();
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "root");
    }
    try {
        AuthController sheet(world.root, nullptr);
        ADD_FAILURE();
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "api");
    }
}

TEST_F(AuthSheet, SigningInSendsTheFormAndRaisesAuthenticated)
{
    world.rest.Transport->ReplyJson(200, Net::Testing::SessionJson("acc", "ref", 7));
    // The spaces show the difference in treatment: the username is trimmed to "ana" in the body,
    // while the password goes out as typed, spaces included.
    SignInAs("  ana  ", " pw ");
    ASSERT_EQ(world.rest.Transport->Count(), 1U);
    EXPECT_TRUE(world.rest.Transport->Requests()[0].Url.ends_with("/auth/login"));
    EXPECT_EQ(LastBody().ToJson(), R"({"username":"ana","password":" pw "})");
    EXPECT_EQ(authenticated, 1);
    EXPECT_FALSE(sheet.IsBusy());
    EXPECT_EQ(world.Get<AuthKit::TextField>("input-password").Value(), "") << "no password stays behind";
    EXPECT_TRUE(api->Tokens()->HasSession());
}

// Focus goes to the password because that is the field to retype. Busy has to end on this path
// too, or the form would stay locked after one wrong attempt.
TEST_F(AuthSheet, AWrongPasswordShowsTheServersMessageAndFocusesThePassword)
{
    world.rest.Transport->ReplyJson(401,
                                    R"({"error":"invalid_credentials","message":"Wrong name or password."})");
    SignInAs("ana", "nope");
    EXPECT_TRUE(Banner("Wrong name or password.", false));
    EXPECT_TRUE(world.Focused("input-password"));
    EXPECT_FALSE(sheet.IsBusy());
    EXPECT_FALSE(world.root->HasClass(AuthController::BusyClass));
    EXPECT_EQ(authenticated, 0);
}

TEST_F(AuthSheet, AnInactiveAccountShowsTheServersMessage)
{
    world.rest.Transport->ReplyJson(403,
                                    R"({"error":"account_inactive","message":"This account is closed."})");
    SignInAs("ana", "pw");
    EXPECT_TRUE(Banner("This account is closed.", false));
    EXPECT_FALSE(sheet.IsBusy());
}

// Covers the switch between two ways of checking. Before a submit attempt, edits only clear
// errors; after one, each edit checks its own field at once.
TEST_F(AuthSheet, ClientSideErrorsStopTheSubmitAndFocusTheFirstField)
{
    world.Type("password", "x");
    world.Click("auth-submit");
    // The sheet's own check stops the form here, so no reply is queued for this click.
    EXPECT_EQ(world.rest.Transport->Count(), 0U);
    EXPECT_EQ(world.TextOf("error-username"), "Choose a username.");
    EXPECT_TRUE(world.Focused("input-username"));
    EXPECT_EQ(world.haptics, 1);

    world.Type("username", "ana"); // after a submit attempt every edit checks its field
    EXPECT_EQ(world.TextOf("error-username"), "");
    world.Type("password", "");
    EXPECT_EQ(world.TextOf("error-password"), "Enter your password.");

    // From login the switch leads to registration, so the username typed next belongs to a new
    // form with no attempt behind it.
    world.Click("auth-switch"); // a mode change forgets the attempt: edits only clear again
    world.Type("username", "a-b");
    EXPECT_EQ(world.TextOf("error-username"), "");
}

// Optional fields left blank are absent from the body, not sent as blanks. The three date parts
// 05, 07 and 1990 are joined into one value, 1990-07-05.
TEST_F(AuthSheet, RegisteringSendsOnlyTheFieldsGiven)
{
    FillRegistration();
    world.rest.Transport->ReplyJson(200, Net::Testing::SessionJson("acc", "ref", 8));
    world.Click("auth-submit");
    ASSERT_EQ(world.rest.Transport->Count(), 1U);
    EXPECT_TRUE(world.rest.Transport->Requests()[0].Url.ends_with("/auth/register"));
    EXPECT_EQ(LastBody().ToJson(),
              R"({"username":"ana_1","password":"correct horse","birthdate":"1990-07-05"})");
    EXPECT_EQ(authenticated, 1);
}

TEST_F(AuthSheet, ACountryChipFillsTheCodeAndItIsSentInCapitals)
{
    FillRegistration();
    // Three letters fail the sheet's own rule, so this submit sends nothing, and the reply is
    // queued only for the second one. The chip replaces the whole code and clears the error.
    world.Type("country", "ind");
    world.Click("auth-submit");
    EXPECT_EQ(world.TextOf("error-country"), AuthValidation::RuleMessage("country"));
    world.Click("country-NP");
    EXPECT_EQ(world.Get<AuthKit::TextField>("input-country").Value(), "NP");
    EXPECT_EQ(world.TextOf("error-country"), "");
    // Small letters pass the check; the code is capitalized on its way into the request, as BD.
    world.Type("country", "bd");
    world.rest.Transport->ReplyJson(200, Net::Testing::SessionJson("acc", "ref", 8));
    world.Click("auth-submit");
    EXPECT_EQ(LastBody()["countryCode"].AsString(""), "BD");
}

// The server's names are mapped to the form's, as countryCode is to country, and its wording is
// replaced by the sheet's. An unknown name such as nickname is ignored. Since at least one issue
// found a field, neither the message nor the form error reaches the banner.
TEST_F(AuthSheet, ServerFieldIssuesLandOnTheirFieldsWithTheSheetsOwnMessages)
{
    FillRegistration();
    world.rest.Transport->ReplyJson(
        400,
        R"({"error":"validation_error","message":"Invalid.","issues":{"fieldErrors":)"
        R"({"countryCode":["blocked"],"email":["<b>bad</b>"],"nickname":["x"]},"formErrors":["Nope"]}})");
    world.Click("auth-submit");
    EXPECT_EQ(world.TextOf("error-email"), "That email address does not look right.");
    EXPECT_EQ(world.TextOf("error-country"), "Use the two-letter country code, like IN.");
    // The reply lists countryCode first, so focus on the email shows that the form's order
    // decides, not the order in the JSON.
    EXPECT_TRUE(world.Focused("input-email")) << "the first field in the form's order";
    EXPECT_FALSE(world.root->HasClass(AuthController::BannerClass));
    EXPECT_FALSE(sheet.IsBusy());
}

// One server failure and where it must surface. A null Banner means that no banner may show; a
// null ErrorField means that no field is examined, and ErrorText is then not read.
struct FailureRow
{
    const char* Why;
    AuthMode Mode;
    int Status;
    const char* Body;
    const char* Banner;     // expected banner text, or null for none
    const char* ErrorField; // field expected in error, or null
    const char* ErrorText;
    // GoogleTest finds this by argument-dependent lookup and prints the reason; without it, a
    // failing row would be printed as raw bytes.
    friend void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.Why; }
};

// Takes the parameter through WithParamInterface because AuthSheet already derives from Test;
// TestWithParam would bring in a second Test base.
class AuthSheetFailures : public AuthSheet, public ::testing::WithParamInterface<FailureRow>
{
};

TEST_P(AuthSheetFailures, MapToAFieldOrTheBanner)
{
    const FailureRow& row = GetParam();
    // Brings the form to a state that passes its own checks, so that the request really goes out.
    // The last branch relies on the fixture having opened the login form, so a row for the Forgot
    // mode would need a branch of its own.
    if (row.Mode == AuthMode::Register) {
        FillRegistration();
    } else if (row.Mode == AuthMode::Reset) {
        // Twenty characters are long enough for the sheet to accept the code and leave the verdict
        // to the server.
        sheet.ShowReset(std::string(20, 'k'));
        world.Type("password", "new password");
    } else {
        world.Type("username", "ana");
        world.Type("password", "pw");
    }
    world.rest.Transport->ReplyJson(row.Status, row.Body);
    world.Click("auth-submit");
    // Stops here if the form was held back on the client, since the checks below would then not be
    // about the server's answer.
    ASSERT_EQ(world.rest.Transport->Count(), 1U);
    EXPECT_FALSE(sheet.IsBusy());
    if (row.Banner != nullptr)
        EXPECT_TRUE(Banner(row.Banner, false)) << world.TextOf("auth-banner-text");
    else
        EXPECT_FALSE(world.root->HasClass(AuthController::BannerClass)) << world.TextOf("auth-banner-text");
    if (row.ErrorField != nullptr) {
        EXPECT_EQ(world.TextOf("error-" + std::string(row.ErrorField)), row.ErrorText);
        EXPECT_TRUE(world.Get("field-" + std::string(row.ErrorField)).HasClass("is-error"));
    }
}

// The same error code can land in different places, depending on whether the form has the field.
// "underage" marks the birthdate with the sheet's own text while registering, but shows the
// server's message in the banner at login, which has no birthdate. An expired reset code is a mix:
// it marks the token field, yet with the server's words. A 500 while registering gets a fixed
// text, while at login the server's message is kept. A fieldErrors value that is an array, not an
// object, leads to the general text.
INSTANTIATE_TEST_SUITE_P(
    Rows, AuthSheetFailures,
    ::testing::Values(
        FailureRow{"underage while registering", AuthMode::Register, 400,
                   R"({"error":"underage","message":"Too young."})", nullptr, "birthdate",
                   "You must be 18 or over to open an account."},
        FailureRow{"underage while signing in", AuthMode::Login, 400,
                   R"({"error":"underage","message":"Too young."})", "Too young.", nullptr, nullptr},
        FailureRow{"an impossible birthdate", AuthMode::Register, 400, R"({"error":"invalid_birthdate"})",
                   nullptr, "birthdate", "That date is not a real date. Check the day, month and year."},
        FailureRow{"a blocked country while registering", AuthMode::Register, 403,
                   R"({"error":"country_blocked","message":"Blocked."})", nullptr, "country",
                   "We cannot open accounts in the country you selected."},
        FailureRow{"a blocked country while signing in", AuthMode::Login, 403,
                   R"({"error":"country_blocked","message":"Not from there."})", "Not from there.", nullptr,
                   nullptr},
        FailureRow{"an unknown country", AuthMode::Register, 400,
                   R"({"error":"invalid_country","message":"x"})", nullptr, "country",
                   "Use the two-letter country code, like IN."},
        FailureRow{"an expired reset code", AuthMode::Reset, 400,
                   R"({"error":"token_expired","message":"That code has expired."})", nullptr, "token",
                   "That code has expired."},
        FailureRow{
            "a server failure while registering", AuthMode::Register, 500,
            R"({"error":"internal_error","message":"Boom."})",
            "Could not create the account. That username, email or phone may already be in use \u2014 try "
            "changing one.",
            nullptr, nullptr},
        FailureRow{"a server failure while signing in", AuthMode::Login, 500,
                   R"({"error":"internal_error","message":"Try again soon."})", "Try again soon.", nullptr,
                   nullptr},
        FailureRow{"a validation failure without usable issues", AuthMode::Login, 400,
                   R"({"error":"validation_error","message":"Invalid.","issues":{"fieldErrors":[]}})",
                   "Check the details above and try again.", nullptr, nullptr},
        FailureRow{"a validation failure with a form error", AuthMode::Login, 400,
                   R"({"error":"validation_error","issues":{"formErrors":["","Slow down."]}})", "Slow down.",
                   nullptr, nullptr},
        FailureRow{"an issue on a field the form does not show", AuthMode::Login, 400,
                   R"({"error":"validation_error","issues":{"fieldErrors":{"email":["x"]}}})",
                   "Check the details above and try again.", nullptr, nullptr},
        FailureRow{"server markup stays plain text", AuthMode::Login, 429,
                   R"({"error":"rate_limited","message":"<b>Slow</b> &amp; steady"})",
                   "<b>Slow</b> &amp; steady", nullptr, nullptr}),
    TestNames::From(&FailureRow::Why));

// Runs as a guest, since no session is set up, so the guest note shows in place of the support
// button. The next test covers the signed-in side.
TEST_F(AuthSheet, AForgottenPasswordShowsTheServersMessageInTheRecoveryView)
{
    world.Click("auth-forgot");
    EXPECT_EQ(sheet.Mode(), AuthMode::Forgot);
    EXPECT_TRUE(world.Focused("input-identifier"));
    world.Type("identifier", "ana@example.com");
    world.rest.Transport->ReplyJson(200, R"({"message":"We have noted it."})");
    world.Click("auth-submit");
    EXPECT_EQ(LastBody().ToJson(), R"({"identifier":"ana@example.com"})");
    EXPECT_TRUE(world.root->HasClass(AuthController::SentClass));
    EXPECT_EQ(world.TextOf("auth-recovery-body"), "We have noted it.");
    EXPECT_TRUE(world.Get("auth-recovery-support").HasClass("is-hidden")) << "a guest has no support thread";
    EXPECT_FALSE(world.Get("auth-recovery-guest").HasClass("is-hidden"));
    EXPECT_EQ(world.Get<AuthKit::TextField>("input-identifier").Value(), "");

    // Leaving through this button must also drop the sent state, or the recovery answer would
    // remain over the reset form.
    world.Click("auth-recovery-have-code");
    EXPECT_EQ(sheet.Mode(), AuthMode::Reset);
    EXPECT_FALSE(world.root->HasClass(AuthController::SentClass));
}

TEST_F(AuthSheet, ARecoveryWithoutAServerTextSaysWhatHappensNext)
{
    // The session is what makes the support button appear, so signing in comes before the form is
    // shown and submitted.
    world.rest.SignIn(*api, "acc", "ref", 3);
    sheet.Show(AuthMode::Forgot);
    world.Type("identifier", "ana");
    // A body without a message makes the sheet use its own explanation.
    world.rest.Transport->ReplyJson(200, "{}");
    world.Click("auth-submit");
    EXPECT_EQ(
        world.TextOf("auth-recovery-body"),
        "If that account exists, a recovery request has been recorded. A reset code is issued once support "
        "has verified who you are.");
    EXPECT_FALSE(world.Get("auth-recovery-support").HasClass("is-hidden"));
    EXPECT_TRUE(world.Get("auth-recovery-guest").HasClass("is-hidden"));
    world.Click("auth-recovery-support");
    EXPECT_EQ(support, 1);
}

TEST_F(AuthSheet, AResetSendsTheCodeAndNewPasswordThenReturnsToSignIn)
{
    // A pasted code may bring spaces or a line break; these are trimmed, leaving 16 characters.
    // With the code filled in, focus moves on to the password.
    sheet.ShowReset("  0123456789abcdef \n");
    EXPECT_EQ(world.Get<AuthKit::TextField>("input-token").Value(), "0123456789abcdef");
    EXPECT_TRUE(world.Focused("input-password"));
    EXPECT_EQ(world.TextOf("label-password"), "New password");
    world.Type("password", "new password");
    world.rest.Transport->ReplyJson(200, R"({"sessionsRevoked":2})");
    world.Click("auth-submit");
    EXPECT_EQ(LastBody().ToJson(), R"({"token":"0123456789abcdef","password":"new password"})");
    EXPECT_EQ(sheet.Mode(), AuthMode::Login);
    EXPECT_TRUE(Banner(
        "Password changed. Every device that was signed in has been signed out \u2014 sign in again.", true));
    EXPECT_TRUE(world.Focused("input-username"));
    EXPECT_EQ(world.Get<AuthKit::TextField>("input-token").Value(), "");

    // Only the number of revoked sessions differs from the first round: 2 gave the text about
    // every device being signed out, 1 gives the short one.
    sheet.ShowReset("0123456789abcdef");
    world.Type("password", "another password");
    world.rest.Transport->ReplyJson(200, R"({"sessionsRevoked":1})");
    world.Click("auth-submit");
    EXPECT_TRUE(Banner("Password changed. Sign in with your new password.", true));
}

// Holding the transport freezes the sheet between sending and answer. Had any of the three calls
// got through, there would be a second request, another mode or a dismissal.
TEST_F(AuthSheet, WhileBusyASecondSubmitTheSwitchAndTheCloseDoNothing)
{
    world.rest.Transport->Hold();
    SignInAs("ana", "pw");
    ASSERT_TRUE(sheet.IsBusy());
    EXPECT_TRUE(world.root->HasClass(AuthController::BusyClass));
    EXPECT_TRUE(world.Get("auth-submit").HasClass(AuthController::LoadingClass));
    EXPECT_FALSE(world.Get<AuthKit::TextField>("input-username").EnabledSelf());
    world.Click("auth-submit");
    world.Click("auth-switch");
    sheet.Dismiss();
    EXPECT_EQ(world.rest.Transport->Count(), 1U);
    EXPECT_EQ(sheet.Mode(), AuthMode::Login);
    EXPECT_EQ(dismissed, 0);

    world.rest.Transport->Release(0, HttpResult::Answered(200, Net::Testing::SessionJson("a", "r", 1)));
    world.rest.Loop.RunUntilIdle();
    EXPECT_FALSE(sheet.IsBusy());
    EXPECT_EQ(authenticated, 1);
    // The same call that was ignored while busy now works, so the block ends with the answer.
    sheet.Dismiss();
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AuthSheet, HidingCancelsTheRequestEndsBusyAndTheLateAnswerTouchesNothing)
{
    world.rest.Transport->Hold();
    SignInAs("ana", "pw");
    ASSERT_TRUE(sheet.IsBusy());
    // Busy ends without an answer: the held request is aborted, and the loop then lets the
    // cancelled call finish. A cancellation the sheet caused itself must not appear as an error
    // banner.
    sheet.Hide();
    world.rest.Loop.RunUntilIdle();
    EXPECT_FALSE(sheet.IsBusy());
    EXPECT_FALSE(world.root->HasClass(AuthController::BusyClass));
    EXPECT_TRUE(world.rest.Transport->HeldAborted(0));
    EXPECT_EQ(world.root->Style().Get(Platform::Ui::PropertyId::Display) != nullptr, true);
    EXPECT_EQ(world.root->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(authenticated, 0);
    EXPECT_FALSE(world.root->HasClass(AuthController::BannerClass));
}

// Showing the form again, even in the same mode, makes the earlier request stale. If its 401 were
// still handled, it would replace the session banner with "No." and move focus to the password, as
// the wrong-password test shows.
TEST_F(AuthSheet, AnAnswerForAFormShownAnewIsDropped)
{
    world.rest.Transport->Hold();
    SignInAs("ana", "pw");
    sheet.Show(AuthMode::Login, "Your session has expired. Sign in again.", true);
    EXPECT_FALSE(sheet.IsBusy());
    // The exchange finished on the wire before the abort reached it.
    world.rest.Transport->Release(
        0, HttpResult::Answered(401, R"({"error":"invalid_credentials","message":"No."})"));
    world.rest.Loop.RunUntilIdle();
    EXPECT_TRUE(Banner("Your session has expired. Sign in again.", true)) << world.TextOf("auth-banner-text");
    EXPECT_FALSE(world.Focused("input-password"));
}

TEST_F(AuthSheet, ARequestOutlivingTheSheetFindsNothingToTouch)
{
    world.rest.Transport->Hold();
    world.rest.Transport->HoldRequestsTo("/auth/login");
    // A second sheet on the same root, so that it can be destroyed while the fixture's sheet and
    // the client live on. Submit is called on it directly, which makes this sheet the sender.
    auto other = std::make_unique<AuthController>(world.root, api);
    int late = 0;
    const auto watch = other->Authenticated.Subscribe([&] { ++late; });
    world.Type("username", "ana");
    world.Type("password", "pw");
    other->Submit();
    ASSERT_TRUE(other->IsBusy());
    // Destroyed while its request is still held. The answer released next is a success, which
    // would raise Authenticated if the sheet were still reached.
    other.reset();
    world.rest.Transport->Release(0, HttpResult::Answered(200, Net::Testing::SessionJson("a", "r", 1)));
    world.rest.Loop.RunUntilIdle();
    EXPECT_EQ(late, 0);
}

TEST_F(AuthSheet, EachModeShowsItsTextsAndFields)
{
    struct Expect
    {
        AuthMode Mode;
        const char* Title;
        const char* Submit;
        const char* Switch;
        std::vector<const char*> Shown;
    };
    const Expect rows[] = {
        {AuthMode::Login, "Welcome back", "Sign in", "New here? Create an account", {"username", "password"}},
        {AuthMode::Register,
         "Create your account",
         "Create account",
         "Already have an account? Sign in",
         {"username", "password", "email", "phone", "country", "birthdate"}},
        {AuthMode::Forgot, "Recover your account", "Request a reset", "Back to sign in", {"identifier"}},
        {AuthMode::Reset, "Set a new password", "Set new password", "Back to sign in", {"token", "password"}},
    };
    // One sheet goes through all four modes in turn, so a field left visible from the mode before
    // it would be caught too.
    for (const Expect& row : rows) {
        sheet.Show(row.Mode);
        // The visibility check reads computed styles, which need an update after the mode change.
        world.Update();
        EXPECT_EQ(world.TextOf("auth-title"), row.Title);
        EXPECT_EQ(world.TextOf("auth-submit-label"), row.Submit);
        EXPECT_EQ(world.TextOf("auth-switch-label"), row.Switch);
        for (const char* name :
             {"username", "password", "email", "phone", "identifier", "token", "country", "birthdate"}) {
            // Compared as string_view, because comparing two const char pointers would compare
            // addresses, not text.
            const bool shown = std::find_if(row.Shown.begin(), row.Shown.end(), [&](const char* s) {
                                   return std::string_view(s) == name;
                               }) != row.Shown.end();
            EXPECT_EQ(world.Get("field-" + std::string(name)).Computed().Display !=
                          Platform::Ui::Display::None,
                      shown)
                << row.Title << ": " << name;
        }
        EXPECT_EQ(world.Get("auth-forgot").HasClass("is-hidden"), row.Mode != AuthMode::Login) << row.Title;
    }
}

// Walks Forgot to Login, Login to Register, then Reset to Login. The banner is set at the start so
// that the first switch has something to clear.
TEST_F(AuthSheet, TheSwitchLeadsFromEveryRecoveryFormBackToSignIn)
{
    sheet.Show(AuthMode::Forgot, "Something", false);
    world.Click("auth-switch");
    EXPECT_EQ(sheet.Mode(), AuthMode::Login);
    EXPECT_FALSE(world.root->HasClass(AuthController::BannerClass)) << "the switch clears the banner";
    world.Click("auth-switch");
    EXPECT_EQ(sheet.Mode(), AuthMode::Register);
    EXPECT_TRUE(world.Focused("input-username"));
    sheet.Show(AuthMode::Reset);
    world.Click("auth-switch");
    EXPECT_EQ(sheet.Mode(), AuthMode::Login);
}

TEST_F(AuthSheet, TheCloseButtonCarriesTheDestinationInCapitals)
{
    // The label is given in mixed case and capitalized by the sheet, so callers can pass a plain
    // name.
    sheet.SetReturnLabel("Wallet");
    EXPECT_EQ(world.TextOf("auth-close-label"), "WALLET");
    sheet.SetReturnLabel("");
    EXPECT_EQ(world.TextOf("auth-close-label"), "LOBBY");
    world.Click("auth-close");
    EXPECT_EQ(dismissed, 1);
}

// Day, month and year count as one field for checking. Moving among them reports nothing, as a
// half-typed date would nearly always look wrong; leaving the group for the email triggers the
// check.
TEST_F(AuthSheet, ABirthdateIsCheckedWhenTheFocusLeavesTheWholeDate)
{
    sheet.Show(AuthMode::Register);
    world.Update();
    world.Get<AuthKit::TextField>("input-birthdate-day").Focus();
    // Two digits complete the day, so focus advances without a key press.
    world.Type("birthdate-day", "29"); // moves on to the month
    EXPECT_TRUE(world.Focused("input-birthdate-month"));
    EXPECT_EQ(world.TextOf("error-birthdate"), "") << "still typing the date";
    world.Type("birthdate-month", "02");
    world.Type("birthdate-year", "2001");
    world.Get<AuthKit::TextField>("input-email").Focus();
    // 29 February 2001 does not exist, as 2001 is not a leap year. This wording is the sheet's own
    // and differs from the text for the server's invalid_birthdate.
    EXPECT_EQ(world.TextOf("error-birthdate"), "That date does not exist. Check the day, month and year.");
}

} // namespace
} // namespace Casino::App
