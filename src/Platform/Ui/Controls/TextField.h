#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Ui/Controls/TextInput.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {

// The soft keyboard a phone shows for a field; the desktop only stores it.
enum class KeyboardType : uint8_t
{
    Default,
    Numeric,
    Decimal,
    Email,
    Phone
};

// A single-line text input. The field itself takes the focus (so Focus() on it works and its
// FocusIn/FocusOut tell when editing starts and ends); typing goes to the caret, and the inner
// TextInput shows the text and accepts extra children. Lengths and the caret count UTF-16 code
// units, as the screens count text.
class TextField : public Element
{
public:
    static constexpr char32_t kDefaultMaskChar = U'*';
    static constexpr int kNoMaxLength = -1;

    explicit TextField(std::string value = {});

    [[nodiscard]] std::string_view TypeName() const override { return "TextField"; }

    [[nodiscard]] const std::string& Value() const { return _value; }
    // Raises ChangeStringEvent when the value changes. Neither setter applies MaxLength (that
    // limits typing only); both put the caret at the end.
    void SetValue(std::string value);
    void SetValueWithoutNotify(std::string value);

    [[nodiscard]] bool IsPasswordField() const { return _password; }
    void SetIsPasswordField(bool password);
    [[nodiscard]] char32_t MaskChar() const { return _maskChar; }
    void SetMaskChar(char32_t mask);
    [[nodiscard]] KeyboardType Keyboard() const { return _keyboard; }
    void SetKeyboard(KeyboardType keyboard) { _keyboard = keyboard; }
    [[nodiscard]] bool AutoCorrection() const { return _autoCorrection; }
    void SetAutoCorrection(bool on) { _autoCorrection = on; }
    // Most UTF-16 code units typing may reach; kNoMaxLength for no limit.
    [[nodiscard]] int MaxLength() const { return _maxLength; }
    void SetMaxLength(int maxLength) { _maxLength = maxLength < 0 ? kNoMaxLength : maxLength; }

    // What the field shows: the value, or one mask character per character of it.
    [[nodiscard]] const std::string& DisplayText() const { return _input->DisplayText(); }
    [[nodiscard]] TextInput* TextInputElement() const { return _input.get(); }
    [[nodiscard]] std::size_t CaretIndex() const; // UTF-16 code units before the caret
    void SetCaretIndex(std::size_t index);
    // The caret shows while the field has the focus.
    [[nodiscard]] bool CaretVisible() const { return HasFocus(); }

    // Return pressed while the field has the focus.
    Platform::Event<> Submitted;

    void ExecuteDefaultAction(EventBase& event) override;

private:
    void HandleKey(KeyDownEvent& event);
    void Insert(std::string_view text);
    void Edit(std::string value, std::size_t caretByte);
    void RefreshDisplay();
    void PaintCaret(MeshGenerationContext& context);

    std::shared_ptr<TextInput> _input;
    std::string _value;
    std::size_t _caretByte = 0; // always on a sequence boundary of _value
    bool _password = false;
    char32_t _maskChar = kDefaultMaskChar;
    KeyboardType _keyboard = KeyboardType::Default;
    bool _autoCorrection = true;
    int _maxLength = kNoMaxLength;
};

} // namespace Platform::Ui
