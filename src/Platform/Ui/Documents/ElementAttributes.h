#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Ui {

// The attributes of one element of a layout document, as its type's factory sees them, with
// where they came from so a bad value can be reported with file and line.
class ElementAttributes
{
public:
    using Attribute = std::pair<std::string, std::string>;

    ElementAttributes(std::span<const Attribute> attributes, std::string_view fileName, int line)
        : _attributes(attributes), _fileName(fileName), _line(line)
    {
    }

    // The first attribute of that name (names are case-sensitive), or none.
    [[nodiscard]] std::optional<std::string_view> Get(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const { return Get(name).has_value(); }
    // "true" / "false" (any case); anything else is logged and gives none.
    [[nodiscard]] std::optional<bool> GetBool(std::string_view name) const;
    // A whole decimal number; anything else is logged and gives none.
    [[nodiscard]] std::optional<int> GetInt(std::string_view name) const;
    // One of the given spellings (compared in any case), as its index; anything else is logged.
    [[nodiscard]] std::optional<std::size_t> GetChoice(std::string_view name,
                                                       std::span<const std::string_view> choices) const;

    [[nodiscard]] std::span<const Attribute> All() const { return _attributes; }
    [[nodiscard]] std::string_view FileName() const { return _fileName; }
    [[nodiscard]] int Line() const { return _line; }
    // Logs "file:line: message".
    void Warn(std::string_view message) const;
    // Case-insensitive ASCII comparison, as attribute keywords are read.
    [[nodiscard]] static bool KeywordEquals(std::string_view a, std::string_view b);

private:
    std::span<const Attribute> _attributes;
    std::string_view _fileName;
    int _line;
};

} // namespace Platform::Ui
