#pragma once
// The bodies of the development server's deal controls (tests/server/README.md, "/__control/"):
// the cards a game deals next, pinned so that a flow can assert the one outcome they make.

#include "Json/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Casino::AppLevel {

// Card codes ("Ts", "8d") as a JSON array, in the order given.
[[nodiscard]] inline Net::JsonValue CardCodes(const std::vector<std::string>& codes)
{
    Net::JsonValue array = Net::JsonValue::Array();
    for (const auto& code : codes)
        array.Add(Net::JsonValue::Str(code));
    return array;
}

// A control's body that changes the one setting named.
[[nodiscard]] inline Net::JsonValue Setting(std::string_view name, const Net::JsonValue& value)
{
    Net::JsonValue body = Net::JsonValue::Object();
    body.Set(name, value);
    return body;
}

} // namespace Casino::AppLevel
