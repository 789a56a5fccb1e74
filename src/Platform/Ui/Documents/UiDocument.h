#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

class Element;
class StyleSheet;
class TemplateContainer;

namespace detail {
struct DocumentNode;
}

// A parsed layout document (README-documents.md has the format). Parsing never fails: a
// malformed document keeps what could be read, and each problem is logged with file and line.
// Instantiating builds a fresh element tree each time. UI thread only.
class UiDocument
{
public:
    // The text of a document or sheet by its path, or none when there is no such resource.
    using Resolver = std::function<std::optional<std::string>(std::string_view path)>;

    static constexpr std::string_view kDocumentExtension = ".xml";
    static constexpr std::string_view kStyleSheetExtension = ".css";
    // Deeper element nesting is skipped (with a log line) so garbage cannot exhaust the stack: in
    // one document when it is read, and in the built tree, templates included, when it is built.
    static constexpr int kMaxNestingDepth = 128;
    // Templates inside templates, at most this deep.
    static constexpr int kMaxIncludeDepth = 16;
    // Elements one instantiation builds at most, controls' own parts included. Includes of
    // distinct paths may fan out level after level, so without a budget a small document can
    // ask for millions of elements.
    static constexpr int kMaxInstantiatedElements = 5000;

    // Loads through the resolver once per path (kDocumentExtension added when the path's last
    // segment has no extension) and caches the result; null (logged) when the resolver has none.
    [[nodiscard]] static std::shared_ptr<const UiDocument> Load(std::string_view path,
                                                                const Resolver& resolver);
    // Parses text, not cached. Its sheets and templates still load through the resolver.
    [[nodiscard]] static std::shared_ptr<const UiDocument>
    Parse(std::string_view text, std::string_view fileName, const Resolver& resolver = {});
    // Forgets every cached document and sheet (tests; reloading changed files).
    static void ClearCache();
    // The path with the extension added when its last segment has none.
    [[nodiscard]] static std::string WithDefaultExtension(std::string_view path, std::string_view extension);

    [[nodiscard]] const std::string& FileName() const { return _fileName; }
    // The sheets of the document's top-level <Style> elements, in document order.
    [[nodiscard]] const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const
    {
        return _sheets;
    }

    // Builds the tree into a new document root (a TemplateContainer with "theme-root" and the
    // document's sheets), adds it to `into` (its content container) and returns it. At most
    // maxElements elements are built below the root (a fuzzer asks for fewer: the shipped
    // layouts have about a hundred, and garbage that fills the whole budget is slow to run).
    std::shared_ptr<TemplateContainer> Instantiate(Element& into,
                                                   int maxElements = kMaxInstantiatedElements) const;
    // The same document root, detached.
    [[nodiscard]] std::shared_ptr<TemplateContainer>
    Instantiate(int maxElements = kMaxInstantiatedElements) const;

    class Token
    {
        friend class UiDocument;
        explicit Token() = default;
    };
    UiDocument(Token, std::string fileName);
    ~UiDocument();
    UiDocument(const UiDocument&) = delete;
    UiDocument& operator=(const UiDocument&) = delete;

private:
    class Parser;

    // What is left of the element budget in the instantiation under way, and whether its two
    // limits have been logged.
    struct Budget
    {
        int Most = kMaxInstantiatedElements;
        int Left = kMaxInstantiatedElements;
        bool ReportedCount = false;
        bool ReportedDepth = false;
    };
    // depth: the container's own depth below the document root (0).
    void BuildInto(Element& container, Budget& budget, int depth) const;
    void BuildNode(const detail::DocumentNode& node, Element& parent, Budget& budget, int depth) const;

    std::string _fileName;
    std::vector<std::shared_ptr<const StyleSheet>> _sheets;
    std::vector<detail::DocumentNode> _nodes;
};

} // namespace Platform::Ui
