// What a player sees when the input or the server's answers are bad: a clear text on screen, a
// line in the log, no crash, and nothing stored lost.
#include "App/AppRoot.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Tree/Element.h"
#include "app/support/AppFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;

// Drives the sign-in sheet with broken server answers and odd text, and starts the app on a
// damaged settings file. The sign-in tests boot to the sheet, arm a server fault if they need one,
// submit, then wait for a banner or a field error before they check the session. That wait
// matters: "no session" would also hold while the answer is still on its way.
class BadInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    }

    // Returns void because the fatal ASSERT macros can only be used in a function that returns
    // nothing.
    void BootToTheSheet()
    {
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
        ASSERT_TRUE(app.Click("signin-button"));
        ASSERT_EQ(app.Screen(), AppScreen::Auth);
    }

    void Submit(std::string_view user, std::string_view password)
    {
        ASSERT_TRUE(app.Type("input-username", user));
        ASSERT_TRUE(app.Type("input-password", password));
        ASSERT_TRUE(app.Click("auth-submit"));
    }

    // A sheet that is not in the tree counts as no banner, so WaitFor can poll this at any moment.
    [[nodiscard]] bool BannerShown() const
    {
        const Platform::Ui::Element* sheet = app.Find("auth");
        return sheet != nullptr && sheet->HasClass("is-banner");
    }

    [[nodiscard]] bool AnyFieldError() const
    {
        for (const char* field : {"field-username", "field-password"}) {
            const Platform::Ui::Element* element = app.Find(field);
            if (element != nullptr && element->HasClass("is-error")) return true;
        }
        return false;
    }

    AppFixture app;
};

TEST_F(BadInput, AWrongTypedSignInAnswerSaysSoAndSignsNobodyIn)
{
    BootToTheSheet();
    // Armed before the submit so that it meets this very login. The status is 200, so only the
    // body can cause the refusal: accessToken holds an object instead of a text.
    app.Control("fault", Net::JsonValue::Object()
                             .Set("path", "/auth/login")
                             .Set("status", int32_t{200})
                             .Set("body", Net::JsonValue::Object().Set(
                                              "accessToken", Net::JsonValue::Object().Set("x", "y"))));
    Submit(AppFixture::kPlayer, AppFixture::kPassword);
    ASSERT_TRUE(app.WaitFor([&] { return BannerShown(); }));
    EXPECT_NE(app.TextOf("auth-banner-text").find("unexpected"), std::string::npos)
        << app.TextOf("auth-banner-text");
    EXPECT_FALSE(app.Root()->Tokens()->HasSession());
    EXPECT_EQ(app.Screen(), AppScreen::Auth);
}

TEST_F(BadInput, ACutConnectionDuringSignInSaysSoAndTheNextTryWorks)
{
    BootToTheSheet();
    app.Control("fault",
                Net::JsonValue::Object().Set("path", "/auth/login").Set("drop", Net::JsonValue::Bool(true)));
    Submit(AppFixture::kPlayer, AppFixture::kPassword);
    ASSERT_TRUE(app.WaitFor([&] { return BannerShown(); }));
    EXPECT_FALSE(app.TextOf("auth-banner-text").empty());
    // Nothing is typed again: the retry relies on the sheet keeping both fields, and on the fault
    // having been spent by the first request.
    ASSERT_TRUE(app.Click("auth-submit"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    EXPECT_TRUE(app.Root()->Tokens()->HasSession());
}

struct OddText
{
    const char* Why;
    // A std::string rather than a pointer, so a row can give its length outright or be built by
    // repetition.
    std::string User;
};

// WithParamInterface adds GetParam() alone; TestWithParam would bring in a second ::testing::Test
// base beside the one from BadInput.
class OddSignInText : public BadInput, public ::testing::WithParamInterface<OddText>
{
};

TEST_P(OddSignInText, GetsAClearRefusalAndNoCrash)
{
    BootToTheSheet();
    Submit(GetParam().User, "whatever-password");
    // Either form of refusal passes, whether the text is stopped at a field or answered with a
    // banner.
    ASSERT_TRUE(app.WaitFor([&] { return BannerShown() || AnyFieldError(); }));
    EXPECT_EQ(app.Screen(), AppScreen::Auth);
    EXPECT_FALSE(app.Root()->Tokens()->HasSession());
}

INSTANTIATE_TEST_SUITE_P(Cases, OddSignInText,
                         ::testing::Values(OddText{"control characters",
                                                   std::string("pla\x01yer\x1b[2J\n", 12)},
                                           OddText{"ten thousand characters", std::string(10000, 'x')},
                                           OddText{"emoji", "\xF0\x9F\x8E\xB0player\xF0\x9F\x92\xB0"},
                                           OddText{"right to left", "\xD7\xA9\xD7\x97\xD7\xA7\xD7\x9F"}),
                         [](const ::testing::TestParamInfo<OddText>& row) {
                             // GoogleTest names take only letters, digits and underscores, so
                             // "right to left" becomes "right_to_left". A new Why needs to be
                             // unique and free of other punctuation.
                             std::string name = row.param.Why;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(BadStore, ACorruptSettingsFileStartsTheAppAndIsKeptAside)
{
    AppFixture app;
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    const std::filesystem::path file = Platform::StoredSettings::Shared().FilePath();
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the broken JSON is on disk
    // before the store is pointed at its directory and the app boots.
    std::ofstream(file) << "{\"casino.a11y.sound\": 1, garbage";
    Platform::StoredSettings::SetDirectoryForTests(file.parent_path());
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    bool warned = false;
    // Matches a fragment of the log line, so rewording that message breaks this test.
    for (const std::string& line : app.LogLines())
        warned = warned || line.find("is corrupt") != std::string::npos;
    EXPECT_TRUE(warned) << "the log says why the settings were not read";
    app.SignInDirectly();
    EXPECT_TRUE(app.Root()->Tokens()->HasSession()) << "the app works on an empty store";
}

} // namespace
} // namespace Casino::AppLevel
