#include "Net/Realtime/Utf8Wire.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Casino::Net {

namespace {

constexpr uint8_t kAsciiLimit = 0x80;
constexpr uint64_t kAsciiWordMask = 0x8080808080808080ULL;
constexpr uint8_t kContinuationLow = 0x80;
constexpr uint8_t kContinuationHigh = 0xBF;

// The byte range allowed right after a lead byte, and the sequence's length (0: not a lead).
struct LeadRule
{
    std::size_t Length = 0;
    uint8_t SecondLow = kContinuationLow;
    uint8_t SecondHigh = kContinuationHigh;
};

// The well-formed sequences of the Unicode standard (table 3-7): the tighter second-byte
// ranges exclude overlong forms, surrogates and code points past U+10FFFF.
constexpr LeadRule RuleFor(uint8_t lead) noexcept
{
    if (lead >= 0xC2 && lead <= 0xDF) return {2, kContinuationLow, kContinuationHigh};
    if (lead == 0xE0) return {3, 0xA0, kContinuationHigh};
    if (lead == 0xED) return {3, kContinuationLow, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, kContinuationLow, kContinuationHigh};
    if (lead == 0xF0) return {4, 0x90, kContinuationHigh};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, kContinuationLow, kContinuationHigh};
    if (lead == 0xF4) return {4, kContinuationLow, 0x8F};
    return {};
}

constexpr bool IsContinuation(uint8_t byte) noexcept
{
    return byte >= kContinuationLow && byte <= kContinuationHigh;
}

// Bytes of the well-formed sequence at position, or of its maximal ill-formed subpart
// (at least one byte) when Valid is false.
struct Step
{
    std::size_t Bytes = 1;
    bool Valid = true;
};

Step StepAt(std::string_view text, std::size_t position) noexcept
{
    const auto at = [&](std::size_t index) { return static_cast<uint8_t>(text[index]); };
    const uint8_t lead = at(position);
    if (lead < kAsciiLimit) return {1, true};
    const LeadRule rule = RuleFor(lead);
    if (rule.Length == 0) return {1, false};
    std::size_t taken = 1;
    if (position + taken >= text.size()) return {taken, false};
    const uint8_t second = at(position + taken);
    if (second < rule.SecondLow || second > rule.SecondHigh) return {taken, false};
    ++taken;
    while (taken < rule.Length) {
        if (position + taken >= text.size() || !IsContinuation(at(position + taken))) return {taken, false};
        ++taken;
    }
    return {taken, true};
}

// The WTF-8 form of a lone surrogate: ED A0..BF and one continuation byte.
constexpr uint8_t kSurrogateLead = 0xED;
constexpr uint8_t kSurrogateSecondLow = 0xA0;
constexpr std::size_t kSurrogateBytes = 3;

bool IsEncodedSurrogate(std::string_view text, std::size_t position) noexcept
{
    return position + kSurrogateBytes <= text.size() &&
           static_cast<uint8_t>(text[position]) == kSurrogateLead &&
           static_cast<uint8_t>(text[position + 1]) >= kSurrogateSecondLow &&
           static_cast<uint8_t>(text[position + 1]) <= kContinuationHigh &&
           IsContinuation(static_cast<uint8_t>(text[position + 2]));
}

std::string Repaired(std::string_view bytes, bool surrogateIsOneUnit)
{
    std::string text;
    text.reserve(bytes.size() + Utf8Wire::kReplacement.size());
    std::size_t position = 0;
    while (position < bytes.size()) {
        Step step = StepAt(bytes, position);
        if (!step.Valid && surrogateIsOneUnit && IsEncodedSurrogate(bytes, position))
            step.Bytes = kSurrogateBytes;
        if (step.Valid)
            text.append(bytes.substr(position, step.Bytes));
        else
            text.append(Utf8Wire::kReplacement);
        position += step.Bytes;
    }
    return text;
}

} // namespace

bool Utf8Wire::IsValid(std::string_view bytes) noexcept
{
    std::size_t position = 0;
    while (position < bytes.size()) {
        // Most wire text is ASCII: a word at a time while no byte has its top bit set.
        while (bytes.size() - position >= sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, bytes.data() + position, sizeof word);
            if ((word & kAsciiWordMask) != 0) break;
            position += sizeof word;
        }
        if (position == bytes.size()) break;
        if (static_cast<uint8_t>(bytes[position]) < kAsciiLimit) {
            ++position;
            continue;
        }
        const Step step = StepAt(bytes, position);
        if (!step.Valid) return false;
        position += step.Bytes;
    }
    return true;
}

std::string Utf8Wire::Decode(std::string bytes)
{
    return IsValid(bytes) ? std::move(bytes) : Repaired(bytes, false);
}

std::string Utf8Wire::Encode(std::string text)
{
    return IsValid(text) ? std::move(text) : Repaired(text, true);
}

} // namespace Casino::Net
