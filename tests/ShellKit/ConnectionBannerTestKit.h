#pragma once

#include "Net/Realtime/SocketClientTestSupport.h"
#include "ShellKit/ConnectionBanner.h"
#include "ShellKit/SafeArea.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Shell::KitTest {

// The pill's second transition time paces the grace of a drop and the stay of "Back online"
// (3 x 200 ms each); the dot's first paces its blink (100 ms); the pill's first is its fade and
// paces nothing.
inline constexpr std::string_view kBannerSheet = R"(
.conn { transition-duration: 50ms, 200ms; }
.conn__dot { transition-duration: 100ms; }
)";
inline constexpr int64_t kDwellMs = 600;
inline constexpr int64_t kGraceMs = 600;
inline constexpr int64_t kBlinkMs = 100;

// A realtime client of the network tests' world (scripted sockets, manual clock) and a banner
// on a panel of its own, the panel updated at the manual clock's time.
class BannerFixture : public Net::Testing::SocketClientTest
{
protected:
    BannerFixture()
    {
        ConnectionBanner::ResetForTests();
        SafeArea::ResetForTests();
        panel.SetSize({390, 844});
        MakeClient();
    }
    ~BannerFixture() override
    {
        banner.reset();
        ConnectionBanner::ResetForTests();
        SafeArea::ResetForTests();
    }

    // The banner on the panel's root with the sheet, styled once.
    ConnectionBanner& Build(std::string_view css = kBannerSheet)
    {
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "banner.css"));
        banner = std::make_unique<ConnectionBanner>(&panel.Root(), client);
        subscriptions.push_back(
            banner->OnlineChanged.Subscribe([this](bool online) { changes.push_back(online); }));
        Update();
        return *banner;
    }
    // The panel at the manual clock's now (after the realtime loop ran what was due).
    void Update() { panel.Update(loop.Clock().ElapsedMs()); }
    // Time moves for both the realtime client and the UI, one 16 ms frame at a time.
    void Wait(int64_t ms)
    {
        for (int64_t left = ms; left > 0;) {
            const int64_t step = std::min<int64_t>(left, 16);
            loop.Advance(step);
            left -= step;
            Update();
        }
    }

    // A drop that outlasts its grace: the pill says "Reconnecting…" from the end of this call.
    void Drop()
    {
        client->Disconnected.Raise();
        Wait(kGraceMs);
    }

    [[nodiscard]] bool Visible() const { return banner->Pill()->HasClass("is-visible"); }
    [[nodiscard]] bool OnlineLook() const { return banner->Pill()->HasClass("conn--online"); }
    [[nodiscard]] std::string Text() const { return banner->Text()->Text(); }
    [[nodiscard]] bool Dim() const { return banner->Dot()->HasClass("is-dim"); }

    Platform::Ui::Panel panel;
    std::unique_ptr<ConnectionBanner> banner;
    std::vector<bool> changes;
};

} // namespace Casino::Shell::KitTest
