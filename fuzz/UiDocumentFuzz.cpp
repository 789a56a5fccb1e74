// libFuzzer target for UI layout documents. The input is up to three parts cut at a line
// "===": the document (fuzz.xml), the style sheet served for any .css path it names and the
// template served for any .xml path. Parsing never fails and logs every problem as
// "<file>:<line>: ..." for a file it read; the tree instantiates the same way twice, under a
// root with the document's name and "theme-root", no deeper than the nesting limits allow and
// within the element budget; and one panel update (style, layout, transitions) and a pick run
// over the second build.

#include "FuzzSupport.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

using namespace Platform::Ui;
using Casino::Fuzz::Require;

namespace {

constexpr std::string_view kDocumentName = "fuzz.xml";
constexpr std::string_view kSeparator = "\n===\n";
// The root, then at most the nesting limit of document elements, templates included, each of which
// may be a scroll view whose viewport and content container put its children two levels lower.
constexpr std::size_t kMostDepth = 1 + 3 * static_cast<std::size_t>(UiDocument::kMaxNestingDepth);
constexpr int64_t kFrameMs = 16;
// Five times the largest shipped layout. Garbage that fills the built-in budget of thousands runs
// some thirty inputs a second under the sanitizers; the budget's own rules are the same at any size.
constexpr int kElementBudget = 500;

bool NamesPlace(std::string_view line, std::string_view name)
{
    if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') return false;
    std::size_t at = name.size() + 1;
    const std::size_t digits = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9')
        ++at;
    return at > digits && line.substr(at).starts_with(": ");
}

// The elements under an element, counted with their depth, and their names and types in order.
struct Shape
{
    std::size_t Count = 0;
    std::size_t Depth = 0;
    std::string Names;
};

void Measure(const Element& element, std::size_t depth, Shape& shape)
{
    ++shape.Count;
    shape.Depth = std::max(shape.Depth, depth);
    shape.Names += typeid(element).name();
    shape.Names += '/';
    shape.Names += element.Name();
    shape.Names += ';';
    for (const auto& child : element.Children())
        Measure(*child, depth + 1, shape);
}

Shape ShapeOf(const Element& root)
{
    Shape shape;
    Measure(root, 1, shape);
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string_view> parts =
        Casino::Fuzz::SplitParts(Casino::Fuzz::AsText(data, size), kSeparator);
    const std::string_view document = parts[0];
    const std::optional<std::string> sheet =
        parts.size() > 1 ? std::optional<std::string>(parts[1]) : std::nullopt;
    const std::optional<std::string> templ =
        parts.size() > 2 ? std::optional<std::string>(parts[2]) : std::nullopt;

    // Each input starts from empty caches, so one input cannot see another's files.
    UiDocument::ClearCache();
    std::vector<std::string> asked;
    const UiDocument::Resolver resolver = [&](std::string_view path) -> std::optional<std::string> {
        asked.emplace_back(path);
        if (path.ends_with(UiDocument::kStyleSheetExtension)) return sheet;
        if (path.ends_with(UiDocument::kDocumentExtension)) return templ;
        return std::nullopt;
    };

    std::shared_ptr<const UiDocument> parsed;
    {
        Casino::Fuzz::QuietLog log;
        parsed = UiDocument::Parse(document, kDocumentName, resolver);
        Require(parsed != nullptr && parsed->FileName() == kDocumentName, "a document is always made");
        for (const auto& line : log.Lines()) {
            const bool placed = NamesPlace(line.Text, kDocumentName) ||
                                std::any_of(asked.begin(), asked.end(), [&](const std::string& path) {
                                    return NamesPlace(line.Text, path);
                                });
            if (!placed) std::fprintf(stderr, "unplaced: %s\n", line.Text.c_str());
            Require(placed, "every document problem names a file read and its line");
        }
    }
    for (const auto& styleSheet : parsed->StyleSheets())
        Require(styleSheet != nullptr, "a document keeps only sheets it found");

    Casino::Fuzz::QuietLog quiet;
    const std::shared_ptr<TemplateContainer> first = parsed->Instantiate(kElementBudget);
    Require(first->SourcePath() == kDocumentName && first->HasClass("theme-root"),
            "the root is the document's");
    Require(first->Parent() == nullptr, "a detached root has no parent");
    const Shape shape = ShapeOf(*first);
    Require(shape.Depth <= kMostDepth, "nesting stays within the limits");
    Require(shape.Count <= 1 + static_cast<std::size_t>(kElementBudget),
            "an instantiation stays within its element budget");

    // The second build goes straight into a panel: it must match the first, and is then updated.
    Panel panel;
    panel.SetSize({640, 480});
    const std::shared_ptr<TemplateContainer> shown = parsed->Instantiate(panel.Root(), kElementBudget);
    Require(shown->Parent() == &panel.Root(), "an instantiated document hangs under its container");
    const Shape again = ShapeOf(*shown);
    Require(shape.Count == again.Count && shape.Names == again.Names,
            "a document builds the same tree each time");
    panel.Update(0);
    panel.Update(kFrameMs);
    (void)panel.Pick({320, 240});
    // Left cached, this input's documents would look like a leak to libFuzzer, which then runs
    // the input again to hunt for it.
    UiDocument::ClearCache();
    return 0;
}
