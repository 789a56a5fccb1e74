#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {

// A parsed style sheet (the CSS subset of the Ui README). Parsing never fails: a malformed rule,
// an unknown property or an unsupported selector is skipped and logged with file and line.
class StyleSheet
{
public:
    [[nodiscard]] static std::shared_ptr<StyleSheet> Parse(std::string_view text, std::string_view fileName);
    [[nodiscard]] const std::string& FileName() const;

    // The rest of the interface belongs to the style engine (StyleSheetData.h).
    struct Data;
    explicit StyleSheet(std::unique_ptr<Data> data);
    ~StyleSheet();
    [[nodiscard]] const Data& Contents() const { return *_data; }

private:
    std::unique_ptr<Data> _data;
};

} // namespace Platform::Ui
