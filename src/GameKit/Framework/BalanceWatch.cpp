/*
 * Keeps one optional balance in a shared state and hands each update of it to a callback. In demo
 * play the credits binding feeds it; otherwise a wallet read does, repeated by a scheduled item
 * while no value is known. The callbacks given out hold that state weakly and test it before
 * acting, so an answer that comes after the watch or the screen's lifetime has ended changes
 * nothing. Start comes first and takes effect once.
 */
#include "GameKit/Framework/BalanceWatch.h"

#include "Feel/Money/Money.h"
#include "GameKit/Framework/GameContext.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Client::Framework {

using Platform::Decimal;

struct BalanceWatch::State
{
    std::weak_ptr<Platform::Ui::Element> Host;
    Read ReadWallet;
    Changed OnChange;
    std::optional<Decimal> Balance;
    std::optional<Platform::Ui::ScheduledItem> Retry;
    std::shared_ptr<IDemoView> DemoView;
    // The screen's lifetime: its end silences every answer.
    Platform::LifetimeWatch Life;
    bool Demo = false;
    bool Started = false;

    // An empty OnChange counts as gone, so a watch built without a callback never reads the
    // wallet.
    [[nodiscard]] bool Gone() const { return !OnChange || Life.Ended(); }

    void Set(std::optional<Decimal> value)
    {
        Balance = std::move(value);
        // Any known value, zero included, ends the repeats; dropping the handle lets a later Ask
        // schedule anew.
        if (Balance && Retry) {
            Retry->Cancel();
            Retry.reset();
        }
        if (OnChange) OnChange(Balance);
    }
};

BalanceWatch::BalanceWatch(const GameContext& context, const Platform::Lifetime& life,
                           Platform::Ui::Element* host, Read read, Changed onChange)
    : _state(std::make_shared<State>())
{
    if (host != nullptr) _state->Host = host->weak_from_this();
    _state->ReadWallet = std::move(read);
    _state->OnChange = std::move(onChange);
    _state->DemoView = context.Demo;
    _state->Life = life.Watch();
}

BalanceWatch::~BalanceWatch()
{
    if (_state->Retry) _state->Retry->Cancel();
    // Whatever still answers (a read in flight, the credits binding) finds no watch.
    _state->OnChange = nullptr;
    _state->ReadWallet = nullptr;
}

void BalanceWatch::Start()
{
    if (_state->Started) return;
    _state->Started = true;
    std::weak_ptr<State> weak = _state;
    auto host = _state->Host.lock();
    // Without a demo view, or when the binding returns false, Demo stays false and the wallet path
    // below runs.
    _state->Demo = _state->DemoView &&
                   _state->DemoView->BindCredits(host.get(), [weak](const std::optional<Decimal>& credits) {
                       const auto state = weak.lock();
                       if (!state || state->Gone()) return;
                       // Credits no session vouches for are unknown, not zero.
                       state->Set(state->DemoView->SessionOpen() ? credits : std::nullopt);
                   });
    if (_state->Demo) return;
    _state->Set(std::nullopt);
    Ask();
}

void BalanceWatch::Ask()
{
    if (!_state->ReadWallet || _state->Demo || _state->Gone()) return;
    std::weak_ptr<State> weak = _state;
    _state->ReadWallet([weak](const std::string& wire) {
        const auto state = weak.lock();
        if (!state || state->Gone() || wire.empty()) return;
        // Text that does not parse is treated like a failed read: the balance stays as it was and
        // a running retry goes on.
        if (const auto value = Decimal::TryParse(wire)) state->Set(*value);
    });
    // Tested after the read because it may answer before returning; a balance learned that way
    // needs no retry.
    if (_state->Retry || _state->Balance) return;
    const auto host = _state->Host.lock();
    if (!host) return;
    _state->Retry = host->Schedule()
                        .Execute([this, weak] {
                            const auto state = weak.lock();
                            // These tests also guard the captured this: the destructor clears
                            // OnChange, so Ask is not reached through a destroyed watch.
                            if (!state || state->Gone() || state->Balance) return;
                            Ask();
                        })
                        .StartingIn(RetryMs)
                        .Every(RetryMs);
}

void BalanceWatch::Learn(const Decimal& balance)
{
    _state->Set(balance);
}

void BalanceWatch::Settled(std::string_view wire)
{
    if (wire.empty())
        Ask();
    else
        Learn(Feel::Money::Parse(wire));
}

const std::optional<Decimal>& BalanceWatch::Balance() const
{
    return _state->Balance;
}

bool BalanceWatch::Demo() const
{
    return _state->Demo;
}

} // namespace Casino::Client::Framework
