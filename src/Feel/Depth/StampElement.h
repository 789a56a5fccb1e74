#pragma once

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Casino::Client::Feel {

// The win/loss stamp that lands over a result: a word over a value, in a register class, whose
// landing transition ("is-landed") replays on every Land.
class StampElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "stamp";
    static constexpr std::string_view LandedClass = "is-landed";
    static constexpr std::array<std::string_view, 2> Registers{"stamp--loss", "stamp--win"};

    StampElement();

    [[nodiscard]] std::string_view TypeName() const override { return "StampElement"; }

    // Sets both texts and the register, and lands again on the next scheduler tick.
    void Land(std::string_view word, std::string_view value, std::string_view registerClass);
    void Hide();

    [[nodiscard]] Platform::Ui::Label& Word() const { return *_word; }
    [[nodiscard]] Platform::Ui::Label& Value() const { return *_value; }

private:
    std::shared_ptr<Platform::Ui::Label> _word;
    std::shared_ptr<Platform::Ui::Label> _value;
    std::optional<Platform::Ui::ScheduledItem> _landing;
};

} // namespace Casino::Client::Feel
