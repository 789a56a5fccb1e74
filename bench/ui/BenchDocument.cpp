/*
 * Builds a repeatable screen for the UI benchmarks: texts, limits and colours come from element
 * indices, so each Build yields the same tree. Build makes the root, then a Builder appends the
 * header, the rows of tiles and the wins list in that order, counting each element and noting in
 * Items the ones to toggle. Items holds plain pointers into the tree that Root owns, so they are
 * good only while their elements stay in it. With the present constants that makes 962 elements
 * and 497 items.
 */
#include "BenchDocument.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using namespace Platform::Ui;

namespace {

// Selectors match the class names passed to Box, Text and Tinted below, so a rename has to be made
// in both places. The builder never sets hot: OneClassChangeFrame in UiBench.cpp toggles it on the
// items. A zero flex-basis with equal growth gives the four tiles of a row the same width whatever
// their texts.
constexpr const char* kSheet = R"(
.bench { flex-grow: 1; background-color: #10141c; padding: 8px; }
Label { font-size: 11px; color: #e6edf3; }
.header { flex-direction: row; align-items: center; padding: 6px; margin-bottom: 6px;
          background-color: #161b22; border-radius: 8px; }
.header .title { font-size: 18px; font-weight: bold; flex-grow: 1; }
.header .balance { font-size: 14px; color: #ffd866; margin-left: 8px; }
.header .action { padding: 4px 8px; margin-left: 6px; border-radius: 10px; border: 1px #2e3a50; }
.grid-row { flex-direction: row; margin-bottom: 4px; }
.tile { flex-grow: 1; flex-basis: 0; margin-right: 4px; padding: 4px; border-radius: 6px;
        border-width: 1px; border-color: #2e3a50; border-top-color: #1f6feb; }
.tile > .tile-head { flex-direction: row; align-items: center; }
.tile-head .icon { width: 16px; height: 16px; margin-right: 4px; }
.tile-head .name { font-size: 12px; font-weight: bold; }
.tile-body { margin-top: 2px; }
.tile-body .subtitle { color: #9da7b3; font-size: 10px; }
.chips { flex-direction: row; flex-wrap: wrap; margin-top: 2px; }
.chips .chip { padding: 1px 4px; margin-right: 2px; margin-bottom: 2px; border-radius: 7px; }
.chip Label { font-size: 9px; }
.tile-foot { flex-direction: row; justify-content: space-between; align-items: center; margin-top: 2px; }
.tile-foot .players { font-size: 9px; color: #9da7b3; }
.tile-foot .badge { width: 10px; height: 10px; border-radius: 5px; }
.wins { margin-top: 4px; padding: 4px; background-color: #161b22; border-radius: 8px; }
.win { flex-direction: row; align-items: center; padding: 2px; border-bottom-width: 1px;
       border-bottom-color: #21262d; }
.win .avatar { width: 14px; height: 14px; border-radius: 7px; margin-right: 6px; }
.win .who { flex-grow: 1; }
.win .amount { color: #3fb950; margin-left: 6px; }
.win .when { color: #9da7b3; font-size: 9px; margin-left: 6px; }
.hot { background-color: #e5534b; border-color: #ffffff; }
Label.hot { color: #ffd866; }
)";

// These lists are indexed modulo their size, so they may change length but not become empty. A
// declared count above the number of names would leave blank entries at the end.
constexpr std::array<std::string_view, 12> kGames = {
    "Roulette", "Lightning Dice", "Teen Patti", "Andar Bahar", "Blackjack VIP", "Crazy Wheel",
    "Baccarat", "Dragon Tiger",   "Sic Bo",     "Mega Ball",   "Monopoly Live", "Poker",
};
constexpr std::array<std::string_view, 9> kChips = {
    "Live", "New", "Hot", "Jackpot", "x500", "Low stakes", "VIP", "Fast", "Table 7",
};
constexpr std::array<std::string_view, 8> kPlayers = {
    "Aarav", "Priya S.", "Rohan", "M. Fernandes", "Kavya", "Ishaan K.", "Zoya", "Vikram Rathore",
};

// A colour of the element's own: hues spread by the golden angle, so neighbours differ.
Color Distinct(int i, float lightness)
{
    // The hue as a sector number from 0 up to, but not including, 6. Index 1 gives 137 degrees, so
    // h is 2.28 and x is 0.28: full green with a little blue. As 137 and 360 share no factor, a
    // hue returns only after 360 indices.
    const float h = static_cast<float>((i * 137) % 360) / 60.0f;
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    if (h < 1)
        r = 1, g = x;
    else if (h < 2)
        r = x, g = 1;
    else if (h < 3)
        g = 1, b = x;
    else if (h < 4)
        g = x, b = 1;
    else if (h < 5)
        r = x, b = 1;
    else
        r = 1, b = x;
    // Centres the channels on the lightness: 0.22 gives a chroma of 0.121 and channels from about
    // 0.16 to 0.28. A lightness above about 0.78 would push the strongest channel past 1.
    const float chroma = 0.55f * lightness, base = lightness - chroma / 2;
    return Color{base + chroma * r, base + chroma * g, base + chroma * b, 1.0f};
}

// Coordinates assume the 16 x 16 box that the sheet gives .icon.
void PaintIcon(MeshGenerationContext& context)
{
    Painter2D& p = context.Painter();
    p.SetStrokeColor(Color::Rgba8(210, 153, 34));
    p.SetLineWidth(2);
    p.SetLineCap(LineCap::Round);
    p.BeginPath();
    p.MoveTo({2, 12});
    p.BezierCurveTo({5, 0}, {10, 16}, {14, 3});
    p.Stroke();
    p.SetFillColor(Color{0.25f, 0.72f, 0.31f, 0.6f});
    // A new path, so that the fill takes in the disc alone and not the curve stroked before it.
    // The disc is translucent and leaves the curve visible beneath.
    p.BeginPath();
    p.Arc({8, 8}, 4, 0, 360);
    p.Fill();
}

// Builds the tree and keeps its count and leaves.
class Builder
{
public:
    explicit Builder(BenchDocument& doc) : _doc(doc) {}

    std::shared_ptr<Element> Box(Element& parent, std::string_view className)
    {
        auto e = std::make_shared<Element>();
        e->AddClass(className);
        parent.Add(e);
        ++_doc.Elements;
        return e;
    }
    // Pass item as false for a label inside a tinted box: the box is already an item, and the
    // label would add a second one for the same chip or button.
    Label& Text(Element& parent, std::string text, std::string_view className, bool item = true)
    {
        auto e = std::make_shared<Label>(std::move(text));
        e->AddClass(className);
        // Taken before the move below, which gives the pointer away; the parent keeps the label
        // alive from then on.
        Label& ref = *e;
        parent.Add(std::move(e));
        ++_doc.Elements;
        if (item) _doc.Items.push_back(&ref);
        return ref;
    }
    Element& Tinted(Element& parent, std::string_view className, int index, float lightness)
    {
        auto e = Box(parent, className);
        e->Style().SetBackgroundColor(Distinct(index, lightness));
        // Listed before the caller can add children, which keeps Items in tree order.
        _doc.Items.push_back(e.get());
        return *e;
    }

private:
    BenchDocument& _doc;
};

void BuildHeader(Builder& b, Element& root)
{
    auto header = b.Box(root, "header");
    b.Text(*header, "Zorvan Live Casino", "title");
    b.Text(*header, "₹12,450.75", "balance");
    const std::array<std::string_view, 3> actions = {"Deposit", "Offers", "☰"};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The offsets 500, 1000, 2000 and 3000 keep the index ranges of the kinds of box apart,
        // and each kind has its own lightness too. Hues can still coincide across kinds: 1080
        // gives the hue of 0.
        Element& action = b.Tinted(*header, "action", static_cast<int>(i) + 500, 0.35f);
        b.Text(action, std::string(actions[i]), "action-text", false);
    }
}

void BuildTile(Builder& b, Element& row, int index)
{
    Element& tile = b.Tinted(row, "tile", index, 0.22f);
    auto head = b.Box(tile, "tile-head");
    auto icon = b.Box(*head, "icon");
    icon->AddPaintCallback(&PaintIcon);
    b.Text(*head, std::string(kGames[static_cast<std::size_t>(index) % kGames.size()]), "name");
    auto body = b.Box(tile, "tile-body");
    // Tile 7 reads Min ₹30 and Max ₹4000. The pair repeats after 45 tiles, the cycles being 5 and
    // 9 long.
    b.Text(*body,
           "Min ₹" + std::to_string(10 * (1 + index % 5)) + " · Max ₹" +
               std::to_string(500 * (1 + index % 9)),
           "subtitle");
    auto chips = b.Box(*body, "chips");
    for (int c = 0; c < BenchDocument::kChipsPerTile; ++c) {
        const int k = index * BenchDocument::kChipsPerTile + c;
        Element& chip = b.Tinted(*chips, "chip", k + 1000, 0.3f);
        // A step of 7 through nine names gives a tile four different chips: tile 0 takes entries
        // 0, 7, 5 and 3. Another list length has to keep that property.
        b.Text(chip, std::string(kChips[static_cast<std::size_t>(k * 7 + index) % kChips.size()]),
               "chip-text", false);
    }
    auto foot = b.Box(tile, "tile-foot");
    // 7919 shares no factor with 2400, so the counts differ from tile to tile: tile 1 shows 736.
    b.Text(*foot, std::to_string(17 + (index * 7919) % 2400) + " playing", "players");
    b.Tinted(*foot, "badge", index + 2000, 0.5f);
}

void BuildWins(Builder& b, Element& root)
{
    auto wins = b.Box(root, "wins");
    for (int w = 0; w < BenchDocument::kWinRows; ++w) {
        auto win = b.Box(*wins, "win");
        b.Tinted(*win, "avatar", w + 3000, 0.45f);
        // Player and game together repeat only after 24 rows, so each of the 15 rows has its own
        // text.
        b.Text(*win,
               std::string(kPlayers[static_cast<std::size_t>(w) % kPlayers.size()]) + " won on " +
                   std::string(kGames[static_cast<std::size_t>(w * 5) % kGames.size()]),
               "who");
        b.Text(*win, "₹" + std::to_string(250 + (w * 104729) % 90000), "amount");
        b.Text(*win, std::to_string(1 + w * 3) + " min ago", "when");
    }
}

} // namespace

BenchDocument BenchDocument::Build()
{
    // Parsed on the first call and shared by every later document, so repeated builds don't pay
    // for parsing again.
    static const std::shared_ptr<const StyleSheet> sheet = StyleSheet::Parse(kSheet, "bench.css");
    BenchDocument doc;
    doc.Root = std::make_shared<Element>();
    doc.Root->AddClass("bench");
    doc.Root->AddStyleSheet(sheet);
    // The root is made here without the Builder, so it has to be counted by hand.
    doc.Elements = 1;
    Builder b(doc);
    BuildHeader(b, *doc.Root);
    for (int r = 0; r < kTileRows; ++r) {
        auto row = b.Box(*doc.Root, "grid-row");
        for (int c = 0; c < kTileColumns; ++c)
            BuildTile(b, *row, r * kTileColumns + c);
    }
    BuildWins(b, *doc.Root);
    return doc;
}
