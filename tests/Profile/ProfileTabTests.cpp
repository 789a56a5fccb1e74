// The Profile tab over the live data and the real layout: who is playing, the balance and its
// notes, the switches, the update banner, sign-out, and what a change of player must forget.
#include "Feel/Haptics/HapticStrength.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/KeystoreTokenStorage.h"
#include "Net/Session/TokenStorageKeys.h"
#include "Platform/Store/IKeyProvider.h"
#include "Platform/Store/MemoryKeyProvider.h"
#include "Platform/Store/SecureStore.h"
#include "Profile/PlaySettings.h"
#include "Profile/ProfileTestKit.h"
#include "ShellKit/Money.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Profile {
namespace {

using Testing::WalletJson;

// Stands in for a fact the tab does not have; a guest's balance is the currency symbol followed by
// it.
constexpr std::string_view kDash = "\u2014";

class ProfileTab : public Testing::ProfileWorld
{
};

TEST_F(ProfileTab, AGuestSeesWhoTheyAreWithoutAnAccountAndNothingIsRead)
{
    OpenTab();
    EXPECT_TRUE(Has("profile-root", "is-guest"));
    EXPECT_EQ(Text("profile-name"), "Guest");
    EXPECT_EQ(Text("profile-since"), "Browsing without an account");
    EXPECT_EQ(Text("fact-player"), kDash);
    EXPECT_EQ(Text("fact-currency"), kDash);
    EXPECT_EQ(Text("fact-session"), "Signed out");
    EXPECT_FALSE(Has("fact-session", "profile__fact-value--good"));
    EXPECT_EQ(Text("profile-balance"), Shell::Money::Symbol() + std::string(kDash));
    EXPECT_TRUE(Has("profile-balance-note", "is-hidden"));
    // Counted after OpenTab() has run its frames, so a read sent a little later than the opening
    // would show up here too.
    EXPECT_EQ(Asked("/wallet/balance"), 0u);
    EXPECT_EQ(Text("fact-server"), "https://api.test");
    EXPECT_EQ(Text("profile-build"), Platform::Host::Device::ProductName() + " " +
                                         Platform::Host::Device::VersionText() + " \u00B7 " +
                                         std::string(Platform::Host::Device::PlatformName()));
}

TEST_F(ProfileTab, APlayerSeesTheirNumberBalanceAndEveryOtherCurrencyOnce)
{
    SignIn(7);
    RouteWalletFor(7, WalletJson("1234.5000", "INR", {"INR", "USD", "USDT", ""}));
    // The hold must start before OpenTab(), which sends the read and then runs several frames;
    // otherwise the answer would be in and the loading state gone before the checks.
    transport->HoldRequestsTo("/wallet/balance");
    OpenTab();
    EXPECT_TRUE(Has("profile-balance", "is-loading"));
    EXPECT_EQ(Text("profile-balance-note"), ProfileController::kReadingNote);
    transport->Release(0, Platform::Net::HttpResult::Answered(
                              200, WalletJson("1234.5000", "INR", {"INR", "USD", "USDT", ""})));
    Settle();

    EXPECT_FALSE(Has("profile-root", "is-guest"));
    EXPECT_EQ(Text("profile-name"), "Player #7");
    EXPECT_EQ(Text("profile-since"), "Signed in on this device");
    EXPECT_EQ(Text("fact-player"), "#7");
    // INR is both the main currency and an account, yet appears once, and the empty code is
    // dropped: a main currency and four accounts give three codes.
    EXPECT_EQ(Text("fact-currency"), "INR \u00B7 USD \u00B7 USDT");
    EXPECT_EQ(Text("fact-session"), "Active");
    EXPECT_TRUE(Has("fact-session", "profile__fact-value--good"));
    EXPECT_FALSE(Has("profile-balance", "is-loading"));
    // The expected text goes through the same formatter as the tab, so this checks which amount is
    // shown and leaves the format to Money.
    EXPECT_EQ(Text("profile-balance"), Shell::Money::ToDisplay("1234.5000"));
    EXPECT_TRUE(Has("profile-balance-note", "is-hidden"));
}

TEST_F(ProfileTab, APlayerWithoutANumberIsJustPlayer)
{
    // Id 0 still makes a real session, with the token access-0, but it counts as having no number:
    // the name loses its "#" part and the player fact falls back to the dash.
    SignIn(0);
    RouteWalletFor(0, WalletJson("5.0000", "INR", {}));
    OpenTab();
    EXPECT_EQ(Text("profile-name"), "Player");
    EXPECT_EQ(Text("fact-player"), kDash);
}

TEST_F(ProfileTab, AFailedReadKeepsTheLastFigureWithANoteThatTheMoneyIsSafe)
{
    SignIn(7);
    RouteWalletFor(7, WalletJson("50.0000", "INR", {"INR"}));
    OpenTab();
    ASSERT_EQ(Text("profile-balance"), Shell::Money::ToDisplay("50.0000"));
    // Answer() looks at the wallets before the routes, so player 7's wallet has to go or the 500
    // below would never be served.
    wallets.clear();
    Route("GET /wallet/balance", 500, R"({"error":"internal_error","message":"down"})");
    // Showing the tab again starts a second read, and this one fails.
    tab->OnShown();
    Settle();
    EXPECT_EQ(Text("profile-balance"), Shell::Money::ToDisplay("50.0000"));
    EXPECT_EQ(Text("profile-balance-note"), ProfileController::kFailedNote);
    EXPECT_TRUE(Has("profile-balance-note", "profile__balance-note--error"));
    // The loading look stays on beside the error note: 50.0000 is the last figure read, not one
    // the server has just confirmed.
    EXPECT_TRUE(Has("profile-balance", "is-loading"));
    EXPECT_TRUE(log.Contains("[profile] could not read the balance: internal_error"));
}

TEST_F(ProfileTab, VibrationIsStoredAtOnceAndOnlyTurningItOnBuzzes)
{
    OpenTab();
    ASSERT_TRUE(Has("switch-haptics", "is-on")) << "on by default";
    Click("setting-haptics");
    EXPECT_FALSE(Has("switch-haptics", "is-on"));
    EXPECT_FALSE(Client::Feel::Haptics::Enabled());
    EXPECT_TRUE(haptics.empty());
    // The value is on disk: a fresh start reads it before the first scene.
    Platform::StoredSettings::SetDirectoryForTests(settingsDir);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Platform::StoredSettings::Shared().GetInt(Client::Feel::Haptics::kSettingKey, -1), 0);
    // Switches the running state back on by hand, so that the false after Apply() can only come
    // from the stored 0 and not from the earlier click.
    Client::Feel::Haptics::SetEnabled(true);
    PlaySettings::Apply();
    EXPECT_FALSE(Client::Feel::Haptics::Enabled());

    Click("setting-haptics");
    EXPECT_TRUE(Has("switch-haptics", "is-on"));
    EXPECT_TRUE(Client::Feel::Haptics::Enabled());
    // Exactly one Light pulse in the whole test: the click that turned vibration off added nothing
    // to the list.
    EXPECT_EQ(haptics,
              (std::vector<std::pair<int, int>>{{static_cast<int>(Client::Feel::HapticStrength::Light), 1}}));
    Platform::StoredSettings::SetDirectoryForTests(settingsDir);
    EXPECT_EQ(Platform::StoredSettings::Shared().GetInt(Client::Feel::Haptics::kSettingKey, -1), 1);
}

TEST_F(ProfileTab, TheMotionSwitchFollowsTheTreeAndDoesNothingWithoutAShell)
{
    // The class goes on the host, an ancestor of the tab's root, and before OpenTab(), so the
    // first display already finds it.
    host->AddClass("reduce-motion");
    OpenTab();
    EXPECT_TRUE(Has("switch-motion", "is-on"));
    Click("setting-motion");
    EXPECT_TRUE(Has("switch-motion", "is-on")) << "no shell to ask";
    host->RemoveClass("reduce-motion");
    // Sync() reads the tree again, and the switch follows the class that has just gone.
    tab->Sync();
    EXPECT_FALSE(Has("switch-motion", "is-on"));
}

struct UpdateCase
{
    const char* Why;
    std::optional<UpdateOffer> Offer;
    bool Shown;
};

// ProfileWorld already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class UpdateBanner : public Testing::ProfileWorld, public ::testing::WithParamInterface<UpdateCase>
{
};

TEST_P(UpdateBanner, ShowsOnlyAUsableUpdateAndOpensOnlyItsLink)
{
    // The controller asks for the offer through a callback that returns this field, so it is set
    // before the tab opens.
    offer = GetParam().Offer;
    OpenTab();
    EXPECT_EQ(Has("profile-update", "is-visible"), GetParam().Shown);
    // Click() sends the event straight to the element, visible or not, so the cases with a hidden
    // banner also prove that a click on it opens no link.
    Click("update-get");
    if (GetParam().Shown) {
        EXPECT_EQ(Text("update-version"), GetParam().Offer->Version);
        EXPECT_EQ(opened, (std::vector<std::string>{GetParam().Offer->Url}));
    } else {
        EXPECT_TRUE(opened.empty());
    }
}

// The plain http row has a version and a link like the usable one, so the banner must stay hidden
// because of what the offer says and not because something is absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateBanner,
    ::testing::Values(
        UpdateCase{"usable", UpdateOffer{"1.1.0", "https://dl.test/zorvan-1.1.0.apk", true}, true},
        UpdateCase{"plain http", UpdateOffer{"1.1.0", "http://dl.test/zorvan-1.1.0.apk", false}, false},
        UpdateCase{"none pending", std::nullopt, false}),
    TestNames::From(&UpdateCase::Why));

TEST_F(ProfileTab, LinksSwitchTabsThroughTheShell)
{
    OpenTab();
    Click("link-bets");
    Click("link-wallet");
    // Comparing the whole list checks the order of the two switches and that no other tab was
    // selected.
    EXPECT_EQ(shell->Selected,
              (std::vector<Shell::ShellTab>{Shell::ShellTab::Bets, Shell::ShellTab::Wallet}));
}

TEST_F(ProfileTab, SignOutRunsOnceHowEverOftenItIsTappedAndLeavesAGuest)
{
    SignIn(7);
    RouteWalletFor(7, WalletJson("50.0000", "INR", {"INR"}));
    OpenTab();
    // With the answer held back, the state between tap and sign-out can be checked; otherwise the
    // frames run by Click() could already finish it.
    transport->HoldRequestsTo("/auth/logout");
    Click("profile-signout");
    EXPECT_TRUE(tab->SigningOut());
    EXPECT_TRUE(Has("profile-signout", "is-loading"));
    EXPECT_FALSE(Get("profile-signout")->EnabledSelf());
    // The button is disabled by now, but the event is sent to it all the same; still only one
    // logout request may be waiting.
    Click("profile-signout");
    ASSERT_EQ(transport->HeldCount(), 1u);
    transport->Release(0, Platform::Net::HttpResult::Answered(204, ""));
    Settle();
    EXPECT_FALSE(tab->SigningOut());
    EXPECT_FALSE(Has("profile-signout", "is-loading"));
    EXPECT_TRUE(Get("profile-signout")->EnabledSelf());
    EXPECT_FALSE(Root().Tokens()->HasSession());
    EXPECT_EQ(Text("profile-name"), "Guest");
    EXPECT_EQ(Text("profile-balance"), Shell::Money::Symbol() + std::string(kDash));
    // Counts the whole test, so a second logout sent after the release would be caught as well.
    EXPECT_EQ(Asked("/auth/logout"), 1u);
}

TEST_F(ProfileTab, TheNextPlayerNeverSeesTheLastOnesBalanceNorALateReadOfIt)
{
    SignIn(7);
    RouteWalletFor(7, WalletJson("700.0000", "INR", {"INR", "USDT"}));
    RouteWalletFor(8, WalletJson("8.0000", "EUR", {"EUR"}));
    OpenTab();
    ASSERT_EQ(Text("profile-balance"), Shell::Money::ToDisplay("700.0000"));

    // Player 7's read still on its way when player 8 signs in.
    transport->HoldRequestsTo("/wallet/balance");
    // Starts a second read for player 7, whose first answer is already on display; this is the one
    // that will come in late.
    tab->OnShown();
    Settle();
    ASSERT_EQ(transport->HeldCount(), 1u);
    // Adopting the new session raises SessionChanged, and OpenTab()'s subscription passes it to
    // the tab, which must drop player 7's figures before any answer for player 8 is in.
    SignIn(8);
    Settle();
    EXPECT_EQ(Text("profile-name"), "Player #8");
    EXPECT_EQ(Text("profile-balance"), Shell::Money::ToDisplay(std::nullopt)) << "no figure of player 7";
    EXPECT_EQ(Text("fact-currency"), kDash);
    ASSERT_EQ(transport->HeldCount(), 2u);
    // Index 0 is player 7's read and index 1 player 8's, and the second keeps its index after the
    // first is released. The late answer is a valid 200, so only the change of player is a reason
    // to ignore it.
    transport->Release(
        0, Platform::Net::HttpResult::Answered(200, WalletJson("700.0000", "INR", {"INR", "USDT"})));
    Settle();
    EXPECT_EQ(Text("profile-balance"), Shell::Money::ToDisplay(std::nullopt));
    EXPECT_EQ(Text("fact-currency"), kDash);
    transport->Release(1, Platform::Net::HttpResult::Answered(200, WalletJson("8.0000", "EUR", {"EUR"})));
    Settle();
    EXPECT_EQ(Text("fact-currency"), "EUR");
    EXPECT_EQ(Text("profile-balance"), Shell::Money::ToDisplay("8.0000"));
}

TEST_F(ProfileTab, WithoutSealingTheSessionIsKeptInMemoryAndNeverWritten)
{
    // A folder of its own below settingsDir, apart from the shared settings; the fixture's
    // destructor removes it with the rest.
    Platform::StoredSettings settings(settingsDir / "device");
    // With a provider that yields no key nothing can be sealed, which forces the storage to choose
    // between memory and plain text.
    Platform::SecureStore sealer(Platform::MemoryKeyProvider::Failing());
    auto keystore = std::make_shared<Net::KeystoreTokenStorage>(settings, sealer);
    auto api = std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(), keystore, transport);
    // Adopted before the tab opens, because OpenTab() subscribes to the tokens of Root() and not
    // to those of this separate client.
    api->Tokens()->Adopt(Net::Testing::MakeSession("access-9", "refresh-9", 9,
                                                   clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    RouteWalletFor(9, WalletJson("1.0000", "INR", {}));
    OpenTab(ProfileDataSource::Create(api));
    EXPECT_EQ(Text("fact-storage"), "Kept in memory only");
    // Memory only is a neutral state: neither praised as good nor marked as a warning.
    EXPECT_FALSE(Has("fact-storage", "profile__fact-value--warn"));
    EXPECT_FALSE(Has("fact-storage", "profile__fact-value--good"));
    // Neither form may reach the settings, sealed or plain, while the token can still be loaded
    // from the storage for this run.
    EXPECT_FALSE(settings.HasKey(Net::TokenStorageKeys::Sealed));
    EXPECT_FALSE(settings.HasKey(Net::TokenStorageKeys::Plain));
    EXPECT_EQ(keystore->LoadRefreshToken(), "refresh-9");
}

// The fact names what really protects the token: a keyring's key, or a key file lying beside it.
struct StorageFactRow
{
    const char* Why;
    std::string_view Source;
    const char* Text;
    // Picks one of two marks: true expects the good class without the warn class, false the
    // reverse.
    bool Good;
};

class ProfileStorageFact : public ProfileTab, public ::testing::WithParamInterface<StorageFactRow>
{
};

// A key source under the name the real one reports.
struct NamedKeys final : Platform::IKeyProvider
{
    explicit NamedKeys(std::string_view name) : Label(name) {}
    // The key comes from a working in-memory provider, so the rows differ only in the reported
    // name.
    std::optional<Platform::SecretKey> Key() override { return Keys.Key(); }
    std::string_view Name() const override { return Label; }
    Platform::MemoryKeyProvider Keys;
    // Only a view, so the text passed in has to outlive this provider.
    std::string_view Label;
};

TEST_P(ProfileStorageFact, SaysWhatHoldsTheSealingKey)
{
    const StorageFactRow& row = GetParam();
    Platform::StoredSettings settings(settingsDir / "device");
    Platform::SecureStore sealer(std::make_shared<NamedKeys>(row.Source));
    auto keystore = std::make_shared<Net::KeystoreTokenStorage>(settings, sealer);
    auto api = std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(), keystore, transport);
    // No session is adopted here, so the storage fact must be right for a guest too; it depends on
    // the key source, not on a stored token.
    OpenTab(ProfileDataSource::Create(api));
    EXPECT_EQ(Text("fact-storage"), row.Text);
    EXPECT_EQ(Has("fact-storage", "profile__fact-value--good"), row.Good);
    EXPECT_EQ(Has("fact-storage", "profile__fact-value--warn"), !row.Good);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ProfileStorageFact,
    ::testing::Values(StorageFactRow{"Keyring", Net::KeystoreTokenStorage::kKeyringSource,
                                     "Protected by the desktop keyring", true},
                      // The key file lies beside the token in the data directory.
                      StorageFactRow{"KeyFile", "key file", "Sealed with a key file beside it", false}),
    TestNames::From(&StorageFactRow::Why));

TEST(ProfileScreen, WithoutAClientTheTabWaitsForTheSession)
{
    const auto screen = ProfileScreen::Create(nullptr);
    ASSERT_TRUE(screen);
    // The cast shows that no live controller was built, so nothing behind the placeholder can
    // reach for the missing client.
    EXPECT_EQ(dynamic_cast<ProfileController*>(screen.get()), nullptr);
    EXPECT_NE(screen->Root()->Q(std::string_view{}, "shell__screen--placeholder"), nullptr);
}

} // namespace
} // namespace Casino::Profile
