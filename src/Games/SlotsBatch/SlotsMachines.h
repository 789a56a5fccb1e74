#pragma once

#include "Games/SlotsBatch/SlotsBatchMark.h"
#include "Games/SlotsLantern/SlotsWorld.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::SlotsBatch {

using SlotsLantern::SlotsWorld;

// One symbol of a machine: the wire key, the label the player reads and the art that paints it.
struct SlotsSymbol
{
    std::string Key;
    std::string Label;
    SlotsBatchMark Mark = SlotsBatchMark::None;

    friend bool operator==(const SlotsSymbol&, const SlotsSymbol&) = default;
};

// A machine's free-spin bonus: which symbol starts it, where it must stand on each reel ("row1":
// the middle row; "any": anywhere in the reel's window), how many spins and their fixed boost.
struct SlotsBonusShape
{
    static constexpr std::string_view kRowOne = "row1";
    static constexpr std::string_view kAny = "any";

    std::string Symbol;
    std::array<std::string, 3> ReelRules;
    int32_t FreeSpins = 0;
    int32_t SpinMultiplier = 0;
};

// One themed machine. Everything that differs between the five machines is here; the screen, the
// board and the art read it and decide nothing of their own. Immutable and shared.
class SlotsMachine
{
public:
    static constexpr int32_t StripLength = 20;

    std::string Slug;
    // The id the server echoes in a spin's "machine"; a spin naming another one is not ours.
    std::string MachineId;
    std::string Title;
    std::string Tagline;
    // Put on the screen root when not empty.
    std::string SkinClass;
    SlotsWorld World = SlotsWorld::LanternNights;
    // The same strip on all three reels, by stop.
    std::array<std::string, StripLength> Strip;
    // The wild, which is also the scatter.
    std::string Wild;
    std::array<std::string, 3> GroupSymbols;
    std::string GroupLabel;
    std::string ScatterLine;
    // In board order, the wild first.
    std::vector<SlotsSymbol> Symbols;
    std::optional<SlotsBonusShape> Bonus;

    // How many stops hold exactly this key.
    [[nodiscard]] int32_t CountOn(std::string_view key) const;
    // The art of a key: None for an empty key, the bonus symbol's Cracker, Unknown for a key this
    // machine does not hold.
    [[nodiscard]] SlotsBatchMark MarkOf(std::string_view key) const;
    // The label the player reads; the key itself when no symbol entry holds it.
    [[nodiscard]] std::string LabelOf(std::string_view key) const;
    // Whether the key is one of the mixed-group prize's three symbols.
    [[nodiscard]] bool IsGroup(std::string_view key) const;
    // The strip's key at any stop, wrapped both ways.
    [[nodiscard]] const std::string& KeyAt(int64_t stop) const;

private:
    [[nodiscard]] const SlotsSymbol* SymbolOf(std::string_view key) const;
};

// The five machines, built once on first use.
class SlotsMachines
{
public:
    static const SlotsMachine& Volt77();
    static const SlotsMachine& FruitBazaar();
    static const SlotsMachine& RanisJewels();
    static const SlotsMachine& SuperOverSpins();
    static const SlotsMachine& DiwaliRockets();
    // In catalogue order.
    static const std::array<const SlotsMachine*, 5>& All();
};

} // namespace Casino::Games::SlotsBatch
