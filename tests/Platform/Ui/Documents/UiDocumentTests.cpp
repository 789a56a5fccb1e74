/*
 * Parses small XML documents, instantiates them into element trees and checks names, classes,
 * typed attributes, style sheets and tree order. A table-driven suite covers one element per row,
 * while the fixture tests cover whole documents: where sheets attach, caching by path, nested
 * templates and replaceable element factories. The document is the reusable description and each
 * instantiation gives a separate tree, so the tests read the document and its trees separately.
 * Documents and sheets that refer to other paths get them from the fixture's in-memory files,
 * which also count requests. Several tests end by checking that nothing was logged, so a warning
 * fails them even when the tree is right.
 */
#include "Platform/Ui/Documents/DocumentTestSupport.h"
#include "TestNames.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Controls/Toggle.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Ui {
namespace {

using DocumentTest::DocumentFixture;

// One row of the element table: the markup, the type name it must produce, and the checks that are
// specific to that element. The strings are held as plain pointers and views, so rows must be
// built from literals or other storage that outlives the test run.
struct ElementCase
{
    const char* Why;
    const char* Xml; // one element, placed inside <UI>
    std::string_view Type;
    // Receives the element as its base type. Rows downcast with dynamic_cast to a reference, which
    // throws std::bad_cast on a wrong type, so a wrong type ends the test instead of being read as
    // something else.
    std::function<void(Element&)> Check;
};

// googletest finds this by argument-dependent lookup and uses it to show the parameter, so a
// failing row is reported by its markup rather than as raw bytes.
void PrintTo(const ElementCase& c, std::ostream* out)
{
    *out << c.Xml;
}

class DocumentElements : public DocumentFixture, public ::testing::WithParamInterface<ElementCase>
{
};

TEST_P(DocumentElements, TypesAndAttributesReachTheElement)
{
    const ElementCase& c = GetParam();
    // The std::string at the front is needed because adding two character pointers does not
    // compile. The second argument is only a name for the source here, as the text itself is
    // passed in.
    const auto document = UiDocument::Parse(std::string("<UI>") + c.Xml + "</UI>", "Case.xml");
    const auto root = document->Instantiate();
    // Must be an ASSERT: the next line dereferences the first child, which would not exist if
    // parsing had dropped the element.
    ASSERT_EQ(root->ChildCount(), 1u);
    Element& element = *root->ChildAt(0);
    EXPECT_EQ(element.TypeName(), c.Type);
    c.Check(element);
    // front() is evaluated only when the expectation fails, which is exactly when there is a line
    // to show, so an empty log is not indexed.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;
}

// Adding a row is enough to cover another attribute or element, since the test body has no
// per-type code. The last argument builds the test names from Why.
INSTANTIATE_TEST_SUITE_P(
    Table, DocumentElements,
    ::testing::Values(
        ElementCase{"the name, and classes split on white space",
                    R"(<VisualElement name="a" class=" x  y "/>)", "VisualElement",
                    [](Element& e) {
                        // The attribute has a leading, a doubled and a trailing space. The exact
                        // comparison with two entries shows that none of them yields an empty
                        // class name.
                        EXPECT_EQ(e.Name(), "a");
                        EXPECT_EQ(e.Classes(), (std::vector<std::string>{"x", "y"}));
                    }},
        ElementCase{"entities are decoded and nothing is read as markup",
                    R"(<Label text="Hi &amp; &lt;b&gt;" class="t-body"/>)", "Label",
                    [](Element& e) {
                        // &amp;amp; turns into a plain ampersand and the escaped b stays as text,
                        // so no child element or tag comes out of an attribute value.
                        EXPECT_EQ(dynamic_cast<Label&>(e).Text(), "Hi & <b>");
                        EXPECT_TRUE(e.HasClass("t-body"));
                    }},
        ElementCase{"a button's text", R"(<Button name="go" text="Go"/>)", "Button",
                    [](Element& e) { EXPECT_EQ(dynamic_cast<Button&>(e).Text(), "Go"); }},
        ElementCase{"a toggle's text and a true in capitals", R"(<Toggle text="Sound" value="TRUE"/>)",
                    "Toggle",
                    [](Element& e) {
                        EXPECT_TRUE(dynamic_cast<Toggle&>(e).Value());
                        EXPECT_EQ(dynamic_cast<Toggle&>(e).Text(), "Sound");
                    }},
        ElementCase{
            "a password field's attributes",
            R"(<TextField name="pw" password="true" max-length="20" value="abc" keyboard="numeric"/>)",
            "TextField",
            [](Element& e) {
                auto& field = dynamic_cast<TextField&>(e);
                EXPECT_TRUE(field.IsPasswordField());
                EXPECT_EQ(field.MaxLength(), 20);
                EXPECT_EQ(field.Value(), "abc");
                EXPECT_EQ(field.Keyboard(), KeyboardType::Numeric);
            }},
        ElementCase{"a text field's text and mask character",
                    R"(<TextField text="typed" mask-character="•"/>)", "TextField",
                    [](Element& e) {
                        auto& field = dynamic_cast<TextField&>(e);
                        // Here the content is given through text instead of value, and it is read
                        // back from the same Value().
                        EXPECT_EQ(field.Value(), "typed");
                        // The bullet takes three bytes in UTF-8 but is compared as one char32_t,
                        // so the attribute has to be decoded to a code point and not cut to its
                        // first byte.
                        EXPECT_EQ(field.MaskChar(), U'•');
                    }},
        ElementCase{
            "a scroll view's mode, elasticity and scroller",
            R"(<ScrollView mode="horizontal" elastic="false" vertical-scroller-visibility="hidden"/>)",
            "ScrollView",
            [](Element& e) {
                auto& view = dynamic_cast<ScrollView&>(e);
                EXPECT_EQ(view.Mode(), ScrollViewMode::Horizontal);
                EXPECT_FALSE(view.Elastic());
                EXPECT_EQ(view.VerticalScrollerVisibility(), ScrollerVisibility::Hidden);
            }},
        ElementCase{
            "picking, focus, enabled and tooltip",
            R"(<VisualElement picking-mode="Ignore" focusable="true" enabled="false" tooltip="Help"/>)",
            "VisualElement",
            [](Element& e) {
                // The value is written with a capital here and in lower case in the template test
                // below; both must give the same mode.
                EXPECT_EQ(e.Picking(), PickingMode::Ignore);
                EXPECT_TRUE(e.Focusable());
                EXPECT_FALSE(e.EnabledSelf());
                EXPECT_EQ(e.Tooltip(), "Help");
            }},
        ElementCase{"an inline style", R"(<VisualElement style="width: 50%; color: #fff"/>)", "VisualElement",
                    [](Element& e) {
                        const StyleValue* width = e.Style().Get(PropertyId::Width);
                        // An ASSERT inside this lambda leaves only the lambda. The test body goes
                        // on to its log check, but the dereferences below are skipped when the
                        // property is absent.
                        ASSERT_NE(width, nullptr);
                        // Checked before std::get, which throws if the variant holds another
                        // alternative.
                        ASSERT_TRUE(std::holds_alternative<Length>(*width));
                        // The percentage is kept as a percentage; nothing at this stage turns 50%
                        // into pixels.
                        EXPECT_EQ(std::get<Length>(*width), Length::Percent(50));
                        EXPECT_TRUE(e.Style().Has(PropertyId::Color));
                    }}),
    TestNames::From(&ElementCase::Why));

class UiDocumentBuild : public DocumentFixture
{
};

TEST_F(UiDocumentBuild, InstantiateBuildsADocumentRootInsideTheTargetInDocumentOrder)
{
    const auto document = UiDocument::Parse(R"(<UI>
        <VisualElement name="root">
            <Label name="first" text="1"/>
            <VisualElement name="box"><Label name="inner" text="2"/></VisualElement>
            <Button name="go"><Label name="icon" text="*"/></Button>
        </VisualElement>
        <Label name="second" text="3"/>
    </UI>)",
                                            "Screens/Main.xml");
    auto host = std::make_shared<Element>();
    // This overload adds the new root to an existing element and also returns it. The two
    // top-level elements of the document do not land in host directly: they share one container,
    // so host gains a single child.
    const auto root = document->Instantiate(*host);
    ASSERT_EQ(host->ChildCount(), 1u);
    EXPECT_EQ(host->ChildAt(0), root.get());
    EXPECT_EQ(root->TypeName(), "TemplateContainer");
    EXPECT_TRUE(root->HasClass("theme-root"));
    // The path is the name given to Parse, even though no file was read.
    EXPECT_EQ(root->SourcePath(), "Screens/Main.xml");

    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->ChildAt(0)->Name(), "root");
    EXPECT_EQ(root->ChildAt(1)->Name(), "second");
    Element& top = *root->ChildAt(0);
    std::vector<std::string> names;
    for (const auto& child : top.Children())
        names.push_back(child->Name());
    // Compares the whole list, so a lost, doubled or reordered child shows up at once.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "box", "go"}));
    EXPECT_EQ(top.Q("box")->ChildAt(0)->Name(), "inner");
    EXPECT_EQ(top.Q("icon")->Parent()->Name(), "go") << "a button holds children";

    // The first tree is still alive here, so differing addresses do mean different elements and
    // not reused memory.
    const auto again = document->Instantiate();
    EXPECT_NE(again->Q("inner"), root->Q("inner")) << "each instantiation builds a fresh tree";
    EXPECT_EQ(again->Q("inner")->Name(), "inner");
}

TEST_F(UiDocumentBuild, StyleElementsAttachTheirSheetsWhereTheyStand)
{
    files.Put("Shell/Theme.css", ".theme-root { --ink: #fff; }");
    files.Put("Shell/Panel.css", ".panel { width: 10px; }");
    const auto document = UiDocument::Parse(R"(<UI>
        <Style src="Shell/Theme.css"/>
        <VisualElement name="panel"><Style src="Shell/Panel"/><Label/></VisualElement>
    </UI>)",
                                            "Doc.xml", files.Resolver());
    // Two sheets are referenced, but only the one directly under the root tag belongs to the
    // document. The one nested in the panel is attached to that element instead, as checked below.
    ASSERT_EQ(document->StyleSheets().size(), 1u);
    EXPECT_EQ(document->StyleSheets()[0]->FileName(), "Shell/Theme.css");

    const auto root = document->Instantiate();
    ASSERT_EQ(root->StyleSheets().size(), 1u);
    EXPECT_EQ(root->StyleSheets()[0]->FileName(), "Shell/Theme.css");
    Element* panel = root->Q("panel");
    ASSERT_EQ(panel->StyleSheets().size(), 1u);
    EXPECT_EQ(panel->StyleSheets()[0]->FileName(), "Shell/Panel.css") << "a path without extension gets .css";
    // The panel holds a Style and a Label in the markup; only the Label counts.
    EXPECT_EQ(panel->ChildCount(), 1u) << "a Style element makes no element";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UiDocumentBuild, SheetsAndDocumentsAreLoadedOncePerPath)
{
    files.Put("Shell/Theme.css", ".a { width: 1px; }");
    files.Put("Screens/A.xml", R"(<UI><Style src="Shell/Theme.css"/><Label name="a"/></UI>)");
    files.Put("Screens/B.xml", R"(<UI><Style src="Shell/Theme.css"/><Label name="b"/></UI>)");
    // Loaded without its extension here and with it two lines below. Both must reach the same
    // cache entry, so the path has to be completed before it is looked up.
    const auto a = UiDocument::Load("Screens/A", files.Resolver());
    const auto b = UiDocument::Load("Screens/B.xml", files.Resolver());
    const auto aAgain = UiDocument::Load("Screens/A.xml", files.Resolver());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a, aAgain);
    EXPECT_EQ(files.RequestsFor("Screens/A.xml"), 1);
    // Two documents refer to this sheet, yet the resolver is asked once.
    EXPECT_EQ(files.RequestsFor("Shell/Theme.css"), 1);
    EXPECT_EQ(a->StyleSheets()[0], b->StyleSheets()[0]) << "one sheet object for one path";

    UiDocument::ClearCache();
    const auto reloaded = UiDocument::Load("Screens/A", files.Resolver());
    // The old document is still held by a, so a fresh object cannot happen to get the same
    // address. The cache gives up its entry without disturbing those who still use the document.
    EXPECT_NE(reloaded, a);
    EXPECT_EQ(files.RequestsFor("Screens/A.xml"), 2);
}

TEST_F(UiDocumentBuild, TemplatesInstantiateAnotherDocumentInline)
{
    files.Put("Framework/Chip.xml",
              R"(<UI><Style src="Framework/Chip.css"/><Label name="chip-text" text="5"/></UI>)");
    files.Put("Framework/Chip.css", ".chip { width: 20px; }");
    const auto document = UiDocument::Parse(R"(<UI>
        <VisualElement name="row">
            <Template src="Framework/Chip" name="chip" class="chip big" picking-mode="ignore"/>
            <Template src="Framework/Chip.xml" name="chip2"><Label name="extra"/></Template>
        </VisualElement>
    </UI>)",
                                            "Doc.xml", files.Resolver());
    const auto root = document->Instantiate();
    // The template becomes a real container element in the tree. Name, class and picking-mode from
    // the Template tag go on that container, while the loaded document supplies its children and
    // sheet.
    auto* chip = root->Q<TemplateContainer>("chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->Classes(), (std::vector<std::string>{"chip", "big"}));
    EXPECT_EQ(chip->Picking(), PickingMode::Ignore);
    EXPECT_FALSE(chip->HasClass("theme-root")) << "only the document root carries it";
    EXPECT_EQ(chip->SourcePath(), "Framework/Chip.xml");
    // The sheet comes from the template's own file and is attached to the container, not to the
    // outer document's root.
    ASSERT_EQ(chip->StyleSheets().size(), 1u);
    EXPECT_EQ(chip->StyleSheets()[0]->FileName(), "Framework/Chip.css");
    ASSERT_EQ(chip->ChildCount(), 1u);
    EXPECT_EQ(chip->ChildAt(0)->Name(), "chip-text");

    Element* chip2 = root->Q("chip2");
    ASSERT_EQ(chip2->ChildCount(), 2u);
    EXPECT_EQ(chip2->ChildAt(0)->Name(), "chip-text");
    EXPECT_EQ(chip2->ChildAt(1)->Name(), "extra") << "a template's own children follow its content";
    // The two Template tags spell the path differently, with and without extension, and still
    // share one load.
    EXPECT_EQ(files.RequestsFor("Framework/Chip.xml"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

// Minimal custom element. Its type name is fixed, so it stays WheelElement even when it is created
// under another tag such as SegmentedWheel or Label.
class WheelElement : public Element
{
public:
    [[nodiscard]] std::string_view TypeName() const override { return "WheelElement"; }
    int Segments = 0;
};

TEST_F(UiDocumentBuild, CustomTypesAreMadeByTheirRegisteredFactory)
{
    ElementFactory::Register("WheelElement", [] { return std::make_shared<WheelElement>(); });
    // The second factory form receives the tag's attributes, for settings that the common
    // attribute handling does not know.
    ElementFactory::Register("SegmentedWheel", [](const ElementAttributes& attributes) {
        auto wheel = std::make_shared<WheelElement>();
        // A missing attribute falls back to 0; with segments="37" the wheel gets 37.
        wheel->Segments = attributes.GetInt("segments").value_or(0);
        return wheel;
    });
    // The document handle is a temporary that is gone after this statement, so the tree must not
    // depend on the caller keeping the document.
    const auto root = UiDocument::Parse(R"(<UI>
        <WheelElement name="plain" class="w"/>
        <SegmentedWheel name="sized" segments="37"><Label name="hub"/></SegmentedWheel>
    </UI>)",
                                        "Doc.xml")
                          ->Instantiate();
    auto* plain = root->Q<WheelElement>("plain");
    auto* sized = root->Q<WheelElement>("sized");
    ASSERT_TRUE(plain && sized);
    EXPECT_TRUE(plain->HasClass("w")) << "common attributes apply to custom types too";
    EXPECT_EQ(sized->Segments, 37);
    EXPECT_NE(sized->Q("hub"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UiDocumentBuild, AFactoryMayReplaceABuiltInType)
{
    // Registers over an existing tag name, and the later registration wins. The registry is
    // static, so the replacement applies to every parse until it is reset.
    ElementFactory::Register("Label",
                             ElementFactory::SimpleFactory([] { return std::make_shared<WheelElement>(); }));
    const auto root = UiDocument::Parse("<UI><Label name='x'/></UI>", "Doc.xml")->Instantiate();
    EXPECT_NE(root->Q<WheelElement>("x"), nullptr);
    // Must come before the second parse: it drops the replacement and brings the built-in Label
    // back, which the last line relies on.
    ElementFactory::ResetForTests();
    const auto restored = UiDocument::Parse("<UI><Label name='x'/></UI>", "Doc.xml")->Instantiate();
    EXPECT_NE(restored->Q<Label>("x"), nullptr);
}

struct ExtensionCase
{
    std::string_view Path;
    std::string_view Expected;
};

TEST(UiDocumentPaths, AnExtensionIsAddedOnlyWhenTheLastSegmentHasNone)
{
    const ExtensionCase cases[] = {
        {"Framework/Chip", "Framework/Chip.xml"},
        {"Framework/Chip.xml", "Framework/Chip.xml"},
        {"Framework/Chip.layout", "Framework/Chip.layout"},
        {"v1.2/Chip", "v1.2/Chip.xml"}, // a dot in a folder name is not an extension
        {"Chip", "Chip.xml"},
    };
    // The path is streamed into the message because a plain loop, unlike a parameterised test,
    // does not say which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(UiDocument::WithDefaultExtension(c.Path, UiDocument::kDocumentExtension), c.Expected)
            << c.Path;
}

} // namespace
} // namespace Platform::Ui
