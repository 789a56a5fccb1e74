#pragma once

#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Casino::Client::Framework {

// The rail of an instant table's past bets as the server keeps them, read when the table opens
// and, where the game wants it, again after each settle. Only the newest read counts: a new
// refresh, or a row the screen put on the rail itself (`Supersede`), drops the answer of any read
// asked before it, which is older than what the rail shows. The instant clients answer a failed
// read with nothing or with no rows, and no rows leave the rail as it is: after a settle the
// history cannot be empty, and before the first the rail is empty already. Answers reach the
// screen only while its lifetime lasts; an optional hook hears the newest read end, rows or none.
// TRow is the game's history row. Main thread.
//
//     _history.SetHooks([this](auto done) { if (_client) _client->History(kDepth, done); },
//                       [this](std::vector<Row> rows) { RenderRail(rows); });
//     _history.Refresh();
template <typename TRow> class HistoryRefresh
{
public:
    using Rows = std::vector<TRow>;
    // Starts one read of the newest rows, answered to the handler given (at most once).
    using Read = std::function<void(std::function<void(Rows)>)>;
    using Show = std::function<void(Rows)>;
    // The newest read's end, whatever it brought (rows, none, or rows older than the rail): for
    // a loading mark that is up while that read is out.
    using Answered = std::function<void()>;

    explicit HistoryRefresh(const Platform::Lifetime& life) : _life(life) {}
    HistoryRefresh(const HistoryRefresh&) = delete;
    HistoryRefresh& operator=(const HistoryRefresh&) = delete;

    void SetHooks(Read read, Show show, Answered answered = nullptr)
    {
        _read = std::move(read);
        _state->OnRows = std::move(show);
        _state->OnAnswered = std::move(answered);
    }

    // Reads the rows again; they are shown unless a newer read or row comes first.
    void Refresh()
    {
        if (!_read) return;
        const uint64_t ask = ++_state->Generation;
        const uint64_t read = ++_state->Reads;
        std::weak_ptr<State> weak = _state;
        _read(_life.Bind([weak, ask, read](Rows rows) {
            const auto state = weak.lock();
            if (!state) return;
            if (state->Reads == read && state->OnAnswered) state->OnAnswered();
            if (state->Generation != ask || rows.empty() || !state->OnRows) return;
            state->OnRows(std::move(rows));
        }));
    }

    // The screen put a row of its own on the rail: every read still out is older than it.
    void Supersede() { ++_state->Generation; }

private:
    struct State
    {
        uint64_t Generation = 0;
        // Counts the reads alone: a row of the screen's own outdates a read's rows, not its end.
        uint64_t Reads = 0;
        Show OnRows;
        Answered OnAnswered;
    };

    const Platform::Lifetime& _life;
    Read _read;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Casino::Client::Framework
