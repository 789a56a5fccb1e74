#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Casino::Wallet::Testing {

// What zbarimg reads from a PNG, or none when it is not installed (scripts/setup installs it).
inline std::optional<std::string> DecodeQrPng(const std::filesystem::path& png)
{
    if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) return std::nullopt;
    const std::string command = "zbarimg --quiet --raw -Sbinary '" + png.string() + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    pclose(pipe);
    return out;
}

} // namespace Casino::Wallet::Testing
