#pragma once

#include "Games/Diamonds/DiamondsGemArt.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Casino::Games::Diamonds {

// The one gem drawing each gem cell holds: mounted as the cell's first child, its cut changed
// later by gem value, removed before the cells are rebuilt. Keyed by the host element itself (a
// host that is gone drops its entry); shared by the process. Main thread only.
class DiamondsGems
{
public:
    DiamondsGems() = delete;

    // The gem in host showing gem: the mapped one when it is still host's child, else a new one
    // (with className when not empty) inserted first. None without a host.
    static std::shared_ptr<DiamondsGemArt> Mount(Platform::Ui::Element* host, std::string_view className,
                                                 int32_t gem);
    // Sets the mapped gem's cut when it is still host's child; nothing otherwise.
    static void Set(Platform::Ui::Element* host, int32_t gem);
    // Drops host's entry and removes its gem when it is still host's child.
    static void Unmount(Platform::Ui::Element* host);
    // The mapped gem when it is still host's child; none otherwise.
    [[nodiscard]] static std::shared_ptr<DiamondsGemArt> Of(Platform::Ui::Element* host);
};

} // namespace Casino::Games::Diamonds
