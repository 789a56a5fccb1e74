// The table view of the Rummy screen: the seat ring, the centre piles, the turn line, the clocks
// that drive the turn bar, the hold bar and the seats' rings, the waiting panel and the turn log.

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "GameArt/Shared/SeatFaceElement.h"
#include "GameArt/Shared/SeatOccupant.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameArt/Table/SeatSpotElement.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Rummy/RummyCardElement.h"
#include "Games/Rummy/RummyScreen.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>

namespace Casino::Games::Rummy {

namespace {

using Models::SeatSummary;
using Models::TableState;
using Platform::Ui::Element;
using Platform::Ui::Label;

std::shared_ptr<Label> NewLabel(const std::string& text, std::string_view cls)
{
    auto label = std::make_shared<Label>(text);
    label->AddClass(cls);
    return label;
}

// Accepts a missing bar and fractions outside 0 to 1: 0.25 becomes 25 percent, and the -1 that
// stands for no clock becomes 0.
void SetWidthPercent(Element* bar, double fraction)
{
    if (bar != nullptr)
        bar->Style().SetWidth(
            Platform::Ui::Length::Percent(static_cast<float>(std::clamp(fraction, 0.0, 1.0) * 100.0)));
}

int32_t Occupied(const std::vector<SeatSummary>& seats)
{
    return static_cast<int32_t>(
        std::count_if(seats.begin(), seats.end(), [](const SeatSummary& s) { return s.Occupied; }));
}

} // namespace

// Redraws the parts that depend on the board and the hands. The turn line is not among them;
// RenderTurn handles it when a turn begins.
void RummyScreen::RenderTable()
{
    RenderSeats();
    RenderCentre();
    RenderHand();
    RenderRail();
}

std::string RummyScreen::NameOf(int32_t seat) const
{
    std::vector<std::optional<std::string>> names;
    // Seats without a name are added as empty entries, so each name keeps the position its seat
    // has in the list. Without a table the list is empty.
    if (_table)
        for (const SeatSummary& s : _table->Public.Seats)
            names.push_back(s.DisplayName);
    return RummyTexts::NameOf(seat, _seatIndex, names);
}

// The pointer leads into _view and is valid only until that view is replaced. Null means no
// personal view or no opponent in that seat, so callers have to test it.
const RummyOpponent* RummyScreen::OpponentAt(int32_t seat) const
{
    if (!_view) return nullptr;
    for (const RummyOpponent& o : _view->Opponents)
        if (o.SeatIndex == seat) return &o;
    return nullptr;
}

const RummyBoard* RummyScreen::Board() const
{
    // The table's own board comes first and the personal view's is the fallback. The pointer leads
    // into one of these members, so fetch it again after an assignment such as the one in
    // OnTurnPlayed.
    if (_table && _table->Board) return &*_table->Board;
    return _view ? &_view->Board : nullptr;
}

int32_t RummyScreen::WildRank() const
{
    // Asks the personal view first, the reverse of Board(). With neither board at hand the rank is
    // 0.
    if (_view) return _view->Board.WildRank;
    return _table && _table->Board ? _table->Board->WildRank : 0;
}

// ---- the seat ring

void RummyScreen::RenderSeats()
{
    Element* ring = Named("seats");
    if (ring == nullptr || !_table) return;
    ring->Clear();
    // Cleared together with the ring, because SyncSeatClocks walks this map and would otherwise
    // still meet seats that are no longer drawn.
    _seatFaces.clear();
    const Models::PublicTableView& table = _table->Public;
    // The ring reads the table's own board only: a personal view's may lag a turn behind.
    const RummyBoard* board = _table->Board ? &*_table->Board : nullptr;
    const int32_t turnSeat = table.Turn ? table.Turn->SeatIndex : -1;
    const double fraction = TurnFractionLeft(_context.Now());
    for (size_t i = 0; i < table.Seats.size(); ++i) {
        const SeatSummary& seat = table.Seats[i];
        // The second test keeps a viewer without a seat, whose index is negative, from matching a
        // seat that carries the same negative index.
        const bool mine = seat.Index == _seatIndex && _seatIndex >= 0;
        const bool onTurn = table.Turn && seat.Index == turnSeat;
        // Keeps a negative index from turning into a huge unsigned one. Such a seat would read
        // entry 0, so the board's lists are used only when inBoard is true, which requires an
        // index of at least 0.
        const auto at = static_cast<size_t>(std::max(seat.Index, 0));
        const bool inBoard = board != nullptr && seat.Index >= 0;
        auto row = std::make_shared<Element>();
        row->AddClass("rummy__seat");
        if (i + 1 == table.Seats.size()) row->AddClass("is-last");
        if (onTurn) row->AddClass("is-turn");
        if (mine) row->AddClass("is-you");

        auto wrap = std::make_shared<Element>();
        wrap->AddClass("seat-face-wrap");
        auto face = std::make_shared<Shared::SeatFaceElement>();
        face->SetOccupant(Shared::SeatOccupantOf(seat.Occupied, seat.IsBot));
        face->SetColour(-1, 0);
        face->SetMine(mine);
        face->SetAway(seat.Occupied && !seat.Connected);
        // -1 is passed for a seat that is not on turn, and also reaches the seat on turn when its
        // turn has no deadline.
        face->SetTurn(onTurn, onTurn ? static_cast<float>(fraction) : -1.0f);
        wrap->Add(face);
        // Remembered by seat index so that the ticker can move the clock ring without rebuilding
        // the seats.
        _seatFaces[seat.Index] = face;
        auto chips = std::make_shared<Table::ChipStackElement>();
        chips->AddClass("seat-chips");
        // The board's lists may be shorter than the seat list, so the size is checked before each
        // read. An empty seat, or one that is no longer playing, gets no chip.
        const bool playing = inBoard && seat.Occupied && at < board->Statuses.size() &&
                             board->Statuses[at] == RummySeatStatus::Playing;
        chips->SetChips(playing ? 1 : 0);
        wrap->Add(chips);
        row->Add(wrap);

        auto body = std::make_shared<Element>();
        body->AddClass("rummy__seat-body");
        auto head = std::make_shared<Element>();
        head->AddClass("rummy__seat-head");
        head->Add(
            NewLabel(mine ? std::string("YOU") : seat.DisplayName.value_or("EMPTY"), "rummy__seat-name"));
        if (seat.Occupied) {
            auto dot = std::make_shared<Element>();
            dot->AddClass("rummy__seat-dot");
            dot->EnableClass("is-away", !seat.Connected);
            dot->SetTooltip(seat.Connected ? "connected" : "away \xE2\x80\x94 the seat is kept");
            head->Add(dot);
        }
        if (seat.Occupied && seat.IsBot) head->Add(NewLabel("BOT", "rummy__seat-tag"));
        body->Add(head);

        auto meta = std::make_shared<Element>();
        meta->AddClass("rummy__seat-meta");
        if (inBoard && at < board->HandCounts.size())
            meta->Add(NewLabel(std::to_string(board->HandCounts[at]) + " cards", "rummy__seat-count"));
        if (inBoard && at < board->Statuses.size()) {
            const RummySeatStatus status = board->Statuses[at];
            auto label = NewLabel(std::string(RummyEnums::StatusLabel(status)), "rummy__seat-status");
            label->EnableClass("is-dropped", status == RummySeatStatus::Dropped);
            label->EnableClass("is-declared", status == RummySeatStatus::Declared);
            label->EnableClass("is-invalid", status == RummySeatStatus::Invalid);
            // Marks the whole row for any status other than Playing, while the label above has its
            // own classes for dropped, declared and invalid.
            row->EnableClass("is-out", status != RummySeatStatus::Playing);
            meta->Add(label);
        }
        if (inBoard && at < board->Scores.size())
            meta->Add(NewLabel(std::to_string(board->Scores[at]) + " pts", "rummy__seat-score"));
        body->Add(meta);

        // Known cards come from the personal view alone, so a viewer without one sees none. The
        // block is left out, not drawn empty, when there are no cards.
        if (const RummyOpponent* opponent = OpponentAt(seat.Index);
            opponent != nullptr && !opponent->Known.empty()) {
            auto known = std::make_shared<Element>();
            known->AddClass("rummy__seat-known");
            for (const RummyCard& card : opponent->Known) {
                auto element = std::make_shared<RummyCardElement>();
                element->AddClass("rcard--xs");
                element->Set(card, WildRank());
                known->Add(element);
            }
            body->Add(known);
        }
        row->Add(body);
        ring->Add(row);
    }
}

// ---- the centre

void RummyScreen::RenderCentre()
{
    // Without a board each element is still written, with no card, rank 0 or an empty count, so
    // nothing from an earlier table stays on the felt.
    const RummyBoard* board = Board();
    if (_openSpot) _openSpot->SetOccupied(board != nullptr && !board->OpenTop.IsNone());
    if (_wildSpot) _wildSpot->SetOccupied(board != nullptr && !board->CutCard.IsNone());
    // An empty optional tells "no board" apart from a pile that really holds 0 cards.
    SetText("closed-count",
            RummyTexts::ClosedCount(board ? std::optional<int32_t>(board->ClosedCount) : std::nullopt));
    SetText("open-count",
            RummyTexts::OpenCount(board ? std::optional<int32_t>(static_cast<int32_t>(board->Open.size()))
                                        : std::nullopt));
    if (_openTopCard)
        _openTopCard->Set(board ? board->OpenTop : RummyCard::None(), board ? board->WildRank : 0);
    if (_wildCard) _wildCard->Set(board ? board->CutCard : RummyCard::None(), board ? board->WildRank : 0);
    SetText("wild-note", RummyTexts::WildNote(board ? board->CutCard : RummyCard::None(), board != nullptr));
    // The phase comes from the personal view, since only that says what this player may do;
    // without a view neither pile is live.
    const bool draw = _view && _view->Self.Phase == RummyPhase::Draw;
    const bool openLive = draw && board != nullptr && !board->OpenTop.IsNone();
    // Highlight and permission are separate: in the draw phase the pile keeps its highlight while
    // Allowed() is false and only loses its clicks. The open pile also needs a top card to be
    // either.
    Show("pile-closed", "is-live", draw);
    Enable("pile-closed", draw && Allowed());
    Show("pile-open", "is-live", openLive);
    Enable("pile-open", openLive && Allowed());
}

// ---- the turn line and the clocks

void RummyScreen::RenderTurn()
{
    if (!_table) return;
    const auto& turn = _table->Public.Turn;
    if (!turn) {
        SetText("turn-who", "");
        SetText("turn-clock", "");
        SetWidthPercent(Named("turn-fill"), 0);
        // Seat -1 matches no face, so this takes the turn mark off all of them.
        SyncSeatClocks(-1, -1);
        return;
    }
    const bool mine = turn->SeatIndex == _seatIndex;
    SetText("turn-who", RummyTexts::TurnWho(mine, NameOf(turn->SeatIndex)));
    Show("turn-who", "is-yours", mine);
    Show("turn-fill", "is-theirs", !mine);
    // Draws the clock at once, so the new turn does not show the old bar until the ticker's next
    // run.
    Tick();
}

void RummyScreen::StartTicker()
{
    // The old ticker is paused before it is let go, so that a repeated start does not leave two
    // running. Without a root or motion timings no new one is made, and the clocks then move only
    // when something else calls Tick.
    if (_ticker) _ticker->Pause();
    _ticker.reset();
    auto root = _root.lock();
    if (!root || !_motion) return;
    const int64_t every = Client::Framework::ScreenTimers::WholeMs(_motion->InstantMs());
    _ticker = root->Schedule().Execute(_life.Bind([this] { Tick(); })).Every(every);
}

double RummyScreen::TurnFractionLeft(double now) const
{
    // -1 means there is no clock to show, which callers must keep apart from 0, a clock that has
    // run out.
    if (!_table || !_table->Public.Turn || !_table->Public.Turn->DeadlineIn.IsSet()) return -1;
    const Models::Deadline& deadline = _table->Public.Turn->DeadlineIn;
    return ClockFraction(deadline.RemainingMs(now), deadline.RemainingAtReceiptMs());
}

void RummyScreen::Tick()
{
    if (!_table) return;
    const double now = _context.Now();
    const Models::PublicTableView& table = _table->Public;
    const double fraction = TurnFractionLeft(now);
    // A fraction of 0 or more also proves that table.Turn is set, which the last line of this
    // block relies on. With 6000 of 30000 ms left the fraction is 0.2, the bar is a fifth wide and
    // IsClosing is already true.
    if (fraction >= 0) {
        SetWidthPercent(Named("turn-fill"), fraction);
        Show("turn-fill", "is-closing", IsClosing(fraction));
        SetText("turn-clock", RummyTexts::Seconds(table.Turn->DeadlineIn.RemainingMs(now)));
    }
    SyncSeatClocks(table.Turn ? table.Turn->SeatIndex : -1, fraction);
    // The hold clock runs beside the turn clock and has its own deadline. Outside the Waiting
    // state its bar and text are not touched.
    if (table.State == TableState::Waiting && table.HoldUntil.IsSet()) {
        const int64_t left = table.HoldUntil.RemainingMs(now);
        SetWidthPercent(Named("hold-fill"), ClockFraction(left, table.HoldUntil.RemainingAtReceiptMs()));
        SetText("hold-clock", RummyTexts::HoldClock(left));
    }
}

void RummyScreen::SyncSeatClocks(int32_t turnSeat, double fraction)
{
    // Goes through all faces, not just the one on turn, because the seat that had the turn before
    // must lose its mark. The test for a seat of at least 0 keeps -1 from matching a face stored
    // under a negative index.
    for (auto& [seat, face] : _seatFaces) {
        const bool onTurn = turnSeat >= 0 && seat == turnSeat;
        face->SetTurn(onTurn, onTurn ? static_cast<float>(fraction) : -1.0f);
    }
}

// ---- the waiting panel

void RummyScreen::RenderWaiting()
{
    if (!_table) return;
    const auto& seats = _table->Public.Seats;
    // A bot counts only while its seat is occupied, the same condition Occupied() uses, so the
    // bots are never more than the occupied seats passed beside them.
    const auto bots = static_cast<int32_t>(std::count_if(
        seats.begin(), seats.end(), [](const SeatSummary& s) { return s.Occupied && s.IsBot; }));
    SetText("waiting-title", RummyTexts::WaitingTitle(_table->Public.State));
    SetText("waiting-note", RummyTexts::WaitingNote(_table->Public.State, Occupied(seats),
                                                    static_cast<int32_t>(seats.size()), bots));
    RenderSeats();
}

// ---- turn events and the log

void RummyScreen::OnTurnBegan(const RummyTurnBegan& e)
{
    // Written before anything is drawn, because RenderTurn and Tick read the turn from _table and
    // not from the event. Without a held table the event can still give the cue below, but no turn
    // is stored.
    if (_table) _table->Public.Turn = Models::TurnView{e.SeatIndex, e.TurnNo, e.Deadline};
    // Cues are for the player's own turn; the test for 0 or more keeps a viewer without a seat
    // from getting them.
    if (e.SeatIndex >= 0 && e.SeatIndex == _seatIndex) {
        _context.Feel().Vibrate(Client::Feel::HapticStrength::Light, 1);
        _context.Feel().Play(Client::Feel::GameSound::CashOutDing, CardVolume);
    }
    RenderTurn();
    RenderControls();
}

void RummyScreen::OnTurnPlayed(const RummyTurnPlayed& e)
{
    // An event without a board keeps the one already held. The new board has to be in place before
    // RenderTable below, which draws the seats and piles from it.
    if (e.Board && _table) _table->Board = e.Board;
    for (const RummyPlay& play : e.Log) {
        std::optional<std::string> line = play.Describe(NameOf(play.SeatIndex));
        // Plays that have no description are skipped, so they do not wipe the line already shown.
        if (!line || line->empty()) continue;
        // The note goes only on plays that belong to a seat; a log entry with a negative seat
        // stays as described even in an automatic turn.
        if (e.Auto && play.SeatIndex >= 0) *line += "  (played out of time)";
        ShowLog(*line);
    }
    RenderTable();
}

void RummyScreen::ShowLog(const std::string& line)
{
    if (line.empty()) return;
    // Replaces the text and does not append, so after a turn with several described plays the last
    // one remains visible. An empty line returns above and leaves the earlier text standing.
    SetText("log", line);
    Show("log", "is-shown", true);
}

} // namespace Casino::Games::Rummy
