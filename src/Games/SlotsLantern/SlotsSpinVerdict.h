#pragma once

#include "Feel/HeatTier.h"
#include "Platform/Core/Decimal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}
namespace Casino::Client::Feel {
class CelebrationLadder;
class GameFeedback;
} // namespace Casino::Client::Feel

namespace Casino::Games::SlotsLantern {

// How a settled spin ends on both slot screens: its band by multiplier (a loss, a part returned,
// a win), the status line and verdict badge it writes, the celebration of a win (the ladder on the
// reel window, the cabinet's flare and the screen's own sounds by tier), the line chip and the
// line count. The screens pass in what differs between them: the multiplier sign of their texts
// and whether the cabinet flares before or after the screen's sounds. UI thread.
class SlotsSpinVerdict
{
public:
    SlotsSpinVerdict() = delete;

    enum class Band
    {
        Loss,
        PartReturn,
        Win
    };

    static constexpr std::string_view StatusWin = "sl-screen__status--win";
    static constexpr std::string_view StatusLoss = "sl-screen__status--loss";
    static constexpr std::string_view VerdictWon = "sl-screen__verdict--won";
    static constexpr std::string_view VerdictLost = "sl-screen__verdict--lost";
    static constexpr std::string_view Shown = "is-shown";
    static constexpr std::string_view ChipClass = "sl-screen__line-chip";
    static constexpr std::string_view ChipNameClass = "sl-screen__line-chip-name";
    static constexpr std::string_view ChipValueClass = "sl-screen__line-chip-value";
    static constexpr std::string_view NumberClass = "t-num";
    static constexpr std::string_view PartReturnPrefix = "PARTIAL RETURN \u2014 ";

    // The screen's own sounds on a win, on top of the ladder's.
    static constexpr float MidWinSmall = 0.75f;
    static constexpr float HighCoinShower = 0.85f;
    static constexpr float HighCoinShimmer = 0.7f;
    static constexpr float MaxWinBig = 1.0f;
    static constexpr float MaxCoinShower = 1.0f;
    static constexpr float PartReturnDing = 0.3f;

    // What one verdict writes.
    struct Words
    {
        Band Kind = Band::Loss;
        Client::Feel::HeatTier Tier = Client::Feel::HeatTier::Low;
        std::string Status;
        std::string_view StatusModifier;
        std::string_view Glyph;
        std::string_view Label;
        std::string_view VerdictModifier;
    };

    // Where a verdict lands; any element may be missing, and what it would show is skipped.
    struct Targets
    {
        Platform::Ui::Element* Status = nullptr;
        Platform::Ui::Element* Verdict = nullptr;
        Platform::Ui::Element* Glyph = nullptr;
        Platform::Ui::Element* Label = nullptr;
        // The celebration's readout.
        Platform::Ui::Element* Reels = nullptr;
        Client::Feel::CelebrationLadder* Ladder = nullptr;
        Client::Feel::GameFeedback* Feedback = nullptr;
        // Lights the cabinet with a win's tier.
        std::function<void(Client::Feel::HeatTier)> Flare;
        bool FlareBeforeSounds = true;
    };

    // m at or below 0 is a loss, up to 1 a part returned, above 1 a win.
    [[nodiscard]] static Band BandOf(const Platform::Decimal& multiplier);
    // The texts of a verdict: the payout as an amount, the line count for a win.
    [[nodiscard]] static Words WordsFor(const Platform::Decimal& multiplier, std::string_view payoutAmount,
                                        std::string_view lineCount);
    // Writes the status and the verdict, and for a win fires the celebration, flares the cabinet and
    // plays the screen's sounds; a part returned dings. Answers what it wrote.
    static Words Conclude(const Targets& targets, const Platform::Decimal& multiplier,
                          std::string_view payoutAmount, std::string_view lineCount);

    // The status line: its text, without either modifier, then the given one (none for empty).
    static void SetStatus(Platform::Ui::Element* status, std::string_view text, std::string_view modifier);
    // The verdict badge shown with its glyph (a known mark becomes its icon), label and modifier.
    static void ShowVerdict(const Targets& targets, std::string_view glyph, std::string_view label,
                            std::string_view modifier);
    static void HideVerdict(Platform::Ui::Element* verdict);

    // "1 LINE", "n LINES"; with none "THE SCATTER" when scattered, else "NOTHING".
    [[nodiscard]] static std::string LineCount(std::size_t lines, bool scattered);
    // The multiplier with two decimals and the screen's sign ("x" or "×").
    [[nodiscard]] static std::string Times(const Platform::Decimal& multiplier, std::string_view sign);
    // A winning line's chip: its name and its multiplier text, ignoring the pointer.
    [[nodiscard]] static std::shared_ptr<Platform::Ui::Element> LineChip(std::string_view name,
                                                                         std::string_view value);
    // A history chip's class: "is-loss", "is-cold" up to a Low-tier win, else the tier's.
    [[nodiscard]] static std::string_view ChipClassOf(const Platform::Decimal& multiplier);
};

} // namespace Casino::Games::SlotsLantern
