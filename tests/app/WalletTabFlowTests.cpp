// The Wallet tab in the whole app against the development server, at the window's size and at
// 720x1280: a guest, the balance loading and loaded with two currencies, a currency switch, and
// a UPI deposit from its code to the credit the server's test control makes (and its toast).
#include "App/AppRoot.h"
#include "Json/JsonValue.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ShellController.h"
#include "TestNames.h"
#include "Wallet/QrDecoder.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace Casino::AppLevel {
namespace {

struct WindowSize
{
    const char* Tag;
    int Width;
    int Height;
};

constexpr std::string_view kUser = "walletplayer";
constexpr std::string_view kPassword = "secret123";

class WalletTabFlow : public ::testing::TestWithParam<WindowSize>
{
protected:
    WalletTabFlow() : app(Options()) {}

    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.Width = GetParam().Width;
        options.Height = GetParam().Height;
        return options;
    }
    static std::filesystem::path ReferenceDir()
    {
        return std::filesystem::path(__FILE__).parent_path().parent_path() / "Wallet" / "reference";
    }
    std::filesystem::path Check(const std::string& scene)
    {
        app.Frames(2);
        const std::filesystem::path shot = app.Capture(scene);
        Platform::Testing::CheckAgainstReference(app.Shot(),
                                                 ReferenceDir() / (scene + "-" + GetParam().Tag + ".png"));
        return shot;
    }
    // A tap sent to the element itself: the panel's lower rows may lie below the fold.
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
    // The card's amount (the top bar's pill has a label of the same name).
    [[nodiscard]] std::string Amount() const
    {
        auto* card = app.Find("wallet-balance");
        auto* label = card != nullptr ? card->Q<Platform::Ui::Label>("balance-amount") : nullptr;
        return label != nullptr ? label->Text() : std::string();
    }
    [[nodiscard]] bool Loaded() const
    {
        const auto* card = app.Find("wallet-balance");
        return card != nullptr && !card->HasClass("is-loading") && !Amount().empty();
    }
    // Toasts of that title on the shell's toast layer now.
    [[nodiscard]] int Toasts(std::string_view title) const
    {
        Platform::Ui::Element* layer = app.Find("toast-layer");
        if (layer == nullptr) return 0;
        int n = 0;
        for (auto* label : layer->Query<Platform::Ui::Label>(std::string_view{}, "toast__title"))
            n += label->Text() == title ? 1 : 0;
        return n;
    }

    AppFixture app;
};

TEST_P(WalletTabFlow, BalancesShowACurrencySwitchFollowsAndADepositIsCreditedOnce)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    // The server dates deposits by the wall clock; the frames' clock starts there too, so a
    // deposit's countdown reads as a player would see it.
    // The frames' clock is the current one only while a frame runs.
    bool moved = false;
    Platform::MainThread::Post([&moved] {
        auto* frames = dynamic_cast<Platform::ManualClock*>(&Platform::Clock::Current());
        if (frames == nullptr) return;
        frames->SetUtcNow(
            *Platform::DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::system_clock::now().time_since_epoch())
                                                          .count()));
        moved = true;
    });
    app.Frames(1);
    ASSERT_TRUE(moved);

    // A guest.
    ASSERT_TRUE(app.Click("tab-wallet"));
    app.AdvanceMs(300);
    EXPECT_EQ(app.TextOf("balance-note"), "Sign in to see your balance.");
    Check("wallet-guest");

    // A player with rupees and tether; the balance read held long enough to see it load.
    app.Control("players", Net::JsonValue::Object()
                               .Set("username", std::string(kUser))
                               .Set("password", std::string(kPassword))
                               .Set("wallets", Net::JsonValue::Object().Set("USDT", "25.5000")));
    app.Control("fault", Net::JsonValue::Object()
                             .Set("path", "/wallet/balance")
                             .Set("delayMs", int32_t{1500})
                             .Set("count", int32_t{2})); // the lobby reads the balance too
    app.SignInDirectly(kUser, kPassword);
    app.AdvanceMs(300);
    ASSERT_TRUE(app.Find("wallet-balance")->HasClass("is-loading"));
    Check("wallet-loading");
    ASSERT_TRUE(app.WaitFor([&] { return Loaded() && app.Find("deposit-methods")->ChildCount() > 0; }));
    EXPECT_EQ(Amount(), "\u20B91,000.00");
    // Past the connection banner's "Back online".
    app.AdvanceMs(2600);
    Check("wallet-loaded");

    // Tether: its balance, its rails.
    const auto chips = app.Find("wallet-currencies")->Children();
    ASSERT_EQ(chips.size(), 2U);
    EXPECT_TRUE(chips[0]->HasClass("is-selected"));
    auto keep = chips[1];
    Platform::Ui::ClickEvent click;
    chips[1]->SendEvent(click);
    ASSERT_TRUE(app.WaitFor([&] { return Loaded() && Amount() == "\u20AE25.50"; }));
    ASSERT_TRUE(app.WaitFor([&] {
        const auto* methods = app.Find("deposit-methods");
        return methods != nullptr && methods->ChildCount() == 1 &&
               app.TextOf("hint-deposit-amount").find("\u20AE10.00") != std::string::npos;
    })) << app.TextOf("hint-deposit-amount");

    // Back to rupees and a UPI deposit.
    Platform::Ui::ClickEvent back;
    app.Find("wallet-currencies")->Children()[0]->SendEvent(back);
    ASSERT_TRUE(app.WaitFor([&] { return Loaded() && Amount() == "\u20B91,000.00"; }));
    ASSERT_TRUE(app.WaitFor(
        [&] { return app.TextOf("hint-deposit-amount").find("\u20B9100.00") != std::string::npos; }));
    Enter("input-deposit-amount", "500");
    Tap("deposit-submit");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("deposit-pay")->HasClass("is-active"); }));
    EXPECT_EQ(app.TextOf("deposit-status-label"), "Awaiting payment");
    EXPECT_FALSE(app.Find("deposit-qr-frame")->HasClass("is-hidden"));
    EXPECT_FALSE(app.Find("deposit-open-app")->HasClass("is-hidden"));
    app.AdvanceMs(400);
    const std::filesystem::path shot = Check("wallet-qr");
    const std::string reference = app.TextOf("deposit-reference");
    ASSERT_EQ(reference.rfind("DEP", 0), 0U) << reference;
    // What a phone's camera reads off the whole screen: this deposit's payment link.
    if (const auto read = Wallet::Testing::DecodeQrPng(shot)) {
        EXPECT_EQ(*read, "upi://pay?pa=zorvan@dev&pn=Zorvan%20Gaming&am=500.00&cu=INR&tr=" + reference)
            << shot;
    }

    // The rail credits it: the watch sees it, the push moves the balance, one toast.
    const int64_t id = std::stoll(reference.substr(3));
    app.Control("deposit", Net::JsonValue::Object().Set("depositId", id).Set("status", "credited"));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("deposit-status-label") == "Added to your balance"; }));
    ASSERT_TRUE(app.WaitFor([&] { return Amount() == "\u20B91,500.00"; }));
    EXPECT_EQ(Toasts("Deposit added"), 1);
    // Nothing on screen asks for the money again.
    EXPECT_TRUE(app.Find("deposit-qr-frame")->HasClass("is-hidden"));
    EXPECT_TRUE(app.Find("deposit-pay-instruction")->HasClass("is-hidden"));
    EXPECT_TRUE(app.Find("deposit-open-app")->HasClass("is-hidden"));
    EXPECT_EQ(app.TextOf("deposit-qr-missing-text"),
              "This deposit is in your balance, so its payment code has been withdrawn.");
    app.AdvanceMs(400);
    Check("wallet-credited");
    // A manual check of the same credit says nothing new.
    Tap("deposit-refresh");
    app.AdvanceMs(500);
    ASSERT_TRUE(app.WaitFor([&] { return !app.Find("deposit-refresh")->HasClass("is-loading"); }));
    EXPECT_EQ(Toasts("Deposit added"), 1);
}

TEST_P(WalletTabFlow, AClaimedPaymentReferenceHasTheBankCreditTheDepositOnce)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    app.Control(
        "players",
        Net::JsonValue::Object().Set("username", std::string(kUser)).Set("password", std::string(kPassword)));
    app.SignInDirectly(kUser, kPassword);
    ASSERT_TRUE(app.Click("tab-wallet"));
    ASSERT_TRUE(app.WaitFor([&] { return Loaded() && app.Find("deposit-methods")->ChildCount() > 0; }));
    ASSERT_EQ(Amount(), "\u20B91,000.00");
    Enter("input-deposit-amount", "500");
    Tap("deposit-submit");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("deposit-pay")->HasClass("is-active"); }));

    // References the form refuses before sending, each with what is wrong with it.
    struct BadReference
    {
        const char* Typed;
        const char* Error;
    };
    for (const BadReference& bad : {
             BadReference{"12345", "A reference is at least 6 letters or digits."},
             BadReference{"4321-5678", "Letters and digits only \u2014 no symbols."},
             BadReference{"   ", "Enter the reference from your payment."},
         }) {
        SCOPED_TRACE(bad.Typed);
        Enter("input-utr", bad.Typed);
        Tap("deposit-utr-submit");
        EXPECT_EQ(app.TextOf("error-utr"), bad.Error);
        EXPECT_EQ(app.TextOf("deposit-status-label"), "Awaiting payment");
    }

    // The player pastes the bank's reference with its spaces; the development bank confirms at once.
    Enter("input-utr", "4321 5678 9012");
    Tap("deposit-utr-submit");
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("deposit-status-label") == "Added to your balance"; }))
        << app.TextOf("deposit-status-label") << " / " << app.TextOf("error-utr");
    ASSERT_TRUE(app.WaitFor([&] { return Amount() == "\u20B91,500.00"; })) << Amount();
    app.AdvanceMs(400);
    EXPECT_EQ(Toasts("Deposit added"), 1) << "one toast, whichever of the claim and the push saw it first";
    EXPECT_EQ(Toasts("Reference received"), 0) << "the credit is announced, not a wait for it";
    EXPECT_TRUE(app.Find("deposit-qr-frame")->HasClass("is-hidden"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WalletTabFlow,
                         ::testing::Values(WindowSize{"390x844", 390, 844},
                                           WindowSize{"720x1280", 720, 1280}),
                         TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
