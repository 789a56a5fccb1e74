#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Number conventions of a culture, with the meaning .NET gives each field.
struct NumberFormatInfo
{
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    // Sizes from the decimal point outward; the last repeats, 0 stops grouping (en-IN: {3, 2}).
    std::vector<int> GroupSizes = {3};
    std::string NegativeSign = "-";
    std::string PositiveSign = "+";
    // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -".
    int NumberNegativePattern = 1;
    int NumberDecimalDigits = 2;

    std::string CurrencySymbol = "\xC2\xA4"; // ¤
    std::string CurrencyDecimalSeparator = ".";
    std::string CurrencyGroupSeparator = ",";
    std::vector<int> CurrencyGroupSizes = {3};
    int CurrencyDecimalDigits = 2;
    // 0 "$n", 1 "n$", 2 "$ n", 3 "n $".
    int CurrencyPositivePattern = 0;
    // The 16 .NET patterns; 0 "($n)", 1 "-$n", 5 "-n$", 8 "-n $", 9 "-$ n", 12 "$ -n" ...
    int CurrencyNegativePattern = 0;

    std::string PercentSymbol = "%";
    // 0 "n %", 1 "n%", 2 "%n", 3 "% n".
    int PercentPositivePattern = 0;
    // 0 "-n %", 1 "-n%", 2 "-%n", ...
    int PercentNegativePattern = 0;
    int PercentDecimalDigits = 2;

    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";

    // Separators of the 'P' format; the custom '%' and '‰' use the number ones.
    std::string PercentDecimalSeparator = ".";
    std::string PercentGroupSeparator = ",";
    std::vector<int> PercentGroupSizes = {3};
    std::string PerMilleSymbol = "\xE2\x80\xB0"; // ‰
};

// Date conventions of a culture.
struct DateTimeFormatInfo
{
    std::array<std::string, 12> MonthNames;
    std::array<std::string, 12> AbbreviatedMonthNames;
    std::array<std::string, 7> DayNames; // Sunday first
    std::array<std::string, 7> AbbreviatedDayNames;
    std::string AMDesignator;
    std::string PMDesignator;
    std::string ShortDatePattern;
    std::string LongDatePattern;
    std::string ShortTimePattern;
    std::string LongTimePattern;
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
};

// A named set of formatting conventions. The invariant culture is fixed; the current one is
// chosen once from the environment's locale (LC_ALL, LC_NUMERIC, LANG), invariant when unknown.
class Culture
{
public:
    Culture(std::string name, NumberFormatInfo number, DateTimeFormatInfo dates);

    static const Culture& Invariant();
    static const Culture& Current();
    // Overrides the current culture (tests, settings); null goes back to the environment's. Main
    // thread; the culture must outlive its use as the current one.
    static void SetCurrent(const Culture* culture);
    // A built-in culture by name ("en-US", "en_IN.UTF-8" and "en-in" all match; "" is the
    // invariant culture); null when unknown.
    static const Culture* Find(std::string_view name);
    // The culture the environment names now: the first non-empty of LC_ALL, LC_NUMERIC and LANG;
    // invariant for "C", "POSIX" and unknown names. Current() asks this once.
    static const Culture& FromEnvironment();

    const std::string& Name() const { return _name; }
    const NumberFormatInfo& Number() const { return _number; }
    const DateTimeFormatInfo& Dates() const { return _dates; }

private:
    std::string _name;
    NumberFormatInfo _number;
    DateTimeFormatInfo _dates;
};

} // namespace Platform
