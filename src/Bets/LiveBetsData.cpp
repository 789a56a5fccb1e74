/*
 * Collects bet histories game by game and derives from them the rows, totals and filters that the
 * tab reads. Load fills the histories from the catalogue and first pages, LoadMore appends older
 * pages, and Select only changes which entries are listed; Rebuild then recomputes rows and
 * totals. One loading flag keeps the two kinds of read from overlapping. After an await, a read
 * checks its generation before touching shared state, because an account change or disposal may
 * have happened meanwhile.
 */
#include "Bets/LiveBetsData.h"

#include "Models/InstantStatus.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <utility>

namespace Casino::Bets {

namespace {

constexpr std::string_view kAllGames = "All games";

// Cancellation can surface as this API error or as OperationCanceledException; the reads treat
// both as a silent end.
bool IsCancellation(const Net::ApiException& error)
{
    return error.ErrorCode() == Net::ApiErrorCode::Cancelled;
}

std::string NameOf(const Models::GameSummary& game)
{
    return game.DisplayName.empty() ? game.Slug : game.DisplayName;
}

} // namespace

std::shared_ptr<LiveBetsData> LiveBetsData::Create(std::shared_ptr<Net::ApiClient> api)
{
    if (!api) throw Platform::ArgumentNullException("api");
    // The constructor is private, which rules out make_shared. Start must wait until the
    // shared_ptr exists, since weak_from_this yields an empty pointer before that.
    std::shared_ptr<LiveBetsData> data(new LiveBetsData(std::move(api)));
    data->Start();
    return data;
}

LiveBetsData::LiveBetsData(std::shared_ptr<Net::ApiClient> api)
    : _api(std::move(api)), _staked(Models::Money::Zero.ToWire()), _returned(Models::Money::Zero.ToWire())
{
}

void LiveBetsData::Start()
{
    const auto& tokens = _api->Tokens();
    if (!tokens) return;
    // Zero stands for no session. This is the baseline that SyncSession later compares against.
    _sessionUserId = tokens->HasSession() ? tokens->UserId() : 0;
    // A weak pointer keeps the subscription from extending the object's life.
    std::weak_ptr<LiveBetsData> weak = weak_from_this();
    _sessionHook = tokens->SessionChanged.Subscribe([weak](Net::SessionChange) {
        if (auto self = weak.lock()) self->SyncSession();
    });
}

LiveBetsData::~LiveBetsData()
{
    Dispose();
}

void LiveBetsData::Dispose()
{
    if (_disposed) return;
    // Set before cancelling, so a read that resumes during the cancel already fails the Current
    // test. The early return above makes the destructor's second call harmless.
    _disposed = true;
    _sessionHook.Reset();
    if (!_life.IsCancellationRequested()) _life.Cancel();
    _session.Cancel();
}

bool LiveBetsData::MoreAvailable() const
{
    if (_selected) {
        const auto found = std::find_if(_histories.begin(), _histories.end(),
                                        [&](const GameHistory& h) { return h.Game.Slug == *_selected; });
        return found != _histories.end() && found->HasMore();
    }
    return std::any_of(_histories.begin(), _histories.end(),
                       [](const GameHistory& h) { return h.HasMore(); });
}

void LiveBetsData::Load(Done done)
{
    LoadAsync(std::move(done)).Forget("[bets] load");
}

void LiveBetsData::LoadMore(Done done)
{
    LoadMoreAsync(std::move(done)).Forget("[bets] paging");
}

void LiveBetsData::Select(std::optional<std::string_view> slug)
{
    // Only the listing changes here, with no request sent; a slug without a history gives an empty
    // list.
    if (slug && !slug->empty())
        _selected = std::string(*slug);
    else
        _selected.reset();
    Rebuild();
}

void LiveBetsData::Finish(uint64_t generation, const Done& done, bool outcome)
{
    if (!Current(generation)) return;
    // Cleared before the callback, so done may itself start another read.
    _loading = false;
    if (done) done(outcome);
}

Platform::Task<> LiveBetsData::LoadAsync(Done done)
{
    // Holds the object across the awaits, even if the last outside owner lets go.
    auto self = shared_from_this();
    // Must precede the flag test: an account change clears _loading, so the new account's load is
    // not dropped because of the old one's read.
    SyncSession();
    // 1.
    if (_loading || _disposed) co_return;
    _loading = true;
    const uint64_t generation = _generation;
    // Linked so that either disposal or an account change cancels the requests.
    auto link = Platform::CancellationTokenSource::CreateLinked(_life.Token(), _session.Token());
    const Platform::CancellationToken token = link.Token();

    // 2. to 5.
    bool good = false;
    try {
        std::vector<Models::GameSummary> catalogue = co_await _api->GetGamesAsync(token);
        if (!Current(generation)) co_return;
        // Cleared only after the catalogue has arrived, so a failed catalogue request keeps the
        // earlier histories.
        _histories.clear();
        _unavailable.clear();
        for (auto& game : catalogue) {
            if (game.Slug.empty()) continue;
            _histories.push_back(GameHistory{std::move(game), {}, std::nullopt, false});
        }
        good = !_histories.empty();
        if (!good) Platform::Log::Warning("[bets] GET /games returned an empty catalogue.");
    } catch (const Net::ApiException& error) {
        if (!Current(generation)) co_return;
        // The flag is released so that later reads can start, but done is not called.
        if (IsCancellation(error)) {
            _loading = false;
            co_return;
        }
        Platform::Log::Warning("[bets] could not read the catalogue: " + error.Code());
    } catch (const Platform::OperationCanceledException&) {
        if (Current(generation)) _loading = false;
        co_return;
    } catch (const std::exception& error) {
        if (!Current(generation)) co_return;
        Platform::Log::Exception(error, "[bets] catalogue");
    }

    if (good) {
        // 6. Every first page is asked for before the first answer is awaited.
        std::vector<Platform::Task<Models::GameHistoryPage>> reads;
        reads.reserve(_histories.size());
        for (const auto& history : _histories)
            reads.push_back(_api->GetGameHistoryAsync(history.Game.Slug, kPageSize, std::nullopt, token));
        // 7. Adopted one at a time, in catalogue order.
        for (std::size_t i = 0; i < reads.size(); ++i) {
            try {
                Models::GameHistoryPage page = co_await reads[i];
                if (!Current(generation)) co_return;
                Adopt(_histories[i], page);
            } catch (const Net::ApiException& error) {
                if (!Current(generation)) co_return;
                if (IsCancellation(error)) {
                    _loading = false;
                    co_return;
                }
                GameHistory& history = _histories[i];
                history.Failed = true;
                // Without a cursor the failed game is neither paged nor counted in the watermark,
                // so it cannot hold back the other games' bets.
                history.NextBefore.reset();
                _unavailable.push_back(NameOf(history.Game));
                Platform::Log::Warning("[bets] history unavailable for " + history.Game.Slug + ": " +
                                       error.Code());
            } catch (const Platform::OperationCanceledException&) {
                if (Current(generation)) _loading = false;
                co_return;
            } catch (const std::exception& error) {
                // Any other failure counts as that game's page being unavailable.
                if (!Current(generation)) co_return;
                GameHistory& history = _histories[i];
                history.Failed = true;
                history.NextBefore.reset();
                _unavailable.push_back(NameOf(history.Game));
                Platform::Log::Exception(error, "[bets] history of " + history.Game.Slug);
            }
        }
        // 8.
        BuildFilters();
        Rebuild();
    }
    // 9.
    Finish(generation, done, good);
}

Platform::Task<> LiveBetsData::LoadMoreAsync(Done done)
{
    auto self = shared_from_this();
    SyncSession();
    // 1.
    if (_disposed) co_return;
    if (_loading) {
        // Reports success at once without reading anything; the read already under way continues.
        if (done) done(true);
        co_return;
    }
    _loading = true;
    const uint64_t generation = _generation;
    auto link = Platform::CancellationTokenSource::CreateLinked(_life.Token(), _session.Token());
    const Platform::CancellationToken token = link.Token();
    bool good = true;
    // Counts listed rows, not entries read: from 20 rows the target is 35. A page may release few
    // rows while the watermark hides others, hence several reads.
    const std::size_t target = _rows.size() + kPagingTarget;

    // 2.
    try {
        for (int read = 0; read < kMaxPageReads; ++read) {
            GameHistory* next = NextToPage();
            if (next == nullptr) break;
            // Copied because next points into _histories and must not be relied on after the
            // await.
            const std::string slug = next->Game.Slug;
            Models::GameHistoryPage page =
                co_await _api->GetGameHistoryAsync(slug, kPageSize, next->NextBefore, token);
            if (!Current(generation)) co_return;
            // The list may have been replaced while the read was out; adopt by slug.
            if (GameHistory* history = Find(slug)) Adopt(*history, page);
            Rebuild();
            if (_rows.size() >= target) break;
        }
    } catch (const Net::ApiException& error) {
        if (!Current(generation)) co_return;
        if (IsCancellation(error)) {
            _loading = false;
            co_return;
        }
        // 4. The failed game keeps its cursor, so the next request reads the same page.
        Platform::Log::Warning("[bets] could not page: " + error.Code());
        // Pages adopted in earlier rounds stay listed; only the reported outcome changes.
        good = false;
    } catch (const Platform::OperationCanceledException&) {
        if (Current(generation)) _loading = false;
        co_return;
    } catch (const std::exception& error) {
        if (!Current(generation)) co_return;
        Platform::Log::Exception(error, "[bets] paging");
        good = false;
    }
    // 3.
    BuildFilters();
    Rebuild();
    // 5.
    Finish(generation, done, good);
}

void LiveBetsData::Adopt(GameHistory& history, const Models::GameHistoryPage& page)
{
    // Pages are appended, so OldestBetId is right only if each page runs from newer to older and
    // follows the previous one.
    for (const auto& entry : page.Bets)
        history.Entries.push_back(entry);
    history.NextBefore = page.NextBefore;
}

LiveBetsData::GameHistory* LiveBetsData::Find(std::string_view slug)
{
    for (auto& history : _histories)
        if (history.Game.Slug == slug) return &history;
    return nullptr;
}

LiveBetsData::GameHistory* LiveBetsData::NextToPage()
{
    if (_selected) {
        GameHistory* history = Find(*_selected);
        return history != nullptr && history->HasMore() ? history : nullptr;
    }
    GameHistory* best = nullptr;
    for (auto& history : _histories) {
        if (!history.HasMore()) continue;
        // Strictly greater: on a tie the game earlier in the catalogue stays chosen.
        if (best == nullptr || history.OldestBetId() > best->OldestBetId()) best = &history;
    }
    return best;
}

// Finds the lowest id down to which the merged list has no gaps. If A has read down to 120 and B
// to 95, both with more pages, the mark is 120 and B's bet 110 stays hidden. Once A reaches 90,
// the mark falls to 95 and 110 appears. Zero means that no game holds the list back.
int64_t LiveBetsData::Watermark() const
{
    int64_t mark = 0;
    for (const auto& history : _histories) {
        if (!history.HasMore() || history.Entries.empty()) continue;
        mark = std::max(mark, history.OldestBetId());
    }
    return mark;
}

void LiveBetsData::Rebuild()
{
    _rows.clear();
    if (_selected) {
        // A single game's list has no gaps between games, so it needs no watermark and keeps the
        // page order.
        if (const GameHistory* history = Find(*_selected)) {
            for (const auto& entry : history->Entries)
                _rows.push_back(BetRecord{entry, history->Game});
        }
    } else {
        // Below the watermark a game that still has older pages could hide bets in between, so
        // the merged list stops there until those pages are read.
        const int64_t mark = Watermark();
        for (const auto& history : _histories) {
            for (const auto& entry : history.Entries)
                if (entry.BetId >= mark) _rows.push_back(BetRecord{entry, history.Game});
        }
        // Stability keeps bets with equal ids in catalogue order.
        std::stable_sort(_rows.begin(), _rows.end(), [](const BetRecord& a, const BetRecord& b) {
            return a.Entry.BetId > b.Entry.BetId;
        });
    }
    Total();
}

void LiveBetsData::Total()
{
    Models::Money staked = Models::Money::Zero;
    Models::Money returned = Models::Money::Zero;
    for (const auto& row : _rows) {
        // A void bet's stake came back: counting it staked and not returned would read as a loss.
        if (row.Entry.Status == Models::InstantStatus::Void) continue;
        staked += row.Entry.Stake;
        // A bet without a payout counts as staked only. Stakes of 10 paying 25, 5 still open and 4
        // void total 15 staked and 25 returned.
        if (row.Entry.Payout) returned += *row.Entry.Payout;
    }
    _staked = staked.ToWire();
    _returned = returned.ToWire();
}

void LiveBetsData::BuildFilters()
{
    _filters.clear();
    // The missing slug is what Select takes as every game.
    _filters.push_back(BetsFilter{std::nullopt, std::string(kAllGames)});
    for (const auto& history : _histories) {
        if (history.Entries.empty()) continue;
        _filters.push_back(BetsFilter{history.Game.Slug, NameOf(history.Game)});
    }
}

void LiveBetsData::SyncSession()
{
    if (_disposed) return;
    const auto& tokens = _api->Tokens();
    const int32_t userId = tokens && tokens->HasSession() ? tokens->UserId() : 0;
    // Session events that leave the user id unchanged end here and keep the data.
    if (userId == _sessionUserId) return;
    // Stored before the reset, so a SessionReset listener that calls Load does not trigger a
    // second wipe.
    _sessionUserId = userId;
    ResetAccount();
}

void LiveBetsData::ResetAccount()
{
    // Raised before the cancel, so a read resuming during it is already stale and leaves the new
    // state alone.
    ++_generation;
    _session.Cancel();
    // A cancelled source stays cancelled, so the next account's reads need a new one.
    _session = Platform::CancellationTokenSource();
    // A read of the old account no longer holds the flag: the next account loads at once.
    _loading = false;
    _histories.clear();
    _rows.clear();
    _filters.clear();
    _unavailable.clear();
    // The filter was the old account's choice among its own games.
    _selected.reset();
    _staked = Models::Money::Zero.ToWire();
    _returned = Models::Money::Zero.ToWire();
    // Raised last, when listeners find the data empty and may load again.
    SessionReset.Raise();
}

} // namespace Casino::Bets
