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
        // from_chars takes no leading '+'; it reads ".5" as "0.5" does.
        const std::string_view number = text.substr(digitsStart, i - digitsStart);
        float value = 0;
        const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
        if (r.ptr != number.data() + number.size()) return std::nullopt;
        if (r.ec == std::errc::result_out_of_range) {
            // Too small for a float reads as zero; too large (a non-zero whole part) is refused.
            const std::string_view whole = number.substr(0, number.find('.'));
            if (whole.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
            value = 0;
        } else if (r.ec != std::errc()) {
            return std::nullopt;
        }
        if (!std::isfinite(value)) return std::nullopt;
        if (digitsStart > 0 && text[0] == '-') value = -value;
        return StyleNumber{value, unit};
    }
};

} // namespace Platform::Ui
