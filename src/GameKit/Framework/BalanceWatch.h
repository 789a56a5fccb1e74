#pragma once

#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

struct GameContext;

// An instant card screen's balance, which may be unknown but is never taken for zero. In demo
// play it is the practice credits, unknown until the practice session has opened; otherwise the
// wallet is read, and read again every RetryMs while no balance is known (a failed read answers
// an empty text). A balance from a settled reply is learned the same way. Every change, to a
// value or back to unknown, is handed to onChange. The retries run on the host's scheduler, so
// they end with its panel or with the watch. UI thread.
class BalanceWatch
{
public:
    static constexpr int64_t RetryMs = 5000;
    // Starts one wallet read; its answer is money wire text, empty on failure.
    using Read = std::function<void(std::function<void(const std::string&)>)>;
    using Changed = std::function<void(const std::optional<Platform::Decimal>&)>;

    // A screen's watch: demo play is its context's (none is demo play off), and nothing answers
    // once life has ended.
    BalanceWatch(const GameContext& context, const Platform::Lifetime& life, Platform::Ui::Element* host,
                 Read read, Changed onChange);
    ~BalanceWatch();
    BalanceWatch(const BalanceWatch&) = delete;
    BalanceWatch& operator=(const BalanceWatch&) = delete;

    // Binds the demo credits, or reads the wallet and keeps asking until it answers.
    void Start();
    // Reads the wallet once more (a reply left the balance in doubt), and keeps asking while it
    // is unknown; nothing in demo play.
    void Ask();
    // A balance the server reported otherwise (a settled bet); ends the retries.
    void Learn(const Platform::Decimal& balance);
    // A settled bet's reply balance as its wire text: learned when the reply carried one; an
    // empty one leaves the shown balance as it was and reads the wallet again, which says what
    // the bet left.
    void Settled(std::string_view wire);
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const;
    // The balance follows the practice credits.
    [[nodiscard]] bool Demo() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace Casino::Client::Framework
