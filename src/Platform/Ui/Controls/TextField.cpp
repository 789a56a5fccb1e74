/*
 * Edits a single line of UTF-8 text, keeping the caret as a byte offset and showing it to callers
 * in UTF-16 units. Keys reach HandleKey through ExecuteDefaultAction; typing, deleting and
 * SetValue all end in Edit, which stores the text and caret, refreshes the inner TextInput and
 * then sends the change event. The inner element holds only the displayed text, masked for a
 * password, and its paint callback leads back to PaintCaret. Caret offsets have to stay on
 * sequence boundaries, so movement and deletion go through the boundary helpers.
 */
#include "Platform/Ui/Controls/TextField.h"

#include "Platform/Core/Utf16.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

namespace {

constexpr float kCaretWidth = 1.0f;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDeleteControl = 0x7F;

// At least 1 even when nothing decodes, because the loops below advance by this amount and a zero
// would keep them from ending.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    return std::max<std::size_t>(1, Utf16::DecodeAt(text, at).ByteLength);
}

// The start of the sequence that ends at `at` (walking forward, so stray bytes count as one each).
std::size_t PreviousBoundary(std::string_view text, std::size_t at)
{
    // For "aé" (3 bytes) and `at` = 3, position goes 0, 1, 3 while previous trails it, giving 1.
    // With `at` = 0 the loop doesn't run and the result is 0.
    std::size_t position = 0, previous = 0;
    while (position < at) {
        previous = position;
        position += SequenceLength(text, position);
    }
    return previous;
}

std::size_t NextBoundary(std::string_view text, std::size_t at)
{
    return at < text.size() ? std::min(text.size(), at + SequenceLength(text, at)) : text.size();
}

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += SequenceLength(text, at))
        ++count;
    return count;
}

// Repeats the mask once per code point, not per byte, so PaintCaret can mask just the text before
// the caret and measure it against what is shown.
std::string Masked(std::string_view text, char32_t mask)
{
    std::string one;
    Utf16::AppendCodePoint(one, mask);
    std::string all;
    for (std::size_t n = CodePointCount(text); n > 0; --n)
        all += one;
    return all;
}

// Typed text without control characters (a single-line field has no use for them) or
// undecodable bytes, cut to at most `units` UTF-16 code units without splitting a character.
std::string Printable(std::string_view text, std::size_t units)
{
    std::string kept;
    std::size_t used = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf16::Sequence sequence = Utf16::DecodeAt(text, at);
        const std::size_t length = std::max<std::size_t>(1, sequence.ByteLength);
        const bool printable =
            sequence.Valid && sequence.CodePoint >= kFirstPrintable && sequence.CodePoint != kDeleteControl;
        if (printable) {
            // Stops at the first character that doesn't fit instead of skipping it, so later,
            // shorter ones can't slip in. With 1 unit left, an emoji of 2 units ends the loop.
            if (used + sequence.Units > units) break;
            used += sequence.Units;
            kept.append(text.substr(at, length));
        }
        at += length;
    }
    return kept;
}

} // namespace

TextField::TextField(std::string value) : _input(std::make_shared<TextInput>()), _value(std::move(value))
{
    AddClass("text-field");
    SetFocusable(true);
    _input->AddClass("text-field__input");
    Add(_input);
    _caretByte = _value.size();
    // Reaches the field through the tree, so the inner element never holds a raw owner pointer.
    _input->AddPaintCallback([](MeshGenerationContext& context) {
        if (auto* field = dynamic_cast<TextField*>(context.VisualElement().Parent()))
            field->PaintCaret(context);
    });
    RefreshDisplay();
}

void TextField::SetValue(std::string value)
{
    if (value == _value) return;
    // npos is past any length, so Edit clamps the caret to the end of the new value.
    Edit(std::move(value), std::string::npos);
}

void TextField::SetValueWithoutNotify(std::string value)
{
    _value = std::move(value);
    _caretByte = _value.size();
    RefreshDisplay();
}

void TextField::SetIsPasswordField(bool password)
{
    if (password == _password) return;
    _password = password;
    RefreshDisplay();
}

void TextField::SetMaskChar(char32_t mask)
{
    if (mask == _maskChar) return;
    _maskChar = mask;
    RefreshDisplay();
}

std::size_t TextField::CaretIndex() const
{
    return Utf16::CodeUnitOffset(_value, _caretByte);
}

void TextField::SetCaretIndex(std::size_t index)
{
    _caretByte = Utf16::ByteOffset(_value, index);
    _input->MarkDirtyRepaint();
}

void TextField::ExecuteDefaultAction(EventBase& event)
{
    switch (event.Type()) {
    case EventType::KeyDown:
        HandleKey(static_cast<KeyDownEvent&>(event));
        break;
    case EventType::FocusIn:
    case EventType::FocusOut:
        // The inner area mirrors the focus so sheets can style ".text-field__input:focus".
        _input->SetPseudoState(PseudoState::Focus, event.Type() == EventType::FocusIn);
        _input->MarkDirtyRepaint();
        break;
    default:
        break;
    }
}

// Editing keys return early because Edit already repaints; caret keys break to the shared repaint
// at the end, as they leave the text unchanged.
void TextField::HandleKey(KeyDownEvent& event)
{
    switch (event.Key) {
    case KeyCode::Return:
        Submitted.Raise();
        return;
    case KeyCode::Backspace:
        if (_caretByte > 0) {
            const std::size_t from = PreviousBoundary(_value, _caretByte);
            Edit(_value.substr(0, from) + _value.substr(_caretByte), from);
        }
        return;
    case KeyCode::Delete:
        if (_caretByte < _value.size())
            Edit(_value.substr(0, _caretByte) + _value.substr(NextBoundary(_value, _caretByte)), _caretByte);
        return;
    case KeyCode::Left:
        _caretByte = PreviousBoundary(_value, _caretByte);
        break;
    case KeyCode::Right:
        _caretByte = NextBoundary(_value, _caretByte);
        break;
    case KeyCode::Home:
        _caretByte = 0;
        break;
    case KeyCode::End:
        _caretByte = _value.size();
        break;
    default:
        if (!event.Text.empty() && !event.Control && !event.Alt) Insert(event.Text);
        return;
    }
    _input->MarkDirtyRepaint();
}

void TextField::Insert(std::string_view text)
{
    std::size_t room = std::string::npos;
    if (_maxLength != kNoMaxLength) {
        // Room is what the limit leaves in UTF-16 units: limit 5 with 4 used gives 1. A value set
        // by code may already exceed the limit, so the comparison keeps the unsigned subtraction
        // from wrapping.
        const std::size_t used = Utf16::Length(_value);
        const auto limit = static_cast<std::size_t>(_maxLength);
        room = used < limit ? limit - used : 0;
    }
    const std::string kept = Printable(text, room);
    if (kept.empty()) return;
    Edit(_value.substr(0, _caretByte) + kept + _value.substr(_caretByte), _caretByte + kept.size());
}

void TextField::Edit(std::string value, std::size_t caretByte)
{
    // The value, caret and display are updated before the event goes out, so a handler that reads
    // the field sees the new state.
    const std::string previous = std::exchange(_value, std::move(value));
    _caretByte = std::min(caretByte, _value.size());
    RefreshDisplay();
    if (previous == _value) return;
    ChangeStringEvent change;
    change.PreviousValue = previous;
    change.NewValue = _value;
    SendEvent(change);
}

void TextField::RefreshDisplay()
{
    _input->SetDisplayText(_password ? Masked(_value, _maskChar) : _value);
    // Repaints even if the displayed text is the same: replacing "ab" with "cd" in a password
    // field leaves the mask unchanged, yet the caret may have moved.
    _input->MarkDirtyRepaint();
}

void TextField::PaintCaret(MeshGenerationContext& context)
{
    Panel* panel = GetPanel();
    if (!CaretVisible() || !panel) return;
    const Rect content = _input->ContentRect();
    if (!std::isfinite(content.Width) || !std::isfinite(content.Height)) return;
    const ComputedStyle& style = _input->Computed();
    const std::string_view before = std::string_view(_value).substr(0, _caretByte);
    const std::string prefix = _password ? Masked(before, _maskChar) : std::string(before);
    ITextMeasurer& measurer = panel->TextMeasurer();
    const Vec2 prefixSize = measurer.Measure(prefix, style, kUndefined);
    const Vec2 textSize = measurer.Measure(DisplayText(), style, kUndefined);
    const float lineHeight = std::max(prefixSize.Y, textSize.Y);

    // The prefix width is the caret's distance from the start of the text; alignment then adds the
    // free space before the text. For content 100 wide, text 40 and prefix 10, centring gives 10 +
    // 30 = 40 and right alignment 10 + 60 = 70.
    float x = content.X + prefixSize.X;
    if (style.TextAlign == TextAlign::Center)
        x += (content.Width - textSize.X) / 2;
    else if (style.TextAlign == TextAlign::Right)
        x += content.Width - textSize.X;
    float y = content.Y;
    if (style.VerticalAlign == VerticalAlign::Middle)
        y += (content.Height - lineHeight) / 2;
    else if (style.VerticalAlign == VerticalAlign::Bottom)
        y += content.Height - lineHeight;

    Painter2D& painter = context.Painter();
    painter.BeginPath();
    painter.MoveTo({x, y});
    painter.LineTo({x, y + lineHeight});
    painter.SetStrokeColor(style.Color);
    painter.SetLineWidth(kCaretWidth);
    painter.Stroke();
}

} // namespace Platform::Ui
