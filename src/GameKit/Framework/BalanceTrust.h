#pragma once

#include "Platform/Async/Event.h"

#include <functional>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// While the realtime link is down a game's balance may be stale: every watched game layer's
// balance pill is blanked, and when the link returns the balance is read again and the pills
// refilled. Process-wide; outlives every layer. Main thread.
class BalanceTrust
{
public:
    static constexpr std::string_view kPillName = "balance-pill";
    static constexpr std::string_view kAmountName = "balance-amount";
    static constexpr std::string_view kLoadingClass = "is-loading";
    static constexpr std::string_view kBlank = "\u2014";

    BalanceTrust() = delete;

    [[nodiscard]] static bool Trusted();
    // Blanks every watched pill when trust is lost; starts the refill (not awaited) when it returns.
    static void Set(bool trusted);
    // Watches the layer's "balance-pill" and "balance-amount" until the layer leaves its panel.
    static void Watch(Platform::Ui::Element* layerRoot);
    // Called after each refill attempt once trust has returned; a listener that throws is logged
    // and the others still run.
    [[nodiscard]] static Platform::Subscription Restored(std::function<void()> listener);

    // Watched layers still held (entries of layers gone are dropped as they are found).
    [[nodiscard]] static std::size_t WatchedCount();
    static void ResetForTests();
};

} // namespace Casino::Client::Framework
