/*
 * Fills the table's named containers with the three-card hand, the board of hand rows, the jackpot
 * aces, the history chips and the social rail. Parts are looked up by name, and a part whose
 * container is absent is skipped. The builders empty a container before refilling it, and the hand
 * and ace cards are also kept in _cards and _aceCards, which the idle, highlight and fan steps
 * walk instead of searching the tree. BuildHand therefore has to run before the idle hand can be
 * painted, and BuildBoard before a row can be marked. Remember updates the tally and _past, then
 * has PushHistory redraw the chips from them.
 */
#include "Feel/Depth/ScreenDepth.h"
#include "Feel/HeatTier.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Table/Card.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/StyleMetrics.h"
#include "Games/Jackpot3Patti/J3PHands.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Models/Currencies.h"
#include "Platform/Core/Culture.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>

namespace Casino::Games::Jackpot3Patti {

using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Table::Card;
using Table::PlayingCardElement;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kHandCardSize = "pcard--lg";
constexpr std::string_view kAceCardSize = "pcard--xs";
constexpr std::string_view kHandCardClass = "j3p-screen__card";
constexpr std::string_view kDimmedClass = "is-dimmed";
constexpr std::string_view kHighlitClass = "is-highlit";
constexpr std::string_view kDealtClass = "is-dealt";
constexpr std::string_view kEmptyClass = "is-empty";
constexpr std::string_view kRowClass = "j3p-screen__board-row";
constexpr std::string_view kRowJackpot = "j3p-screen__board-row--jackpot";
constexpr std::string_view kRowLoses = "j3p-screen__board-row--loses";
constexpr std::string_view kChipClass = "j3p-screen__history-item";
constexpr std::string_view kSocialItem = "j3p-screen__social-item";
constexpr std::string_view kFanMetric = "space-2";
// A margin within half a pixel of its target is left alone, so a layout pass does not re-dirty.
constexpr float kMarginSlack = 0.5f;

// The label ignores picking, so the text laid over a row or chip is never itself the target of a
// pointer.
std::shared_ptr<Label> Inert(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::string(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

// ParseAll takes a span of std::string, so the views are first turned into owned strings, which
// live until this function returns.
std::vector<Card> Parse(std::span<const std::string_view> codes)
{
    std::vector<std::string> texts(codes.begin(), codes.end());
    return Card::ParseAll(std::span<const std::string>(texts));
}

} // namespace

// The order of the tests matters: a void result is caught before Won is read, so it never shows as
// a loss. A win at or below even money is cold whatever its heat tier, and so is a tier below Mid,
// through the default case.
std::string_view Jackpot3PattiScreen::ChipClass(const J3PResult& result, const Decimal& multiplier)
{
    if (result.Void) return "is-void";
    if (!result.Won) return "is-loss";
    if (multiplier <= EvenMoney) return "is-cold";
    switch (Client::Feel::MultiplierHeat::TierOf(multiplier)) {
    case Client::Feel::HeatTier::Mid:
        return "is-tier-mid";
    case Client::Feel::HeatTier::High:
        return "is-tier-high";
    case Client::Feel::HeatTier::Max:
        return "is-tier-max";
    default:
        return "is-cold";
    }
}

void Jackpot3PattiScreen::BuildHand()
{
    Element* hand = Find("hand");
    if (hand == nullptr) return;
    hand->Clear();
    // Emptied together with the container, so that entry i stays the i-th card on screen and no
    // detached card is painted later.
    _cards.clear();
    for (int i = 0; i < 3; ++i) {
        auto card = std::make_shared<PlayingCardElement>();
        card->AddClass(kHandCardSize);
        card->AddClass(kHandCardClass);
        hand->Add(card);
        _cards.push_back(card);
    }
}

void Jackpot3PattiScreen::PaintIdleHand()
{
    // The flag makes repeated calls harmless. With no cards built yet the method leaves before
    // setting it, so a later call can still paint the hand.
    if (State() != J3PBetState::Idle || _idleHand || _cards.empty()) return;
    _idleHand = true;
    const std::vector<Card> idle = Parse(IdleHand);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // A slot beyond the end of the parsed idle hand is dealt face down, so no slot keeps an
        // earlier face.
        if (i < idle.size())
            _cards[i]->Set(idle[i], false);
        else
            _cards[i]->DealFaceDown();
        _cards[i]->AddClass(kDimmedClass);
    }
    SetStatus(kIdleLine);
}

// Lifts only the dimming. The faces and the status line stay as they are until other code replaces
// them.
void Jackpot3PattiScreen::ClearIdleHand()
{
    if (!_idleHand) return;
    _idleHand = false;
    for (const auto& card : _cards)
        card->RemoveClass(kDimmedClass);
}

void Jackpot3PattiScreen::BuildBoard()
{
    Element* board = Find("board");
    if (board == nullptr) return;
    board->Clear();
    for (std::size_t r = 0; r < J3PHands::Rows; ++r) {
        auto row = std::make_shared<Element>();
        row->AddClass(kRowClass);
        // The two tests are independent: row 0 takes the jackpot look, and the row at FallbackRow
        // takes the losing look.
        if (r == 0) row->AddClass(kRowJackpot);
        if (static_cast<int32_t>(r) == J3PHands::FallbackRow) row->AddClass(kRowLoses);
        // MarkDealtRow finds the row again by this name, so the prefix and the key must stay the
        // same in both places.
        row->SetName("board-" + std::string(J3PHands::Keys[r]));
        row->SetPickingMode(PickingMode::Ignore);
        row->Add(Inert(J3PHands::Labels[r], {"j3p-screen__board-name"}));
        row->Add(Inert(J3PHands::Detail[r], {"j3p-screen__board-detail"}));
        // The invariant culture keeps the grouping the same on every device: 1234 reads "1,234".
        row->Add(Inert(Decimal(J3PHands::Counts[r]).ToString("N0", &Platform::Culture::Invariant()),
                       {"j3p-screen__board-count", "t-num"}));
        board->Add(row);
        Client::Feel::ScreenDepth::Card(row.get());
    }
}

void Jackpot3PattiScreen::MarkDealtRow(int32_t row)
{
    Element* board = Find("board");
    // The range is checked before the cast to size_t, where a row of -1 would turn into a huge
    // index. Marking adds to what is already marked; ClearHighlights takes earlier marks away.
    if (row < 0 || board == nullptr || row >= static_cast<int32_t>(J3PHands::Rows)) return;
    if (Element* target =
            board->Q<Element>("board-" + std::string(J3PHands::Keys[static_cast<std::size_t>(row)])))
        target->AddClass(kDealtClass);
}

// Strips the classes from every card and every row, so callers need not remember which ones were
// marked.
void Jackpot3PattiScreen::ClearHighlights()
{
    for (const auto& card : _cards)
        card->RemoveClass(kHighlitClass);
    if (Element* board = Find("board"))
        for (const auto& child : board->Children())
            child->RemoveClass(kDealtClass);
}

void Jackpot3PattiScreen::BuildAces()
{
    // The jackpot panel loses its struck and armed looks first, so it is reset even when the fan
    // container is absent.
    if (Element* jackpot = Find("jackpot")) {
        jackpot->RemoveClass("is-struck");
        jackpot->RemoveClass("is-armed");
    }
    Element* fan = Find("jackpot-aces");
    if (fan == nullptr) return;
    fan->Clear();
    _aceCards.clear();
    for (const Card& ace : Parse(JackpotHand)) {
        auto card = std::make_shared<PlayingCardElement>();
        card->AddClass(kAceCardSize);
        card->Set(ace, false);
        fan->Add(card);
        _aceCards.push_back(card);
    }
    // The step metric may not be usable yet at this point, so the fan is laid out again whenever
    // its geometry changes.
    fan->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FanAces(); }));
    // Covers the case where the metric is already known and no geometry change would follow.
    FanAces();
}

// Overlaps the aces by pulling each one after the first left by one step, and tilts them evenly
// about the middle of the fan. With three cards the factors are -1, 0 and 1 times FanDegrees; with
// four they are -1.5, -0.5, 0.5 and 1.5. Without a positive step neither margin nor tilt is
// written.
void Jackpot3PattiScreen::FanAces()
{
    if (!_metrics || _aceCards.empty()) return;
    const float step = _metrics->Px(kFanMetric);
    if (step <= 0) return;
    const float n = static_cast<float>(_aceCards.size());
    for (std::size_t i = 0; i < _aceCards.size(); ++i) {
        PlayingCardElement& ace = *_aceCards[i];
        const float target = i == 0 ? 0.0f : -step;
        // The comparison uses the resolved margin, because setting it can raise the very geometry
        // event that calls this method again.
        if (std::fabs(ace.Resolved().MarginLeft() - target) > kMarginSlack)
            ace.Style().Set(Platform::Ui::PropertyId::MarginLeft,
                            Platform::Ui::StyleValue(Platform::Ui::Length::Px(target)));
        ace.Style().SetRotate((static_cast<float>(i) - (n - 1) * 0.5f) * FanDegrees);
    }
}

// A void hand is kept on the history as what it was, but counts neither as dealt nor as paid:
// its stake came back, so the tally never reads it as a lost hand.
void Jackpot3PattiScreen::Remember(const J3PResult& result, const Decimal& multiplier)
{
    if (!result.Void) {
        ++_hands;
        // A win that pays no more than even money counts as dealt but not as paid, in line with
        // its cold chip.
        if (result.Won && multiplier > EvenMoney) ++_handsPaid;
    }
    // Newest first, so trimming from the back drops the oldest results.
    _past.insert(_past.begin(), result);
    while (static_cast<int32_t>(_past.size()) > HistoryLength)
        _past.pop_back();
    PushHistory();
}

void Jackpot3PattiScreen::PushHistory()
{
    Element* history = Find("history");
    if (history == nullptr) return;
    history->Clear();
    for (const J3PResult& result : _past) {
        auto chip = std::make_shared<Element>();
        chip->AddClass(kChipClass);
        // The colour comes from the multiplier text stored in the result, while the tally used the
        // value handed to Remember.
        chip->AddClass(ChipClass(result, Money::Parse(std::optional<std::string_view>(result.Multiplier))));
        chip->SetPickingMode(PickingMode::Ignore);
        // An absent key or category is passed as empty text. For a hand that is not void the row
        // indexes Short directly, so RowFor has to give a valid row for such input too.
        const int32_t row = J3PHands::RowFor(result.PayoutKey.value_or(""), result.Category.value_or(""));
        chip->Add(
            Inert(result.Void ? std::string_view("VOID") : J3PHands::Short[static_cast<std::size_t>(row)],
                  {"j3p-screen__history-value"}));
        history->Add(chip);
    }
    // The tally keeps counting after old chips fall off: it covers every hand remembered, not just
    // the ones on the strip.
    SetText("tally", std::to_string(_hands) + " DEALT \u00b7 " + std::to_string(_handsPaid) + " PAID");
    Collapse(Find("trends"), _past.empty());
}

void Jackpot3PattiScreen::Collapse(Element* rail, bool empty)
{
    if (rail != nullptr) rail->EnableClass(kEmptyClass, empty);
}

void Jackpot3PattiScreen::RequestSocial()
{
    // Without a client or a rail to fill, no request is sent.
    if (!_client || Find("social-rail") == nullptr) return;
    _client->RecentWins(Guard<std::vector<J3PSocialWin>>([this](std::vector<J3PSocialWin> wins) {
        // The answer arrives later, so the rail is looked up afresh instead of keeping the pointer
        // from the time of the request.
        Element* rail = Find("social-rail");
        if (rail == nullptr) return;
        rail->Clear();
        int32_t added = 0;
        for (const J3PSocialWin& win : wins) {
            if (added >= SocialLength) break;
            // A win without a payout is skipped without using up one of the SocialLength places.
            if (win.Payout.empty()) continue;
            auto row = std::make_shared<Element>();
            row->AddClass(kSocialItem);
            row->SetPickingMode(PickingMode::Ignore);
            row->Add(Inert(win.Name, {"j3p-screen__social-name"}));
            row->Add(Inert(Models::Currencies::Symbol(win.Currency) +
                               Money::ToDisplay(Money::Parse(std::optional<std::string_view>(win.Payout))),
                           {"j3p-screen__social-amount"}));
            rail->Add(row);
            ++added;
        }
        // The empty look goes on the surrounding "social" element, not on the rail, and also
        // applies when every win was skipped.
        Collapse(Find("social"), added == 0);
    }));
}

} // namespace Casino::Games::Jackpot3Patti
