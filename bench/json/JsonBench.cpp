// Parse and write throughput of the JSON tree against RapidJSON's DOM (default allocator and
// flags) and nlohmann-json on the same inputs, ending with a table of MB/s and ratios.
// Write rates all use the length of our compact text, so each ratio is a ratio of times. Each
// operation is judged against its own target (JsonBenchTargets.h).

#include "Json/JsonValue.h"
#include "JsonBenchInputs.h"
#include "JsonBenchPaths.h"
#include "JsonBenchTable.h"
#include "JsonBenchTargets.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Casino::Net::JsonValue;

namespace {

// The values index kLibraryNames, so both must keep one order: Nlohmann is 2 and picks "nlohmann".
// Another library also needs an entry in kLibraries, a tree in Prepared and a case in both
// ParseWith and WriteWith.
enum class Library
{
    Ours,
    RapidJson,
    Nlohmann,
};
constexpr Library kLibraries[] = {Library::Ours, Library::RapidJson, Library::Nlohmann};
constexpr const char* kLibraryNames[] = {"ours", "rapidjson", "nlohmann"};
// Decimal megabytes: a counter of 250,000,000 bytes per second is kept as 250.
constexpr double kBytesPerMegabyte = 1e6;
constexpr int kExitFailure = 1;

// One input with its finished tree in each library. The trees are built once in main, so WriteWith
// times serialising alone. The registered benchmarks hold references to these objects, which must
// therefore stay in place until the runs are over.
struct Prepared
{
    JsonBench::Input Input;
    size_t WrittenBytes = 0;
    JsonValue Ours;
    rapidjson::Document Rapid;
    nlohmann::json Nlohmann;
};

// Each iteration builds a new tree and destroys it at the end of its case, so the time includes
// freeing the tree, for the three libraries alike.
void ParseWith(benchmark::State& state, Library library, const Prepared& prepared)
{
    const std::string& text = prepared.Input.Text;
    for (auto _ : state) {
        switch (library) {
        case Library::Ours: {
            JsonValue value = JsonValue::Parse(text);
            benchmark::DoNotOptimize(value);
            break;
        }
        case Library::RapidJson: {
            rapidjson::Document document;
            document.Parse(text.data(), text.size());
            // RapidJSON reports bad input through a flag, while nlohmann's parse throws by itself.
            // Without this check a failed parse would stop early and count as a fast one.
            if (document.HasParseError()) throw std::runtime_error("rapidjson failed");
            benchmark::DoNotOptimize(document);
            break;
        }
        case Library::Nlohmann: {
            nlohmann::json document = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(document);
            break;
        }
        }
    }
    // The library divides this total by the measured time and publishes it as bytes_per_second,
    // the counter RateReporter looks for. 1,000 iterations over a 2,000-byte text count as
    // 2,000,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The trees are only read, so iterations do the same work. Output strings and buffers are created
// inside the loop, which puts their allocation and growth into the time for each library.
void WriteWith(benchmark::State& state, Library library, const Prepared& prepared)
{
    for (auto _ : state) {
        switch (library) {
        case Library::Ours: {
            std::string text = prepared.Ours.ToJson();
            benchmark::DoNotOptimize(text);
            break;
        }
        case Library::RapidJson: {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            prepared.Rapid.Accept(writer);
            benchmark::DoNotOptimize(buffer.GetString());
            break;
        }
        case Library::Nlohmann: {
            std::string text = prepared.Nlohmann.dump();
            benchmark::DoNotOptimize(text);
            break;
        }
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * prepared.WrittenBytes));
}

// Makes the key that ties a run to its table cell, such as "parse/twitter/ours". Registration and
// PrintTable must both build names here, or the lookup in Rate finds nothing.
std::string Name(const char* operation, const std::string& input, Library library)
{
    return std::string(operation) + "/" + input + "/" + kLibraryNames[static_cast<int>(library)];
}

// Keeps each benchmark's rate (the median when repeated) for the closing table.
class RateReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // With repetitions the library also reports aggregates such as the mean and standard
            // deviation. Only the median may reach the table.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const auto counter = run.counters.find("bytes_per_second");
            if (counter == run.counters.end()) continue;
            // The function name is the registered name without the suffixes for repetitions or
            // aggregates, so it still equals what Name() built.
            std::string name = run.run_name.function_name;
            // The first plain run fills the slot, later repetitions leave it alone, and the median
            // overwrites it. Runs of 410, 395 and 402 store 410 first and end with the median,
            // 402.
            if (median || !_rates.contains(name)) _rates[name] = counter->second.value / kBytesPerMegabyte;
        }
    }

    // A benchmark that did not run, for instance because a filter left it out, gives 0. TableRow
    // takes that as a rate without dividing by it.
    [[nodiscard]] double Rate(const std::string& name) const
    {
        const auto found = _rates.find(name);
        return found == _rates.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> _rates;
};

void PrintTable(const RateReporter& rates, const std::vector<std::unique_ptr<Prepared>>& prepared)
{
    for (const JsonBench::Target& target : JsonBench::kTargets) {
        // Name() needs a terminated string, which a string_view does not promise, hence the copy.
        // Its text must match the "parse" and "write" used at registration in main.
        const std::string operation(target.Operation);
        std::printf("\n%s", JsonBench::TableHeader(target).c_str());
        for (const auto& p : prepared) {
            const double ours = rates.Rate(Name(operation.c_str(), p->Input.Name, Library::Ours));
            const double rapid = rates.Rate(Name(operation.c_str(), p->Input.Name, Library::RapidJson));
            const double nlohmann = rates.Rate(Name(operation.c_str(), p->Input.Name, Library::Nlohmann));
            std::printf("%s", JsonBench::TableRow(target, p->Input.Name, ours, rapid, nlohmann).c_str());
        }
        std::printf("%s", JsonBench::TargetLine(target).c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    std::vector<JsonBench::Input> inputs = JsonBench::LoadInputs(JsonBench::CorpusDir, error);
    if (!error.empty()) {
        std::fprintf(stderr, "json_bench: %s\n", error.c_str());
        return kExitFailure;
    }
    std::vector<std::unique_ptr<Prepared>> prepared;
    for (JsonBench::Input& input : inputs) {
        // On the heap, so the object keeps its address when the vector grows or the pointer moves.
        auto p = std::make_unique<Prepared>();
        // Moved in before parsing, so the trees are made from the text where it will stay. The
        // loop's input is spent after this; what follows reads p->Input.
        p->Input = std::move(input);
        p->Ours = JsonValue::Parse(p->Input.Text);
        p->WrittenBytes = p->Ours.ToJson().size();
        p->Rapid.Parse(p->Input.Text.data(), p->Input.Text.size());
        if (p->Rapid.HasParseError()) throw std::runtime_error("rapidjson cannot read " + p->Input.Name);
        p->Nlohmann = nlohmann::json::parse(p->Input.Text);
        std::printf("%-20s %9zu bytes in, %9zu bytes compact\n", p->Input.Name.c_str(), p->Input.Text.size(),
                    p->WrittenBytes);
        prepared.push_back(std::move(p));
    }
    for (const auto& p : prepared) {
        for (const Library library : kLibraries) {
            // std::cref passes the Prepared by reference; a plain argument would be copied, which
            // rapidjson::Document does not allow. The vector must outlive RunSpecifiedBenchmarks.
            benchmark::RegisterBenchmark(Name("parse", p->Input.Name, library).c_str(), ParseWith, library,
                                         std::cref(*p))
                ->Unit(benchmark::kMicrosecond);
        }
        for (const Library library : kLibraries) {
            benchmark::RegisterBenchmark(Name("write", p->Input.Name, library).c_str(), WriteWith, library,
                                         std::cref(*p))
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // Reads the --benchmark_ flags, so it has to come before the run. The filter is applied to the
    // registered names when the run starts.
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    // The reporter stands in for the default console one. It still prints the usual lines through
    // its base class while collecting the rates PrintTable needs next.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter, prepared);
    benchmark::Shutdown();
    return 0;
}
