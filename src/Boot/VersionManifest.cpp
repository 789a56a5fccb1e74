/*
 * Reads the update manifest from JSON text and tells whether its content can be used. Parse
 * returns nothing when the text is not a JSON object; a member of the wrong kind is logged and
 * skipped, so one bad field does not discard the others. Parse does not call IsUsable, so a
 * manifest it returns may still have a blank version or link.
 */
#include "Boot/VersionManifest.h"

#include "Json/JsonValue.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Text.h"

namespace Casino::Boot {

namespace {

using Net::JsonValue;

void WrongKind(std::string_view key, std::string_view wanted)
{
    Platform::Log::Warning("[update] manifest member \"" + std::string(key) + "\" is not " +
                           std::string(wanted) + "; ignored");
}

// JSON null counts as absent; any other kind than a string is a fault of the publisher.
void ReadString(const JsonValue& json, std::string_view key, std::string& field)
{
    const JsonValue member = json[key];
    // Leaves the field at its default without a warning.
    if (member.IsNull()) return;
    if (!member.IsString()) return WrongKind(key, "a string");
    field = std::string(member.RawText());
}

// The lenient reader would cut 42.5 or 4.2e1 to 42; a code is a plain whole number or nothing.
bool IsWholeNumber(const JsonValue& value)
{
    if (!value.IsNumber()) return false;
    std::string_view lexeme = value.RawText();
    // A minus is allowed, so -3 counts as whole; 4.2e1 fails on its dot and 1e3 on its e.
    if (lexeme.starts_with('-')) lexeme.remove_prefix(1);
    return !lexeme.empty() && lexeme.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

bool VersionManifest::IsUsable() const
{
    if (Platform::Text::IsNullOrWhiteSpace(Version) || Platform::Text::IsNullOrWhiteSpace(Url)) return false;
    // Looks at the prefix alone; the host and path are not examined here.
    return Url.size() >= kHttpsPrefix.size() &&
           Platform::Text::EqualsOrdinalIgnoreCase(std::string_view(Url).substr(0, kHttpsPrefix.size()),
                                                   kHttpsPrefix);
}

std::optional<VersionManifest> VersionManifest::Parse(std::string_view json)
{
    JsonValue root;
    std::string error;
    if (!JsonValue::TryParse(json, root, error)) {
        Platform::Log::Warning("[update] manifest is not valid JSON: " + error);
        return std::nullopt;
    }
    if (!root.IsObject()) {
        Platform::Log::Warning("[update] manifest is not valid JSON: the document is not an object");
        return std::nullopt;
    }
    VersionManifest manifest;
    ReadString(root, "version", manifest.Version);
    ReadString(root, "url", manifest.Url);
    ReadString(root, "sha256", manifest.Sha256);
    ReadString(root, "notes", manifest.Notes);
    if (const JsonValue code = root["versionCode"]; !code.IsNull()) {
        // The lexeme is tested first, so a number with a fraction never reaches AsNullableInt. If
        // that call yields no value, the same warning is logged and VersionCode stays 0.
        const std::optional<int32_t> whole = IsWholeNumber(code) ? code.AsNullableInt() : std::nullopt;
        if (whole)
            manifest.VersionCode = *whole;
        else
            WrongKind("versionCode", "a whole number");
    }
    if (const JsonValue mandatory = root["mandatory"]; !mandatory.IsNull()) {
        if (mandatory.IsBool())
            manifest.Mandatory = mandatory.AsBool(false);
        else
            WrongKind("mandatory", "true or false");
    }
    return manifest;
}

} // namespace Casino::Boot
