// A subtree fading over frames keeps its pixels composed at full opacity: a frame that changes
// only its opacity paints them with it, one that changes a part composes only that part again,
// and a whole-pixel move of all of it moves them. What matters: every frame is the screen a new
// renderer composes from nothing (through a group of its own), and the pixels go once it is over.
#include "PaintTestSupport.h"
#include "Platform/Paint/ElementLayer.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Paint {
namespace {

using namespace Testing;

constexpr int kWidth = 120;
constexpr int kHeight = 80;
constexpr int kFrames = 12;
constexpr Ui::Rect kRowAt{10, 20, 100, 40};
// The row's own box and the rasters in it.
constexpr int kRowRasters = 7;

// A white screen with two translucent stripes under a bordered, rounded row holding a label, an
// avatar, a faded box with a child, a rounded clip with a child poking out of it and a dot; a
// translucent cap over the row's right end. The row may sit in a rounded clip that cuts its
// corners off, and the faded box may hold a child (it is then a faded group in the fading one).
struct FadeScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    Ui::Element* holder = nullptr;
    Ui::Element* row = nullptr;
    TextBox* label = nullptr;
    Ui::Element* nested = nullptr;
    Ui::Element* nestedChild = nullptr;
    Ui::Element* poking = nullptr;
    Ui::Element* dot = nullptr;

    FadeScene(bool clipped, bool nestedGroup)
    {
        panel->SetSize({kWidth, kHeight});
        panel->Root().SetLayout({0, 0, kWidth, kHeight});
        panel->Root().MutableComputed().BackgroundColor = kWhite;
        (void)AddBox(panel->Root(), {0, 25, kWidth, 10}, {0.1f, 0.3f, 0.9f, 0.5f});
        (void)AddBox(panel->Root(), {0, 45, kWidth, 10}, {0.9f, 0.3f, 0.1f, 0.5f});
        holder = &AddBox(panel->Root(), {0, 0, kWidth, kHeight}, kClear);
        if (clipped) {
            holder->SetLayout({14, 24, 92, 32});
            SetRadius(holder->MutableComputed(), 10);
            holder->MutableComputed().Overflow = Ui::Overflow::Hidden;
        }
        const Ui::Rect at{kRowAt.X - holder->Layout().X, kRowAt.Y - holder->Layout().Y, kRowAt.Width,
                          kRowAt.Height};
        row = &AddBox(*holder, at, {0.15f, 0.2f, 0.25f, 1});
        SetRadius(row->MutableComputed(), 12);
        SetBorder(row->MutableComputed(), 1, {0.2f, 0.8f, 0.5f, 0.3f});
        Ui::Element& avatar = AddBox(*row, {6, 6, 28, 28}, kYellow);
        SetRadius(avatar.MutableComputed(), 14);
        label = &AddBox<TextBox>(*row, {38, 4, 40, 14}, kClear, "Ravi won");
        label->MutableComputed().FontSize = 11;
        label->MutableComputed().Color = kWhite;
        nested = &AddBox(*row, {38, 20, 24, 14}, kRed);
        nested->MutableComputed().Opacity = 0.6f;
        if (nestedGroup) nestedChild = &AddBox(*nested, {6, 4, 24, 6}, kBlue);
        Ui::Element& clip = AddBox(*row, {66, 20, 16, 14}, kGreen);
        SetRadius(clip.MutableComputed(), 5);
        clip.MutableComputed().Overflow = Ui::Overflow::Hidden;
        poking = &AddBox(clip, {-4, -4, 12, 12}, kBlue);
        dot = &AddBox(*row, {86, 16, 7, 7}, {0.2f, 0.9f, 0.5f, 1});
        SetRadius(dot->MutableComputed(), 4);
        (void)AddBox(panel->Root(), {96, 10, 20, 60}, {0, 0.8f, 0.2f, 0.4f});
    }
    void MoveRow(float dx, float dy)
    {
        const Ui::Rect at = row->Layout();
        row->SetLayout({at.X + dx, at.Y + dy, at.Width, at.Height});
    }
};

struct FadeCase
{
    const char* name;
    bool clipped = false;
    // Applied to both trees before each frame, with the frame's number (the row fades in all along).
    std::function<void(FadeScene&, int)> change;
    int keptFrom = 2; // the first frame painting the row from kept pixels (-1: none, -2: not counted)
    std::vector<int> composedWholeAt = {}; // ...and later frames composing them whole again
    int comparedFrom = 0;                  // the first frame compared with the screen composed from nothing
    int spared =
        0; // how many fewer rasters a kept frame composes than a grouped one, at least (0: not checked)
};

void FadeIn(FadeScene& s, int frame)
{
    s.row->MutableComputed().Opacity = 0.1f + 0.07f * static_cast<float>(frame);
}

TEST(PanelRendererFadeTests, EveryFrameOfAFadeIsTheScreenComposedFromNothing)
{
    const std::vector<FadeCase> cases{
        // One paint of its pixels for all of the row's rasters.
        {"only the opacity changes", false, nullptr, 2, {}, 0, kRowRasters - 1},
        {"parts change mid-way", false,
         [](FadeScene& s, int frame) {
             if (frame == 4) s.label->SetText("Asha won");
             if (frame == 5) {
                 s.dot->MutableComputed().BackgroundColor = kRed;
                 s.dot->MarkDirtyRepaint();
             }
             if (frame == 6) s.nested->MutableComputed().Opacity = 0.9f;
             if (frame == 7) s.poking->SetLayout({-2, -3, 12, 12});
             if (frame == 8) s.nested->SetLayout({40, 22, 24, 14});
         }},
        // The dot of a feed row pulses all along: a small part changes every frame.
        {"a dot pulses in it", false,
         [](FadeScene& s, int frame) {
             s.dot->MutableComputed().Opacity = frame % 2 == 0 ? 0.3f : 0.8f;
             s.dot->MarkDirtyRepaint();
         }},
        // FIXME: the clip in it is keyed where it lies on the screen, so the clip's part (the
        // row's box, the clip and its child) is composed again on every move.
        {"it moves by whole pixels",
         false,
         [](FadeScene& s, int frame) {
             const float by = frame % 4 < 2 ? 1.0f : -1.0f;
             s.MoveRow(by, -by);
         },
         2,
         {},
         0,
         kRowRasters - 1 - 3},
        // Moves by fractions draw approximately while they last (each raster glides on its own),
        // so they are compared once it keeps still. They compose all of it again: a surface the
        // heap hands out at once is not kept over them, and is made once it keeps still...
        {"it moves by fractions of a pixel",
         false,
         [](FadeScene& s, int frame) {
             if (frame < 6) s.MoveRow(0.4f, 0.3f);
         },
         7,
         {},
         6},
        // ...while a large one keeps its surface, a little larger than it, all along.
        {"a large row moves by fractions of a pixel",
         false,
         [](FadeScene& s, int frame) {
             if (frame == 0) s.row->SetLayout({3, 1, 113, 77});
             if (frame > 0 && frame < 6) s.MoveRow(0.3f, 0.2f);
         },
         6,
         {},
         6},
        // An element comes and goes in it: its pixels are composed whole again.
        {"an element joins it and leaves",
         false,
         [](FadeScene& s, int frame) {
             if (frame == 4) (void)AddBox(*s.row, {20, 30, 30, 6}, kGreen);
             if (frame == 7) s.row->RemoveAt(s.row->ChildCount() - 1);
         },
         2,
         {4, 7}},
        // Composed through a clip with soft edges, a group takes their coverage twice: kept
        // pixels composed without it would not look so. Under a round clip every piece is soft...
        {"it fades under a round clip", true,
         [](FadeScene& s, int frame) {
             if (frame != 0) return;
             s.holder->SetLayout({34, 24, 32, 32});
             SetRadius(s.holder->MutableComputed(), 16);
         },
         -1},
        // ...while under a rounded one what lies between the corners is composed unclipped, and
        // only the corners' squares through the group.
        {"it fades under a rounded clip", true, nullptr},
        // The faded box is a group of its own, whose pixels may be kept too: not counted.
        {"a faded group in it changes", false,
         [](FadeScene& s, int frame) {
             if (frame == 4) s.nested->MutableComputed().Opacity = 0.8f;
             if (frame == 6) {
                 s.nestedChild->MutableComputed().BackgroundColor = kYellow;
                 s.nestedChild->MarkDirtyRepaint();
             }
             if (frame == 8) s.nestedChild->SetLayout({2, 2, 24, 6});
         },
         -2},
    };
    for (const FadeCase& row : cases) {
        SCOPED_TRACE(row.name);
        const bool nestedGroup = row.keptFrom == -2;
        FadeScene live(row.clipped, nestedGroup), twin(row.clipped, nestedGroup);
        PanelRenderer renderer;
        Surface target(kWidth, kHeight);
        (void)renderer.Render({live.panel}, target, 1);
        int groupedBlits = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            for (FadeScene* s : {&live, &twin}) {
                FadeIn(*s, frame);
                if (row.change) row.change(*s, frame);
            }
            (void)renderer.Render({live.panel}, target, 1);
            const RenderStats& stats = renderer.LastStats();
            if (frame == 0) groupedBlits = stats.Blitted;
            if (frame >= row.comparedFrom) {
                Surface full(kWidth, kHeight);
                PanelRenderer fresh;
                (void)fresh.Render({twin.panel}, full, 1);
                EXPECT_EQ(DifferingPixels(target, full), 0);
            }
            if (nestedGroup || std::ranges::find(row.composedWholeAt, frame) != row.composedWholeAt.end())
                continue;
            const bool kept = row.keptFrom >= 0 && frame >= row.keptFrom;
            EXPECT_EQ(stats.FadeKept > 0, kept);
            if (kept && row.spared > 0) {
                EXPECT_GE(groupedBlits - stats.Blitted, row.spared);
            }
        }
    }
}

TEST(PanelRendererFadeTests, APartChangingInAFadeIsComposedAloneIntoItsPixels)
{
    FadeScene live(false, false);
    PanelRenderer renderer;
    Surface target(kWidth, kHeight);
    (void)renderer.Render({live.panel}, target, 1);
    for (int frame = 0; frame < 4; ++frame) {
        FadeIn(live, frame);
        (void)renderer.Render({live.panel}, target, 1);
    }
    const int fadeOnly = renderer.LastStats().Blitted;
    FadeIn(live, 4);
    live.dot->MutableComputed().BackgroundColor = kRed;
    live.dot->MarkDirtyRepaint();
    (void)renderer.Render({live.panel}, target, 1);
    // The row's own box and the dot beneath and in the dot's bound, nothing else of the row.
    EXPECT_EQ(renderer.LastStats().FadeKept, 1);
    EXPECT_EQ(renderer.LastStats().Blitted, fadeOnly + 2);
}

const ElementLayer& LayerOf(const Ui::Element& element)
{
    return static_cast<const ElementLayer&>(*element.PaintState->Cache);
}

TEST(PanelRendererFadeTests, TheKeptPixelsGoOnceTheFadeIsOver)
{
    struct Ending
    {
        const char* name;
        float opacity;
        int renders; // after the fade's last frame, idle ones included
        bool kept;
    };
    constexpr int kKeep = static_cast<int>(PanelRenderer::FadeKeepRenders);
    for (const Ending& end : {Ending{"faded in", 1, 1, false}, Ending{"faded out", 0, kKeep + 1, false},
                              Ending{"paused half faded", 0.5f, kKeep, true},
                              Ending{"left half faded", 0.5f, kKeep + 2, false}}) {
        SCOPED_TRACE(end.name);
        FadeScene live(false, false);
        PanelRenderer renderer;
        Surface target(kWidth, kHeight);
        (void)renderer.Render({live.panel}, target, 1);
        for (int frame = 0; frame < 6; ++frame) {
            FadeIn(live, frame);
            (void)renderer.Render({live.panel}, target, 1);
        }
        const ElementLayer& layer = LayerOf(*live.row);
        ASSERT_NE(layer.Fade.Pixels, nullptr);
        const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(layer.Fade.Pixels.get()) *
                                                    cairo_image_surface_get_height(layer.Fade.Pixels.get()));
        const std::size_t during = renderer.ComposedPixelBytes();
        EXPECT_GE(during, bytes) << "they count among the composed pixels held";
        live.row->MutableComputed().Opacity = end.opacity;
        for (int i = 0; i < end.renders; ++i)
            (void)renderer.Render({live.panel}, target, 1);
        EXPECT_EQ(layer.Fade.Pixels != nullptr, end.kept);
        if (!end.kept) {
            EXPECT_LE(renderer.ComposedPixelBytes() + bytes, during);
        }
    }
}

// A lobby's row of wins: every few seconds it shows the next win and eases in from a little below
// while fading up (as the lobby does it: the entering class is added and taken off a frame
// later), its dot pulsing all along, over a screen whose ground and two washes keep still.
constexpr const char* kWinsSheet = R"(
.screen { width: 200px; height: 800px; background-color: #101830; }
.wash { position: absolute; left: 0px; top: 0px; width: 200px; height: 800px; background-color: rgba(40, 80, 200, 0.4); }
.wash.warm { background-color: rgba(200, 120, 40, 0.3); border-radius: 30px; }
.content { position: absolute; left: 0px; top: 0px; width: 200px; height: 800px; padding: 10px; background-color: #141c2c; }
.win { flex-direction: row; align-items: center; height: 40px; padding-left: 6px; padding-right: 8px;
       border-radius: 12px; background-color: #1a2433; border-width: 1px; border-color: rgba(57, 210, 127, 0.3);
       opacity: 1; translate: 0px 0px; transition: opacity 320ms ease-out, translate 320ms ease-out; }
.win.is-entering { opacity: 0; translate: 0px 6px; }
.avatar { width: 26px; height: 26px; border-radius: 13px; background-color: #e0b030; margin-right: 6px; }
.text { flex-grow: 1; }
.line { flex-direction: row; align-items: center; }
.dot { width: 7px; height: 7px; border-radius: 4px; background-color: #39d27f; margin-right: 4px;
       opacity: 1; transition: opacity 700ms ease-in-out; }
.dot.is-dim { opacity: 0.3; }
.who { width: 80px; height: 16px; font-size: 12px; color: #ffffff; }
.game { width: 90px; height: 14px; font-size: 10px; color: #a0a8b0; }
.amount { width: 44px; height: 18px; font-size: 13px; color: #f0d060; }
)";
// Tall enough for the row to count as a small part of it, as on a phone.
constexpr float kWinsWidth = 200;
constexpr float kWinsHeight = 800;
constexpr int64_t kWinFrameMs = 16;
constexpr int64_t kWinPeriodMs = 4200;
constexpr int64_t kPulseMs = 700;
// Frames from a new win until its row rests again (320 ms), with a few to spare.
constexpr int kEaseFrames = 24;

struct WinsScene
{
    std::shared_ptr<Ui::Panel> panel = std::make_shared<Ui::Panel>();
    Ui::Element* row = nullptr;
    Ui::Element* dot = nullptr;
    std::array<TextBox*, 3> texts{}; // who, game, amount
    int64_t nowMs = 0;

    WinsScene()
    {
        panel->SetSize({kWinsWidth, kWinsHeight});
        panel->Root().AddStyleSheet(Ui::StyleSheet::Parse(kWinsSheet, "wins.css"));
        Ui::Element& screen = Add(panel->Root(), "screen");
        (void)Add(screen, "wash");
        (void)Add(screen, "wash warm");
        Ui::Element& content = Add(screen, "content");
        row = &Add(content, "win");
        (void)Add(*row, "avatar");
        Ui::Element& text = Add(*row, "text");
        Ui::Element& line = Add(text, "line");
        dot = &Add(line, "dot");
        texts[0] = &AddText(line, "who", "Ravi won");
        texts[1] = &AddText(text, "game", "Lucky Seven");
        texts[2] = &AddText(*row, "amount", "250.00");
    }
    static Ui::Element& Add(Ui::Element& parent, std::string_view classes)
    {
        auto element = std::make_shared<Ui::Element>();
        for (std::size_t at = 0; at < classes.size();) {
            const std::size_t end = std::min(classes.find(' ', at), classes.size());
            element->AddClass(classes.substr(at, end - at));
            at = end + 1;
        }
        Ui::Element& ref = *element;
        parent.Add(std::move(element));
        return ref;
    }
    static TextBox& AddText(Ui::Element& parent, std::string_view className, std::string text)
    {
        auto element = std::make_shared<TextBox>(std::move(text));
        element->AddClass(className);
        TextBox& ref = *element;
        parent.Add(std::move(element));
        return ref;
    }
    // The next win, `frame` frames into its period (0 shows it), and the dot's pulse.
    void Step(int cycle, int frame)
    {
        if (frame == 0) {
            static constexpr std::array<std::array<const char*, 3>, 2> kWins{
                {{"Asha won", "Dragon Tiger", "1,200.00"}, {"Ravi won", "Lucky Seven", "250.00"}}};
            const auto& win = kWins[static_cast<std::size_t>(cycle) % kWins.size()];
            for (std::size_t i = 0; i < texts.size(); ++i)
                texts[i]->SetText(win[i]);
            row->AddClass("is-entering");
        }
        if (frame == 1) row->RemoveClass("is-entering");
        if (nowMs % kPulseMs < kWinFrameMs) dot->EnableClass("is-dim", !dot->HasClass("is-dim"));
        nowMs += kWinFrameMs;
        panel->Update(nowMs);
    }
};

// The live tree on a renderer that keeps what it can from frame to frame, and its twin, stepped
// alike and composed from nothing whenever compared.
struct WinsRun
{
    WinsScene live;
    WinsScene twin;
    PanelRenderer renderer;
    Surface target{static_cast<int>(kWinsWidth), static_cast<int>(kWinsHeight)};

    void Frame(int cycle, int frame)
    {
        live.Step(cycle, frame);
        twin.Step(cycle, frame);
        (void)renderer.Render({live.panel}, target, 1);
    }
    [[nodiscard]] int DiffersFromFresh() const
    {
        PanelRenderer fresh;
        Surface full(static_cast<int>(kWinsWidth), static_cast<int>(kWinsHeight));
        (void)fresh.Render({twin.panel}, full, 1);
        return DifferingPixels(target, full);
    }
};

constexpr int kCycleFrames = static_cast<int>(kWinPeriodMs / kWinFrameMs);

TEST(PanelRendererFadeTests, EveryFrameOfAnEnteringRowIsTheScreenComposedFromNothing)
{
    // While it eases in, the row lies on whole pixels both ways, so each frame can be compared.
    WinsRun run;
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int frame = 0; frame < kCycleFrames; ++frame) {
            run.Frame(cycle, frame);
            if (frame < kEaseFrames || frame % 40 == 0) {
                ASSERT_EQ(run.DiffersFromFresh(), 0) << "cycle " << cycle << " frame " << frame;
            }
        }
}

TEST(PanelRendererFadeTests, AnEnteringRowIsPaintedFromWhatItKeptCycleAfterCycle)
{
    WinsRun run;
    for (int frame = 0; frame < kCycleFrames; ++frame)
        run.Frame(0, frame);
    // The next win: its texts are drawn once, nothing in the row is drawn again as it eases in, and
    // nothing beneath it is composed into a raster of its own again (what lies beneath it is
    // the copy the last win left).
    int flattened = 0, drawnInMotion = 0, keptFrames = 0, fadedFrames = 0;
    for (int frame = 0; frame < kCycleFrames; ++frame) {
        run.Frame(1, frame);
        const RenderStats& stats = run.renderer.LastStats();
        flattened += stats.Flattened;
        if (frame > 0) drawnInMotion += stats.Rasterized;
        if (frame > 0 && frame < kEaseFrames && run.live.row->Computed().Opacity < 1) {
            ++fadedFrames;
            keptFrames += stats.FadeKept;
        }
    }
    EXPECT_EQ(flattened, 0);
    EXPECT_EQ(drawnInMotion, 0);
    ASSERT_GT(fadedFrames, 10);
    // Every frame, the first included, paints it from the pixels the last win left, composed
    // again only where it changed since.
    EXPECT_EQ(keptFrames, fadedFrames);
    // Left at rest for longer, it gives them back.
    const ElementLayer& row = LayerOf(*run.live.row);
    ASSERT_NE(row.Fade.Pixels, nullptr);
    for (uint64_t i = 0; i <= PanelRenderer::FadeKeepSmallRenders; ++i)
        (void)run.renderer.Render({run.live.panel}, run.target, 1);
    EXPECT_EQ(row.Fade.Pixels, nullptr);
}

} // namespace
} // namespace Platform::Paint
