// The round flow of the Lucky Seven table: binding, feed events, phases, the rank walk and the
// landing, the trends and history, the settlement. Bets and limits are in LuckySevenScreenBets.cpp.
#include "Games/LuckySeven/LuckySevenScreen.h"

#include "GameKit/RoundCards/TablePacing.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/LuckySeven/LsFeltOrnament.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::LuckySeven {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

namespace {

// The tone classes of the zone word exclude one another, so code that changes the tone removes all
// three first.
constexpr std::string_view kZoneTones[] = {"is-below", "is-seven", "is-above"};

// Needs both a rank from 1 to 13 and one of the four lower-case suit letters. Rank 7 with no suit
// gives Unknown, which WriteCard shows as a face-down card.
Table::Card ToCard(const LsCard& card)
{
    const std::string suit = card.Suit.value_or("");
    Table::CardSuit s = Table::CardSuit::None;
    if (suit == "s") s = Table::CardSuit::Spades;
    if (suit == "h") s = Table::CardSuit::Hearts;
    if (suit == "d") s = Table::CardSuit::Diamonds;
    if (suit == "c") s = Table::CardSuit::Clubs;
    if (!card.IsPresent() || s == Table::CardSuit::None) return Table::Card::Unknown;
    return Table::Card(card.Rank, s);
}

void SetText(Label* label, const std::string& text)
{
    if (label != nullptr) label->SetText(text);
}

} // namespace

void LuckySevenScreen::Install()
{
    LuckySevenScreenComponent::Install();
}

LuckySevenScreen::LuckySevenScreen(FeedFactory feedFactory) : _feedFactory(std::move(feedFactory)) {}

// The walk's scheduled callback captures this, so it has to be stopped before the members it uses
// are destroyed.
LuckySevenScreen::~LuckySevenScreen()
{
    Detach();
}

// --- attach

void LuckySevenScreen::Attach(Element* documentRoot, Client::Framework::GameContext context)
{
    if (documentRoot == nullptr) {
        Platform::Log::Error("LuckySevenScreen needs a UI document built from " + std::string(kDocumentPath) +
                             ".");
        return;
    }
    // A second call changes nothing, so the context and bindings of the first attach stand.
    if (_root != nullptr) return;
    _context = std::move(context);
    _root = _flow.AttachUnder(*documentRoot, "ls-root", _context);
    // Bind runs after _root is set because its lookups start there, and before the card is set up
    // below because the idle caption goes into a label it finds.
    Bind();
    BuildBoard();
    _felt = _root->Q<Element>("felt");
    // The art goes in first because the ornament inserts itself at index 1, which would be index 0
    // on a felt still empty.
    if (_felt != nullptr) {
        (void)Table::FeltArtElement::In(_felt);
        (void)LsFeltOrnament::In(_felt);
    }
    _card = _root->Q<Element>("card");
    if (_card != nullptr) {
        auto card = std::make_shared<Table::PlayingCardElement>();
        card->AddClass("ls__pcard");
        card->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        card->DealFaceDown();
        _card->Add(card);
        // The raw pointer is just a view: after this block the element tree is what keeps the card
        // alive.
        _pcard = card.get();
        // The idle card: the table's own seven, dimmed.
        _pcard->Set(Table::Card(7, Table::CardSuit::Hearts), false);
        _pcard->AddClass("is-dimmed");
        SetText(_caption, std::string(kIdleCaption));
    }
    // The feed is opened from this callback rather than directly, so by then the board, card and
    // hooks above are in place.
    _motion = _flow.StartMotion(_ladder, _context.Feedback, [this] { StartFeed(); });
}

// Finds the named elements once and keeps raw pointers to them. Most can be missing, since later
// code checks each pointer or goes through SetText. The figures are then written in their starting
// state, and the flow and phase hooks come last because they are handed the elements and the
// banner made here.
void LuckySevenScreen::Bind()
{
    Element* root = _root;
    _board = root->Q<Element>("board");
    _zoneWord = root->Q<Label>("zone-word");
    _caption = root->Q<Label>("card-caption");
    _fair = root->Q<Label>("card-fair");
    _halfTagBelow = root->Q<Label>("half-tag-below");
    _halfTagAbove = root->Q<Label>("half-tag-above");
    // Places are stored under their own rank, so slot 7 is "track-7" and no offset is needed when
    // a card lands; slot 0 is not filled here.
    for (int n = 1; n <= RankCount; ++n)
        _track[static_cast<std::size_t>(n)] = root->Q<Element>("track-" + std::to_string(n));
    _phaseBar = root->Q<Element>("phase-bar");
    _phaseLabel = root->Q<Label>("phase-label");
    _phaseClock = root->Q<Label>("phase-clock");
    _balanceLabel = root->Q<Label>("balance-amount");
    _betline = root->Q<Label>("betline-total");
    _error = root->Q<Label>("betline-error");
    _tableRound = root->Q<Label>("table-round");
    _tableLive = root->Q<Label>("table-live");
    _social = root->Q<Label>("social");
    _countBelow = root->Q<Label>("count-below");
    _countSeven = root->Q<Label>("count-seven");
    _countAbove = root->Q<Label>("count-above");
    _drought = root->Q<Label>("drought");
    _history = root->Q<Element>("history");

    _banner = std::make_unique<ResultBanner>(root, "ls", _context.Amounts());
    // The limits are passed as callbacks, not numbers, so the rail reads the values in force when
    // it asks and not those at binding time.
    _rail = std::make_unique<RoundCards::StakeRail>(
        root,
        RoundCards::StakeRailRules{{}, RoundCards::StakeRailRules::Feedback::PulseThenTick, StakeChipVolume},
        [this] { return static_cast<float>(_flow.FastMs()); }, _context.Feedback,
        RoundCards::StakeWindow{[this] { return MinStakeNow(); }, [this] { return _phases.ServerMax(); },
                                [this] { return SafestStakeNow(); }, [this] { RenderCaps(); }},
        _context.Amounts());
    if (auto* stake = root->Q<Element>({}, "ls__stake")) Cards::Dress::ControlGlossElement::In(stake, false);
    for (const char* name : {"board-scroll", "history-scroll"}) {
        if (auto* scroll = root->Q<Platform::Ui::ScrollView>(name)) {
            scroll->SetVerticalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
            scroll->SetHorizontalScrollerVisibility(Platform::Ui::ScrollerVisibility::Hidden);
            scroll->SetElastic(true);
        }
    }
    BindTabs();
    for (const auto& [key, mark] : {std::pair{"s", "\u2660"}, std::pair{"h", "\u2665"},
                                    std::pair{"d", "\u2666"}, std::pair{"c", "\u2663"}})
        if (auto* pip = root->Q<Label>(std::string("pip-suit_") + key))
            Client::Feel::GameIcons::Write(pip, mark);
    if (auto* card = root->Q<Element>("card")) {
        // Before a round has settled the stored id is 0, and OpenFairness ignores the tap.
        card->RegisterCallback<Platform::Ui::PointerDownEvent>(
            [this](Platform::Ui::PointerDownEvent&) { OpenFairness(_lastSettledRound); });
    }
    RenderTableLines();
    RenderCounters();
    WriteZone();
    RenderBetline();
    // The placeholder stands until the flow has a balance to write, so the player does not see a
    // false zero.
    if (_balanceLabel != nullptr) _balanceLabel->SetText(std::string(Client::Feel::Money::kNoFigure));
    _flow.BindBalance(_balanceLabel);
    _flow.BindCountdown(_phaseBar, _phaseClock);
    _flow.BindError(_error);
    BindPhases();
}

// Wires tabs to panels by position, all or nothing. The lists are built locally and adopted after
// every button is found, so one missing button leaves no tab half wired. A missing panel is
// accepted and stays null, which SelectTab checks.
void LuckySevenScreen::BindTabs()
{
    constexpr std::array<std::pair<const char*, const char*>, TabCount> names{
        std::pair{"tab-main", "group-main"}, std::pair{"tab-side", "group-side"},
        std::pair{"tab-trends", "group-trends"}, std::pair{"tab-rules", "group-rules"}};
    std::vector<Button*> tabs;
    std::vector<Element*> panels;
    for (const auto& [tabName, panelName] : names) {
        auto* tab = _root->Q<Button>(tabName);
        if (tab == nullptr) return;
        tabs.push_back(tab);
        panels.push_back(_root->Q<Element>(panelName));
    }
    _tabs = tabs;
    _tabPanels = panels;
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        _uiHooks.push_back(_tabs[i]->Clicked.Subscribe([this, i] { SelectTab(i, true); }));
    // The first tab is chosen without a pulse, as no one pressed it.
    SelectTab(0, false);
}

// Exactly one tab is on and one panel visible for a valid index. The shared scroll view returns to
// the top, because an offset from a long panel would make no sense in a shorter one.
void LuckySevenScreen::SelectTab(std::size_t index, bool pressed)
{
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->EnableClass("is-on", i == index);
        if (_tabPanels[i] != nullptr) _tabPanels[i]->EnableClass("is-hidden", i != index);
    }
    if (auto* scroll = _root->Q<Platform::Ui::ScrollView>("board-scroll")) scroll->SetScrollOffset({0, 0});
    if (pressed) _context.Feel().LightPulse();
}

void LuckySevenScreen::StartFeed()
{
    // An existing feed is kept, so a repeated start does not open a second one.
    if (_flow.Feed() != nullptr) return;
    ILuckySevenFeed* feed =
        _flow.MakeFeed<LiveLuckySevenFeed>(_feedFactory, _context, kNoTransportWarning, kNoTransportText);
    // Without a feed the table stays on screen but shows no balance and an unknown phase, rather
    // than figures that nothing would update.
    if (feed == nullptr) {
        _flow.ShowBalanceUnknown();
        _phases.SetPhase(RoundPhase::Unknown, {});
        return;
    }
    // Demo or real has to be settled before the feed opens, since the event handlers read _inDemo
    // to decide whose settlements and balances count.
    _inDemo = _flow.BindCredits(_context.Demo.get());
    _flow.OpenFeed(*feed, *this, !_inDemo, TickMs, [this] { _phases.Tick(); });
}

void LuckySevenScreen::Detach()
{
    // The walk goes first, so no tick is left to run while the feed is being dropped.
    StopWalk();
    _flow.DropFeed();
}

// --- phases

void LuckySevenScreen::CloseBoardAtDeadline()
{
    // The board closes at the deadline, whether or not the lock has come yet.
    if (_phaseBar == nullptr) return;
    // An unset deadline must not count as passed, or an open round with no known end would close
    // at once. With whole milliseconds, below 1 means zero or less remaining.
    if (_phases.Phase() == RoundPhase::Open && _flow.Deadline().IsSet() && _flow.RemainingMs() < 1)
        CloseBoard();
}

void LuckySevenScreen::CloseBoard()
{
    // This is reached from every tick after the deadline; the class serves as the mark that the
    // cells are already disabled.
    if (_board == nullptr || _board->HasClass("is-locked")) return;
    _board->AddClass("is-locked");
    for (auto& [key, cell] : _cells)
        cell.SetEnabled(false);
}

// Runs when the phases report the lock. It builds tension before the draw, and StartRankWalk adds
// the same classes again for a draw that arrives without a lock seen first.
void LuckySevenScreen::ChargeCard()
{
    if (_card != nullptr) _card->AddClass("is-charging");
    if (_pcard != nullptr) _pcard->AddClass(Table::PlayingCardElement::kChargingClass);
    _context.Feel().Play(GameSound::BetTick, CardVolume);
}

// Connects the shared phase logic to this table. The phases decide when something happens, and
// these hooks decide what it means for the cells, the card and the round's figures. All of them
// capture this.
void LuckySevenScreen::BindPhases()
{
    _phases.Bind(_phaseLabel, _phaseBar, {_board}, _banner.get());
    RoundCards::RoundPhaseHooks hooks;
    hooks.EnableBets = [this](bool enabled) {
        for (auto& [key, cell] : _cells)
            cell.SetEnabled(enabled);
    };
    hooks.Locked = [this] { ChargeCard(); };
    hooks.ClearRound = [this] { ClearRound(); };
    hooks.Ticked = [this] { CloseBoardAtDeadline(); };
    hooks.LimitsAdopted = [this](bool changed) { OnLimitsAdopted(changed); };
    hooks.Resynced = [this](const Models::SubscribeAck& ack) {
        // A count of zero or less is taken as not told, so a resync does not wipe a number already
        // shown.
        if (ack.BetCount > 0) _betCount = ack.BetCount;
        RenderTableLines();
    };
    hooks.ShowOutcome = [this](const Models::RoundView& view) {
        _outcome = LsOutcome::FromJson(view.Outcome);
        // With no card in the view the felt is left as it is. A present card is laid without the
        // walk, since the draw itself has already happened.
        if (_outcome.IsPresent()) ShowCardImmediately();
    };
    _phases.SetHooks(std::move(hooks));
}

// The per-round state: stakes, bet ids, cells, the felt.
void LuckySevenScreen::ClearRound()
{
    _staked.clear();
    _betKeys.clear();
    _roundTotal = Money::Zero;
    // The outcome has to be emptied before ResetFelt, whose WriteZone would otherwise print the
    // old round's zone again.
    _outcome = LsOutcome{};
    _revealing = false;
    // Any count below 1 makes RenderTableLines blank its lines, so -1 reads as unknown rather than
    // as "0 bets".
    _betCount = -1;
    for (auto& [key, cell] : _cells)
        cell.OnRoundOpen();
    ResetFelt();
    RenderBetline();
    RenderTableLines();
}

// --- feed events

void LuckySevenScreen::OnRoundDrawn(const Models::RoundDrawnEvent& e)
{
    // A draw for a round the flow does not admit is dropped before it can overwrite the outcome or
    // the phase.
    if (!_flow.AdmitRound(e.RoundId)) return;
    _outcome = LsOutcome::FromJson(e.Outcome);
    _phases.SetPhase(RoundPhase::Drawn, {});
    // Without a readable card no walk starts and _revealing is not raised here, so a settlement
    // need not wait for a landing that would never come.
    if (_outcome.IsPresent()) StartRankWalk();
}

void LuckySevenScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    // A settlement of an earlier round still moves the money; nothing of this round changes.
    if (_flow.IsStale(e.RoundId)) {
        if (!_inDemo && e.Balance) _flow.SetBalance(*e.Balance);
        return;
    }
    (void)_flow.AdmitRound(e.RoundId);
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    // In demo play the balance in the event is ignored, because the figure shown is that of the
    // demo credits.
    if (!_inDemo && e.Balance) _flow.SetBalance(*e.Balance);
    PresentOrHold(e);
}

// The public settlement matters in demo play alone. It moves the phase and the bet count, then
// asks for the demo session's own result, which takes the same path as a real one through
// PresentOrHold.
void LuckySevenScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    if (!_inDemo || !_flow.AdmitRound(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    if (e.BetCount > 0) {
        _betCount = e.BetCount;
        RenderTableLines();
    }
    // The flow holds nothing here: this table's reveal holds its own settlements.
    _flow.FetchDemoSettlement(_flow.Feed(), _context.Demo.get(), e.RoundId,
                              [this](const Models::RoundSettledEvent& demo) { PresentOrHold(demo); });
}

// Keeps the verdict from giving away the card. If a settlement arrives while the light still
// walks, it is held, and EndWalk hands it to PresentSettlement once the card has landed.
void LuckySevenScreen::PresentOrHold(const Models::RoundSettledEvent& e)
{
    if (_revealing) {
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

void LuckySevenScreen::OnPeerBet(const SharedRounds::PeerBet& bet)
{
    // A bet is dropped when both round ids are known and differ; if either is missing it is taken
    // as belonging to this round.
    if (bet.RoundId > 0 && _flow.RoundId() > 0 && bet.RoundId != _flow.RoundId()) return;
    if (bet.BetCount > 0) {
        _betCount = bet.BetCount;
        RenderTableLines();
    }
}

void LuckySevenScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    if (_inDemo) return;
    if (push.BalanceKnown) {
        _flow.SetBalance(push.Balance);
        return;
    }
    // A push without a figure means the old balance may no longer hold, so it is replaced by the
    // unknown mark.
    _flow.ShowBalanceUnknown();
}

// --- the card and the felt

void LuckySevenScreen::ClearTrack()
{
    for (Element* place : _track) {
        if (place == nullptr) continue;
        place->RemoveClass("is-lit");
        place->RemoveClass("is-landed");
    }
}

void LuckySevenScreen::StopWalk()
{
    // Callers may stop at any time: with no walk running this returns, and the reset makes a
    // second call harmless.
    if (!_walk) return;
    _walk->Pause();
    _walk->Cancel();
    _walk.reset();
}

// Returns the felt to a blank, face-down state. It reads _outcome through WriteZone but does not
// clear it, so ShowCardImmediately can set the outcome first and reset afterwards.
void LuckySevenScreen::ResetFelt()
{
    StopWalk();
    // Delayed callbacks compare the epoch they captured with the current one. A landing planned
    // under epoch 4 finds 5 after this line and does nothing, so an old round cannot turn a card
    // on the new felt.
    ++_revealEpoch;
    if (_card != nullptr) {
        _card->RemoveClass("is-charging");
        _card->RemoveClass("is-faced");
    }
    if (_pcard != nullptr) {
        for (const std::string_view each :
             {Table::PlayingCardElement::kChargingClass, Table::PlayingCardElement::kFlippingClass,
              std::string_view("is-dimmed")})
            _pcard->RemoveClass(each);
        _pcard->DealFaceDown();
    }
    SetText(_zoneWord, "");
    SetText(_caption, "");
    MarkSettledRound(0);
    WriteZone();
    ClearTrack();
}

// Starts the reveal: the card lies face down and charging while a light steps along the track,
// then LandCard runs after RevealMs. The outcome is already known here, but nothing on the felt
// shows it before the landing.
void LuckySevenScreen::StartRankWalk()
{
    // Raised before anything is scheduled, so a settlement that arrives from here on is held.
    _revealing = true;
    ClearTrack();
    if (_card != nullptr) _card->AddClass("is-charging");
    if (_pcard != nullptr) {
        // The idle card is the table's emblem, not this round's: it must not stand face up
        // while the light walks toward another rank.
        _pcard->RemoveClass("is-dimmed");
        _pcard->DealFaceDown();
        _pcard->AddClass(Table::PlayingCardElement::kChargingClass);
    }
    SetText(_zoneWord, "DRAWING");
    if (_zoneWord != nullptr)
        for (const std::string_view tone : kZoneTones)
            _zoneWord->RemoveClass(tone);
    StopWalk();
    _walkStep = 0;
    if (_root != nullptr) {
        _walk = _root->Schedule()
                    .Execute([this] {
                        const auto place = [this](int step) {
                            // The step counter runs on without limit and wraps here: step 0 is
                            // place 1, step RankCount - 1 is the last place, and step RankCount is
                            // place 1 again.
                            return _track[static_cast<std::size_t>(step % RankCount + 1)];
                        };
                        if (Element* lit = place(_walkStep)) lit->RemoveClass("is-lit");
                        ++_walkStep;
                        if (Element* lit = place(_walkStep)) lit->AddClass("is-lit");
                        _context.Feel().Play(GameSound::BetTick, WalkVolume);
                    })
                    .Every(_flow.InstantMs());
    }
    // A new epoch voids the landing of any earlier walk, so two draws in quick succession land
    // once.
    const int epoch = ++_revealEpoch;
    _flow.Later(_flow.RevealMs(), [this, epoch] {
        if (epoch == _revealEpoch) LandCard();
    });
}

// Ends the walk in two stages. The track, zone and history change at once, while the card's face
// follows after FastMs, when the flip has had time to hide the swap.
void LuckySevenScreen::LandCard()
{
    StopWalk();
    ClearTrack();
    // The range test guards the array index, as the rank comes from the server.
    const int rank = _outcome.Card.Rank;
    if (rank >= 1 && rank <= RankCount)
        if (Element* place = _track[static_cast<std::size_t>(rank)]) place->AddClass("is-landed");
    if (_card != nullptr) {
        _card->RemoveClass("is-charging");
        _card->AddClass("is-faced");
    }
    if (_pcard != nullptr) {
        _pcard->RemoveClass(Table::PlayingCardElement::kChargingClass);
        _pcard->AddClass(Table::PlayingCardElement::kFlippingClass);
    }
    // The epoch is read here, not raised: the flip belongs to the same reveal and is voided by the
    // next reset or walk.
    const int epoch = _revealEpoch;
    _flow.Later(_flow.FastMs(), [this, epoch] {
        if (epoch != _revealEpoch) return;
        if (_pcard != nullptr) _pcard->RemoveClass(Table::PlayingCardElement::kFlippingClass);
        WriteCard();
        _context.Feel().Play(GameSound::BetTick, CardVolume);
    });
    WriteZone();
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    MarkSettledRound(_flow.RoundId());
    // History grows on a landing and not in ShowCardImmediately, so a card laid by a resync adds
    // no pill and no count.
    PushHistory(_outcome, _flow.RoundId());
    // Released last, so a held verdict appears over a felt that already shows the zone.
    EndWalk();
}

// This table's walk holds its own settlements (the flow's reveal never runs here).
void LuckySevenScreen::EndWalk()
{
    // Lowered before the held settlement is released, so one that arrives later is presented
    // directly.
    _revealing = false;
    _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

void LuckySevenScreen::ShowCardImmediately()
{
    // The reset comes first because it also sets the settled round to 0 and clears the track; run
    // later, it would erase what the lines below write.
    ResetFelt();
    const int rank = _outcome.Card.Rank;
    if (rank >= 1 && rank <= RankCount)
        if (Element* place = _track[static_cast<std::size_t>(rank)]) place->AddClass("is-landed");
    WriteCard();
    WriteZone();
    if (_card != nullptr) _card->AddClass("is-faced");
    MarkSettledRound(_flow.RoundId());
    // A resync that lays the card at once may void the walk's end, which would have shown the
    // settlement held while it ran.
    EndWalk();
}

void LuckySevenScreen::WriteCard()
{
    if (_pcard == nullptr) return;
    const Table::Card card = ToCard(_outcome.Card);
    if (card == Table::Card::Unknown)
        _pcard->DealFaceDown();
    else
        _pcard->Set(card, false);
}

// Shows the server's zone in the headline and on the two half tags. It works for an empty outcome
// too: tones and tags are cleared, while the word and caption are left for ResetFelt to blank.
void LuckySevenScreen::WriteZone()
{
    const std::string zone = _outcome.ZoneText();
    const bool shown = _outcome.IsPresent();
    if (_zoneWord != nullptr) {
        for (const std::string_view tone : kZoneTones)
            _zoneWord->RemoveClass(tone);
        if (shown) {
            const bool below = zone == "below";
            const bool above = zone == "above";
            // Any zone other than "below" or "above" reads as the seven, the same rule the history
            // pills and counters follow.
            _zoneWord->SetText(below ? "BELOW 7" : above ? "ABOVE 7" : "LUCKY 7");
            _zoneWord->AddClass(below ? "is-below" : above ? "is-above" : "is-seven");
        }
    }
    if (shown) SetText(_caption, _outcome.Card.SideCaption());
    for (const auto& [tag, key] : {std::pair{_halfTagBelow, "below"}, std::pair{_halfTagAbove, "above"}}) {
        if (tag == nullptr) continue;
        tag->RemoveClass("is-win");
        tag->RemoveClass("is-loss");
        // With no zone given there is no winner to name, so both tags are hidden instead of both
        // reading LOSES.
        if (!shown || zone.empty()) {
            tag->SetText("");
            tag->RemoveClass("is-shown");
            continue;
        }
        // For zone "seven" neither key matches, so both halves read LOSES; for "below" the tags
        // read WINS and LOSES.
        const bool wins = zone == key;
        tag->SetText(wins ? "WINS" : "LOSES");
        tag->AddClass(wins ? "is-win" : "is-loss");
        tag->AddClass("is-shown");
    }
}

// The id is what a tap on the card opens. Zero means no settled round and also hides the verify
// line.
void LuckySevenScreen::MarkSettledRound(int64_t roundId)
{
    _lastSettledRound = roundId;
    if (_fair == nullptr) return;
    _fair->SetText(roundId > 0 ? std::string(kVerifyLine) : std::string());
    _fair->EnableClass("is-shown", roundId > 0);
}

void LuckySevenScreen::PushHistory(const LsOutcome& outcome, int64_t roundId)
{
    if (!outcome.IsPresent()) return;
    const std::string zone = outcome.ZoneText();
    // Newest first: index 0 is the last round, which lets RenderCounters read an index as a number
    // of rounds ago.
    _zones.push_front(zone);
    while (_zones.size() > CountWindow)
        _zones.pop_back();
    if (_history != nullptr) {
        auto pill = std::make_shared<Button>();
        pill->AddClass("ls__history-item");
        pill->AddClass(zone == "below"   ? "ls__history-item--below"
                       : zone == "above" ? "ls__history-item--above"
                                         : "ls__history-item--seven");
        auto glyph = std::make_shared<Label>();
        glyph->SetText(outcome.Card.RankLabel());
        glyph->AddClass("ls__history-glyph");
        glyph->AddClass("t-num");
        pill->Add(glyph);
        // Each pill captures its own round id, so older pills still open their own round. The
        // subscription is kept in a map under the pill's address, to be dropped together with the
        // pill.
        _pillHooks[pill.get()] =
            pill->Clicked.Subscribe(_life.Bind([this, roundId] { OpenFairness(roundId); }));
        if (auto* empty = _history->Q<Element>("history-empty")) empty->RemoveFromHierarchy();
        // Inserting at 1 puts the newest pill ahead of the older ones and leaves the first child
        // where it is.
        _history->Insert(std::min<std::size_t>(1, _history->ChildCount()), pill);
        // The extra one allows for that first child, so up to RailWindow pills remain behind it.
        while (_history->ChildCount() > static_cast<std::size_t>(RailWindow + 1)) {
            // The hook is erased while the pill is still a child, because its address is the key
            // and cannot be asked for after the removal.
            _pillHooks.erase(_history->ChildAt(_history->ChildCount() - 1));
            _history->RemoveAt(_history->ChildCount() - 1);
        }
    }
    RenderCounters();
}

// Recounts the whole window each time instead of adjusting totals, so rounds trimmed off the end
// need no care. Newest first, below, above, below, seven gives "2 / 4", "1 / 4" and "1 / 4", and
// the seven at index 3 gives "7 not seen for 3 rounds here".
void LuckySevenScreen::RenderCounters()
{
    const std::size_t n = _zones.size();
    if (n == 0) {
        for (Label* count : {_countBelow, _countSeven, _countAbove})
            SetText(count, std::string(Client::Feel::Money::kNoFigure));
        SetText(_drought, "Collecting rounds as they settle.");
        return;
    }
    std::size_t below = 0;
    std::size_t above = 0;
    std::optional<std::size_t> newestSeven;
    for (std::size_t i = 0; i < n; ++i) {
        if (_zones[i] == "below")
            ++below;
        else if (_zones[i] == "above")
            ++above;
        else if (!newestSeven)
            newestSeven = i;
    }
    const std::string of = " / " + std::to_string(n);
    SetText(_countBelow, std::to_string(below) + of);
    // The seven is what remains after the other two, so the three counts add up to n.
    SetText(_countSeven, std::to_string(n - below - above) + of);
    SetText(_countAbove, std::to_string(above) + of);
    if (!newestSeven)
        SetText(_drought, "No 7 in the last " + std::to_string(n) + " here");
    else if (*newestSeven == 0)
        SetText(_drought, "7 landed last round");
    else
        SetText(_drought, "7 not seen for " + std::to_string(*newestSeven) + " rounds here");
}

// --- settlement

void LuckySevenScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // With no bets of the player's there is nothing to win or lose, so no verdict is shown.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    // Settled bets are gathered by cell key, and a key with no cell on this board is passed over.
    // The banner's totals come from the whole event, so such a bet still counts there.
    for (const auto& [key, bet] :
         RoundCards::BetsByCell(e, [this](const Models::SettledBet& each) { return KeyOf(each); })) {
        if (const auto it = _cells.find(key); it != _cells.end()) it->second.OnSettled(bet);
    }
    (void)RoundCards::RoundTableFlow::ShowVerdict(*_banner, _ladder.get(), _context,
                                                  RoundCards::SettlementTotals::Of(e),
                                                  {"WON", "PART BACK", "LOST", LossVolume});
    RenderBetline();
}

// --- figures

void LuckySevenScreen::RenderTableLines()
{
    // Also called while no round is known, when the id is not positive and the line is left blank.
    SetText(_tableRound, _flow.RoundId() > 0 ? "ROUND " + std::to_string(_flow.RoundId()) : std::string());
    SetText(_tableLive, _betCount < 1    ? std::string()
                        : _betCount == 1 ? std::string("1 bet on this round")
                                         : std::to_string(_betCount) + " bets on this round");
    SetText(_social, _betCount < 1    ? std::string()
                     : _betCount == 1 ? std::string("1 player staked")
                                      : std::to_string(_betCount) + " staked");
}

void LuckySevenScreen::OpenFairness(int64_t roundId)
{
    // Taps can come before any round has settled, when the stored id is still 0; there is nothing
    // to verify then.
    if (roundId <= 0 || _root == nullptr) return;
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    context->LastSettledRoundId = roundId;
    (void)Client::Fairness::FairnessPanel::Open(_root, context, _context.ForFairness());
}

} // namespace Casino::Games::LuckySeven
