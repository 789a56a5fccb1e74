#pragma once

#include "Json/JsonValue.h"
#include "Platform/Async/Lifetime.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
class ApiClient;
} // namespace Casino::Net

namespace Casino::Games::VirtualSports {

// One selection's published price: the server's highest multiplier for it and, when it sent
// one, its win chance (a fraction of 1), both exactly as the server wrote them.
struct SportPrice
{
    std::string Multiplier; // never empty
    std::optional<std::string> WinChance;

    friend bool operator==(const SportPrice&, const SportPrice&) = default;
};

// The price list a virtual sport publishes on "/games/<slug>/prices", read with the kit's one
// unauthenticated GET (PublishedPrices::FetchRaw: the client's base URL and time-out, the single
// "Accept" header, no bearer, no refresh). Each sport's reader forwards here with its slug. A
// missing or unreadable list is never the player's error: the board simply shows no prices.
// Main thread only.
class SportPrices
{
public:
    // By the selection's published label, compared ordinally.
    using PriceMap = std::map<std::string, SportPrice, std::less<>>;
    using ReadyHandler = std::function<void(PriceMap)>;

    // Starts one read. onReady hears one new map, which the caller owns: empty for a failed
    // request (warned "<slug>: price read failed — " and the reason) or an unpublished list.
    // Nothing is sent and onReady never runs without a client, a slug or a callback; nor once
    // owner has ended, so an answer after its screen has gone reaches nobody.
    static void Fetch(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug, ReadyHandler onReady,
                      const Platform::Lifetime& owner);

    // Adds a response body's published selections to into; an empty or unparsable body adds
    // nothing and logs nothing.
    static void Read(std::string_view body, PriceMap& into);
    // The same over a parsed document: "prices" missing or null, or "published" not true (a
    // bool true, or a number other than 0) adds nothing; entries without a label or a
    // "maxMultiplier" are skipped; a later label replaces an earlier one.
    static void ReadDocument(const Net::JsonValue& document, PriceMap& into);
};

} // namespace Casino::Games::VirtualSports
