#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

// One stored value: a 32-bit integer or a text.
using SettingValue = std::variant<int32_t, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

// The stored settings file format: one flat JSON object whose members are strings or 32-bit
// integers. Anything else is not a settings file. Texts are bytes: they are written as they are
// (quotes, backslashes and control characters escaped) and read back unchanged.
class SettingsJson
{
public:
    // Members in key order, one per line.
    [[nodiscard]] static std::string Write(const SettingMap& values);
    // None when the text is not such an object; error then says what and at which byte. A key
    // given twice keeps its last value.
    [[nodiscard]] static std::optional<SettingMap> Read(std::string_view text, std::string& error);
};

} // namespace Platform
