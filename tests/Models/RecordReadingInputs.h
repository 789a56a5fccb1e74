#pragma once

// Reading-kind tables beside those of RoomRecordReadings.h, for the round, fairness and wallet
// records: plain texts (empty when missing), optional money and multipliers, optional times and
// the optional integers that give no value for anything but a readable number.

#include "Models/RoomRecordReadings.h"
#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Casino::Models::RecordTesting {

using RoomTesting::MemberInput;
using RoomTesting::TicksOf;

// Texts of records whose callers never tell missing from empty.
inline const MemberInput<std::string> kPlainTextInputs[] = {
    {nullptr, "", "absent"},
    {"null", "", "JSON null"},
    {"\"abc\"", "abc", "a string"},
    {"\"\"", "", "the empty text"},
    {"\" a \"", " a ", "never trimmed"},
    {"12.50", "12.50", "a number's lexeme"},
    {"false", "false", "a bool's text"},
    {"[\"abc\"]", "", "an array is the wrong kind"},
    {"{}", "", "an object is the wrong kind"},
};

// Optional money compares by its wire text; "none" stands for no value.
inline const MemberInput<std::string> kNullableMoneyInputs[] = {
    {nullptr, "none", "absent"},
    {"null", "none", "JSON null"},
    {"0", "0.0000", "zero is a value"},
    {"12.5", "12.5000", "a number"},
    {"\"12.5\"", "12.5000", "a decimal string"},
    {"\"abc\"", "none", "an unreadable string"},
    {"\"\"", "none", "an empty string"},
    {"{}", "none", "an object is the wrong kind"},
};

// Multipliers compare by their wire text, which keeps the scale sent.
inline const MemberInput<std::string> kMultiplierInputs[] = {
    {nullptr, "0", "absent"},
    {"null", "0", "JSON null"},
    {"2.50", "2.50", "a number keeps its scale"},
    {"\"1.75\"", "1.75", "a decimal string"},
    {"\"abc\"", "0", "an unreadable string"},
    {"[2]", "0", "an array is the wrong kind"},
};

inline const MemberInput<std::optional<int64_t>> kNullableTimeInputs[] = {
    {nullptr, std::nullopt, "absent"},
    {"null", std::nullopt, "JSON null"},
    {"\"2024-05-01T10:00:00+05:30\"", TicksOf(2024, 5, 1, 4, 30), "an offset converts to UTC"},
    {"\"2024-05-01T10:00:00\"", TicksOf(2024, 5, 1, 10, 0), "no zone counts as UTC"},
    {"1714557600000", std::nullopt, "Unix milliseconds are not a time"},
    {"\"later\"", std::nullopt, "an unreadable string"},
};

// The wallet's optional counts: a value only for a number or a numeric string.
inline const MemberInput<std::optional<int32_t>> kReadableIntInputs[] = {
    {nullptr, std::nullopt, "absent"},
    {"null", std::nullopt, "JSON null"},
    {"6", 6, "a number"},
    {"\"6\"", 6, "a numeric string"},
    {"0", 0, "zero is a value"},
    {"\"\"", std::nullopt, "an empty string"},
    {"\"six\"", std::nullopt, "an unreadable string"},
    {"true", std::nullopt, "a bool is the wrong kind"},
};

} // namespace Casino::Models::RecordTesting
