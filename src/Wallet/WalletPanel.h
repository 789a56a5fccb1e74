#pragma once

#include <cstdint>

namespace Casino::Wallet {

// The Wallet tab's three segments.
enum class WalletPanel : int32_t
{
    Deposit = 0,
    Withdraw = 1,
    History = 2,
};

} // namespace Casino::Wallet
