#pragma once

#include "Bets/IBetsData.h"
#include "Models/BetHistory.h"
#include "Models/GameSummary.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Bets {

// The player's bets across games, assembled here because the server pages each game's history
// on its own: the catalogue, every game's first page read at once, one list newest first with a
// cursor per game, and older pages on demand. Main thread; always held by std::shared_ptr
// (reads in flight keep it alive).
//
// Everything held belongs to one account. Signing in, out or as someone else wipes it, cancels
// the reads in flight and drops whatever still lands: every read carries the session generation
// it was asked in and is adopted only while that generation is current.
class LiveBetsData final : public IBetsData, public std::enable_shared_from_this<LiveBetsData>
{
public:
    static constexpr int32_t kPageSize = 15;
    static constexpr std::size_t kPagingTarget = 15;
    static constexpr int kMaxPageReads = 6;

    // One catalogue game's pages as read so far.
    struct GameHistory
    {
        Models::GameSummary Game;
        // In the order the pages delivered them.
        std::vector<Models::BetHistoryEntry> Entries;
        // Present while the game has older bets not yet read.
        std::optional<int64_t> NextBefore;
        bool Failed = false;

        [[nodiscard]] bool HasMore() const { return NextBefore.has_value(); }
        // The last entry's id; the largest id when nothing is read, so an empty page with a
        // cursor is paged first.
        [[nodiscard]] int64_t OldestBetId() const
        {
            return Entries.empty() ? std::numeric_limits<int64_t>::max() : Entries.back().BetId;
        }
    };

    // A null api raises ArgumentNullException("api").
    [[nodiscard]] static std::shared_ptr<LiveBetsData> Create(std::shared_ptr<Net::ApiClient> api);
    ~LiveBetsData() override;
    LiveBetsData(const LiveBetsData&) = delete;
    LiveBetsData& operator=(const LiveBetsData&) = delete;

    [[nodiscard]] const std::vector<BetRecord>& Rows() const override { return _rows; }
    [[nodiscard]] const std::vector<BetsFilter>& Filters() const override { return _filters; }
    [[nodiscard]] const std::optional<std::string>& SelectedSlug() const override { return _selected; }
    [[nodiscard]] bool MoreAvailable() const override;
    [[nodiscard]] const std::string& StakedTotal() const override { return _staked; }
    [[nodiscard]] const std::string& ReturnedTotal() const override { return _returned; }
    [[nodiscard]] const std::vector<std::string>& Unavailable() const override { return _unavailable; }
    void Load(Done done) override;
    void Select(std::optional<std::string_view> slug) override;
    void LoadMore(Done done) override;

    [[nodiscard]] const std::vector<GameHistory>& Histories() const { return _histories; }
    [[nodiscard]] bool IsLoading() const { return _loading; }
    // Raised after an account change wiped the data.
    Platform::Event<> SessionReset;

    // Cancels every read; reads under way end without calling back.
    void Dispose();

private:
    explicit LiveBetsData(std::shared_ptr<Net::ApiClient> api);
    void Start();

    [[nodiscard]] Platform::Task<> LoadAsync(Done done);
    [[nodiscard]] Platform::Task<> LoadMoreAsync(Done done);
    // Ends a read: clears the flag and reports, unless the read belongs to an older session.
    void Finish(uint64_t generation, const Done& done, bool outcome);
    [[nodiscard]] bool Current(uint64_t generation) const { return !_disposed && generation == _generation; }

    static void Adopt(GameHistory& history, const Models::GameHistoryPage& page);
    [[nodiscard]] GameHistory* NextToPage();
    [[nodiscard]] GameHistory* Find(std::string_view slug);
    [[nodiscard]] int64_t Watermark() const;
    void Rebuild();
    void Total();
    void BuildFilters();

    // Wipes the data when the signed-in account is no longer the one it was read for. Called on
    // the token store's event and before every read, whichever sees the change first.
    void SyncSession();
    void ResetAccount();

    std::shared_ptr<Net::ApiClient> _api;
    Platform::CancellationTokenSource _life;
    // Cancelled and replaced on every account change.
    Platform::CancellationTokenSource _session;
    uint64_t _generation = 0;
    int32_t _sessionUserId = 0;
    Platform::Subscription _sessionHook;
    bool _disposed = false;

    std::vector<GameHistory> _histories;
    std::vector<BetRecord> _rows;
    std::vector<BetsFilter> _filters;
    std::vector<std::string> _unavailable;
    std::optional<std::string> _selected;
    bool _loading = false;
    std::string _staked;
    std::string _returned;
};

} // namespace Casino::Bets
