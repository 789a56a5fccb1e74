#pragma once

#include "GameKit/VirtualSports/SportPrices.h"

#include <memory>
#include <string_view>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Games::VirtualCricket {

// One selection's published price: the highest multiplier and, when sent, the win chance.
using VcPrice = VirtualSports::SportPrice;

// The cricket card's published price list ("/games/virtual_cricket/prices"), keyed by the
// selections' keys; read without a session, so guests see prices too. Stateless.
class VcPrices
{
public:
    VcPrices() = delete;

    static constexpr std::string_view kSlug = "virtual_cricket";
    using PriceMap = VirtualSports::SportPrices::PriceMap;
    using ReadyHandler = VirtualSports::SportPrices::ReadyHandler;

    // One read; onReady hears one new map (empty when nothing is published or the read failed,
    // the failure warned as "virtual_cricket: price read failed — " and the reason), and never
    // once owner has ended, nor without a client or a callback.
    static void Fetch(const std::shared_ptr<Net::ApiClient>& api, ReadyHandler onReady,
                      const Platform::Lifetime& owner);
    // Adds a response body's published selections to into.
    static void Read(std::string_view body, PriceMap& into);
};

} // namespace Casino::Games::VirtualCricket
