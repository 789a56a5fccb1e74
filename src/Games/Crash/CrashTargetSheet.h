#pragma once

#include "Games/Crash/CrashScreen.h"
#include "Platform/Async/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Crash {

// The auto cash-out sheet: a bottom sheet built in code with the typed target, the preset chips,
// a keypad and MANUAL / SET TARGET. One sheet serves both slips; it registers with the modal
// stack while open so the back key closes it, and lives in its host until the layer goes.
class CrashScreen::TargetSheet
{
public:
    static constexpr std::string_view Title = "AUTO CASH-OUT";
    static constexpr std::string_view Note = "The bet exits itself here. Leave it on MANUAL to ride until "
                                             "you tap \u2014 the server still exits you "
                                             "at the forced cash-out your stake bought.";
    static constexpr std::string_view ManualText = "MANUAL";
    static constexpr std::string_view DeleteKey = "DEL";
    static constexpr std::array<std::string_view, 12> Keys = {"1", "2", "3", "4", "5", "6",
                                                              "7", "8", "9", ".", "0", "DEL"};
    // Before "is-entered" is added, so the entry transition runs from the closed look.
    static constexpr int64_t EntryDelayMs = 1;

    // Plays its key presses and registers for the back key through the screen's context.
    TargetSheet(Platform::Ui::Element* host, std::shared_ptr<const Client::Feel::MotionTokens> motion,
                const Client::Framework::GameContext& context);
    ~TargetSheet();
    TargetSheet(const TargetSheet&) = delete;
    TargetSheet& operator=(const TargetSheet&) = delete;

    void Open(Slip& slip);
    void Close();
    void Press(std::string_view key);
    void Confirm();
    void RenderValue();

    [[nodiscard]] Platform::Ui::Element& SheetRoot() const { return *_sheet; }
    [[nodiscard]] const std::string& Typed() const { return _typed; }
    [[nodiscard]] std::string ValueText() const;
    [[nodiscard]] bool IsOpenFor(const Slip& slip) const { return _slip == &slip; }
    [[nodiscard]] bool HasSlip() const { return _slip != nullptr; }

private:
    void Choose(const std::optional<Platform::Decimal>& target);

    std::shared_ptr<Platform::Ui::Element> _sheet;
    std::shared_ptr<Platform::Ui::Label> _value;
    std::shared_ptr<const Client::Feel::MotionTokens> _motion;
    std::shared_ptr<Client::Feel::GameFeedback> _feedback;
    std::shared_ptr<App::SheetStack> _sheets;
    Slip* _slip = nullptr;
    std::string _typed;
    std::vector<Platform::Subscription> _wiring;
    std::optional<Platform::Ui::ScheduledItem> _entering;
    std::optional<Platform::Ui::ScheduledItem> _closing;
};

} // namespace Casino::Games::Crash
