#pragma once

#include "Json/JsonValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
class IHttpTransport;
} // namespace Casino::Net

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::Live {

// The payouts the server publishes per bet spot, read with one unauthenticated GET of
// "/games/<slug>/prices" on the REST client's settings but outside the client: no bearer, no
// refresh, no demo routing, no error mapping. Main thread only; several reads may be in flight.
class PublishedPrices
{
public:
    // Keys compared ordinally; a later duplicate wins.
    using PriceMap = std::map<std::string, std::string, std::less<>>;
    using ReadyHandler = std::function<void(const PriceMap&)>;
    using BodyHandler = std::function<void(const std::optional<Net::JsonValue>&)>;

    static constexpr std::string_view kReadFailed = ": price read failed \u2014 ";

    // Selection label -> "maxMultiplier". Once a request went out, onReady always hears one map
    // (empty for any failure or an unpublished document). Nothing is sent without a client,
    // a callback or a slug.
    static void Fetch(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                      ReadyHandler onReady);
    // Outcome key -> "multiplier", over every selection's outcomes.
    static void FetchOutcomes(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                              ReadyHandler onReady);
    // The parsed reply, or none (transport failures and non-success statuses are warned; an
    // empty or unreadable body is not).
    static void FetchRaw(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                         BodyHandler onBody);
    // Adds a reply's published selection prices to the map.
    static void Read(const Net::JsonValue& reply, PriceMap& map);
    // Fetches the selection prices and writes each one's Label into its cell under root; cells
    // without a price keep their layout's text. A null root does nothing.
    static void Apply(Platform::Ui::Element* root, const std::shared_ptr<Net::ApiClient>& api,
                      std::string_view slug);
    // The text element that shows the key's price: one named "chance-<key>", else the first text
    // element (the cell itself included) of the cell "bet-<key>" with a class ending in "-odds".
    [[nodiscard]] static Platform::Ui::Label* CellLabel(Platform::Ui::Element* root, std::string_view key);
    // "2.0000" -> "2x", "1.955" -> "1.96x", "n/a" -> "n/ax"; none for none or empty.
    [[nodiscard]] static std::optional<std::string> Label(const std::optional<std::string>& multiplier);

    // The transport the reads go through (null: the platform's HTTP client).
    static void SetTransportForTests(std::shared_ptr<Net::IHttpTransport> transport);
};

} // namespace Casino::Games::Live
