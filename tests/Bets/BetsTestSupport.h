/*
 * Stands in for the game server in the bets tests, answering from the bets, scripts and failures
 * that a test sets up. Send works out each answer and notes its path the moment it is asked, then
 * either hands the answer back at once or parks it until ReleaseAll. Switches changed after that
 * affect later reads, not parked ones. Tests therefore add games and bets first, start a read, and
 * change the switches between reads. Nothing is locked, so one thread has to drive it.
 */
#pragma once

// A game server as the Bets tab's data sees it: a catalogue and, per signed-in player (read from
// the bearer token "access-<id>"), each game's bets paged newest first by "before" cursors. Reads
// can be held and released later; a deaf hold ignores cancellation, like an answer already on the
// wire when the request was dropped.

#include "Net/Rest/IHttpTransport.h"
#include "Platform/Async/TaskCompletionSource.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Bets::Testing {

// Values go into the JSON as they stand, without escaping. The defaults make a lost bet of 10, so
// a test names just what matters to it.
struct ServedBet
{
    int64_t Id = 0;
    std::string Status = "lost";
    std::string Stake = "10.0000";
    // Empty: no payout in the answer.
    std::string Payout = "0.0000";
    std::string Multiplier;
    std::string PlacedAt = "2026-06-03T10:00:00Z";
    std::string Extra;

    // The setters chained after this return a reference to the temporary, so the result has to be
    // copied within the same expression, as the braced lists in the tests do.
    static ServedBet Of(int64_t id)
    {
        ServedBet bet;
        bet.Id = id;
        return bet;
    }
    ServedBet& Is(std::string status) { return Status = std::move(status), *this; }
    ServedBet& Staked(std::string stake) { return Stake = std::move(stake), *this; }
    // Empty: no payout.
    ServedBet& Paid(std::string payout) { return Payout = std::move(payout), *this; }
    ServedBet& Times(std::string multiplier) { return Multiplier = std::move(multiplier), *this; }
    ServedBet& On(std::string placedAt) { return PlacedAt = std::move(placedAt), *this; }
    // More members of the entry, as JSON text ("\"roundId\":5").
    ServedBet& With(std::string extra) { return Extra = std::move(extra), *this; }
};

class BetsServer final : public Net::IHttpTransport
{
public:
    using Result = Platform::Net::HttpResult;

    void AddGame(std::string slug, std::string name)
    {
        // The list keeps the order of the calls, which the catalogue answer repeats and which
        // decides between games when paging meets a tie.
        _games.emplace_back(std::move(slug), std::move(name));
    }
    // Bets of a player's game, any order; pages come newest first.
    void AddBets(int32_t user, const std::string& slug, std::vector<ServedBet> bets)
    {
        auto& list = _bets[user][slug];
        // Sorting the whole list again lets a test add bets in several calls. Answer counts on the
        // descending order: it takes a page from the front and uses the last id taken as the
        // cursor.
        list.insert(list.end(), bets.begin(), bets.end());
        std::sort(list.begin(), list.end(),
                  [](const ServedBet& a, const ServedBet& b) { return a.Id > b.Id; });
    }
    // Ids from `newest` down to `oldest` in `step`s, all lost at 10.
    void AddRange(int32_t user, const std::string& slug, int64_t newest, int64_t oldest, int64_t step)
    {
        std::vector<ServedBet> bets;
        // Both ends are included, so 1040 down to 900 by 10 gives 15 bets. The step must be above
        // zero for the loop to end.
        for (int64_t id = newest; id >= oldest; id -= step)
            bets.push_back(ServedBet::Of(id));
        AddBets(user, slug, std::move(bets));
    }
    // A raw answer for one game's page ("before" 0 for the first page).
    void Script(const std::string& slug, int64_t before, std::string body)
    {
        // A scripted body is sent with status 200 for every player and whatever the limit, but a
        // slug in failing wins over it.
        _scripted[{slug, before}] = std::move(body);
    }

    std::set<std::string> failing;
    int64_t catalogueStatus = 200;
    // Pages smaller than the asked limit, when set.
    std::optional<int> pageSize;
    bool holdHistory = false;
    bool deaf = false;

    [[nodiscard]] const std::vector<std::string>& Asked() const { return _asked; }
    // Matches any part of a path, so "before=" counts the paging reads and "/games" counts history
    // reads too.
    [[nodiscard]] std::size_t CountFor(std::string_view fragment) const
    {
        return static_cast<std::size_t>(
            std::count_if(_asked.begin(), _asked.end(),
                          [&](const std::string& url) { return url.find(fragment) != std::string::npos; }));
    }
    [[nodiscard]] std::size_t HeldCount() const { return _held.size(); }
    // Answers every held read with what it would have got when it was asked.
    void ReleaseAll()
    {
        // Moved out first because finishing a reply may run code that calls Send again, and that
        // would add to _held during the loop. Such new reads stay held. TrySetResult leaves a
        // reply that was already cancelled as it is.
        auto held = std::move(_held);
        _held.clear();
        for (auto& [reply, result] : held)
            reply.TrySetResult(std::move(result));
    }

    [[nodiscard]] Platform::Task<Result> Send(Platform::Net::HttpRequest request,
                                              Platform::CancellationToken token) override
    {
        const std::string path = Path(request.Url);
        Result result = Respond(request);
        if (!holdHistory || path.find("/history") == std::string::npos)
            return Platform::Task<Result>::FromResult(std::move(result));
        Platform::TaskCompletionSource<Result> reply;
        // Copies of reply have to stand for the same task: one sits in the callback, one in _held,
        // and the caller gets the task. The registration is stored so that it outlives this call.
        if (!deaf) _aborts.push_back(token.Register([reply]() mutable { reply.TrySetCanceled(); }));
        _held.emplace_back(reply, std::move(result));
        return reply.Task();
    }

    // The answer of the moment, recorded as asked; for a FakeTransport's responder too.
    Result Respond(const Platform::Net::HttpRequest& request)
    {
        const std::string path = Path(request.Url);
        _asked.push_back(path);
        return Answer(request, path);
    }

private:
    static std::string Path(const std::string& url)
    {
        const std::string base = "https://api.test";
        return url.starts_with(base) ? url.substr(base.size()) : url;
    }

    static std::optional<int64_t> Query(const std::string& path, std::string_view key)
    {
        const std::string needle = std::string(key) + "=";
        // A match counts only after ? or &, so a longer name that ends in the key is passed over.
        // stoll stops at the first non-digit: "15&before=900" gives 15.
        for (std::size_t at = path.find(needle); at != std::string::npos; at = path.find(needle, at + 1)) {
            if (at == 0 || (path[at - 1] != '?' && path[at - 1] != '&')) continue;
            return std::stoll(path.substr(at + needle.size()));
        }
        return std::nullopt;
    }

    static int32_t UserOf(const Platform::Net::HttpRequest& request)
    {
        for (const auto& header : request.Headers) {
            if (header.Name != "Authorization") continue;
            const std::string prefix = "Bearer access-";
            if (header.Value.starts_with(prefix)) return std::stoi(header.Value.substr(prefix.size()));
        }
        return 0;
    }

    static std::string EntryJson(const std::string& slug, const ServedBet& bet)
    {
        std::string json = R"({"betId":)" + std::to_string(bet.Id) + R"(,"gameSlug":")" + slug +
                           R"(","stake":")" + bet.Stake + R"(","status":")" + bet.Status +
                           R"(","placedAt":")" + bet.PlacedAt + R"(")";
        if (!bet.Payout.empty()) json += R"(,"payout":")" + bet.Payout + R"(")";
        if (!bet.Multiplier.empty()) json += R"(,"multiplier":")" + bet.Multiplier + R"(")";
        if (!bet.Extra.empty()) json += "," + bet.Extra;
        return json + "}";
    }

    // The checks run in order: catalogue, unknown route, failing game, script, stored bets.
    Result Answer(const Platform::Net::HttpRequest& request, const std::string& path)
    {
        if (path == "/games") {
            if (catalogueStatus != 200)
                return Result::Answered(catalogueStatus, R"({"error":"internal_error","message":"down"})");
            std::string list;
            for (const auto& [slug, name] : _games)
                list += std::string(list.empty() ? "" : ",") + R"({"slug":")" + slug +
                        R"(","displayName":")" + name + R"(","kind":"instant"})";
            return Result::Answered(200, R"({"games":[)" + list + "]}");
        }
        const std::string prefix = "/games/";
        const auto cut = path.find("/history");
        if (!path.starts_with(prefix) || cut == std::string::npos)
            return Result::Answered(404, R"({"error":"not_found","message":"No route in the test."})");
        const std::string slug = path.substr(prefix.size(), cut - prefix.size());
        if (failing.contains(slug))
            return Result::Answered(503, R"({"error":"game_unavailable","message":"Resting."})");
        const std::optional<int64_t> before = Query(path, "before");
        if (const auto found = _scripted.find({slug, before.value_or(0)}); found != _scripted.end())
            return Result::Answered(200, found->second);
        const int limit = pageSize.value_or(static_cast<int>(Query(path, "limit").value_or(20)));
        std::vector<ServedBet> older;
        // The cursor is exclusive, so its own bet is not sent twice. A player or game without bets
        // gets an empty list made here and answers with an empty page.
        for (const auto& bet : _bets[UserOf(request)][slug])
            if (!before || bet.Id < *before) older.push_back(bet);
        std::string list;
        const std::size_t taken = std::min<std::size_t>(older.size(), static_cast<std::size_t>(limit));
        for (std::size_t i = 0; i < taken; ++i)
            list += std::string(list.empty() ? "" : ",") + EntryJson(slug, older[i]);
        std::string body = R"({"gameSlug":")" + slug + R"(","bets":[)" + list + "]";
        // Sent just when older bets remain. With 40 bets and a limit of 15 the first page is 40 to
        // 26 with cursor 26; a history of exactly 15 bets has none.
        if (taken < older.size()) body += R"(,"nextBefore":)" + std::to_string(older[taken - 1].Id);
        return Result::Answered(200, body + "}");
    }

    std::vector<std::pair<std::string, std::string>> _games;
    std::map<int32_t, std::map<std::string, std::vector<ServedBet>>> _bets;
    std::map<std::pair<std::string, int64_t>, std::string> _scripted;
    std::vector<std::string> _asked;
    std::vector<std::pair<Platform::TaskCompletionSource<Result>, Result>> _held;
    std::vector<Platform::CancellationTokenRegistration> _aborts;
};

} // namespace Casino::Bets::Testing
