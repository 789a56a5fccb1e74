#pragma once

#include <cstdint>

namespace Casino::Shell {

// The four looks of a shell toast. Here, below the application root, because the root and the
// game layers ask the shell for toasts through a seam of their own.
enum class ToastKind : int32_t
{
    Info = 0,
    Win = 1,
    Loss = 2,
    Pending = 3
};

} // namespace Casino::Shell
