#pragma once

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <cstdint>
#include <memory>
#include <string_view>

// What the digit wheel's tests share: motion tokens resolved from a small sheet of their own.
namespace Casino::Games::ColorPrediction::WheelTest {

// Instant 40 ms gives a blur of 25 faces a second; fast 100 ms reaches it in a tenth of a second.
inline constexpr std::string_view kTimingSheet = R"(
.timing { display: none; position: absolute; }
.timing--instant { transition-duration: 40ms; }
.timing--fast { transition-duration: 100ms; }
.timing--normal { transition-duration: 200ms; }
.timing--slow { transition-duration: 400ms; }
.timing--reveal { transition-duration: 500ms; }
.timing--celebrate { transition-duration: 1000ms; }
.timing--spring { transition-duration: 300ms; }
.timing--spring-slow { transition-duration: 600ms; }
)";
inline constexpr float kBlurSpeed = 25.0f;
inline constexpr float kAccel = kBlurSpeed / 0.1f;

// Tokens read once from kTimingSheet on a panel of their own.
class Tokens
{
public:
    // overrides: rules read after kTimingSheet.
    explicit Tokens(std::string_view overrides = {})
    {
        panel.SetSize({100, 100});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kTimingSheet, "cp-timing.css"));
        if (!overrides.empty())
            panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(overrides, "cp-timing-overrides.css"));
        motion = std::make_shared<Client::Feel::MotionTokens>(&panel.Root());
        motion->ResolveWhenReady([] {});
        for (int64_t ms = 0; ms < 100 && !motion->IsResolved(); ms += 16)
            panel.Update(ms);
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Client::Feel::MotionTokens> motion;
};

} // namespace Casino::Games::ColorPrediction::WheelTest
