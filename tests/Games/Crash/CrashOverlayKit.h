#pragma once

#include "Feel/Motion/MotionTokens.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// What the overlay and bets panel tests share: a small stand-in for the crash screen's layout,
// holding every element the two name, under the house sheets, on a screen with a manual clock.
namespace Casino::Games::Crash::OverlayTest {

// The page: a cabinet round the plot with its hosts, a history strip, two steppers and the bets
// panel with its head, tabs and both lists; its own sheet places and frames them as a screen's
// layout would (extraCss is appended).
inline std::string StageSheet(int width, int height, std::string_view extraCss = {})
{
    return "#crash-root { width: " + std::to_string(width) + "px; height: " + std::to_string(height) +
           R"(px; padding: 16px; background-color: #070a11; }
    #cabinet { height: 44%; padding: 12px; border-radius: 22px; overflow: hidden; margin-bottom: 12px; }
    #plot { flex-grow: 1; }
    #history-chips { height: 30px; flex-shrink: 0; margin-bottom: 8px; }
    .betslip__stepper { width: 40px; height: 40px; border-radius: 20px; position: absolute; left: -100px; }
    #sky-host, #parallax-host, #curve-host, #grid, #markers, #target-layer, #plane-host, #stamp-host {
        position: absolute; left: 0; top: 0; right: 0; bottom: 0;
    }
    #bets-panel { flex-grow: 1; flex-shrink: 1; padding: 10px 12px 6px 12px; border-radius: 18px;
        background-color: #0c111c; border-width: 1px; border-color: rgba(120, 150, 210, 0.16); }
    .crash__bets-head { flex-direction: row; align-items: center; height: 36px; margin-bottom: 4px; }
    .crash__bets-tabs { flex-direction: row; }
    #tab-all, #tab-mine { height: 28px; padding-left: 12px; padding-right: 12px; margin-right: 6px;
        border-radius: 14px; border-width: 0; background-color: rgba(0, 0, 0, 0); font-size: 11px;
        font-weight: bold; color: #6d7890; }
    #tab-all.is-active, #tab-mine.is-active { background-color: #18223a; color: #f3efe6; }
    .crash__bets-gap { flex-grow: 1; }
    #bet-count { font-size: 11px; font-weight: bold; color: #a7b0c3; }
    #bet-count-note { font-size: 11px; color: #9bf2c1; margin-left: 4px; }
    #all-bets, #my-bets { flex-grow: 1; flex-shrink: 1; }
    #all-bets-empty, #my-bets-empty { font-size: 12px; color: #6d7890; padding: 10px 0; }
    )" + std::string(extraCss);
}

inline std::string StagePage()
{
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Motion.css"/>
  <Style src="UI/Feel/Depth.css"/>
  <Style src="UI/Feel/Celebration.css"/>
  <Style src="UI/Crash/Crash.css"/>
  <Style src="UI/Crash/CrashPlot.css"/>
  <Style src="UI/Crash/CrashBets.css"/>
  <VisualElement name="crash-root" class="theme-root">
    <VisualElement name="cabinet">
      <VisualElement name="plot">
        <VisualElement name="sky-host"/>
        <VisualElement name="parallax-host"/>
        <VisualElement name="grid"/>
        <VisualElement name="curve-host"/>
        <VisualElement name="target-layer">
          <VisualElement name="target-line"/>
          <VisualElement name="target-row"><Label name="target-caption"/></VisualElement>
        </VisualElement>
        <VisualElement name="markers"/>
        <VisualElement name="plane-host"/>
        <VisualElement name="stamp-host"/>
      </VisualElement>
    </VisualElement>
    <ScrollView name="history-chips" vertical-scroller-visibility="hidden" horizontal-scroller-visibility="hidden"/>
    <VisualElement class="betslip__stepper" name="stepper-minus"/>
    <VisualElement class="betslip__stepper" name="stepper-plus"/>
    <VisualElement name="bets-panel">
      <VisualElement class="crash__bets-head">
        <VisualElement class="crash__bets-tabs">
          <Button name="tab-all" class="is-active" text="ALL BETS"/>
          <Button name="tab-mine" text="MY BETS"/>
        </VisualElement>
        <VisualElement class="crash__bets-gap"/>
        <Label name="bet-count" text="0 BETS"/>
        <Label name="bet-count-note"/>
      </VisualElement>
      <ScrollView name="all-bets" vertical-scroller-visibility="hidden" horizontal-scroller-visibility="hidden">
        <Label name="all-bets-empty" text="No bets yet this round"/>
      </ScrollView>
      <ScrollView name="my-bets" class="crash__panel-scroll-hidden" vertical-scroller-visibility="hidden" horizontal-scroller-visibility="hidden">
        <Label name="my-bets-empty" text="Your bets show here"/>
      </ScrollView>
    </VisualElement>
  </VisualElement>
</UI>)";
}

// The page on a screen of its size, with the screen's motion tokens over the root (resolved by
// the first updates, as the screen's are before its feed starts).
class Stage
{
public:
    explicit Stage(int width = 390, int height = 844, std::string_view extraCss = {}) : screen(width, height)
    {
        if (!Platform::Host::Resources::Root()) {
            ADD_FAILURE() << "no assets folder";
            return;
        }
        Platform::Ui::UiDocument::ClearCache();
        const auto document = Platform::Ui::UiDocument::Parse(StagePage(), "CrashStage.xml",
                                                              Platform::Host::Resources::TextResolver());
        if (!document) {
            ADD_FAILURE() << "the stage page does not parse";
            return;
        }
        document->Instantiate(screen.Root());
        root = screen.Root().Q("crash-root");
        if (root == nullptr) {
            ADD_FAILURE() << "the stage has no crash-root";
            return;
        }
        root->AddStyleSheet(
            Platform::Ui::StyleSheet::Parse(StageSheet(width, height, extraCss), "CrashStage.css"));
        motion = std::make_shared<Client::Feel::MotionTokens>(root);
        motion->ResolveWhenReady([] {});
    }

    // Steps the clock on by ms in 16 ms frames, updating the screen on each.
    void Advance(int64_t ms)
    {
        for (int64_t end = nowMs + ms; nowMs < end;) {
            nowMs = std::min(end, nowMs + kFrameMs);
            screen.UpdateAt(nowMs);
        }
    }
    // A few updates at the current time: style and layout settle, due items run once.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            screen.UpdateAt(nowMs);
    }

    [[nodiscard]] Platform::Ui::Element& Named(std::string_view name) const
    {
        Platform::Ui::Element* e = root->Q(name);
        if (e == nullptr) throw std::runtime_error("no element " + std::string(name));
        return *e;
    }

    static constexpr int64_t kFrameMs = 16;
    Gallery::ScreenKit::Screen screen;
    Platform::Ui::Element* root = nullptr;
    std::shared_ptr<Client::Feel::MotionTokens> motion;
    int64_t nowMs = 0;
};

} // namespace Casino::Games::Crash::OverlayTest
