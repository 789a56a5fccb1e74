// The Wallet tab's Withdraw and History panels in the whole app against the development server,
// at 390x844 and 720x1280: every rail refusing a badly typed destination before anything is
// sent, a payout moved by the server's test control through each result, and the three history
// lists paging by their cursors, then empty for the next player on the phone.
#include "App/AppRoot.h"
#include "Json/JsonValue.h"
#include "Models/DepositRecords.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Models/WithdrawalDestination.h"
#include "Models/WithdrawalRecords.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Paint/ReferenceImage.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Casino::AppLevel {
namespace {

// Tag ends the name of each reference image, while AppFixture::Capture names its own pictures from
// the width and height. The three values are typed separately, so a changed size needs its Tag
// changed with it.
struct WindowSize
{
    const char* Tag;
    int Width;
    int Height;
};

// Used both when the server creates a player and when that player signs in, so the two always
// agree.
constexpr std::string_view kPassword = "secret123";
// Room left above an element scrolled to the top for a capture.
constexpr float kScrollMargin = 12;

// Each test builds its own AppFixture, and with it its own server and players. The helpers find
// elements by name and send events straight to them. An ASSERT inside a void helper ends only that
// helper; the test body carries on with its next statement.
class WalletPayoutFlow : public ::testing::TestWithParam<WindowSize>
{
protected:
    WalletPayoutFlow() : app(Options()) {}

    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.Width = GetParam().Width;
        options.Height = GetParam().Height;
        options.ServerOptions = {"--round-slugs", "roulette", "--feed-bot-ms", "0"};
        return options;
    }
    static std::filesystem::path ReferenceDir()
    {
        // Two steps up from this source's path, then down: tests/app gives tests, and the images
        // are in tests/Wallet/reference. The path is the one the compiler was given, so the
        // sources must still be there when the tests run.
        return std::filesystem::path(__FILE__).parent_path().parent_path() / "Wallet" / "reference";
    }
    void Check(const std::string& scene)
    {
        // Capture steps one more frame and writes the picture under build/app-captures; the
        // comparison then reads the same frame from the host. For the scene "payout-limits" at the
        // smaller size the reference is payout-limits-390x844.png.
        app.Frames(2);
        (void)app.Capture(scene);
        Platform::Testing::CheckAgainstReference(app.Shot(),
                                                 ReferenceDir() / (scene + "-" + GetParam().Tag + ".png"));
    }
    void Press(Platform::Ui::Element& element)
    {
        // A click handler may rebuild the part of the tree the element sits in. This reference
        // keeps the element alive until SendEvent has returned.
        auto keep = element.Self();
        Platform::Ui::ClickEvent click;
        element.SendEvent(click);
        app.Frames(1);
    }
    void Tap(std::string_view name)
    {
        Platform::Ui::Element* element = app.Find(name);
        ASSERT_NE(element, nullptr) << name;
        Press(*element);
    }
    // The chip of that label inside the container.
    void TapChip(std::string_view container, std::string_view label)
    {
        // Looks only at the container's direct children and compares the start of each one's first
        // label, so "UPI" also matches a chip with more text after it. The first match wins, so a
        // label passed here must not begin an earlier chip's text.
        Platform::Ui::Element* row = app.Find(container);
        ASSERT_NE(row, nullptr) << container;
        for (const auto& chip : row->Children()) {
            auto* text = chip->Q<Platform::Ui::Label>();
            if (text != nullptr && text->Text().rfind(label, 0) == 0) {
                // Returns at once after the press, because the handler may replace the very
                // children this loop is walking.
                Press(*chip);
                return;
            }
        }
        FAIL() << "no chip " << label << " in " << container;
    }
    void Enter(std::string_view input, std::string text)
    {
        // SetValue replaces the whole text, so a value left by an earlier pass of a loop does not
        // mix with the new one.
        auto* field = dynamic_cast<Platform::Ui::TextField*>(app.Find(input));
        ASSERT_NE(field, nullptr) << input;
        field->SetValue(std::move(text));
    }
    // Brings an element to the top of the wallet's scroll view for a capture.
    void ScrollTo(std::string_view name)
    {
        auto* scroll = dynamic_cast<Platform::Ui::ScrollView*>(app.Find("wallet-scroll"));
        Platform::Ui::Element* target = app.Find(name);
        ASSERT_NE(scroll, nullptr);
        ASSERT_NE(target, nullptr) << name;
        // The offset is worked out from positions on screen, which already include the current
        // scrolling. Going back to zero and stepping a frame makes the difference a distance
        // within the content: a target at 500 in a view starting at 100 gives 500 - 100 - 12 =
        // 388.
        scroll->SetScrollOffset({0, 0});
        app.Frames(1);
        scroll->SetScrollOffset({0, target->WorldBound().Y - scroll->WorldBound().Y - kScrollMargin});
        app.Frames(2);
    }
    // The card's amount (the top bar's pill has a label of the same name).
    [[nodiscard]] std::string CardAmount() const
    {
        // Gives an empty string while the card or its label is missing, so a WaitFor can poll it
        // before the panel is built.
        auto* card = app.Find("wallet-balance");
        auto* label = card != nullptr ? card->Q<Platform::Ui::Label>("balance-amount") : nullptr;
        return label != nullptr ? label->Text() : std::string();
    }
    // The shell's top-bar pill, which must follow every balance move the wallet makes.
    [[nodiscard]] std::string PillAmount() const
    {
        auto* pill = app.Find("balance-pill");
        auto* label = pill != nullptr ? pill->Q<Platform::Ui::Label>("balance-amount") : nullptr;
        return label != nullptr ? label->Text() : std::string();
    }
    [[nodiscard]] std::size_t Rows() const
    {
        // A missing list counts as 0, the same as an empty one. The tests therefore wait for the
        // skeleton or the empty state as well, and do not rely on a count of 0 alone.
        const auto* list = app.Find("history-list");
        return list != nullptr ? list->ChildCount() : 0;
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls) const
    {
        // False both for a missing element and for one without the class.
        const auto* e = app.Find(name);
        return e != nullptr && e->HasClass(cls);
    }
    // The player must exist on the server before the sign-in asks for it. Amounts travel as
    // decimal strings, and wallets holds the currencies beyond the rupee balance. The connection
    // pill is waited out last so that it does not show in the captures.
    void NewPlayer(std::string_view user, std::string_view balance, Net::JsonValue wallets)
    {
        app.Control("players", Net::JsonValue::Object()
                                   .Set("username", std::string(user))
                                   .Set("password", std::string(kPassword))
                                   .Set("balance", std::string(balance))
                                   .Set("wallets", std::move(wallets)));
        app.SignInDirectly(user, kPassword);
        ASSERT_TRUE(app.WaitOutConnectionPill());
    }
    void OpenWallet(std::string_view segment)
    {
        ASSERT_TRUE(app.Click("tab-wallet"));
        // The balance is read from the server, so the segment is chosen only once the card has
        // stopped loading. The frames stepped afterwards let the panel settle.
        ASSERT_TRUE(app.WaitFor([&] {
            const auto* card = app.Find("wallet-balance");
            return card != nullptr && !card->HasClass("is-loading");
        }));
        Tap(segment);
        app.AdvanceMs(300);
    }
    template <typename T> T Run(Platform::Task<T> task)
    {
        // Steps frames until the task is complete, then reads its result. A task that never
        // completes throws, which ends the whole test, unlike an ASSERT in a helper.
        if (!app.WaitFor([&] { return task.IsCompleted(); })) throw std::runtime_error("no answer");
        return task.Result();
    }
    void Run(Platform::Task<> task)
    {
        if (!app.WaitFor([&] { return task.IsCompleted(); })) throw std::runtime_error("no answer");
        task.Result();
    }

    AppFixture app;
};

// One badly filled form: the currency and rail chips to pick, the text for each input by element
// name, then the error label and the exact words it must show. Scene names the capture.
struct BadForm
{
    const char* Scene;
    const char* Currency;
    const char* Rail;
    std::map<std::string, std::string> Typed;
    const char* Field;
    const char* Error;
};

TEST_P(WalletPayoutFlow, EveryRailRefusesABadDestinationAndAPayoutReachesEachResult)
{
    // Comes first in each test: without a server the fixture has built no app, and Boot would
    // throw.
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    NewPlayer("payoutplayer", "5000.0000",
              Net::JsonValue::Object().Set("EUR", "900.0000").Set("USD", "750.0000").Set("BRL", "2400.0000"));
    OpenWallet("seg-withdraw");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("withdraw-kinds")->ChildCount() == 3; }));

    // Rows of the same currency stand together, so the loop switches only when it has to. Several
    // values miss by a little: the IFSC has 10 characters instead of 11, the BIC has 9, between
    // the two allowed lengths, and the routing number has 8 digits instead of 9.
    const std::vector<BadForm> forms = {
        {"payout-upi-error",
         "INR",
         "UPI",
         {{"input-vpa", "ravi@okaxis1"}},
         "error-vpa",
         "Enter a UPI ID like name@bank."},
        {"payout-bank-error",
         "INR",
         "Bank",
         {{"input-account", "123456789"}, {"input-ifsc", "hdfc123456"}},
         "error-ifsc",
         "An IFSC is 11 characters, like ABCD0123456."},
        {"payout-crypto-error",
         "INR",
         "Crypto",
         {{"input-network", "TRC20"}, {"input-address", "TXs9 short"}},
         "error-address",
         "That does not look like a wallet address."},
        {"payout-sepa-error",
         "EUR",
         "SEPA",
         {{"input-iban", "DE89 3704"}},
         "error-iban",
         "An IBAN starts with a country code, like DE89 3704\u2026"},
        {"payout-swift-error",
         "EUR",
         "SWIFT",
         {{"input-bic", "DEUTDEFF5"}},
         "error-bic",
         "A BIC is 8 or 11 characters, like DEUTDEFF."},
        {"payout-ach-error",
         "USD",
         "ACH",
         {{"input-routing", "02100002"}},
         "error-routing",
         "A routing number is exactly 9 digits."},
        {"payout-interac-error",
         "USD",
         "Interac",
         {{"input-wemail", "sam@example"}},
         "error-wemail",
         "Enter the e-mail your Interac transfers go to."},
        {"payout-pix-error",
         "BRL",
         "PIX",
         {{"input-pixkey", "ab"}},
         "error-pixkey",
         "Enter the PIX key exactly as your bank shows it."},
    };
    std::string currency = "INR";
    for (const BadForm& form : forms) {
        SCOPED_TRACE(form.Scene);
        if (currency != form.Currency) {
            currency = form.Currency;
            TapChip("wallet-currencies", currency);
            ASSERT_TRUE(app.WaitFor([&] {
                const auto* card = app.Find("wallet-balance");
                // Both the balance and the three quick amounts must be in place for the new
                // currency before its chips are tapped.
                return card != nullptr && !card->HasClass("is-loading") &&
                       app.Find("withdraw-quick")->ChildCount() == 3;
            }));
        }
        // The rail comes before the typing, since the inputs named in Typed belong to it. A quick
        // amount is picked too, which leaves the destination as the thing to refuse.
        TapChip("withdraw-kinds", form.Rail);
        TapChip("withdraw-quick", "25%");
        for (const auto& [input, text] : form.Typed)
            Enter(input, text);
        Tap("withdraw-submit");
        // Read without waiting: the error has to appear within the single frame Tap steps, so it
        // cannot depend on an answer from the server.
        EXPECT_EQ(app.TextOf(form.Field), form.Error);
        EXPECT_FALSE(Has("withdraw-result", "is-active")) << "nothing is sent until the form passes";
        ScrollTo("seg-deposit");
        Check(form.Scene);
    }

    // Rupees, UPI: one payout per result, each moved on by the reviewer's control.
    TapChip("wallet-currencies", "INR");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("withdraw-quick")->ChildCount() == 3; }));
    TapChip("withdraw-kinds", "UPI");
    // Each pair is the status given to the server's control and the label the panel must then
    // show. The empty status leaves a payout as it was created.
    const std::vector<std::pair<std::string, std::string>> results = {
        {"", "Awaiting review"},
        {"approved", "Approved, being paid"},
        {"paid", "Paid"},
        {"rejected", "Rejected, money returned"},
    };
    for (const auto& [move, label] : results) {
        SCOPED_TRACE(label);
        Enter("input-withdraw-amount", "250");
        Enter("input-vpa", "ravi@okaxis");
        Enter("input-vpaname", "Ravi Kumar");
        Tap("withdraw-submit");
        ASSERT_TRUE(app.WaitFor([&] { return Has("withdraw-result", "is-active"); }));
        app.Frames(1);
        EXPECT_EQ(PillAmount(), CardAmount()) << "the pill follows the payout within a frame of the card";
        const std::string id = app.TextOf("withdraw-id");
        // The id is shown like "#12", and substr(1) below turns it into 12. Without this check a
        // missing sign would cost the number its first digit.
        ASSERT_EQ(id.rfind('#', 0), 0U) << id;
        // The fee comes out of the payout and is not added to it: 250.00 - 2.50 = 247.50 reaches
        // the player, while the balance falls by the full 250.
        EXPECT_EQ(app.TextOf("withdraw-fee"), "\u20B92.50");
        EXPECT_EQ(app.TextOf("withdraw-net"), "\u20B9247.50");
        EXPECT_EQ(app.TextOf("withdraw-destination"), "UPI \u00B7 ravi@okaxis");
        if (!move.empty()) {
            app.Control("withdrawal", Net::JsonValue::Object()
                                          .Set("withdrawalId", static_cast<int64_t>(std::stoll(id.substr(1))))
                                          .Set("status", move));
            // The control changes the payout on the server; the panel is then asked to read it
            // again, and the new label is awaited.
            Tap("withdraw-refresh");
            ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("withdraw-status-label") == label; }));
        }
        EXPECT_EQ(app.TextOf("withdraw-status-label"), label);
        // Paid and rejected are final, so there is nothing left to refresh. A requested or
        // approved payout can still move and keeps the button.
        EXPECT_EQ(Has("withdraw-refresh", "is-hidden"), move == "paid" || move == "rejected");
        // The pulse of an open payout is caught at the same beat in every run.
        app.AdvanceMs(300);
        ScrollTo("seg-deposit");
        Check("payout-" + (move.empty() ? std::string("requested") : move));
        // Closes the result and brings the form back for the next payout.
        Tap("withdraw-done");
    }
    // Four payouts of 250 left; the rejected one came back.
    ASSERT_TRUE(app.WaitFor([&] { return CardAmount() == "\u20B94,250.00"; })) << CardAmount();
    // The card now shows 5000 - 4 x 250 + 250 = 4250. The pill gets one frame to catch up, the
    // same allowance as after each payout above.
    app.Frames(1);
    EXPECT_EQ(PillAmount(), "\u20B94,250.00") << "the refund reaches the pill too";
}

// Three amounts against a minimum of 100: 50 is answered by the server with its limits, 60 is
// refused by the form that has now learned them, and 150 is accepted.
TEST_P(WalletPayoutFlow, AnAmountOutsideThePayoutLimitsReadsAsMoneyAndIsThenRefusedBeforeSending)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    NewPlayer("limitplayer", "5000.0000", Net::JsonValue::Object());
    OpenWallet("seg-withdraw");
    ASSERT_TRUE(app.WaitFor([&] { return app.Find("withdraw-kinds")->ChildCount() == 3; }));
    TapChip("withdraw-kinds", "UPI");
    const std::string limits = "Payouts in INR are from \u20B9100.00 to \u20B9200,000.00.";

    // The server states its limits; the player reads them as money.
    Enter("input-withdraw-amount", "50");
    Enter("input-vpa", "ravi@okaxis");
    Tap("withdraw-submit");
    // Waits, unlike the checks on badly typed destinations, because this first refusal has to come
    // back from the server.
    ASSERT_TRUE(app.WaitFor([&] { return !app.TextOf("error-withdraw-amount").empty(); }));
    EXPECT_EQ(app.TextOf("error-withdraw-amount"), limits);
    EXPECT_FALSE(Has("withdraw-banner", "is-visible"));
    app.AdvanceMs(400);
    ScrollTo("seg-deposit");
    Check("payout-limits");

    // Known now: another amount below them is refused here. Were it sent, the fault would answer.
    app.Control("fault", Net::JsonValue::Object().Set("path", "/withdrawals").Set("status", int32_t{500}));
    Enter("input-withdraw-amount", "60");
    Tap("withdraw-submit");
    // A request that must not happen cannot be waited for, so this leaves time for a fault's
    // answer to arrive and raise the banner.
    app.AdvanceMs(500);
    EXPECT_EQ(app.TextOf("error-withdraw-amount"), limits);
    EXPECT_FALSE(Has("withdraw-banner", "is-visible")) << app.TextOf("withdraw-banner-text");
    // The next amount really is sent, and would otherwise meet the same fault.
    app.Control("faults/clear");

    // An amount within them goes through.
    Enter("input-withdraw-amount", "150");
    // The destination typed for the first attempt is still in the form, so only the amount changes
    // between the three submits.
    Tap("withdraw-submit");
    ASSERT_TRUE(app.WaitFor([&] { return Has("withdraw-result", "is-active"); }));
    EXPECT_EQ(app.TextOf("withdraw-result-amount"), "\u20B9150.00");
}

TEST_P(WalletPayoutFlow, TheThreeHistoryListsPageAndTheNextPlayerSeesOnlyTheirOwn)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    NewPlayer("historyplayer", "20000.0000", Net::JsonValue::Object());
    // 27 deposits and 27 payouts (each a statement line): more than one page of each list.
    auto api = app.Root()->Api();
    // A page holds 25 rows, so 27 leaves 2 for the second. Each request is awaited before the
    // next, which keeps the order of creation fixed, and the growing amounts tell the rows apart.
    for (int i = 0; i < 27; ++i) {
        (void)Run(api->CreateDepositAsync(Models::Money::Parse(std::to_string(500 + i)),
                                          i % 3 == 0 ? Models::PaymentMethodKind::Bank
                                                     : Models::PaymentMethodKind::Upi));
        (void)Run(api->CreateWithdrawalAsync(
            Models::Money::Parse(std::to_string(100 + i)),
            i % 2 == 0 ? Models::WithdrawalDestination::Upi("ravi@okaxis", std::nullopt)
                       : Models::WithdrawalDestination::Bank("9876543210", "HDFC0123456", "Ravi Kumar")));
    }
    // The payouts average 113, so they take 27 x 113 = 3051 and leave 16949. The deposits are only
    // created, not credited, and add nothing.
    OpenWallet("seg-history");
    // 20000 less the 27 payouts of 100 to 126.
    ASSERT_TRUE(app.WaitFor([&] { return CardAmount() == "\u20B916,949.00"; })) << CardAmount();

    const std::vector<std::pair<std::string, std::string>> tabs = {{"ht-deposits", "history-deposits"},
                                                                   {"ht-withdrawals", "history-payouts"},
                                                                   {"ht-statement", "history-statement"}};
    for (const auto& [button, scene] : tabs) {
        SCOPED_TRACE(scene);
        Tap(button);
        // The previous tab ends with 27 rows, so a count of 25 cannot be its list still on screen.
        ASSERT_TRUE(app.WaitFor([&] { return Rows() == 25 && !Has("history-skeleton", "is-visible"); }))
            << Rows();
        EXPECT_FALSE(Has("history-more", "is-hidden"));
        app.AdvanceMs(400);
        ScrollTo("seg-deposit");
        Check(scene);
        Tap("history-more");
        // The second page is added below the first: 25 + 2 = 27. With no further cursor to follow,
        // the button then hides.
        ASSERT_TRUE(app.WaitFor([&] { return Rows() == 27 && !Has("history-more", "is-loading"); }))
            << Rows();
        EXPECT_TRUE(Has("history-more", "is-hidden"));
    }

    // Another player on the same phone signs in through the sheet the sign-out brings up: three
    // empty lists, nothing of the first one's.
    app.Control("players", Net::JsonValue::Object()
                               .Set("username", "freshplayer")
                               .Set("password", std::string(kPassword))
                               .Set("wallets", Net::JsonValue::Object()));
    // Signing out leaves the app and its server running, so anything kept from the first player
    // would show up in the lists below.
    Run(app.Root()->SignOutAsync());
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Auth; }));
    // This sign-in goes through the real sheet, with typed text and pointer taps, where the first
    // player signed in through the API.
    ASSERT_TRUE(app.Type("input-username", "freshplayer"));
    ASSERT_TRUE(app.Type("input-password", kPassword));
    ASSERT_TRUE(app.Click("auth-submit"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == App::AppScreen::Shell; }));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    OpenWallet("seg-history");
    // A new account starts on the first list.
    ASSERT_TRUE(app.WaitFor(
        [&] { return Has("ht-deposits", "is-selected") && !Has("history-skeleton", "is-visible"); }));
    // The sign-in reconnects the socket once more; its pill is not part of the lists.
    ASSERT_TRUE(app.WaitOutConnectionPill());
    for (const auto& [button, scene] : tabs) {
        SCOPED_TRACE(scene);
        Tap(button);
        // The empty state is awaited before counting, since a list still loading could also have
        // no rows.
        ASSERT_TRUE(app.WaitFor([&] { return Has("history-empty", "is-visible"); }));
        EXPECT_EQ(Rows(), 0U);
        app.AdvanceMs(400);
        ScrollTo("seg-deposit");
        Check(scene + "-empty");
    }
}

// Runs every test above once at each size, each run with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Sizes, WalletPayoutFlow,
                         ::testing::Values(WindowSize{"390x844", 390, 844},
                                           WindowSize{"720x1280", 720, 1280}),
                         TestNames::From(&WindowSize::Tag));

} // namespace
} // namespace Casino::AppLevel
