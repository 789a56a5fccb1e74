#include "GameKit/Framework/FontPriming.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Platform::Ui::FontWeight;

// Each font the layout or the priming asked the measurer for, by size and weight.
class RecordingMeasurer final : public Platform::Ui::ITextMeasurer
{
public:
    Platform::Ui::Vec2 Measure(std::string_view text, const Platform::Ui::ComputedStyle& style,
                               float) override
    {
        Fonts.emplace_back(style.FontSize, style.FontWeight);
        return {static_cast<float>(text.size()) * style.FontSize * 0.5f, style.FontSize * 1.2f};
    }
    [[nodiscard]] bool Saw(float size, FontWeight weight) const
    {
        return std::ranges::find(Fonts, std::pair{size, weight}) != Fonts.end();
    }
    std::vector<std::pair<float, FontWeight>> Fonts;
};

// A table whose dock shows its slip and keeps its decision hidden (display: none) until a hand
// asks for it: the layout never measures the decision's texts, so their fonts would first be met
// in the frame that shows it.
TEST(FontPriming, LoadsTheFontsOfHiddenTextsAsWellAsShownOnes)
{
    auto measurer = std::make_shared<RecordingMeasurer>();
    Platform::Ui::Panel panel(measurer);
    panel.SetSize({390, 844});
    panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(R"(
.slip-label { font-size: 18px; font-weight: bold; }
.decision { display: none; }
.warning { font-size: 12px; }
.act { font-size: 11px; font-weight: bold; }
)",
                                                               "table.css"));
    const auto label = [](Platform::Ui::Element& parent, const char* cls, const char* text) {
        auto l = std::make_shared<Platform::Ui::Label>();
        l->AddClass(cls);
        l->SetText(text);
        parent.Add(l);
    };
    label(panel.Root(), "slip-label", "DEAL");
    auto decision = std::make_shared<Platform::Ui::Element>();
    decision->AddClass("decision");
    panel.Root().Add(decision);
    auto row = std::make_shared<Platform::Ui::Element>();
    decision->Add(row);
    label(*decision, "warning", "");
    label(*row, "act", "PLAY");
    panel.Update(16);
    ASSERT_TRUE(measurer->Saw(18, FontWeight::Bold)) << "the shown slip is laid out";
    ASSERT_FALSE(measurer->Saw(12, FontWeight::Normal)) << "the hidden decision is not";

    const std::size_t before = measurer->Fonts.size();
    PrimeFonts(panel.Root());
    EXPECT_TRUE(measurer->Saw(12, FontWeight::Normal)) << "an empty hidden text's font";
    EXPECT_TRUE(measurer->Saw(11, FontWeight::Bold)) << "a text nested in the hidden panel";
    EXPECT_EQ(measurer->Fonts.size() - before, 3U) << "one ask per text, none for the boxes";
}

} // namespace
} // namespace Casino::Client::Framework
