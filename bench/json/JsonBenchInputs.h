#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace JsonBench {

struct Input
{
    std::string Name;
    std::string Text;
};

// The corpus files every run measures, in corpusDir.
inline constexpr std::string_view kCorpusFiles[] = {"twitter.json", "canada.json", "citm_catalog.json",
                                                    "github_events.json"};

// The realistic payloads (a REST reply of about 2 KB, a realtime round event of about 300 B)
// followed by every corpus file. A missing folder or file is an error, not a shorter run: then
// nothing, with the reason in error.
[[nodiscard]] std::vector<Input> LoadInputs(std::string_view corpusDir, std::string& error);

} // namespace JsonBench
