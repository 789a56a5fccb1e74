/*
 * Keeps one text, and a change to it asks for new layout and painting.
 */
#include "Platform/Ui/Controls/Label.h"

namespace Platform::Ui {

Label::Label(std::string text) : _text(std::move(text)) {}

void Label::SetText(std::string text)
{
    if (text == _text) return;
    _text = std::move(text);
    MarkLayoutDirty();
    MarkDirtyRepaint();
}

} // namespace Platform::Ui
