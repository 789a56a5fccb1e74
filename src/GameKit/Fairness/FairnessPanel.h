#pragma once

#include "GameKit/Fairness/FairnessClients.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Element;
}
namespace Casino::Net {
class ApiClient;
}
namespace Casino::Models {
struct InstantSeeds;
struct FairnessChain;
} // namespace Casino::Models

namespace Casino::Client::Fairness {

// The provably-fair sheet: how this game's outcomes can be checked and the values the server
// published, with links to the server's verifier page. The client computes no hash of its own.
// One sheet per host; results that arrive after the sheet closed or left the UI are dropped.
// Main thread.
class FairnessPanel : public std::enable_shared_from_this<FairnessPanel>
{
public:
    using QueryPairs = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view kVerifierPath = "/verify.html";
    static constexpr std::string_view kSheetClass = "fairness";
    static constexpr std::string_view kAlgorithm = "hmac-v1 (HMAC-SHA256 stream)";
    static constexpr int64_t kEnterDelayMs = 16;
    static constexpr int64_t kRemoveDelayMs = 220;

    // Opens the sheet on host for the context, reading through the clients, replacing one the
    // host still shows; null (and nothing shown) when host or context is missing. The sheet keeps
    // its panel alive while it is open.
    static std::shared_ptr<FairnessPanel> Open(Platform::Ui::Element* host,
                                               std::shared_ptr<const FairnessContext> context,
                                               const FairnessClients& clients);
    // Also bound to the scrim, the Close button and the back key.
    void Close();

    [[nodiscard]] static std::string BuildUrl(const QueryPairs& pairs = {});
    // UTF-8 percent-encoding of everything but the unreserved characters (A-Z a-z 0-9 - . _ ~).
    [[nodiscard]] static std::string EscapeQuery(std::string_view value);
    // A seed or hash as the sheet prints it: a token longer than kMonoLine characters is cut
    // into the fewest lines of even length that hold at most that many, so a narrow card never
    // breaks it on its own (which puts a hyphen into the hash); a value with a space wraps.
    [[nodiscard]] static std::string MonoLines(std::string_view value);
    static constexpr std::size_t kMonoLine = 32;
    [[nodiscard]] static bool FairnessShieldSeatedOrArena(std::string_view slug);

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] Platform::Ui::Element* Sheet() const;
    [[nodiscard]] Platform::Ui::Element* Body() const;

    FairnessPanel(Platform::Ui::Element* host, std::shared_ptr<const FairnessContext> context,
                  const FairnessClients& clients);
    ~FairnessPanel();
    FairnessPanel(const FairnessPanel&) = delete;
    FairnessPanel& operator=(const FairnessPanel&) = delete;

private:
    void BuildSheet();
    // Whether the sheet is still open and in the UI: results are drawn only then.
    [[nodiscard]] bool Showing() const;
    Platform::Task<> PopulateAsync();
    Platform::Task<> RotateAsync();
    Platform::Task<> VerifyRoundAsync(int64_t roundId);

    void RenderRound(const Models::FairnessChain& chain);
    void RenderInstant(const Models::InstantSeeds& seeds);
    void RenderDormant();
    void RenderSeatedArena();
    void RenderCrypto();

    void ClearBody();
    void Lede(const std::string& text);
    void Note(const std::string& text);
    void Field(const std::string& key, const std::string& value, bool mono);
    void Divider();
    void Action(const std::string& label, std::function<void()> action, bool secondary);
    static void OpenLink(const std::string& url);

    std::weak_ptr<Platform::Ui::Element> _host;
    std::shared_ptr<const FairnessContext> _context;
    std::shared_ptr<Net::ApiClient> _api;
    bool _signedIn = false;
    std::weak_ptr<Platform::Ui::Element> _sheet;
    std::weak_ptr<Platform::Ui::Element> _body;
    std::vector<Platform::Subscription> _frameWiring;
    std::vector<Platform::Subscription> _bodyWiring;
};

} // namespace Casino::Client::Fairness
