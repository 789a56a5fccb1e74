#pragma once

#include "Platform/Core/Decimal.h"

#include <functional>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::RoundCards {

// The demo credits a round table shows as its balance. DemoPlay's binding, plus one more push
// after every refill of the balance pills: a returning realtime link writes the wallet's figure
// (or a guest's blank) into the layer's balance label, and in demo play the credits are the figure.
class DemoCredits
{
public:
    DemoCredits() = delete;

    // As DemoPlay::BindCredits: false, binding nothing, outside demo play or without a callback;
    // the pushes end when the host leaves its panel.
    static bool Bind(Platform::Ui::Element* host, std::function<void(const Platform::Decimal&)> onCredits);
};

} // namespace Casino::Games::RoundCards
