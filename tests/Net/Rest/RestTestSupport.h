#pragma once

// The REST client's small world: a manual clock and main-thread pump, a scripted transport,
// private stored settings and a sealer with an in-memory key, and helpers for sessions.

#include "FakeTransport.h"
#include "Models/Session.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Session/ITokenStorage.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Store/MemoryKeyProvider.h"
#include "Platform/Store/SecureStore.h"
#include "Platform/Store/StoreTestSupport.h"
#include "Platform/Store/StoredSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net::Testing {

// Whether a log line holds a character that would end it or drive a terminal: C0, DEL, C1
// (U+0080..U+009F) or the Unicode line and paragraph separators, unescaped.
inline bool HoldsRawControl(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0U;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
        if (byte == 0xE2 && next == 0x80 && i + 2 < line.size() &&
            (line[i + 2] == '\xA8' || line[i + 2] == '\xA9'))
            return true;
    }
    return false;
}

// Keeps the refresh token in memory and counts what the store asked of it.
class MemoryTokenStorage final : public ITokenStorage
{
public:
    explicit MemoryTokenStorage(std::optional<std::string> token = std::nullopt) : _token(std::move(token)) {}

    [[nodiscard]] std::optional<std::string> LoadRefreshToken() override { return _token; }
    void SaveRefreshToken(std::string_view refreshToken) override
    {
        ++Saves;
        _token = refreshToken.empty() ? std::nullopt : std::optional<std::string>(refreshToken);
    }
    void Clear() override
    {
        ++Clears;
        _token.reset();
    }
    [[nodiscard]] bool IsSecure() const override { return true; }
    [[nodiscard]] const std::optional<std::string>& Token() const { return _token; }

    int Saves = 0;
    int Clears = 0;

private:
    std::optional<std::string> _token;
};

inline std::shared_ptr<const ApiConfig> TestConfig(bool verbose = false)
{
    ApiConfigFields fields;
    fields.BaseUrl = "https://api.test";
    fields.VerboseLogging = verbose;
    return std::make_shared<const ApiConfig>(std::move(fields), "ApiConfig (test)");
}

// The JSON a login or refresh answers with (no JWT: the expiry is now plus the fallback lifetime).
inline std::string SessionJson(std::string_view access, std::string_view refresh, int userId)
{
    return std::string(R"({"accessToken":")") + std::string(access) + R"(","refreshToken":")" +
           std::string(refresh) + R"(","userId":)" + std::to_string(userId) + "}";
}

inline Models::Session MakeSession(std::string access, std::string refresh, int32_t userId,
                                   Platform::DateTime expiresAt)
{
    Models::Session session;
    session.AccessToken = std::move(access);
    session.RefreshToken = std::move(refresh);
    session.UserId = userId;
    session.AccessExpiresAt = expiresAt;
    return session;
}

// The world of one REST test; declare it first so that its loop is torn down last.
struct RestWorld
{
    Platform::Testing::TestLoop Loop;
    std::shared_ptr<FakeTransport> Transport = std::make_shared<FakeTransport>();
    std::shared_ptr<MemoryTokenStorage> Storage = std::make_shared<MemoryTokenStorage>();

    [[nodiscard]] std::unique_ptr<ApiClient> MakeClient(bool verbose = false)
    {
        return std::make_unique<ApiClient>(TestConfig(verbose), Storage, Transport);
    }
    [[nodiscard]] Platform::DateTime In(int64_t minutes)
    {
        return Loop.Clock().UtcNow() + Platform::TimeSpan::FromMinutes(minutes);
    }
    // A signed-in session whose access token is good for an hour.
    void SignIn(ApiClient& client, std::string access, std::string refresh, int32_t userId)
    {
        client.Tokens()->Adopt(MakeSession(std::move(access), std::move(refresh), userId, In(60)));
    }
    // The error a task failed with; fails the test when it did not fail with an ApiException.
    template <typename T> [[nodiscard]] ApiException FailureOf(const Platform::Task<T>& task)
    {
        try {
            (void)Loop.RunUntilComplete(task);
        } catch (const ApiException& error) {
            return error;
        }
        ADD_FAILURE() << "the task did not fail with an ApiException";
        return ApiException(ApiErrorCode::Unknown, std::nullopt, "none");
    }
};

// Stored settings and a sealer of the test's own, over a private directory.
struct StoreWorld
{
    Platform::Testing::TempDirectory Directory;
    std::unique_ptr<Platform::StoredSettings> Settings =
        std::make_unique<Platform::StoredSettings>(Directory.Path());
    std::shared_ptr<Platform::MemoryKeyProvider> Keys = std::make_shared<Platform::MemoryKeyProvider>();
    Platform::SecureStore Sealer{Keys};

    // A fresh load of the same file, as the next start sees it.
    void Restart() { Settings = std::make_unique<Platform::StoredSettings>(Directory.Path()); }
};

} // namespace Casino::Net::Testing
