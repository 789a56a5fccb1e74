/*
 * Works out the chain multiplier to show after each landed step and writes it to the bound
 * elements. ReadingAfter computes a reading from the outcome alone, BumpChainFor passes it on, and
 * SetChain is the one place that changes the stored value, the line and the badge.
 */
#include "Games/DreamCatcher/DcChainMeter.h"

#include "Games/DreamCatcher/DcWheel.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <limits>

namespace Casino::Games::DreamCatcher {

namespace {

constexpr std::string_view kTimes = "\u00D7";
constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

} // namespace

DcChainMeter::DcChainMeter(Platform::Ui::Element* root)
{
    // The element pointers stay null, and SetChain checks each before use.
    if (root == nullptr) return;
    _value = root->Q<Platform::Ui::Label>(kValueName);
    _lineLabel = root->Q<Platform::Ui::Label>(kLineName);
    _badge = root->Q(kBadgeName);
}

std::string DcChainMeter::ChainFace(int32_t value)
{
    return std::string(kTimes) + std::to_string(value);
}

std::string DcChainMeter::PaidLine(int32_t chain)
{
    return "This round paid at " + ChainFace(chain) + ".";
}

std::optional<DcChainReading> DcChainMeter::ReadingAfter(const DcOutcome& outcome, int32_t stepIndex)
{
    // 1. Only multipliers the server applied count.
    if (outcome.Applied.empty()) return std::nullopt;
    // 2. The multipliers landed so far.
    std::size_t count = 0;
    if (stepIndex >= 0) {
        // The cast comes before the + 1, so the largest step index cannot overflow, and a step
        // past the end counts the whole list.
        const std::size_t upTo =
            std::min(outcome.SegmentKeys.size(), static_cast<std::size_t>(stepIndex) + 1);
        for (std::size_t i = 0; i < upTo; ++i)
            if (outcome.SegmentKeys[i] && DcWheel::IsMultiplier(*outcome.SegmentKeys[i])) ++count;
    }
    // 3. A multiplier past the cap was not applied.
    const std::size_t n = std::min(count, outcome.Applied.size());
    // 4. The product; a server that applies more than an int holds gets the largest.
    int64_t value = 1;
    // The product is rebuilt from 1 on each call, so repeating a step does not multiply twice.
    // With x2 and x7 applied, step 0 reads 2 and step 1 reads 14; a third multiplier landed still
    // reads 14.
    for (std::size_t i = 0; i < n; ++i) {
        const bool seven = outcome.Applied[i] && *outcome.Applied[i] == "x7";
        // Clamped after each factor, so the next multiplication stays well inside 64 bits. An
        // entry other than "x7", or none, counts as x2.
        value = std::min<int64_t>(value * (seven ? kX7 : kX2), kLargest);
    }
    // 5. The line.
    return DcChainReading{static_cast<int32_t>(value), std::string(n > 1 ? kCapLine : kRidesLine)};
}

void DcChainMeter::SetChain(int32_t value, std::string_view line)
{
    _chainNow = std::max(value, 1);
    _line = std::string(line);
    if (_value != nullptr) _value->SetText(ChainFace(_chainNow));
    if (_lineLabel != nullptr) _lineLabel->SetText(_line);
    if (_badge != nullptr) _badge->EnableClass(kLiveClass, value > 1);
}

void DcChainMeter::BumpChainFor(const DcOutcome& outcome, int32_t stepIndex)
{
    if (const auto reading = ReadingAfter(outcome, stepIndex)) SetChain(reading->Value, reading->Line);
}

void DcChainMeter::ShowFinal(const DcOutcome& outcome)
{
    if (outcome.Chain > 1) SetChain(outcome.Chain, PaidLine(outcome.Chain));
}

} // namespace Casino::Games::DreamCatcher
