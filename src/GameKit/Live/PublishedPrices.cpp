/*
 * Reads a game's published prices over HTTP and hands them on as a map from key to multiplier
 * text, or writes them into the bet cells on screen. Fetch and FetchOutcomes both wrap their
 * callback around FetchRaw, which builds the request and starts a detached coroutine; they differ
 * only in the part of the reply they collect. Apply builds on Fetch, then finds each cell with
 * CellLabel and formats its text with Label. Failures end in an empty reply, so screens simply
 * keep what they show.
 */
#include "GameKit/Live/PublishedPrices.h"

#include "GameKit/Live/LogScrub.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/IHttpTransport.h"
#include "Net/Rest/PlatformHttpTransport.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::Live {

namespace {

constexpr std::string_view kPricesPathHead = "/games/";
constexpr std::string_view kPricesPathTail = "/prices";
constexpr std::string_view kChancePrefix = "chance-";
constexpr std::string_view kCellPrefix = "bet-";
constexpr std::string_view kOddsClassSuffix = "-odds";
constexpr std::string_view kLabelPattern = "0.##";
constexpr std::string_view kTimesSuffix = "x";
constexpr int64_t kFirstSuccess = 200;
constexpr int64_t kLastSuccess = 299;

std::shared_ptr<Net::IHttpTransport>& TestTransport()
{
    static std::shared_ptr<Net::IHttpTransport> transport;
    return transport;
}

// Chosen anew for each request, so a replaced transport affects only reads started afterwards.
std::shared_ptr<Net::IHttpTransport> Transport()
{
    if (TestTransport()) return TestTransport();
    return Net::PlatformHttpTransport::Shared();
}

void Warn(std::string_view slug, std::string_view why)
{
    Platform::Log::Warning(std::string(slug) + std::string(PublishedPrices::kReadFailed) + LogScrub::Of(why));
}

// The price document when it is published; none otherwise.
std::optional<Net::JsonValue> PublishedDocument(const Net::JsonValue& reply)
{
    const Net::JsonValue& prices = reply["prices"];
    if (prices.IsNull()) return std::nullopt;
    // Only a true boolean or a number other than 0 publishes; the string "true" does not.
    const Net::JsonValue& published = prices["published"];
    // The string test comes first so that a textual value is turned down whatever AsBool would
    // make of it.
    if (published.IsString() || !published.AsBool(false)) return std::nullopt;
    return prices;
}

// Outcomes of all selections share one flat map, so a key repeated in a later selection replaces
// the earlier price. Entries lacking a key or a multiplier are skipped.
void ReadOutcomes(const Net::JsonValue& reply, PublishedPrices::PriceMap& map)
{
    const std::optional<Net::JsonValue> prices = PublishedDocument(reply);
    if (!prices) return;
    for (const Net::JsonValue& selection : (*prices)["selections"].GetItems()) {
        for (const Net::JsonValue& outcome : selection["outcomes"].GetItems()) {
            std::string key = outcome["key"].AsString("");
            std::string value = outcome["multiplier"].AsString("");
            if (!key.empty() && !value.empty()) map.insert_or_assign(std::move(key), std::move(value));
        }
    }
}

// Takes its arguments by value because the coroutine can outlive the call that started it; a
// string_view slug could dangle after the suspension.
Platform::Task<> FetchRawAsync(std::shared_ptr<Net::IHttpTransport> transport,
                               Platform::Net::HttpRequest request, std::string slug,
                               PublishedPrices::BodyHandler onBody)
{
    std::optional<Net::JsonValue> reply;
    try {
        const Platform::Net::HttpResult result = co_await transport->Send(std::move(request), {});
        const bool completed = result.Kind == Platform::Net::HttpResultKind::Completed;
        // A completed exchange still counts as failed outside 200 to 299. A 404 with no error text
        // is logged as "HTTP 404", while a 204 without a body passes silently and leaves the reply
        // empty.
        if (!completed || result.Status < kFirstSuccess || result.Status > kLastSuccess) {
            Warn(slug, !result.Error.empty() ? result.Error : "HTTP " + std::to_string(result.Status));
        } else if (result.Body && !result.Body->empty()) {
            Net::JsonValue parsed;
            std::string error;
            if (Net::JsonValue::TryParse(*result.Body, parsed, error)) reply = std::move(parsed);
        }
    } catch (const std::exception& error) {
        Warn(slug, error.what());
    } catch (...) {
        Warn(slug, "an unknown failure");
    }
    // Runs after the try block, so every handled outcome reaches the callback once and an
    // exception thrown by the callback is not logged as a failed read.
    onBody(reply);
}

} // namespace

void PublishedPrices::FetchRaw(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                               BodyHandler onBody)
{
    // On this early return onBody is never called, so a caller must not wait for an answer here.
    if (!api || !onBody || slug.empty()) return;
    const Net::ApiConfig& config = api->Config();
    Platform::Net::HttpRequest request;
    request.Method = "GET";
    request.Url = config.Url(std::string(kPricesPathHead) + std::string(slug) + std::string(kPricesPathTail));
    request.Headers.push_back({"Accept", "application/json"});
    request.TimeoutSeconds = config.RequestTimeoutSeconds();
    // The request already holds the address and timeout, so the coroutine needs no reference to
    // the client.
    FetchRawAsync(Transport(), std::move(request), std::string(slug), std::move(onBody))
        .Forget("PublishedPrices::FetchRaw");
}

void PublishedPrices::Fetch(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                            ReadyHandler onReady)
{
    // FetchRaw cannot catch this case: the lambda below is a non-empty handler even when it wraps
    // an empty onReady, and calling that would throw.
    if (!onReady) return;
    FetchRaw(api, slug, [onReady = std::move(onReady)](const std::optional<Net::JsonValue>& reply) {
        PriceMap map;
        if (reply) Read(*reply, map);
        // Called with an empty map too, which lets the caller tell that the read has ended.
        onReady(map);
    });
}

void PublishedPrices::FetchOutcomes(const std::shared_ptr<Net::ApiClient>& api, std::string_view slug,
                                    ReadyHandler onReady)
{
    if (!onReady) return;
    FetchRaw(api, slug, [onReady = std::move(onReady)](const std::optional<Net::JsonValue>& reply) {
        PriceMap map;
        if (reply) ReadOutcomes(*reply, map);
        onReady(map);
    });
}

// Merges into the map without clearing it. A selection labelled "Red" with maxMultiplier "2.0000"
// adds "Red" -> "2.0000"; the text stays unformatted until Label.
void PublishedPrices::Read(const Net::JsonValue& reply, PriceMap& map)
{
    const std::optional<Net::JsonValue> prices = PublishedDocument(reply);
    if (!prices) return;
    for (const Net::JsonValue& selection : (*prices)["selections"].GetItems()) {
        std::string label = selection["label"].AsString("");
        std::string value = selection["maxMultiplier"].AsString("");
        if (!label.empty() && !value.empty()) map.insert_or_assign(std::move(label), std::move(value));
    }
}

void PublishedPrices::Apply(Platform::Ui::Element* root, const std::shared_ptr<Net::ApiClient>& api,
                            std::string_view slug)
{
    if (root == nullptr) return;
    // The cells may go with their screen before the answer lands.
    std::weak_ptr<Platform::Ui::Element> weakRoot = root->weak_from_this();
    Fetch(api, slug, [weakRoot](const PriceMap& map) {
        // The locked pointer keeps the root alive while the loop walks its cells.
        const auto liveRoot = weakRoot.lock();
        if (!liveRoot) return;
        for (const auto& [key, multiplier] : map) {
            Platform::Ui::Label* cell = CellLabel(liveRoot.get(), key);
            const std::optional<std::string> text = Label(multiplier);
            // A price with no matching cell is skipped, so the reply may list more spots than the
            // screen shows.
            if (cell != nullptr && text) cell->SetText(*text);
        }
    });
}

// For the key "red" it looks for a label named "chance-red" first, and only then searches inside
// "bet-red".
Platform::Ui::Label* PublishedPrices::CellLabel(Platform::Ui::Element* root, std::string_view key)
{
    if (root == nullptr) return nullptr;
    if (auto* chance = root->Q<Platform::Ui::Label>(std::string(kChancePrefix) + std::string(key)))
        return chance;
    Platform::Ui::Element* cell = root->Q<Platform::Ui::Element>(std::string(kCellPrefix) + std::string(key));
    if (cell == nullptr) return nullptr;
    Platform::Ui::Label* found = nullptr;
    cell->WalkUntil([&found](Platform::Ui::Element& element) {
        auto* label = dynamic_cast<Platform::Ui::Label*>(&element);
        if (label == nullptr) return false;
        for (const std::string& name : label->Classes()) {
            // The suffix includes its hyphen: "spot-odds" matches, a bare "odds" does not.
            if (name.ends_with(kOddsClassSuffix)) {
                found = label;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::optional<std::string> PublishedPrices::Label(const std::optional<std::string>& multiplier)
{
    if (!multiplier || multiplier->empty()) return std::nullopt;
    // Parsed and formatted with the invariant culture, so the decimal point does not depend on the
    // player's locale.
    const std::optional<Platform::Decimal> value = Platform::Decimal::TryParse(
        *multiplier, Platform::NumberStyles::Number, &Platform::Culture::Invariant());
    // The pattern keeps at most two decimals and drops trailing zeros, so "10.50" becomes "10.5"
    // and then "10.5x". Text that is not a number is shown as it came.
    const std::string shown =
        value ? value->ToString(kLabelPattern, &Platform::Culture::Invariant()) : *multiplier;
    return shown + std::string(kTimesSuffix);
}

// A read already in flight holds its own pointer to the previous transport and finishes on it.
void PublishedPrices::SetTransportForTests(std::shared_ptr<Net::IHttpTransport> transport)
{
    TestTransport() = std::move(transport);
}

} // namespace Casino::Games::Live
