#pragma once

#include "ShellKit/IShellScreen.h"
#include "ShellKit/IconGlyph.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Shell {

// The empty-state tab screen ("Starting up", "Lobby unavailable", "Coming up" ...): an icon, a
// title and a body, centred. Showing and hiding it does nothing. UI thread.
class PlaceholderScreen final : public IShellScreen
{
public:
    static constexpr std::string_view kScreenClass = "shell__screen";
    static constexpr std::string_view kPlaceholderClass = "shell__screen--placeholder";
    static constexpr std::string_view kEmptyName = "empty";
    static constexpr std::string_view kIconClass = "empty__icon";
    static constexpr std::string_view kTitleClass = "empty__title";
    static constexpr std::string_view kBodyClass = "empty__body";

    // Root > "empty" > icon painted with the glyph (classes "empty__icon" and "icon"), the title
    // label and the body label. The texts are shown as plain text.
    PlaceholderScreen(std::string_view title, std::string_view body, IconGlyph glyph);

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const override { return _root; }
    void OnShown() override {}
    void OnHidden() override {}

private:
    std::shared_ptr<Platform::Ui::Element> _root;
};

} // namespace Casino::Shell
