/*
 * Feeds UiDocument with malformed, missing, recursive and oversized XML and checks that the
 * problem is logged while the usable rest is still built. Parse takes text and Load takes a path
 * through a resolver; Instantiate then builds the element tree that the tests query. Errors in a
 * text or its includes are reported while the document is read, but the element budget and the
 * nesting depth across templates can only be judged as the tree is built. The fixture supplies the
 * captured log and the files that the resolver serves.
 */
#include "Platform/Ui/Documents/DocumentTestSupport.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Platform::Ui {
namespace {

using DocumentTest::DocumentFixture;

// Walk visits the root as well, so a document that builds nothing counts as 1.
std::size_t CountElements(Element& root)
{
    std::size_t count = 0;
    root.Walk([&](Element&) { ++count; });
    return count;
}

class UiDocumentErrors : public DocumentFixture
{
};

TEST_F(UiDocumentErrors, AnUnknownTypeIsLoggedWithItsLineAndBecomesAPlainElement)
{
    const auto root = UiDocument::Parse("<UI>\n  <Label name=\"a\"/>\n  <Wheel name=\"w\" class=\"spin\">\n  "
                                        "  <Label name=\"inside\"/>\n  </Wheel>\n</UI>",
                                        "Screens/Doc.xml")
                          ->Instantiate();
    EXPECT_TRUE(log.Contains("Screens/Doc.xml:3: unknown element type <Wheel>")) << log.Lines().at(0).Text;
    Element* wheel = root->Q("w");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->TypeName(), "VisualElement");
    EXPECT_TRUE(wheel->HasClass("spin"));
    EXPECT_NE(wheel->Q("inside"), nullptr) << "its children are kept";
}

TEST_F(UiDocumentErrors, MalformedXmlIsLoggedWithALineAndWhatWasReadIsKept)
{
    const auto document = UiDocument::Parse(
        "<UI>\n<Label name=\"a\"/>\n<VisualElement name=\"b\">\n<Label name=\"c\"\n</UI>", "Broken.xml");
    const auto root = document->Instantiate();
    EXPECT_TRUE(log.Contains("Broken.xml:5: malformed XML"))
        << (log.Lines().empty() ? "" : log.Lines()[0].Text);
    EXPECT_NE(root->Q<Label>("a"), nullptr);
    EXPECT_NE(root->Q("b"), nullptr);
}

struct BadAttributeCase
{
    const char* Xml;
    // Must be the beginning of the message, because it is joined directly to the file and line
    // prefix before the search.
    const char* Logged;
};

TEST_F(UiDocumentErrors, BadAttributeValuesAreLoggedWithTheirLineAndIgnored)
{
    const BadAttributeCase cases[] = {
        {R"(<VisualElement name="e" picking-mode="sideways"/>)", "picking-mode=\"sideways\""},
        {R"(<VisualElement name="e" enabled="maybe"/>)", "enabled=\"maybe\""},
        {R"(<VisualElement name="e" focusable="1"/>)", "focusable=\"1\""},
        {R"(<TextField name="e" max-length="ten"/>)", "max-length=\"ten\""},
        {R"(<ScrollView name="e" mode="diagonal"/>)", "mode=\"diagonal\""},
        {R"(<Style src="Missing/Sheet"/>)", "style sheet \"Missing/Sheet.css\" not found"},
        {R"(<Template src="Missing/Doc"/>)", "template \"Missing/Doc.xml\" not found"},
        {R"(<Style/>)", "<Style> without src"},
        {R"(<Label name="e">Hello</Label>)", "text between tags is ignored"},
    };
    for (const auto& c : cases) {
        log.Clear();
        const auto root =
            UiDocument::Parse(std::string("<UI>\n") + c.Xml + "\n</UI>", "Bad.xml", files.Resolver())
                ->Instantiate();
        EXPECT_TRUE(log.Contains(std::string("Bad.xml:2: ") + c.Logged)) << c.Xml;
        // The rows with Style or Template build no element named e, so for them only the log is
        // checked. For the others a rejected value must leave the default in place.
        if (Element* e = root->Q("e")) {
            EXPECT_EQ(e->Picking(), PickingMode::Position) << c.Xml;
            EXPECT_TRUE(e->EnabledSelf()) << c.Xml;
            // Only the plain element is held to being unfocusable; the control rows are not
            // checked for it.
            if (e->TypeName() == "VisualElement") {
                EXPECT_FALSE(e->Focusable()) << c.Xml;
            }
        }
    }
}

TEST_F(UiDocumentErrors, ABadInlineDeclarationIsLoggedAndTheRestApplies)
{
    // The bad declaration comes first, so this also shows that it does not end the reading of the
    // ones behind it.
    const auto root =
        UiDocument::Parse("<UI>\n\n<VisualElement name=\"e\" style=\"wobble: 3px; width: 10px\"/></UI>",
                          "Inline.xml")
            ->Instantiate();
    EXPECT_TRUE(log.Contains("Inline.xml:3")) << (log.Lines().empty() ? "" : log.Lines()[0].Text);
    EXPECT_TRUE(root->Q("e")->Style().Has(PropertyId::Width));
}

TEST_F(UiDocumentErrors, ARootOtherThanUiIsLoggedAndReadAsTheOnlyElement)
{
    const auto root =
        UiDocument::Parse("<VisualElement name=\"solo\"><Label name=\"l\"/></VisualElement>", "Solo.xml")
            ->Instantiate();
    EXPECT_TRUE(log.Contains("Solo.xml:1: the root element is <VisualElement>"));
    ASSERT_NE(root->Q("solo"), nullptr);
    EXPECT_NE(root->Q("l"), nullptr);
}

TEST_F(UiDocumentErrors, AMissingDocumentIsNoneAndLogged)
{
    // Load returns null for a missing file, so its callers have to check the result; Parse returns
    // a document even for garbage text.
    EXPECT_EQ(UiDocument::Load("Screens/Nowhere", files.Resolver()), nullptr);
    EXPECT_TRUE(log.Contains("Screens/Nowhere.xml"));
    EXPECT_EQ(UiDocument::Load("Screens/Nowhere", {}), nullptr) << "no resolver is no crash";
}

TEST_F(UiDocumentErrors, RecursiveTemplatesAreCutAndLogged)
{
    files.Put("A.xml", "<UI>\n<Label name=\"in-a\"/>\n<Template src=\"B\" name=\"b\"/>\n</UI>");
    files.Put("B.xml", "<UI>\n<Label name=\"in-b\"/>\n<Template src=\"A\" name=\"a\"/>\n</UI>");
    files.Put("Self.xml", "<UI>\n<Template src=\"Self\" name=\"me\"/>\n</UI>");
    const auto a = UiDocument::Load("A", files.Resolver());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(log.Contains("B.xml:3: template \"A.xml\" includes itself")) << log.Lines().at(0).Text;
    const auto root = a->Instantiate();
    EXPECT_EQ(root->Query<Label>().size(), 2u) << "A, then B inside it, then the cut";
    ASSERT_NE(root->Q("a"), nullptr);
    EXPECT_EQ(root->Q("a")->ChildCount(), 0u);

    const auto self = UiDocument::Load("Self", files.Resolver());
    EXPECT_TRUE(log.Contains("Self.xml:2: template \"Self.xml\" includes itself"));
    EXPECT_EQ(CountElements(*self->Instantiate()), 2u) << "the root and the empty cut container";
}

TEST_F(UiDocumentErrors, ParsedTextThatIncludesItsOwnNameIsCutToo)
{
    // The text is parsed under the name Loop.xml, and the src gets the same extension, so the
    // match is made by name. The cut comes before the resolver is asked, hence no request for that
    // file.
    const auto document =
        UiDocument::Parse("<UI><Template src=\"Loop\"/></UI>", "Loop.xml", files.Resolver());
    EXPECT_TRUE(log.Contains("includes itself"));
    EXPECT_EQ(files.RequestsFor("Loop.xml"), 0);
    EXPECT_EQ(CountElements(*document->Instantiate()), 2u);
}

TEST_F(UiDocumentErrors, TooDeepNestingIsSkippedNotAStackOverflow)
{
    constexpr int kDepth = 20000;
    std::string text = "<UI>";
    for (int i = 0; i < kDepth; ++i)
        text += "<VisualElement>";
    for (int i = 0; i < kDepth; ++i)
        text += "</VisualElement>";
    text += "</UI>";
    const auto root = UiDocument::Parse(text, "Deep.xml")->Instantiate();
    EXPECT_TRUE(log.Contains("nested deeper than"));
    EXPECT_EQ(log.Count("nested deeper than"), 1u) << "one line, not one per skipped element";
    // Each level holds one element, so the count equals the permitted depth plus the root.
    EXPECT_EQ(CountElements(*root), static_cast<std::size_t>(UiDocument::kMaxNestingDepth) + 1);
}

TEST_F(UiDocumentErrors, IncludesThatFanOutStopAtTheElementBudgetPartsOfControlsIncluded)
{
    // Each level includes the next ten times: no cycle, but 10^4 leaves at the bottom. A leaf
    // control brings its own parts, which are built elements the budget must count.
    struct Leaf
    {
        std::string Xml;
        std::size_t Elements;
    };
    // Elements counts the control together with the parts it builds for itself, so a ScrollView
    // takes 7 from the budget.
    const Leaf leaves[] = {{"<Label/>", 1}, {"<TextField/>", 2}, {"<ScrollView/>", 7}};
    constexpr int kLevels = 5;
    constexpr auto kBudget = static_cast<std::size_t>(UiDocument::kMaxInstantiatedElements);
    for (const Leaf& leaf : leaves) {
        UiDocument::ClearCache();
        log.Clear();
        // Gives each leaf type its own set of file names, such as L7-0 to L7-4 for the ScrollView.
        const std::string prefix = "L" + std::to_string(leaf.Elements) + "-";
        for (int level = 0; level < kLevels; ++level) {
            std::string text = "<UI>\n";
            for (int copy = 0; copy < 10; ++copy)
                text += level + 1 < kLevels
                            ? "<Template src=\"" + prefix + std::to_string(level + 1) + "\"/>\n"
                            : leaf.Xml + "\n";
            files.Put(prefix + std::to_string(level) + ".xml", text + "</UI>");
        }
        const auto fanOut = UiDocument::Load(prefix + "0", files.Resolver());
        ASSERT_NE(fanOut, nullptr);
        const std::size_t built = CountElements(*fanOut->Instantiate());
        // The root, then the budget filled to within one leaf: a control is built whole or not at all.
        EXPECT_LE(built, kBudget + 1) << leaf.Xml;
        // With the check above, this allows only a gap smaller than one leaf: for a ScrollView at
        // most 6 places may stay unused.
        EXPECT_GT(built + leaf.Elements, kBudget + 1) << leaf.Xml;
        EXPECT_EQ(log.Count("elements in one document; the rest is left out"), 1u) << leaf.Xml;

        // A caller's smaller budget holds the same way and names itself; a larger one is the
        // built-in budget still.
        constexpr std::size_t kSmall = 50;
        // The root is not counted against the budget. With 50 and a ScrollView leaf, a result from
        // 45 to 51 passes.
        const std::size_t small = CountElements(*fanOut->Instantiate(static_cast<int>(kSmall)));
        EXPECT_LE(small, kSmall + 1) << leaf.Xml;
        EXPECT_GT(small + leaf.Elements, kSmall + 1) << leaf.Xml;
        EXPECT_EQ(log.Count("more than 50 elements in one document"), 1u) << leaf.Xml;
        EXPECT_LE(CountElements(*fanOut->Instantiate(static_cast<int>(kBudget) * 4)), kBudget + 1)
            << leaf.Xml;

        // Two levels less builds whole, twice over with a fresh budget each time.
        const auto whole = UiDocument::Load(prefix + "3", files.Resolver());
        ASSERT_NE(whole, nullptr);
        // Level 3 includes level 4 ten times, and each copy holds ten leaves: the root, 10
        // containers and 100 leaves. For a ScrollView that is 1 + 10 + 700 = 711.
        const std::size_t expected = 1 + 10 + 100 * leaf.Elements;
        EXPECT_EQ(CountElements(*whole->Instantiate()), expected) << leaf.Xml;
        EXPECT_EQ(CountElements(*whole->Instantiate()), expected) << leaf.Xml;
        // The three lines come from the earlier builds with the default, the small and the
        // oversized budget; the two whole builds add none.
        EXPECT_EQ(log.Count("elements in one document; the rest is left out"), 3u) << leaf.Xml;
    }
}

TEST_F(UiDocumentErrors, TemplatesInsideTemplatesStopAtTheNestingLimitOfTheBuiltTree)
{
    // Each document is only 100 deep, but each includes the next at its bottom.
    constexpr int kInner = 100;
    // Chained together these would reach 302 levels, three times 100 plus the two template
    // containers, which is more than one tree may have.
    for (int level = 0; level < 3; ++level) {
        std::string text = "<UI>";
        for (int i = 0; i < kInner; ++i)
            text += "<VisualElement>";
        if (level < 2) text += "<Template src=\"N" + std::to_string(level + 1) + "\"/>";
        for (int i = 0; i < kInner; ++i)
            text += "</VisualElement>";
        files.Put("N" + std::to_string(level) + ".xml", text + "</UI>");
    }
    const auto document = UiDocument::Load("N0", files.Resolver());
    ASSERT_NE(document, nullptr);
    // Loading measures each document by itself, so the limit across templates can only take effect
    // in Instantiate.
    EXPECT_FALSE(log.Contains("nested deeper than")) << "no single document is too deep";
    const auto root = document->Instantiate();
    std::size_t depth = 0;
    // Each level has a single child, so following the first child to the end measures the depth,
    // not counting the root.
    for (const Element* e = root.get(); e->ChildCount() > 0; e = e->ChildAt(0))
        ++depth;
    EXPECT_EQ(depth, static_cast<std::size_t>(UiDocument::kMaxNestingDepth));
    EXPECT_EQ(log.Count("levels, templates included; left out"), 1u);
}

TEST_F(UiDocumentErrors, GarbageNeverCrashes)
{
    const char* garbage[] = {
        "",
        "   ",
        "not xml at all",
        "<",
        "<UI",
        "<UI><",
        "</UI>",
        "<UI></VisualElement></UI>",
        "<UI><Label text=\"unterminated/></UI>",
        "<UI><Label text='a' text='b'/></UI>",
        "<UI><!-- comment --><![CDATA[<Label/>]]></UI>",
        "<?xml version=\"1.0\"?><UI><Label/></UI><UI/>",
        "<UI>&bogus;</UI>",
        "<UI><Label text=\"\xff\xfe\x00\"/></UI>",
        "<UI><Template/><Style/><Template src=\"\"/></UI>",
        "<UI><TextField max-length=\"99999999999999999999\" mask-character=\"\xe2\"/></UI>",
        "<UI><VisualElement style=\"width: ; ;; : 5px; color: #zzzz; }\"/></UI>",
        "\x00\x01\x02<UI/>",
    };
    for (const char* text : garbage) {
        const auto document = UiDocument::Parse(text, "Garbage.xml", files.Resolver());
        ASSERT_NE(document, nullptr) << text;
        const auto root = document->Instantiate();
        // The root and its class are there even when nothing could be read, so callers can query
        // the result of Parse without a null check.
        EXPECT_TRUE(root->HasClass("theme-root")) << text;
    }
}

TEST_F(UiDocumentErrors, EveryTruncationOfAValidDocumentLoadsAPartOfIt)
{
    files.Put("Chip.xml", "<UI><Label name=\"chip\"/></UI>");
    const std::string full = R"(<UI>
  <VisualElement name="root" class="a b" style="width: 50%; color: #fff" picking-mode="ignore">
    <Label text="Hi" class="t-body"/>
    <Button name="go" text="Go"/>
    <Template src="Chip" name="chip"/>
    <ScrollView mode="vertical"><Label text="row"/></ScrollView>
    <TextField name="pw" password="true" max-length="20"/>
  </VisualElement>
</UI>)";
    // Built with the same resolver as the cut texts, so the element inside the included Chip
    // document is part of this upper bound.
    const std::size_t complete =
        CountElements(*UiDocument::Parse(full, "Full.xml", files.Resolver())->Instantiate());
    // Runs from the empty text up to and including the full one, so the last round must still fit
    // the bound.
    for (std::size_t length = 0; length <= full.size(); ++length) {
        const auto root =
            UiDocument::Parse(full.substr(0, length), "Cut.xml", files.Resolver())->Instantiate();
        // Elements left open by the cut may be kept, but the repair must not invent additional
        // ones.
        EXPECT_LE(CountElements(*root), complete) << "cut at " << length;
    }
    // Random byte flips over the same text, from a fixed seed so a failure repeats.
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        std::string mutated = full;
        // Positions can repeat and a new byte can equal the old one, so at most four bytes differ.
        for (int flip = 0; flip < 4; ++flip)
            mutated[random() % mutated.size()] = static_cast<char>(random() % 256);
        const auto root = UiDocument::Parse(mutated, "Flipped.xml", files.Resolver())->Instantiate();
        // Flipped bytes may change what the text builds, so no element count is compared here,
        // only that a usable root comes back.
        EXPECT_TRUE(root->HasClass("theme-root"));
    }
}

} // namespace
} // namespace Platform::Ui
