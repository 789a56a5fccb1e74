/*
 * Builds the JSON bodies of the two forms and prints them by user name alone, so that printing a
 * request does not expose its password.
 */
#include "Models/SignInRequests.h"

namespace Casino::Models {

Net::JsonValue LoginRequest::ToJson() const
{
    Net::JsonValue json = Net::JsonValue::Object();
    json.Set("username", Username).Set("password", Password);
    return json;
}

std::string LoginRequest::ToString() const
{
    // A missing user name prints like an empty one, as "LoginRequest(username=)".
    return "LoginRequest(username=" + Username.value_or(std::string()) + ")";
}

Net::JsonValue RegisterRequest::ToJson() const
{
    Net::JsonValue json = Net::JsonValue::Object();
    json.Set("username", Username).Set("password", Password).Set("birthdate", Birthdate);
    json.SetIfPresent("email", Email).SetIfPresent("phone", Phone).SetIfPresent("countryCode", CountryCode);
    return json;
}

std::string RegisterRequest::ToString() const
{
    return "RegisterRequest(username=" + Username.value_or(std::string()) + ")";
}

} // namespace Casino::Models
