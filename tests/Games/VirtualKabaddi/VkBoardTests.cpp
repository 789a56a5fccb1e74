/*
 * Checks the board's chances, texts, catalogue and keys against values worked out or written out
 * here. The chances come from an exact enumeration of every duel: Model() plays the raid law
 * forward once, in whole numbers, and keeps the finished duels for the tests to share. Claims()
 * ties each selection's key to a condition on a finished duel, and summing the duels that meet it
 * gives the chance the board must show. The remaining tests compare the law, the catalogue and its
 * wire objects with literal tables, then read keys back from selection objects, both well formed
 * and incomplete.
 */
#include "Games/VirtualKabaddi/VkBoard.h"

#include "Games/VirtualKabaddi/VkTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Casino::Games::VirtualKabaddi {
namespace {

// Sums near 50^19 are far beyond 64 bits, which end near 1.8e19. The __extension__ prefix lets GCC
// and Clang accept this non-standard type without a pedantic warning.
__extension__ typedef unsigned __int128 Exact;

// ---- the duel model, enumerated exactly -----------------------------------------------------

// The law of raids as the rules give it, written out here rather than read from the board, so
// the board's chances are checked against the rules and not against themselves.
struct LawRow
{
    const char* Event;
    int32_t Points;
    // True gives the points to the side raiding in that raid, false to the side defending, so the
    // same event can score for either team.
    bool ToRaider;
    int32_t Weight;
};

// The order matters: a row's index is what the enumeration stores as FirstKind, and Claims()
// compares with the literals 0 to 4.
constexpr LawRow kLaw[] = {
    {"touch", 1, true, 38},         {"tackle", 1, false, 30},   {"bonus", 2, true, 14},
    {"super_tackle", 2, false, 10}, {"super_raid", 3, true, 8},
};
// Each raid scores at least one point and an open duel stands at 9-9 at most, which is 18 points,
// so raid 19 must finish it.
constexpr int32_t kMostRaids = 19;
constexpr int32_t kBase = 50;

// A finished duel as far as the markets can tell it apart.
struct Finish
{
    int32_t Raids;
    // Exactly one of the two scores is 10 or more, because a raid gives its points to one side and
    // the duel stops as soon as a side gets there.
    int32_t A;
    int32_t B;
    bool Super;
    // Index into kLaw of the kind that opened the duel.
    int32_t FirstKind;
    // The defaulted comparison makes the struct usable as a map key and covers every member, so
    // duels that differ in any of them stay apart.
    auto operator<=>(const Finish&) const = default;
};

// Every finished duel with its chance as a numerator over 50^19: each raid multiplies by its
// weight (percent, all even, so halved over 50), and a duel ending after n raids is scaled by
// 50^(19 - n). The whole sum is 50^19 (about 1.9e32), so even 19 raids x 10 x the whole fits an
// unsigned 128-bit integer.
struct Enumeration
{
    std::map<Finish, Exact> Finishes;
    Exact Whole = 1;

    Enumeration()
    {
        for (int i = 0; i < kMostRaids; ++i)
            Whole *= kBase;
        // A duel still in play. The raid number is left out because all states in one map have
        // played the same number of raids.
        struct Open
        {
            int32_t A, B;
            bool Super;
            int32_t FirstKind;
            auto operator<=>(const Open&) const = default;
        };
        // Play starts from a single state, 0-0 with weight 1, where -1 means that no raid has
        // happened yet.
        std::map<Open, Exact> open{{Open{0, 0, false, -1}, Exact{1}}};
        // Each pass plays one raid from every open state, and the loop ends when no duel is left
        // open.
        for (int32_t raid = 1; !open.empty(); ++raid) {
            EXPECT_LE(raid, kMostRaids) << "a duel cannot outlast the 19th raid";
            const bool aRaids = raid % 2 == 1;
            std::map<Open, Exact> next;
            for (const auto& [state, weight] : open) {
                for (int32_t kind = 0; kind < 5; ++kind) {
                    const LawRow& law = kLaw[kind];
                    // The points go to A when A raids and the raider scores, or when B raids and
                    // the defence scores. In raid 2 B raids, so a tackle has ToRaider == aRaids
                    // (both false) and gives A the point.
                    const bool toA = law.ToRaider == aRaids;
                    Open after{state.A + (toA ? law.Points : 0), state.B + (toA ? 0 : law.Points),
                               state.Super || std::string_view(law.Event) == "super_raid",
                               state.FirstKind < 0 ? kind : state.FirstKind};
                    // An odd weight would lose half a unit in the division below, and the total
                    // would no longer come to Whole.
                    EXPECT_EQ(law.Weight % 2, 0);
                    const Exact w = weight * static_cast<Exact>(law.Weight / 2);
                    if (after.A >= 10 || after.B >= 10) {
                        Exact scaled = w;
                        // Brings duels of different lengths to one denominator. One that ends at
                        // raid 4 is multiplied by 50 fifteen times, once for each raid not played.
                        for (int i = raid; i < kMostRaids; ++i)
                            scaled *= kBase;
                        // Different raid sequences can reach the same finish, so their weights are
                        // added together, as they are for open states below.
                        Finishes[Finish{raid, after.A, after.B, after.Super, after.FirstKind}] += scaled;
                    } else {
                        next[after] += w;
                    }
                }
            }
            open = std::move(next);
        }
    }

    // Returns a numerator over Whole, not a fraction, so results stay exact until Rounded is
    // called.
    [[nodiscard]] Exact Chance(const std::function<bool(const Finish&)>& holds) const
    {
        Exact sum = 0;
        for (const auto& [finish, weight] : Finishes)
            if (holds(finish)) sum += weight;
        return sum;
    }

    // The chance rounded to `decimals` places, as an integer count of 10^-decimals.
    [[nodiscard]] int64_t Rounded(Exact chance, int decimals) const
    {
        // Whole is 2^19 x 5^38, so it divides by ten without remainder up to 19 times, and the
        // unit for the 8, 4 or fewer decimals used here is exact.
        Exact unit = Whole;
        for (int i = 0; i < decimals; ++i)
            unit /= 10;
        // Adding half a unit before the integer division rounds to nearest, with a half going up.
        // A chance of 0.48514268 gives 4851 at four decimals.
        return static_cast<int64_t>((chance + unit / 2) / unit);
    }
};

const Enumeration& Model()
{
    // Built on the first call and then reused, so an expectation failing inside the constructor is
    // reported in whichever test calls first.
    static const Enumeration model;
    return model;
}

// The difference is never 0 for a finished duel, so the three margin bands in Claims() cover every
// finish once.
int32_t Margin(const Finish& f)
{
    return f.A > f.B ? f.A - f.B : f.B - f.A;
}

// What each selection of the board claims about a finished duel.
const std::map<std::string, std::function<bool(const Finish&)>>& Claims()
{
    // The keys must match the board's own keys exactly, since the chance test looks them up. Raids
    // are whole numbers and the lines end in .5, so 11 is under 11.5, 12 is over, and no duel
    // lands on the line.
    static const std::map<std::string, std::function<bool(const Finish&)>> claims{
        {"winner_a", [](const Finish& f) { return f.A >= 10; }},
        {"winner_b", [](const Finish& f) { return f.B >= 10; }},
        {"margin_1_3", [](const Finish& f) { return Margin(f) >= 1 && Margin(f) <= 3; }},
        {"margin_4_6", [](const Finish& f) { return Margin(f) >= 4 && Margin(f) <= 6; }},
        {"margin_7_plus", [](const Finish& f) { return Margin(f) >= 7; }},
        {"raids_under_115", [](const Finish& f) { return f.Raids < 11.5; }},
        {"raids_over_115", [](const Finish& f) { return f.Raids > 11.5; }},
        {"raids_under_135", [](const Finish& f) { return f.Raids < 13.5; }},
        {"raids_over_135", [](const Finish& f) { return f.Raids > 13.5; }},
        {"first_touch", [](const Finish& f) { return f.FirstKind == 0; }},
        {"first_tackle", [](const Finish& f) { return f.FirstKind == 1; }},
        {"first_bonus", [](const Finish& f) { return f.FirstKind == 2; }},
        {"first_super_tackle", [](const Finish& f) { return f.FirstKind == 3; }},
        {"first_super_raid", [](const Finish& f) { return f.FirstKind == 4; }},
        {"super_yes", [](const Finish& f) { return f.Super; }},
        {"super_no", [](const Finish& f) { return !f.Super; }},
    };
    return claims;
}

TEST(VkBoardChances, EverySelectionShowsTheRaidModelsChanceTo8Decimals)
{
    const Enumeration& model = Model();
    // Integers allow strict equality here: a lost or doubled branch of the enumeration would shift
    // the sum away from 50^19.
    ASSERT_EQ(model.Chance([](const Finish&) { return true; }), model.Whole) << "the duels cover every case";
    // With equal sizes and each board key found below, a selection cannot be added to the board
    // without a claim to check it.
    ASSERT_EQ(VkBoard::All().size(), Claims().size());
    for (const VkBet& bet : VkBoard::All()) {
        SCOPED_TRACE(bet.Key());
        const auto claim = Claims().find(bet.Key());
        ASSERT_NE(claim, Claims().end());
        const Exact chance = model.Chance(claim->second);
        // Both sides are counts of 1e-8, so a stored 0.21860866 is compared as the integer
        // 21860866 and not as a floating-point value.
        EXPECT_EQ(std::llround(bet.Probability() * 1e8), model.Rounded(chance, 8));

        // The chance label is the model's chance in percent with two decimals.
        const int64_t hundredths = model.Rounded(chance, 4);
        // The zero is put in by hand for a remainder under 10: 3800 becomes "38" + "." + "0" + "0"
        // + "%", where plain joining would give "38.0%".
        const std::string expected = std::to_string(hundredths / 100) + "." +
                                     (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100) +
                                     "%";
        EXPECT_EQ(bet.ChanceLabel(), expected);
    }
}

TEST(VkBoardChances, TheRuleLineNamesTheModelsShortestLongestAndMeanDuel)
{
    const Enumeration& model = Model();
    // Starts one above the longest possible duel, so the first finish replaces it.
    int32_t shortest = kMostRaids + 1;
    int32_t longest = 0;
    Exact raidsTimesChance = 0;
    for (const auto& [finish, weight] : model.Finishes) {
        shortest = std::min(shortest, finish.Raids);
        longest = std::max(longest, finish.Raids);
        raidsTimesChance += weight * static_cast<Exact>(finish.Raids);
    }
    // The mean to one decimal: tenths = round(10 x sum / whole).
    const int64_t tenths = static_cast<int64_t>((raidsTimesChance * 10 + model.Whole / 2) / model.Whole);
    // A count of 116 tenths reads "11.6".
    const std::string mean = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    const std::string line(VkTexts::kRuleLine);
    EXPECT_NE(
        line.find("Duels run " + std::to_string(shortest) + " to " + std::to_string(longest) + " raids"),
        std::string::npos)
        << line;
    // The full stop is part of the search, so a mean written with further digits does not match.
    EXPECT_NE(line.find("average " + mean + "."), std::string::npos) << line;
}

// ---- the law and the catalogue --------------------------------------------------------------

TEST(VkBoardLaw, HoldsTheFiveRaidKindsInOrder)
{
    struct Row
    {
        const char* Event;
        const char* Display;
        const char* Short;
        int32_t Points;
        bool ToRaider;
        int32_t Weight;
    };
    const std::vector<Row> rows{
        {"touch", "Touch", "T", 1, true, 38},           {"tackle", "Tackle", "TK", 1, false, 30},
        {"bonus", "Bonus", "B", 2, true, 14},           {"super_tackle", "Super tackle", "ST", 2, false, 10},
        {"super_raid", "Super raid", "SR", 3, true, 8},
    };
    // The comparison goes by position, so reordering the law fails even when its rows are
    // unchanged.
    const std::vector<VkRaidDef>& law = VkBoard::RaidLaw();
    ASSERT_EQ(law.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Event);
        EXPECT_EQ(law[i].Event, rows[i].Event);
        EXPECT_EQ(law[i].Display, rows[i].Display);
        EXPECT_EQ(law[i].Short, rows[i].Short);
        EXPECT_EQ(law[i].Points, rows[i].Points);
        EXPECT_EQ(law[i].ToRaider, rows[i].ToRaider);
        EXPECT_EQ(law[i].Weight, rows[i].Weight);
        // The address is compared: FindRaid must point into the list RaidLaw() returns, not to a
        // copy.
        EXPECT_EQ(VkBoard::FindRaid(rows[i].Event), &law[i]);
    }
}

// The rows try an empty name, a capital, a shared beginning, a space in place of the underscore
// and a trailing space. Each must give null, not a near match.
TEST(VkBoardLaw, FindRaidKnowsOnlyTheExactEvents)
{
    for (const char* unknown : {"", "Touch", "super", "super raid", "touch "})
        EXPECT_EQ(VkBoard::FindRaid(unknown), nullptr) << '"' << unknown << '"';
}

struct CatalogueRow
{
    const char* Key;
    const char* Group;
    const char* Label;
    const char* Wire;
};

TEST(VkBoardCatalogue, ListsTheSixteenSelectionsWithTheirKeysLabelsAndWireObjects)
{
    const std::vector<CatalogueRow> rows{
        {"winner_a", "winner", "ANGAAR", R"({"type":"winner","pick":"a"})"},
        {"winner_b", "winner", "TOOFAN", R"({"type":"winner","pick":"b"})"},
        {"margin_1_3", "margin", "BY 1-3", R"({"type":"margin","band":"1-3"})"},
        {"margin_4_6", "margin", "BY 4-6", R"({"type":"margin","band":"4-6"})"},
        {"margin_7_plus", "margin", "BY 7 OR MORE", R"({"type":"margin","band":"7+"})"},
        {"raids_under_115", "raids", "UNDER 11.5 RAIDS", R"({"type":"raids","side":"under","line":11.5})"},
        {"raids_over_115", "raids", "OVER 11.5 RAIDS", R"({"type":"raids","side":"over","line":11.5})"},
        {"raids_under_135", "raids", "UNDER 13.5 RAIDS", R"({"type":"raids","side":"under","line":13.5})"},
        {"raids_over_135", "raids", "OVER 13.5 RAIDS", R"({"type":"raids","side":"over","line":13.5})"},
        {"first_touch", "first", "TOUCH", R"({"type":"first_raid","event":"touch"})"},
        {"first_tackle", "first", "TACKLE", R"({"type":"first_raid","event":"tackle"})"},
        {"first_bonus", "first", "BONUS", R"({"type":"first_raid","event":"bonus"})"},
        {"first_super_tackle", "first", "SUPER TACKLE", R"({"type":"first_raid","event":"super_tackle"})"},
        {"first_super_raid", "first", "SUPER RAID", R"({"type":"first_raid","event":"super_raid"})"},
        {"super_yes", "super", "SUPER RAID HAPPENS", R"({"type":"super_raid","pick":"yes"})"},
        {"super_no", "super", "NO SUPER RAID", R"({"type":"super_raid","pick":"no"})"},
    };
    const std::vector<VkBet>& all = VkBoard::All();
    ASSERT_EQ(all.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Key);
        EXPECT_EQ(all[i].Key(), rows[i].Key);
        EXPECT_EQ(all[i].Group(), rows[i].Group);
        EXPECT_EQ(all[i].Label(), rows[i].Label);
        // The first ToJson builds the wire object and the second writes it as text. Comparing text
        // pins the order of the members too, which comparing single values would miss.
        EXPECT_EQ(all[i].ToJson().ToJson(), rows[i].Wire) << "members in order, a line with one decimal";
    }
}

// Equal addresses show that All() hands out one lasting list, so a pointer to a bet taken from one
// call still belongs to the list of the next.
TEST(VkBoardCatalogue, IsBuiltOnceAndReadAsTheSameList)
{
    const std::vector<VkBet>* first = &VkBoard::All();
    EXPECT_EQ(first, &VkBoard::All());
    EXPECT_EQ(first->front().Key(), VkBoard::All().front().Key());
}

TEST(VkBoardCatalogue, EachWireObjectIsNewSoAChangeToOneLeavesTheNext)
{
    // Entry 5 is raids_under_115, whose side is "under", so the "over" set below would show if two
    // calls shared one object.
    const VkBet& bet = VkBoard::All()[5];
    Net::JsonValue first = bet.ToJson();
    first.Set("side", "over");
    EXPECT_EQ(bet.ToJson()["side"].AsString(""), "under");
}

TEST(VkBoardCatalogue, TheFactoriesComposeKeysFromAnyArguments)
{
    struct Row
    {
        VkBet Bet;
        const char* Key;
        const char* Wire;
    };
    // These arguments are not on the board and show the composing rules. In a band "-" becomes "_"
    // and "+" becomes "_plus". A raids key takes ten times the line as a whole number, so 12 gives
    // 120 and 9.25, a tie at 92.5, gives 92, while the wire object writes that same line as 9.3.
    const std::vector<Row> rows{
        {VkBet::Margin("10-12+", "X", 0.1), "margin_10_12_plus", R"({"type":"margin","band":"10-12+"})"},
        {VkBet::Raids("over", Platform::Decimal::Parse("9.25"), "X", 0.1), "raids_over_92",
         R"({"type":"raids","side":"over","line":9.3})"},
        {VkBet::Raids("under", Platform::Decimal::Parse("12"), "X", 0.1), "raids_under_120",
         R"({"type":"raids","side":"under","line":12.0})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Key);
        EXPECT_EQ(row.Bet.Key(), row.Key);
        EXPECT_EQ(row.Bet.ToJson().ToJson(), row.Wire);
    }
}

TEST(VkBoardText, PercentHasTwoDecimals)
{
    // The input is a fraction, not a percentage: 0.65192416 becomes 65.192416 and is cut to
    // "65.19%". The ends 0 and 1 keep their two decimals.
    const std::vector<std::pair<double, const char*>> rows{
        {0.38, "38.00%"}, {0.2108129, "21.08%"}, {0.65192416, "65.19%"}, {0.0, "0.00%"}, {1.0, "100.00%"}};
    for (const auto& [p, text] : rows)
        EXPECT_EQ(VkBoard::Percent(p), text) << p;
}

// ---- keys of selection objects --------------------------------------------------------------

TEST(VkBoardKeyOf, GivesEverySelectionItsOwnKeyBack)
{
    // Key() is composed when a bet is made and KeyOf reads it from the wire object, so this round
    // trip holds the two ways of naming a selection together.
    for (const VkBet& bet : VkBoard::All())
        EXPECT_EQ(VkBoard::KeyOf(bet.ToJson()), std::optional<std::string>(bet.Key())) << bet.Key();
}

struct KeyRow
{
    // Also names the test case through TestNames::From, so it should tell the rows apart.
    const char* Why;
    const char* Selection;
    // Empty when the selection gives no key at all, which differs from a short key such as
    // "winner_".
    std::optional<std::string> Key;
};

// Adds nothing of its own; it ties the KeyRow parameter to the suite's name for TEST_P and the
// instantiation below.
class VkBoardKeyOfRows : public ::testing::TestWithParam<KeyRow>
{
};

TEST_P(VkBoardKeyOfRows, ReadsTheSelectionByItsWireType)
{
    const KeyRow& row = GetParam();
    EXPECT_EQ(VkBoard::KeyOf(Net::JsonValue::Parse(row.Selection)), row.Key);
}

// The type alone decides whether there is a key. A known type with a member missing still gives
// one, with that part left blank or a line of 0, while an unknown type or a value that is not an
// object gives none. Ten times the line is rounded with ties to even, so 0.25 makes 2.5 and then
// 2.
INSTANTIATE_TEST_SUITE_P(
    Table, VkBoardKeyOfRows,
    ::testing::Values(
        KeyRow{"a raids line read as a number", R"({"type":"raids","side":"over","line":13.5})",
               "raids_over_135"},
        KeyRow{"a raids line read from text", R"({"type":"raids","side":"under","line":"11.5"})",
               "raids_under_115"},
        KeyRow{"a raids line missing counts as 0", R"({"type":"raids","side":"over"})", "raids_over_0"},
        KeyRow{"a raids line rounds half to even", R"({"type":"raids","side":"over","line":0.25})",
               "raids_over_2"},
        KeyRow{"a missing pick adds nothing after the prefix", R"({"type":"winner"})", "winner_"},
        KeyRow{"a missing band adds nothing", R"({"type":"margin"})", "margin_"},
        KeyRow{"a missing event adds nothing", R"({"type":"first_raid"})", "first_"},
        KeyRow{"a missing side adds nothing", R"({"type":"raids","line":11.5})", "raids__115"},
        KeyRow{"the group name is not the wire type", R"({"type":"super","pick":"yes"})", std::nullopt},
        KeyRow{"nor is first", R"({"type":"first","event":"touch"})", std::nullopt},
        KeyRow{"an unknown type", R"({"type":"score","home":2})", std::nullopt},
        KeyRow{"no type", R"({"pick":"a"})", std::nullopt}, KeyRow{"JSON null", "null", std::nullopt},
        KeyRow{"an array", R"([{"type":"winner","pick":"a"}])", std::nullopt},
        KeyRow{"a string", R"("winner_a")", std::nullopt}),
    TestNames::From(&KeyRow::Why));

} // namespace
} // namespace Casino::Games::VirtualKabaddi
