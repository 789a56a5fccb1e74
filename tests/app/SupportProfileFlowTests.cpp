// The Profile tab and the support sheet in the whole app against the development server, at the
// window's size and at 720x1280: the lobby's support link for a guest, the guest's profile, a
// player's profile, a new conversation sent and answered by the desk, its thread and a reply, the
// list, then sign-out from the profile.
#include "App/AppRoot.h"
#include "Json/JsonValue.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "Support/SupportController.h"
#include "Support/SupportScreen.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace Casino::AppLevel {
namespace {

struct WindowSize
{
    const char* Tag;
    int Width;
    int Height;
};

constexpr std::string_view kUser = "profileplayer";
constexpr std::string_view kPassword = "secret123";

class SupportProfileFlow : public ::testing::TestWithParam<WindowSize>
{
protected:
    SupportProfileFlow() : app(Options()) {}

    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.Width = GetParam().Width;
        options.Height = GetParam().Height;
        options.ServerOptions = {"--round-slugs", "roulette", "--feed-bot-ms", "0"};
        return options;
    }
    void Check(const char* folder, const std::string& scene)
    {
        app.Frames(2);
        (void)app.Capture(scene);
        const auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / folder / "reference";
        Platform::Testing::CheckAgainstReference(app.Shot(), dir / (scene + "-" + GetParam().Tag + ".png"));
    }
    void Tap(std::string_view name)
    {
        Platform::Ui::Element* element = app.Find(name);
        ASSERT_NE(element, nullptr) << name;
        auto keep = element->Self();
        Platform::Ui::ClickEvent click;
        element->SendEvent(click);
        app.Frames(1);
    }
    void Enter(std::string_view input, std::string text)
    {
        auto* field = dynamic_cast<Platform::Ui::TextField*>(app.Find(input));
        ASSERT_NE(field, nullptr) << input;
        field->SetValue(std::move(text));
    }
    [[nodiscard]] std::shared_ptr<Support::SupportController> Sheet() const
    {
        return Support::SupportScreen::Sheet();
    }
    [[nodiscard]] std::vector<std::string> Texts(std::string_view under, std::string_view cls) const
    {
        std::vector<std::string> texts;
        if (auto* parent = app.Find(under))
            for (auto* label : parent->Query<Platform::Ui::Label>(std::string_view{}, cls))
                texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] bool BalanceShown() const
    {
        const auto* balance = app.Find("profile-balance");
        return balance != nullptr && !balance->HasClass("is-loading") &&
               app.TextOf("profile-balance") == "\u20B91,000.00";
    }

    AppFixture app;
};

TEST_P(SupportProfileFlow, AProfileATicketThreadANewTicketAndSignOut)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));

    // The lobby's quick link opens the sheet, which asks a guest to sign in; the back key closes it.
    Tap("action-support");
    ASSERT_TRUE(app.WaitFor([&] { return Support::SupportScreen::IsOpen(); }));
    EXPECT_EQ(Sheet()->CurrentView(), Support::SupportController::View::Guest);
    app.PressBack();
    app.Frames(2);
    EXPECT_FALSE(Support::SupportScreen::IsOpen());
    EXPECT_EQ(app.Screen(), App::AppScreen::Shell) << "the back key stopped at the sheet";
    app.AdvanceMs(400); // the sheet slides away

    // A guest's profile.
    ASSERT_TRUE(app.Click("tab-profile"));
    app.AdvanceMs(400);
    EXPECT_EQ(app.TextOf("profile-name"), "Guest");
    EXPECT_EQ(app.TextOf("fact-session"), "Signed out");
    Check("Profile", "profile-guest");

    // A player's profile.
    app.Control("players", Net::JsonValue::Object()
                               .Set("username", std::string(kUser))
                               .Set("password", std::string(kPassword))
                               .Set("wallets", Net::JsonValue::Object().Set("USDT", "25.5000")));
    app.SignInDirectly(kUser, kPassword);
    ASSERT_TRUE(app.WaitOutConnectionPill());
    ASSERT_TRUE(app.WaitFor([&] { return BalanceShown(); })) << app.TextOf("profile-balance");
    const int32_t userId = app.Root()->Tokens()->UserId();
    EXPECT_EQ(app.TextOf("profile-name"), "Player #" + std::to_string(userId));
    EXPECT_EQ(app.TextOf("fact-currency"), "INR \u00B7 USDT");
    EXPECT_EQ(app.TextOf("fact-session"), "Active");
    app.AdvanceMs(400);
    Check("Profile", "profile-signed-in");

    // Support from the profile: no conversations yet, then a new one.
    Tap("link-support");
    ASSERT_TRUE(app.WaitFor(
        [&] { return Sheet() && Sheet()->IsOpen() && !app.Find("tickets-empty")->HasClass("is-hidden"); }));
    Tap("support-new");
    app.AdvanceMs(400);
    // Each missing part is said under its own field, goes once it is filled, and the send button
    // stays where it is through all of it.
    const auto sendTop = [&] { return app.Find("support-send")->WorldBound().Y; };
    const auto below = [&](std::string_view upper, std::string_view lower) {
        return app.Find(upper)->WorldBound().Y < app.Find(lower)->WorldBound().Y;
    };
    ASSERT_NE(app.Find("subject-note"), nullptr);
    ASSERT_NE(app.Find("message-note"), nullptr);
    const float top = sendTop();
    Tap("support-send");
    app.Frames(2);
    EXPECT_EQ(app.TextOf("subject-note"), "Give it a subject \u2014 a few words is enough.");
    EXPECT_TRUE(below("input-subject", "subject-note") && below("subject-note", "input-message"));
    EXPECT_EQ(sendTop(), top);
    Enter("input-subject", "Deposit not credited");
    app.Frames(2);
    EXPECT_EQ(app.TextOf("subject-note"), "");
    Tap("support-send");
    app.Frames(2);
    EXPECT_EQ(app.TextOf("message-note"), "Tell us what happened.");
    EXPECT_TRUE(below("input-message", "message-note") && below("message-note", "support-send"));
    EXPECT_EQ(sendTop(), top);
    Enter("input-message", "I paid 500 by UPI at ten and it is not in my balance yet.");
    app.Frames(2);
    EXPECT_EQ(app.TextOf("message-note"), "");
    EXPECT_EQ(sendTop(), top);
    app.AdvanceMs(400);
    Check("Support", "support-new");
    Tap("support-send");
    ASSERT_TRUE(
        app.WaitFor([&] { return Sheet()->CurrentView() == Support::SupportController::View::Thread; }));
    const int64_t ticket = Sheet()->OpenTicketId();
    ASSERT_GT(ticket, 0);
    ASSERT_TRUE(app.WaitFor([&] { return Texts("thread-messages", "support__msg-who").size() == 2; }));
    EXPECT_EQ(Texts("thread-messages", "support__msg-who"),
              (std::vector<std::string>{"YOU", "SUPPORT \u00B7 SUPPORT.DESK"}));
    // The toast shows over the sheet: a tap at its middle reaches it, not the sheet below.
    app.AdvanceMs(400);
    {
        auto toasts = app.Find("toast-layer")->Query(std::string_view{}, "toast");
        ASSERT_EQ(toasts.size(), 1u);
        const Platform::Ui::Rect box = toasts[0]->WorldBound();
        Platform::Ui::Element* hit =
            toasts[0]->GetPanel()->Pick({box.X + box.Width / 2, box.Y + box.Height / 2});
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == toasts[0] || toasts[0]->IsAncestorOf(*hit)) << hit->Name();
    }

    // The desk writes back; the dates are pinned so the pictures read the same every run.
    app.Control("support", Net::JsonValue::Object()
                               .Set("ticketId", ticket)
                               .Set("reply", "Found it: the bank sent it late. It is in your wallet now.")
                               .Set("operator", "maria")
                               .Set("status", "pending")
                               .Set("at", "2026-05-04T10:00:00Z"));
    Tap("support-back");
    ASSERT_TRUE(app.WaitFor([&] { return Texts("tickets-list", "support__row-title").size() == 1; }));
    // Past the "Message sent" toast.
    app.AdvanceMs(5000);
    EXPECT_EQ(Texts("tickets-list", "support__badge"), (std::vector<std::string>{"YOUR TURN"}));
    app.AdvanceMs(400);
    Check("Support", "support-list");
    auto rows = app.Find("tickets-list")->Children();
    ASSERT_EQ(rows.size(), 1u);
    Platform::Ui::ClickEvent open;
    rows[0]->SendEvent(open);
    ASSERT_TRUE(app.WaitFor([&] { return Texts("thread-messages", "support__msg-who").size() == 3; }));
    EXPECT_EQ(Texts("thread-messages", "support__msg-who")[2], "SUPPORT \u00B7 MARIA");
    app.AdvanceMs(400);
    Check("Support", "support-thread");

    // A reply, then the desk resolves it: the next reply is refused with the resolved line.
    Enter("reply-field", "Thank you, I see it.");
    Tap("reply-send");
    ASSERT_TRUE(app.WaitFor([&] { return Texts("thread-messages", "support__msg-body").size() == 4; }));
    app.Control("support", Net::JsonValue::Object().Set("ticketId", ticket).Set("status", "resolved"));
    Enter("reply-field", "One more thing");
    Tap("reply-send");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("thread-note").find("resolved") != std::string::npos; }));
    EXPECT_EQ(app.TextOf("thread-note"), "This conversation is resolved. Open a new one to carry on.");

    // The back key closes the sheet before anything else; then sign out from the profile.
    app.PressBack();
    app.Frames(2);
    EXPECT_FALSE(Sheet()->IsOpen());
    Tap("profile-signout");
    ASSERT_TRUE(app.WaitFor([&] { return !app.Root()->Tokens()->HasSession(); }));
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Auth; }));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("profile-name") == "Guest"; }));
}

// The REST client gives up after two seconds here, so the server's delayed answers outlast it.
class SupportTimeoutFlow : public ::testing::Test
{
protected:
    static constexpr int32_t kTimeoutSeconds = 2;
    // A write held past the client's bound and then dropped unread; a read held (within the
    // bound) so that it comes after the write the test lands meanwhile.
    static constexpr int32_t kLateMs = 3000;
    static constexpr int32_t kHeldReadMs = 1500;

    SupportTimeoutFlow() : app(Options()) {}

    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.ServerOptions = {"--round-slugs", "roulette", "--feed-bot-ms", "0"};
        options.RequestTimeoutSeconds = kTimeoutSeconds;
        return options;
    }
    void Tap(std::string_view name)
    {
        Platform::Ui::Element* element = app.Find(name);
        ASSERT_NE(element, nullptr) << name;
        auto keep = element->Self();
        Platform::Ui::ClickEvent click;
        element->SendEvent(click);
        app.Frames(1);
    }
    void Enter(std::string_view input, std::string text)
    {
        auto* field = dynamic_cast<Platform::Ui::TextField*>(app.Find(input));
        ASSERT_NE(field, nullptr) << input;
        field->SetValue(std::move(text));
    }
    [[nodiscard]] std::vector<std::string> Bodies() const
    {
        std::vector<std::string> texts;
        if (auto* parent = app.Find("thread-messages"))
            for (auto* label : parent->Query<Platform::Ui::Label>(std::string_view{}, "support__msg-body"))
                texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] std::string FieldText(std::string_view name) const
    {
        auto* field = dynamic_cast<Platform::Ui::TextField*>(app.Find(name));
        return field != nullptr ? field->Value() : std::string();
    }
    void Late(const std::string& method, const std::string& path, int32_t delayMs, bool drop = false)
    {
        app.Control("fault", Net::JsonValue::Object()
                                 .Set("method", method)
                                 .Set("path", path)
                                 .Set("delayMs", delayMs)
                                 .Set("drop", Net::JsonValue::Bool(drop)));
    }
    // The desk receives the words while the sheet's own request hangs: what a write whose answer
    // was lost on the way back leaves behind.
    void Landed(const std::function<Platform::Task<Net::JsonValue>()>& send)
    {
        // Only once the sheet's request holds its fault (the held read's is left).
        ASSERT_TRUE(app.WaitFor([&] { return app.Control("status")["faults"].AsInt(-1) == 1; }));
        Platform::Task<Net::JsonValue> write = send();
        ASSERT_TRUE(app.WaitFor([&] { return write.IsCompleted(); }));
        (void)write.Result();
    }

    AppFixture app;
};

TEST_F(SupportTimeoutFlow, AWriteThatTimedOutIsLookedForBeforeItIsOfferedAgain)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.Control("players",
                Net::JsonValue::Object().Set("username", "slowdesk").Set("password", std::string(kPassword)));
    app.SignInDirectly("slowdesk", kPassword);
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Tap("action-support");
    ASSERT_TRUE(app.WaitFor([&] {
        const auto sheet = Support::SupportScreen::Sheet();
        return sheet && sheet->IsOpen() && !app.Find("tickets-empty")->HasClass("is-hidden");
    }));
    const auto sheet = Support::SupportScreen::Sheet();

    // A new conversation whose answer comes too late: the desk has it, and the sheet finds it.
    Tap("support-new");
    Enter("input-subject", "Withdrawal pending");
    Enter("input-message", "My payout has been pending since Monday.");
    Late("POST", "/support/tickets", kLateMs, /*drop=*/true);
    Late("GET", "/support/tickets", kHeldReadMs);
    Tap("support-send");
    Landed([&] {
        return app.Root()->Api()->OpenSupportTicketAsync("Withdrawal pending",
                                                         "My payout has been pending since Monday.");
    });
    ASSERT_TRUE(app.WaitFor([&] { return sheet->CurrentView() == Support::SupportController::View::Thread; },
                            std::chrono::seconds(15)))
        << app.TextOf("new-note");
    ASSERT_TRUE(app.WaitFor([&] { return !Bodies().empty(); }));
    EXPECT_EQ(Bodies().front(), "My payout has been pending since Monday.");
    EXPECT_TRUE(FieldText("input-subject").empty()) << "nothing is left to send twice";
    const int64_t ticket = sheet->OpenTicketId();
    const std::string messages = "/support/tickets/" + std::to_string(ticket) + "/messages";
    const std::size_t before = Bodies().size();

    // A reply whose answer comes too late, and it arrived: shown once, nothing offered again.
    Late("POST", messages, kLateMs, /*drop=*/true);
    Late("GET", "/support/tickets/" + std::to_string(ticket), kHeldReadMs);
    Enter("reply-field", "It is still not in my bank.");
    Tap("reply-send");
    Landed(
        [&] { return app.Root()->Api()->ReplyToSupportTicketAsync(ticket, "It is still not in my bank."); });
    ASSERT_TRUE(app.WaitFor([&] { return Bodies().size() == before + 1 && !sheet->Busy(); },
                            std::chrono::seconds(15)))
        << app.TextOf("thread-note");
    EXPECT_EQ(Bodies().back(), "It is still not in my bank.");
    EXPECT_FALSE(app.IsShown("thread-note")) << app.TextOf("thread-note");
    EXPECT_TRUE(FieldText("reply-field").empty());

    // A reply lost on the way: the thread says so and the words come back to be sent again.
    Late("POST", messages, kLateMs, /*drop=*/true);
    Enter("reply-field", "Hello?");
    Tap("reply-send");
    ASSERT_TRUE(app.WaitFor([&] { return !sheet->Busy(); }, std::chrono::seconds(15)));
    EXPECT_EQ(app.TextOf("thread-note"), "Your message has not arrived. Send it again when you are ready.");
    EXPECT_EQ(Bodies().size(), before + 1);
    EXPECT_EQ(FieldText("reply-field"), "Hello?");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SupportProfileFlow,
                         ::testing::Values(WindowSize{"390x844", 390, 844},
                                           WindowSize{"720x1280", 720, 1280}),
                         TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
