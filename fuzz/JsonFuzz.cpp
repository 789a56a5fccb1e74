// libFuzzer target for the JSON tree: any input either fails with an error text or parses to a
// tree whose compact text parses again to the very same text.

#include "Json/JsonValue.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using Casino::Net::JsonValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonValue value;
    std::string error;
    if (!JsonValue::TryParse(text, value, error)) {
        if (error.empty() || !value.IsNull()) std::abort();
        return 0;
    }
    const std::string written = value.ToJson();
    JsonValue again;
    if (!JsonValue::TryParse(written, again, error)) {
        std::fprintf(stderr, "written text does not parse: %s\n", error.c_str());
        std::abort();
    }
    if (again.ToJson() != written) std::abort();
    // Every member that enumeration shows is what its key's lookup finds.
    for (const auto& member : value.GetMembers())
        if (!(value[member.Key] == member.Value)) std::abort();
    return 0;
}
