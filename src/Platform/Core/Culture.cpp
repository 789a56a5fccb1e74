/*
 * Holds the built-in formatting conventions and decides which set is current. Small aggregates of
 * separators, patterns and names are expanded by MakeNumber and MakeDates into the public format
 * structs, and MakeBuiltIns collects the resulting cultures in one table. Find looks a name up in
 * that table, FromEnvironment feeds it a locale variable, and Current returns the override if one
 * is set, else the environment's culture as first read. The table and the invariant culture are
 * built on first use and never change afterwards, so references and pointers to them stay valid.
 */
#include "Platform/Core/Culture.h"

#include <atomic>
#include <cstdlib>
#include <utility>

namespace Platform {

namespace {

// .NET pattern numbers used below (see NumberFormatInfo).
constexpr int kNumberNegativeMinus = 1;               // -n
constexpr int kCurrencySymbolFirst = 0;               // $n
constexpr int kCurrencySymbolLastSpaced = 3;          // n $
constexpr int kCurrencySymbolFirstSpaced = 2;         // $ n
constexpr int kCurrencyNegativeMinusSymbol = 1;       // -$n
constexpr int kCurrencyNegativeMinusSpaced = 8;       // -n $
constexpr int kCurrencyNegativeMinusSymbolSpaced = 9; // -$ n
// The positive and negative percent patterns give these two shapes the same numbers, so one value
// can fill both fields.
constexpr int kPercentSpaced = 0;                     // n %, -n %
constexpr int kPercentTight = 1;                      // n%, -n%

// Separators may be longer than one char: this one takes two bytes and the narrow one three, so
// code that uses them must treat them as strings.
constexpr const char* kNoBreakSpace = "\xC2\xA0";
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr const char* kInfinity = "\xE2\x88\x9E";
// The minus is part of the symbol and is not taken from NegativeSign; a culture with another sign
// would need its own text here.
constexpr const char* kNegativeInfinity = "-\xE2\x88\x9E";

// One set of separators, which MakeNumber applies to plain numbers, currency and percentages
// alike.
struct Separators
{
    std::string Decimal;
    std::string Group;
    // Counted from the decimal point outward, the last size repeating.
    std::vector<int> Sizes;
};

// Filled by position from braces. The three ints sit side by side, so swapping two of them still
// compiles and only shows in the formatted text.
struct Patterns
{
    std::string Symbol;
    int CurrencyPositive;
    int CurrencyNegative;
    int Percent;
};

// Fields not assigned here keep the defaults of NumberFormatInfo: the signs, two decimal digits,
// the percent and per mille symbols and "NaN". A culture that differs in one of these has to set
// it on the result, as ru-RU does.
NumberFormatInfo MakeNumber(const Separators& separators, const Patterns& patterns)
{
    NumberFormatInfo n;
    n.DecimalSeparator = n.CurrencyDecimalSeparator = n.PercentDecimalSeparator = separators.Decimal;
    n.GroupSeparator = n.CurrencyGroupSeparator = n.PercentGroupSeparator = separators.Group;
    n.GroupSizes = n.CurrencyGroupSizes = n.PercentGroupSizes = separators.Sizes;
    n.NumberNegativePattern = kNumberNegativeMinus;
    n.CurrencySymbol = patterns.Symbol;
    n.CurrencyPositivePattern = patterns.CurrencyPositive;
    n.CurrencyNegativePattern = patterns.CurrencyNegative;
    n.PercentPositivePattern = patterns.Percent;
    n.PercentNegativePattern = patterns.Percent;
    n.PositiveInfinitySymbol = kInfinity;
    n.NegativeInfinitySymbol = kNegativeInfinity;
    return n;
}

// Filled by position: full names before abbreviated ones, months before days. Days start with
// Sunday, which matches the 0 that DateTime::DayOfWeek returns for it. A list that is too short
// still compiles and leaves empty names at its end.
struct Names
{
    std::array<std::string, 12> Months;
    std::array<std::string, 12> AbbreviatedMonths;
    std::array<std::string, 7> Days;
    std::array<std::string, 7> AbbreviatedDays;
};

// All members are strings and are set by position, so the order in the braces must follow this
// one: short date, long date, short time, long time, the two designators, the date separator.
struct DatePatterns
{
    std::string ShortDate;
    std::string LongDate;
    std::string ShortTime;
    std::string LongTime;
    std::string Am;
    std::string Pm;
    std::string DateSeparator;
};

// TimeSeparator is not set and stays ":" for every culture built here.
DateTimeFormatInfo MakeDates(const Names& names, const DatePatterns& patterns)
{
    DateTimeFormatInfo d;
    d.MonthNames = names.Months;
    d.AbbreviatedMonthNames = names.AbbreviatedMonths;
    d.DayNames = names.Days;
    d.AbbreviatedDayNames = names.AbbreviatedDays;
    d.ShortDatePattern = patterns.ShortDate;
    d.LongDatePattern = patterns.LongDate;
    d.ShortTimePattern = patterns.ShortTime;
    d.LongTimePattern = patterns.LongTime;
    d.AMDesignator = patterns.Am;
    d.PMDesignator = patterns.Pm;
    d.DateSeparator = patterns.DateSeparator;
    return d;
}

// Kept as a static because the invariant culture and the three English ones share it. The other
// name sets each serve one culture and are returned by value.
const Names& EnglishNames()
{
    static const Names names{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
         "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    };
    return names;
}

// The full stop belongs to the abbreviation, so no pattern has to add it; März, Mai, Juni and Juli
// are not shortened and have none.
Names GermanNames()
{
    return {
        {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
         "November", "Dezember"},
        {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
        {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
        {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
    };
}

Names FrenchNames()
{
    return {
        {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
         "novembre", "décembre"},
        {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."},
        {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
        {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
    };
}

// Abbreviations differ in length ("sept" beside "oct"), so nothing may assume three letters.
Names SpanishNames()
{
    return {
        {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
         "noviembre", "diciembre"},
        {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"},
        {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
        {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"},
    };
}

Names PortugueseNames()
{
    return {
        {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
         "novembro", "dezembro"},
        {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.", "jul.", "ago.", "set.", "out.", "nov.", "dez."},
        {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
        {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."},
    };
}

// Text outside ASCII stands in the source as it is, so the file has to stay in UTF-8 and a name's
// size() counts bytes, not letters.
Names HindiNames()
{
    return {
        {"जनवरी", "फ़रवरी", "मार्च", "अप्रैल", "मई", "जून", "जुलाई", "अगस्त", "सितंबर", "अक्तूबर", "नवंबर", "दिसंबर"},
        {"जन॰", "फ़र॰", "मार्च", "अप्रैल", "मई", "जून", "जुल॰", "अग॰", "सित॰", "अक्तू॰", "नव॰", "दिस॰"},
        {"रविवार", "सोमवार", "मंगलवार", "बुधवार", "गुरुवार", "शुक्रवार", "शनिवार"},
        {"रवि", "सोम", "मंगल", "बुध", "गुरु", "शुक्र", "शनि"},
    };
}

Names RussianNames()
{
    return {
        {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь",
         "ноябрь", "декабрь"},
        {"янв.", "февр.", "март", "апр.", "май", "июнь", "июль", "авг.", "сент.", "окт.", "нояб.", "дек."},
        {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
        {"вс", "пн", "вт", "ср", "чт", "пт", "сб"},
    };
}

// Skips MakeNumber, so infinity stays the word "Infinity" here, while the built-in cultures use
// the sign.
Culture MakeInvariant()
{
    NumberFormatInfo number; // the defaults are the invariant conventions
    DateTimeFormatInfo dates =
        MakeDates(EnglishNames(), {"MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM", "/"});
    return Culture("", std::move(number), std::move(dates));
}

// To add a culture, append it here with a name in the "xx-YY" form; Find then matches its case and
// '_' variants without further work.
std::vector<Culture> MakeBuiltIns()
{
    const Separators english{".", ",", {3}};
    // Three digits next to the decimal point, then pairs: 1234567 is grouped as 12,34,567.
    const Separators indian{".", ",", {3, 2}};
    const Separators continental{",", ".", {3}};
    const std::string rupee = "₹";
    const std::string euro = "€";

    std::vector<Culture> cultures;
    cultures.emplace_back(
        "en-US",
        MakeNumber(english, {"$", kCurrencySymbolFirst, kCurrencyNegativeMinusSymbol, kPercentTight}),
        MakeDates(EnglishNames(),
                  {"M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "AM", "PM", "/"}));
    cultures.emplace_back(
        "en-GB",
        MakeNumber(english, {"£", kCurrencySymbolFirst, kCurrencyNegativeMinusSymbol, kPercentTight}),
        MakeDates(EnglishNames(), {"dd/MM/yyyy", "dddd, d MMMM yyyy", "HH:mm", "HH:mm:ss", "am", "pm", "/"}));
    cultures.emplace_back(
        "en-IN",
        MakeNumber(indian, {rupee, kCurrencySymbolFirst, kCurrencyNegativeMinusSymbol, kPercentTight}),
        MakeDates(EnglishNames(),
                  {"dd/MM/yyyy", "dddd, d MMMM, yyyy", "h:mm tt", "h:mm:ss tt", "am", "pm", "/"}));
    cultures.emplace_back(
        "hi-IN",
        MakeNumber(indian, {rupee, kCurrencySymbolFirst, kCurrencyNegativeMinusSymbol, kPercentTight}),
        MakeDates(HindiNames(), {"d/M/yyyy", "dddd, d MMMM yyyy", "h:mm tt", "h:mm:ss tt", "am", "pm", "/"}));
    // Negative amounts take the form "-n €", with the symbol last as in the positive "n €".
    cultures.emplace_back(
        "de-DE",
        MakeNumber(continental,
                   {euro, kCurrencySymbolLastSpaced, kCurrencyNegativeMinusSpaced, kPercentSpaced}),
        MakeDates(GermanNames(), {"dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM", "."}));
    cultures.emplace_back(
        "fr-FR",
        MakeNumber({",", kNarrowNoBreakSpace, {3}},
                   {euro, kCurrencySymbolLastSpaced, kCurrencyNegativeMinusSpaced, kPercentSpaced}),
        MakeDates(FrenchNames(), {"dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM", "/"}));
    // The quotes in 'de' mark literal text; unquoted, its d would be read as a day field. The
    // single H drops the leading zero of the hour.
    cultures.emplace_back("es-ES",
                          MakeNumber(continental, {euro, kCurrencySymbolLastSpaced,
                                                   kCurrencyNegativeMinusSpaced, kPercentSpaced}),
                          MakeDates(SpanishNames(), {"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "H:mm",
                                                     "H:mm:ss", "a.\xC2\xA0m.", "p.\xC2\xA0m.", "/"}));
    // The one entry with a spaced symbol in front: "R$ n" and "-R$ n". Its percent sign is tight,
    // unlike in the other entries that use the continental separators.
    cultures.emplace_back("pt-BR",
                          MakeNumber(continental, {"R$", kCurrencySymbolFirstSpaced,
                                                   kCurrencyNegativeMinusSymbolSpaced, kPercentTight}),
                          MakeDates(PortugueseNames(), {"dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "HH:mm",
                                                        "HH:mm:ss", "AM", "PM", "/"}));
    // Built as a local first, since the NaN text lies outside what MakeNumber takes.
    NumberFormatInfo russian =
        MakeNumber({",", kNoBreakSpace, {3}},
                   {"₽", kCurrencySymbolLastSpaced, kCurrencyNegativeMinusSpaced, kPercentSpaced});
    russian.NaNSymbol = "не число";
    cultures.emplace_back("ru-RU", std::move(russian),
                          MakeDates(RussianNames(), {"dd.MM.yyyy", "dddd, d MMMM yyyy 'г.'", "HH:mm",
                                                     "HH:mm:ss", "AM", "PM", "."}));
    return cultures;
}

// Find hands out pointers into this vector, so it must not grow or be reassigned once built. The
// static is initialized once, even when several threads arrive together.
const std::vector<Culture>& BuiltIns()
{
    static const std::vector<Culture> cultures = MakeBuiltIns();
    return cultures;
}

// ASCII only and independent of the C locale, so name matching gives the same result whatever
// setlocale was given.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive, with '_' and '-' alike.
bool SameName(std::string_view a, std::string_view b)
{
    // Equal lengths also keep b[i] in bounds below.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Both sides are normalized, so "en_in" equals "en-IN".
        const char x = a[i] == '_' ? '-' : Lower(a[i]);
        const char y = b[i] == '_' ? '-' : Lower(b[i]);
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Null means no override. The pointer does not own the culture.
std::atomic<const Culture*> g_override{nullptr};

} // namespace

Culture::Culture(std::string name, NumberFormatInfo number, DateTimeFormatInfo dates)
    : _name(std::move(name)), _number(std::move(number)), _dates(std::move(dates))
{
}

const Culture& Culture::Invariant()
{
    static const Culture invariant = MakeInvariant();
    return invariant;
}

// Compares the whole name after cutting the suffix: "de_DE.UTF-8@euro" becomes "de_DE" and finds
// de-DE. There is no fallback by language, so "de" or "de-AT" gives null.
const Culture* Culture::Find(std::string_view name)
{
    // A POSIX locale name may carry an encoding (".UTF-8") and a modifier ("@euro").
    const size_t suffix = name.find_first_of(".@");
    if (suffix != std::string_view::npos) {
        name = name.substr(0, suffix);
    }
    // A name that was empty from the start asks for the invariant culture; one that is only a
    // suffix, such as ".UTF-8", is unknown.
    if (name.empty()) {
        return suffix == std::string_view::npos ? &Invariant() : nullptr;
    }
    for (const Culture& culture : BuiltIns()) {
        if (SameName(culture.Name(), name)) {
            return &culture;
        }
    }
    return nullptr;
}

const Culture& Culture::FromEnvironment()
{
    // The first variable with a value decides alone. If LC_ALL names an unknown locale the result
    // is invariant, even when LANG names a known one.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset.
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view name(value);
        // "C.UTF-8" is not caught here but ends the same way: Find cuts it to "C", knows no such
        // culture and returns null.
        const Culture* culture = name == "C" || name == "POSIX" ? nullptr : Find(name);
        return culture != nullptr ? *culture : Invariant();
    }
    return Invariant();
}

const Culture& Culture::Current()
{
    // Acquire pairs with the release in SetCurrent, so a thread that sees the pointer also sees
    // the finished culture behind it.
    if (const Culture* chosen = g_override.load(std::memory_order_acquire)) {
        return *chosen;
    }
    // Initialized on the first call that finds no override; later changes to the environment have
    // no effect on Current.
    static const Culture& fromEnvironment = FromEnvironment();
    return fromEnvironment;
}

void Culture::SetCurrent(const Culture* culture)
{
    g_override.store(culture, std::memory_order_release);
}

} // namespace Platform
