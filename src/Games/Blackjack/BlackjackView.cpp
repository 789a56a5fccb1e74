/*
 * Turns the server's JSON state of a bet into the flat BlackjackView that the screen draws from.
 * From reads the phase and the active hand first, since both decide how the rest is read, then
 * builds each hand through HandFrom, which takes its result from OutcomeOf. Missing or mistyped
 * fields become none, false, 0 or an empty list, so a partial reply still gives a complete view.
 * Nothing is kept between calls.
 */
#include "Games/Blackjack/BlackjackView.h"

#include "GameKit/Framework/InstantReplies.h"
#include "GameKit/Transport/TableTransport.h"
#include "Json/JsonValue.h"
#include "Models/BetResponse.h"

namespace Casino::Games::Blackjack {

using Client::Framework::InstantReplies;
using Net::JsonValue;

namespace {

constexpr std::string_view kInsurancePhase = "insurance";
constexpr std::string_view kPlayerPhase = "player";
constexpr std::string_view kSettledPhase = "settled";

// A string's text or a number's digits exactly as sent; none for anything else.
std::optional<std::string> Text(const JsonValue& value)
{
    if (value.IsString() || value.IsNumber()) return std::string(value.RawText());
    return std::nullopt;
}

bool Flag(const JsonValue& value)
{
    return value.AsBool(false);
}

BlackjackHand HandFrom(const JsonValue& h, bool active)
{
    BlackjackHand hand;
    hand.Cards = Table::TableTransport::CardCodes(h["cards"]);
    hand.Total = h["total"].AsInt(0);
    hand.IsSoft = Flag(h["soft"]);
    hand.IsBlackjack = Flag(h["natural"]);
    hand.IsBust = Flag(h["busted"]);
    hand.Outcome = BlackjackView::OutcomeOf(h);
    hand.Stake = Text(h["stake"]);
    hand.Doubled = Flag(h["doubled"]);
    hand.SplitAce = Flag(h["splitAces"]);
    // The wire marks split aces only; nothing reads FromSplit beyond that.
    hand.FromSplit = hand.SplitAce;
    hand.Payout = Text(h["returned"]);
    // The legal moves are read for the active hand only, so the other hands keep all four flags
    // false whatever the wire says.
    if (active) {
        const JsonValue legal = h["legal"];
        hand.CanHit = Flag(legal["hit"]);
        hand.CanStand = Flag(legal["stand"]);
        hand.CanDouble = Flag(legal["double"]);
        hand.CanSplit = Flag(legal["split"]);
    }
    return hand;
}

} // namespace

const BlackjackHand* BlackjackView::Active() const
{
    // ActiveHand is -1 when no hand is active. The sign is tested before the cast, which would
    // turn -1 into a huge index.
    if (!Hands || ActiveHand < 0 || static_cast<std::size_t>(ActiveHand) >= Hands->size()) return nullptr;
    return &(*Hands)[static_cast<std::size_t>(ActiveHand)];
}

BlackjackView BlackjackView::Nothing()
{
    return BlackjackView{};
}

HandOutcome BlackjackView::OutcomeOf(const JsonValue& hand)
{
    if (Flag(hand["busted"])) return HandOutcome::Bust;
    const std::optional<std::string> result = Text(hand["result"]);
    // An absent result compares unequal to every text, so it falls through to the stood flag.
    if (result == "blackjack") return HandOutcome::Blackjack;
    if (result == "win") return HandOutcome::Won;
    if (result == "lose") return HandOutcome::Lost;
    if (result == "push") return HandOutcome::Push;
    return Flag(hand["stood"]) ? HandOutcome::Stood : HandOutcome::Live;
}

BlackjackState BlackjackView::StateOf(Models::InstantStatus status, std::string_view phase, bool dealt)
{
    // The order matters: a void bet is Void even if it was never dealt, and an undealt one is
    // Dealing whatever its phase. A dealt bet with an unknown phase ends as Idle.
    if (status == Models::InstantStatus::Void) return BlackjackState::Void;
    if (!dealt) return BlackjackState::Dealing;
    if (phase == kInsurancePhase) return BlackjackState::Insurance;
    if (phase == kPlayerPhase) return BlackjackState::PlayerActing;
    if (phase == kSettledPhase) return BlackjackState::Settled;
    return BlackjackState::Idle;
}

BlackjackView BlackjackView::From(const Models::InstantBetState& state)
{
    const JsonValue& v = state.View;
    const std::string phase = Text(v["phase"]).value_or("");
    BlackjackView view;
    view.BetId = InstantReplies::BetIdText(state.BetId);
    view.State = StateOf(state.Status, phase, Flag(v["dealt"]));
    view.Dealer.Cards = Table::TableTransport::CardCodes(v["dealer"]);
    view.Dealer.HoleCardDown = view.Dealer.Cards.size() < 2;
    view.Dealer.Total = v["dealerTotal"].AsInt(0);
    view.Dealer.IsBlackjack = Flag(v["dealerNatural"]);
    const JsonValue hands = v["hands"];
    const int32_t count = hands.IsArray() ? hands.Count() : 0;
    if (phase == kPlayerPhase) {
        const int32_t active = v["activeHand"].AsInt(-1);
        // An index outside the hands is dropped: 2 with two hands becomes -1, so no hand gets
        // moves. This must be settled before the loop below, which compares each index with it.
        view.ActiveHand = active >= 0 && active < count ? active : -1;
    }
    // The list exists even when there are no hands, which sets this view apart from the one
    // Nothing returns.
    view.Hands.emplace();
    for (int32_t i = 0; i < count; ++i)
        view.Hands->push_back(HandFrom(hands[i], i == view.ActiveHand));
    const JsonValue legal = v["legal"];
    view.InsuranceOffered = Flag(legal["insure"]);
    view.EvenMoneyOffered = Flag(legal["evenMoney"]);
    view.InsuranceMax = Text(legal["maxInsurance"]);
    view.InsuranceStake = Text(v["insurance"]["amount"]);
    view.InsurancePayout = Text(v["insurance"]["returned"]);
    view.Stake = Text(v["baseStake"]);
    const JsonValue settlement = v["settlement"];
    view.TotalStaked = Text(settlement["wagered"]);
    view.TotalReturned = Text(settlement["returned"]);
    view.SettlementMultiplier = Text(settlement["multiplier"]);
    view.Balance = state.Balance.ToWire();
    return view;
}

} // namespace Casino::Games::Blackjack
