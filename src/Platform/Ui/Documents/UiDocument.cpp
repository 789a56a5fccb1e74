/*
 * Loads layout documents and style sheets through a resolver, caches them by path and builds
 * element trees from the parsed documents. Load completes the path, tries the cache and otherwise
 * parses the resolver's text, with the path on a reading stack meanwhile. Instantiate makes a
 * detached root; BuildInto and BuildNode then recurse through nodes and included templates,
 * drawing on one shared element budget. The caches and the stack are static state without locks,
 * so calls belong on one thread.
 */
#include "Platform/Ui/Documents/UiDocument.h"

#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/ElementFactory.h"
#include "Platform/Ui/Documents/detail/UiDocumentParser.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <map>

namespace Platform::Ui {

namespace {

constexpr std::string_view kDocumentRootClass = "theme-root";

// UI-thread state: the caches and the documents being read, innermost last.
struct DocumentGlobals
{
    std::map<std::string, std::shared_ptr<const UiDocument>, std::less<>> Documents;
    std::map<std::string, std::shared_ptr<const StyleSheet>, std::less<>> Sheets;
    std::vector<std::string> Reading;
};

DocumentGlobals& Globals()
{
    static DocumentGlobals globals;
    return globals;
}

// Holds a path on the reading stack for the length of one Parse, also when parsing throws. The
// destructor pops whatever is last, so scopes must nest, and a copy would pop an entry it never
// pushed.
class ReadingScope
{
public:
    explicit ReadingScope(std::string path) { Globals().Reading.push_back(std::move(path)); }
    ~ReadingScope() { Globals().Reading.pop_back(); }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;
};

} // namespace

namespace detail {

std::shared_ptr<const UiDocument> LoadDocumentQuietly(const std::string& path,
                                                      const UiDocument::Resolver& resolver)
{
    auto& documents = Globals().Documents;
    // The path is the key exactly as given, so Load adds the extension first. A hit never asks the
    // resolver.
    if (const auto it = documents.find(path); it != documents.end()) return it->second;
    if (!resolver) return nullptr;
    const auto text = resolver(path);
    // A miss is not remembered: the next call for this path asks the resolver again.
    if (!text) return nullptr;
    auto document = UiDocument::Parse(*text, path, resolver);
    // Stored only once Parse returns. Until then a lookup of this path misses, and
    // IsDocumentBeingRead is what tells that it is under way.
    documents[path] = document;
    return document;
}

std::shared_ptr<const StyleSheet> LoadStyleSheetQuietly(const std::string& path,
                                                        const UiDocument::Resolver& resolver)
{
    auto& sheets = Globals().Sheets;
    if (const auto it = sheets.find(path); it != sheets.end()) return it->second;
    if (!resolver) return nullptr;
    const auto text = resolver(path);
    if (!text) return nullptr;
    std::shared_ptr<const StyleSheet> sheet = StyleSheet::Parse(*text, path);
    sheets[path] = sheet;
    return sheet;
}

bool IsDocumentBeingRead(std::string_view path)
{
    const auto& reading = Globals().Reading;
    // Whole strings are compared, so the path must have the form Parse pushed, default extension
    // included.
    return std::find(reading.begin(), reading.end(), path) != reading.end();
}

std::size_t DocumentReadDepth()
{
    // Documents without a name count too, since Parse pushes an empty entry for them.
    return Globals().Reading.size();
}

} // namespace detail

UiDocument::UiDocument(Token, std::string fileName) : _fileName(std::move(fileName)) {}

UiDocument::~UiDocument() = default;

std::string UiDocument::WithDefaultExtension(std::string_view path, std::string_view extension)
{
    // Only a dot in the last segment counts as an extension: "ui.v2/menu" gets the default one,
    // "ui/menu.txt" stays as it is.
    const auto slash = path.find_last_of('/');
    const auto segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string full(path);
    if (segment.find('.') == std::string_view::npos) full += extension;
    return full;
}

std::shared_ptr<const UiDocument> UiDocument::Load(std::string_view path, const Resolver& resolver)
{
    const std::string full = WithDefaultExtension(path, kDocumentExtension);
    auto document = detail::LoadDocumentQuietly(full, resolver);
    if (!document) Log::Warning("ui document \"" + full + "\" not found");
    return document;
}

std::shared_ptr<const UiDocument> UiDocument::Parse(std::string_view text, std::string_view fileName,
                                                    const Resolver& resolver)
{
    // Text with no name cannot be included by name, so it needs no recursion guard entry.
    const ReadingScope reading(fileName.empty() ? std::string()
                                                : WithDefaultExtension(fileName, kDocumentExtension));
    // The document keeps the name as given, while the stack entry above has the extension. Nothing
    // is cached here; LoadDocumentQuietly does that.
    auto document = std::make_shared<UiDocument>(Token{}, std::string(fileName));
    Parser::Read(*document, text, resolver);
    return document;
}

void UiDocument::ClearCache()
{
    // Only the cache's own references go: documents and sheets held elsewhere live on, and the
    // next load reads the text anew.
    Globals().Documents.clear();
    Globals().Sheets.clear();
}

std::shared_ptr<TemplateContainer> UiDocument::Instantiate(Element& into, int maxElements) const
{
    auto root = Instantiate(maxElements);
    // Built detached and added once, so attach notifications run over the finished tree.
    into.Add(root);
    return root;
}

std::shared_ptr<TemplateContainer> UiDocument::Instantiate(int maxElements) const
{
    auto root = std::make_shared<TemplateContainer>();
    root->SetSourcePath(_fileName);
    root->AddClass(kDocumentRootClass);
    Budget budget;
    // A negative request becomes 0, which leaves a root without elements below it. The root itself
    // is not charged to the budget.
    budget.Most = std::clamp(maxElements, 0, kMaxInstantiatedElements);
    budget.Left = budget.Most;
    BuildInto(*root, budget, 0);
    return root;
}

// For an included template this runs on the included document, so the sheets, the nodes and the
// file name in warnings are that document's own. A template container at depth 3 gets its nodes at
// depth 4, the same as its direct children.
void UiDocument::BuildInto(Element& container, Budget& budget, int depth) const
{
    for (const auto& sheet : _sheets)
        container.AddStyleSheet(sheet);
    for (const auto& node : _nodes)
        BuildNode(node, container, budget, depth + 1);
}

namespace {

int CountBuilt(const Element& element)
{
    // The element itself counts, so a control with two childless parts gives 3.
    int count = 1;
    for (const auto& child : element.Children())
        count += CountBuilt(*child);
    return count;
}

void ApplyCommonAttributes(const detail::DocumentNode& node, Element& element)
{
    if (!node.Name.empty()) element.SetName(node.Name);
    for (const auto& name : node.Classes)
        element.AddClass(name);
    for (const auto& [id, value] : node.InlineDeclarations)
        element.Style().Set(id, value);
    // Unset optionals are skipped, so whatever the element's constructor or factory chose stays in
    // force.
    if (node.Picking) element.SetPickingMode(*node.Picking);
    if (node.Focusable) element.SetFocusable(*node.Focusable);
    if (node.Enabled) element.SetEnabled(*node.Enabled);
    if (node.Tooltip) element.SetTooltip(*node.Tooltip);
}

} // namespace

void UiDocument::BuildNode(const detail::DocumentNode& node, Element& parent, Budget& budget, int depth) const
{
    using Kind = detail::DocumentNode::Kind;
    // Comes before both limits: a sheet makes no element, so it still reaches the parent when the
    // budget is spent.
    if (node.What == Kind::Style) {
        if (node.Sheet) parent.AddStyleSheet(node.Sheet);
        return;
    }
    // Every event on an element walks its ancestors, so templates nested in templates, each as
    // deep as one document may be, would make a tree whose every update costs its depth again.
    if (depth > kMaxNestingDepth) {
        // The flag sits in the budget shared by the whole instantiation, so many nodes cut for
        // depth give one warning.
        if (!budget.ReportedDepth) {
            budget.ReportedDepth = true;
            Log::Warning(_fileName + ":" + std::to_string(node.Line) + ": elements nested deeper than " +
                         std::to_string(kMaxNestingDepth) + " levels, templates included; left out");
        }
        return;
    }
    const auto overBudget = [&] {
        // Makes the cut final. With 3 left, a control of 7 is refused, and a single label after it
        // is left out too instead of filling the gap.
        budget.Left = 0;
        if (budget.ReportedCount) return;
        budget.ReportedCount = true;
        Log::Warning(_fileName + ":" + std::to_string(node.Line) + ": more than " +
                     std::to_string(budget.Most) + " elements in one document; the rest is left out");
    };
    if (budget.Left <= 0) {
        overBudget();
        return;
    }
    std::shared_ptr<Element> element;
    if (node.What == Kind::Template) {
        auto container = std::make_shared<TemplateContainer>();
        // Charged before its content is built: with 1 left, the container takes it and the first
        // element inside reports the overrun.
        --budget.Left;
        // Without an included document the container stays, empty, and still takes the node's
        // attributes and children. Included content is built first, so it comes before those
        // children.
        if (node.Included) {
            container->SetSourcePath(node.Included->FileName());
            node.Included->BuildInto(*container, budget, depth);
        }
        element = std::move(container);
    } else {
        const ElementAttributes attributes(node.Attributes, _fileName, node.Line);
        element = ElementFactory::Create(node.Type, attributes);
        // Create returns null both for an unknown type and for a factory that made nothing;
        // IsRegistered only picks the message. The plain element keeps the node's children in the
        // tree.
        if (!element) {
            attributes.Warn(ElementFactory::IsRegistered(node.Type)
                                ? "the factory of <" + node.Type +
                                      "> made no element; made a plain VisualElement"
                                : "unknown element type <" + node.Type + ">; made a plain VisualElement");
            element = std::make_shared<Element>();
        }
        // A control's own parts are built elements too: a scroll view is seven, so counting
        // document nodes alone would let one instantiation build several times the budget.
        const int built = CountBuilt(*element);
        // The size is known only after the factory has run, so a refused element is dropped here
        // and its child nodes are never visited.
        if (built > budget.Left) {
            overBudget();
            return;
        }
        budget.Left -= built;
    }
    ApplyCommonAttributes(node, *element);
    for (const auto& child : node.Children)
        BuildNode(child, *element, budget, depth + 1);
    // Joins the parent after its own subtree is done. When the budget runs out among the children,
    // the element is still added with those built so far.
    parent.Add(std::move(element));
}

} // namespace Platform::Ui
