/*
 * Feeds style sheet text to StyleSheet::Parse and inspects the rules, blocks and log lines that
 * come out. Sound input is checked down to compounds, specificity and declarations. Faulty input
 * must cost one log line naming file and line, and only the broken piece is lost. Garbage, both
 * listed and random, must still return a sheet.
 */
#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleSelectors.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Style/StyleSheetData.h"

#include <gtest/gtest.h>

#include <random>

namespace Platform::Ui {
namespace {

// Packs the three counts into one number, so that a plain comparison ranks names over classes over
// types. Each lower count has 10 bits and must stay below 1024 or it would carry into the next.
// One name, two classes and one type give 1048576 + 2048 + 1 = 1050625.
constexpr uint32_t Specificity(uint32_t names, uint32_t classes, uint32_t types)
{
    return (names << 20) | (classes << 10) | types;
}

TEST(StyleSheetParser, SelectorsAndTheirSpecificity)
{
    struct Row
    {
        std::string_view Selector;
        std::size_t Compounds;
        uint32_t Specificity;
    };
    // Pseudo states count as classes and * counts as nothing. In ".theme-root #panel > .row .cell"
    // one name and three classes make (1, 3, 0), spread over four compounds; combinators add
    // nothing.
    const Row rows[] = {
        {"Label", 1, Specificity(0, 0, 1)},
        {".a", 1, Specificity(0, 1, 0)},
        {"#n", 1, Specificity(1, 0, 0)},
        {"*", 1, Specificity(0, 0, 0)},
        {"Button.btn.is-open#x", 1, Specificity(1, 2, 1)},
        {"A B", 2, Specificity(0, 0, 2)},
        {"A > B", 2, Specificity(0, 0, 2)},
        {"A>B", 2, Specificity(0, 0, 2)},
        {".menu Button:hover", 2, Specificity(0, 2, 1)},
        {":checked:disabled", 1, Specificity(0, 2, 0)},
        {".theme-root #panel > .row .cell", 4, Specificity(1, 3, 0)},
        {".col + .col", 2, Specificity(0, 2, 0)},
        {"A~B", 2, Specificity(0, 0, 2)},
        {".row > .col ~ .col + Label", 4, Specificity(0, 3, 1)},
    };
    for (const Row& row : rows) {
        const auto sheet = StyleSheet::Parse(std::string(row.Selector) + " { width: 1px; }", "cascade.uss");
        ASSERT_EQ(sheet->Contents().Rules.size(), 1u) << row.Selector;
        const Selector& s = sheet->Contents().Rules[0].Match;
        EXPECT_EQ(s.Compounds.size(), row.Compounds) << row.Selector;
        EXPECT_EQ(s.Specificity, row.Specificity) << row.Selector;
    }
}

TEST(StyleSheetParser, CompoundPartsAndCombinators)
{
    const auto sheet = StyleSheet::Parse("Button.btn.is-open#x:hover > .inner Label { }", "c.uss");
    ASSERT_EQ(sheet->Contents().Rules.size(), 1u);
    // Compounds stand in source order, and each Relation tells how a compound is tied to the one
    // on its left. So the ">" before .inner is stored in c[1], not in c[0].
    const auto& c = sheet->Contents().Rules[0].Match.Compounds;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].Type, "Button");
    EXPECT_EQ(c[0].Name, "x");
    EXPECT_EQ(c[0].Classes, (std::vector<std::string>{"btn", "is-open"}));
    EXPECT_EQ(c[0].Pseudo, PseudoState::Hover);
    EXPECT_EQ(c[1].Relation, Combinator::Child);
    EXPECT_EQ(c[1].Classes, (std::vector<std::string>{"inner"}));
    EXPECT_EQ(c[2].Relation, Combinator::Descendant);
    EXPECT_EQ(c[2].Type, "Label");
    EXPECT_FALSE(sheet->Contents().Rules[0].Match.ReadsSiblings);

    // Mixes "+" without spaces and "~" with them, since both spellings must split alike. One
    // sibling combinator is enough to set ReadsSiblings.
    const auto siblings = StyleSheet::Parse(".row .a+.b ~ .c { }", "c.uss");
    ASSERT_EQ(siblings->Contents().Rules.size(), 1u);
    const Selector& s = siblings->Contents().Rules[0].Match;
    ASSERT_EQ(s.Compounds.size(), 4u);
    EXPECT_EQ(s.Compounds[1].Relation, Combinator::Descendant);
    EXPECT_EQ(s.Compounds[2].Relation, Combinator::Adjacent);
    EXPECT_EQ(s.Compounds[3].Relation, Combinator::Sibling);
    EXPECT_TRUE(s.ReadsSiblings);
}

TEST(StyleSheetParser, SelectorListSharesOneBlockAndKeepsSourceOrder)
{
    // The list .a, .b becomes two rules that point to one block, while #c gets its own. The lookup
    // keys drop the leading "." or "#". The missing ";" after 1px is accepted.
    const auto sheet =
        StyleSheet::Parse("/* lead */ .a, .b { width: 1px } /* mid */ #c { height: 2px; }", "list.uss");
    const auto& data = sheet->Contents();
    ASSERT_EQ(data.Rules.size(), 3u);
    EXPECT_EQ(data.Rules[0].Block, data.Rules[1].Block);
    EXPECT_NE(data.Rules[1].Block, data.Rules[2].Block);
    EXPECT_LT(data.Rules[0].Order, data.Rules[2].Order);
    EXPECT_EQ(data.ByClass.at("a").size(), 1u);
    EXPECT_EQ(data.ByName.at("c").size(), 1u);
    EXPECT_EQ(sheet->FileName(), "list.uss");
}

TEST(StyleSheetParser, CustomPropertiesAndVarAreKeptAsText)
{
    const auto sheet = StyleSheet::Parse(
        ".theme-root { --accent: #f00; --Mixed-Case: 1px 2px; color: var(--accent); }", "t.uss");
    const auto& decls = sheet->Contents().Blocks.at(0).Declarations;
    ASSERT_EQ(decls.size(), 3u);
    EXPECT_EQ(decls[0].What, Declaration::Kind::Custom);
    EXPECT_EQ(decls[0].Name, "--accent");
    EXPECT_EQ(decls[0].Text, "#f00");
    EXPECT_EQ(decls[1].Name, "--Mixed-Case"); // custom names keep their case
    // A value with var() can't be turned into a typed one until the custom property is known, so
    // the declaration is kept as deferred.
    EXPECT_EQ(decls[2].What, Declaration::Kind::Deferred);
    EXPECT_EQ(decls[2].Name, "color");
    EXPECT_TRUE(sheet->Contents().Blocks[0].HasCustom);
}

TEST(StyleSheetParser, ErrorsAreLoggedWithFileAndLineAndTheRestLoads)
{
    struct Row
    {
        std::string_view Text;
        std::string_view Logged; // fragment of the one log line
        std::size_t RulesLoaded;
    };
    // A bad declaration loses only itself, so its rule still counts: the first text loads 3. A bad
    // selector, an unclosed block or an at-rule loses the whole rule, including what is nested in
    // it, so the .a inside @media does not count. In ".a + .b .c" a descendant step follows a
    // sibling step, which is refused, whereas sibling steps at the end of a selector are accepted
    // above.
    const Row rows[] = {
        {".a { width: 1px; }\n.b { colr: red; }\n.c { width: 2px; }", "bad.uss:2: unknown property \"colr\"",
         3},
        {".a { width: 1px; }\n\nLabel:nth-child(2) { width: 1px; }\n.c { }", "bad.uss:3: rule skipped", 2},
        {"[type=x] { width: 1px; }\n.ok { }", "bad.uss:1: rule skipped", 1},
        {".a + .b .c { }\n.ok { }", "bad.uss:1: rule skipped: unsupported selector syntax: a sibling", 1},
        {".a ~ { }\n.ok { }", "bad.uss:1: rule skipped: selector ends with '~'", 1},
        {".a::before { }\n.ok { }", "bad.uss:1: rule skipped", 1},
        {".a {\n  width: 1px;\n  height: tall;\n}", "bad.uss:3: declaration of \"height\" skipped", 1},
        {".a {\n  width 1px;\n}", "bad.uss:2: malformed declaration", 1},
        {".ok { }\n.a ; .b { }", "bad.uss:2: malformed rule", 2}, // reading resumes after the ";"
        {".ok { }\n}\n.b { }", "bad.uss:2: unexpected '}'", 2},
        {"@import \"x.uss\";\n.ok { }", "bad.uss:1: unsupported at-rule", 1},
        {"@media screen {\n .a { } }\n.ok { }", "bad.uss:1: unsupported at-rule", 1},
        {".ok { }\n.open { width: 1px;", "bad.uss:2: malformed rule: unclosed block", 1},
        {".ok { }\n/* never closed", "bad.uss:2: unclosed comment", 1},
        {".ok { }\n.a, { }", "bad.uss:2: rule skipped: empty selector", 1},
    };
    for (const Row& row : rows) {
        // Made anew for each text and before Parse, so the count of 1 covers this text alone and
        // also catches an error reported twice.
        LogCapture capture;
        const auto sheet = StyleSheet::Parse(row.Text, "bad.uss");
        EXPECT_EQ(capture.Lines().size(), 1u) << row.Text;
        EXPECT_TRUE(capture.Contains(row.Logged))
            << row.Text << "\n got: " << (capture.Lines().empty() ? "" : capture.Lines()[0].Text);
        EXPECT_EQ(sheet->Contents().Rules.size(), row.RulesLoaded) << row.Text;
    }
}

TEST(StyleSheetParser, CommentsAndImportantDoNotDisturbValues)
{
    LogCapture capture;
    // The comments hold braces, a colon and a semicolon, which would break the rule if they were
    // read as syntax. !important passes without a log line and leaves the value equal to a plain
    // 3px.
    const auto sheet =
        StyleSheet::Parse("/* a { } */\n.a { /* x; y: z */ width: /* inline */ 3px !important; }", "c.uss");
    EXPECT_TRUE(capture.Lines().empty());
    ASSERT_EQ(sheet->Contents().Rules.size(), 1u);
    const auto& decls = sheet->Contents().Blocks[0].Declarations;
    ASSERT_EQ(decls.size(), 1u);
    EXPECT_EQ(decls[0].Id, PropertyId::Width);
    EXPECT_TRUE(decls[0].Value == StyleValue(Length::Px(3)));
}

TEST(StyleSheetParser, GarbageNeverCrashes)
{
    const std::string_view garbage[] = {
        "",
        "{",
        "}",
        "{{{{}}}}",
        ";;;;",
        ".a { width: }",
        ".a { : 1px }",
        ".a { width: var( }",
        ".a { width: var(--x, var(--y, var( }",
        "\"unterminated { width: 1px }",
        ".a { font-family: \"x; } .b { width: 1px }",
        "/*/*/*/",
        "*/ .a {}",
        ".a > > .b {}",
        "> .a {}",
        ".a >",
        "#",
        ".",
        ":",
        ":hover:",
        "@",
        "@{",
        ".a { --: 1 }",
        ".a { transition: , , ; }",
        ".a { margin: 1px 2px 3px 4px 5px 6px }",
        ".a { color: rgb(((((((( }",
        ".a { width: 99999999999999999999999999999999999999999999px }",
        ".a { width: -.px }",
        ".a { rotate: 1e999deg }",
        ".a\0b { width: 1px }",
        "\xff\xfe\xfd { color: \xc3 }",
    };
    LogCapture capture; // keeps the noise out of the test output
    for (std::string_view text : garbage) {
        // Even the empty text has to give a sheet, so a caller gets an object and not null.
        const auto sheet = StyleSheet::Parse(text, "garbage.uss");
        EXPECT_TRUE(sheet) << text;
    }
    // Random bytes over the characters that matter to the reader, from a fixed seed.
    std::mt19937 random(1234);
    const std::string_view alphabet = "{}();:,.#*>@/\"' \n-%abcvr0123456789";
    // The standard fixes the output of mt19937 for a given seed, and plain remainders are used in
    // place of a library distribution, so every platform tries the same 300 texts.
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // Lengths run from 0 to 119, so an empty text can occur.
        const int length = static_cast<int>(random() % 120);
        for (int i = 0; i < length; ++i)
            text.push_back(alphabet[random() % alphabet.size()]);
        const auto sheet = StyleSheet::Parse(text, "random.uss");
        ASSERT_TRUE(sheet) << text;
        // Whatever survives as a rule must have at least one compound; a selector that came out
        // empty has to be dropped with its rule.
        for (const StyleRule& rule : sheet->Contents().Rules)
            EXPECT_FALSE(rule.Match.Compounds.empty()) << text;
    }
}

} // namespace
} // namespace Platform::Ui
