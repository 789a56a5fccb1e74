/*
 * Turns taps on numbers into bets, hints or refusals, according to the current bet type. Types
 * that need two taps keep the first in _pending; the second completes the bet, cancels it or is
 * refused. SetMode has to choose the type before the taps it applies to. The caller acts on the
 * returned outcome, as nothing is placed here.
 */
#include "GameKit/Roulette/RouletteTaps.h"

#include "GameKit/Roulette/RouletteLayout.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Roulette {

void RouletteTaps::SetMode(RouletteBetType mode)
{
    _mode = mode;
    // A first tap made for one bet type must not be completed as another.
    _pending.reset();
}

TapOutcome RouletteTaps::Begin(int32_t number, std::string_view hint)
{
    _pending = number;
    TapOutcome outcome;
    outcome.What = TapOutcome::Kind::Begin;
    outcome.Text = hint;
    return outcome;
}

TapOutcome RouletteTaps::Add(RouletteBetType type, std::vector<int32_t> numbers)
{
    TapOutcome outcome;
    outcome.What = TapOutcome::Kind::AddBet;
    outcome.Type = type;
    outcome.Numbers = std::move(numbers);
    return outcome;
}

TapOutcome RouletteTaps::Tap(int32_t number)
{
    TapOutcome refused;
    refused.What = TapOutcome::Kind::Refuse;
    switch (_mode) {
    case RouletteBetType::Straight:
        return Add(RouletteBetType::Straight, {number});
    case RouletteBetType::Street:
        // In this mode zero is the one number that waits for a second tap, since it has no row of
        // its own.
        if (number == 0) return Begin(0, kTrioHint);
        // An empty _pending does not compare equal to 0, so this branch needs a real tap on zero.
        // A refused second number leaves the zero pending for another try.
        if (_pending == 0) {
            auto trio = RouletteLayout::Trio(number);
            if (!trio) {
                refused.Text = kTrioRefusal;
                return refused;
            }
            _pending.reset();
            return Add(RouletteBetType::Street, std::move(*trio));
        }
        // A row with nothing pending; a pending tap stays as it is.
        if (auto street = RouletteLayout::Street(number))
            return Add(RouletteBetType::Street, std::move(*street));
        refused.Text = RefusalFor(_mode);
        return refused;
    default:
        break;
    }
    // Zero completes the basket in a single tap and leaves a waiting first tap as it was.
    if (_mode == RouletteBetType::Corner && number == 0)
        return Add(RouletteBetType::Basket, RouletteLayout::Basket());
    if (!_pending) return Begin(number, HintForPending(_mode));
    const int32_t first = *_pending;
    // Tapping the same number twice takes the first tap back; the default outcome carries no bet.
    if (first == number) {
        _pending.reset();
        return TapOutcome{};
    }
    // Stays empty when the two numbers do not form the bet, which leads to the refusal below.
    std::optional<std::vector<int32_t>> set;
    if (_mode == RouletteBetType::Line) set = RouletteLayout::Line(first, number);
    if (_mode == RouletteBetType::Corner) set = RouletteLayout::Corner(first, number);
    if (_mode == RouletteBetType::Split && RouletteLayout::AreAdjacent(first, number))
        set = std::vector<int32_t>{std::min(first, number), std::max(first, number)};
    if (set) {
        _pending.reset();
        return Add(_mode, std::move(*set));
    }
    // The first tap stays pending after a refusal, so the player can try another second number.
    refused.Text = RefusalFor(_mode);
    return refused;
}

std::optional<std::string_view> RouletteTaps::HintIdle(RouletteBetType mode)
{
    switch (mode) {
    case RouletteBetType::Straight:
        // An empty hint is an answer: a straight bet needs no instruction. The nullopt below means
        // that the type has no idle hint at all.
        return std::string_view();
    case RouletteBetType::Split:
        return std::string_view("Tap two neighbouring numbers");
    case RouletteBetType::Street:
        return std::string_view("Tap any number for its row of three");
    case RouletteBetType::Corner:
        return std::string_view("Tap two numbers diagonally for the square of four");
    case RouletteBetType::Line:
        return std::string_view("Tap two numbers in neighbouring rows for six");
    default:
        return std::nullopt;
    }
}

std::string_view RouletteTaps::HintForPending(RouletteBetType mode)
{
    switch (mode) {
    case RouletteBetType::Split:
        return "Now tap a neighbouring number";
    case RouletteBetType::Corner:
        return "Now tap the number diagonally opposite";
    case RouletteBetType::Line:
        return "Now tap a number in the row above or below";
    default:
        return "Tap a number";
    }
}

std::string_view RouletteTaps::RefusalFor(RouletteBetType mode)
{
    switch (mode) {
    case RouletteBetType::Split:
        return "A split covers two numbers that touch on the felt.";
    case RouletteBetType::Corner:
        return "A corner needs two numbers diagonally opposite.";
    case RouletteBetType::Line:
        return "A line needs two numbers in neighbouring rows.";
    default:
        return "That is not a bet on this layout.";
    }
}

} // namespace Casino::Games::Roulette
