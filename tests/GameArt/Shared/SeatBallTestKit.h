#pragma once

#include "GameArt/ArtTestKit.h"

namespace Casino::Games::Shared::Testing {

using Games::Testing::CommandsIn;
using Games::Testing::Near;
using Games::Testing::PaintWorld;
using Games::Testing::SameColour;

} // namespace Casino::Games::Shared::Testing
