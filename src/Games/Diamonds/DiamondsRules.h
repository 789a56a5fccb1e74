#pragma once

#include "Feel/HeatTier.h"
#include "Platform/Core/Decimal.h"

#include <optional>
#include <string_view>

namespace Casino::Games::Diamonds {

// The Diamonds slip's stake rule. The maximum is taken first (and noted, so the slip can say so),
// then the minimum, a known balance of at least the minimum, the minimum again, and a cut to
// cents toward zero. An unknown balance caps nothing: the server decides. Stateless.
class DiamondsStake
{
public:
    DiamondsStake() = delete;

    static inline const Platform::Decimal MinStake{10};
    static inline const Platform::Decimal DefaultStake{100};
    static inline const Platform::Decimal StakeStep{10};
    static inline const Platform::Decimal QuickAdd{100};

    struct Clamped
    {
        Platform::Decimal Value;
        // The value asked for was above a set maximum.
        bool OverMax = false;
    };

    // A max of 0 or less is none.
    [[nodiscard]] static Clamped Clamp(const Platform::Decimal& value, const Platform::Decimal& min,
                                       const Platform::Decimal& max,
                                       const std::optional<Platform::Decimal>& balance);
    // What "slip-max" asks for: the balance, or the smaller of it and a set max; with the balance
    // unknown, the set max, or nothing (the stake stays as it is).
    [[nodiscard]] static std::optional<Platform::Decimal>
    MaxOffer(const Platform::Decimal& max, const std::optional<Platform::Decimal>& balance);
    // A bound text's value when above 0, else none (a max of "0.0000" leaves no maximum).
    [[nodiscard]] static std::optional<Platform::Decimal> AdoptBound(std::string_view text);
    // A tap is refused locally only when the balance is known and below the stake.
    [[nodiscard]] static bool Covers(const Platform::Decimal& stake,
                                     const std::optional<Platform::Decimal>& balance);
};

enum class DiamondsVerdictKind : int32_t
{
    // Won at a multiplier above even money.
    Win = 0,
    // Won at or below even money: the stake (or part of it) back.
    StakeBack = 1,
    Loss = 2,
};

// What a settled hand says: status text and modifier, verdict glyph, label and modifier.
struct DiamondsVerdict
{
    DiamondsVerdictKind Kind = DiamondsVerdictKind::Loss;
    std::string_view Status;
    std::string_view StatusModifier;
    std::string_view Glyph;
    std::string_view Label;
    std::string_view VerdictModifier;

    static inline const Platform::Decimal EvenMoney{1};

    [[nodiscard]] static DiamondsVerdict Of(bool won, const Platform::Decimal& paid);
    // The tray's glow for a real win's heat tier: Low 0.24, Mid 0.46, High 0.72, Max 1.
    [[nodiscard]] static float GlowFor(Client::Feel::HeatTier tier) noexcept;
    // The trend pill's class when the paid multiplier is not above 1 (above 1 takes the heat
    // class): won for a payout above 0, else lost.
    [[nodiscard]] static std::string_view PillClass(const Platform::Decimal& paid);
};

} // namespace Casino::Games::Diamonds
