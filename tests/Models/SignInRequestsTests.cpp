/*
 * Pins the JSON text that two sign-in request records write and the short text they give for
 * display. Expectations compare whole strings, so member order, quote escaping and the choice
 * between writing null and leaving a member out are fixed together.
 */
#include "Models/SignInRequests.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Models {
namespace {

TEST(LoginRequestWriting, WritesBothMembersAlways)
{
    LoginRequest login;
    login.Username = "asha";
    login.Password = "p\"w";
    EXPECT_EQ(login.ToJson().ToJson(), R"({"username":"asha","password":"p\"w"})");
    login.Password.reset();
    EXPECT_EQ(login.ToJson().ToJson(), R"({"username":"asha","password":null})");
    login.Username = "";
    EXPECT_EQ(login.ToJson().ToJson(), R"({"username":"","password":null})");
}

TEST(RegisterRequestWriting, WritesTheRequiredMembersThenOnlyTheGivenOptionalOnes)
{
    RegisterRequest form;
    form.Username = "asha";
    form.Password = "pw";
    form.Email = "a@example.com";
    form.Phone = "+911234";
    form.Birthdate = "1990-01-31";
    form.CountryCode = "IN";
    EXPECT_EQ(form.ToJson().ToJson(), R"({"username":"asha","password":"pw","birthdate":"1990-01-31",)"
                                      R"("email":"a@example.com","phone":"+911234","countryCode":"IN"})");

    // An empty email or phone is left out just like an unset one, and countryCode then follows
    // birthdate directly.
    form.Email = "";
    form.Phone = "";
    EXPECT_EQ(form.ToJson().ToJson(),
              R"({"username":"asha","password":"pw","birthdate":"1990-01-31","countryCode":"IN"})");

    RegisterRequest bare;
    bare.Username = "b";
    EXPECT_EQ(bare.ToJson().ToJson(), R"({"username":"b","password":null,"birthdate":null})");
}

TEST(SignInRequestText, ShowsOnlyTheUserName)
{
    LoginRequest login;
    login.Username = "asha";
    login.Password = "hunter2";
    EXPECT_EQ(login.ToString(), "LoginRequest(username=asha)");

    RegisterRequest form;
    form.Username = "ravi";
    // Password and email are filled in so that the exact match fails if either one reaches the
    // text.
    form.Password = "hunter2";
    form.Email = "r@example.com";
    EXPECT_EQ(form.ToString(), "RegisterRequest(username=ravi)");
    // An unset user name shows as nothing after the equals sign, not as null.
    EXPECT_EQ(RegisterRequest{}.ToString(), "RegisterRequest(username=)");
}

} // namespace
} // namespace Casino::Models
