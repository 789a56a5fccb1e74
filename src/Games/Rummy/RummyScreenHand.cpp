// The own hand of the Rummy screen in the server's melds, the choice of a card, the dealing of new
// cards, and the turn's controls with the two-tap declare.

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Rummy/RummyCardElement.h"
#include "Games/Rummy/RummyScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::Rummy {

namespace {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Ui::Element;

// Style classes toggled through Show: the first reveals a row or the warning, the second marks the
// declare button between its two taps.
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kArmed = "is-armed";

} // namespace

// Takes a new view of the own hand as the answer to any request in flight. State is updated before
// the two render calls because they read it: RenderControls derives every button from _view, _busy
// and _selected.
void RummyScreen::OnHand(const RummyView& view)
{
    _view = view;
    _busy = false;
    // A view with a negative seat leaves the last known seat in place.
    if (view.Self.SeatIndex >= 0) _seatIndex = view.Self.SeatIndex;
    // The choice survives a new view while its card is still held. With card 17 chosen, a view
    // without 17 (after it was discarded, say) resets _selected to -1, so no later request can
    // name a card that has left the hand.
    if (_selected >= 0 && std::none_of(view.Self.Hand.begin(), view.Self.Hand.end(),
                                       [this](const RummyCard& c) { return c.Id == _selected; }))
        _selected = -1;
    RenderTable();
    RenderControls();
}

// Rebuilds the hand from _view: old elements and tap subscriptions go first, then one box per
// group is built, then newly dealt cards are animated. _handCards and _cardTaps are filled
// together, one entry per card.
void RummyScreen::RenderHand()
{
    Element* hand = Named("hand");
    if (hand != nullptr) hand->Clear();
    _handCards.clear();
    _cardTaps.clear();
    // With no cards the dealing tracker is reset too, and both texts are blanked so that nothing
    // from an earlier hand stays on screen.
    if (!_view || _view->Self.Hand.empty()) {
        _dealing.Clear();
        SetText("hand-points", "");
        SetText("hand-hint", "");
        return;
    }
    const RummySelf& self = _view->Self;
    const int32_t wild = WildRank();
    const std::vector<RummyHandGroup> groups = GroupHand(self);
    // Without the "hand" element no cards are built, yet the code below still runs, with an empty
    // list of shown cards.
    for (size_t g = 0; g < groups.size() && hand != nullptr; ++g) {
        const RummyHandGroup& group = groups[g];
        auto box = std::make_shared<Element>();
        box->AddClass("rummy__group");
        if (!group.Class.empty()) box->AddClass(group.Class);
        if (g + 1 == groups.size()) box->AddClass("is-last");
        auto head = std::make_shared<Element>();
        head->AddClass("rummy__group-head");
        auto label = std::make_shared<Platform::Ui::Label>(group.Label);
        label->AddClass("rummy__group-label");
        head->Add(label);
        if (!group.Trailing.empty()) {
            auto points = std::make_shared<Platform::Ui::Label>(group.Trailing);
            points->AddClass("rummy__group-points");
            head->Add(points);
        }
        box->Add(head);
        auto row = std::make_shared<Element>();
        row->AddClass("rummy__group-cards");
        for (const RummyCard& card : group.Cards) {
            auto element = std::make_shared<RummyCardElement>();
            element->Set(card, wild);
            // A negative BlockedDiscard means no card is blocked. The flag is captured by the tap
            // handler below, so it holds until the next rebuild.
            const bool blocked = self.BlockedDiscard >= 0 && self.BlockedDiscard == card.Id;
            element->SetBlocked(blocked);
            element->SetSelected(card.Id == _selected);
            // The tap target is a button around the card, so the card keeps ignoring the pointer.
            auto tap = std::make_shared<Platform::Ui::Button>();
            tap->AddClass("rummy__card-tap");
            tap->SetName("card-" + std::to_string(card.Id));
            tap->Add(element);
            // Copied because card refers into the local groups, which are gone by the time a tap
            // arrives.
            const int32_t id = card.Id;
            _cardTaps.push_back(tap->Clicked.Subscribe([this, id, blocked] { Select(id, blocked); }));
            row->Add(tap);
            _handCards.push_back(element);
        }
        box->Add(row);
        hand->Add(box);
    }
    // Ids in display order, group by group, for the dealing tracker to pick out the cards that
    // should land.
    std::vector<int32_t> shown;
    for (const auto& card : _handCards)
        shown.push_back(card->CardId());
    // Whole milliseconds, at least 1: a FastMs of 0.6 truncates to 0 and is raised to 1. Without
    // resolved motion timings there is no step at all.
    const std::optional<int64_t> step =
        _motion && _motion->IsResolved()
            ? std::optional<int64_t>(std::max<int64_t>(1, static_cast<int64_t>(_motion->FastMs())))
            : std::nullopt;
    for (const RummyDealing::Landing& landing : _dealing.Draw(shown, step)) {
        for (const auto& card : _handCards)
            if (card->CardId() == landing.CardId) card->Land(_motion.get(), landing.DelayMs);
        // Each card's tick sounds as it lands, not all at once.
        Client::Framework::ScreenTimers::Later(_root.lock().get(), _life.Watch(), landing.DelayMs, [this] {
            _context.Feel().Play(GameSound::BetTick, CardVolume);
        });
    }
    RenderHandMeta(self);
}

void RummyScreen::RenderHandMeta(const RummySelf& self)
{
    // An arrangement worth 0 points stays distinct from having no arrangement, which is passed on
    // as nullopt.
    SetText("hand-points",
            RummyTexts::HandPoints(self.Arrangement ? std::optional<int32_t>(self.Arrangement->Points)
                                                    : std::nullopt));
    const bool canDeclare = self.CanDeclare.value_or(false);
    SetText("hand-hint", RummyTexts::HandHint(true, self.Phase, canDeclare));
    Show("hand-hint", "is-good", canDeclare);
}

// Derives every control from the current state in one pass, so it can be called after any change.
// Without a view the phase counts as Waiting, and a missing client counts as busy.
void RummyScreen::RenderControls()
{
    const RummyBoard* board = Board();
    const bool hasOpenTop = board != nullptr && !board->OpenTop.IsNone();
    const bool hasView = _view.has_value();
    const RummyPhase phase = hasView ? _view->Self.Phase : RummyPhase::Waiting;
    const bool canDeclare = hasView && _view->Self.CanDeclare.value_or(false);
    const RummyControls c =
        RummyControls::For(hasView, phase, _busy || !_client, hasOpenTop, _selected >= 0, canDeclare);
    Show("draw-row", kShown, c.DrawRow);
    Show("discard-row", kShown, c.DiscardRow);
    // The button and the pile itself trigger the same draw, so they share one flag; the open pile
    // below does likewise.
    Enable("act-closed", c.DrawClosed);
    Enable("pile-closed", c.DrawClosed);
    Enable("act-drop", c.Drop);
    Enable("act-open", c.DrawOpen);
    Enable("pile-open", c.DrawOpen);
    Enable("act-discard", c.Discard);
    Enable("act-declare", c.Declare);
    // hasOpenTop is true only with a board, which keeps this dereference valid.
    SetText("act-open-sub", RummyTexts::OpenSub(hasOpenTop ? board->OpenTop : RummyCard::None()));
    if (hasView) SetText("act-drop-sub", std::to_string(_view->Self.DropPoints) + " pts");
    SetText("act-discard-sub", RummyTexts::DiscardSub(_selected >= 0));
    SetText("act-declare-sub", RummyTexts::DeclareSub(hasView, canDeclare, _selected >= 0));
    // A finished hand, or one the player dropped or showed wrongly, brings no turn to wait for.
    const bool handOver = _table && _table->Public.State == Models::TableState::Complete;
    const bool outOfHand = hasView && _view->Self.Status != RummySeatStatus::Playing;
    SetText("dock-idle", RummyTexts::DockIdle(handOver, outOfHand));
}

// Applies the outcome of a tap on a card. A refused tap shows its error and leaves both the
// selection and an armed declare as they were.
void RummyScreen::Select(int32_t cardId, bool blocked)
{
    const bool hasView = _view.has_value();
    const RummySelection s = RummySelection::Tap(hasView, hasView ? _view->Self.Phase : RummyPhase::Waiting,
                                                 _selected, cardId, blocked);
    if (!s.Error.empty()) {
        ShowError(s.Error);
        return;
    }
    _selected = s.Selected;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, CardVolume);
    // The declaration sends _selected, so a changed choice must be confirmed afresh.
    DisarmDeclare();
    // Existing elements are updated rather than rebuilt: RenderHand would destroy the button and
    // subscription whose handler is running now.
    for (const auto& card : _handCards)
        card->SetSelected(card->CardId() == _selected);
    RenderControls();
}

// Requests a card from the named pile; the hand itself changes only when OnHand brings the next
// view.
void RummyScreen::Draw(std::string_view pile)
{
    if (!Allowed() || !MyTurn(RummyPhase::Draw)) return;
    // An open pile without a top card has nothing to give, so no request is sent.
    if (pile == IRummyClient::kOpenPile && _view->Board.OpenTop.IsNone()) return;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, ActionVolume);
    ClearError();
    DisarmDeclare();
    // Set before the client call: were OnHand to run during that call, setting it afterwards would
    // lock the controls again after the answer.
    SetBusy(true);
    _client->Draw(std::string(pile));
}

// Sends the chosen card away. _selected is not cleared here; OnHand does that once the card is
// gone from the hand, so the choice remains if it is still held.
void RummyScreen::DiscardSelected()
{
    if (!Allowed() || !MyTurn(RummyPhase::Discard)) return;
    if (_selected < 0) {
        ShowError("Pick the card you want to throw.");
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, ActionVolume);
    ClearError();
    DisarmDeclare();
    SetBusy(true);
    _client->Discard(_selected);
}

// Two taps are needed: the first arms the button and shows the warning, the second sends the
// declaration together with the selected card. In between, choosing a card, drawing, discarding or
// dropping disarms it, and the count starts over.
void RummyScreen::OnDeclarePressed()
{
    const RummyPhase phase = _view ? _view->Self.Phase : RummyPhase::Waiting;
    switch (_declare.Press(Allowed() && _view.has_value(), phase, _selected >= 0)) {
    case RummyDeclareArm::Step::Ignored:
        return;
    case RummyDeclareArm::Step::Refused:
        ShowError(std::string(RummyDeclareArm::Error()));
        return;
    case RummyDeclareArm::Step::Armed:
        Show("act-declare", kArmed, true);
        SetText("act-declare-label", "CONFIRM SHOW");
        _context.Feel().Vibrate(HapticStrength::Light, 1);
        _context.Feel().Play(GameSound::BetTick, ActionVolume);
        RenderDeclareWarning();
        return;
    case RummyDeclareArm::Step::Confirmed:
        // Restores the button and hides the warning but leaves _selected alone, which the request
        // below still needs.
        DisarmDeclare();
        _context.Feel().Vibrate(HapticStrength::Medium, 1);
        _context.Feel().Play(GameSound::CoinShimmer, 1.0f);
        ClearError();
        SetBusy(true);
        _client->Declare(_selected);
        return;
    }
}

// Dropping is accepted only in the Draw phase, before a card has been taken for the turn.
void RummyScreen::DropHand()
{
    if (!Allowed() || !MyTurn(RummyPhase::Draw)) return;
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, ActionVolume);
    ClearError();
    DisarmDeclare();
    SetBusy(true);
    _client->Drop();
}

void RummyScreen::DisarmDeclare()
{
    // Must come first, since RenderDeclareWarning reads the armed state to decide whether the
    // warning shows.
    _declare.Disarm();
    Show("act-declare", kArmed, false);
    SetText("act-declare-label", "DECLARE");
    RenderDeclareWarning();
}

// Called on both arming and disarming; the text is emptied as well as hidden.
void RummyScreen::RenderDeclareWarning()
{
    const bool armed = _declare.IsArmed();
    Show("declare-warning", kShown, armed);
    SetText("declare-warning", armed ? RummyTexts::DeclareWarning(WrongDeclarationPoints) : std::string());
}

} // namespace Casino::Games::Rummy
