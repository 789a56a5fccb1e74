#pragma once

#include "Feel/Dress/GameIcon.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Client::Feel {

// Turns the symbol marks that screens write into labels ("♠", "✓", "★" ...) into vector icons
// drawn at the label's font size and colour, so they look alike whatever fonts a device has.
// Any other text is shown as plain text. UI thread only.
class GameIcons
{
public:
    GameIcons() = delete;

    // The mark table: each mark is one character; exactly 26 entries.
    [[nodiscard]] static const std::vector<std::pair<std::string, GameIcon>>& Marks();

    // The icon of an exact mark; None for empty or any other text (nothing is trimmed).
    [[nodiscard]] static GameIcon IconFor(std::string_view mark);

    // A known mark becomes its icon (the label's text is emptied); anything else clears the
    // icon and becomes the label's text. Nothing for a null label.
    static void Write(Platform::Ui::Element* label, std::string_view mark);

    // A new label carrying each non-empty class in order, filled by Write.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(std::string_view mark, std::span<const std::string_view> classes);
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Label>
    NewLabel(std::string_view mark, std::initializer_list<std::string_view> classes = {});

    // Binds the element to the icon (None clears it); the same icon again only repaints.
    static void Paint(Platform::Ui::Element* element, GameIcon icon);

    // Unbinds a bound element: its icon painter and fit handler go, its inline width and height
    // return to the style sheet's values, and it repaints. Unbound elements are left alone.
    static void Clear(Platform::Ui::Element* element);

    // Sizes a bound element to an f x f square, f its resolved font size (when above 0).
    static void Fit(Platform::Ui::Element* element);

    // The icon an element is bound to; None when unbound.
    [[nodiscard]] static GameIcon BoundIcon(const Platform::Ui::Element& element);

    // Forgets every binding (tests build fresh trees each time).
    static void ResetForTests();
};

} // namespace Casino::Client::Feel
