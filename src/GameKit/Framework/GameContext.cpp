/*
 * Builds the set of services a game screen works with, either from the running application or as
 * an offline set that needs none. Session, currency, wallet and trust are stored as functions, so
 * they are asked at each use and follow changes while a screen is open. The two demo views let
 * screens use one interface whether or not demo play exists. The readers at the end cope with a
 * missing feedback, currency function or clock.
 */
#include "GameKit/Framework/GameContext.h"

#include "App/AppRoot.h"
#include "App/Frame/ModalStack.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Framework/BalanceTrust.h"
#include "Models/Currencies.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"

#include <utility>

namespace Casino::Client::Framework {

namespace {

// Demo play as the process runs it: the open layer's state in DemoPlay.
class DemoPlayView final : public IDemoView
{
public:
    // The view keeps no state of its own; each call goes to the process-wide demo play or session,
    // so separately made views agree.
    [[nodiscard]] bool IsActive() const override { return Demo::DemoPlay::IsActive(); }
    bool BindCredits(Platform::Ui::Element* host,
                     std::function<void(const std::optional<Platform::Decimal>&)> onCredits) override
    {
        // The result picks the balance's source: on false, BalanceWatch reads the wallet instead.
        return Demo::DemoPlay::BindCredits(host, std::move(onCredits));
    }
    void Refresh() override { Demo::DemoPlay::Refresh(); }
    [[nodiscard]] bool SessionOpen() const override { return Demo::DemoSession::IsOpen(); }
    [[nodiscard]] std::string Credits() const override { return Demo::DemoPlay::Credits(); }
    [[nodiscard]] std::shared_ptr<void> HoldShownCredits() override
    {
        return Demo::DemoSession::HoldShownCredits();
    }
    void NoteWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout) override
    {
        Demo::DemoPlay::NoteWin(multiplier, payout);
    }
    void NoteOutOfCredits() override { Demo::DemoPlay::NoteOutOfCredits(); }
    [[nodiscard]] bool MeansOutOfCredits(std::string_view code) const override
    {
        return code == Demo::DemoPlay::kCreditsExhaustedCode;
    }
    [[nodiscard]] std::string ActionLabel(std::string_view realMoneyLabel) const override
    {
        return Demo::DemoPlay::ActionLabel(realMoneyLabel);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        return Demo::DemoPlay::TopUpAsync();
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view slug) const override
    {
        return Demo::DemoPlay::RefusalReason(slug);
    }
    [[nodiscard]] int64_t HandleForRefusal(std::string_view demoBetId) override
    {
        return Demo::DemoPlay::HandleForRefusal(demoBetId);
    }
};

// The platform clock as it stands at each read. A host installs its clock only while it runs
// (the headless host, for each frame), so a context made between frames must not keep whichever
// clock was current at that moment.
class PlatformClock final : public Platform::Clock
{
public:
    [[nodiscard]] double RealtimeSeconds() const override { return Current().RealtimeSeconds(); }
    [[nodiscard]] Platform::DateTime UtcNow() const override { return Current().UtcNow(); }
    [[nodiscard]] int LocalOffsetMinutes() const override { return Current().LocalOffsetMinutes(); }
    [[nodiscard]] Platform::TimerHandle Schedule(int64_t dueInMs, std::function<void()> callback) override
    {
        // The timer goes to the clock that is current at this call, which need not be the one a
        // later time reading uses.
        return Current().Schedule(dueInMs, std::move(callback));
    }

    static PlatformClock& Shared()
    {
        // Contexts keep a raw pointer to this clock, so it has to outlive them; a function-local
        // static lasts until the process exits.
        static PlatformClock clock;
        return clock;
    }
};

// Demo play switched off, for a context with no application behind it.
class NoDemoView final : public IDemoView
{
public:
    [[nodiscard]] bool IsActive() const override { return false; }
    bool BindCredits(Platform::Ui::Element*,
                     std::function<void(const std::optional<Platform::Decimal>&)>) override
    {
        // The callback is dropped without being called, and false sends BalanceWatch to the
        // wallet.
        return false;
    }
    void Refresh() override {}
    void NoteWin(const Platform::Decimal&, const Platform::Decimal&) override {}
    void NoteOutOfCredits() override {}
    [[nodiscard]] std::string ActionLabel(std::string_view realMoneyLabel) const override
    {
        return std::string(realMoneyLabel);
    }
    [[nodiscard]] Platform::Task<std::optional<std::string>> TopUpAsync() override
    {
        // Already complete, so awaiting it does not wait for anything.
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    [[nodiscard]] std::optional<std::string> RefusalReason(std::string_view) const override
    {
        return std::nullopt;
    }
};

} // namespace

GameContext GameContext::ForApp()
{
    App::AppRoot* root = App::AppRoot::Current();
    // Callers get a usable context even before an application root exists, though one whose
    // session, demo and feedback parts are inert. It does not turn into an application context
    // later; ForApp has to be called again.
    if (root == nullptr) return Offline();
    GameContext context;
    context.Api = root->Api();
    context.Socket = root->Socket();
    // The session is read when asked: a player may sign in or out while the screen is open.
    context.HasSession = [] {
        const App::AppRoot* now = App::AppRoot::Current();
        // The root is looked up on each call instead of being captured; without a root or a token
        // store the answer is no session.
        const auto tokens = now != nullptr ? now->Tokens() : nullptr;
        return tokens != nullptr && tokens->HasSession();
    };
    context.DemandSession = [] { return App::GameScreenRegistry::DemandSessionToPlay(); };
    context.Demo = AppDemo();
    context.Clock = &PlatformClock::Shared();
    context.BalanceTrusted = [] { return BalanceTrust::Trusted(); };
    context.Feedback = Feel::GameFeedback::App();
    context.Sheets = App::ModalStack::Shared();
    context.Currency = [] { return Models::Currencies::Active(); };
    context.HasWallet = [] { return Feel::Money::HasWallet(); };
    return context;
}

GameContext GameContext::Offline()
{
    // Api and Socket are not set here, so code that may run offline has to check them before use.
    GameContext context;
    context.HasSession = [] { return false; };
    // The opposite of HasSession just above, so in an offline context neither answer can be
    // inferred from the other.
    context.DemandSession = [] { return true; };
    context.Demo = std::make_shared<NoDemoView>();
    context.Clock = &PlatformClock::Shared();
    context.BalanceTrusted = [] { return true; };
    context.Feedback = Feel::GameFeedback::Silent();
    // Each offline context gets a stack of its own, unlike ForApp, whose contexts share one;
    // sheets in one offline context do not show up in another.
    context.Sheets = std::make_shared<App::SheetStack>();
    context.Currency = [] { return std::string(Models::Currencies::DefaultCode); };
    context.HasWallet = [] { return true; };
    return context;
}

std::shared_ptr<IDemoView> GameContext::AppDemo()
{
    return std::make_shared<DemoPlayView>();
}

Feel::GameFeedback& GameContext::Feel() const
{
    if (Feedback) return *Feedback;
    // One silent instance serves every context without feedback. Being static, it keeps the
    // returned reference valid after this call.
    static const std::shared_ptr<Feel::GameFeedback> silent = Feel::GameFeedback::Silent();
    return *silent;
}

std::string GameContext::CurrencyCode() const
{
    // An empty std::function throws when called, so a context without a currency source gets the
    // default code instead.
    return Currency ? Currency() : std::string(Models::Currencies::DefaultCode);
}

std::optional<std::string>
GameContext::BalanceFigureFor(const std::optional<Platform::Decimal>& balance) const
{
    // Three outcomes, tested in this order: an unknown balance gives the no-figure text even where
    // balances are not shown, a known but hidden one gives nullopt, and any other gives the
    // formatted figure. Callers must therefore not read nullopt as unknown.
    if (!balance) return std::string(Feel::Money::kNoFigure);
    if (!ShowsBalance()) return std::nullopt;
    return Amounts().BalanceFigure(*balance);
}

Feel::AmountTexts GameContext::Amounts() const
{
    // The lambdas capture copies of the demo pointer and the currency function, not this, so they
    // do not depend on the context staying alive. Demo state and currency are read when the texts
    // are made, not fixed here.
    return Feel::AmountTexts([demo = Demo] { return demo != nullptr && demo->IsActive(); }, HasWallet,
                             [currency = Currency] {
                                 return currency ? currency() : std::string(Models::Currencies::DefaultCode);
                             });
}

double GameContext::Now() const
{
    // Without a clock every reading is 0, so the difference between two readings is 0 and no time
    // seems to pass.
    return Clock != nullptr ? Clock->RealtimeSeconds() : 0.0;
}

} // namespace Casino::Client::Framework
