#pragma once

#include "Feel/HeatTier.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Client::Framework {

// The binding of a screen's live multiplier: its root, its value label and an optional status
// line. Driving the value and the heat is left to the stage that owns the round. UI thread.
class MultiplierReadout
{
public:
    static constexpr std::string_view kValueSuffix = "-value";

    // Looks up `readoutName` at or below panelRoot, name + "-value" under it, and the status label
    // `statusName` when one is given. Any of them may be missing.
    static std::shared_ptr<MultiplierReadout> Bind(Platform::Ui::Element* panelRoot,
                                                   std::string_view readoutName,
                                                   std::optional<std::string_view> statusName);

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const { return _root.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> Value() const { return _value.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> Status() const { return _status.lock(); }
    [[nodiscard]] Feel::HeatTier Tier() const { return _tier; }

private:
    std::weak_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Label> _value;
    std::weak_ptr<Platform::Ui::Label> _status;
    Feel::HeatTier _tier = Feel::HeatTier::Low;
};

} // namespace Casino::Client::Framework
