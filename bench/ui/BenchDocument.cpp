#include "BenchDocument.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <string>

using namespace Platform::Ui;

namespace {

constexpr const char* kSheet = R"(
.bench { flex-grow: 1; background-color: #10141c; padding-left: 10px; padding-top: 15px; }
.row { flex-direction: row; height: 25px; }
.item { width: 33px; height: 23px; margin-right: 2px; margin-bottom: 2px; }
.box {
    background-color: #1b2230;
    border-width: 2px;
    border-color: #2e3a50;
    border-top-color: #1f6feb;
    border-radius: 6px;
}
.label { font-size: 10px; color: #e6edf3; background-color: #161b22; }
.path { background-color: #0d1117; }
.hot { background-color: #e5534b; border-color: #ffffff; }
.label.hot { color: #ffd866; }
)";

void PaintPath(MeshGenerationContext& context)
{
    Painter2D& p = context.Painter();
    p.SetStrokeColor(Color::Rgba8(210, 153, 34));
    p.SetLineWidth(2);
    p.SetLineCap(LineCap::Round);
    p.BeginPath();
    p.MoveTo({3, 18});
    p.BezierCurveTo({10, 0}, {20, 26}, {30, 5});
    p.Stroke();
    p.SetFillColor(Color{0.25f, 0.72f, 0.31f, 0.6f});
    p.BeginPath();
    p.Arc({16, 12}, 5, 0, 360);
    p.Fill();
}

} // namespace

BenchDocument BenchDocument::Build()
{
    static const std::shared_ptr<const StyleSheet> sheet = StyleSheet::Parse(kSheet, "bench.css");
    BenchDocument doc;
    doc.Root = std::make_shared<Element>();
    doc.Root->AddClass("bench");
    doc.Root->AddStyleSheet(sheet);
    doc.Items.reserve(kElements);
    for (int r = 0; r < kRows; ++r) {
        auto row = std::make_shared<Element>();
        row->AddClass("row");
        for (int c = 0; c < kColumns; ++c) {
            const int i = r * kColumns + c;
            std::shared_ptr<Element> item;
            switch (i % 3) {
            case 0:
                item = std::make_shared<Label>("₹" + std::to_string(i));
                item->AddClass("label");
                break;
            case 1:
                item = std::make_shared<Element>();
                item->AddClass("box");
                break;
            default:
                item = std::make_shared<Element>();
                item->AddClass("path");
                item->AddPaintCallback(&PaintPath);
                break;
            }
            item->AddClass("item");
            doc.Items.push_back(item.get());
            row->Add(std::move(item));
        }
        doc.Root->Add(std::move(row));
    }
    return doc;
}
