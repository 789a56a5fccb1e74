/*
 * Binds the slot screen to its layout on enabling, waits for the motion tokens, then builds the
 * reels, the rules panel, the balance watch and the client that talks to the server. Stake,
 * balance and spin state live in fields that the spin's steps also read and write, and Render
 * repaints the slip from them. Each enabling renews the life that the price fetch, the social
 * request and the timers are tied to, so OnDisable ends them together. Bind must run before
 * StartTable, which uses the root and the motion tokens set up there.
 */
#include "Games/SlotsLantern/SlotsLanternScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/SlotsLantern/SlotsBoard.h"
#include "Games/SlotsLantern/SlotsLanternLiveClient.h"
#include "Games/SlotsLantern/SlotsRulesPanel.h"
#include "Games/SlotsLantern/SlotsSpinVerdict.h"
#include "Games/SlotsLantern/SlotsSymbolArt.h"
#include "Games/SlotsLantern/SlotsSymbols.h"
#include "Platform/Host/Time.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <utility>

namespace Casino::Games::SlotsLantern {

using Client::Framework::ErrorTexts;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kLog = "[games] slots_lantern: ";
constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kEmpty = "is-empty";
constexpr std::string_view kWild = "is-wild";

// Built once, on the first call, from the shared instant-bet texts plus one entry of this game's
// own for self-exclusion, which falls back to the common text when the server sends no words.
const ErrorTexts& SpinTexts()
{
    static const ErrorTexts texts =
        ErrorTexts::InstantBet().With({{"self_excluded", std::string(ErrorTexts::kFallback), true}});
    return texts;
}

std::shared_ptr<Platform::Ui::Label> Plain(std::string text, std::string_view cls)
{
    auto label = std::make_shared<Platform::Ui::Label>(std::move(text));
    label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

} // namespace

// The flow is built from references to _context and _life, so both must stay declared before it in
// the class.
SlotsLanternScreen::SlotsLanternScreen(Client::Framework::GameContext context) : _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &SlotsLanternScreen::DescribeError, nullptr));
}

// Ending the life and halting the reels happens while all members still exist, since they are
// destroyed only after this body. The destructor also has to be defined where CelebrationLadder
// and StakeSlip are complete types, because the header only forward-declares them for its
// unique_ptr members.
SlotsLanternScreen::~SlotsLanternScreen()
{
    _life.End();
    _bank.Halt();
}

std::string SlotsLanternScreen::DescribeError(std::string_view code,
                                              const std::optional<std::string>& message)
{
    return SpinTexts().Describe(code, message);
}

// ---- lifecycle

void SlotsLanternScreen::OnEnable()
{
    // Without a layer root the screen stays off: _enabled is still false, so Frame does nothing,
    // and no life is renewed.
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "SlotsLanternScreen", kLayoutPath);
    if (root == nullptr) return;
    _life.Renew();
    _enabled = true;
    Bind(*root);
    // Bind has just created _motion, and the life was renewed before it, so the callback belongs
    // to this enabling and not to one that has ended.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

// Undoes what Bind and StartTable set up, dropping the subscriptions before the slip that raised
// some of them. The stake, the history and the tally are kept: the next Bind gives the stake to a
// new slip and StartTable redraws the history. Clearing _started is what lets StartTable run
// again.
void SlotsLanternScreen::OnDisable()
{
    _enabled = false;
    _life.End();
    _bank.Halt();
    _flow.Cancel();
    _wallet.reset();
    DropClient();
    _clicks.clear();
    _slip.reset();
    _started = false;
}

void SlotsLanternScreen::Update()
{
    Frame(static_cast<float>(Platform::Host::Time::DeltaTime()));
}

void SlotsLanternScreen::Frame(float dt)
{
    if (!_enabled) return;
    _cabinet.Advance(dt);
    _bank.Frame(dt);
}

// The root comes first because the lookups below go through it, and the motion tokens come before
// the celebration ladder and the slip, which both take them.
void SlotsLanternScreen::Bind(Element& root)
{
    _root = root.Self();
    SlotsSymbolArt::Paint(Find("scatter-glyph"), SlotsMark::Diya);
    // The pays section starts open, and the caret has to agree with the class because TogglePays
    // reads the open state back from the class.
    Mark("pays-body", kOpen, true);
    SetText("pays-caret", "-");
    MountCabinet();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    SetReducedMotion(false);
    _cabinet.SetAnimated(true);
    _context.Feedback->ArmOnFirstGesture(_root.get());

    Client::Framework::StakeLadder ladder;
    ladder.Min = MinStake;
    ladder.Default = DefaultStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    // The slip bumps and pulses on a press; the lantern plays no tick of its own.
    _slip->SetTickVolume(std::nullopt);
    // The kept stake goes in before Wire subscribes to Changed, so this first value cannot come
    // back through SetStake.
    _slip->SetStake(_stake);
    // Same condition as in SetStake, so the slip refuses a change at the moment the screen would
    // ignore it.
    _slip->CanChange = [this] { return _state != SlotsBetState::Spinning; };
    Wire();
    Render();
}

void SlotsLanternScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnSpin(); }));
    // A button the layout lacks is skipped, and the subscriptions are held in _clicks, so they
    // last until OnDisable clears it.
    const auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Platform::Ui::Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    hook("pays-toggle", [this] { TogglePays(); });
    hook("info-open", [this] { ShowInfo(true); });
    hook("info-close", [this] { ShowInfo(false); });
}

// The kit's layers go in only when the stage and the cabinet are both there; a remount replaces
// whatever an earlier enabling mounted.
void SlotsLanternScreen::MountCabinet()
{
    SlotsCabinetHosts hosts;
    hosts.Stage = _root->Q<Element>({}, "sl-screen__stage");
    hosts.Cabinet = Find("cabinet");
    hosts.Marquee = Find("marquee");
    hosts.Night = Find("night");
    hosts.Reels = Find("reels");
    hosts.SpinButton = Find("slip-action");
    for (const std::string_view name : {"slip-minus", "slip-plus"})
        if (Element* control = Find(name)) hosts.Controls.push_back(control);
    hosts.QuickHost = _root->Q<Element>({}, "betslip__quick");
    // Unmounting comes before the check, so a layout without a stage or cabinet does not keep an
    // earlier mount.
    _cabinet.Unmount();
    if (hosts.Stage == nullptr || hosts.Cabinet == nullptr) return;
    _cabinet.Mount(SlotsWorld::LanternNights, hosts);
}

// Runs once per enabling, however often the tokens report ready. The client must exist before
// RequestSocial, which gives up without one.
void SlotsLanternScreen::StartTable()
{
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<SlotsLanternLiveClient>(_context.Api);
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& b) { ApplyBalance(b); });
    _wallet->Start();
    FetchTopPrize();
    BuildReels();
    SlotsRulesPanel::BuildPaylines(Find("paylines"));
    SlotsRulesPanel::BuildSymbols(Find("symbols"), Find("rule-note"));
    SlotsRulesPanel::BuildBoard(Find("board"), Find("scatter-label"));
    SlotsRulesPanel::BuildStrip(Find("strip"));
    RequestSocial();
    RebuildHistory();
    Render();
}

void SlotsLanternScreen::BuildReels()
{
    Element* reels = Find("reels");
    if (reels == nullptr) return;
    // The painter is handed a face and perhaps no key; a missing key is looked up as an empty one.
    // The wild class is switched both ways, so a face that showed a wild loses it when another
    // symbol takes its place.
    _bank.Build(
        reels, _motion.get(), _context.Feedback,
        [](Element&, Platform::Ui::Label& face, std::optional<std::string_view> key) {
            SlotsSymbolArt::Paint(&face, SlotsSymbols::MarkOf(key.value_or(std::string_view())));
            face.EnableClass(kWild, key && *key == SlotsSymbols::Wild);
        },
        [](int position) { return std::string(SlotsBoard::StripAt(position)); }, nullptr);
}

// ---- the slip and the balance

void SlotsLanternScreen::SetStake(const Decimal& value)
{
    if (_state == SlotsBetState::Spinning) return;
    // With a balance of 250, a request for 400 becomes 250 and one for 5 becomes 10. With a
    // balance of 4, below the minimum, 400 stays 400 and the balance check in OnSpin refuses it.
    _stake = Client::Framework::StakeLadder::Clamp(value, MinStake, _balance);
    Render();
}

void SlotsLanternScreen::Render()
{
    const auto amounts = _context.Amounts();
    SetText("slip-hint", amounts.BalanceLine(_balance));
    // The hint above is written even before a slip exists; the rest needs one.
    if (!_slip) return;
    const bool spinning = _state == SlotsBetState::Spinning;
    _slip->SetStake(_stake);
    _slip->SetBalance(_balance);
    _slip->SetAction(_context.Demo ? _context.Demo->ActionLabel("SPIN") : std::string("SPIN"),
                     amounts.Amount(_stake));
    // Either reason alone keeps the slip busy, so a caller that ends a spin must change the state
    // and free the flow before it calls Render.
    _slip->SetBusy(spinning || _flow.Busy());
}

// An unknown balance is never zero: the figure reads "—" and nothing is capped or refused.
void SlotsLanternScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    // The stake is left alone even when the balance falls below it; it is clamped at the next
    // SetStake, and OnSpin checks it against the balance in any case.
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    if (_context.ShowsBalance()) SetText("slip-hint", _context.Amounts().BalanceLine(balance));
    if (_slip) _slip->SetBalance(_balance);
}

void SlotsLanternScreen::ShowError(const std::string& text)
{
    SetText("slip-error", text);
    Mark("slip", "is-error", true);
}

void SlotsLanternScreen::ClearError()
{
    SetText("slip-error", "");
    Mark("slip", "is-error", false);
}

void SlotsLanternScreen::ShowBusy(bool busy)
{
    if (_slip) _slip->SetBusy(busy);
}

void SlotsLanternScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    SlotsSpinVerdict::SetStatus(Find("status"), text, modifier);
}

// ---- the pays section and the info sheet

void SlotsLanternScreen::TogglePays()
{
    // The class on the body is the only record of whether the section is open, so there is no
    // field to keep in step.
    Element* body = Find("pays-body");
    if (body == nullptr) return;
    const bool open = !body->HasClass(kOpen);
    body->EnableClass(kOpen, open);
    SetText("pays-caret", open ? "-" : "+");
    _context.Feel().LightPulse();
}

void SlotsLanternScreen::ShowInfo(bool open)
{
    Element* info = Find("info");
    if (info == nullptr) return;
    info->EnableClass(kOpen, open);
    _context.Feel().LightPulse();
}

void SlotsLanternScreen::FetchTopPrize()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(
        _context.Api, kSlug, _life.Bind([this](const Live::PublishedPrices::PriceMap& prices) {
            const std::string top = SlotsRulesPanel::TopPrize(prices);
            // With no top prize to name, both price elements keep their present state and no
            // figure is shown.
            if (top.empty()) return;
            SetText("price-value", top);
            SetText("price-row-value", top);
            Mark("price", kShown, true);
            Mark("price-row", kShown, true);
            SetText("price-note", "The most one spin can return for each 1 staked, from the server's "
                                  "own published payout table. The board below says how OFTEN a "
                                  "prize lands, not what it pays.");
        }));
}

// ---- the social rail

void SlotsLanternScreen::RequestSocial()
{
    // Asked at the start and again after each concluded spin; without a rail no request is sent.
    if (!_client || Find("social-rail") == nullptr) return;
    _client->RecentWins(_life.Bind([this](std::vector<SlotsSocialWin> wins) { ShowSocial(wins); }));
}

// Replaces the whole rail. A win without an amount is passed over and does not use up a place: of
// eight wins with the second blank, the first and the third to seventh fill the six places.
void SlotsLanternScreen::ShowSocial(const std::vector<SlotsSocialWin>& wins)
{
    Element* rail = Find("social-rail");
    if (rail == nullptr) return;
    rail->Clear();
    const auto amounts = _context.Amounts();
    std::size_t added = 0;
    for (const SlotsSocialWin& win : wins) {
        if (added >= SocialLength) break;
        if (win.Payout.empty()) continue;
        auto item = std::make_shared<Element>();
        item->AddClass("sl-screen__social-item");
        item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        item->Add(Plain(win.Name, "sl-screen__social-name"));
        item->Add(Plain(amounts.Feed(std::optional<std::string_view>(win.Payout),
                                     std::optional<std::string_view>(win.Currency)),
                        "sl-screen__social-amount"));
        rail->Add(std::move(item));
        ++added;
    }
    Mark("social", kEmpty, added == 0);
}

// The life's watch ties the step to this enabling but says nothing about which spin it belongs to,
// so the steps of a spin check their number themselves.
void SlotsLanternScreen::After(Element* host, int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(host, _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::SlotsLantern
