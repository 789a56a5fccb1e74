/*
 * Gathers everything the lobby shows from the REST client, the realtime socket, a wins feed and a
 * crash card, and announces changes through events. Each REST read is a static coroutine that
 * awaits the reply, checks that the object is still alive, sorts the result with Classify and then
 * stores and raises. The balance has three sources, namely the REST read, the socket push and the
 * crash card's relay, which all end in one stored text. Sign-in and sign-out move an epoch
 * counter, by which balance and race replies for an earlier session are dropped. Resume and
 * Suspend switch the crash card and the wins subscription on and off.
 */
#include "Shell/Lobby/LiveLobbyData.h"

#include "Games/Crash/CrashFeed.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/Currencies.h"
#include "Models/FeedWinEvent.h"
#include "Models/GameKinds.h"
#include "Models/GameSummary.h"
#include "Models/Money.h"
#include "Net/ApiException.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <exception>
#include <span>
#include <utility>

namespace Casino::Shell {

namespace {

// Runs inside the constructor's initialiser list, so a null client throws before any member that
// uses it is built.
template <typename T> std::shared_ptr<T> Required(std::shared_ptr<T> client, const char* name)
{
    if (!client) throw Platform::ArgumentNullException(name);
    return client;
}

// The reads switch on this after their await, so one classification decides whether to log, stay
// silent or use the answer.
enum class Outcome
{
    Answered,
    Cancelled,
    // Logged with its code by the caller.
    ApiFailed,
    // Anything else, logged by the caller as the exception itself.
    Failed,
};

// Rethrows to recover the type, because an exception_ptr cannot be inspected directly. The pointer
// must not be null here: rethrowing a null one is undefined. LoadAsync calls it in the ApiFailed
// case, where a failure is certain.
bool IsMalformed(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        return error.ErrorCode() == Net::ApiErrorCode::MalformedResponse;
    } catch (...) {
        return false;
    }
}

// A null pointer means the await returned normally. Cancellation can come in two forms, an
// ApiException with the Cancelled code or an OperationCanceledException, and both map to Cancelled
// so that neither is logged as a failure.
Outcome Classify(const std::exception_ptr& failure)
{
    if (!failure) return Outcome::Answered;
    try {
        std::rethrow_exception(failure);
    } catch (const Net::ApiException& error) {
        return error.ErrorCode() == Net::ApiErrorCode::Cancelled ? Outcome::Cancelled : Outcome::ApiFailed;
    } catch (const Platform::OperationCanceledException&) {
        return Outcome::Cancelled;
    } catch (...) {
        return Outcome::Failed;
    }
}

} // namespace

// The parameters are moved into _api and _socket, which are declared first and so are set first.
// Everything after them must read the members, since the parameters are empty by then. The crash
// card gets two callbacks into this object: one asks whether a session exists, the other relays
// balances.
LiveLobbyData::LiveLobbyData(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket,
                             LobbyCrashCard::FeedFactory newCrashFeed)
    : _api(Required(std::move(api), "api")), _socket(Required(std::move(socket), "socket")),
      _winsFeed(_api, _socket),
      _crash(
          newCrashFeed ? std::move(newCrashFeed)
                       : LobbyCrashCard::FeedFactory([api = _api, socket = _socket] {
                             // No clock: the shell hands the lobby no context, and the card
                             // reads the platform's clock, which its feed must share.
                             return std::make_unique<Games::Crash::CrashFeed>(api, socket);
                         }),
          [this] { return SignedIn(); }, [this](const std::string& balance) { OnBalancePushed(balance); })
{
    _hooks[0] = _winsFeed.SnapshotReceived().Subscribe(
        [this](const std::vector<Models::FeedWinEvent>& wins) { OnWinsSnapshot(wins); });
    _hooks[1] =
        _winsFeed.WinArrived().Subscribe([this](const Models::FeedWinEvent& win) { OnWinArrived(win); });
    // Without a token store this hook stays empty and SignedIn answers false, so the object
    // behaves as for a guest.
    if (const std::shared_ptr<Net::TokenStore>& tokens = _api->Tokens())
        _hooks[2] =
            tokens->SessionChanged.Subscribe([this](Net::SessionChange change) { OnSessionChanged(change); });
    // The pill shows on every tab, so the data hears the player's balance moves for its whole
    // life, not only while the crash card (which relays them too) is open on the lobby.
    _hooks[3] = _socket->Rt().BalanceChanged.Subscribe(
        [this](const Models::BalanceChangedEvent& event) { OnChannelBalance(event); });
}

LiveLobbyData::~LiveLobbyData()
{
    Dispose();
}

void LiveLobbyData::Dispose()
{
    // The destructor calls this again after an explicit Dispose, so a second run must do nothing.
    if (_disposed) return;
    _disposed = true;
    Suspend();
    // The wins hooks go before the feed is disposed, so nothing the feed might raise while closing
    // reaches the handlers.
    _hooks[0].Reset();
    _hooks[1].Reset();
    _winsFeed.Dispose();
    _hooks[2].Reset();
    _hooks[3].Reset();
    // End first, so that work resumed by the cancellation finds the data gone.
    _lifetime.End();
    _life.Cancel();
}

bool LiveLobbyData::SignedIn() const
{
    const std::shared_ptr<Net::TokenStore>& tokens = _api->Tokens();
    return tokens && tokens->HasSession();
}

// --- catalogue

void LiveLobbyData::Load(Platform::Ui::Element*, LoadDone done)
{
    if (_disposed) return;
    // The watch is taken before the coroutine starts and travels with it. The coroutine holds a
    // bare pointer to this object, so the watch is its one way to learn after an await that the
    // object is gone.
    LoadAsync(this, _lifetime.Watch(), std::move(done)).Forget("LiveLobbyData::Load");
}

// Reads the catalogue, then the balance for a signed-in player, and reports through done. On
// cancellation or after Dispose it returns without calling done. A failed read leaves the earlier
// tiles in place, because Adopt runs just for an answer.
Platform::Task<> LiveLobbyData::LoadAsync(LiveLobbyData* self, Platform::LifetimeWatch alive, LoadDone done)
{
    std::vector<Models::GameSummary> catalogue;
    std::exception_ptr failure;
    // The exception is stored rather than handled in the catch, so that the lifetime check below
    // comes before any use of self, on success and failure alike.
    try {
        catalogue = co_await self->_api->GetGamesAsync(self->_life.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.Ended()) co_return;
    bool ok = false;
    switch (Classify(failure)) {
    case Outcome::Cancelled:
        co_return;
    case Outcome::ApiFailed:
        Platform::Log::Warning(std::string(kCatalogueFailedWarning) +
                               Games::Crash::CrashFeed::CodeOf(failure));
        // A malformed reply proves the server was reached, so the error screen can say that the
        // answer was unreadable instead of blaming the connection.
        self->_answerUnreadable = IsMalformed(failure);
        break;
    case Outcome::Failed:
        self->_answerUnreadable = false;
        Platform::Log::Exception(failure, "[lobby] loading the catalogue");
        break;
    case Outcome::Answered:
        self->Adopt(catalogue);
        ok = !self->_games.empty();
        // An answer came, so the connection works: it just held no game to show.
        self->_answerUnreadable = !ok;
        if (!ok) Platform::Log::Warning(kEmptyCatalogueWarning);
        break;
    }
    if (ok) {
        // The balance read is awaited before done, so the first build of the screen can already
        // show the figure. Its failure does not change ok: the catalogue alone decides that. A
        // guest has no figure to wait for, so the in-flight flag is cleared instead.
        if (self->SignedIn()) {
            co_await RefreshBalanceAsync(self, alive);
            if (alive.Ended()) co_return;
        } else {
            self->_balanceInFlight = false;
        }
    }
    // The lobby screen primes the demo catalogue before it loads and hands the tiles to the app
    // root's pending "game" link when done says true.
    if (done) done(ok);
}

// Rebuilds tiles and chips from scratch. Chips follow the order in which kinds first appear: kinds
// round, instant, round give the chips All, Live, Instant. The All chip is added even when no tile
// was kept.
void LiveLobbyData::Adopt(const std::vector<Models::GameSummary>& catalogue)
{
    _games.clear();
    _categories.clear();
    Models::GameKinds::Remember(std::span<const Models::GameSummary>(catalogue));
    std::vector<std::string> kinds;
    for (const Models::GameSummary& entry : catalogue) {
        // The slug is what wins are matched to tiles by, so an entry without one is left out.
        if (entry.Slug.empty()) continue;
        GameSummary tile;
        tile.Slug = entry.Slug;
        tile.Title = entry.DisplayName.empty() ? entry.Slug : entry.DisplayName;
        // A game without a kind is filed under the All id, which the test below keeps from
        // becoming a second All chip.
        tile.CategoryId = entry.Kind.empty() ? std::string(kAllCategory) : entry.Kind;
        tile.Locked = !entry.Enabled;
        if (tile.CategoryId != kAllCategory &&
            std::find(kinds.begin(), kinds.end(), tile.CategoryId) == kinds.end())
            kinds.push_back(tile.CategoryId);
        _games.push_back(std::move(tile));
    }
    _categories.push_back({std::string(kAllCategory), std::string(kAllLabel)});
    for (std::string& kind : kinds) {
        // The label must be made before kind is moved into the list, or it would be built from a
        // moved-from string.
        std::string label = LabelForKind(kind);
        _categories.push_back({std::move(kind), std::move(label)});
    }
}

std::string LiveLobbyData::LabelForKind(std::string_view kind)
{
    if (kind == "round") return "Live";
    if (kind == "instant") return "Instant";
    return TitleCase(kind);
}

// For example "dragon_tiger" becomes "Dragon Tiger" and "plinko-2x" becomes "Plinko 2x": the digit
// starts the second word, so the x after it stays small. Letters that are already capitals are
// kept.
std::string LiveLobbyData::TitleCase(std::string_view text)
{
    std::string out(text);
    bool wordStart = true;
    for (char& c : out) {
        if (c == '_' || c == '-') c = ' ';
        if (c == ' ') {
            wordStart = true;
            continue;
        }
        if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        wordStart = false;
    }
    return out;
}

// --- balance

void LiveLobbyData::RefreshBalance()
{
    RefreshBalanceAsync(this, _lifetime.Watch()).Forget("LiveLobbyData::RefreshBalance");
}

Platform::Task<> LiveLobbyData::RefreshBalanceAsync(LiveLobbyData* self, Platform::LifetimeWatch alive)
{
    // Taken before the await and compared after it. If the epoch was 1 when the read began and a
    // sign-out made it 2, the reply is dropped, even when it is a good one.
    const uint64_t epoch = self->_sessionEpoch;
    std::optional<Models::Money> balance;
    std::exception_ptr failure;
    try {
        balance = co_await self->_api->GetBalanceAsync(self->_life.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.Ended()) co_return;
    // The balance of the player before a sign-out or a switch is not this one's.
    if (self->_sessionEpoch != epoch) co_return;
    switch (Classify(failure)) {
    case Outcome::Cancelled:
        co_return;
    case Outcome::ApiFailed:
        Platform::Log::Warning(std::string(kBalanceFailedWarning) + Games::Crash::CrashFeed::CodeOf(failure));
        co_return;
    case Outcome::Failed:
        Platform::Log::Exception(failure, "[lobby] reading the balance");
        co_return;
    case Outcome::Answered:
        break;
    }
    // Reached just for an answer, so balance holds a value. Both fields are set before the event,
    // since listeners read them back through Balance and BalanceInFlight.
    self->_balance = balance->ToWire();
    self->_balanceInFlight = false;
    self->_balanceChanged.Raise(*self->_balance);
}

// Judges a socket push against the current session's tokens before it may touch the figure. An
// unreadable push still tells that the balance moved, so the old figure is dropped and read again
// over REST.
void LiveLobbyData::OnChannelBalance(const Models::BalanceChangedEvent& event)
{
    if (!SignedIn()) return;
    const Net::BalancePushVerdict verdict = Net::BalancePushRule::Judge(event, _api->Tokens().get());
    if (!Net::BalancePushRule::ForTheFigure(verdict)) return;
    if (verdict == Net::BalancePushVerdict::Unreadable) {
        ShowBalanceUnknown();
        return;
    }
    OnBalancePushed(event.Balance.ToWire());
}

void LiveLobbyData::ShowBalanceUnknown()
{
    // Not zero and not the last figure: none until the server's read answers.
    if (_balance) {
        _balance.reset();
        _balanceChanged.Raise(std::string());
    }
    RefreshBalance();
}

// An empty text means that the figure is unknown; anything else is the new figure.
void LiveLobbyData::OnBalancePushed(const std::string& balance)
{
    if (balance.empty()) {
        // The crash card's feed found its figure unreadable and reads it again itself.
        if (!_balance) return;
        _balance.reset();
        _balanceChanged.Raise(std::string());
        return;
    }
    // The crash card relays the same push the data heard from the channel; once is news.
    if (!_balanceInFlight && _balance == balance) return;
    _balance = balance;
    _balanceInFlight = false;
    _balanceChanged.Raise(balance);
}

// A refreshed token belongs to the same session, so the epoch and the figure stay as they are.
void LiveLobbyData::OnSessionChanged(Net::SessionChange change)
{
    switch (change) {
    case Net::SessionChange::SignedIn:
        // The epoch must move before RefreshBalance, which captures it as it starts. Moved
        // afterwards, it would make this session's own reply look stale.
        ++_sessionEpoch;
        _balanceInFlight = true;
        _crash.OnSignedIn();
        RefreshBalance();
        return;
    case Net::SessionChange::SignedOut:
        ++_sessionEpoch;
        _balance.reset();
        _balanceInFlight = false;
        // The empty text stands for no balance (the pill shows its dash).
        _balanceChanged.Raise(std::string());
        return;
    case Net::SessionChange::Refreshed:
        return;
    }
}

// --- races

void LiveLobbyData::RefreshRaces()
{
    RefreshRacesAsync(this, _lifetime.Watch()).Forget("LiveLobbyData::RefreshRaces");
}

// Works like the balance read, with the same epoch check, but raises its event just when the
// featured race differs by SameRace. Otherwise the stored race is kept as it is. A failed read
// also keeps it.
Platform::Task<> LiveLobbyData::RefreshRacesAsync(LiveLobbyData* self, Platform::LifetimeWatch alive)
{
    const uint64_t epoch = self->_sessionEpoch;
    Net::JsonValue answer;
    std::exception_ptr failure;
    try {
        answer = co_await self->_api->GetRacesAsync(self->_life.Token());
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.Ended() || self->_sessionEpoch != epoch) co_return;
    switch (Classify(failure)) {
    case Outcome::Cancelled:
        co_return;
    case Outcome::ApiFailed:
        Platform::Log::Warning(std::string(kRacesFailedWarning) + Games::Crash::CrashFeed::CodeOf(failure));
        co_return;
    case Outcome::Failed:
        Platform::Log::Exception(failure, "[lobby] reading races");
        co_return;
    case Outcome::Answered:
        break;
    }
    std::optional<LobbyRace> picked = PickRace(answer);
    if (SameRace(picked, self->_featuredRace)) co_return;
    self->_featuredRace = std::move(picked);
    self->_racesChanged.Raise();
}

std::optional<LobbyRace> LiveLobbyData::PickRace(const Net::JsonValue& answer)
{
    const Net::JsonValue open = answer["open"];
    // This guard makes open[0] below valid, and that first entry is the fallback when no race is
    // running.
    if (!open.IsArray() || open.Count() == 0) return std::nullopt;
    Net::JsonValue chosen = open[0];
    for (const Net::JsonValue entry : open.GetItems()) {
        if (entry["state"].AsString("") == "running") {
            chosen = entry;
            break;
        }
    }
    LobbyRace race;
    race.Id = chosen["id"].AsLong(0);
    race.Name = chosen["name"].AsString("");
    race.State = chosen["state"].AsString("");
    race.Metric = chosen["metric"].AsString("");
    race.StartsAt = chosen["startsAt"].AsString();
    race.EndsAt = chosen["endsAt"].AsString();
    // Prizes of "500" and "200" give two paid places and a top prize of "500". An empty first
    // prize still counts as a place but sets no top prize.
    if (const Net::JsonValue prizes = chosen["prizes"]; prizes.IsArray()) {
        race.PlacesPaid = prizes.Count();
        if (std::optional<std::string> top = prizes.Count() > 0 ? prizes[0].AsString() : std::nullopt;
            top && !top->empty())
            race.TopPrize = std::move(top);
    }
    if (race.Name.empty()) return std::nullopt;
    return race;
}

bool LiveLobbyData::SameRace(const std::optional<LobbyRace>& a, const std::optional<LobbyRace>& b)
{
    // Two absent races are the same; one absent and one present are not.
    if (!a || !b) return !a && !b;
    return a->Id == b->Id && a->State == b->State && a->TopPrize == b->TopPrize;
}

// --- wins

void LiveLobbyData::OnWinsSnapshot(const std::vector<Models::FeedWinEvent>& wins)
{
    // Must be read before AdoptWin, which raises the newest id. With three wins adopted so far,
    // sinceId is 3 and the snapshot's rows start at 4, so listeners can tell new rows by an id
    // above 3.
    const int64_t sinceId = _newestWinId;
    _wins.clear();
    for (const Models::FeedWinEvent& win : wins) {
        if (_wins.size() >= kWinsCap) break;
        _wins.push_back(AdoptWin(win));
    }
    _winsChanged.Raise(sinceId);
}

void LiveLobbyData::OnWinArrived(const Models::FeedWinEvent& win)
{
    const int64_t sinceId = _newestWinId;
    // The newest win goes to the front, so the resize cuts the oldest: a seventh row pushes out
    // the last of six.
    _wins.insert(_wins.begin(), AdoptWin(win));
    if (_wins.size() > kWinsCap) _wins.resize(kWinsCap);
    _winsChanged.Raise(sinceId);
}

WinEntry LiveLobbyData::AdoptWin(const Models::FeedWinEvent& win)
{
    WinEntry entry;
    // Ids are a local running count from 1, not the server's, so 0 lies below every row.
    entry.Id = _nextWinSeq++;
    _newestWinId = std::max(_newestWinId, entry.Id);
    // A player's name is shown as plain text exactly as sent: labels never read markup.
    entry.DisplayName = win.DisplayName;
    entry.GameSlug = win.GameSlug;
    entry.GameTitle = TitleOf(win.GameSlug);
    entry.Amount = win.Payout;
    entry.Multiplier = win.Multiplier.value_or("");
    entry.Currency = win.Currency;
    entry.At = win.At;
    return entry;
}

// The title is settled when the win arrives. A slug that is not among the tiles, as before the
// catalogue has loaded, gets its title-cased form.
std::optional<std::string> LiveLobbyData::TitleOf(const std::string& slug) const
{
    if (slug.empty()) return std::nullopt;
    for (const GameSummary& game : _games) {
        if (game.Slug == slug) return game.Title.empty() ? TitleCase(slug) : game.Title;
    }
    return TitleCase(slug);
}

// --- live work

void LiveLobbyData::Resume(Platform::Ui::Element* host)
{
    if (_disposed) return;
    // Stops first, so that a second Resume without a Suspend between starts from the same state
    // and does not stack subscriptions.
    Suspend();
    _crash.Resume(host);
    _winsFeed.Subscribe();
    if (SignedIn()) {
        RefreshBalance();
        RefreshRaces();
    }
}

void LiveLobbyData::Suspend()
{
    _crash.Suspend();
    _winsFeed.Unsubscribe();
}

} // namespace Casino::Shell
