/*
 * Holds the rules for picking numbers: single toggles, preset chips and conversions between flags
 * and number lists. A chip is resolved either from the current picks, from the last picks, or from
 * a fixed membership test that is run over every number. Toggle changes the caller's flags in
 * place, while Apply works on a copy and returns it with an outcome, so the caller decides whether
 * to adopt it.
 */
#include "Games/NumberGuess/NumberGuessBoard.h"

#include <algorithm>
#include <functional>

namespace Casino::Games::NumberGuess {

namespace {

// The low set ends just below this number and the high set begins with it, so the two never
// overlap.
constexpr int32_t kHalf = NumberGuessBoard::Numbers / 2;

using Membership = std::function<bool(int32_t)>;

// The membership test of a chip that does not depend on the board, or none.
std::optional<Membership> FixedSet(std::string_view chip)
{
    if (chip == "set-low") return Membership([](int32_t n) { return n < kHalf; });
    if (chip == "set-high") return Membership([](int32_t n) { return n >= kHalf; });
    if (chip == "set-odd") return Membership([](int32_t n) { return n % 2 == 1; });
    if (chip == "set-even") return Membership([](int32_t n) { return n % 2 == 0; });
    if (chip == "set-clear") return Membership([](int32_t) { return false; });
    for (const auto& preset : NumberGuessBoard::SizePresets) {
        if (chip == preset.Name) {
            const int32_t size = preset.Size;
            // The size is captured by value because the test is returned and outlives this loop.
            return Membership([size](int32_t n) { return n < size; });
        }
    }
    return std::nullopt;
}

NumberGuessBoard::Flags FlagsFrom(const Membership& member)
{
    NumberGuessBoard::Flags flags{};
    for (int32_t n = 0; n < NumberGuessBoard::Numbers; ++n)
        flags[static_cast<std::size_t>(n)] = member(n);
    return flags;
}

} // namespace

int32_t NumberGuessBoard::CountOf(const Flags& picks) noexcept
{
    return static_cast<int32_t>(std::count(picks.begin(), picks.end(), true));
}

NumberGuessBoard::Toggled NumberGuessBoard::Toggle(Flags& picks, int32_t number) noexcept
{
    if (!IsNumber(number)) return Toggled::Outside;
    bool& flag = picks[static_cast<std::size_t>(number)];
    // Unpicking comes before the limit check, so a full board can still be reduced.
    if (flag) {
        flag = false;
        return Toggled::Unpicked;
    }
    if (CountOf(picks) >= MaxPicks) return Toggled::Full;
    flag = true;
    return Toggled::Picked;
}

NumberGuessBoard::Preset NumberGuessBoard::Apply(std::string_view chip, const Flags& current,
                                                 std::span<const int32_t> lastPicks)
{
    Preset preset;
    // Starting from the current picks means that a refused or unknown chip hands them back
    // unchanged.
    preset.Picks = current;
    if (chip == "set-invert") {
        // Inverting c picks leaves Numbers − c, so a floor on c also caps the size of the result.
        if (CountOf(current) < InvertFloor) {
            preset.Outcome = PresetOutcome::TooFew;
            return preset;
        }
        for (bool& flag : preset.Picks)
            flag = !flag;
        preset.Outcome = PresetOutcome::Applied;
        return preset;
    }
    if (chip == "set-repeat") {
        if (lastPicks.empty()) {
            preset.Outcome = PresetOutcome::NothingToRepeat;
            return preset;
        }
        // Numbers off the board are dropped. If none remain, the outcome is still Applied, but
        // with no picks and no active chip.
        preset.Picks = FlagsOf(lastPicks);
    } else if (auto member = FixedSet(chip)) {
        preset.Picks = FlagsFrom(*member);
    } else {
        return preset;
    }
    preset.Outcome = PresetOutcome::Applied;
    // "set-clear" picks nothing, and a chip that picked nothing is not shown as chosen.
    if (chip != "set-clear" && CountOf(preset.Picks) > 0) preset.ActiveChip = std::string(chip);
    return preset;
}

int32_t NumberGuessBoard::BadgeCount(std::string_view chip) noexcept
{
    if (std::find(BadgeChips.begin(), BadgeChips.end(), chip) == BadgeChips.end()) return 0;
    // The set is dereferenced without a check, so every chip in BadgeChips must be one FixedSet
    // knows; "set-invert" and "set-repeat" depend on the board or the last picks and cannot be
    // listed there.
    return CountOf(FlagsFrom(*FixedSet(chip)));
}

std::vector<int32_t> NumberGuessBoard::Ascending(const Flags& picks)
{
    std::vector<int32_t> numbers;
    // Walking the flags by index gives ascending order without sorting, and no number can appear
    // twice.
    for (int32_t n = 0; n < Numbers; ++n)
        if (picks[static_cast<std::size_t>(n)]) numbers.push_back(n);
    return numbers;
}

NumberGuessBoard::Flags NumberGuessBoard::FlagsOf(std::span<const int32_t> numbers) noexcept
{
    Flags flags{};
    // Order and duplicates do not matter: 7, 3, 7 sets two flags.
    for (const int32_t n : numbers)
        if (IsNumber(n)) flags[static_cast<std::size_t>(n)] = true;
    return flags;
}

} // namespace Casino::Games::NumberGuess
