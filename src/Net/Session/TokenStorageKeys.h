#pragma once

#include <string_view>

namespace Casino::Net::TokenStorageKeys {

// Stored-settings key of a plain token left by older builds; read once, then deleted.
inline constexpr std::string_view Plain = "casino.auth.refresh";
// Stored-settings key of the sealed token.
inline constexpr std::string_view Sealed = "casino.auth.refresh.v2";
// Browser-storage key of the web build.
inline constexpr std::string_view Web = "casino.auth.refresh.web";

} // namespace Casino::Net::TokenStorageKeys
