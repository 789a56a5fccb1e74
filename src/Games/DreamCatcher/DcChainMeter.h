#pragma once

#include "Games/DreamCatcher/DcOutcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::DreamCatcher {

// What the chain meter reads after a step: its value (at least 1) and its line.
struct DcChainReading
{
    int32_t Value = 1;
    std::string Line;

    friend bool operator==(const DcChainReading&, const DcChainReading&) = default;
};

// The chain meter of the Dream Catcher table: "chain-value" (×<value>), "chain-line" and the
// badge "chain-badge", live while the chain is above ×1. It grows only by the multipliers the
// server applied; the round's final value is the server's chain. Missing elements are skipped.
class DcChainMeter
{
public:
    static constexpr std::string_view kValueName = "chain-value";
    static constexpr std::string_view kLineName = "chain-line";
    static constexpr std::string_view kBadgeName = "chain-badge";
    static constexpr std::string_view kLiveClass = "is-live";
    static constexpr int32_t kX2 = 2;
    static constexpr int32_t kX7 = 7;

    static constexpr std::string_view kRidesLine =
        "No bet is paid and no bet loses. Every stake rides the next spin.";
    static constexpr std::string_view kCapLine =
        "The chain is at its cap \u2014 a further multiplier segment is a plain re-spin.";

    // Binds the three elements under root (null: a meter that only keeps its value).
    explicit DcChainMeter(Platform::Ui::Element* root);

    // "×" + the value as an invariant integer.
    [[nodiscard]] static std::string ChainFace(int32_t value);
    // "This round paid at ×<chain>."
    [[nodiscard]] static std::string PaidLine(int32_t chain);
    // The meter after multiplier step `stepIndex` has landed; none when the outcome applied none.
    [[nodiscard]] static std::optional<DcChainReading> ReadingAfter(const DcOutcome& outcome,
                                                                    int32_t stepIndex);

    // Shows max(value, 1) and the line; the badge is live when value is above 1.
    void SetChain(int32_t value, std::string_view line);
    // ×1 with no line: at set-up, every round open and when a reveal starts.
    void Reset() { SetChain(1, {}); }
    void BumpChainFor(const DcOutcome& outcome, int32_t stepIndex);
    // The server's chain with the paid line, when it is above 1; otherwise nothing changes.
    void ShowFinal(const DcOutcome& outcome);

    [[nodiscard]] int32_t ChainNow() const { return _chainNow; }
    [[nodiscard]] const std::string& Line() const { return _line; }

private:
    Platform::Ui::Label* _value = nullptr;
    Platform::Ui::Label* _lineLabel = nullptr;
    Platform::Ui::Element* _badge = nullptr;
    int32_t _chainNow = 1;
    std::string _line;
};

} // namespace Casino::Games::DreamCatcher
