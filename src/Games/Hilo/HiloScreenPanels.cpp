/*
 * Draws the panels around the card table, among them the deck line, the chain strip, the disclosed
 * cards, the seal and the recent results, and offers probes that read the screen or drive it
 * without a tap. RenderContext redraws from _state and _view, so both must be set before it is
 * called. The chain chips and disclosed cards are built afresh on each draw and ignore the
 * pointer. Probes read what was actually painted, such as classes, texts and inline boxes, while
 * ProbeBeginCall and ProbeApplyStep run the two halves of a call without sending it.
 */
#include "Games/Hilo/HiloScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "Games/Hilo/HiloDeck.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>

namespace Casino::Games::Hilo {

using Client::Feel::GameIcons;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kSelectedClass = "is-selected";

// Picking is switched off so that a label doesn't take pointer input meant for what lies around or
// behind it.
std::shared_ptr<Label> PlainLabel(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::string(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

std::shared_ptr<Label> GlyphLabel(std::string_view glyph, std::initializer_list<std::string_view> classes)
{
    auto label = GameIcons::NewLabel(glyph, classes);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// Gives null for a missing container, an index out of range or a child that isn't a card. Indexes
// follow the order of the children, and LayoutCards adds the oldest played card and the deepest
// deck back first, so index 0 is that one and not the newest or topmost.
Table::PlayingCardElement* CardAt(Element* container, int32_t index)
{
    if (container == nullptr || index < 0 || static_cast<std::size_t>(index) >= container->ChildCount())
        return nullptr;
    return dynamic_cast<Table::PlayingCardElement*>(container->ChildAt(static_cast<std::size_t>(index)));
}

} // namespace

// ---- the statistics panel

void HiloScreen::SetContextToggleFace()
{
    // Whether the panel is open is read from the class on "context-more", not from a field. The
    // class is the state here, so this must run after each change to it.
    if (FindLabel("context-toggle-label") == nullptr) return;
    Element* more = Find("context-more");
    const bool open = more != nullptr && more->HasClass(kOpenClass);
    SetText("context-toggle-label", open ? "HIDE" : "STATS");
    if (Element* toggle = Find("context-toggle")) toggle->EnableClass(kSelectedClass, open);
}

void HiloScreen::ToggleContext()
{
    Element* more = Find("context-more");
    if (more == nullptr) return;
    // The class flips before the face is drawn, since SetContextToggleFace reads it back.
    more->ToggleClass(kOpenClass);
    _context.Feel().LightPulse();
    _context.Feel().Play(Client::Feel::GameSound::Button, TapVolume);
    SetContextToggleFace();
}

// ---- deck line, chain strip, disclosure

void HiloScreen::RenderDeckLine()
{
    // An open chain without a current card falls through to the general sentence, as do a won,
    // void or idle screen.
    std::string text;
    if (_state == HiloBetState::SettledLoss)
        text = "The sealed sequence ended on that call.";
    else if (_state == HiloBetState::Open && _view.Current.Present)
        text = std::to_string(_view.CardsRemaining) + " sealed cards left \u00B7 drawn with replacement";
    else
        text = "Every card is drawn from a full 52 card deck, with replacement.";
    SetText("deck-line", text);
}

// The skip test comes first, so the correct flag of a skipped card has no effect. An entry with no
// recorded call is marked by the flag alone.
std::string_view HiloScreen::MarkFor(const std::optional<std::string>& call, bool correct)
{
    if (call && *call == "skip") return SkipGlyph;
    return correct ? CorrectGlyph : WrongGlyph;
}

void HiloScreen::RenderChain()
{
    Element* chain = Find("chain");
    if (chain == nullptr) return;
    // Old chips are removed before anything else, so an empty history leaves no stale ones behind.
    chain->Clear();
    if (Element* count = Find("chain-count")) {
        // The count belongs to a running chain only. Once the bet settles or the step is 0, the
        // label is hidden and its old text stays unseen.
        const bool counting = _state == HiloBetState::Open && _view.Step > 0;
        if (counting) SetText("chain-count", std::to_string(_view.Step) + " IN A ROW");
        count->EnableClass(kShownClass, counting);
    }
    const std::vector<HiloHistoryEntry>& history = _view.History;
    if (history.empty()) {
        chain->RemoveClass(kShownClass);
        return;
    }
    chain->AddClass(kShownClass);
    // Only the end of the history is shown. With a depth of 6, a history of 9 entries would start
    // at index 3. The comparison comes first because the sizes are unsigned, and 4 - 6 would wrap
    // round to a huge index.
    const std::size_t first = history.size() > ChainDepth ? history.size() - ChainDepth : 0;
    for (std::size_t i = first; i < history.size(); ++i) {
        const HiloHistoryEntry& entry = history[i];
        auto chip = std::make_shared<Element>();
        chip->AddClass("hilo-screen__chain-chip");
        // A skip gets neither colour, because nothing was won or lost on it.
        if (!entry.WasSkip())
            chip->AddClass(entry.Correct ? "hilo-screen__chain-chip--correct"
                                         : "hilo-screen__chain-chip--wrong");
        chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        chip->Add(PlainLabel(HiloDeck::RankLabel(entry.Card.Rank), {"hilo-screen__chain-text"}));
        chip->Add(GlyphLabel(HiloDeck::SuitGlyph(entry.Card.Suit),
                             {"hilo-screen__chain-text", "hilo-screen__chain-pip"}));
        chip->Add(GlyphLabel(MarkFor(entry.Call, entry.Correct), {"hilo-screen__chain-text"}));
        chain->Add(chip);
    }
}

void HiloScreen::RenderContext()
{
    RenderDeckLine();
    RenderChain();
}

// Shows cards of the sequence that the chain never reached. Without a sequence in the view, the
// panel is emptied and hidden.
void HiloScreen::Disclose(const HiloView& view)
{
    Element* disclosed = Find("disclosed");
    if (disclosed == nullptr) return;
    disclosed->Clear();
    int32_t added = 0;
    if (view.Sequence && !view.Sequence->empty()) {
        disclosed->Add(PlainLabel("drawn before your first call:", {"hilo-screen__disclosed-label"}));
        const auto length = static_cast<int32_t>(view.Sequence->size());
        // ApplyStep counts a turn for each card, skips included, so _turnsTaken + 1 lies just past
        // the last card played. After 3 turns on a sequence of 6 cards the loop starts at index 4
        // and stops after index 5 at the latest, or sooner if DisclosedCards is reached.
        for (int32_t j = 0; j < DisclosedCards && _turnsTaken + 1 + j < length; ++j) {
            const HiloCard& card = (*view.Sequence)[static_cast<std::size_t>(_turnsTaken + 1 + j)];
            auto holder = std::make_shared<Element>();
            holder->AddClass("hilo-screen__disclosed-card");
            if (card.Suit == 1 || card.Suit == 2) holder->AddClass("hilo-screen__disclosed-card--red");
            holder->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            holder->Add(PlainLabel(HiloDeck::RankLabel(card.Rank), {"hilo-screen__disclosed-text"}));
            holder->Add(GlyphLabel(HiloDeck::SuitGlyph(card.Suit),
                                   {"hilo-screen__disclosed-text", "hilo-screen__disclosed-pip"}));
            disclosed->Add(holder);
            ++added;
        }
    }
    // The heading is added before it is known whether a card follows, so visibility goes by the
    // cards counted and a heading alone stays hidden.
    disclosed->EnableClass(kShownClass, added > 0);
}

// ---- seal, history, social

void HiloScreen::ShowSeal(const HiloSeal& seal)
{
    Element* chip = Find("seal-chip");
    if (chip == nullptr || FindLabel("seal-text") == nullptr) return;
    // The seal must be present, configured and have a hash. If one of these is missing, the chip
    // is hidden, which also takes away a seal shown earlier.
    if (seal.Present && seal.Configured && !seal.ServerSeedHash.empty()) {
        // The limit on the length lets a hash shorter than SealDigits be shown whole.
        SetText("seal-text",
                "SEAL " + seal.ServerSeedHash.substr(0, std::min(SealDigits, seal.ServerSeedHash.size())) +
                    "\u2026");
        chip->AddClass(kShownClass);
    } else {
        chip->RemoveClass(kShownClass);
    }
}

// Only the game's slug goes into the context; nothing of the current bet or its seal is added
// here.
void HiloScreen::OpenFairness()
{
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(_root.get(), context, _context.ForFairness());
}

// A voided chain is neither a win nor a loss: it never becomes a pill.
void HiloScreen::SeedHistory(const std::vector<HiloPast>& past)
{
    // An empty list returns before Clear, so the pills already shown stay in place.
    if (!_history || !_history->IsPresent() || past.empty()) return;
    _history->Clear();
    // The list is walked backwards, so its first entry is pushed last and becomes the latest pill.
    for (auto it = past.rbegin(); it != past.rend(); ++it)
        if (!it->Void) PushHistory(it->Won, it->Multiplier);
}

void HiloScreen::PushHistory(bool won, const std::string& multiplier)
{
    // A read still out was asked before this chain ended and would drop its pill.
    _historyRead.Supersede();
    // The pending read has been superseded by now, and that holds even when there is no history
    // strip to draw on.
    if (!_history || !_history->IsPresent()) return;
    const Platform::Decimal value = Money::Parse(multiplier);
    if (won && value > Platform::Decimal::Zero)
        _history->PushMultiplier(value);
    else
        _history->PushVerdict("BUST", false);
}

// The same name must be found both as an element and as a label. With no win or an empty display
// name the line is hidden, and its old text stays in the label.
void HiloScreen::ShowSocialProof(const HiloWin& win)
{
    Element* social = Find("social");
    if (social == nullptr || FindLabel("social") == nullptr) return;
    if (win.Present && !win.DisplayName.empty()) {
        SetText("social",
                win.DisplayName + " won " + _context.Amounts().Feed(win.Payout, win.Currency) + " here");
        social->AddClass(kShownClass);
    } else {
        social->RemoveClass(kShownClass);
    }
}

// ---- probes

bool HiloScreen::ProbeHandFaceDown() const
{
    // A missing hand card reads as face down, in line with ProbeHandCard, which reports it as
    // Unknown.
    return !_handCard || _handCard->FaceDown();
}

Table::Card HiloScreen::ProbeHandCard() const
{
    return _handCard ? _handCard->Current() : Table::Card::Unknown;
}

bool HiloScreen::ProbeHandCharging() const
{
    return _handCard && _handCard->HasClass("is-charging");
}

bool HiloScreen::ProbeHandBusted() const
{
    return _handCard && _handCard->HasClass("is-busted");
}

bool HiloScreen::ProbeHandBanked() const
{
    return _handCard && _handCard->HasClass("is-banked");
}

// Index 0 is the oldest card still in the fan, and the highest index is the one nearest the hand.
Table::Card HiloScreen::ProbePlayedCard(int32_t index) const
{
    const auto* card = CardAt(Find("played"), index);
    return card != nullptr ? card->Current() : Table::Card::Unknown;
}

// A missing card counts as face down here, whereas ProbeDeckFaceDown answers false for a missing
// back. A true result alone therefore doesn't prove that a played card exists.
bool HiloScreen::ProbePlayedFaceDown(int32_t index) const
{
    const auto* card = CardAt(Find("played"), index);
    return card == nullptr || card->FaceDown();
}

bool HiloScreen::ProbeDeckFaceDown(int32_t index) const
{
    const auto* card = CardAt(Find("deck"), index);
    return card != nullptr && card->FaceDown();
}

namespace {

// The box an element was placed at, from its inline style.
Platform::Ui::Rect PlacedBox(const Element* element)
{
    // LayoutCards writes these positions as inline styles, so the box can be read without a
    // resolved layout. A property that is unset or isn't a plain length counts as 0, and a missing
    // element gives an empty box.
    if (element == nullptr) return {};
    const auto px = [element](Platform::Ui::PropertyId id) {
        const Platform::Ui::StyleValue* value = element->Style().Get(id);
        const auto* length = value != nullptr ? std::get_if<Platform::Ui::Length>(value) : nullptr;
        return length != nullptr ? length->Value : 0.0f;
    };
    using Platform::Ui::PropertyId;
    return {px(PropertyId::Left), px(PropertyId::Top), px(PropertyId::Width), px(PropertyId::Height)};
}

} // namespace

Platform::Ui::Rect HiloScreen::ProbePlayedBox(int32_t index) const
{
    return PlacedBox(CardAt(Find("played"), index));
}

Platform::Ui::Rect HiloScreen::ProbeDeckBox(int32_t index) const
{
    return PlacedBox(CardAt(Find("deck"), index));
}

Platform::Ui::Rect HiloScreen::ProbeHandBox() const
{
    return PlacedBox(_handCard.get());
}

Platform::Ui::Rect HiloScreen::ProbeBustBox() const
{
    return PlacedBox(Find("bustmark"));
}

// No value means that the label was never bound or is gone. An empty string means that it exists
// and SetCallsEnabled blanked it.
std::optional<std::string> HiloScreen::ProbeCallPay(HiloCall call) const
{
    const auto it = _callPays.find(call);
    if (it == _callPays.end()) return std::nullopt;
    if (auto label = it->second.lock()) return label->Text();
    return std::nullopt;
}

bool HiloScreen::ProbeCallEnabled(HiloCall call) const
{
    const auto it = _callButtons.find(call);
    if (it == _callButtons.end()) return false;
    auto button = it->second.lock();
    return button && button->EnabledSelf();
}

bool HiloScreen::ProbeHas(std::string_view name, std::string_view cls) const
{
    const Element* element = Find(name);
    return element != nullptr && element->HasClass(cls);
}

// A missing label and an empty one both give an empty string, so this can't tell them apart.
std::string HiloScreen::ProbeText(std::string_view name) const
{
    const Label* label = FindLabel(name);
    return label != nullptr ? label->Text() : std::string();
}

bool HiloScreen::ProbeActionEnabled() const
{
    const Element* action = Find("slip-action");
    return action != nullptr && action->EnabledSelf();
}

// A null root is refused before anything on the screen has changed.
void HiloScreen::ProbeBuild(Element* root)
{
    if (root == nullptr) throw Platform::ArgumentNullException("root");
    _root = root->Self();
    _life.Renew();
    Bind();
    Render();
}

// The given size goes straight to the layout and isn't stored as the last laid size, so the next
// geometry change is still compared with the size before it.
void HiloScreen::ProbeLayout(float width, float height)
{
    LayoutCards(width, height);
}

// Puts the table in the state of a call under way without asking the client. The busy mark is set
// before the buttons are painted.
void HiloScreen::ProbeBeginCall(HiloCall)
{
    _fromSlip = false;
    _flow.SetBusy(true);
    SetCallsEnabled(false);
    BeginCharge();
}

// Enters where a client's answer would, so the card turn, its timers and any settlement run as
// they do in play.
void HiloScreen::ProbeApplyStep(HiloCall, const HiloStep& step)
{
    ApplyStep(step);
}

} // namespace Casino::Games::Hilo
