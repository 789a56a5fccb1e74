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
        : ArgumentException(message, paramName, {})
    {
    }

    const std::string& ParamName() const { return _paramName; }

protected:
    // `tail` follows the parameter note (the out-of-range error's actual value).
    ArgumentException(std::string_view message, std::string_view paramName, std::string_view tail)
        : std::invalid_argument(Compose(message, paramName, tail)), _paramName(paramName)
    {
    }

private:
    static std::string Compose(std::string_view message, std::string_view paramName, std::string_view tail)
    {
        std::string text(message);
        if (!paramName.empty()) {
            text += " (Parameter '";
            text += paramName;
            text += "')";
        }
        text += tail;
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
    // Carries the offending value: the message then ends "\nActual value was <value>.".
    ArgumentOutOfRangeException(std::string_view paramName, std::string_view actualValue,
                                std::string_view message)
        : ArgumentException(message, paramName, "\nActual value was " + std::string(actualValue) + "."),
          _actualValue(actualValue)
    {
    }

    const std::string& ActualValue() const { return _actualValue; }

    static constexpr std::string_view kDefaultMessage =
        "Specified argument was out of the range of valid values.";

private:
    std::string _actualValue;
};

} // namespace Platform
