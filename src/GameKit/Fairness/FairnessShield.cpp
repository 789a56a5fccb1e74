/*
 * Installing the shield adds an entry to a process-wide table, and that entry holds the layer's
 * context and its event subscriptions. Realtime round events write seed facts into the context,
 * and a click on the verify button hands the same context to the sheet. Separately, a probe asks
 * the server whether the game has fairness data and marks the bar if so. An entry goes when its
 * layer detaches, or at the next prune once its root has expired.
 */
#include "GameKit/Fairness/FairnessShield.h"

#include "GameKit/Fairness/FairnessPanel.h"
#include "Models/FairnessRecords.h"
#include "Models/GameKinds.h"
#include "Models/RoundEvents.h"
#include "Net/ApiException.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/Yield.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Casino::Client::Fairness {

namespace {

using Platform::Ui::Element;

constexpr std::array<std::string_view, 3> kSeatedOrArena{"ludo", "rummy", "fish_shooting"};

// One installed layer: its context and the handlers that live as long as the layer is in the UI.
struct Installed
{
    uint64_t Id = 0;
    // Weak, so the table does not keep a closed layer alive; Prune looks for the expired ones.
    std::weak_ptr<Element> LayerRoot;
    std::shared_ptr<FairnessContext> Context;
    std::vector<Platform::Subscription> Wiring;
};

struct State
{
    std::vector<std::shared_ptr<Installed>> Layers;
    uint64_t NextId = 0;
};

State& Shared()
{
    static State state;
    return state;
}

void Prune()
{
    std::erase_if(Shared().Layers, [](const auto& e) { return e->LayerRoot.expired(); });
}

// The "fairness" object of a round event, or null when it has none.
Net::JsonValue FairnessOf(const Models::RoundEventBase& event)
{
    const Net::JsonValue fairness = event.Raw["fairness"];
    return fairness.IsObject() ? fairness : Net::JsonValue{};
}

// Takes its arguments by value because it runs on after Install has returned. A failed read leaves
// the bar unmarked.
Platform::Task<> ProbeBadgeAsync(std::weak_ptr<Element> bar, std::string slug, FairnessClients clients)
{
    if (FairnessShield::IsSeatedOrArena(slug) || slug == FairnessShield::kCryptoSlug) co_return;
    // The registry inserts the chrome only after installing the shield: an answer that is
    // already there must not find the bar still outside the UI.
    co_await Platform::Yield();
    const std::shared_ptr<Net::ApiClient> api = clients.Api;
    if (!api) co_return;
    const bool signedIn = clients.SignedIn();
    bool fair = false;
    try {
        bool chained = false;
        if (Models::GameKinds::MayHaveRoundChain(slug)) {
            // An empty answer passes the decision to the seeds below: a signed-in player's game is
            // then judged by Configured, while for a guest fair stays false.
            chained = (co_await api->GetFairnessChainAsync(slug)).has_value();
            fair = chained;
        }
        if (!chained && signedIn) {
            const Models::InstantSeeds seeds = co_await api->GetInstantSeedsAsync();
            fair = seeds.Configured;
        }
    } catch (const Net::ApiException&) {
        fair = false;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // The bar may have gone during the reads, so it is locked and checked only now.
    const auto shown = bar.lock();
    if (fair && shown && shown->IsAttached()) shown->AddClass(FairnessShield::kFairClass);
}

} // namespace

void FairnessShield::Install(Element* layerRoot, Element* chrome, const std::string& slug,
                             const FairnessClients& clients)
{
    if (layerRoot == nullptr || chrome == nullptr || slug.empty()) return;
    // The button is required: without it nothing is installed, not even the probe. A missing bar
    // costs only the badge.
    auto* verify = chrome->Q<Platform::Ui::Button>(kVerifyName);
    if (verify == nullptr) return;
    Element* bar = chrome->Q<Element>(kBarName);
    Prune();

    State& state = Shared();
    auto installed = std::make_shared<Installed>();
    installed->Id = ++state.NextId;
    installed->LayerRoot = layerRoot->weak_from_this();
    installed->Context = std::make_shared<FairnessContext>();
    installed->Context->Slug = slug;
    // The handlers hold the context weakly, so a subscription does not extend its life.
    const std::weak_ptr<FairnessContext> context = installed->Context;

    if (clients.Socket) {
        Net::RealtimeChannel& rt = clients.Socket->Rt();
        installed->Wiring.push_back(rt.RoundOpen.Subscribe([context, slug](const Models::RoundOpenEvent& e) {
            const auto facts = context.lock();
            if (!facts || e.GameSlug != slug) return;
            const Net::JsonValue fairness = FairnessOf(e);
            if (fairness.IsNull()) return;
            facts->CurrentSeedHash = fairness["seedHash"].AsString();
        }));
        installed->Wiring.push_back(
            rt.RoundSettled.Subscribe([context, slug](const Models::RoundSettledEvent& e) {
                const auto facts = context.lock();
                if (!facts || e.GameSlug != slug) return;
                const Net::JsonValue fairness = FairnessOf(e);
                if (fairness.IsNull()) return;
                const std::optional<std::string> seed = fairness["serverSeed"].AsString();
                // Without a revealed seed the earlier facts stay as they are, so the id, seed and
                // hash keep describing one round: if round 41 revealed its seed and 42 did not,
                // all three still belong to 41.
                if (!seed || seed->empty()) return;
                facts->LastSettledRoundId = e.RoundId;
                facts->LastRevealedSeed = seed;
                facts->LastSeedHash = fairness["seedHash"].AsString();
            }));
    }
    const std::weak_ptr<Element> weakRoot = layerRoot->weak_from_this();
    // The layer table outlives the application's clients at exit: it holds them weakly.
    const std::weak_ptr<Net::ApiClient> api = clients.Api;
    installed->Wiring.push_back(
        verify->Clicked.Subscribe([weakRoot, context, api, session = clients.HasSession] {
            const auto layer = weakRoot.lock();
            const auto facts = context.lock();
            // The sheet receives the context itself, not a copy, and no socket. Once the layer or
            // the context is gone, a click does nothing.
            if (layer && facts) (void)FairnessPanel::Open(layer.get(), facts, {api.lock(), nullptr, session});
        }));
    state.Layers.push_back(installed);
    // Captures the id, not the entry, which the callback would otherwise keep alive. Erasing the
    // entry also drops its subscriptions.
    layerRoot->RegisterCallback<Platform::Ui::DetachFromPanelEvent>([id = installed->Id](auto&) {
        std::erase_if(Shared().Layers, [id](const auto& e) { return e->Id == id; });
    });
    if (bar != nullptr)
        ProbeBadgeAsync(bar->weak_from_this(), slug, clients).Forget("[fairness] badge probe");
}

bool FairnessShield::IsSeatedOrArena(std::string_view slug)
{
    return std::find(kSeatedOrArena.begin(), kSeatedOrArena.end(), slug) != kSeatedOrArena.end();
}

std::shared_ptr<FairnessContext> FairnessShield::ContextOf(const Element* layerRoot)
{
    // Pruning first matters for a null argument: an expired root locks to null and would match it.
    Prune();
    for (const auto& e : Shared().Layers)
        if (e->LayerRoot.lock().get() == layerRoot) return e->Context;
    return nullptr;
}

std::size_t FairnessShield::InstalledCount()
{
    Prune();
    return Shared().Layers.size();
}

void FairnessShield::ResetForTests()
{
    // NextId keeps counting, so a layer from before the reset that detaches later cannot remove a
    // newer entry.
    Shared().Layers.clear();
}

} // namespace Casino::Client::Fairness
