/*
 * Checks the API configuration from its raw fields to the values callers read: cleaned origins,
 * joined URLs, the WebSocket scheme and the defaults. Fields come from code, from a JSON asset or
 * from built-in defaults, and the getters show the normalised result. Load falls back to the
 * defaults when the asset is missing or broken. Active keeps one configuration for the whole
 * process, so a test that sets it has to clear it again.
 */
#include "Net/Rest/ApiConfig.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Casino::Net {
namespace {

// Sets just the two origins and the switch between them; the remaining fields keep their defaults.
std::shared_ptr<const ApiConfig> WithOrigins(std::string production, std::string local, bool useLocal)
{
    ApiConfigFields fields;
    fields.BaseUrl = std::move(production);
    fields.LocalBaseUrl = std::move(local);
    fields.UseLocalhost = useLocal;
    return std::make_shared<const ApiConfig>(std::move(fields), "test");
}

TEST(ApiConfig, OriginsAreNormalised)
{
    struct Row
    {
        const char* why;
        std::string origin;
        std::string normalised;
    };
    // In the second row the spaces hide the trailing slashes, so white space has to be trimmed
    // first. A value that is blank after trimming counts as not set and takes the default.
    const Row rows[] = {
        {"as it is", "https://a.test", "https://a.test"},
        {"trailing slashes and spaces", "  https://a.test///  ", "https://a.test"},
        {"blank gives the production default", "   ", "https://api.zorvan.casino"},
        {"empty gives the production default", "", "https://api.zorvan.casino"},
        {"a path is kept", "https://a.test/v1/", "https://a.test/v1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WithOrigins(row.origin, "", false)->BaseUrl(), row.normalised) << row.why;
    // The switch selects the local origin, which gets the same trimming, and the production one is
    // ignored.
    EXPECT_EQ(WithOrigins("https://a.test", "http://127.0.0.1:4000/", true)->BaseUrl(),
              "http://127.0.0.1:4000");
}

TEST(ApiConfig, UrlJoinsOriginAndPath)
{
    const auto config = WithOrigins("https://a.test/", "", false);
    // Exactly one slash joins the two parts whether or not the path brings its own, and an empty
    // path adds none. A query string passes through untouched.
    EXPECT_EQ(config->Url("games"), "https://a.test/games");
    EXPECT_EQ(config->Url("/games"), "https://a.test/games");
    EXPECT_EQ(config->Url(""), "https://a.test");
    EXPECT_EQ(config->Url("/games?limit=20"), "https://a.test/games?limit=20");
}

TEST(ApiConfig, WebSocketSchemeFollowsTheOriginIgnoringCase)
{
    struct Row
    {
        std::string origin;
        std::string webSocket;
    };
    const Row rows[] = {
        {"https://a.test", "wss://a.test"},
        {"HTTPS://A.test", "wss://A.test"},
        {"http://127.0.0.1:3000", "ws://127.0.0.1:3000"},
        {"HtTp://h", "ws://h"},
        {"ftp://h", "ftp://h"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WithOrigins(row.origin, "", false)->WebSocketBaseUrl(), row.webSocket) << row.origin;
}

TEST(ApiConfig, CreateAndDefaults)
{
    // With neither origin given and the local switch on, the result is the built-in local address.
    const auto runtime = ApiConfig::Create(std::nullopt, std::nullopt, true);
    EXPECT_EQ(runtime->Name(), "ApiConfig (runtime)");
    EXPECT_EQ(runtime->BaseUrl(), "http://127.0.0.1:3000");
    EXPECT_TRUE(runtime->UseLocal());
    EXPECT_TRUE(runtime->IsDevelopmentTarget());
    EXPECT_EQ(runtime->RequestTimeoutSeconds(), 20);
    EXPECT_EQ(runtime->RefreshSkewSeconds(), 60);
    EXPECT_EQ(runtime->SocketPath(), "/socket.io");
    EXPECT_EQ(runtime->ReconnectBaseDelayMs(), 500);
    EXPECT_EQ(runtime->ReconnectMaxDelayMs(), 30000);
    EXPECT_EQ(runtime->AckTimeoutMs(), 10000);
    EXPECT_FALSE(runtime->VerboseLogging());
    EXPECT_EQ(ApiConfig::Create("https://p.test/")->BaseUrl(), "https://p.test");

    // The field is blanked explicitly, which overrides its initial value, so the default has to be
    // applied again when the configuration is built or read.
    ApiConfigFields blankSocket;
    blankSocket.SocketPath = "";
    EXPECT_EQ(ApiConfig(blankSocket, "x").SocketPath(), "/socket.io");
}

TEST(ApiConfig, FromJsonReadsTheAssetAndKeepsDefaultsForWrongKinds)
{
    // Mixes good values with wrong kinds. Values are not converted: the text "30" does not become
    // 30, and null counts as wrong too. The two delays differ from their defaults of 500 and
    // 30000, so they show that the asset was really read. One bad field does not affect the
    // others.
    const ApiConfigFields fields = ApiConfig::FromJson(JsonValue::Parse(
        R"({"baseUrl":"https://p.test","localBaseUrl":"http://localhost:9","useLocalhost":true,)"
        R"("requestTimeoutSeconds":5,"refreshSkewSeconds":"30","socketPath":7,"reconnectBaseDelayMs":250,)"
        R"("reconnectMaxDelayMs":1000,"ackTimeoutMs":null,"verboseLogging":1})"));
    EXPECT_EQ(fields.BaseUrl, "https://p.test");
    EXPECT_EQ(fields.LocalBaseUrl, "http://localhost:9");
    EXPECT_TRUE(fields.UseLocalhost);
    EXPECT_EQ(fields.RequestTimeoutSeconds, 5);
    EXPECT_EQ(fields.RefreshSkewSeconds, 60) << "a text is the wrong kind";
    EXPECT_EQ(fields.SocketPath, "/socket.io") << "a number is the wrong kind";
    EXPECT_EQ(fields.ReconnectBaseDelayMs, 250);
    EXPECT_EQ(fields.ReconnectMaxDelayMs, 1000);
    EXPECT_EQ(fields.AckTimeoutMs, 10000);
    EXPECT_FALSE(fields.VerboseLogging) << "a number is the wrong kind";
}

TEST(ApiConfig, LoadReadsTheAssetUnderTheNamedRootOrFallsBackToDefaults)
{
    Platform::Testing::TempDirectory assets;
    {
        // Load looks in the directory this variable names, so the result does not depend on an
        // asset elsewhere on the machine.
        Platform::Testing::ScopedEnvironment root(std::string(ApiConfig::AssetsDirVariable),
                                                  assets.Path().string());
        // No asset yet: the defaults.
        EXPECT_EQ(ApiConfig::Load()->Name(), "ApiConfig (defaults)");

        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it.
        std::ofstream(assets.Path() / "ApiConfig.json") << R"({"useLocalhost":true,"verboseLogging":true})";
        const auto loaded = ApiConfig::Load();
        EXPECT_EQ(loaded->Name(), "ApiConfig");
        EXPECT_TRUE(loaded->UseLocal());
        EXPECT_TRUE(loaded->VerboseLogging());
        // The asset names no local origin, so a key that is absent keeps its default while the
        // keys present are applied.
        EXPECT_EQ(loaded->BaseUrl(), "http://127.0.0.1:3000");

        // Opening the file again empties it first. The new text breaks off inside "true", so the
        // whole asset is given up, not just one field, and the log has to name the file.
        std::ofstream(assets.Path() / "ApiConfig.json") << R"({"useLocalhost":tr)";
        Platform::LogCapture log;
        EXPECT_EQ(ApiConfig::Load()->Name(), "ApiConfig (defaults)");
        EXPECT_TRUE(log.Contains("ApiConfig.json"));
    }
}

TEST(ApiConfig, ActiveIsCachedUntilReplaced)
{
    const auto mine = ApiConfig::Create("https://mine.test");
    ApiConfig::SetActive(mine);
    // Comparing shared pointers compares addresses, so this demands the very same object and not
    // an equal copy.
    EXPECT_EQ(ApiConfig::Active(), mine);
    EXPECT_EQ(ApiConfig::Active(), ApiConfig::Active());
    // Null empties the cache; it is not stored as the active configuration, and the next call to
    // Active supplies a new one.
    ApiConfig::SetActive(nullptr);
    const auto loaded = ApiConfig::Active();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(ApiConfig::Active(), loaded) << "loaded once, then kept";
    // The cache outlives this test, so a configuration left in it would reach later tests in the
    // same process.
    ApiConfig::SetActive(nullptr);
}

} // namespace
} // namespace Casino::Net
