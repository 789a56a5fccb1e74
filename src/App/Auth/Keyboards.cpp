/*
 * Sets up text inputs for typing on a phone and removes white space from text. Both Apply
 * overloads end in the input version, which asks TypeFor for the keyboard; StripWhitespace stands
 * apart and never touches an input.
 */
#include "App/Auth/Keyboards.h"

#include "App/Auth/FormField.h"
#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"

namespace Casino::App {

void Keyboards::Apply(const FormField* field, KeyboardProfile profile)
{
    if (field != nullptr) Apply(&field->Input(), profile);
}

void Keyboards::Apply(Platform::Ui::TextField* input, KeyboardProfile profile)
{
    if (input == nullptr) return;
    input->SetKeyboard(TypeFor(profile));
    input->SetAutoCorrection(false);
}

Platform::Ui::KeyboardType Keyboards::TypeFor(KeyboardProfile profile)
{
    switch (profile) {
    case KeyboardProfile::Money:
        return Platform::Ui::KeyboardType::Decimal;
    case KeyboardProfile::Digits:
        return Platform::Ui::KeyboardType::Numeric;
    case KeyboardProfile::Identifier:
    case KeyboardProfile::Address:
        return Platform::Ui::KeyboardType::Email;
    case KeyboardProfile::Name:
        // Name leaves the switch for the default keyboard, as would a number outside the enum.
        break;
    }
    return Platform::Ui::KeyboardType::Default;
}

std::string Keyboards::StripWhitespace(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Decoding whole sequences lets white space wider than one byte be dropped whole. "AB 12"
        // gives "AB12", and the length of at least 1 keeps the loop moving on malformed bytes.
        const Platform::Utf16::Sequence sequence = Platform::Utf16::DecodeAt(text, at);
        // A byte that starts no sequence is kept as it is.
        const std::size_t length = sequence.ByteLength == 0 ? 1 : sequence.ByteLength;
        if (!(sequence.Valid && Platform::Text::IsWhiteSpace(sequence.CodePoint)))
            kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

} // namespace Casino::App
