#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// A caller handed an argument that the operation cannot take. The message reads as .NET's:
// the reason, then " (Parameter 'name')" when a parameter is named.
class ArgumentException : public std::invalid_argument
{
public:
    explicit ArgumentException(std::string_view message, std::string_view paramName = {})
        : std::invalid_argument(Compose(message, paramName)), _paramName(paramName)
    {
    }

    const std::string& ParamName() const { return _paramName; }

private:
    static std::string Compose(std::string_view message, std::string_view paramName)
    {
        std::string text(message);
        if (!paramName.empty()) {
            text += " (Parameter '";
            text += paramName;
            text += "')";
        }
        return text;
    }

    std::string _paramName;
};

class ArgumentNullException : public ArgumentException
{
public:
    explicit ArgumentNullException(std::string_view paramName, std::string_view message = kDefaultMessage)
        : ArgumentException(message, paramName)
    {
    }

    static constexpr std::string_view kDefaultMessage = "Value cannot be null.";
};

class ArgumentOutOfRangeException : public ArgumentException
{
public:
    explicit ArgumentOutOfRangeException(std::string_view paramName,
                                         std::string_view message = kDefaultMessage)
        : ArgumentException(message, paramName)
    {
    }

    static constexpr std::string_view kDefaultMessage = "Specified argument was out of the range of valid values.";
};

} // namespace Platform
