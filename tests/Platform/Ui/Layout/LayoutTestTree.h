#pragma once

#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Layout/LayoutEngine.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {

inline std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "{" << r.X << ", " << r.Y << ", " << r.Width << ", " << r.Height << "}";
}

} // namespace Platform::Ui

namespace Platform::Ui::LayoutTest {

using StyleFn = std::function<void(ComputedStyle&)>;

// A tree described as data: each node has a name, a style edit and children.
struct Node
{
    Node(std::string name, StyleFn style = {}, std::vector<Node> children = {}, std::string text = {})
        : Name(std::move(name)), Style(std::move(style)), Children(std::move(children)), Text(std::move(text))
    {
    }

    std::string Name;
    StyleFn Style;
    std::vector<Node> Children;
    std::string Text; // non-empty: the element measures this text
};

// An element that measures text, as a label does.
class TextElement : public Element
{
public:
    explicit TextElement(std::string text) : _text(std::move(text)) {}
    [[nodiscard]] const std::string* MeasuredText() const override { return &_text; }
    void SetText(std::string text)
    {
        _text = std::move(text);
        MarkLayoutDirty();
    }

private:
    std::string _text;
};

inline std::shared_ptr<Element> Build(const Node& node)
{
    std::shared_ptr<Element> e =
        node.Text.empty() ? std::make_shared<Element>() : std::make_shared<TextElement>(node.Text);
    e->SetName(node.Name);
    if (node.Style) node.Style(e->MutableComputed());
    for (const Node& child : node.Children)
        e->Add(Build(child));
    return e;
}

inline Element& Find(Element& root, std::string_view name)
{
    Element* e = root.Q(name);
    if (!e) throw std::runtime_error("no element named " + std::string(name));
    return *e;
}

// Edits an element's computed style as the style engine would, marking its layout dirty.
inline void Restyle(Element& e, const StyleFn& edit)
{
    edit(e.MutableComputed());
    e.MarkLayoutDirty();
}

inline uint64_t ComputeCount(const Element& e)
{
    return e.LayoutState ? e.LayoutState->ComputeCount : 0;
}

inline bool Near(const Rect& a, const Rect& b, float tolerance = 1e-3f)
{
    return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance &&
           std::abs(a.Width - b.Width) <= tolerance && std::abs(a.Height - b.Height) <= tolerance;
}

// Monospace text that wraps between words: each code unit is half an em wide, a line one em
// high. Counts its calls so tests see what the cache saved.
class FakeMeasurer final : public ITextMeasurer
{
public:
    int Calls = 0;

    [[nodiscard]] Vec2 Measure(std::string_view text, const ComputedStyle& style, float maxWidth) override
    {
        ++Calls;
        const float advance = style.FontSize / 2;
        const float lineHeight = style.FontSize;
        const bool wraps = style.WhiteSpace == WhiteSpace::Normal && !std::isnan(maxWidth);
        float widest = 0, line = 0;
        int lines = 1;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(' ', start);
            if (end == std::string_view::npos) end = text.size();
            const float word = static_cast<float>(end - start) * advance;
            const float joined = line > 0 ? line + advance + word : word;
            if (wraps && line > 0 && joined > maxWidth) {
                widest = std::max(widest, line);
                line = word;
                ++lines;
            } else {
                line = joined;
            }
            start = end + 1;
        }
        widest = std::max(widest, line);
        return {widest, static_cast<float>(lines) * lineHeight};
    }
};

// Lays out a tree at a panel size with one measurer.
struct Harness
{
    std::shared_ptr<Element> Root;
    FakeMeasurer Measurer;
    Vec2 Size{100, 100};

    std::vector<GeometryChange> Run() { return LayoutEngine::Run(*Root, Size, Measurer); }
    Element& operator[](std::string_view name) { return Find(*Root, name); }
};

} // namespace Platform::Ui::LayoutTest
