#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace Platform::Ui {

// A CSS number with its unit ("12.5px", "-3", "50%", ".2s"). No exponents: "1e3" is not ours.
struct StyleNumber
{
    float Value = 0;
    std::string_view Unit; // "" for a bare number

    [[nodiscard]] static std::optional<StyleNumber> Parse(std::string_view text)
    {
        std::size_t i = 0;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t digitsStart = i;
        bool digits = false;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, digits = true;
        if (i < text.size() && text[i] == '.') {
            ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i, digits = true;
        }
        if (!digits) return std::nullopt;
        const std::string_view unit = text.substr(i);
        if (unit != "%")
            for (char c : unit)
                if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
        // from_chars takes no leading '+' and wants a digit before '.'.
        std::string_view number = text.substr(digitsStart, i - digitsStart);
        float value = 0;
        if (number.front() == '.') {
            float fraction = 0;
            const auto r = std::from_chars(number.data() + 1, number.data() + number.size(), fraction);
            if (r.ec != std::errc() || r.ptr != number.data() + number.size()) return std::nullopt;
            value = fraction / std::pow(10.0f, static_cast<float>(number.size() - 1));
        } else {
            const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
            if (r.ec != std::errc() || r.ptr != number.data() + number.size()) return std::nullopt;
        }
        if (!std::isfinite(value)) return std::nullopt;
        if (digitsStart > 0 && text[0] == '-') value = -value;
        return StyleNumber{value, unit};
    }
};

} // namespace Platform::Ui
