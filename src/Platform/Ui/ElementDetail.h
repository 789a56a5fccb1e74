#pragma once

// The engines' per-element state, complete here so Element's destructor can free it.
#include "Platform/Ui/detail/CallbackList.h"
#include "Platform/Ui/detail/LayoutData.h"
#include "Platform/Ui/detail/PaintData.h"
#include "Platform/Ui/detail/StyleData.h"
