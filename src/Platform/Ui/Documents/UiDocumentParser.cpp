/*
 * Turns layout XML into the sheet list and node tree that a UiDocument is later instantiated from.
 * Parser::Read hands the document's own vectors to a short-lived Reader, which parses the text
 * with pugixml and walks it depth first: ReadChildren passes each element to Convert, and Convert
 * calls ReadChildren for what lies inside. Sheets and templates are loaded as their elements are
 * met, in the middle of the walk. Problems are logged and the walk goes on, with no result handed
 * back to the caller.
 */
#include "Platform/Ui/Documents/detail/UiDocumentParser.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Platform::Ui {

namespace {

using detail::DocumentNode;

constexpr std::string_view kRootTag = "UI";
constexpr std::string_view kStyleTag = "Style";
constexpr std::string_view kTemplateTag = "Template";
constexpr std::string_view kUnnamedDocument = "<ui document>";
// The order matters: ReadCommon takes index 0 as Position and the other one as Ignore.
constexpr std::array<std::string_view, 2> kPickingModes{"position", "ignore"};

// Empty text counts as blank, so an empty CDATA section draws no warning.
bool IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Runs of whitespace count as one separator: " a  b " gives "a" and "b", never an empty name.
// Order and duplicates are kept.
std::vector<std::string> SplitClasses(std::string_view text)
{
    std::vector<std::string> classes;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) break;
        // No separator follows the last name: find_first_of then gives npos, the largest value,
        // and min brings it back to the text's size.
        const auto end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        classes.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return classes;
}

// Reads one text, once. It holds views and references to the caller's text, file name, resolver
// and vectors, so all of them must outlive it.
class Reader
{
public:
    Reader(std::string_view text, std::string_view fileName, const UiDocument::Resolver& resolver,
           std::vector<std::shared_ptr<const StyleSheet>>& sheets, std::vector<DocumentNode>& nodes)
        : _text(text), _fileName(fileName.empty() ? kUnnamedDocument : fileName), _resolver(resolver),
          _sheets(sheets), _nodes(nodes)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') _lineStarts.push_back(i + 1);
    }

    void Run()
    {
        pugi::xml_document xml;
        // With the encoding fixed, pugixml does not guess one and convert the text, which would
        // make its offsets disagree with _lineStarts.
        const pugi::xml_parse_result result =
            xml.load_buffer(_text.data(), _text.size(), pugi::parse_default, pugi::encoding_utf8);
        // pugixml keeps what it read before an error: build from that.
        if (!result) Problem(LineAt(result.offset), std::string("malformed XML: ") + result.description());

        pugi::xml_node root;
        for (const pugi::xml_node& top : xml.children()) {
            if (top.type() != pugi::node_element) continue;
            if (!root)
                root = top;
            else
                Problem(LineOf(top), "a second root element <" + std::string(top.name()) + "> is ignored");
        }
        // Text with no element leaves the document empty; pugixml reports that as an error, so it
        // has been logged above.
        if (!root) return;
        if (root.name() != kRootTag) {
            Problem(LineOf(root), "the root element is <" + std::string(root.name()) +
                                      ">, expected <UI>; read as the only element");
            // Passed as top level, so a lone <Style> root still ends up among the document's
            // sheets.
            if (auto node = Convert(root, 1)) Keep(std::move(*node), true);
            return;
        }
        // <UI> itself makes no node and its attributes are not read; its children start at depth
        // 1.
        ReadChildren(root, 1, true);
    }

private:
    [[nodiscard]] int LineAt(std::ptrdiff_t offset) const
    {
        if (offset < 0) return 0;
        const auto after =
            std::upper_bound(_lineStarts.begin(), _lineStarts.end(), static_cast<std::size_t>(offset));
        return static_cast<int>(after - _lineStarts.begin()) + 1;
    }
    [[nodiscard]] int LineOf(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }

    void Problem(int line, std::string_view message) const
    {
        Log::Warning(std::string(_fileName) + ":" + std::to_string(line) + ": " + std::string(message));
    }

    void Keep(DocumentNode node, bool topLevel)
    {
        // A top-level sheet belongs to the document root, which does not exist until instantiation.
        if (topLevel && node.What == DocumentNode::Kind::Style) {
            // Null when src was missing or the load failed; both are already logged.
            if (node.Sheet) _sheets.push_back(node.Sheet);
            return;
        }
        _nodes.push_back(std::move(node));
    }

    // Nodes go to `into` when it is given, else through Keep. Convert points `into` at the
    // children of its own local node, which is moved only after this call has returned.
    void ReadChildren(const pugi::xml_node& parent, int depth, bool topLevel,
                      std::vector<DocumentNode>* into = nullptr)
    {
        for (const pugi::xml_node& child : parent.children()) {
            const auto type = child.type();
            if ((type == pugi::node_pcdata || type == pugi::node_cdata) && !IsBlank(child.value())) {
                Problem(LineOf(child), "text between tags is ignored (text goes in the text attribute)");
                continue;
            }
            if (type != pugi::node_element) continue;
            auto node = Convert(child, depth);
            if (!node) continue;
            if (into)
                into->push_back(std::move(*node));
            else
                Keep(std::move(*node), topLevel);
        }
    }

    // Gives no node only when the depth limit is passed: depth 128 is read, while an element at
    // 129 is dropped with everything inside it.
    std::optional<DocumentNode> Convert(const pugi::xml_node& element, int depth)
    {
        const int line = LineOf(element);
        if (depth > UiDocument::kMaxNestingDepth) {
            if (!_reportedDepth)
                Problem(line, "elements nested deeper than " + std::to_string(UiDocument::kMaxNestingDepth) +
                                  " levels are skipped");
            _reportedDepth = true;
            return std::nullopt;
        }
        DocumentNode node;
        node.Type = element.name();
        node.Line = line;
        for (const pugi::xml_attribute& attribute : element.attributes())
            node.Attributes.emplace_back(attribute.name(), attribute.value());
        const ElementAttributes attributes(node.Attributes, _fileName, line);

        if (node.Type == kStyleTag) {
            // Returns before ReadCommon and ReadChildren, so anything nested in a <Style> is
            // ignored.
            node.What = DocumentNode::Kind::Style;
            if (const auto src = attributes.Get("src"); src && !src->empty())
                node.Sheet = LoadSheet(*src, line);
            else
                Problem(line, "<Style> without src is ignored");
            return node;
        }
        // Falls through to the common part, so a template keeps its name, classes and children
        // even when Included stays null.
        if (node.Type == kTemplateTag) {
            node.What = DocumentNode::Kind::Template;
            if (const auto src = attributes.Get("src"); src && !src->empty())
                node.Included = LoadTemplate(*src, line);
            else
                Problem(line, "<Template> without src makes an empty container");
        }
        ReadCommon(attributes, node);
        // Not top level: a <Style> in here stays in the tree as a node instead of joining the
        // document's sheets.
        ReadChildren(element, depth + 1, false, &node.Children);
        return node;
    }

    void ReadCommon(const ElementAttributes& attributes, DocumentNode& node) const
    {
        if (const auto name = attributes.Get("name")) node.Name = std::string(*name);
        if (const auto classes = attributes.Get("class")) node.Classes = SplitClasses(*classes);
        if (const auto style = attributes.Get("style")) {
            // Parsed once here, onto a scratch element, so each instantiation only copies values.
            const auto scratch = std::make_shared<Element>();
            (void)scratch->Style().SetFromText(*style, _fileName, node.Line);
            node.InlineDeclarations = scratch->Style().Declarations();
        }
        if (const auto picking = attributes.GetChoice("picking-mode", kPickingModes))
            node.Picking = *picking == 0 ? PickingMode::Position : PickingMode::Ignore;
        node.Focusable = attributes.GetBool("focusable");
        node.Enabled = attributes.GetBool("enabled");
        if (const auto tooltip = attributes.Get("tooltip")) node.Tooltip = std::string(*tooltip);
    }

    std::shared_ptr<const StyleSheet> LoadSheet(std::string_view src, int line) const
    {
        const std::string path = UiDocument::WithDefaultExtension(src, UiDocument::kStyleSheetExtension);
        auto sheet = detail::LoadStyleSheetQuietly(path, _resolver);
        if (!sheet) Problem(line, "style sheet \"" + path + "\" not found");
        return sheet;
    }

    std::shared_ptr<const UiDocument> LoadTemplate(std::string_view src, int line) const
    {
        // The extension is added before the checks, so "menu" and "menu.xml" count as the same
        // document.
        const std::string path = UiDocument::WithDefaultExtension(src, UiDocument::kDocumentExtension);
        if (detail::IsDocumentBeingRead(path)) {
            Problem(line, "template \"" + path + "\" includes itself; skipped");
            return nullptr;
        }
        // A long chain of distinct paths passes the check above; this limit is what bounds the
        // recursion then.
        if (detail::DocumentReadDepth() >= static_cast<std::size_t>(UiDocument::kMaxIncludeDepth)) {
            Problem(line, "templates nested deeper than " + std::to_string(UiDocument::kMaxIncludeDepth) +
                              "; \"" + path + "\" skipped");
            return nullptr;
        }
        auto document = detail::LoadDocumentQuietly(path, _resolver);
        if (!document) Problem(line, "template \"" + path + "\" not found");
        return document;
    }

    std::string_view _text;
    std::string_view _fileName;
    const UiDocument::Resolver& _resolver;
    std::vector<std::shared_ptr<const StyleSheet>>& _sheets;
    std::vector<DocumentNode>& _nodes;
    std::vector<std::size_t> _lineStarts;
    // Kept per Reader, so each document logs its own excess depth once.
    bool _reportedDepth = false;
};

} // namespace

// Reader cannot reach the private members itself, so they are passed in. Results are appended to
// what the vectors hold, and _fileName must be set before the call.
void UiDocument::Parser::Read(UiDocument& document, std::string_view text, const Resolver& resolver)
{
    Reader(text, document._fileName, resolver, document._sheets, document._nodes).Run();
}

} // namespace Platform::Ui
