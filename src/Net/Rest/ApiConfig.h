#pragma once

#include "Json/JsonValue.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {

// The raw fields of the "ApiConfig" settings asset, in asset order, with the values that apply
// when the asset does not set them.
struct ApiConfigFields
{
    // A deployment value: the production game server.
    static constexpr std::string_view kDefaultBaseUrl = "https://api.zorvan.casino";
    static constexpr std::string_view kDefaultLocalBaseUrl = "http://127.0.0.1:3000";
    static constexpr std::string_view kDefaultSocketPath = "/socket.io";

    std::string BaseUrl{kDefaultBaseUrl};
    std::string LocalBaseUrl{kDefaultLocalBaseUrl};
    bool UseLocalhost = false;
    int32_t RequestTimeoutSeconds = 20;
    int32_t RefreshSkewSeconds = 60;
    std::string SocketPath{kDefaultSocketPath};
    int32_t ReconnectBaseDelayMs = 500;
    int32_t ReconnectMaxDelayMs = 30000;
    int32_t AckTimeoutMs = 10000;
    bool VerboseLogging = false;
};

// The network settings read by the REST client and the realtime client. Immutable once made.
class ApiConfig
{
public:
    static constexpr std::string_view DefaultBaseUrl = ApiConfigFields::kDefaultBaseUrl;
    static constexpr std::string_view DefaultLocalBaseUrl = ApiConfigFields::kDefaultLocalBaseUrl;
    static constexpr std::string_view AssetName = "ApiConfig";
    // The asset's file under the resources root.
    static constexpr std::string_view AssetPath = "ApiConfig.json";
    // Names the resources root instead of the "assets" folder beside the executable.
    static constexpr std::string_view AssetsDirVariable = "CASINO_ASSETS_DIR";

    ApiConfig(ApiConfigFields fields, std::string name);

    // The settings in force: on first read the asset (Load), cached; assigning replaces them.
    [[nodiscard]] static std::shared_ptr<const ApiConfig> Active();
    static void SetActive(std::shared_ptr<const ApiConfig> config);
    // Reads the asset from the resources root; the defaults, named "ApiConfig (defaults)", when
    // there is no asset or it cannot be read (logged).
    [[nodiscard]] static std::shared_ptr<const ApiConfig> Load();
    // The asset found under a given resources root (none when it is missing or unreadable).
    [[nodiscard]] static std::shared_ptr<const ApiConfig> LoadFrom(const std::filesystem::path& assetsRoot);
    // The asset's JSON; members absent or of the wrong kind keep their defaults. Never fails.
    [[nodiscard]] static ApiConfigFields FromJson(const JsonValue& json);
    // A run-time instance "ApiConfig (runtime)"; missing origins take the defaults.
    [[nodiscard]] static std::shared_ptr<const ApiConfig>
    Create(std::optional<std::string> productionBaseUrl,
           std::optional<std::string> localhostBaseUrl = std::nullopt, bool local = false);
    // The resources root: $CASINO_ASSETS_DIR, else "assets" beside the executable; none when absent.
    [[nodiscard]] static std::optional<std::filesystem::path> FindAssetsRoot();
    // Null or blank gives DefaultBaseUrl; otherwise trimmed, then every trailing "/" removed.
    [[nodiscard]] static std::string NormaliseOrigin(std::string_view origin);

    [[nodiscard]] const std::string& Name() const noexcept { return _name; }
    [[nodiscard]] const ApiConfigFields& Fields() const noexcept { return _fields; }
    // The normalised origin in use (the local one when UseLocal).
    [[nodiscard]] std::string BaseUrl() const;
    // Origin alone for an empty path; "/" inserted when the path has none.
    [[nodiscard]] std::string Url(std::string_view path) const;
    // BaseUrl with https:// -> wss:// and http:// -> ws:// (schemes compared ignoring case).
    [[nodiscard]] std::string WebSocketBaseUrl() const;
    [[nodiscard]] std::string SocketPath() const;
    [[nodiscard]] int32_t RequestTimeoutSeconds() const noexcept { return _fields.RequestTimeoutSeconds; }
    [[nodiscard]] int32_t RefreshSkewSeconds() const noexcept { return _fields.RefreshSkewSeconds; }
    [[nodiscard]] int32_t ReconnectBaseDelayMs() const noexcept { return _fields.ReconnectBaseDelayMs; }
    [[nodiscard]] int32_t ReconnectMaxDelayMs() const noexcept { return _fields.ReconnectMaxDelayMs; }
    [[nodiscard]] int32_t AckTimeoutMs() const noexcept { return _fields.AckTimeoutMs; }
    [[nodiscard]] bool VerboseLogging() const noexcept { return _fields.VerboseLogging; }
    [[nodiscard]] bool UseLocal() const noexcept { return _fields.UseLocalhost; }
    [[nodiscard]] bool IsDevelopmentTarget() const noexcept { return _fields.UseLocalhost; }

private:
    ApiConfigFields _fields;
    std::string _name;
};

} // namespace Casino::Net
