#pragma once

#include "GameKit/Framework/ErrorTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::FishShooting {

// The fish screen's own words: error codes, settlement reasons, the edge line and the heat
// suffix of a multiple. Pure.
class FishTexts
{
public:
    static constexpr std::string_view kNoBalance = "Not enough balance for that buy-in.";
    static constexpr std::string_view kOtherReason = "The session ended and the credit was paid out.";
    static constexpr std::string_view kBuyingIn = "BUYING IN\u2026";
    static constexpr std::string_view kTapAFish = "TAP A FISH TO FIRE";
    static constexpr std::string_view kCashingOut = "CASHING OUT\u2026";
    static constexpr std::string_view kSheetEmpty =
        "Nothing has swum past yet. Buy into a tank and every fish it "
        "sends shows up here with what it pays.";

    // The server's message wins for "validation_error", "illegal_action" and "stake_too_large";
    // every other code reads its row, or "Something went wrong. Try again.".
    [[nodiscard]] static const Client::Framework::ErrorTexts& Errors();
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // Why a session ended, matched exactly; any other reason, or none, reads kOtherReason.
    [[nodiscard]] static std::string_view ReasonText(std::optional<std::string_view> reason);
    // Basis points as a percentage with two decimals: 250 reads "2.50%".
    [[nodiscard]] static std::string EdgeText(int32_t bps);
    // "low", "mid", "high" or "max" by the multiple's heat (below 1 counts as 1).
    [[nodiscard]] static std::string_view HeatSuffix(int32_t multiple);
    // The idle tank's caption.
    [[nodiscard]] static std::string_view TankCaption(bool lobby, bool settled, bool signedIn);
    // Who made a kill in the feed: "YOU", "TANK" (no seat), else "SEAT n" counted from 1.
    [[nodiscard]] static std::string KillWho(int32_t seat, bool mine);
    // An integer with its thousands separated by commas.
    [[nodiscard]] static std::string Grouped(int64_t n);
};

} // namespace Casino::Games::FishShooting
