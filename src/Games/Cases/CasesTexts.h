#pragma once

#include "Feel/HeatTier.h"
#include "Games/Cases/CasesRecords.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Cases {

// What rises out of a paid case and how hard the lid is thrown, by the win's heat tier.
struct PrizeLook
{
    PrizeShape Shape = PrizeShape::None;
    int32_t Rays = 0;
    double Force = 0;
};

// The screen's own texts and the small rules that pick them. Stateless.
class CasesTexts
{
public:
    CasesTexts() = delete;

    static constexpr int32_t Domain = 10000;
    static constexpr int32_t SeedFace = 8;

    static constexpr std::string_view kTapToOpen = "TAP THE CASE TO OPEN";
    static constexpr std::string_view kOpening = "OPENING\u2026";
    static constexpr std::string_view kDrawnFrom = "THE PRIZE IS DRAWN FROM 10,000";
    static constexpr std::string_view kActionLabel = "OPEN CASE";
    static constexpr std::string_view kDetailHide = "HIDE";
    static constexpr std::string_view kDetailShow = "TIERS";
    static constexpr std::string_view kNoBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kNoDemoCredits = "Not enough demo credits for this bet.";
    static constexpr std::string_view kEmptyCase = "EMPTY CASE";
    static constexpr std::string_view kVerifyDraw = "VERIFY THIS DRAW";
    static constexpr std::string_view kProvablyFair = "PROVABLY FAIR";
    static constexpr std::string_view kEmptyPill = "EMPTY";
    static constexpr std::string_view kUpTo = "UP TO ";
    static constexpr std::string_view kRailLabel = "YOUR LAST \u00b7 ";

    // The error code's text: the server's own message first for a refused stake, selection or
    // demo play; the house fallback for anything unknown.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

    // "r / 10,000", plus " · ROW n" (1-based) when the row is known; the resting text for no draw.
    [[nodiscard]] static std::string DrawNote(int32_t r, int32_t prizeIndex);
    // A whole number with "," between thousands.
    [[nodiscard]] static std::string Grouped(int64_t value);

    [[nodiscard]] static PrizeLook LookOf(Client::Feel::HeatTier heat) noexcept;

    // "n opened", " · e empty" when some were, " · best 0.00x" when one paid; empty for none.
    [[nodiscard]] static std::string Tally(int32_t opened, int32_t empty, const Platform::Decimal& best);
    // An entry that paid: won with a multiplier above 0.
    [[nodiscard]] static bool Paid(const CasesHistoryEntry& entry) noexcept;
    // "LAST <TIER> · 0.00x" for a paid entry, else "LAST <TIER> · EMPTY".
    [[nodiscard]] static std::string LastOpening(std::string_view tier, const CasesHistoryEntry& entry);
    // The seed line when the screen is not settled: "PROVABLY FAIR" without a configured hash,
    // else "SEED " + its first 8 characters ("…" when longer) + " · NONCE n" with a nonce.
    [[nodiscard]] static std::string SeedLine(const CasesSeeds& seeds);
};

} // namespace Casino::Games::Cases
