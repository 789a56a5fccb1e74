/*
 * Decides whether the open game layer plays on practice credits and, while it does, carries its
 * bets to the demo endpoints. Prime loads the catalogue that BeginLayer consults; BeginLayer then
 * marks one slug active and starts opening the session. Router forwards the REST client's calls to
 * the bet routes, which make sure of a session, call the server and reshape the answer to carry
 * numeric bet ids. The Note methods turn wins and refusals into sign-up sheets, mostly spaced by a
 * shared timestamp. The common state sits behind S and has no lock, so it must stay on one thread.
 */
#include "GameKit/Demo/DemoPlay.h"

#include "App/AppRoot.h"
#include "App/Auth/AuthMode.h"
#include "App/GameScreenRegistry.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Demo/DemoSession.h"
#include "GameKit/Demo/DemoSignUpPrompt.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/DemoRouting.h"
#include "Net/Rest/IDemoRouter.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "ShellKit/ShellTab.h"

#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Casino::Demo {

namespace {

using Net::ApiException;
using Net::JsonValue;

constexpr std::string_view kNoCodeText = "error";

struct State
{
    std::map<std::string, bool, std::less<>> Supported;
    std::map<std::string, std::string, std::less<>> RefusalReason;
    bool CatalogueLoaded = false;
    bool CataloguePriming = false;
    bool Active = false;
    std::string Slug;
    // Survives BeginLayer and EndLayer, so a signed-in player's choice of demo holds from one game
    // to the next.
    bool Preferred = false;
    bool WinPromptSpent = false;
    // Minus infinity makes the first pacing check pass whatever the clock reads: now minus it is
    // plus infinity, which is above 90.
    double LastPromptAt = -std::numeric_limits<double>::infinity();
    // Bindings made without a host element live as long as the process, as the screens expect.
    std::vector<std::shared_ptr<Platform::Subscription>> UnhostedBindings;
};

State& S()
{
    static State state;
    return state;
}

Net::ApiClient* RootClient()
{
    App::AppRoot* root = App::AppRoot::Current();
    return root != nullptr ? root->Api().get() : nullptr;
}

// What the REST client hands its routed game calls to.
class Router final : public Net::IDemoRouter
{
public:
    // The router holds no state of its own and asks DemoPlay on each call, so one instance,
    // installed once, follows later layer changes.
    [[nodiscard]] bool IsActive() const override { return DemoPlay::IsActive(); }
    [[nodiscard]] std::optional<std::string> DemoGameSlug() const override
    {
        if (!DemoPlay::IsActive()) return std::nullopt;
        return DemoPlay::Slug();
    }
    Platform::Task<JsonValue> BetAsync(Net::ApiClient* client, std::string gameSlug, JsonValue body,
                                       Platform::CancellationToken token) override
    {
        return DemoPlay::BetAsync(client, std::move(gameSlug), std::move(body), std::move(token));
    }
    Platform::Task<JsonValue> ActAsync(Net::ApiClient* client, std::string gameSlug, int64_t betHandle,
                                       JsonValue action, Platform::CancellationToken token) override
    {
        return DemoPlay::ActAsync(client, std::move(gameSlug), betHandle, std::move(action),
                                  std::move(token));
    }
    Platform::Task<JsonValue> BetStateAsync(Net::ApiClient* client, std::string gameSlug, int64_t betHandle,
                                            Platform::CancellationToken token) override
    {
        return DemoPlay::BetStateAsync(client, std::move(gameSlug), betHandle, std::move(token));
    }
    Platform::Task<JsonValue> HistoryAsync(Net::ApiClient* client, std::string gameSlug, int32_t limit,
                                           Platform::CancellationToken token) override
    {
        return DemoPlay::HistoryAsync(client, std::move(gameSlug), limit, std::move(token));
    }
};

std::string DemoGamePath(std::string_view slug, std::string_view tail)
{
    std::string path = "/demo/games/";
    path += slug;
    path += tail;
    return path;
}

} // namespace

void DemoPlay::Install()
{
    Net::DemoRouting::Install(std::make_shared<Router>());
}

// --- catalogue

void DemoPlay::Prime(Net::ApiClient* client)
{
    State& s = S();
    if (client == nullptr || s.CatalogueLoaded || s.CataloguePriming) return;
    // Set before the load starts, so a second call during the request returns above. A load that
    // ends in an API error or a cancellation clears it again, which lets a later call retry.
    s.CataloguePriming = true;
    LoadCatalogue(client).Forget("[demo] catalogue");
}

Platform::Task<> DemoPlay::LoadCatalogue(Net::ApiClient* client)
{
    try {
        JsonValue answer = co_await client->GetDemoGamesAsync();
        DemoSession::RequireMarker(answer);
        State& s = S();
        s.Supported.clear();
        s.RefusalReason.clear();
        for (const JsonValue& game : answer["games"]) {
            const std::string slug = game["slug"].AsString("");
            if (slug.empty()) continue;
            const bool demo = game["demo"].AsBool(false);
            s.Supported[slug] = demo;
            if (const std::string reason = game["reason"].AsString(""); !demo && !reason.empty())
                s.RefusalReason[slug] = reason;
        }
        // Both flags are settled before the event, so a handler that asks Supports or
        // CatalogueLoaded gets the new answer. The return skips the reset at the end, which serves
        // the two caught failures.
        s.CatalogueLoaded = true;
        s.CataloguePriming = false;
        CatalogueReady().Raise();
        co_return;
    } catch (const ApiException& error) {
        if (error.ErrorCode() != Net::ApiErrorCode::Cancelled)
            Platform::Log::Info(std::string(kCatalogueLogPrefix) +
                                (error.Code().empty() ? std::string(kNoCodeText) : error.Code()) +
                                std::string(kCatalogueLogSuffix));
    } catch (const Platform::OperationCanceledException&) {
    }
    S().CataloguePriming = false;
}

bool DemoPlay::Supports(std::string_view slug)
{
    if (slug.empty()) return false;
    const auto found = S().Supported.find(slug);
    // A game missing from the catalogue counts as unsupported, and so does every game until the
    // catalogue has loaded; BeginLayer therefore refuses demo play until then.
    return found != S().Supported.end() && found->second;
}

std::optional<std::string> DemoPlay::RefusalReason(std::string_view slug)
{
    const auto found = S().RefusalReason.find(slug);
    if (found == S().RefusalReason.end()) return std::nullopt;
    return found->second;
}

bool DemoPlay::CatalogueLoaded()
{
    return S().CatalogueLoaded;
}

Platform::Event<>& DemoPlay::CatalogueReady()
{
    static Platform::Event<> event;
    return event;
}

Platform::Event<>& DemoPlay::Changed()
{
    static Platform::Event<> event;
    return event;
}

// --- layer

bool DemoPlay::BeginLayer(const std::string& slug)
{
    State& s = S();
    // 1. Every opening decides afresh.
    s.Slug.clear();
    // Cleared before any check, so a refusal below leaves the layer on real money and not on the
    // previous game's demo.
    s.Active = false;
    // 2.
    if (slug.empty() || !Supports(slug)) return false;
    // 3.
    App::AppRoot* root = App::AppRoot::Current();
    if (root == nullptr) return false;
    // 4. A signed-in player plays for real unless they chose demo.
    const auto tokens = root->Tokens();
    if (tokens && tokens->HasSession() && !s.Preferred) return false;
    // 5.
    s.Slug = slug;
    s.Active = true;
    // The opening runs on its own and BeginLayer returns true without waiting for it. Until it
    // succeeds the credits are unknown, and a bet made meanwhile goes through RequireSession
    // first.
    if (Net::ApiClient* client = root->Api().get()) DemoSession::EnsureAsync(client).Forget("[demo] open");
    Changed().Raise();
    return true;
}

void DemoPlay::EndLayer()
{
    State& s = S();
    if (!s.Active) return;
    s.Slug.clear();
    s.Active = false;
    Changed().Raise();
}

void DemoPlay::Prefer(bool on)
{
    State& s = S();
    if (on == s.Preferred) return;
    s.Preferred = on;
    // The preference is stored first, so that a BeginLayer run by the reopening sees the new
    // value. Changed is raised here only when no game is open.
    const auto open = App::GameScreenRegistry::OpenSlug();
    if (open && !open->empty()) {
        App::GameScreenRegistry::Reopen();
        return;
    }
    Changed().Raise();
}

void DemoPlay::PlayForReal()
{
    // Dropped directly and not through Prefer, which would reopen the open game. It is dropped
    // even when there is no root to ask for the sign-in.
    S().Preferred = false;
    App::AppRoot* root = App::AppRoot::Current();
    if (root == nullptr) return;
    const auto open = App::GameScreenRegistry::OpenSlug();
    if (!open || open->empty()) {
        root->RequestSignInForTab(Shell::ShellTab::Play, App::AuthMode::Register);
        return;
    }
    root->RequestSignInForGame(*open, App::AuthMode::Register);
}

bool DemoPlay::RoutesFor(std::string_view slug)
{
    return S().Active && !slug.empty() && slug == S().Slug;
}

bool DemoPlay::IsActive()
{
    return S().Active;
}

bool DemoPlay::Preferred()
{
    return S().Preferred;
}

const std::string& DemoPlay::Slug()
{
    return S().Slug;
}

// --- screen operations

bool DemoPlay::BindCredits(Platform::Ui::Element* host,
                           std::function<void(const std::optional<Platform::Decimal>&)> onCredits)
{
    if (!IsActive() || !onCredits) return false;
    // One shared function serves both subscriptions and the first push below. It reads the session
    // anew each time, so a change of state and a change of figure are handled alike.
    auto push = std::make_shared<std::function<void()>>([onCredits = std::move(onCredits)] {
        onCredits(DemoSession::IsOpen() ? Platform::Decimal::TryParse(DemoSession::ShownCredits())
                                        : std::nullopt);
    });
    auto credits = std::make_shared<Platform::Subscription>(
        DemoSession::CreditsChanged().Subscribe([push] { (*push)(); }));
    auto state = std::make_shared<Platform::Subscription>(
        DemoSession::StateChanged().Subscribe([push] { (*push)(); }));
    if (host != nullptr) {
        // The handler needs its own id, which exists only once RegisterCallback has returned, so
        // the two share a heap cell that is filled afterwards.
        auto id = std::make_shared<Platform::Ui::CallbackId>(0);
        *id = host->RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
            [host, credits, state, id](Platform::Ui::DetachFromPanelEvent&) {
                credits->Reset();
                state->Reset();
                host->UnregisterCallback(*id);
            });
    } else {
        S().UnhostedBindings.push_back(credits);
        S().UnhostedBindings.push_back(state);
    }
    (*push)();
    return true;
}

void DemoPlay::Refresh()
{
    if (!IsActive()) return;
    if (Net::ApiClient* client = RootClient()) DemoSession::RefreshAsync(client).Forget("[demo] refresh");
}

Platform::Task<std::optional<std::string>> DemoPlay::TopUpAsync()
{
    Net::ApiClient* client = RootClient();
    if (client == nullptr) co_return std::nullopt;
    std::optional<std::string> refusal = co_await DemoSession::TopUpAsync(client);
    Changed().Raise();
    co_return refusal;
}

std::string DemoPlay::ActionLabel(std::string_view realMoneyLabel)
{
    return IsActive() ? std::string(kPlayDemoLabel) : std::string(realMoneyLabel);
}

bool DemoPlay::Ready()
{
    if (DemoSignUpPrompt::IsOpen()) return false;
    // For example, a sheet marked at 100 s holds back others until the clock reads 190: at 150 the
    // difference is 50, below the 90 required. An open sheet blocks new ones however old the mark
    // is.
    return Platform::Clock::Current().RealtimeSeconds() - S().LastPromptAt >= kPromptSpacingSeconds;
}

void DemoPlay::Mark()
{
    S().LastPromptAt = Platform::Clock::Current().RealtimeSeconds();
}

void DemoPlay::NoteWin(const Platform::Decimal& multiplier, const Platform::Decimal& payout)
{
    using Client::Feel::HeatTier;
    if (!IsActive()) return;
    const HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
    // The first win of any size prompts; later only the hot ones.
    if (S().WinPromptSpent && (tier == HeatTier::Low || tier == HeatTier::Mid)) return;
    if (!Ready()) return;
    // Spent only after Ready has agreed, so a first win that falls inside the spacing does not use
    // up the prompt for a win of any size.
    S().WinPromptSpent = true;
    Mark();
    DemoSignUpPrompt::ShowAfterWin(multiplier, payout);
}

void DemoPlay::NoteOutOfCredits()
{
    if (!IsActive()) return;
    // A failed opening is told apart from an empty balance: with no session and a failure code the
    // sheet gives that failure, otherwise it speaks of credits.
    const auto& failure = DemoSession::OpenFailureCode();
    if (!DemoSession::IsOpen() && failure && !failure->empty()) {
        // Not paced: the player cannot play at all until this is said.
        DemoSignUpPrompt::ShowSessionUnavailable(*failure);
        return;
    }
    if (!Ready()) return;
    Mark();
    DemoSignUpPrompt::ShowOutOfCredits();
}

void DemoPlay::NoteRefusal(const ApiException& error)
{
    if (error.Code() == kCreditsExhaustedCode && IsActive()) NoteOutOfCredits();
}

int64_t DemoPlay::HandleForRefusal(std::string_view demoBetId)
{
    // 0 stands for no handle: an id such as "demo_bet_7" is looked up, while "bet_7" or an empty
    // one gives 0.
    if (!IsActive() || demoBetId.empty() || !demoBetId.starts_with(kDemoBetPrefix)) return 0;
    return DemoSession::HandleFor(demoBetId);
}

const std::string& DemoPlay::Credits()
{
    return DemoSession::Credits();
}

// --- routes

Platform::Task<> DemoPlay::RequireSession(Net::ApiClient* client, Platform::CancellationToken token)
{
    if (client == nullptr)
        throw ApiException::Malformed(Net::DemoRouting::kDemoPath, Net::DemoRouting::kNoClientDetail);
    // An open session costs no request here. The routes read DemoSession::Id() only after this has
    // returned normally.
    if (DemoSession::IsOpen()) co_return;
    const bool opened = co_await DemoSession::EnsureAsync(client, std::move(token));
    if (!opened)
        throw ApiException::Malformed(Net::DemoRouting::kDemoSessionPath, Net::DemoRouting::kNoSessionDetail);
}

Platform::Task<> DemoPlay::Reopen(Net::ApiClient* client, Platform::CancellationToken token)
{
    DemoSession::Drop();
    const bool opened = co_await DemoSession::EnsureAsync(client, std::move(token));
    // Throwing here keeps BetAsync from sending its second attempt; in ActAsync this error takes
    // the place of the first one.
    if (!opened) throw ApiException::Malformed(Net::DemoRouting::kDemoSessionPath, kReopenFailedDetail);
}

void DemoPlay::WithHandle(JsonValue& entry)
{
    const std::string id = entry["betId"].AsString("");
    // The server's text id becomes the numeric handle that ActAsync and BetStateAsync later turn
    // back through BetIdFor. An entry without an id is left as it came.
    if (!id.empty()) entry.Set("betId", JsonValue::Num(DemoSession::HandleFor(id)));
}

JsonValue DemoPlay::Normalise(JsonValue answer)
{
    // The order matters: the marker is checked before the session takes in the answer, and the
    // balance is read after Adopt, so that it is the session's figure following this answer.
    DemoSession::RequireMarker(answer);
    DemoSession::Adopt(answer, false);
    WithHandle(answer);
    answer.Set("balance", DemoSession::Credits());
    return answer;
}

Platform::Task<JsonValue> DemoPlay::BetAsync(Net::ApiClient* client, std::string slug, JsonValue body,
                                             Platform::CancellationToken token)
{
    // Outside the try, so a session that cannot be opened is reported at once and is not handled
    // as a refused bet.
    co_await RequireSession(client, token);
    std::exception_ptr failure;
    bool expired = false;
    try {
        // The body is passed without being moved, because the retry below sends it again.
        JsonValue answer = co_await client->PlaceDemoBetAsync(DemoSession::Id(), slug, body, token);
        co_return Normalise(std::move(answer));
    } catch (const ApiException& error) {
        expired = DemoSession::IsExpired(&error);
        if (!expired) NoteRefusal(error);
        // Kept for later because C++ does not allow co_await inside a catch block; the reopening
        // has to wait until the handler has ended.
        failure = std::current_exception();
    }
    if (!expired) std::rethrow_exception(failure);
    // The bet never reached the old session, so it is sent once more under the new one.
    co_await Reopen(client, token);
    // The id is read anew, since the session was replaced. This call stands outside the try, so a
    // second expiry goes to the caller and one bet is sent at most twice.
    JsonValue retried = co_await client->PlaceDemoBetAsync(DemoSession::Id(), slug, body, token);
    co_return Normalise(std::move(retried));
}

Platform::Task<JsonValue> DemoPlay::ActAsync(Net::ApiClient* client, std::string slug, int64_t handle,
                                             JsonValue action, Platform::CancellationToken token)
{
    // Looked up before the session is asked for, so an unknown handle fails without a request.
    const std::optional<std::string> betId = DemoSession::BetIdFor(handle);
    if (!betId) throw ApiException::Malformed(DemoGamePath(slug, "/action"), Net::DemoRouting::kNoBetDetail);
    co_await RequireSession(client, token);
    std::exception_ptr failure;
    bool expired = false;
    try {
        JsonValue answer = co_await client->ActOnDemoBetAsync(DemoSession::Id(), slug, *betId, action, token);
        co_return Normalise(std::move(answer));
    } catch (const ApiException& error) {
        expired = DemoSession::IsExpired(&error);
        failure = std::current_exception();
    }
    // The bet belonged to the old session: reopen for the next bet, but never replay a step.
    if (expired) co_await Reopen(client, token);
    // The original error is thrown even after a successful reopening, so the caller does not take
    // the step as done.
    std::rethrow_exception(failure);
}

Platform::Task<JsonValue> DemoPlay::BetStateAsync(Net::ApiClient* client, std::string slug, int64_t handle,
                                                  Platform::CancellationToken token)
{
    const std::optional<std::string> betId = DemoSession::BetIdFor(handle);
    if (!betId) throw ApiException::Malformed(DemoGamePath(slug, "/bets"), Net::DemoRouting::kNoBetDetail);
    co_await RequireSession(client, token);
    // With no try around it, an expiry here passes to the caller, with neither a reopening nor a
    // retry.
    JsonValue answer = co_await client->GetDemoBetAsync(DemoSession::Id(), slug, *betId, token);
    co_return Normalise(std::move(answer));
}

Platform::Task<JsonValue> DemoPlay::HistoryAsync(Net::ApiClient* client, std::string slug, int32_t limit,
                                                 Platform::CancellationToken token)
{
    co_await RequireSession(client, token);
    JsonValue answer = co_await client->GetDemoBetsAsync(DemoSession::Id(), token);
    DemoSession::RequireMarker(answer);
    DemoSession::Adopt(answer, false);
    JsonValue bets = JsonValue::Array();
    int32_t kept = 0;
    for (JsonValue entry : answer["bets"]) {
        // Counts the entries kept, not those looked at: with limit 2 and slug "a", entries a, b,
        // a, a give the first and third, and the fourth ends the loop. A limit of 0 or less gives
        // an empty list.
        if (kept >= limit) break;
        if (entry["gameSlug"].AsString("") != slug) continue;
        WithHandle(entry);
        bets.Add(entry);
        ++kept;
    }
    JsonValue page = JsonValue::Object();
    page.Set("gameSlug", slug);
    page.Set("bets", bets);
    co_return page;
}

void DemoPlay::ResetForTests()
{
    // This also clears the preference, the prompt pacing and the list of unhosted bindings. The
    // two events are statics outside State, so their other subscribers stay.
    S() = State{};
}

} // namespace Casino::Demo
