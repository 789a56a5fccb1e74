#pragma once

#include "GameKit/Framework/BeatReplyJoin.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Live/LiveGameClient.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// What the instant tables share around a bet, whatever their rules: one request in flight at a
// time (busy from the press until the table has shown the answer), the reply joined with the
// table's reveal beat and dropped once the screen has gone, a refusal read as the screen's own
// text (nothing for a request a session change stopped, one read of the bet when it moved on),
// the gate before a new bet, and figures that wait while a bet's cards are still to land. The
// game keeps its table, its steps and its texts, and hands them in as hooks. TView is the game's
// reply record: `Failed()`, `Error` and `Message`. Main thread.
//
//     if (!_client || !_flow.MayBet() || !_flow.Covers(stake, _balance, kOver, kOverCredits)) return;
//     _flow.Begin();
//     _client->Deal(wire, _flow.Join(_root.get(), beatMs, [this](View v) { ApplyView(v, Request::Deal); }));
template <typename TView> class InstantTableFlow
{
public:
    enum class Request
    {
        Deal,
        Step,
    };

    struct Hooks
    {
        // The screen's controls follow the busy state.
        std::function<void(bool)> ShowBusy;
        std::function<void(const std::string&)> ShowError;
        std::function<void()> ClearError;
        // The refusal's text for what was asked: (request, wire code, message or none).
        std::function<std::string(Request, const std::string&, const std::optional<std::string>&)> Describe;
        // A step refused because its bet moved on: where the bet stands is read once.
        std::function<void()> ReadAgain;
    };

    // The hooks of a screen whose own ShowBusy, ShowError and ClearError draw those states (a screen
    // that keeps them private befriends the flow), with its deal and step texts.
    template <typename TScreen>
    [[nodiscard]] static Hooks HooksOf(TScreen& screen, const ErrorTexts& dealTexts,
                                       const ErrorTexts& stepTexts, std::function<void()> readAgain)
    {
        Hooks hooks = DrawnBy(screen);
        hooks.Describe = [&dealTexts, &stepTexts](Request request, const std::string& code,
                                                  const std::optional<std::string>& message) {
            return (request == Request::Deal ? dealTexts : stepTexts).Describe(code, message);
        };
        hooks.ReadAgain = std::move(readAgain);
        return hooks;
    }

    // The same for a screen whose rules give one text per code, whatever was asked.
    using DescribeCode = std::string (*)(std::string_view, const std::optional<std::string>&);
    template <typename TScreen>
    [[nodiscard]] static Hooks HooksOf(TScreen& screen, DescribeCode describe,
                                       std::function<void()> readAgain)
    {
        Hooks hooks = DrawnBy(screen);
        hooks.Describe = [describe](Request, const std::string& code,
                                    const std::optional<std::string>& message) {
            return describe(code, message);
        };
        hooks.ReadAgain = std::move(readAgain);
        return hooks;
    }

    InstantTableFlow(const GameContext& context, const Platform::Lifetime& life)
        : _context(context), _life(life)
    {
    }
    InstantTableFlow(const InstantTableFlow&) = delete;
    InstantTableFlow& operator=(const InstantTableFlow&) = delete;

    void SetHooks(Hooks hooks) { _hooks = std::move(hooks); }

    [[nodiscard]] bool Busy() const { return _busy; }
    void SetBusy(bool busy)
    {
        _busy = busy;
        if (_hooks.ShowBusy) _hooks.ShowBusy(busy);
    }

    // Whether a new bet may be asked for: nothing in flight, and the context's gate lets play on
    // (it is asked only then: it may prompt a sign-in).
    [[nodiscard]] bool MayBet() const { return !_busy && _context.MayPlay(); }

    // Whether a known balance covers the stake; if not, the over-balance text, or in demo play the
    // credits text and the out-of-credits note. An unknown balance is not zero: the server decides.
    [[nodiscard]] bool Covers(const Platform::Decimal& stake, const std::optional<Platform::Decimal>& balance,
                              std::string_view overBalance, std::string_view overCredits)
    {
        if (!balance || stake <= *balance) return true;
        if (_context.OnDemo()) {
            ShowError(std::string(overCredits));
            _context.Demo->NoteOutOfCredits();
        } else {
            ShowError(std::string(overBalance));
        }
        return false;
    }

    // A request goes out: a light tap, the error line cleared, busy, and figures held until the
    // answer has been shown (practice credits move as soon as the server answers).
    void Begin()
    {
        _context.Feel().LightPulse();
        if (_hooks.ClearError) _hooks.ClearError();
        SetBusy(true);
        Hold();
    }

    // The handler a request's reply goes to: applied once the reveal beat is in too, and only while
    // the screen lasts; a newer Join or Cancel drops it.
    [[nodiscard]] std::function<void(TView)> Join(Platform::Ui::Element* host, int64_t beatMs,
                                                  std::function<void(TView)> apply)
    {
        auto reply = _join.Begin(host, beatMs, std::move(apply));
        return _life.Bind([reply = std::move(reply)](TView view) { reply(std::move(view)); });
    }

    // The join under way, if any, is dropped (the screen leaves).
    void Cancel() { _join.Cancel(); }

    // A refused reply leaves the table as it was: figures released, not busy, the refusal's text
    // (none for a request a session change stopped), and a step refused because its bet moved on
    // reads the bet again. False for an answer that is no refusal. A table whose bet is answered
    // by another record than its steps (`Failed()`, `Error`, `Message` too) hands that one in.
    template <typename TReply = TView> bool Refused(const TReply& view, Request request)
    {
        if (!view.Failed()) return false;
        Release();
        SetBusy(false);
        if (view.Error == Games::Live::LiveGameClient::kCancelledCode) return true;
        if (_hooks.Describe) ShowError(_hooks.Describe(request, view.Error, view.Message));
        if (request == Request::Step && InstantReplies::MeansBetMovedOn(view.Error) && _hooks.ReadAgain)
            _hooks.ReadAgain();
        return true;
    }

    // Figures shown now, or, while held, once released (the latest wins).
    void ShowOrHold(std::function<void()> show)
    {
        if (_holding)
            _held = std::move(show);
        else if (show)
            show();
    }
    // Practice credits are held too, wherever they show (the demo strip as well): a bet's answer
    // moves them before the table has revealed it.
    void Hold()
    {
        _holding = true;
        if (!_credits && _context.OnDemo()) _credits = _context.Demo->HoldShownCredits();
    }
    [[nodiscard]] bool Holding() const { return _holding; }
    void Release()
    {
        _holding = false;
        if (auto held = std::exchange(_held, nullptr)) held();
        // Last, so that the credits as they now stand are what stays on screen.
        _credits.reset();
    }
    // A fresh start (the screen attaches again): nothing held.
    void DropHeld()
    {
        _holding = false;
        _held = nullptr;
        _credits.reset();
    }

private:
    template <typename TScreen> [[nodiscard]] static Hooks DrawnBy(TScreen& screen)
    {
        Hooks hooks;
        hooks.ShowBusy = [&screen](bool busy) { screen.ShowBusy(busy); };
        hooks.ShowError = [&screen](const std::string& text) { screen.ShowError(text); };
        hooks.ClearError = [&screen] { screen.ClearError(); };
        return hooks;
    }

    void ShowError(const std::string& text)
    {
        if (_hooks.ShowError) _hooks.ShowError(text);
    }

    const GameContext& _context;
    const Platform::Lifetime& _life;
    Hooks _hooks;
    BeatReplyJoin<TView> _join;
    bool _busy = false;
    // Let go with the flow, so a table left mid-reveal never keeps the credits frozen.
    std::shared_ptr<void> _credits;
    bool _holding = false;
    std::function<void()> _held;
};

} // namespace Casino::Client::Framework
