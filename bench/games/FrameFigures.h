// The frame figures every row of the games bench reports, the same way for every table: per
// phase its median, 95th and 99th percentile and worst frame, then the 99th percentile and the
// worst over all the timed frames, the first of them included. What a table costs to open,
// before its first frame is shown, is its own figure (open_ms), the worst of the openings.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GamesBench {

// The value at `share` of the sorted values (nearest rank below); 0 for none.
inline double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

inline void ReportPhase(benchmark::State& state, const std::string& phase, const std::vector<double>& frames)
{
    state.counters[phase + "_median_ms"] = Percentile(frames, 0.5);
    state.counters[phase + "_p95_ms"] = Percentile(frames, 0.95);
    state.counters[phase + "_p99_ms"] = Percentile(frames, 0.99);
    state.counters[phase + "_max_ms"] = Percentile(frames, 1.0);
}

// Each named phase's figures, and the whole row's p99 and worst frame over all of them against the
// 8 ms and 16.7 ms targets.
inline void ReportPhases(benchmark::State& state,
                         const std::vector<std::pair<std::string, const std::vector<double>*>>& phases,
                         const std::vector<double>& opens)
{
    std::vector<double> all;
    for (const auto& [phase, frames] : phases) {
        ReportPhase(state, phase, *frames);
        all.insert(all.end(), frames->begin(), frames->end());
    }
    state.counters["p99_ms"] = Percentile(all, 0.99);
    state.counters["max_ms"] = Percentile(all, 1.0);
    state.counters["open_ms"] = Percentile(opens, 1.0);
}

// The deal's and the win's figures, as the card tables report them.
inline void ReportFrames(benchmark::State& state, const std::vector<double>& deal,
                         const std::vector<double>& win, const std::vector<double>& opens)
{
    ReportPhases(state, {{"deal", &deal}, {"win", &win}}, opens);
}

// A row that plays `rounds` rounds on a fresh TTable each iteration: its opening timed apart,
// each round's frames recorded by `play` into the two named phases, then reported. A table that
// does not load, or a round that cannot be played, skips the row with `failure`.
template <class TTable>
void PlayRounds(benchmark::State& state, int64_t rounds, const std::string& first, const std::string& second,
                bool (TTable::*play)(int64_t, std::vector<double>&, std::vector<double>&),
                const char* failure)
{
    std::vector<double> firstFrames;
    std::vector<double> secondFrames;
    std::vector<double> opens;
    for (auto _ : state) {
        state.PauseTiming();
        const auto opening = std::chrono::steady_clock::now();
        TTable table;
        if (!table.Load()) {
            state.SkipWithError("the layout does not load (assets folder?)");
            return;
        }
        opens.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening).count());
        state.ResumeTiming();
        for (int64_t round = 1; round <= rounds; ++round) {
            if (!(table.*play)(round, firstFrames, secondFrames)) {
                state.SkipWithError(failure);
                return;
            }
        }
    }
    ReportPhases(state, {{first, &firstFrames}, {second, &secondFrames}}, opens);
}

} // namespace GamesBench
