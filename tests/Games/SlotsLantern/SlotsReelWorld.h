#pragma once
// A panel with the reels' timing sheet, a reels container of a set height and a manual clock:
// what the reel, overlay and bank tests share.

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::SlotsLantern::Testing {

// InstantMs 80 unless told (a cruise of 12.5 rows a second), FastMs 100, NormalMs 300, SlowMs 400, RevealMs
// 1200, springs 300 ms.
inline constexpr std::string_view kReelSheet = R"(
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: @INSTANT@ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 300ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 1200ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
#reels { position: absolute; left: 0; top: 0; width: 300px; height: 300px; }
.sl-screen__lines { position: absolute; left: 0; top: 0; right: 0; bottom: 0; color: #ff8000; }
)";

struct ReelWorld
{
    explicit ReelWorld(int instantMs = 80)
    {
        panel.SetSize({400, 400});
        std::string sheet(kReelSheet);
        sheet.replace(sheet.find("@INSTANT@"), 9, std::to_string(instantMs));
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(sheet, "reels.css"));
        reels->SetName("reels");
        panel.Root().Add(reels);
        column->SetName("reel-0");
        panel.Root().Add(column);
        motion = std::make_unique<Client::Feel::MotionTokens>(&panel.Root());
        motion->ResolveWhenReady([] {});
        At(0);
        EXPECT_TRUE(motion->IsResolved()) << "the timing sheet reached the probes";
    }

    void At(int64_t ms)
    {
        nowMs = ms;
        panel.Update(nowMs);
    }
    void Advance(int64_t ms) { At(nowMs + ms); }

    // A filler naming its position, so every shift shows which symbol arrived.
    static std::string Filler(int position) { return "F" + std::to_string(position); }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> reels = std::make_shared<Platform::Ui::Element>();
    std::shared_ptr<Platform::Ui::Element> column = std::make_shared<Platform::Ui::Element>();
    std::unique_ptr<Client::Feel::MotionTokens> motion;
    int64_t nowMs = 0;
};

} // namespace Casino::Games::SlotsLantern::Testing
