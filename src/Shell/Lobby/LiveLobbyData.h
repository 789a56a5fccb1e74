#pragma once

#include "Shell/Lobby/ILobbyData.h"
#include "Shell/Lobby/LobbyCrashCard.h"
#include "Shell/Lobby/WinsFeed.h"

#include "Net/Session/SessionChange.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Async/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BalanceChangedEvent;
struct FeedWinEvent;
struct GameSummary;
} // namespace Casino::Models
namespace Casino::Net {
class JsonValue;
} // namespace Casino::Net

namespace Casino::Shell {

// The lobby's one data object over the app's REST and realtime clients: the catalogue as tiles
// and chips, the balance as the server's decimal text, the featured race, the six newest wins
// and the live crash card. Draws nothing. Main thread only; a reply that arrives after Dispose,
// or after the session it was asked for has changed, is dropped.
class LiveLobbyData final : public ILobbyData
{
public:
    static constexpr std::string_view kAllCategory = "__all";
    static constexpr std::string_view kAllLabel = "All";
    static constexpr size_t kWinsCap = 6;
    static constexpr std::string_view kEmptyCatalogueWarning =
        "[lobby] GET /games returned an empty catalogue.";
    static constexpr std::string_view kCatalogueFailedWarning = "[lobby] could not read the catalogue: ";
    static constexpr std::string_view kBalanceFailedWarning = "[lobby] could not read the balance: ";
    static constexpr std::string_view kRacesFailedWarning = "[lobby] could not read races: ";

    // A missing client fails with ArgumentNullException ("api" first, then "socket"). The crash
    // card's feeds are CrashFeeds over the same clients unless newCrashFeed makes them.
    LiveLobbyData(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                  LobbyCrashCard::FeedFactory newCrashFeed = nullptr);
    ~LiveLobbyData() override;
    LiveLobbyData(const LiveLobbyData&) = delete;
    LiveLobbyData& operator=(const LiveLobbyData&) = delete;

    // Suspends, lets go of the wins feed and the session, and cancels every request in flight.
    void Dispose();

    // --- IShellLobbyData
    Platform::Event<std::string>& BalanceChanged() override { return _balanceChanged; }
    [[nodiscard]] bool BalanceInFlight() const override { return _balanceInFlight; }
    [[nodiscard]] std::optional<std::string> Balance() const override { return _balance; }
    void Suspend() override;

    // --- ILobbyData
    [[nodiscard]] const std::vector<CategorySummary>& Categories() const override { return _categories; }
    [[nodiscard]] const std::vector<GameSummary>& Games() const override { return _games; }
    [[nodiscard]] const std::vector<WinEntry>& RecentWins() const override { return _wins; }
    [[nodiscard]] const std::optional<LobbyRace>& FeaturedRace() const override { return _featuredRace; }
    [[nodiscard]] const CrashSnapshot& Crash() const override { return _crash.Snapshot(); }
    Platform::Event<>& CrashTicked() override { return _crash.Ticked(); }
    Platform::Event<>& CrashSettled() override { return _crash.Settled(); }
    Platform::Event<int64_t>& WinsChanged() override { return _winsChanged; }
    Platform::Event<>& RacesChanged() override { return _racesChanged; }
    [[nodiscard]] bool LastAnswerUnreadable() const override { return _answerUnreadable; }
    void Load(Platform::Ui::Element* host, LoadDone done) override;
    void Resume(Platform::Ui::Element* host) override;

    // The chip text of a kind: "round" is "Live", "instant" "Instant", any other its title case.
    [[nodiscard]] static std::string LabelForKind(std::string_view kind);
    // "_" and "-" become spaces and the first letter of every word is upper-cased (ASCII).
    [[nodiscard]] static std::string TitleCase(std::string_view text);
    // The race to feature from a GET /races answer: the first running one of "open", else the
    // first; none without one, or when the chosen race has no name.
    [[nodiscard]] static std::optional<LobbyRace> PickRace(const Net::JsonValue& answer);
    // Only the id, the state and the top prize make a race a different one for the panel.
    [[nodiscard]] static bool SameRace(const std::optional<LobbyRace>& a, const std::optional<LobbyRace>& b);

private:
    void Adopt(const std::vector<Models::GameSummary>& catalogue);
    void OnSessionChanged(Net::SessionChange change);
    void OnChannelBalance(const Models::BalanceChangedEvent& event);
    // Drops the figure (the pill shows none) and reads it again.
    void ShowBalanceUnknown();
    void OnBalancePushed(const std::string& balance);
    void OnWinsSnapshot(const std::vector<Models::FeedWinEvent>& wins);
    void OnWinArrived(const Models::FeedWinEvent& win);
    [[nodiscard]] WinEntry AdoptWin(const Models::FeedWinEvent& win);
    [[nodiscard]] std::optional<std::string> TitleOf(const std::string& slug) const;
    [[nodiscard]] bool SignedIn() const;
    void RefreshBalance();
    void RefreshRaces();

    [[nodiscard]] static Platform::Task<> LoadAsync(LiveLobbyData* self, Platform::LifetimeWatch alive,
                                                    LoadDone done);
    [[nodiscard]] static Platform::Task<> RefreshBalanceAsync(LiveLobbyData* self,
                                                              Platform::LifetimeWatch alive);
    [[nodiscard]] static Platform::Task<> RefreshRacesAsync(LiveLobbyData* self,
                                                            Platform::LifetimeWatch alive);

    const std::shared_ptr<Net::ApiClient> _api;
    const std::shared_ptr<Net::SocketClient> _socket;
    Platform::CancellationTokenSource _life;
    // Ended by Dispose, so that every continuation after it finds the data gone.
    Platform::Lifetime _lifetime;
    // Moves on every sign-in and sign-out: a balance or race asked for before is not this
    // session's.
    uint64_t _sessionEpoch = 0;
    bool _disposed = false;

    std::vector<GameSummary> _games;
    std::vector<CategorySummary> _categories;
    std::vector<WinEntry> _wins;
    std::optional<LobbyRace> _featuredRace;
    std::optional<std::string> _balance;
    bool _answerUnreadable = false;
    bool _balanceInFlight = true;
    int64_t _newestWinId = 0;
    int64_t _nextWinSeq = 1;

    WinsFeed _winsFeed;
    LobbyCrashCard _crash;
    std::array<Platform::Subscription, 4> _hooks;

    Platform::Event<std::string> _balanceChanged;
    Platform::Event<int64_t> _winsChanged;
    Platform::Event<> _racesChanged;
};

} // namespace Casino::Shell
