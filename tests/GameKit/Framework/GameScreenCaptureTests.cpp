// The composed game screen as a player sees it: the standard tree built by the chrome from the
// shared layout, with a small sample stage (three sevens and a pick row), in the slip's idle, live
// and won phases, and the history strip alone in a game layer; rendered with the Cairo painter at
// the window's size and at 720 x 1280 and compared with committed references.
// CASINO_UPDATE_REFERENCE=1 rewrites the references (look at them before committing).

#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "FrameworkTestKit.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameKit/Framework/BetSlip.h"
#include "GameKit/Framework/GameHeader.h"
#include "GameKit/Framework/GameScreenBase.h"
#include "GameKit/Framework/GameScreenHost.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/IGameStage.h"
#include "GameKit/Framework/MultiplierReadout.h"
#include "GameKit/Framework/ResultBanner.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "ShellKit/Icons.h"
#include "TestNames.h"

#include "Platform/Paint/ReferenceImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Client::Framework {
namespace {

using Gallery::ScreenKit::Screen;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using WindowSize = Platform::Testing::CaptureSize;
using Platform::Testing::kPhone;
using Platform::Testing::kTall;

// Settling runs in steps of this size rather than in one jump, so transitions advance as they
// would frame by frame.
constexpr int64_t kFrameMs = 16;
// Past every entry transition of the strip and the banner (240 ms) and the bump.
constexpr int64_t kSettledMs = 800;

// Built from the path the compiler saw for this source, so the references are found whatever the
// working directory, as long as the source tree is still at that path when the test runs.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// The sample stage's own look: three gold sevens on felt and a row of picks in the controls.
constexpr std::string_view kSampleSheet = R"(
.sample { flex-direction: row; align-items: center; justify-content: center; }
.sample__reel {
    width: 86px; height: 118px; margin-left: 7px; margin-right: 7px; border-radius: 16px;
    align-items: center; justify-content: center;
    background-color: var(--card-face); border-width: 2px; border-color: var(--gold);
}
.sample__reel.is-lit { border-color: var(--gold-lit); background-color: #fff6dc; }
.sample__symbol { font-size: 64px; font-weight: bold; color: var(--suit-red); }
.sample__pick {
    flex-grow: 1; flex-basis: 0; height: 40px; margin-right: 8px; border-radius: 12px;
    align-items: center; justify-content: center;
    background-color: var(--surface-1); border-width: 1px; border-color: var(--line);
}
.sample__pick.is-last { margin-right: 0; }
.sample__pick.is-active { background-color: rgba(233, 185, 73, 0.16); border-color: var(--gold); }
.sample__pick-label { font-size: 13px; font-weight: bold; letter-spacing: 1px; color: var(--ink-dim); }
.sample__pick.is-active .sample__pick-label { color: var(--gold-lit); }
.sample-controls { flex-grow: 1; flex-direction: row; margin-bottom: 12px; }
)";

// A stage of three reels and three picks; it fills the figures the framework leaves to it.
class SevensStage final : public IGameStage
{
public:
    // The screen is given a null config in the capture test, so its title and accent class come
    // from here.
    [[nodiscard]] std::optional<GameIdentity> Identity() const override
    {
        return GameIdentity{"lucky_sevens", "Lucky Sevens", "accent-sevens"};
    }
    // Returns the reels for the screen to place in the stage, but adds the pick row to the
    // controls itself, since only one tree can be returned.
    std::shared_ptr<Element> Build(const GameStageContext& context) override
    {
        // ShowPayout, Readout and Win all work through this copy, so none of them may be called
        // before the screen has been mounted.
        _context = context;
        auto reels = std::make_shared<Element>();
        reels->AddClass("sample");
        reels->AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSampleSheet, "sample.css"));
        for (int i = 0; i < 3; ++i) {
            auto reel = std::make_shared<Element>();
            reel->AddClass("sample__reel");
            auto symbol = std::make_shared<Label>();
            symbol->AddClass("sample__symbol");
            symbol->SetText("7");
            reel->Add(symbol);
            reels->Add(reel);
            // Kept so that Win can light the reels later without searching the tree.
            _reels.push_back(reel);
        }
        // A layout may have no controls element; the stage then shows its reels without picks.
        if (context.Controls) {
            auto picks = std::make_shared<Element>();
            picks->AddClass("sample-controls");
            // Attached a second time because the picks sit under the controls, outside the reels'
            // subtree, where the first sheet does not reach.
            picks->AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSampleSheet, "sample.css"));
            for (std::string_view pick : {"UNDER 7", "LUCKY 7", "OVER 7"}) {
                auto button = std::make_shared<Platform::Ui::Button>();
                button->AddClass("sample__pick");
                if (pick == "LUCKY 7") button->AddClass("is-active");
                // Removes the right margin of the last pick, so that the row ends flush with the
                // edge instead of leaving an 8px gap.
                if (pick == "OVER 7") button->AddClass("is-last");
                auto label = std::make_shared<Label>();
                label->AddClass("sample__pick-label");
                label->SetText(std::string(pick));
                button->Add(label);
                picks->Add(button);
            }
            context.Controls->Add(picks);
        }
        return reels;
    }
    void OnShown() override {}
    void OnHidden() override {}
    // Keeps the payout figure in step with the stake: raising the stake to 250 in the live scene
    // makes it 250 x 2.40 = 600 with no further call.
    void OnStakeChanged(const Decimal& stake) override { ShowPayout(stake); }
    void OnPrimaryAction(BetSlipPhase) override {}

    void ShowPayout(const Decimal& stake)
    {
        // Looks the label up on each call and does nothing if the layout has none, so there is no
        // pointer to go stale.
        if (auto payout = _context.Screen->Root()->Q<Label>("slip-payout"))
            payout->SetText(Feel::Money::Amount(stake * Decimal::Parse("2.40")));
    }
    // The value is shown as given and also parsed to choose the heat tier, so it must be a plain
    // decimal such as "1.58", with no sign or suffix.
    void Readout(std::string_view value, std::string_view status, bool idle)
    {
        const auto& readout = *_context.Readout;
        readout.Value()->SetText(std::string(value));
        readout.Status()->SetText(std::string(status));
        readout.Root()->EnableClass("is-idle", idle);
        Feel::MultiplierHeat::ApplyTier(readout.Root().get(),
                                        Feel::MultiplierHeat::TierOf(Decimal::Parse(value)));
    }
    // Puts the banner straight into its won state by setting classes and texts, so the picture
    // does not depend on how a real round would raise it. The amount is shown as passed, so the
    // caller supplies the plus sign.
    void Win(std::string_view amount)
    {
        const ResultBanner& banner = *_context.Banner;
        banner.Root()->AddClass(ResultBanner::ClassOf(ResultVerdict::Won));
        banner.Root()->AddClass("is-shown");
        banner.VerdictLabel()->SetText(banner.WonVerdict);
        Shell::Icons::Apply(banner.Icon().get(), Shell::IconGlyph::Trophy);
        banner.Detail()->SetText("Three sevens \u00b7 2.40x");
        banner.Amount()->SetText(std::string(amount));
        for (const auto& reel : _reels)
            reel->AddClass("is-lit");
    }

private:
    // Empty until Build fills it. It also shares ownership of the parts it refers to, so they last
    // as long as this stage does.
    GameStageContext _context;
    std::vector<std::shared_ptr<Element>> _reels;
};

// Selects which slip phase, readout and banner the capture test sets up before it renders.
enum class Scene
{
    Idle,
    Live,
    Won
};

// The stem and the size's tag together name the reference file, so two rows may share a stem only
// if their sizes differ.
struct ScreenCase
{
    std::string_view Why;
    Scene Shown;
    std::string_view Stem;
    WindowSize Size;
};

class GameScreenCapture : public ::testing::TestWithParam<ScreenCase>
{
protected:
    Testing::HapticsRecorder haptics;
};

TEST_P(GameScreenCapture, LooksAsItsReference)
{
    const ScreenCase& row = GetParam();
    // Layout and styles are loaded from the assets folder, so without it the test stops here with
    // a clear message instead of a failed load further on.
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    // Has to be a named local: an unnamed temporary would be gone at the end of this statement,
    // before anything had been loaded or drawn.
    const Gallery::ScreenKit::FailOnLog quiet;
    // Makes each case load the document anew instead of reusing one that an earlier test left in
    // the cache.
    Platform::Ui::UiDocument::ClearCache();
    const auto document = Platform::Host::Resources::LoadDocument(GameScreenHost::kDocumentPath);
    ASSERT_TRUE(document);
    auto container = document->Instantiate(screen.Root());
    // Lets the container take up the whole window height. Otherwise it would shrink to its content
    // and the dock could not rest on the bottom edge, as checked below.
    container->Style().SetFlexGrow(1.0f);

    auto stage = std::make_shared<SevensStage>();
    GameScreenBase game(stage, nullptr);
    game.Mount(container.get());
    ASSERT_TRUE(game.IsMounted());

    // What a round's feed would have told the screen by now.
    game.Header()->AmountLabel()->SetText(Feel::Money::BalanceFigure(Decimal::Parse("2450")));
    game.Slip()->SetBalance(Decimal::Parse("2450"));
    // Mounting does not report the starting stake to the stage, so the first payout is filled in
    // by hand: 100 x 2.40 = 240.
    stage->ShowPayout(game.Slip()->Stake());
    // Nine entries, which stay under the usual twelve, so none is dropped from the strip.
    for (std::string_view m : {"1.24", "3.80", "1.00", "12.50", "2.40", "1.62", "26.00", "1.08", "5.10"})
        game.History()->PushMultiplier(Decimal::Parse(m));
    switch (row.Shown) {
    case Scene::Idle:
        stage->Readout("1.00", "PICK AND PLACE YOUR BET", true);
        break;
    case Scene::Live:
        // The stage hears this change and updates the payout. The amount to collect below follows
        // from it too: 250 at 1.58x is 395.
        game.Slip()->SetStake(Decimal(250));
        game.Slip()->SetPhase(BetSlipPhase::Live);
        game.Slip()->SetActionText(game.Slip()->CollectLabel, Feel::Money::Amount(Decimal::Parse("395")));
        stage->Readout("1.58", "REELS SPINNING", false);
        break;
    case Scene::Won:
        game.Slip()->SetPhase(BetSlipPhase::Won);
        // Agrees with the other figures in the scene: the stake is still 100 and the readout says
        // 2.40, which gives 240 here and "+240" in the banner.
        game.Slip()->SetActionText(game.Slip()->WonLabel, Feel::Money::Amount(Decimal::Parse("240")));
        stage->Readout("2.40", "ROUND SETTLED", false);
        stage->Win("+" + Feel::Money::Amount(Decimal::Parse("240")));
        break;
    }
    // Steps from 0 to 800 ms inclusive, 51 updates in all, so the entry transitions have ended and
    // the picture no longer depends on the moment it is taken.
    for (int64_t ms = 0; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    // What must hold whatever the pixels: the dock rests on the bottom edge, every control is
    // thumb-sized and inside the window, and the strip sits between the stage and the dock.
    const auto width = static_cast<float>(row.Size.Width);
    // Bounds are read only after the updates and the render, when layout has been done. One pixel
    // of tolerance allows for rounding.
    const auto dock = game.Parts().Dock->WorldBound();
    EXPECT_NEAR(dock.Bottom(), static_cast<float>(row.Size.Height), 1.0f);
    for (std::string_view name : {"slip-minus", "slip-plus", "slip-action", "game-back", "balance-pill"}) {
        // Q is dereferenced unchecked, so renaming one of these elements in the layout crashes the
        // test instead of failing an expectation. Only the height is held to 36; sideways, the box
        // just has to stay within the window.
        const auto box = game.Root()->Q(name)->WorldBound();
        EXPECT_GE(box.Height, 36.0f) << name;
        EXPECT_GE(box.X, 0.0f) << name;
        EXPECT_LE(box.Right(), width) << name;
    }
    const auto strip = game.Root()->Q("history-strip")->WorldBound();
    EXPECT_GE(strip.Y, game.Parts().Stage->WorldBound().Bottom());
    EXPECT_LE(strip.Bottom(), dock.Y);

    const std::string file = std::string(row.Stem) + "-" + std::string(row.Size.Tag) + ".png";
    // Saved before the comparison, so the rendered picture is there to look at even when it does
    // not match.
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

// Each scene is drawn at both sizes. Both rows of a scene share a stem, and the size's tag keeps
// their files apart.
INSTANTIATE_TEST_SUITE_P(Cases, GameScreenCapture,
                         ::testing::Values(ScreenCase{"idle phone", Scene::Idle, "game-screen-idle", kPhone},
                                           ScreenCase{"idle tall", Scene::Idle, "game-screen-idle", kTall},
                                           ScreenCase{"live phone", Scene::Live, "game-screen-live", kPhone},
                                           ScreenCase{"live tall", Scene::Live, "game-screen-live", kTall},
                                           ScreenCase{"won phone", Scene::Won, "game-screen-won", kPhone},
                                           ScreenCase{"won tall", Scene::Won, "game-screen-won", kTall}),
                         TestNames::From(&ScreenCase::Why));

// The strip alone in a game layer, in its four looks: empty, multipliers, verdicts and loading.
std::string StripLayer()
{
    std::string strips;
    for (std::string_view name : {"strip-empty", "strip-multipliers", "strip-verdicts", "strip-loading"}) {
        // Dropping the first six characters removes "strip-", so "strip-verdicts" is captioned
        // "verdicts". The full name is the prefix for the "-items" and "-empty" children, which is
        // how each strip finds its own parts; the empty one therefore ends up with a child called
        // "strip-empty-empty".
        strips += R"(<Label class="caption" text=")" + std::string(name.substr(6)) + R"("/>
    <VisualElement name=")" +
                  std::string(name) +
                  R"(" class="history-strip" picking-mode="ignore">
      <Label class="history-strip__label" text="LAST"/>
      <VisualElement name=")" +
                  std::string(name) + R"(-items" class="history-strip__items"/>
      <Label name=")" +
                  std::string(name) + R"(-empty" class="history-strip__empty" text="no rounds yet"/>
    </VisualElement>
)";
    }
    // Loads the same style files a game screen would use and puts the strips under the theme's
    // classes, because the variables in their colours are resolved from there.
    return R"(<UI>
  <Style src="UI/Theme/Theme.css"/>
  <Style src="UI/Feel/Motion.css"/>
  <Style src="UI/Feel/Celebration.css"/>
  <Style src="UI/Framework/GameScreen.css"/>
  <VisualElement name="layer" class="theme-root game-layer game-screen" style="padding-top: 24px">
    )" + strips +
           R"(  </VisualElement>
</UI>)";
}

// Styles only the captions, which are not part of a real screen. The colour is a theme variable,
// so the sheet must be attached inside the themed layer.
constexpr std::string_view kCaptionSheet = R"(
.caption { margin-left: 20px; margin-top: 18px; font-size: 11px; font-weight: bold; letter-spacing: 1.6px;
           color: var(--ink-faint); }
)";

struct StripCase
{
    std::string_view Why;
    WindowSize Size;
};

class HistoryStripCapture : public ::testing::TestWithParam<StripCase>
{
};

// Binds the four strips by name, puts each in its own state, lets them settle and then compares
// one picture that holds them all.
TEST_P(HistoryStripCapture, LooksAsItsReference)
{
    const StripCase& row = GetParam();
    ASSERT_TRUE(Platform::Host::Resources::Root()) << "no assets folder";
    Screen screen(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    // Parsed from a string rather than loaded as a resource, so the resolver is needed to fetch
    // the style files the markup refers to.
    const auto document = Platform::Ui::UiDocument::Parse(StripLayer(), "StripLayer.xml",
                                                          Platform::Host::Resources::TextResolver());
    ASSERT_TRUE(document);
    auto container = document->Instantiate(screen.Root());
    container->Style().SetFlexGrow(1.0f);
    Element* layer = container->Q("layer");
    layer->AddStyleSheet(Platform::Ui::StyleSheet::Parse(kCaptionSheet, "caption.css"));

    auto multipliers = HistoryStrip::Bind(layer, nullptr, "strip-multipliers");
    // Pairs such as 1.49 and 1.50, 4.99 and 5.00, or 19.99 and 20.00 put neighbouring values side
    // by side, so a shifted colour boundary changes the picture.
    for (std::string_view m : {"0.00", "1.10", "1.49", "1.50", "4.99", "5.00", "19.99", "20.00", "148.35"})
        multipliers.PushMultiplier(Decimal::Parse(m));
    auto verdicts = HistoryStrip::Bind(layer, nullptr, "strip-verdicts");
    // Seven entries are pushed below into room for six, so this strip also shows overflow, and the
    // child count after the render must be 6.
    verdicts.SetCapacity(6);
    verdicts.PushVerdict("LOSS", false);
    verdicts.PushVerdict("WIN", true);
    verdicts.PushNeutral("PUSH");
    verdicts.PushVerdict("LOSS", false);
    verdicts.PushVerdict("DRAGON", true);
    verdicts.PushVerdict("TIGER", false);
    verdicts.PushVerdict("WIN", true);
    auto loading = HistoryStrip::Bind(layer, nullptr, "strip-loading");
    for (std::string_view n : {"7", "12", "3", "9"})
        loading.PushNeutral(n);
    // Set after the pushes, so the strip is drawn in its loading look while it already holds
    // entries.
    loading.SetLoading(true);
    // Bound but given no entries, which leaves its "no rounds yet" label showing.
    auto empty = HistoryStrip::Bind(layer, nullptr, "strip-empty");
    ASSERT_TRUE(empty.IsPresent() && multipliers.IsPresent() && verdicts.IsPresent() && loading.IsPresent());

    for (int64_t ms = 0; ms <= kSettledMs; ms += kFrameMs)
        screen.UpdateAt(ms);
    const Platform::Paint::Surface& shot = screen.Render();

    EXPECT_EQ(layer->Q("strip-verdicts-items")->ChildCount(), 6u);
    // The placeholder's display is read from the resolved style, so the check covers the style
    // sheet as well as the class changes: visible on the empty strip, hidden on one with entries.
    EXPECT_EQ(layer->Q("strip-empty-empty")->Resolved().Display(), Platform::Ui::Display::Flex);
    EXPECT_EQ(layer->Q("strip-verdicts-empty")->Resolved().Display(), Platform::Ui::Display::None);

    // All four looks share one picture, so there is one reference for each size.
    const std::string file = "history-strip-" + std::string(row.Size.Tag) + ".png";
    screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(Cases, HistoryStripCapture,
                         ::testing::Values(StripCase{"phone", kPhone}, StripCase{"tall", kTall}),
                         TestNames::From(&StripCase::Why));

} // namespace
} // namespace Casino::Client::Framework
