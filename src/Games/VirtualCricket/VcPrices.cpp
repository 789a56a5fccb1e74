/*
 * Forwards cricket's price calls to the shared SportPrices: Fetch adds kSlug to name this game's
 * list, and Read passes its arguments on unchanged.
 */
#include "Games/VirtualCricket/VcPrices.h"

#include <utility>

namespace Casino::Games::VirtualCricket {

void VcPrices::Fetch(const std::shared_ptr<Net::ApiClient>& api, ReadyHandler onReady,
                     const Platform::Lifetime& owner)
{
    VirtualSports::SportPrices::Fetch(api, kSlug, std::move(onReady), owner);
}

void VcPrices::Read(std::string_view body, PriceMap& into)
{
    VirtualSports::SportPrices::Read(body, into);
}

} // namespace Casino::Games::VirtualCricket
