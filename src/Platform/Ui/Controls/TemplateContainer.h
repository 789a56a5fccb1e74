#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string>
#include <string_view>

namespace Platform::Ui {

// The element a layout document is instantiated into: the document root (which carries
// "theme-root") and each template included inside another document.
class TemplateContainer : public Element
{
public:
    [[nodiscard]] std::string_view TypeName() const override { return "TemplateContainer"; }
    // The document it was built from ("" when it came from text with no file name).
    [[nodiscard]] const std::string& SourcePath() const { return _sourcePath; }
    void SetSourcePath(std::string path) { _sourcePath = std::move(path); }

private:
    std::string _sourcePath;
};

} // namespace Platform::Ui
