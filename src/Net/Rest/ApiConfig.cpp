/*
 * Loads the network settings from a JSON asset, keeps one active instance for the whole process
 * and derives the REST and socket addresses from it. Active returns the cached instance or runs
 * Load, which finds the assets root, has LoadFrom parse the file and falls back to the defaults.
 * The cached pointer is shared state guarded by a mutex, while the settings objects are handed out
 * as const, so a change means installing a new object.
 */
#include "Net/Rest/ApiConfig.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"
#include "Platform/Host/AssetsRoot.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

namespace Casino::Net {

namespace {

constexpr std::string_view kDefaultsName = "ApiConfig (defaults)";
constexpr std::string_view kRuntimeName = "ApiConfig (runtime)";
constexpr std::string_view kHttpsScheme = "https://";
constexpr std::string_view kHttpScheme = "http://";
constexpr std::string_view kWssScheme = "wss://";
constexpr std::string_view kWsScheme = "ws://";

// A function-local static is built on first use and its construction is thread-safe, so the gate
// is ready however early it is asked for.
std::mutex& ActiveGate()
{
    static std::mutex gate;
    return gate;
}

// Returns the slot itself by reference and takes no lock, so callers must hold ActiveGate while
// they read or assign it.
std::shared_ptr<const ApiConfig>& ActiveSlot()
{
    static std::shared_ptr<const ApiConfig> active;
    return active;
}

// A member that is not a string leaves the field alone, but an empty string is accepted and
// overwrites it. SocketPath and NormaliseOrigin handle that case later.
void ReadString(const JsonValue& json, std::string_view key, std::string& field)
{
    const JsonValue member = json[key];
    if (member.IsString()) field = std::string(member.RawText());
}

void ReadInt(const JsonValue& json, std::string_view key, int32_t& field)
{
    const JsonValue member = json[key];
    if (member.IsNumber()) field = member.AsInt(field);
}

void ReadBool(const JsonValue& json, std::string_view key, bool& field)
{
    const JsonValue member = json[key];
    if (member.IsBool()) field = member.AsBool(field);
}

// The origin with its scheme swapped when it starts with from (ignoring case).
std::optional<std::string> SwapScheme(const std::string& origin, std::string_view from, std::string_view to)
{
    if (origin.size() < from.size()) return std::nullopt;
    if (!Platform::Text::EqualsOrdinalIgnoreCase(std::string_view(origin).substr(0, from.size()), from))
        return std::nullopt;
    return std::string(to) + origin.substr(from.size());
}

} // namespace

ApiConfig::ApiConfig(ApiConfigFields fields, std::string name)
    : _fields(std::move(fields)), _name(std::move(name))
{
}

std::shared_ptr<const ApiConfig> ApiConfig::Active()
{
    {
        // The inner scope ends this lock before Load runs. The mutex is not recursive, so still
        // holding it at the second lock below would be an error.
        std::lock_guard lock(ActiveGate());
        if (ActiveSlot()) return ActiveSlot();
    }
    // Loaded outside the gate (file I/O); the first one stored wins.
    std::shared_ptr<const ApiConfig> loaded = Load();
    std::lock_guard lock(ActiveGate());
    // Checked again because another thread may have loaded, or SetActive may have assigned, in the
    // meantime. The settings loaded here are then dropped and all callers see the same object.
    if (!ActiveSlot()) ActiveSlot() = std::move(loaded);
    return ActiveSlot();
}

// Readers that already hold the earlier object keep it unchanged. Passing null empties the slot,
// so the next Active loads again.
void ApiConfig::SetActive(std::shared_ptr<const ApiConfig> config)
{
    std::lock_guard lock(ActiveGate());
    ActiveSlot() = std::move(config);
}

// Never returns null: a missing root, a missing file and unusable content all end in the defaults.
std::shared_ptr<const ApiConfig> ApiConfig::Load()
{
    if (const std::optional<std::filesystem::path> root = FindAssetsRoot()) {
        if (std::shared_ptr<const ApiConfig> asset = LoadFrom(*root)) return asset;
    }
    return std::make_shared<const ApiConfig>(ApiConfigFields{}, std::string(kDefaultsName));
}

std::shared_ptr<const ApiConfig> ApiConfig::LoadFrom(const std::filesystem::path& assetsRoot)
{
    const std::filesystem::path file = assetsRoot / AssetPath;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is passed over without a log line; only content that is not a
    // settings object is warned about.
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    JsonValue json;
    std::string error;
    // Two cases meet here: text that does not parse, which is logged with the parser's error, and
    // valid JSON such as [1, 2], which leaves no error text and is logged as "not an object".
    if (!JsonValue::TryParse(text.str(), json, error) || !json.IsObject()) {
        Platform::Log::Warning("[api] " + file.string() + " is not a settings object (" +
                               (error.empty() ? std::string("not an object") : error) +
                               "); using the defaults.");
        return nullptr;
    }
    return std::make_shared<const ApiConfig>(FromJson(json), std::string(AssetName));
}

ApiConfigFields ApiConfig::FromJson(const JsonValue& json)
{
    // Starts from the defaults, and each reader overwrites only on a matching kind:
    // "ackTimeoutMs": "500" is a string, so the value stays 10000.
    ApiConfigFields fields;
    ReadString(json, "baseUrl", fields.BaseUrl);
    ReadString(json, "localBaseUrl", fields.LocalBaseUrl);
    ReadBool(json, "useLocalhost", fields.UseLocalhost);
    ReadInt(json, "requestTimeoutSeconds", fields.RequestTimeoutSeconds);
    ReadInt(json, "refreshSkewSeconds", fields.RefreshSkewSeconds);
    ReadString(json, "socketPath", fields.SocketPath);
    ReadInt(json, "reconnectBaseDelayMs", fields.ReconnectBaseDelayMs);
    ReadInt(json, "reconnectMaxDelayMs", fields.ReconnectMaxDelayMs);
    ReadInt(json, "ackTimeoutMs", fields.AckTimeoutMs);
    ReadBool(json, "verboseLogging", fields.VerboseLogging);
    return fields;
}

// Only builds the object; it takes effect once passed to SetActive. Fields other than the origins
// and the local flag keep their defaults.
std::shared_ptr<const ApiConfig> ApiConfig::Create(std::optional<std::string> productionBaseUrl,
                                                   std::optional<std::string> localhostBaseUrl, bool local)
{
    ApiConfigFields fields;
    if (productionBaseUrl) fields.BaseUrl = std::move(*productionBaseUrl);
    if (localhostBaseUrl) fields.LocalBaseUrl = std::move(*localhostBaseUrl);
    fields.UseLocalhost = local;
    return std::make_shared<const ApiConfig>(std::move(fields), std::string(kRuntimeName));
}

std::optional<std::filesystem::path> ApiConfig::FindAssetsRoot()
{
    // One finder for every loader, so the settings asset and the screens agree on the root.
    static_assert(AssetsDirVariable == Platform::Host::AssetsRoot::kVariable);
    return Platform::Host::AssetsRoot::Find();
}

std::string ApiConfig::NormaliseOrigin(std::string_view origin)
{
    // Trimming comes first, since a trailing space would hide the slashes from the loop below. The
    // view points into the caller's text, hence the copy on return.
    std::string_view trimmed = Platform::Text::Trim(origin);
    if (trimmed.empty()) return std::string(DefaultBaseUrl);
    while (trimmed.ends_with('/'))
        trimmed.remove_suffix(1);
    return std::string(trimmed);
}

std::string ApiConfig::BaseUrl() const
{
    return NormaliseOrigin(_fields.UseLocalhost ? _fields.LocalBaseUrl : _fields.BaseUrl);
}

std::string ApiConfig::Url(std::string_view path) const
{
    std::string url = BaseUrl();
    if (path.empty()) return url;
    // BaseUrl has no trailing slash, so "deposits" and "/deposits" give the same URL.
    if (!path.starts_with('/')) url += '/';
    url += path;
    return url;
}

std::string ApiConfig::WebSocketBaseUrl() const
{
    const std::string origin = BaseUrl();
    if (auto secure = SwapScheme(origin, kHttpsScheme, kWssScheme)) return *secure;
    if (auto plain = SwapScheme(origin, kHttpScheme, kWsScheme)) return *plain;
    return origin;
}

std::string ApiConfig::SocketPath() const
{
    return _fields.SocketPath.empty() ? std::string(ApiConfigFields::kDefaultSocketPath) : _fields.SocketPath;
}

} // namespace Casino::Net
