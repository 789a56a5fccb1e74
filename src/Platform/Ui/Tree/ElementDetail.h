#pragma once

// The engines' per-element state, complete here so Element's destructor can free it.
#include "Platform/Ui/Events/detail/CallbackList.h"
#include "Platform/Ui/Tree/detail/LayoutData.h"
#include "Platform/Ui/Tree/detail/PaintData.h"
#include "Platform/Ui/Tree/detail/StyleData.h"
