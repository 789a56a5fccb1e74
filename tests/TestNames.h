// Readable, stable gtest names for the rows of a parameterised table.
//
// Without a name generator gtest calls the rows of an instantiation 0, 1, 2... and a reader of
// the test list learns nothing; a name that is a row's position also changes whenever a row is
// added above it. gtest accepts only ASCII letters, digits and '_' in a name, and refuses a name
// given twice in one instantiation. TestNames::From names each row by its own short description:
//
//     INSTANTIATE_TEST_SUITE_P(Cases, SoundVolume, ::testing::Values(...),
//                              TestNames::From(&VolumeCase::why));
//
// or, where the description is made of the row's fields, by a function of the row:
//
//     TestNames::From([](const FormatCase& c) { return std::string(c.Format) + " of " + c.Value; })
//
// Every description goes through Word(), and a name an earlier row of the same instantiation was
// given gets the first free suffix of _2, _3, ... A description with no letter or digit in it
// gives an empty name, which gtest refuses at start-up with the file and line of the table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestNames {

constexpr bool IsKept(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A description as a gtest name: ASCII letters and digits are kept, each run of anything else
// becomes one '_', and none is left at either end.
constexpr std::string Word(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (!IsKept(c)) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += c;
    }
    return name;
}

constexpr std::string Number(std::size_t n)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n != 0);
    return digits;
}

// A number's text with each minus written out, so that Word() keeps "-2.5" apart from "2.5" and
// "1e-04" apart from "1e+04".
constexpr std::string Signed(std::string_view number)
{
    std::string text;
    for (const char c : number) {
        if (c == '-')
            text += " minus ";
        else
            text += c;
    }
    return text;
}

// Names the rows of one instantiation so that none is named twice.
class Distinct
{
public:
    constexpr std::string Take(std::string_view text)
    {
        const std::string word = Word(text);
        if (word.empty()) return word;
        std::string name = word;
        for (std::size_t n = 2; IsTaken(name); ++n)
            name = word + "_" + Number(n);
        taken_.push_back(name);
        return name;
    }

private:
    constexpr bool IsTaken(const std::string& name) const
    {
        return std::find(taken_.begin(), taken_.end(), name) != taken_.end();
    }

    std::vector<std::string> taken_;
};

// The name generator INSTANTIATE_TEST_SUITE_P takes: `describe` is a member of the row (such as
// &Row::Why) or a function of it, and gives text a std::string_view can view.
template <class Describe> class Namer
{
public:
    explicit Namer(Describe describe) : describe_(std::move(describe)) {}

    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& row) const
    {
        // gtest makes a new generator for every row it names, and names the rows of one
        // instantiation in order from index 0, once for each test of the suite. So the names
        // the earlier rows were given are kept here, and forgotten at each index 0.
        static Distinct distinct;
        static std::map<std::size_t, std::string> given;
        if (row.index == 0) {
            distinct = {};
            given.clear();
        }
        if (const auto found = given.find(row.index); found != given.end()) return found->second;
        const std::string name = distinct.Take(std::invoke(describe_, row.param));
        given.emplace(row.index, name);
        return name;
    }

private:
    Describe describe_;
};

template <class Describe> Namer<Describe> From(Describe describe)
{
    return Namer<Describe>(std::move(describe));
}

// Checked as the header compiles.
static_assert(Word("a negative value plays nothing") == "a_negative_value_plays_nothing");
static_assert(Word("...334.5 does not fit: half-even keeps the even 4") ==
              "334_5_does_not_fit_half_even_keeps_the_even_4");
static_assert(Word("SocketIoMessageFirst") == "SocketIoMessageFirst");
static_assert(Word("below the game's minimum") == "below_the_game_s_minimum");
static_assert(Word("\xE2\x82\xB9 5.00 \xE2\x82\xAC") == "5_00");
static_assert(Word(" (5) ") == "5" && Word("-+ .").empty());
static_assert(Number(0) == "0" && Number(12) == "12");
static_assert(Word(Signed("-2.5")) == "minus_2_5" && Word(Signed("2.5")) == "2_5");
static_assert(Word(Signed("1e-04")) == "1e_minus_04" && Word(Signed("1e+04")) == "1e_04");
static_assert([] {
    Distinct names;
    const std::string first = names.Take("scales add");
    const std::string second = names.Take("scales add!");
    const std::string taken = names.Take("scales add 2");
    const std::string third = names.Take("scales-add");
    const std::string other = names.Take("sign");
    return first == "scales_add" && second == "scales_add_2" && taken == "scales_add_2_2" &&
           third == "scales_add_3" && other == "sign" && names.Take("...").empty();
}());

} // namespace TestNames
