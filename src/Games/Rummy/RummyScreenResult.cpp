// The end of a Rummy hand on the screen: the result after the reveal beat, every seat's revealed
// cards, the win celebration, and the rail of the player's past hands.

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Feel/Sound/GameSound.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Rummy/RummyCardElement.h"
#include "Games/Rummy/RummyScreen.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::Rummy {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kMinus = "\xE2\x88\x92"; // U+2212

} // namespace

// The table is stored before the wait because ShowResult takes no argument: it reads _table when
// the timer fires, so it shows whatever table is held at that moment.
void RummyScreen::OnCompleted(const RummyTable& table)
{
    _table = table;
    // Without motion timings the beat is 1, so the result still arrives through the timer and is
    // not drawn inside this call.
    const int64_t beat = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
    Client::Framework::ScreenTimers::Later(_root.lock().get(), _life.Watch(), beat, [this] { ShowResult(); });
}

// Names come out in the order of result.Winners and are looked up through NameOf, which reads the
// held table. A hand without winners gives an empty list.
std::vector<std::string> RummyScreen::WinnerNames(const Models::TableResult& result) const
{
    std::vector<std::string> out;
    for (const int32_t seat : result.Winners)
        out.push_back(NameOf(seat));
    return out;
}

void RummyScreen::ShowResult()
{
    // A table without its result leaves the flag clear, so a later completion with one still shows.
    if (_resultShown || !_table || !_table->Public.Result) return;
    // Set before the work starts, so one hand passes here once. RummyHandHistory::Record does not
    // look for duplicates: a second pass would add the same hand to the rail again and repeat the
    // sound or the celebration.
    _resultShown = true;
    // This reference points into _table, so nothing called from here on may replace the held table
    // before the method ends.
    const Models::TableResult& result = *_table->Public.Result;
    const Models::Money buyIn = _table->Public.BuyIn;
    const RummyOutcome outcome = RummyOutcome::Of(result, _seatIndex, buyIn);
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    const std::vector<std::string> winners = WinnerNames(result);
    Show("result", kShown, true);
    Show("result", "is-won", outcome.Won);
    Show("result", "is-lost", !outcome.Won);
    SetText("result-title", outcome.Won ? "YOU WIN" : "HAND OVER");
    SetText("result-detail", RummyTexts::DescribeEnd(outcome.Reason, winners, outcome.Won));
    SetText("result-pot", amounts.Amount(result.Pot.Value()));
    SetText("result-paid", amounts.Amount(outcome.Payout.Value()));
    SetText("result-rake",
            amounts.Amount(result.Rake.Value()) + "  (" + RummyTexts::Percent(_table->Public.RakeBps) + ")");
    RenderReveal(result);
    // RummyOutcome::Of sets the multiplier only for a paid win with a buy-in above zero, which is
    // why it can be dereferenced below. The other branch hides the multiplier element, so that one
    // from an earlier hand does not stay up.
    if (outcome.Multiplier && _celebration) {
        const Client::Feel::HeatTier tier = outcome.Tier();
        SetText("result-mult-value", outcome.MultiplierText());
        Show("result-mult", kShown, true);
        Client::Feel::MultiplierHeat::ApplyTier(Named("result-mult"), tier);
        _celebration->Fire(tier, Named("result-mult"));
        if (_context.Demo) _context.Demo->NoteWin(*outcome.Multiplier, outcome.Payout.Value());
    } else {
        Show("result-mult", kShown, false);
        _context.Feel().Play(Client::Feel::GameSound::BustThump, LossVolume);
    }
    if (_feltArt) _feltArt->SetFocus(outcome.Won ? Table::FeltFocus::Bottom : Table::FeltFocus::Top);
    // The amount is the whole payout for a win, not the payout less the buy-in: a buy-in of 10 and
    // a payout of 19 give a plus and 19. A hand that was not won shows the whole buy-in after the
    // minus. Points stay empty without a score, and RenderRail then leaves their label out.
    _hands.Record({outcome.Won, RummyTexts::WhoTook(winners),
                   outcome.Points ? std::to_string(*outcome.Points) + " pts" : std::string(),
                   outcome.Won ? "+" + amounts.Amount(outcome.Payout.Value())
                               : std::string(kMinus) + amounts.Amount(buyIn.Value())});
    // Comes after Record, since the rail is drawn from the history and would otherwise miss this
    // hand.
    RenderRail();
    RenderControls();
}

void RummyScreen::RenderReveal(const Models::TableResult& result)
{
    Element* reveal = Named("reveal");
    if (reveal == nullptr) return;
    // Cleared before the source is chosen, so a result without revealed cards leaves the area
    // empty and does not keep the last hand's rows.
    reveal->Clear();
    std::vector<RummyReveal> rows;
    // The reveal on the table's board comes first, and the "reveal" list in the result's detail is
    // read only when the board has none. A board reveal that is present but empty still counts, so
    // the detail is then not read.
    if (_table && _table->Board && _table->Board->Reveal)
        rows = *_table->Board->Reveal;
    else if (result.Detail.IsObject() && result.Detail.Has("reveal"))
        rows = RummyReveal::ListFromJson(result.Detail["reveal"]);
    const int32_t wild = WildRank();
    for (const RummyReveal& r : rows) {
        auto row = std::make_shared<Element>();
        row->AddClass("rummy__reveal-row");
        auto head = std::make_shared<Element>();
        head->AddClass("rummy__reveal-head");
        auto who = std::make_shared<Label>(Platform::Text::ToUpperInvariant(NameOf(r.SeatIndex)) + "  " +
                                           std::string(RummyEnums::StatusLabel(r.Status)));
        who->AddClass("rummy__reveal-who");
        // Looked up per row because a hand can have several winners; each of them gets the mark.
        who->EnableClass("is-winner", std::find(result.Winners.begin(), result.Winners.end(), r.SeatIndex) !=
                                          result.Winners.end());
        head->Add(who);
        auto score = std::make_shared<Label>(std::to_string(r.Score) + " pts");
        score->AddClass("rummy__reveal-score");
        head->Add(score);
        row->Add(head);
        auto cards = std::make_shared<Element>();
        cards->AddClass("rummy__reveal-cards");
        for (const RummyCard& card : r.Cards) {
            auto element = std::make_shared<RummyCardElement>();
            element->AddClass("rcard--xs");
            element->Set(card, wild);
            cards->Add(element);
        }
        row->Add(cards);
        reveal->Add(row);
    }
}

void RummyScreen::RenderRail()
{
    Element* rail = Named("rail");
    if (rail != nullptr) rail->Clear();
    // The count covers the kept hands, while the rows below stop at RailDepth. After seven hands
    // the note is given 7 and four rows are drawn. Note and panel are updated even when the rail
    // element is missing.
    SetText("rail-note", RummyTexts::RailNote(_hands.Count()));
    Show("rail-panel", "is-gone", _hands.Count() == 0);
    if (rail == nullptr) return;
    const std::vector<RummyHandRow> rows = _hands.Rail();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = std::make_shared<Element>();
        row->AddClass("rummy__rail-row");
        row->AddClass(rows[i].Won ? "is-won" : "is-lost");
        // The rows run newest first, so the last one is the oldest hand drawn. A single row is
        // marked too.
        if (i + 1 == rows.size()) row->AddClass("is-last");
        // Captures row by reference, so it may be used only within this pass of the loop. The
        // order of the calls is the order of the labels.
        const auto add = [&row](const std::string& text, std::string_view cls) {
            auto label = std::make_shared<Label>(text);
            label->AddClass(cls);
            row->Add(label);
        };
        add(rows[i].Who, "rummy__rail-who");
        if (!rows[i].Points.empty()) add(rows[i].Points, "rummy__rail-points");
        add(rows[i].Amount, "rummy__rail-amount");
        rail->Add(row);
    }
}

} // namespace Casino::Games::Rummy
