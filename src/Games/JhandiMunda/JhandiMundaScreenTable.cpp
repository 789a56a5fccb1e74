// The table's pieces built from the board (dice, cells, odds table, distribution ribbon), the marks
// of a settled count, and the fitting of the dice, the compact mat and the ribbon's tracks.
#include "Games/JhandiMunda/JhandiMundaScreen.h"

#include "Games/JhandiMunda/JhandiMundaSymbolArt.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>

namespace Casino::Games::JhandiMunda {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;

namespace {

constexpr std::string_view kHitClass = "is-hit";
constexpr std::string_view kDrawnClass = "is-drawn";
constexpr std::string_view kTightClass = "is-tight";
constexpr std::string_view kRedClass = "is-red";
constexpr std::string_view kHeadClass = "jm-screen__head";

// Builds a bare element that ignores the pointer, so that it does not take clicks meant for a
// control such as a cell's Button.
std::shared_ptr<Element> Plain(std::string_view cls)
{
    auto e = std::make_shared<Element>();
    e->AddClass(cls);
    e->SetPickingMode(PickingMode::Ignore);
    return e;
}

std::shared_ptr<Label> Text(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

// Takes a board index and does no bounds check, so callers must stay below the symbol count.
bool IsRed(std::size_t index)
{
    return JmBoard::Symbols[index] == "heart" || JmBoard::Symbols[index] == "diamond";
}

// Rejects NaN and infinity as well as zero and negatives, so a size that layout has not settled
// never enters the arithmetic.
bool Positive(float v)
{
    return v > 0 && std::isfinite(v);
}

} // namespace

void JhandiMundaScreen::BuildDice()
{
    // The lists are emptied before the holder is looked up, so when it is missing Fit finds no
    // dice to size instead of ones from an earlier build.
    _dice.clear();
    _faces.clear();
    Element* holder = Find("dice");
    if (holder == nullptr) return;
    holder->Clear();
    std::shared_ptr<Element> row;
    for (std::size_t i = 0; i < static_cast<std::size_t>(JmBoard::kDice); ++i) {
        // A new row starts at each multiple of DicePerRow, and index 0 is one, so row is set
        // before the first die is added to it.
        if (i % static_cast<std::size_t>(JhandiMundaFit::DicePerRow) == 0) {
            row = Plain("jm-screen__dice-row");
            holder->Add(row);
        }
        auto die = Plain("jm-screen__die");
        // Marks are numbered one past the board index, so die 0 shows mark 1. The die index also
        // serves as a symbol index here, which holds only while kDice is no larger than the symbol
        // count.
        auto face = JhandiMundaSymbolArt::NewLabel(static_cast<JmMark>(i + 1), {"jm-screen__die-face"});
        face->EnableClass(kRedClass, IsRed(i));
        die->Add(face);
        row->Add(die);
        // Dice and faces are pushed in step, and Fit relies on this when it pairs them by index.
        _dice.push_back(die);
        _faces.push_back(face);
    }
}

void JhandiMundaScreen::BuildCells()
{
    _cells.clear();
    _cellCounts.clear();
    _cellChips.clear();
    _cellClicks.clear();
    Element* board = Find("board");
    if (board == nullptr) return;
    board->Clear();
    std::shared_ptr<Element> row;
    for (std::size_t i = 0; i < JmBoard::kSymbolCount; ++i) {
        if (i % static_cast<std::size_t>(JhandiMundaFit::CellsPerRow) == 0) {
            row = Plain("jm-screen__board-row");
            board->Add(row);
        }
        const std::string key(JmBoard::Symbols[i]);
        auto cell = std::make_shared<Button>();
        cell->SetName("symbol-" + key);
        cell->AddClass("jm-screen__cell");
        // The count and the chip start with empty text. Like the mark and the name they ignore the
        // pointer, so a press anywhere on the cell reaches the Button.
        auto count = Text({}, {"jm-screen__cell-count", "t-num"});
        auto mark = JhandiMundaSymbolArt::NewLabel(static_cast<JmMark>(i + 1), {"jm-screen__cell-mark"});
        mark->EnableClass(kRedClass, IsRed(i));
        auto name = Text(std::string(JmBoard::Labels[i]), {"jm-screen__cell-name"});
        auto chip = Text({}, {"jm-screen__cell-chip", "t-num"});
        cell->Add(count);
        cell->Add(mark);
        cell->Add(name);
        cell->Add(chip);
        row->Add(cell);
        // The key is captured by copy because the local one ends with this pass of the loop. The
        // screen is captured as a bare pointer, so the subscription kept in _cellClicks must not
        // outlive it.
        _cellClicks.push_back(cell->Clicked.Subscribe([this, key] { PickSymbol(key); }));
        _cells.push_back(cell);
        _cellCounts.push_back(count);
        _cellChips.push_back(chip);
    }
}

void JhandiMundaScreen::BuildOdds()
{
    Element* odds = Find("odds");
    if (odds == nullptr) return;
    odds->Clear();
    // The loop includes kDice itself, since a symbol can show on no die up to all of them. Ways
    // therefore needs kDice + 1 entries.
    for (int32_t k = 0; k <= JmBoard::kDice; ++k) {
        auto row = Plain("jm-screen__odds-row");
        // MarkDrawn finds the row again by this name, so the two spellings must change together.
        row->SetName("odds-" + std::to_string(k));
        row->Add(Text(JmBoard::MatchName(k), {"jm-screen__odds-name"}));
        row->Add(Text(JmBoard::Grouped(JmBoard::Ways[static_cast<std::size_t>(k)]),
                      {"jm-screen__odds-count", "t-num"}));
        odds->Add(row);
    }
}

void JhandiMundaScreen::BuildRibbon()
{
    _bars.clear();
    _tracks.clear();
    _digits.clear();
    Element* bars = Find("bars");
    if (bars == nullptr) return;
    bars->Clear();
    // A table that does not count every roll once is logged and drawn all the same.
    if (const std::string error = JhandiMundaFit::DistributionError(JmBoard::Ways); !error.empty())
        Platform::Log::Error(error);
    const auto shares = JhandiMundaFit::BarShares(JmBoard::Ways);
    for (std::size_t k = 0; k < shares.size(); ++k) {
        auto bar = Plain("jm-screen__bar");
        bar->SetName("bar-" + std::to_string(k));
        auto track = Plain("jm-screen__bar-track");
        auto fill = Plain("jm-screen__bar-fill");
        // Shares are fractions, so 0.25 becomes 25 percent. The height is relative to the track,
        // which is why FitRibbon resizes only the tracks and the fills follow.
        fill->Style().SetHeight(Length::Percent(shares[k] * 100));
        track->Add(fill);
        auto digit = Text(std::to_string(k), {"jm-screen__bar-label"});
        bar->Add(track);
        bar->Add(digit);
        bars->Add(bar);
        _bars.push_back(bar);
        _tracks.push_back(track);
        _digits.push_back(digit);
    }
}

// Adds marks without removing earlier ones, so ClearMarks has to run between two counts.
void JhandiMundaScreen::MarkDrawn(int32_t count)
{
    // The bound is the number of bars built. Without a ribbon nothing is marked, not even the odds
    // row.
    if (count < 0 || static_cast<std::size_t>(count) >= _bars.size()) return;
    _bars[static_cast<std::size_t>(count)]->AddClass(kHitClass);
    SetText("ribbon-figure", JmBoard::Grouped(JmBoard::Ways[static_cast<std::size_t>(count)]));
    if (Element* row = Find("odds-" + std::to_string(count))) row->AddClass(kDrawnClass);
}

void JhandiMundaScreen::ClearMarks()
{
    // Every bar and odds row is stripped, so there is no need to remember which count was marked
    // last.
    for (const auto& bar : _bars)
        bar->RemoveClass(kHitClass);
    SetText("ribbon-figure", "");
    if (Element* odds = Find("odds"))
        for (std::size_t i = 0; i < odds->ChildCount(); ++i)
            odds->ChildAt(i)->RemoveClass(kDrawnClass);
}

// Reads its limits from the "floor" element: its height is the smallest die side, its left margin
// the gutter and its width the ribbon's allowance. The sizes thus stay in the styling and this
// code only measures them.
void JhandiMundaScreen::Fit()
{
    Element* dice = Find("dice");
    Element* floorProbe = Find("floor");
    if (dice == nullptr || floorProbe == nullptr) return;
    const auto probe = floorProbe->Resolved();
    const float floor = probe.Height();
    const float gutter = std::isfinite(probe.MarginLeft()) ? probe.MarginLeft() : 0;
    const float ribbon = std::isfinite(probe.Width()) ? probe.Width() : 0;
    // Written as a negated comparison so that NaN stops here too.
    if (!(floor > 0)) return;
    // The mat and the ribbon are handled before the dice box is checked, so an empty dice box does
    // not hold them back.
    Compact(floor, gutter, ribbon);
    FitRibbon();
    const Platform::Ui::Rect box = dice->ContentRect();
    if (!Positive(box.Width) || !Positive(box.Height)) return;
    // Division rounded up: 6 dice at 3 to a row would give (6 + 3 - 1) / 3 = 2 rows, and 7 would
    // give 3.
    const int32_t rows = (JmBoard::kDice + JhandiMundaFit::DicePerRow - 1) / JhandiMundaFit::DicePerRow;
    // The floor wins over the fitted side, so in a box that is too small the dice overflow rather
    // than shrink further.
    const float side = std::max(
        JhandiMundaFit::DieSideFor(box.Width, box.Height, JhandiMundaFit::DicePerRow, rows, gutter), floor);
    _dieSide = side;
    for (std::size_t i = 0; i < _dice.size(); ++i) {
        Element& die = *_dice[i];
        const auto resolved = die.Resolved();
        // Styles are written only when the resolved size differs, so a repeated fit at the same
        // size causes no new layout work.
        if (JhandiMundaFit::Differs(resolved.Width(), side)) die.Style().SetWidth(Length::Px(side));
        if (JhandiMundaFit::Differs(resolved.Height(), side)) die.Style().SetHeight(Length::Px(side));
        if (i < _faces.size()) {
            // The symbol is drawn in a square of the face's font size, so setting the font is what
            // scales the drawing with the die.
            const float font = side * JhandiMundaFit::MarkRatio;
            if (JhandiMundaFit::Differs(_faces[i]->Resolved().FontSize(), font))
                _faces[i]->Style().SetFontSize(font);
        }
    }
}

void JhandiMundaScreen::Compact(float floor, float gutter, float ribbon)
{
    Element* stage = Find("stage");
    Element* mat = Find("mat");
    Element* head = _root ? _root->Q<Element>({}, kHeadClass) : nullptr;
    Element* board = Find("board");
    Element* plaque = Find("plaque");
    if (!stage || !mat || !head || !board || !plaque) return;
    const float h = stage->ContentRect().Height;
    if (!Positive(h)) return;
    const float boardH = board->Resolved().Height(), headH = head->Resolved().Height(),
                plaqueH = plaque->Resolved().Height();
    if (!Positive(boardH) || !Positive(headH) || !Positive(plaqueH)) return;
    // Heights measured while the mat is tight describe the compact layout, not the full one. In
    // that state need stays 0 and Decide has to work from the tight flag and the stage height.
    const bool tight = mat->HasClass(kTightClass);
    float need = 0;
    if (!tight) {
        const auto m = mat->Resolved();
        const int32_t rows = (JmBoard::kDice + JhandiMundaFit::DicePerRow - 1) / JhandiMundaFit::DicePerRow;
        // Counts the dice at their smallest side with a gutter above and below each row. With 2
        // rows, a floor of 40 and a gutter of 4 that is 2 * (40 + 8) = 96, before the other parts
        // are added.
        need = static_cast<float>(rows) * (floor + 2 * gutter) + headH + boardH + plaqueH + m.PaddingTop() +
               m.PaddingBottom() + ribbon + board->Resolved().MarginTop() + plaque->Resolved().MarginTop();
    }
    // An empty answer means no change, so the class is left as it is.
    if (const auto decided = _compact.Decide(tight, h, need)) mat->EnableClass(kTightClass, *decided);
}

void JhandiMundaScreen::FitRibbon()
{
    Element* bars = Find("bars");
    if (bars == nullptr || _tracks.empty() || _digits.empty()) return;
    // A hidden ribbon has no layout worth measuring, so its tracks keep the heights they had.
    if (Element* frame = Find("ribbon"); frame && frame->Resolved().Display() == Platform::Ui::Display::None)
        return;
    const float box = bars->ContentRect().Height;
    // The first digit stands for all of them, which share one class and so one label height.
    const float label = _digits.front()->Resolved().Height();
    if (!(box > 0) || !std::isfinite(box) || !std::isfinite(label) || !(label > 0)) return;
    const float track = JhandiMundaFit::TrackHeightFor(box, label);
    // Zero means no usable height was found, and the tracks are left alone rather than collapsed.
    if (track == 0) return;
    for (const auto& t : _tracks)
        if (JhandiMundaFit::Differs(t->Resolved().Height(), track)) t->Style().SetHeight(Length::Px(track));
}

} // namespace Casino::Games::JhandiMunda
