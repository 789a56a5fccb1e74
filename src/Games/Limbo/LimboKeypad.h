#pragma once

#include "GameKit/Framework/GameContext.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Limbo {

// The target keypad sheet: a scrim, a panel with the title, the typed value, the note, twelve keys
// ("1" to "9", ".", "0", "DEL") and CANCEL / SET TARGET. Typing follows LimboTargetRules::Press
// (the integer part unbounded); SET TARGET hands the text read as a decimal to the screen (an
// unreadable one reads 0) and closes. Built once into its host; registered on the sheet stack
// while open, so the back key closes it. Main thread.
class LimboKeypad
{
public:
    using Confirmed = std::function<void(const Platform::Decimal&)>;

    LimboKeypad(Platform::Ui::Element& host, const Client::Framework::GameContext& context,
                std::shared_ptr<const Client::Feel::MotionTokens> motion, Platform::LifetimeWatch alive,
                Confirmed onConfirm);
    ~LimboKeypad();
    LimboKeypad(const LimboKeypad&) = delete;
    LimboKeypad& operator=(const LimboKeypad&) = delete;

    // Starts from the current target's text.
    void Open(std::string_view text);
    void Press(std::string_view key);
    void Confirm();
    void Close();

    // On screen ("is-open"), closing included.
    [[nodiscard]] bool IsOpen() const;
    // Opened and not closed since.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] const std::string& Typed() const { return _typed; }
    [[nodiscard]] Platform::Ui::Element* Sheet() const { return _sheet.get(); }
    // The key whose label reads key ("DEL" for delete), or null.
    [[nodiscard]] Platform::Ui::Button* Key(std::string_view key) const;
    [[nodiscard]] Platform::Ui::Button* CancelButton() const { return _cancel.get(); }
    [[nodiscard]] Platform::Ui::Button* ConfirmButton() const { return _confirm.get(); }

private:
    void Build(Platform::Ui::Element& host);
    void RenderValue();
    std::shared_ptr<Platform::Ui::Button> NewButton(std::string_view text,
                                                    std::initializer_list<std::string_view> classes,
                                                    std::string_view labelClass);

    const Client::Framework::GameContext& _context;
    std::shared_ptr<const Client::Feel::MotionTokens> _motion;
    Platform::LifetimeWatch _alive;
    Confirmed _onConfirm;
    std::shared_ptr<Platform::Ui::Element> _sheet;
    std::shared_ptr<Platform::Ui::Label> _value;
    std::vector<std::pair<std::string, std::shared_ptr<Platform::Ui::Button>>> _keys;
    std::shared_ptr<Platform::Ui::Button> _cancel;
    std::shared_ptr<Platform::Ui::Button> _confirm;
    std::vector<Platform::Subscription> _clicks;
    std::string _typed;
    // Open until closed; the entrance and exit timers read it, so a quick close or reopen wins.
    std::shared_ptr<bool> _shown = std::make_shared<bool>(false);
};

} // namespace Casino::Games::Limbo
