#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "GameKit/Fairness/FairnessClients.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::App {
class SheetStack;
}

namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Platform {
class Clock;
}

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// What a game screen sees of demo play on its open layer: whether it plays on practice credits,
// their figure, and the notes the demo sheets are paced on. Main thread.
class IDemoView
{
public:
    virtual ~IDemoView() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    // False, binding nothing, outside demo play; else pushes the credits now and on each change
    // until host leaves its panel: none while they cannot be read (no session open), which a
    // screen shows as unknown, never as zero.
    virtual bool BindCredits(Platform::Ui::Element* host,
                             std::function<void(const std::optional<Platform::Decimal>&)> onCredits) = 0;
    virtual void Refresh() = 0;
    // Whether the credits pushed are the open demo session's (they read zero until it opens):
    // until then a screen shows its balance unknown. A view without sessions has them known.
    [[nodiscard]] virtual bool SessionOpen() const { return true; }
    virtual void NoteWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout) = 0;
    virtual void NoteOutOfCredits() = 0;
    // The practice credits as the server writes them; empty outside demo play.
    [[nodiscard]] virtual std::string Credits() const { return {}; }
    // Keeps the credits on screen where they stand while the token lives: a bet's answer moves
    // them, win included, before its table has revealed it. None for a view without credits.
    [[nodiscard]] virtual std::shared_ptr<void> HoldShownCredits() { return nullptr; }
    // Whether a refusal's code says the practice credits have run out. A view without demo
    // credits never has them run out.
    [[nodiscard]] virtual bool MeansOutOfCredits(std::string_view code) const
    {
        (void)code;
        return false;
    }
    // The real-money label, or its demo form while demo play is on.
    [[nodiscard]] virtual std::string ActionLabel(std::string_view realMoneyLabel) const = 0;
    // The refusal text, or none.
    [[nodiscard]] virtual Platform::Task<std::optional<std::string>> TopUpAsync() = 0;
    // Why the catalogue refuses demo play of a slug, when it does.
    [[nodiscard]] virtual std::optional<std::string> RefusalReason(std::string_view slug) const = 0;
    // The bet a refusal names by its demo bet text, as a handle a client reads like a bet id; 0
    // outside demo play or for a text that names no demo bet. A view without demo bets has none.
    [[nodiscard]] virtual int64_t HandleForRefusal(std::string_view demoBetId)
    {
        (void)demoBetId;
        return 0;
    }
};

// Everything a game screen reaches outside itself, handed to it when it attaches: the clients,
// whether a player is signed in, demo play, the sign-in gate, the clock, sound and vibration, the
// sheets the back key reaches and the account's currency. A screen keeps its copy and reads
// nothing global, so a test builds one with fakes instead of resetting statics. Copies share the
// clients, the demo view, the feedback and the sheet stack.
struct GameContext
{
    std::shared_ptr<Net::ApiClient> Api;
    std::shared_ptr<Net::SocketClient> Socket;
    // True while a player is signed in (a guest is not).
    std::function<bool()> HasSession;
    // The gate before a bet: true when play may go on (signed in, or on demo credits); else asks
    // the player to sign in and answers false.
    std::function<bool()> DemandSession;
    std::shared_ptr<IDemoView> Demo;
    Platform::Clock* Clock = nullptr;
    // Whether balance figures may be shown: false while the realtime link is down and the pills
    // read "—" (a balance learned meanwhile is kept for the stake, not shown). None trusts.
    std::function<bool()> BalanceTrusted;
    std::shared_ptr<Feel::GameFeedback> Feedback;
    // Where a screen's own sheets register for the back key.
    std::shared_ptr<App::SheetStack> Sheets;
    // The signed-in account's currency code, read when asked.
    std::function<std::string()> Currency;
    // Whether a wallet stands behind the balance figures (none: one does); the application's is
    // its root's answer, false without a token store or a session.
    std::function<bool()> HasWallet;

    // The running application's: its root's clients and session, the demo play of the open layer,
    // the game-layer gate, the platform clock (whichever is current at each read), the process's
    // balance trust, sound service, haptics, sheet stack, currency and wallet. Without a root, as
    // Offline.
    [[nodiscard]] static GameContext ForApp();
    // No clients, no session, demo play off, a gate that lets play on, the platform clock, a balance
    // always trusted, silence, a sheet stack of its own, the default currency and a wallet: what a
    // screen test starts from before it puts in its fakes.
    [[nodiscard]] static GameContext Offline();
    // The process's demo play as a view: what ForApp hands a screen, and what a test of the real demo
    // session puts in its context.
    [[nodiscard]] static std::shared_ptr<IDemoView> AppDemo();

    [[nodiscard]] bool SignedIn() const { return HasSession && HasSession(); }
    [[nodiscard]] bool MayPlay() const { return !DemandSession || DemandSession(); }
    [[nodiscard]] bool OnDemo() const { return Demo && Demo->IsActive(); }
    [[nodiscard]] bool TrustsBalance() const { return !BalanceTrusted || BalanceTrusted(); }
    // Whether a balance learned now may be shown: while balances are trusted, and always in demo
    // play, whose credits come over REST and stay true while the realtime link is down.
    [[nodiscard]] bool ShowsBalance() const { return OnDemo() || TrustsBalance(); }
    // The clock's realtime in seconds (0 with none).
    [[nodiscard]] double Now() const;
    // The feedback, silent when the context has none.
    [[nodiscard]] Feel::GameFeedback& Feel() const;
    // The currency code, the default one when the context has none.
    [[nodiscard]] std::string CurrencyCode() const;
    // Amount text as this context writes it: credits while its demo view is active, its wallet's
    // balance figures, its currency's symbol. Read at each call, so a copy taken now follows the
    // demo view as it turns on and off.
    [[nodiscard]] Feel::AmountTexts Amounts() const;
    // What the balance figure reads for a balance: a dash while it is unknown, its figure while it
    // may be shown (ShowsBalance), none (the figure stays as the trust watch left it) otherwise.
    [[nodiscard]] std::optional<std::string>
    BalanceFigureFor(const std::optional<Platform::Decimal>& balance) const;
    // The clients and session the provably-fair entry and sheet read through.
    [[nodiscard]] Fairness::FairnessClients ForFairness() const { return {Api, Socket, HasSession}; }
};

} // namespace Casino::Client::Framework
