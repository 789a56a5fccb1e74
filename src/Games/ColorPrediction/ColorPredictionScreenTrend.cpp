// The bead trend of the draws seen on this screen and the proof sheet a bead opens.
#include "Games/ColorPrediction/ColorPredictionScreen.h"

#include "GameKit/RoundCards/RoundProofSheet.h"
#include "Games/ColorPrediction/CpBoard.h"
#include "Models/FairnessRecords.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::ColorPrediction {

using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kItemClass = "cp__history-item";
constexpr std::string_view kGlyphClass = "cp__history-glyph";

} // namespace

// Appends the draw at the newest end and trims the oldest from the front, so _trend never holds
// more than kTrendWindow beads. A round pushed twice shows as two beads.
void ColorPredictionScreen::PushBead(int64_t roundId, const CpOutcome& outcome)
{
    // An absent outcome still reads as digit 0, so without this return it would show as a real
    // draw of 0.
    if (!outcome.IsPresent) return;
    _trend.emplace_back(roundId, outcome);
    while (_trend.size() > kTrendWindow)
        _trend.erase(_trend.begin());
    RenderTrend();
}

std::shared_ptr<Platform::Ui::Button> ColorPredictionScreen::BuildBead(const CpBead& bead)
{
    auto button = std::make_shared<Platform::Ui::Button>();
    button->AddClass(kItemClass);
    if (const std::string_view modifier = CpBoard::HistoryModifier(bead); !modifier.empty())
        button->AddClass(modifier);
    auto glyph = std::make_shared<Label>(std::to_string(bead.Digit));
    glyph->AddClass(kGlyphClass);
    button->Add(glyph);
    // The handler keeps a copy of the id, because bead refers into _trend, whose elements shift or
    // go away on later pushes.
    const int64_t round = bead.RoundId;
    _beadHooks.push_back(button->Clicked.Subscribe([this, round] { OpenRoundProof(round); }));
    return button;
}

// Rebuilds the whole strip from _trend. While _history is null nothing is drawn, but the beads
// stay in _trend for a later render.
void ColorPredictionScreen::RenderTrend()
{
    if (_history == nullptr) return;
    Element* content = _history->ContentContainer();
    content->Clear();
    // These subscriptions belong to the buttons just removed; left in place they would pile up
    // with every render.
    _beadHooks.clear();
    if (_trend.empty()) {
        auto empty = std::make_shared<Element>();
        empty->AddClass(kItemClass);
        empty->AddClass("cp__history-item--empty");
        empty->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        auto glyph = std::make_shared<Label>("\u2014");
        glyph->AddClass(kGlyphClass);
        empty->Add(glyph);
        content->Add(empty);
        return;
    }
    for (const CpBead& bead : _trend)
        content->Add(BuildBead(bead));
    Platform::Ui::ScrollView* history = _history;
    // The last child is looked up when the delay ends, not now, so a render in between leaves the
    // scroll aimed at the bead that is newest by then.
    _flow.Later(_flow.FastMs(), [history] {
        Element* items = history->ContentContainer();
        if (items->ChildCount() > 0) history->ScrollTo(*items->ChildAt(items->ChildCount() - 1));
    });
}

void ColorPredictionScreen::OpenRoundProof(int64_t roundId)
{
    if (roundId <= 0 || !_feed) return;
    // One sheet is built on first use and reopened for later rounds.
    if (!_proof) {
        Element* host = _root->Q<Element>("toasts");
        _proof = std::make_unique<RoundCards::RoundProofSheet>(
            host != nullptr ? host : _root, _motion, RoundCards::ProofSheetWords{"cp", "round", "draw"},
            _context.Sheets);
    }
    _proof->Open(roundId);
    _feed->FetchRoundFairness(roundId,
                              _life.Bind([this, roundId](const std::optional<Models::RoundFairness>& record) {
                                  if (_proof) _proof->Fill(roundId, record);
                              }));
}

} // namespace Casino::Games::ColorPrediction
