#pragma once

#include "Feel/HeatTier.h"
#include "Games/Cases/CasesRecords.h"
#include "Games/Cases/CasesTexts.h"
#include "Models/FeedWinEvent.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Cases {

// One pill of the recent-openings rail: a paid multiplier, or an empty case.
struct RailPill
{
    bool Paid = false;
    Platform::Decimal Multiplier;
};

// What the rail shows of one tier's history.
struct RailView
{
    // In the history's order, at most RailCapacity.
    std::vector<RailPill> Pills;
    int32_t Opened = 0;
    int32_t Empty = 0;
    Platform::Decimal Best;
    // The tier's latest entry, for the last-opening line.
    std::optional<CasesHistoryEntry> Last;
};

// How a settled opening reads: the verdict, the status and what the case shows.
struct Settlement
{
    bool Won = false;
    Client::Feel::HeatTier Heat = Client::Feel::HeatTier::Low;
    PrizeLook Look;
    std::string Status;
    std::string_view StatusClass;
    std::string_view Glyph;
    std::string_view Verdict;
    std::string_view VerdictClass;
    // A prize above even money is celebrated when presented.
    bool Celebrates = false;
};

// The cases screen's rules that need no screen. Stateless.
class CasesRules
{
public:
    CasesRules() = delete;

    static constexpr int32_t MinStake = 10;
    static constexpr int32_t DefaultStake = 100;
    static constexpr int32_t StakeStep = 10;
    static constexpr int32_t QuickAdd = 100;
    static constexpr int32_t RailCapacity = 12;
    static constexpr int32_t WinsShown = 2;
    static constexpr std::string_view kWinsJoin = "   \u00b7   ";
    static constexpr std::string_view kStatusWin = "cs-screen__status--win";
    static constexpr std::string_view kStatusLoss = "cs-screen__status--loss";
    static constexpr std::string_view kVerdictWon = "cs-screen__verdict--won";
    static constexpr std::string_view kVerdictLost = "cs-screen__verdict--lost";

    // The stake a value becomes: at least MinStake; no more than a known balance of at least
    // MinStake (an unknown balance, or one below MinStake, caps nothing); cut toward zero to
    // cents.
    [[nodiscard]] static Platform::Decimal Stake(const Platform::Decimal& value,
                                                 const std::optional<Platform::Decimal>& balance);
    // The tier's entries of the history (keys compare exactly) as the rail, tally and last line
    // show them.
    [[nodiscard]] static RailView RailOf(const std::vector<CasesHistoryEntry>& history,
                                         std::string_view tier);
    // How an opening settled: won or not, by its multiplier; payoutText is the payout as shown.
    [[nodiscard]] static Settlement Settle(bool won, const Platform::Decimal& multiplier,
                                           std::string_view tier, std::string_view payoutText);
    // Up to WinsShown wins with a payout, each "name amount", joined by kWinsJoin; empty for none.
    [[nodiscard]] static std::string WinsLine(const std::vector<Models::FeedWinEvent>& wins);
};

} // namespace Casino::Games::Cases
