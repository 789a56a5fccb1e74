#pragma once

#include "Platform/Ui/Controls/TextField.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Casino::App {

class FormField;

// What an input is for, and so which soft keyboard the phone shows for it.
enum class KeyboardProfile : int32_t
{
    Money = 0,
    Digits = 1,
    Identifier = 2,
    Address = 3,
    Name = 4
};

// Picks an input's soft keyboard and turns autocorrection off for it. UI thread only.
class Keyboards
{
public:
    Keyboards() = delete;

    // Nothing for a missing field or input.
    static void Apply(const FormField* field, KeyboardProfile profile);
    static void Apply(Platform::Ui::TextField* input, KeyboardProfile profile);
    [[nodiscard]] static Platform::Ui::KeyboardType TypeFor(KeyboardProfile profile);
    // The text without any white-space character (pasted references and addresses).
    [[nodiscard]] static std::string StripWhitespace(std::string_view text);
};

} // namespace Casino::App
