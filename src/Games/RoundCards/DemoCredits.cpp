/*
 * Keeps a host's demo figure current by joining DemoPlay's own binding with a second subscription
 * that pushes the credits again after each balance restore. Both must be in place before the host
 * leaves its panel, which ends the second one.
 */
#include "Games/RoundCards/DemoCredits.h"

#include "Client/Framework/BalanceTrust.h"
#include "Demo/DemoPlay.h"
#include "Demo/DemoSession.h"
#include "Platform/Async/Event.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <utility>

namespace Casino::Games::RoundCards {

bool DemoCredits::Bind(Platform::Ui::Element* host, std::function<void(const Platform::Decimal&)> onCredits)
{
    if (!onCredits || !Demo::DemoPlay::BindCredits(host, onCredits)) return false;
    if (host == nullptr) return true;
    auto refilled = std::make_shared<Platform::Subscription>(
        Client::Framework::BalanceTrust::Restored([onCredits = std::move(onCredits)] {
            if (Demo::DemoPlay::IsActive()) onCredits(Demo::DemoSession::CreditsValue());
        }));
    // The handler needs its own id to unregister, but the id exists only after registering, so
    // both share this slot.
    auto id = std::make_shared<Platform::Ui::CallbackId>(0);
    *id = host->RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [host, refilled, id](Platform::Ui::DetachFromPanelEvent&) {
            refilled->Reset();
            host->UnregisterCallback(*id);
        });
    return true;
}

} // namespace Casino::Games::RoundCards
