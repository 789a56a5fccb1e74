#include "Games/SlotsLantern/SlotsCabinet.h"

#include "GameArt/ArtTestKit.h"
#include "Games/SlotsLantern/SlotsCabinetGlass.h"
#include "Games/SlotsLantern/SlotsCabinetShell.h"
#include "Games/SlotsLantern/SlotsMarqueeSign.h"
#include "Games/SlotsLantern/SlotsNightBand.h"
#include "Games/SlotsLantern/SlotsWorldBackdrop.h"
#include "Games/SlotsLantern/SlotsWorldFrame.h"
#include "Platform/Ui/Tree/Element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;
using Platform::Ui::Element;

// A slot screen's layout in small: the stage holds a title sign, the night strip and the cabinet
// with its reels; the slip holds the spin button, two steppers and a row of quick stakes.
struct CabinetWorld
{
    CabinetWorld()
    {
        for (auto* e : {&stage, &marquee, &night, &cabinet, &reels, &spin, &minus, &plus, &quick})
            *e = std::make_shared<Element>();
        stage->Add(marquee);
        stage->Add(night);
        stage->Add(cabinet);
        cabinet->Add(reels);
        for (int i = 0; i < 3; ++i) {
            quickButtons.push_back(std::make_shared<Element>());
            quick->Add(quickButtons.back());
        }
        auto title = std::make_shared<Element>();
        title->SetName("title");
        marquee->Add(title);
        world.Add(stage);
    }

    [[nodiscard]] SlotsCabinetHosts Hosts(bool lantern) const
    {
        return {stage.get(),
                cabinet.get(),
                marquee.get(),
                lantern ? night.get() : nullptr,
                lantern ? reels.get() : nullptr,
                spin.get(),
                {minus.get(), plus.get()},
                quick.get()};
    }

    Testing::PaintWorld world{""};
    std::shared_ptr<Element> stage, marquee, night, cabinet, reels, spin, minus, plus, quick;
    std::vector<std::shared_ptr<Element>> quickButtons;
};

template <typename T> int CountOf(const Element& host)
{
    int n = 0;
    for (const auto& child : host.Children())
        if (dynamic_cast<T*>(child.get())) ++n;
    return n;
}

TEST(SlotsCabinetTest, MountsEachLayerWhereTheLayoutExpectsIt)
{
    for (const bool lantern : {true, false}) {
        SCOPED_TRACE(lantern ? "lantern" : "themed");
        CabinetWorld w;
        SlotsCabinet cabinet;
        cabinet.Mount(SlotsWorld::SuperOver, w.Hosts(lantern));
        ASSERT_TRUE(cabinet.Mounted());
        // Backdrop behind everything on the stage, the frame over the cabinet's edges.
        EXPECT_EQ(w.stage->Children().front().get(), cabinet.Backdrop());
        EXPECT_EQ(w.stage->Children().back().get(), cabinet.Frame());
        // The shell behind the reels, the glass over them (the drum beneath the glass).
        EXPECT_EQ(w.cabinet->Children().front().get(), cabinet.Shell());
        EXPECT_EQ(w.cabinet->Children().back().get(), cabinet.Glass());
        EXPECT_EQ(w.marquee->Children().front().get(), cabinet.Marquee());
        EXPECT_EQ(cabinet.NightBand() != nullptr, lantern);
        EXPECT_EQ(cabinet.Drum() != nullptr, lantern);
        if (lantern) {
            EXPECT_EQ(w.night->Children().front().get(), cabinet.NightBand());
            EXPECT_EQ(w.cabinet->IndexOf(*cabinet.Drum()), static_cast<int>(w.cabinet->ChildCount()) - 2);
        } else {
            EXPECT_EQ(w.night->ChildCount(), 0u);
        }
        EXPECT_TRUE(cabinet.Backdrop()->HasClass("sl-world--cricket"));
        EXPECT_TRUE(cabinet.Frame()->HasClass("sl-screen__frame"));
        EXPECT_TRUE(cabinet.Shell()->HasClass("sl-screen__cabinet-shell"));
        EXPECT_TRUE(cabinet.Glass()->HasClass("sl-screen__glass"));
        EXPECT_TRUE(cabinet.Marquee()->HasClass("sl-screen__marquee-sign"));
        // Every control glossed once: the spin button as the call to action.
        ASSERT_EQ(CountOf<SlotsControlGloss>(*w.spin), 1);
        EXPECT_TRUE(w.spin->Children().front()->HasClass("sl-screen__gloss--cta"));
        for (const auto& control :
             {w.minus, w.plus, w.quickButtons[0], w.quickButtons[1], w.quickButtons[2]}) {
            ASSERT_EQ(CountOf<SlotsControlGloss>(*control), 1);
            EXPECT_TRUE(control->Children().front()->HasClass("sl-screen__gloss--control"));
        }
    }
}

TEST(SlotsCabinetTest, ARemountReplacesEveryLayerAndKeepsOneGlossPerControl)
{
    CabinetWorld w;
    SlotsCabinet cabinet;
    cabinet.Mount(SlotsWorld::LanternNights, w.Hosts(true));
    const auto stageCount = w.stage->ChildCount(), cabinetCount = w.cabinet->ChildCount();
    // Kept alive here so that the new backdrop cannot take its address.
    const auto firstBackdrop = cabinet.Backdrop()->Self();
    cabinet.Mount(SlotsWorld::Volt77, w.Hosts(true));
    EXPECT_NE(cabinet.Backdrop(), firstBackdrop.get());
    EXPECT_EQ(firstBackdrop->Parent(), nullptr);
    EXPECT_TRUE(cabinet.Backdrop()->HasClass("sl-world--volt77"));
    EXPECT_EQ(w.stage->ChildCount(), stageCount);
    EXPECT_EQ(w.cabinet->ChildCount(), cabinetCount);
    EXPECT_EQ(CountOf<SlotsWorldBackdrop>(*w.stage), 1);
    EXPECT_EQ(CountOf<SlotsNightBand>(*w.night), 1);
    EXPECT_EQ(CountOf<SlotsMarqueeSign>(*w.marquee), 1);
    EXPECT_EQ(CountOf<SlotsControlGloss>(*w.spin), 1);
    cabinet.Unmount();
    EXPECT_FALSE(cabinet.Mounted());
    EXPECT_EQ(CountOf<SlotsWorldBackdrop>(*w.stage) + CountOf<SlotsWorldFrame>(*w.stage), 0);
    EXPECT_EQ(CountOf<SlotsCabinetShell>(*w.cabinet) + CountOf<SlotsGlassSheen>(*w.cabinet) +
                  CountOf<SlotsDrumGlass>(*w.cabinet),
              0);
    EXPECT_EQ(w.night->ChildCount(), 0u);
}

TEST(SlotsCabinetTest, WithoutAStageOrACabinetNothingIsMountedAtAll)
{
    for (const bool dropStage : {true, false}) {
        CabinetWorld w;
        auto hosts = w.Hosts(true);
        (dropStage ? hosts.Stage : hosts.Cabinet) = nullptr;
        SlotsCabinet cabinet;
        cabinet.Mount(SlotsWorld::LanternNights, hosts);
        EXPECT_FALSE(cabinet.Mounted());
        EXPECT_EQ(w.spin->ChildCount(), 0u);
        EXPECT_EQ(w.marquee->ChildCount(), 1u);
        // Driving an empty cabinet is harmless.
        cabinet.Advance(0.016f);
        cabinet.Charge();
        cabinet.Flare(HeatTier::Max);
        cabinet.SetAnimated(false);
    }
}

TEST(SlotsCabinetTest, TheLitLayersRunTogether)
{
    CabinetWorld w;
    SlotsCabinet cabinet;
    cabinet.Mount(SlotsWorld::DiwaliRockets, w.Hosts(true));
    const std::vector<const SlotsLitClock*> clocks{&cabinet.Backdrop()->Clock(), &cabinet.Frame()->Clock(),
                                                   &cabinet.NightBand()->Clock(), &cabinet.Shell()->Clock(),
                                                   &cabinet.Marquee()->Clock()};
    cabinet.Charge();
    for (const auto* clock : clocks)
        EXPECT_FLOAT_EQ(clock->ChargeLevel(), 1.0f);
    cabinet.Flare(HeatTier::Max);
    for (const auto* clock : clocks)
        EXPECT_FLOAT_EQ(clock->FlareLevel(), 1.0f);
    cabinet.Advance(0.1f);
    for (const auto* clock : clocks) {
        EXPECT_LT(clock->ChargeLevel(), 1.0f);
        EXPECT_LT(clock->FlareLevel(), 1.0f);
    }
    cabinet.SetAnimated(false);
    for (const auto* clock : clocks)
        EXPECT_FALSE(clock->Animated);
}

// The lit layers repaint together on one beat, twenty times a second, and show a spin's charge
// and a win's flare at the beat after the frame of the call (the tap's or the win's, each a costly
// frame already): frame 0 here is the one the call was made in.
TEST(SlotsCabinetTest, TheLitLayersRepaintTogetherOnOneBeatAndShowAChargeOrAFlareThere)
{
    CabinetWorld w;
    SlotsCabinet cabinet;
    cabinet.Mount(SlotsWorld::LanternNights, w.Hosts(true));
    const std::vector<std::pair<const char*, Element*>> layers{
        {"backdrop", &cabinet.Backdrop()->Layer(SceneLayer::Over)},
        {"frame", cabinet.Frame()},
        {"night", cabinet.NightBand()},
        {"marquee", cabinet.Marquee()},
        {"shell", cabinet.Shell()}};
    const auto clean = [&] {
        for (const auto& [name, paints] : layers)
            paints->ClearRepaintDirty();
    };
    struct Case
    {
        const char* Why;
        std::function<void()> Call;
        // The shell repaints only while a charge or flare fades: a charge fades within the second,
        // a flare (the win's, still lit at the next spin) over two.
        bool ShellAllAlong;
    };
    const Case cases[] = {
        {"a spin charging", [&] { cabinet.Charge(); }, false},
        {"a win flaring", [&] { cabinet.Flare(HeatTier::Max); }, true},
        {"the next spin", [&] { cabinet.Charge(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        clean();
        c.Call();
        for (const auto& [name, paints] : layers)
            EXPECT_FALSE(paints->IsRepaintDirty()) << name << " in the frame of the call";
        std::map<std::string, int> repaints;
        for (int frame = 0; frame < 60; ++frame) {
            cabinet.Advance(1.0f / 60.0f);
            std::vector<std::string> drawn;
            for (const auto& [name, paints] : layers) {
                if (!paints->IsRepaintDirty()) continue;
                paints->ClearRepaintDirty();
                drawn.emplace_back(name);
                ++repaints[name];
            }
            if (drawn.empty()) continue;
            EXPECT_EQ(frame % 3, 1) << "frame " << frame;
            // Every ambient layer in the beat's frame, the shell with them while it runs.
            EXPECT_GE(drawn.size(), layers.size() - 1) << "frame " << frame;
        }
        for (const auto& [name, paints] : layers) {
            if (paints == cabinet.Shell() && !c.ShellAllAlong) {
                EXPECT_GT(repaints[name], 0) << name;
                EXPECT_LT(repaints[name], 20) << name;
            } else {
                EXPECT_EQ(repaints[name], 20) << name;
            }
        }
    }
}

} // namespace
} // namespace Casino::Games::SlotsLantern
