#pragma once

#include "Json/JsonValue.h"

#include <optional>
#include <string>

namespace Casino::Models {

// The login form as it goes on the wire. Fields are set by the caller.
struct LoginRequest
{
    std::optional<std::string> Username;
    std::optional<std::string> Password;

    // {"username", "password"}, both always written (JSON null when missing).
    Net::JsonValue ToJson() const;
    // "LoginRequest(username=...)": never the password.
    std::string ToString() const;
};

// The registration form as it goes on the wire. Fields are set by the caller.
struct RegisterRequest
{
    std::optional<std::string> Username;
    std::optional<std::string> Password;
    std::optional<std::string> Email;
    std::optional<std::string> Phone;
    // yyyy-MM-dd.
    std::optional<std::string> Birthdate;
    std::optional<std::string> CountryCode;

    // "username", "password", "birthdate" always (JSON null when missing), then "email",
    // "phone" and "countryCode" only when neither missing nor empty.
    Net::JsonValue ToJson() const;
    // "RegisterRequest(username=...)": never the password.
    std::string ToString() const;
};

} // namespace Casino::Models
