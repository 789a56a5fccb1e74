// libFuzzer target for the stored settings file. The input is read as a settings file: a
// refusal says what and at which byte; an accepted file writes back to text that reads to the
// same values and writes again to the very same text. The input's lines are also taken as
// "key<TAB>value" settings (a value of digits an integer), whose bytes must survive a write and
// a read unchanged.

#include "FuzzSupport.h"
#include "Platform/Store/SettingsJson.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Casino::Fuzz::Require;
using Platform::SettingMap;
using Platform::SettingsJson;

namespace {

constexpr std::size_t kMostSettings = 32;

void CheckWritten(const SettingMap& values)
{
    const std::string text = SettingsJson::Write(values);
    std::string error;
    const std::optional<SettingMap> again = SettingsJson::Read(text, error);
    if (!again) std::fprintf(stderr, "written settings refused: %s\n", error.c_str());
    Require(again.has_value(), "written settings read back");
    Require(*again == values, "written settings read back to the same values");
    Require(SettingsJson::Write(*again) == text, "written settings write again to the same text");
}

void CheckFile(std::string_view text)
{
    std::string error;
    const std::optional<SettingMap> values = SettingsJson::Read(text, error);
    if (!values) {
        Require(!error.empty(), "a refused file says why");
        Require(error.find(" at byte ") != std::string::npos, "a refused file says where");
        return;
    }
    CheckWritten(*values);
}

void CheckLines(std::string_view text)
{
    SettingMap values;
    for (const std::string_view line : Casino::Fuzz::SplitParts(text, "\n")) {
        if (values.size() == kMostSettings) break;
        const std::size_t tab = line.find('\t');
        const std::string key(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            values[key] = std::string();
            continue;
        }
        const std::string_view value = line.substr(tab + 1);
        if (const std::optional<int32_t> number = Casino::Fuzz::ReadInteger<int32_t>(value))
            values[key] = *number;
        else
            values[key] = std::string(value);
    }
    CheckWritten(values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Casino::Fuzz::AsText(data, size);
    CheckFile(text);
    CheckLines(text);
    return 0;
}
