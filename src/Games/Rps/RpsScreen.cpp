/*
 * Runs the rock-paper-scissors table: it binds the layout's named elements to choices and stake,
 * and shows prices, balance and the duel. Enabling finds the root, binds it and, once the motion
 * tokens resolve, starts the wallet and the secondary reads. Each choice handler changes the
 * fields and then calls Render, which repaints the controls from those fields alone. Replies
 * arrive through callbacks bound to the screen's life, which disabling ends before it drops the
 * objects they use. While a bet is being thrown, choices and stake are locked.
 */
#include "Games/Rps/RpsScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/AmountTexts.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/Rps/RpsDuelElement.h"
#include "Games/Rps/RpsLiveClient.h"
#include "Games/Rps/RpsTexts.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/InlineStyle.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Rps {

using Client::Feel::GameSound;
using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;

namespace {

constexpr std::string_view kLog = "[games] rps: ";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kSelected = "is-selected";

} // namespace

// A maximum of 0 stands for \"not known yet\": the stake rule applies a maximum only above 0.
RpsScreen::RpsScreen(Client::Framework::GameContext context)
    : _stake(RpsStake::DefaultStake), _minStake(RpsStake::FallbackMinStake), _maxStake(0),
      _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &RpsTexts::Describe, nullptr));
}

RpsScreen::~RpsScreen() = default;

Decimal RpsScreen::Stake() const
{
    // The slip exists only between Bind and OnDisable; outside that span the copy in _stake
    // answers, and it also carries the stake over to the next slip.
    return _slip ? _slip->Stake() : _stake;
}

std::vector<std::string> RpsScreen::BetThrows() const
{
    // The clamp keeps the end iterator within the three slots whatever the round count says: 1
    // takes the first slot alone, 3 takes them all.
    const auto count = static_cast<std::size_t>(std::clamp(RoundCount(), 1, 3));
    return {_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool RpsScreen::Reduced() const
{
    return _root && _root->HasClass(kReduceMotionClass);
}

// ---- lifecycle

void RpsScreen::OnEnable()
{
    Element* root =
        Client::Framework::LayerRootOf(GameObject(), kRootName, std::string(kLog) + "RpsScreen", kLayoutPath);
    if (root == nullptr) return;
    // Renewed before the callback below is bound to it, because OnDisable ended the previous life.
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    SetReducedMotion(false);
    // The table starts only when the motion tokens are ready, so no request goes out before then.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void RpsScreen::OnDisable()
{
    // Ended first, so that the bound callbacks are cut off before the wallet, client and slip they
    // work with go away.
    _life.End();
    StopTick();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    // The subscriptions go before the slip is released further down, since some of them are to the
    // slip's own events.
    _clicks.clear();
    _pipClicks.clear();
    _chipClicks.clear();
    _slip.reset();
    // Lets the next enable run StartTable again, which otherwise returns at once.
    _started = false;
    _state = RpsBetState::Idle;
}

namespace {

// The duel sizes its hands by its content box, and a box as tall as the arena would push them
// past the arena's sides: its content is kept to the band, centred, that the widest pose fits
// across.
void FitDuel(RpsDuelElement& duel)
{
    const auto style = duel.Resolved();
    // Measured from the outer height and not from the content box, whose height already depends on
    // the padding set here; using that would feed the result back into itself.
    const float room = duel.Layout().Height - style.BorderTopWidth() - style.BorderBottomWidth();
    const float width = duel.ContentRect().Width;
    // Layout can report sizes that are not yet finite, and the negated test turns away zero and
    // negative room.
    if (!std::isfinite(room) || !std::isfinite(width) || !(room > 0)) return;
    const float band = std::min(room, RpsDuelElement::FitHeight(width, style.BorderBottomWidth()));
    // What the band leaves over is split evenly in whole pixels: room 400 and band 300 give 50
    // above and 50 below.
    const float pad = std::floor(std::max(room - band, 0.0f) / 2);
    // New padding changes the geometry, which raises the event that called this; stopping at equal
    // values ends that loop.
    if (style.PaddingTop() == pad && style.PaddingBottom() == pad) return;
    duel.Style().Set(Platform::Ui::PropertyId::PaddingTop, Platform::Ui::Length::Px(pad));
    duel.Style().Set(Platform::Ui::PropertyId::PaddingBottom, Platform::Ui::Length::Px(pad));
}

} // namespace

void RpsScreen::Bind(Element& root)
{
    _root = root.Self();
    // Cleared so that binding a second time does not leave each button firing twice.
    _clicks.clear();
    if (Element* arena = Find("arena")) {
        // A duel that still sits in this arena is kept with its handler; a new layout's arena gets
        // a new one.
        if (!_duel || _duel->Parent() != arena) {
            _duel = std::make_shared<RpsDuelElement>();
            Element* mat = Find("mat-inner");
            const int at = mat != nullptr ? arena->IndexOf(*mat) : -1;
            // Placed directly after the mat so that it paints over it: a mat at index 2 puts the
            // duel at 3. Without a mat among the arena's children it goes first, under its
            // siblings.
            arena->Insert(at >= 0 ? static_cast<std::size_t>(at + 1) : 0, _duel);
            // The handler lives on the duel itself, so the raw pointer never outlives it.
            _duel->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
                [duel = _duel.get()](Platform::Ui::GeometryChangedEvent&) { FitDuel(*duel); });
        }
        _duel->Reset(RpsDuelElement::ShapeOf(_slots[0]));
    }
    // Created before the ladder and the slip, which both share it.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);

    Client::Framework::StakeLadder ladder;
    ladder.Min = RpsStake::FallbackMinStake;
    ladder.Default = RpsStake::DefaultStake;
    ladder.Step = RpsStake::StakeStep;
    _slip = std::make_unique<Client::Framework::StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    // The rule reads the bounds and balance at the time it is called, so values that arrive later
    // apply without setting it again.
    _slip->SetRule([this](const Decimal& v) { return RpsStake::Clamp(v, _minStake, _maxStake, _balance); });
    _slip->MaxTarget = [this] { return RpsStake::MaxOffer(_maxStake, _balance); };
    _slip->CanChange = [this] { return _state != RpsBetState::Throwing; };
    // Set before Changed is subscribed to, so that restoring the stake does not call Render
    // halfway through binding.
    _slip->SetStake(_stake);
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) {
        _stake = stake;
        Render();
    }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));

    // The captured key is a view into the static market table, so it stays valid for as long as
    // the handler does.
    for (const Market& market : RpsMarkets::All())
        Hook("market-" + std::string(market.Name), [this, key = market.Key] { SetMarket(key); });
    // Element names count from 1 and slots from 0, so \"seq-3\" selects slot 2.
    for (int32_t n = 1; n <= 3; ++n)
        Hook("seq-" + std::to_string(n), [this, n] { SetActiveSlot(n - 1); });
    for (const std::string_view throwName : RpsThrows::All) {
        Hook("throw-" + std::string(throwName), [this, throwName] { SetThrow(throwName); });
        Client::Feel::GameIcons::Paint(Find("throw-art-" + std::string(throwName)),
                                       RpsTexts::ThrowIcon(throwName));
    }
    Hook("seq-toggle", [this] { TogglePerRound(); });
    Hook("fair-chip", [this] { OpenFairness(); });
    Hook("stats-chip", [this] { ShowContext(true); });
    Hook("context-close", [this] { ShowContext(false); });
    _context.Feel().ArmOnFirstGesture(_root.get());
}

void RpsScreen::Hook(std::string_view name, std::function<void()> action)
{
    // A button missing from the layout is passed over, and its action is simply not reachable. The
    // subscription lives in _clicks, so clearing that list unhooks it.
    if (Button* button = FindButton(name)) _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

void RpsScreen::StartTable()
{
    // Guards against a second start within one enable, which would repeat the reads.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<RpsLiveClient>(_context.Api);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    _wallet->Start();
    _client->StakeBounds(
        _life.Bind([this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    _client->History(
        static_cast<int32_t>(RailCapacity),
        _life.Bind([this](std::vector<RpsHistoryEntry> rows) { AdoptHistory(std::move(rows)); }));
    _client->Wins(_life.Bind([this](std::vector<RpsFeedRow> rows) { AdoptWins(rows); }));
    // The rail, frequency and controls are drawn from what is already held, without waiting for
    // the replies.
    Recount();
    BuildRail();
    BuildFrequency();
    FetchPublishedPrices();
    Render();
}

// ---- choices

void RpsScreen::PickFeedback()
{
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Button, PickTickLevel);
}

void RpsScreen::SetMarket(std::string_view key)
{
    // Choosing the current market again returns early, so a settled result on the table is not
    // wiped.
    if (_state == RpsBetState::Throwing || key == _market) return;
    _market = std::string(key);
    _activeSlot = 0;
    // Only best-of-three markets have separate rounds, so the mode is switched off when leaving
    // them.
    if (!RpsMarkets::IsBestOfThree(_market)) _perRound = false;
    PickFeedback();
    ClearTable();
    Render();
}

void RpsScreen::SetThrow(std::string_view throwName)
{
    if (_state == RpsBetState::Throwing) return;
    if (RpsMarkets::IsBestOfThree(_market) && _perRound) {
        _slots[static_cast<std::size_t>(_activeSlot)] = std::string(throwName);
        // Moves on to the next round and wraps: after slot 2, (2 + 1) % 3 returns to slot 0, so
        // three taps fill the whole sequence.
        _activeSlot = (_activeSlot + 1) % 3;
    } else {
        // All slots get the throw, not only the first, so a best-of-three bet outside per-round
        // mode plays it in each round.
        _slots.fill(std::string(throwName));
        _activeSlot = 0;
    }
    PickFeedback();
    ClearTable();
    Render();
}

void RpsScreen::SetActiveSlot(int32_t slot)
{
    if (_state == RpsBetState::Throwing || slot < 0 || slot > 2) return;
    _activeSlot = slot;
    PickFeedback();
    Render();
}

void RpsScreen::TogglePerRound()
{
    if (_state == RpsBetState::Throwing || !RpsMarkets::IsBestOfThree(_market)) return;
    const bool wasOn = _perRound;
    _perRound = !_perRound;
    // Turning the mode off spreads the first throw over the rest: rock, paper, scissors becomes
    // rock, rock, rock.
    if (wasOn) _slots[1] = _slots[2] = _slots[0];
    _activeSlot = 0;
    PickFeedback();
    Render();
}

// ---- stake and balance

void RpsScreen::SetStake(const Decimal& value, bool audible)
{
    if (_state == RpsBetState::Throwing || !_slip) return;
    // A silent change still bumps the amount and pulses; only the tick is left out.
    if (!audible) _slip->SetTickVolume(std::nullopt);
    // The volume is put back straight after, so the silence covers this one change. The stake is
    // then read back from the slip and not taken from the argument, since the slip's rule may have
    // altered it.
    _slip->Propose(value);
    _slip->SetTickVolume(StakeTickLevel);
    _stake = _slip->Stake();
    Render();
}

void RpsScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    // Each bound is adopted separately: one that is empty or not above 0 leaves the value held
    // before.
    if (const std::optional<Decimal> low = RpsStake::AdoptBound(min)) _minStake = *low;
    if (const std::optional<Decimal> high = RpsStake::AdoptBound(max)) _maxStake = *high;
    // Proposes the current stake again so that new bounds reach it: 100 under a new minimum of 200
    // becomes 200. During a throw SetStake returns early and the stake stays.
    SetStake(Stake(), false);
}

void RpsScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // Stored before the slip is told, because the slip's rule and its maximum both read this
    // field.
    _balance = balance;
    if (_slip) _slip->SetBalance(balance);
    // An unknown balance shows as a dash, never as zero.
    SetText("balance-amount", _context.Amounts().BalanceFigure(balance));
}

// ---- prices

void RpsScreen::FetchPublishedPrices()
{
    // Without an API the price map stays as it is, and PriceOf gives none for markets it lacks.
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(
        _context.Api, kSlug,
        _life.Bind([this](const Live::PublishedPrices::PriceMap& map) { AdoptPrices(map); }));
}

void RpsScreen::AdoptPrices(const std::map<std::string, std::string, std::less<>>& prices)
{
    // The server's selection labels are the market keys; an empty answer changes nothing.
    if (prices.empty()) return;
    // Merged over the map and not swapped in, so a market absent from this answer keeps its
    // earlier price.
    for (const auto& [key, value] : prices)
        _published[key] = value;
    Render();
}

std::optional<std::string> RpsScreen::PriceOf(std::string_view market) const
{
    const auto it = _published.find(market);
    if (it == _published.end()) return std::nullopt;
    return Live::PublishedPrices::Label(it->second);
}

std::optional<Decimal> RpsScreen::PaidOnWin(std::string_view market) const
{
    // None means that no paid amount is held for this market, which the texts receive as distinct
    // from a paid zero.
    const auto it = _paidOnWin.find(market);
    if (it == _paidOnWin.end()) return std::nullopt;
    return it->second;
}

// ---- the table

void RpsScreen::ClearTable()
{
    // The tick, live bet id and reveal go together with the table, so nothing of the last bet runs
    // on over an empty stage.
    StopTick();
    _liveBetId.clear();
    _reveal.Drop();
    _table = {};
    _hasTable = false;
    Mark("resolve", kShown, false);
    if (_root) _root->RemoveClass("is-resolved");
    SetText("settle-payout", "");
    SetArenaVerdict({});
    BuildPips(0);
    Mark("fairness", kShown, false);
    if (Element* honesty = Find("honesty")) honesty->Style().SetDisplay(Platform::Ui::Display::Flex);
    bool wasGhost = false;
    if (_duel) {
        // Noted before the class is removed, because the status prompt at the end changes only if
        // a ghost was on show.
        wasGhost = _duel->HasClass("is-ghost");
        _duel->RemoveClass("is-ghost");
        _duel->Reset(RpsDuelElement::ShapeOf(_slots[0]));
    }
    // Marks the ghost as used up on each clear, even when none was shown.
    _ghostSpent = true;
    SetCorners(_slots[0], {});
    if (wasGhost) SetStatus(RpsTexts::PickPrompt);
}

// Repaints the controls from the fields and takes no arguments, so callers must change the fields
// first and may call it as often as they like.
void RpsScreen::Render()
{
    const bool free = _state != RpsBetState::Throwing;
    const RpsMarket& current = RpsMarkets::MarketOf(_market);
    SetText("slip-amount", Money::ToDisplay(Stake()));
    for (const Market& market : RpsMarkets::All()) {
        const std::string name = "market-" + std::string(market.Name);
        Enable(name, free);
        // Compared with the resolved row and not with _market, so an unlisted key still marks the
        // first row, the same one whose caption and price are shown.
        Mark(name, kSelected, market.Key == current.Key);
        SetText(name + "-note", RpsTexts::MarketNote(PriceOf(market.Key), PaidOnWin(market.Key)));
    }
    SetText("market-caption", current.Caption);
    SetText("deal-line", current.Chance);
    SetText("stage-market", current.Display);
    SetText("deal-return", RpsTexts::DealReturn(PriceOf(current.Key), PaidOnWin(current.Key)));

    const bool best = RpsMarkets::IsBestOfThree(_market);
    Mark("seq-toggle", kShown, best);
    Mark("seq-toggle", "is-open", best && _perRound);
    Enable("seq-toggle", free);
    SetText("seq-toggle-label", RpsTexts::ToggleLabel(_perRound));
    // The mode counts only in a best-of-three market, so the slots are never shown or marked
    // active for a one-throw bet.
    const bool perRound = best && _perRound;
    Mark("seq", kShown, perRound);
    for (int32_t n = 1; n <= 3; ++n) {
        const std::string slot = "seq-" + std::to_string(n);
        Enable(slot, free);
        Mark(slot, "is-active", perRound && _activeSlot == n - 1);
        Client::Feel::GameIcons::Write(FindLabel("seq-glyph-" + std::to_string(n)),
                                       RpsTexts::ThrowGlyph(_slots[static_cast<std::size_t>(n - 1)]));
    }
    // In per-round mode the highlighted throw follows the active slot: with rock, paper, scissors
    // and slot 1 active, paper is lit.
    const std::string& currentThrow = perRound ? _slots[static_cast<std::size_t>(_activeSlot)] : _slots[0];
    for (const std::string_view throwName : RpsThrows::All) {
        const std::string name = "throw-" + std::string(throwName);
        Enable(name, free);
        Mark(name, kSelected, throwName == currentThrow);
    }
    // The hand previews the choice only while no bet is out and no result lies on the table;
    // otherwise a repaint would replace the hands of that bet. With a ghost on show its corner
    // texts are left alone.
    if (free && !_hasTable && _duel) {
        _duel->SetPlayerPick(RpsDuelElement::ShapeOf(currentThrow));
        if (!_duel->HasClass("is-ghost")) SetCorners(currentThrow, {});
    }
    Enable("slip-action", free);
    Enable("slip-minus", free);
    Enable("slip-plus", free);
    if (_slip) {
        // With a demo context the button's wording is the demo's to choose; otherwise it is the
        // plain word.
        const std::string label = _context.Demo ? _context.Demo->ActionLabel("THROW") : std::string("THROW");
        _slip->SetAction(label, _context.Amounts().Amount(Stake()));
    }
    RenderTally();
}

} // namespace Casino::Games::Rps
