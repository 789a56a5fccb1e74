/*
 * Stores new display text and requests layout and repaint, skipping both when it is equal.
 */
#include "Platform/Ui/Controls/TextInput.h"

namespace Platform::Ui {

void TextInput::SetDisplayText(std::string text)
{
    if (text == _displayText) return;
    _displayText = std::move(text);
    MarkLayoutDirty();
    MarkDirtyRepaint();
}

} // namespace Platform::Ui
