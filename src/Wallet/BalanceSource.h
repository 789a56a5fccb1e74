#pragma once

#include <cstdint>

namespace Casino::Wallet {

// Where an adopted balance came from.
enum class BalanceSource : int32_t
{
    Read = 0,
    Pushed = 1,
    Transaction = 2,
};

} // namespace Casino::Wallet
