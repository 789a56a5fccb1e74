#pragma once

#include <cstdint>

namespace Casino::Wallet {

// The wallet's own small line glyphs.
enum class WalletGlyph : int32_t
{
    None = 0,
    In = 1,
    Out = 2,
    Copy = 3,
    Clock = 4,
    Check = 5,
};

} // namespace Casino::Wallet
