/*
 * Builds the named JSON texts to be measured: two made in memory, then the corpus files read from
 * disk in the order of kCorpusFiles. LoadInputs checks the folder before doing any other work and
 * stops at the first file ReadWhole cannot deliver. It never clears error, so the caller must pass
 * it in empty and can then take a non-empty one as failure. The two made texts hold the same bytes
 * in every run, which keeps their rates comparable.
 */
#include "JsonBenchInputs.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace JsonBench {

namespace {

// Must agree with the "pageSize":8 written into the statement's closing text.
constexpr int kStatementEntries = 8;
constexpr size_t kReadChunk = 1 << 16;

// A wallet statement page as the server sends it: pretty much every member kind appears.
std::string WalletStatement()
{
    static constexpr const char* kKinds[] = {"bet", "win", "deposit", "withdrawal"};
    static constexpr const char* kGames[] = {"crash", "roulette", "teen-patti", "mines"};
    std::string text = R"({"items":[)";
    for (int i = 0; i < kStatementEntries; ++i) {
        char entry[512];
        std::snprintf(entry, sizeof entry,
                      R"(%s{"id":"tx_01HX%06d","kind":"%s","amount":"%s%d.%04d","currency":"INR",)"
                      R"("balanceAfter":"%d.%04d","createdAt":"2024-05-01T10:%02d:%02d.%03dZ",)"
                      R"("game":{"id":"%s","name":"%s \u2014 table %d"},"reference":"r-%06d",)"
                      R"("settled":%s,"note":null})",
                      i == 0 ? "" : ",", 4200 + i, kKinds[i % 4], i % 4 == 0 ? "-" : "", 10 + i * 7, i * 125,
                      1200 + i * 31, i * 50, 10 + i, 30 + i * 2, i * 117, kGames[i % 4], kGames[i % 4], i + 1,
                      987000 + i, i % 3 == 0 ? "false" : "true");
        text += entry;
    }
    text +=
        R"(],"page":1,"pageSize":8,"total":137,"currency":"INR","openingBalance":"1000.0000",)"
        R"("closingBalance":"1436.5000","nextCursor":"eyJvZmZzZXQiOjh9","generatedAt":"2024-05-01T10:05:00Z"})";
    return text;
}

constexpr const char* kRoundEvent =
    R"({"type":"round.tick","roundId":"crash-20240501-000123","phase":"running","multiplier":"2.37",)"
    R"("elapsedMs":4120,"serverTime":"2024-05-01T10:00:04.120Z","bets":[{"user":"pl***23","amount":"10.0000",)"
    R"("cashedOut":false},{"user":"ra***07","amount":"5.5000","cashedOut":true,"at":"1.85"}],)"
    R"("hash":"9f86d081884c7d659a2feaa0c55ad015"})";

std::string SystemReason(int number)
{
    return std::error_code(number, std::generic_category()).message();
}

// The whole file, or none with the system's reason.
bool ReadWhole(const std::filesystem::path& path, std::string& text, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot read " + path.string() + ": " + SystemReason(errno);
        return false;
    }
    char chunk[kReadChunk];
    size_t got = 0;
    // A 150,000-byte file arrives as 65,536, 65,536 and 18,928 bytes, then 0 ends the loop. Zero
    // means either end of file or an error, which ferror tells apart below.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int reason = errno;
    std::fclose(file);
    if (failed) error = "cannot read " + path.string() + ": " + SystemReason(reason);
    return !failed;
}

} // namespace

std::vector<Input> LoadInputs(std::string_view corpusDir, std::string& error)
{
    const std::filesystem::path folder(corpusDir);
    std::error_code looked;
    // The error_code overload returns false instead of throwing when the path cannot be examined.
    if (!std::filesystem::is_directory(folder, looked)) {
        error = "the JSON corpus folder " + folder.string() +
                " is not there (configure the bench preset with -DCASINO_JSON_CORPUS_DIR=<folder>)";
        return {};
    }
    std::vector<Input> inputs;
    inputs.push_back({"rest_reply", WalletStatement()});
    inputs.push_back({"round_event", kRoundEvent});
    for (const std::string_view file : kCorpusFiles) {
        // Fresh for each file, since ReadWhole appends.
        std::string text;
        if (!ReadWhole(folder / file, text, error)) return {};
        // "twitter.json" becomes "twitter". Every name in kCorpusFiles must end in ".json", as
        // five characters are cut unchecked.
        const std::string_view name = file.substr(0, file.size() - std::string_view(".json").size());
        inputs.push_back({std::string(name), std::move(text)});
    }
    return inputs;
}

} // namespace JsonBench
