/*
 * Runs the table around a roll: it binds the layout, takes stake, symbol, price and balance
 * changes, and paints the result. OnEnable binds and wires the elements, and StartTable follows
 * once the motion settings resolve. Input handlers change a field such as _stake or _symbol and
 * then call Render, which repaints from the fields. The flow's busy flag locks stake and symbol
 * while a roll is out. OnDisable undoes the binding but keeps stake, symbol, prices and last
 * results for the next enable.
 */
#include "Games/JhandiMunda/JhandiMundaScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/JhandiMunda/JhandiMundaLiveClient.h"
#include "Games/JhandiMunda/JhandiMundaMatArt.h"
#include "Games/JhandiMunda/JhandiMundaRules.h"
#include "Games/JhandiMunda/JhandiMundaSymbolArt.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

namespace Casino::Games::JhandiMunda {

using Client::Feel::GameSound;
using Client::Framework::StakeSlip;
using Client::Framework::ScreenTimers::WholeMs;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kLog = "[games] jhandi_munda: ";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kEmptyClass = "is-empty";
constexpr std::string_view kSelectedClass = "is-selected";
constexpr std::string_view kWonClass = "is-won";
constexpr std::string_view kPartClass = "is-part";
constexpr std::string_view kLostClass = "is-lost";
// Strip items carry this pair instead of the plaque's three classes.
constexpr std::string_view kPaidClass = "is-paid";
constexpr std::string_view kLossClass = "is-loss";
constexpr std::string_view kLastItemClass = "jm-screen__last-item";
constexpr std::string_view kLastValueClass = "jm-screen__last-value";

} // namespace

JhandiMundaScreen::JhandiMundaScreen(Client::Framework::GameContext context)
    : _symbol(JhandiMundaRules::kDefaultSymbol), _stake(JhandiMundaRules::DefaultStake),
      _context(std::move(context))
{
    // Done in the body, when _context, _life and _flow itself have been constructed.
    _flow.SetHooks(Flow::HooksOf(*this, &JhandiMundaRules::Describe, nullptr));
}

JhandiMundaScreen::~JhandiMundaScreen()
{
    // Covers a screen destroyed without OnDisable; after OnDisable the rattle has already been
    // stopped.
    _rattle.Stop();
}

// ---- lifecycle

void JhandiMundaScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "JhandiMundaScreen", kLayoutPath);
    // Without a layer root nothing is bound and the screen stays idle until the next enable.
    if (root == nullptr) return;
    // Must precede Bind: OnDisable ended the old lifetime, and the callbacks made from here on are
    // bound to this one.
    _life.Renew();
    Bind(*root);
    SetReducedMotion(false);
    // The table may start later than this call. Binding to _life drops the start if the screen is
    // disabled first.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void JhandiMundaScreen::OnDisable()
{
    // First, so that no timer or reply bound to the lifetime runs against the parts torn down
    // below.
    _life.End();
    StopTumble();
    // The loop goes before the feedback it plays through can.
    StopRattle();
    _flow.Cancel();
    _flow.DropHeld();
    // A roll cut off here gets no verdict to release it. Left busy, the next enable would refuse
    // every stake and symbol change.
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    // These include subscriptions to the slip's own events, so they go before the slip does.
    _clicks.clear();
    _cellClicks.clear();
    _slip.reset();
    // Lets the next enable run StartTable again.
    _started = false;
}

void JhandiMundaScreen::Bind(Element& root)
{
    _root = root.Self();
    _mat = JhandiMundaMatArt::In(Find("stage"));
    // Made before the ladder and the slip, which both share it.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = JhandiMundaRules::MinStake;
    ladder.Default = JhandiMundaRules::DefaultStake;
    ladder.Step = JhandiMundaRules::StakeStep;
    ladder.QuickAdd = JhandiMundaRules::QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(ChipLevel);
    // Restores the stake of an earlier enable. Wire subscribes to Changed later, so this call
    // cannot come back through SetStake.
    _slip->SetStake(_stake);
    _slip->CanChange = [this] { return !_flow.Busy(); };

    // One handler serves both elements: a size change of either the dice row or the stage fits the
    // table again.
    auto refit = _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { Fit(); });
    if (Element* dice = Find("dice")) dice->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    if (Element* stage = Find("stage")) stage->RegisterCallback<Platform::Ui::GeometryChangedEvent>(refit);
    if (Element* bars = Find("bars"))
        bars->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitRibbon(); }));
    Wire();
}

void JhandiMundaScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    // A button the layout lacks is skipped, and the rest still work.
    auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    hook("fair-chip", [this] { OpenRules(true); });
    hook("rules-close", [this] { OpenRules(false); });
}

void JhandiMundaScreen::StartTable()
{
    // A second call within one enable would build the dice, cells, ribbon and odds again.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<JhandiMundaLiveClient>(_context.Api);
    // A balance that arrives before the cells are built is stored, and the Render at the end shows
    // it.
    _wallet = WatchBalance(_context, _life,
                           [this](const std::optional<Decimal>& balance) { ApplyBalance(balance); });
    _wallet->Start();
    BuildDice();
    BuildCells();
    BuildRibbon();
    BuildOdds();
    // The table does not wait for prices: it opens without them, and the callback renders again
    // when they come. Offline there is no fetch, and the idle plaque names no payout.
    if (_context.Api)
        Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                     _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
                                         _prices = prices;
                                         Render();
                                     }));
    RenderLast();
    Render();
    Fit();
}

// ---- the slip and the symbol

// The slip has put the value on its ladder (floor, cut to cents); a known balance of at least
// the floor caps it. An unknown one caps nothing: the server decides.
void JhandiMundaScreen::SetStake(const Decimal& value)
{
    if (_flow.Busy()) return;
    // With a balance of 75 a stake of 100 becomes 75; with a balance of 5 it stays 100 and the
    // roll is refused instead.
    _stake = JhandiMundaRules::ClampStake(value, _balance);
    Render();
}

void JhandiMundaScreen::PickSymbol(const std::string& symbol)
{
    // The bet was sent with the current symbol, so the highlighted cell must not move until the
    // verdict. Picking the same symbol again makes no sound.
    if (_flow.Busy() || symbol == _symbol) return;
    _symbol = symbol;
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, ChipLevel);
    Render();
}

void JhandiMundaScreen::Render()
{
    const bool rolling = _flow.Busy();
    if (_slip) {
        // Writes the capped stake back, since the slip may still show the higher value it asked
        // for.
        _slip->SetStake(_stake);
        _slip->SetBalance(_balance);
        const std::string_view label =
            _state == JhandiMundaBetState::Settled ? JhandiMundaRules::kRollAgain : JhandiMundaRules::kRoll;
        _slip->SetAction(_context.Demo->ActionLabel(label), _context.Amounts().Amount(_stake));
    }
    SetText("slip-hint", JhandiMundaRules::Hint(_symbol));
    // _state is still Idle during the first roll, so busy is tested too; otherwise a balance
    // update would paint the idle odds over the rolling text. Once settled, the result stays on
    // the plaque through stake and symbol changes until the next roll.
    if (!rolling && _state == JhandiMundaBetState::Idle) ShowIdlePlaque();
    Enable("slip-action", !rolling);
    Enable("slip-minus", !rolling);
    Enable("slip-plus", !rolling);
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const bool picked = JmBoard::Symbols[i] == _symbol;
        _cells[i]->SetEnabled(!rolling);
        _cells[i]->EnableClass(kSelectedClass, picked);
        // The stake sits on the picked cell; the others are blanked so that a moved pick leaves no
        // chip behind.
        if (i < _cellChips.size())
            _cellChips[i]->SetText(picked ? _context.Amounts().Amount(_stake) : std::string());
    }
}

void JhandiMundaScreen::OpenRules(bool open)
{
    // Panel and chip take the same flag, so repeating a call changes nothing. OnAction closes both
    // when a roll starts.
    if (Element* rules = Find("rules")) rules->EnableClass(kOpenClass, open);
    if (Element* chip = Find("fair-chip")) chip->EnableClass(kOpenClass, open);
}

// ---- the plaque and the last results

void JhandiMundaScreen::ShowPlaque(std::string_view badge, std::string_view count,
                                   std::string_view multiplier, std::string_view amount,
                                   std::string_view modifier)
{
    if (Element* plaque = Find("plaque")) {
        // All three go first, or a win's look would remain under the next loss. The idle and
        // rolling plaques pass no modifier and stay plain.
        for (std::string_view cls : {kWonClass, kPartClass, kLostClass})
            plaque->RemoveClass(cls);
        if (!modifier.empty()) plaque->AddClass(modifier);
    }
    if (Element* badgeLabel = Find("plaque-badge")) {
        Client::Feel::GameIcons::Write(badgeLabel, badge);
        badgeLabel->EnableClass(kShownClass, !badge.empty());
    }
    SetText("plaque-count", count);
    SetText("plaque-mult", multiplier);
    Mark("plaque-mult", kShownClass, !multiplier.empty());
    SetText("plaque-amount", amount);
    Mark("plaque-amount", kShownClass, !amount.empty());
    // The separator shows when at least one figure does. A loss passes neither, so its plaque ends
    // at the count.
    Mark("plaque-sep", kShownClass, !multiplier.empty() || !amount.empty());
}

void JhandiMundaScreen::ShowIdlePlaque()
{
    std::string amount;
    // A symbol without a published price, or with one that yields no label, leaves the amount
    // empty and so hidden. The odds beside it are for six dice of six symbols: 6 to the 6th is
    // 46,656 outcomes, one of them all six on the picked symbol.
    if (const auto price = _prices.find(_symbol); price != _prices.end())
        if (const auto label = Live::PublishedPrices::Label(price->second)) amount = "PAYS " + *label;
    ShowPlaque({}, JhandiMundaRules::IdleCount(_symbol), JhandiMundaRules::kOneIn, amount, {});
}

void JhandiMundaScreen::PushLast(const JhandiMundaResult& result)
{
    // Newest first, so trimming from the back drops the oldest: a fifth result pushes out the
    // first.
    _last.push_front(result);
    while (_last.size() > HeadLength)
        _last.pop_back();
    RenderLast();
}

void JhandiMundaScreen::RenderLast()
{
    // The two conditions are opposites, so one of note and label carries the class at a time.
    Mark("head-note", kEmptyClass, !_last.empty());
    Mark("head-label", kEmptyClass, _last.empty());
    Element* strip = Find("last");
    if (strip == nullptr) return;
    strip->Clear();
    for (const JhandiMundaResult& result : _last) {
        auto item = std::make_shared<Element>();
        item->AddClass(kLastItemClass);
        item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // Worked out again from the stored wire text by the plaque's own rule. A partial return
        // gets neither class below.
        const auto verdict = JhandiMundaRules::VerdictOf(result.Won, Money::Parse(result.Multiplier));
        if (verdict == JhandiMundaRules::Verdict::Full) item->AddClass(kPaidClass);
        if (verdict == JhandiMundaRules::Verdict::Loss) item->AddClass(kLossClass);
        auto value = std::make_shared<Label>("\u00d7" + std::to_string(result.Count));
        value->AddClass(kLastValueClass);
        value->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        item->Add(value);
        strip->Add(item);
    }
}

// ---- busy, errors, balance

void JhandiMundaScreen::ShowBusy(bool on)
{
    // Render reads the flow's busy flag, not this argument, so the flag has to be changed before
    // this is called.
    if (_slip) _slip->SetBusy(on);
    Render();
}

void JhandiMundaScreen::ShowError(std::string_view text)
{
    // After OnDisable there is no slip, and the text is dropped.
    if (_slip) _slip->ShowError(text);
}

void JhandiMundaScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

// The stored balance caps and gates stakes whether shown or not; while the realtime link is down
// the shown figure stays as the trust watch left it. Unknown reads as no figure.
void JhandiMundaScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    // The stake is not clamped again here. One that now exceeds the balance stays on the slip and
    // is refused when the roll is pressed.
    Render();
}

// ---- probes and helpers

JmMark JhandiMundaScreen::ProbeDieMark(std::size_t i) const
{
    return i < _faces.size() ? JhandiMundaSymbolArt::BoundMark(*_faces[i]) : JmMark::None;
}

Element* JhandiMundaScreen::ProbeDie(std::size_t i) const
{
    return i < _dice.size() ? _dice[i].get() : nullptr;
}

void JhandiMundaScreen::ProbeSeedCelebration(uint64_t seed)
{
    if (!_motion) return;
    // Replaces the ladder made in Bind, so the feedback has to be attached anew. The next Bind
    // puts an unseeded one back.
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion, seed);
    _ladder->PlayThrough(_context.Feedback);
}

void JhandiMundaScreen::ProbePrices(Live::PublishedPrices::PriceMap prices)
{
    // Stands in for the fetch's callback; a server answer arriving later overwrites it.
    _prices = std::move(prices);
    Render();
}

int64_t JhandiMundaScreen::FastMs() const
{
    // Both the tumble's period and the pause between landing dice. Before Bind has made the motion
    // settings it is 1, so the period is not zero.
    return _motion ? WholeMs(_motion->FastMs()) : 1;
}

int64_t JhandiMundaScreen::RevealMs() const
{
    // The rattle and the beat joined with the reply both take this length.
    return _motion ? WholeMs(_motion->RevealMs()) : 1;
}

} // namespace Casino::Games::JhandiMunda
