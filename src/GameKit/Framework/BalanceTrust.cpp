/*
 * Keeps one process-wide trust flag and a list of watched pills, held weakly. Losing trust blanks
 * the pills at once; regaining it starts an asynchronous balance read that fills them and then
 * tells the Restored listeners. While demo play is active, neither change of trust touches the
 * pills. The list is walked as a copy, because a layer that detaches removes its own entry.
 */
#include "GameKit/Framework/BalanceTrust.h"

#include "App/AppRoot.h"
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Framework {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

// Pill or Amount may be empty, but not both: Watch skips a layer that has neither.
struct Entry
{
    uint64_t Id = 0;
    std::weak_ptr<Element> Root;
    std::weak_ptr<Element> Pill;
    std::weak_ptr<Element> Amount;
};

struct State
{
    // Starts true, so a first Set(true) changes nothing and starts no read.
    bool Trusted = true;
    std::vector<Entry> Pills;
    uint64_t NextId = 0;
    Platform::Event<> Restored;
};

State& Shared()
{
    static State state;
    return state;
}

std::weak_ptr<Element> WeakOf(Element* e)
{
    return e != nullptr ? e->weak_from_this() : std::weak_ptr<Element>{};
}

// The pill's class and the amount's text are handled separately, so a layer with only one of them
// still gets that half.
void Blank(const Entry& entry)
{
    if (const auto pill = entry.Pill.lock()) pill->AddClass(BalanceTrust::kLoadingClass);
    if (const auto amount = entry.Amount.lock())
        if (auto* label = dynamic_cast<Label*>(amount.get()))
            label->SetText(std::string(BalanceTrust::kBlank));
}

void Fill(const Entry& entry, const std::string& text)
{
    if (const auto pill = entry.Pill.lock()) pill->RemoveClass(BalanceTrust::kLoadingClass);
    if (const auto amount = entry.Amount.lock())
        if (auto* label = dynamic_cast<Label*>(amount.get())) label->SetText(text);
}

// A snapshot, so a listener or a label that detaches a layer cannot shift the list under us.
std::vector<Entry> LiveEntries()
{
    auto& pills = Shared().Pills;
    std::erase_if(pills, [](const Entry& e) { return e.Root.expired(); });
    return pills;
}

void RaiseRestored()
{
    Shared().Restored.Raise();
}

Platform::Task<> RefillAsync()
{
    // A demo layer's pill was left alone when the link went (see Set): the wallet's figure, or a
    // guest's blank, would overwrite its practice credits.
    if (Demo::DemoPlay::IsActive()) {
        RaiseRestored();
        co_return;
    }
    App::AppRoot* root = App::AppRoot::Current();
    const std::shared_ptr<Net::ApiClient> api = root != nullptr ? root->Api() : nullptr;
    const std::shared_ptr<Net::TokenStore> tokens = root != nullptr ? root->Tokens() : nullptr;
    // With no session there is no balance to read: the pills keep their blank, but listeners still
    // hear that trust is back.
    if (!api || !tokens || !tokens->HasSession()) {
        RaiseRestored();
        co_return;
    }
    try {
        const Models::Money balance = co_await api->GetBalanceAsync();
        // Trust may be lost again during the read. Set(false) has then already blanked the pills,
        // so this figure is dropped and Restored is not raised; the next Set(true) starts a read
        // of its own.
        if (!Shared().Trusted) co_return;
        const std::string text = Feel::Money::BalanceFigure(balance.Value());
        for (const Entry& entry : LiveEntries())
            Fill(entry, text);
    } catch (const Net::ApiException& error) {
        Platform::Log::Warning("[balance] recovery read failed (" + error.Code() +
                               "); game pills stay blank until the next authoritative figure");
    } catch (const Platform::OperationCanceledException&) {
    }
    // Also reached after a failed or cancelled read, so listeners cannot take this event as proof
    // that the pills were filled.
    RaiseRestored();
}

} // namespace

bool BalanceTrust::Trusted()
{
    return Shared().Trusted;
}

void BalanceTrust::Set(bool trusted)
{
    State& state = Shared();
    if (trusted == state.Trusted) return;
    // Stored before the refill starts, because RefillAsync drops its figure when the flag is
    // false. It is also stored during demo play, so the later return of trust still counts as a
    // change.
    state.Trusted = trusted;
    if (!trusted) {
        // Practice credits come over REST, not the realtime link: a dropped link leaves them true.
        if (Demo::DemoPlay::IsActive()) return;
        for (const Entry& entry : LiveEntries())
            Blank(entry);
        return;
    }
    RefillAsync().Forget("[balance] refill");
}

void BalanceTrust::Watch(Element* layerRoot)
{
    if (layerRoot == nullptr) return;
    Element* pill = layerRoot->Q<Element>(kPillName);
    Element* amount = layerRoot->Q<Label>(kAmountName);
    if (pill == nullptr && amount == nullptr) return;
    State& state = Shared();
    Entry entry{++state.NextId, WeakOf(layerRoot), WeakOf(pill), WeakOf(amount)};
    state.Pills.push_back(entry);
    // Finds the entry by id, since its position in the list shifts as other layers leave.
    layerRoot->RegisterCallback<Platform::Ui::DetachFromPanelEvent>([id = entry.Id](auto&) {
        std::erase_if(Shared().Pills, [id](const Entry& e) { return e.Id == id; });
    });
    // A layer that arrives while trust is lost missed the blanking in Set, so it is blanked here.
    if (!state.Trusted) Blank(entry);
}

Platform::Subscription BalanceTrust::Restored(std::function<void()> listener)
{
    // The wrapper stops each exception here, before it can reach Raise and the refill coroutine
    // that called it.
    return Shared().Restored.Subscribe([listener = std::move(listener)] {
        try {
            listener();
        } catch (const std::exception& error) {
            Platform::Log::Exception(error, "[balance] restored listener");
        } catch (...) {
            Platform::Log::Error("[balance] restored listener failed");
        }
    });
}

std::size_t BalanceTrust::WatchedCount()
{
    return LiveEntries().size();
}

void BalanceTrust::ResetForTests()
{
    State& state = Shared();
    state.Trusted = true;
    // NextId is kept: if the old layers had ids up to 3, the next gets 4, and a late detach of an
    // old one cannot remove it. Restored listeners stay subscribed.
    state.Pills.clear();
}

} // namespace Casino::Client::Framework
