#pragma once

#include <string>
#include <vector>

namespace JsonBench {

struct Input
{
    std::string Name;
    std::string Text;
};

// The realistic payloads (a REST reply of about 2 KB, a realtime round event of about 300 B)
// followed by every corpus file that could be read.
[[nodiscard]] std::vector<Input> LoadInputs();

} // namespace JsonBench
