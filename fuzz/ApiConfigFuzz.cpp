// libFuzzer target for the network settings asset: any JSON text read by ApiConfig::FromJson.
// A member of the right kind sets its field and any other keeps the default; the fields written
// back as JSON read to the same fields; the derived addresses keep their promises (no trailing
// "/", the socket scheme swap, request URLs on the same origin as the base).

#include "FuzzSupport.h"
#include "Json/JsonValue.h"
#include "Net/Rest/ApiConfig.h"
#include "Platform/Core/Text.h"
#include "Platform/Net/AbsoluteUrl.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace Casino::Net;
using Casino::Fuzz::Require;
using Platform::Net::AbsoluteUrl;

namespace {

// Every check of a round trip rests on this comparison. A field added to ApiConfigFields but not
// here could be lost in writing or reading and CheckRoundTrip would still pass.
bool SameFields(const ApiConfigFields& a, const ApiConfigFields& b)
{
    return a.BaseUrl == b.BaseUrl && a.LocalBaseUrl == b.LocalBaseUrl && a.UseLocalhost == b.UseLocalhost &&
           a.RequestTimeoutSeconds == b.RequestTimeoutSeconds &&
           a.RefreshSkewSeconds == b.RefreshSkewSeconds && a.SocketPath == b.SocketPath &&
           a.ReconnectBaseDelayMs == b.ReconnectBaseDelayMs &&
           a.ReconnectMaxDelayMs == b.ReconnectMaxDelayMs && a.AckTimeoutMs == b.AckTimeoutMs &&
           a.VerboseLogging == b.VerboseLogging;
}

// The keys have to be the ones CheckReading uses. With a misspelt key FromJson would find no such
// member and keep the default, so CheckRoundTrip would stop on the first input that sets the field
// to something else.
JsonValue Write(const ApiConfigFields& fields)
{
    JsonValue json = JsonValue::Object();
    json.Set("baseUrl", fields.BaseUrl)
        .Set("localBaseUrl", fields.LocalBaseUrl)
        .Set("useLocalhost", JsonValue::Bool(fields.UseLocalhost))
        .Set("requestTimeoutSeconds", fields.RequestTimeoutSeconds)
        .Set("refreshSkewSeconds", fields.RefreshSkewSeconds)
        .Set("socketPath", fields.SocketPath)
        .Set("reconnectBaseDelayMs", fields.ReconnectBaseDelayMs)
        .Set("reconnectMaxDelayMs", fields.ReconnectMaxDelayMs)
        .Set("ackTimeoutMs", fields.AckTimeoutMs)
        .Set("verboseLogging", JsonValue::Bool(fields.VerboseLogging));
    return json;
}

// An empty string still counts as a string: for {"baseUrl": ""} the field has to be empty, not the
// default. A null, a number or a missing member has to leave the fallback.
void CheckText(const JsonValue& json, std::string_view key, const std::string& field,
               std::string_view fallback)
{
    const JsonValue member = json[key];
    Require(field == (member.IsString() ? member.RawText() : fallback), "a text member sets its field");
}

// A number that AsInt can't give as an int32_t is judged by AsInt itself, called with the field's
// default as its fallback. The check therefore fixes which member and which default are used, not
// how a fraction or a huge number converts.
void CheckNumber(const JsonValue& json, std::string_view key, int32_t field, int32_t fallback)
{
    const JsonValue member = json[key];
    Require(field == (member.IsNumber() ? member.AsInt(fallback) : fallback),
            "a number member sets its field");
}

// There is no fallback parameter, so a missing flag, or one of another kind, has to read as false.
// Giving either flag a default of true would break this check on the input {}.
void CheckFlag(const JsonValue& json, std::string_view key, bool field)
{
    const JsonValue member = json[key];
    Require(field == (member.IsBool() && member.AsBool(false)), "a bool member sets its field");
}

void CheckReading(const JsonValue& json, const ApiConfigFields& fields)
{
    // Taking the defaults from a fresh ApiConfigFields means a changed text or number default
    // needs no edit here; the two flags are the exception, as CheckFlag expects false.
    const ApiConfigFields defaults;
    CheckText(json, "baseUrl", fields.BaseUrl, defaults.BaseUrl);
    CheckText(json, "localBaseUrl", fields.LocalBaseUrl, defaults.LocalBaseUrl);
    CheckText(json, "socketPath", fields.SocketPath, defaults.SocketPath);
    CheckFlag(json, "useLocalhost", fields.UseLocalhost);
    CheckFlag(json, "verboseLogging", fields.VerboseLogging);
    CheckNumber(json, "requestTimeoutSeconds", fields.RequestTimeoutSeconds, defaults.RequestTimeoutSeconds);
    CheckNumber(json, "refreshSkewSeconds", fields.RefreshSkewSeconds, defaults.RefreshSkewSeconds);
    CheckNumber(json, "reconnectBaseDelayMs", fields.ReconnectBaseDelayMs, defaults.ReconnectBaseDelayMs);
    CheckNumber(json, "reconnectMaxDelayMs", fields.ReconnectMaxDelayMs, defaults.ReconnectMaxDelayMs);
    CheckNumber(json, "ackTimeoutMs", fields.AckTimeoutMs, defaults.AckTimeoutMs);
}

// Reads the fields back twice, first from the tree in memory and then from its text. If only the
// second reading fails, the fault lies in ToJson or TryParse and not in the keys or in FromJson.
void CheckRoundTrip(const ApiConfigFields& fields)
{
    const JsonValue written = Write(fields);
    Require(SameFields(ApiConfig::FromJson(written), fields), "written fields read back the same");
    JsonValue parsed;
    std::string error;
    Require(JsonValue::TryParse(written.ToJson(), parsed, error), "written fields are JSON text");
    Require(SameFields(ApiConfig::FromJson(parsed), fields), "written text reads back the same");
}

void CheckAddresses(const ApiConfig& config)
{
    const std::string base = config.BaseUrl();
    const std::string_view origin =
        config.UseLocal() ? config.Fields().LocalBaseUrl : config.Fields().BaseUrl;
    // A text of white space alone counts as blank, just as an empty one does. Together with the
    // NormaliseOrigin check below, this also makes NormaliseOrigin give the default for blank
    // text.
    if (Platform::Text::Trim(origin).empty())
        Require(base == ApiConfig::DefaultBaseUrl, "a blank origin is the default one");
    Require(!base.ends_with('/'), "the base URL has no trailing slash");
    Require(ApiConfig::NormaliseOrigin(origin) == base, "the base is the normalised origin in use");
    Require(config.Url("") == base, "an empty path is the origin alone");
    const std::string games = config.Url("games/list");
    // Both spellings, with and without a leading slash, have to give the same URL, so callers may
    // use either.
    Require(games == base + "/games/list" && config.Url("/games/list") == games, "a path gets one slash");
    Require(!config.SocketPath().empty(), "there is always a socket path");

    const std::string socket = config.WebSocketBaseUrl();
    std::string lower = base.substr(0, 8);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower.starts_with("https://"))
        Require(socket == "wss://" + base.substr(8), "https becomes wss");
    else if (lower.starts_with("http://"))
        Require(socket == "ws://" + base.substr(7), "http becomes ws");
    else
        Require(socket == base, "another scheme is left alone");

    const std::optional<AbsoluteUrl> parsed = AbsoluteUrl::Parse(base);
    // Without a parsed http or https base there is no origin to compare, so only the text checks
    // above apply to such a config.
    if (!parsed || parsed->IsWebSocket()) return;
    const std::optional<AbsoluteUrl> request = AbsoluteUrl::Parse(games);
    Require(request && request->Scheme() == parsed->Scheme() && request->Host() == parsed->Host() &&
                request->Port() == parsed->Port(),
            "a request URL stays on the base's origin");
    const std::optional<AbsoluteUrl> live = AbsoluteUrl::Parse(socket);
    // Comparing ports works even when the base names none, since ws shares its default port 80
    // with http, and wss shares 443 with https.
    Require(live && live->IsWebSocket() && live->IsSecure() == parsed->IsSecure() &&
                live->Host() == parsed->Host() && live->Port() == parsed->Port(),
            "the socket URL is the base's origin over a web socket");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JsonValue json;
    std::string error;
    if (!JsonValue::TryParse(Casino::Fuzz::AsText(data, size), json, error)) return 0;
    // The root may be any kind of JSON value, an array or a bare number too; FromJson has to cope
    // with it and CheckReading holds it to the same rules.
    const ApiConfigFields fields = ApiConfig::FromJson(json);
    CheckReading(json, fields);
    CheckRoundTrip(fields);
    CheckAddresses(ApiConfig(fields, "fuzz"));
    ApiConfigFields other = fields;
    // Flipping the flag puts the other origin in use, so one input tests both BaseUrl and
    // LocalBaseUrl whatever its own flag says.
    other.UseLocalhost = !fields.UseLocalhost;
    CheckAddresses(ApiConfig(other, "fuzz"));
    return 0;
}
