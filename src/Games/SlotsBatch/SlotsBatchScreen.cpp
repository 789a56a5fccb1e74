/*
 * Builds the shared slot machine screen and keeps its stake, balance, info panel and history
 * current. OnEnable finds the layout, lets Build fill it and hands StartTable to the motion tokens
 * as a callback; StartTable then connects client and wallet and draws reels, board and strip.
 * Server replies come back through callbacks bound to _life, which OnDisable ends before it tears
 * the rest down. Stake changes from the slip and from new bounds both pass through SetStake, and
 * RenderSlip writes the ruled stake back. While _state is Spinning the stake stays put.
 */
#include "Games/SlotsBatch/SlotsBatchScreen.h"

#include "Feel/Depth/ScreenDepth.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/SlotsBatch/SlotsBatchLiveClient.h"
#include "Games/SlotsBatch/SlotsBatchSymbolArt.h"
#include "Platform/Host/Time.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cctype>

namespace Casino::Games::SlotsBatch {

using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kLog = "[games] slots: ";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kOpen = "is-open";
constexpr std::string_view kWild = "is-wild";
constexpr std::string_view kFacePrefix = "sl-sym--";
constexpr std::string_view kMultiplierSign = "\u00d7";
constexpr std::string_view kPriceNote =
    "The most one spin can return for each 1 staked, from the server's own published payout table. The board "
    "below says how OFTEN a prize lands, not what it pays.";

// An empty text still goes in as a present value, not as nullopt; callers that must tell "not
// sent" apart test for empty first, as AdoptBounds does.
Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

// An integer with its thousands separated by commas, whatever the locale.
std::string Grouped(int64_t n)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: for 32768
        // that is i = 2 with three left, giving "32,768". The i > 0 test keeps 123456 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for a negative value other than
    // EOF, which a plain char above 127 can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::shared_ptr<Label> NewText(std::string_view text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>();
    label->SetText(std::string(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    // Text made here is kept out of pointer picking, so it can't take a tap meant for the element
    // around it.
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

// A board row: its glyph, its name and how often it lands, on a card.
std::shared_ptr<Element> NewBoardRow(std::string_view name, SlotsBatchMark mark, std::string_view label,
                                     int32_t ways, bool total)
{
    auto row = std::make_shared<Element>();
    row->SetName(std::string(name));
    row->AddClass("sl-screen__board-row");
    if (total) row->AddClass("sl-screen__board-row--total");
    row->SetPickingMode(PickingMode::Ignore);
    row->Add(SlotsBatchSymbolArt::NewLabel(mark, {"sl-screen__board-glyph"}));
    row->Add(NewText(label, {"sl-screen__board-name"}));
    row->Add(NewText(Grouped(ways), {"sl-screen__board-ways", "t-num"}));
    return row;
}

} // namespace

// A _maxStake of 0 stands for "no maximum known", which NextStake and AdoptBounds both test for.
// The fallback minimum holds until the server's bounds arrive.
SlotsBatchScreen::SlotsBatchScreen(Client::Framework::GameContext context)
    : _context(std::move(context)), _stake(DefaultStake), _minStake(FallbackMinStake), _maxStake(0)
{
    // The hooks point back at this object, so they are set in the body, once the members they
    // reach have been constructed.
    _flow.SetHooks(Flow::HooksOf(*this, Client::Framework::ErrorTexts::InstantBet(),
                                 Client::Framework::ErrorTexts::InstantBet(), nullptr));
}

SlotsBatchScreen::~SlotsBatchScreen()
{
    _reels.Halt();
}

// ---- the rules

Decimal SlotsBatchScreen::NextStake(const Decimal& value, const Decimal& min, const Decimal& max,
                                    const std::optional<Decimal>& balance)
{
    // Example with min 10 and max 300: a wish of 500 becomes 300, and a balance of 120.50 then
    // brings it to 120.50. With a balance of 5, below min, the balance is passed over and the
    // stake stays 300.
    Decimal v = value;
    if (v < min) v = min;
    if (max > Decimal(0) && v > max) v = max;
    if (balance && *balance >= min && v > *balance) v = *balance;
    // The second raise lets min win over a smaller max: 50 with min 10 and max 5 drops to 5 above
    // and comes back to 10 here.
    if (v < min) v = min;
    // Cutting toward zero keeps the stake from rounding up past the balance: 120.509 gives 120.50,
    // not 120.51.
    return v.Round(2, Platform::MidpointRounding::ToZero);
}

std::optional<std::string>
SlotsBatchScreen::TopPrize(const std::map<std::string, std::string, std::less<>>& prices,
                           std::string_view title)
{
    std::optional<std::string> top;
    const std::string wanted = Lower(title);
    for (const auto& [label, value] : prices)
        if (Lower(label) == wanted) {
            // The map is walked in key order, so if two labels differ only in case, the one that
            // sorts first is taken.
            top = value;
            break;
        }
    // The fallback needs exactly one price. With several prices and no matching title nothing is
    // returned, since nothing tells which of them belongs to this machine.
    if (!top && prices.size() == 1) top = prices.begin()->second;
    if (!top || top->empty()) return std::nullopt;
    std::optional<std::string> text = Live::PublishedPrices::Label(top);
    if (!text || text->empty()) return std::nullopt;
    return text;
}

// ---- lifecycle

void SlotsBatchScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "SlotsBatchScreen", kLayoutPath);
    // Without a root _bound stays false, so Frame does nothing and no table is started.
    if (root == nullptr) return;
    // Renewed before anything is bound to it, because OnDisable ended the previous run's lifetime.
    _life.Renew();
    _machine = &Machine();
    _freq = SlotsBatchFrequencies::For(*_machine);
    Build(*root);
    _bound = true;
    // Comes after Build, which mounts the cabinet whose animation this call switches.
    SetReducedMotion(false);
    // Bound to _life, so a callback that arrives after OnDisable doesn't build a table on a closed
    // screen.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void SlotsBatchScreen::OnDisable()
{
    // Ended first, so that no bound callback can run against the members released below.
    _life.End();
    _flow.Cancel();
    _flow.DropHeld();
    _reels.Halt();
    _wallet.reset();
    DropClient();
    // The subscriptions to the slip's events go before the slip itself. The run, the session sums
    // and the stake are not reset here, so they are still there when the screen is enabled again.
    _clicks.clear();
    _slip.reset();
    _state = SlotsBatchState::Idle;
    // Lets StartTable run again after the next OnEnable; its guard would otherwise return at once.
    _started = false;
    _bound = false;
}

void SlotsBatchScreen::Update()
{
    Frame(static_cast<float>(Platform::Host::Time::DeltaTime()));
}

void SlotsBatchScreen::Frame(float dt)
{
    if (!_bound) return;
    _cabinet.Advance(dt);
    _reels.Frame(dt);
}

void SlotsBatchScreen::SetReducedMotion(bool on)
{
    // The qualified name reaches the base method that this one hides; without it the call would
    // recurse.
    InstantTableScreen::SetReducedMotion(on);
    _cabinet.SetAnimated(!on);
}

void SlotsBatchScreen::Build(Element& root)
{
    // _root shares ownership of the element, so the pointers handed out below are taken from an
    // element the screen keeps alive.
    _root = root.Self();
    if (!_machine->SkinClass.empty()) _root->AddClass(_machine->SkinClass);
    _root->EnableClass("is-demo", _context.OnDemo());
    // The header names the machine opened; the marquee under it is the cabinet's own sign.
    SetText("house", _machine->Title);
    SetText("title", _machine->Title);
    SetText("status", _machine->Tagline);
    // The wild symbol is also the scatter, so its mark and label fill the scatter sign.
    SlotsBatchSymbolArt::Paint(Find("scatter-glyph"), _machine->MarkOf(_machine->Wild));
    SetText("scatter-text", _machine->LabelOf(_machine->Wild) + " ON ALL THREE REELS");
    // The empty line is the layout's own label, kept aside while chips stand in its place.
    if (Element* empty = Find("run-empty")) _runEmpty = empty->Self();

    MountCabinet();
    // Created before the celebration ladder and the slip, which are both handed this same object.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _context.Feedback->ArmOnFirstGesture(_root.get());

    // The slip only cuts to cents; the stake rule below is the screen's, on the server's bounds.
    Client::Framework::StakeLadder ladder;
    ladder.Min = Decimal::Parse("0.01");
    ladder.Default = Decimal(DefaultStake);
    ladder.Step = Decimal(StakeStep);
    ladder.QuickAdd = Decimal(QuickAdd);
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(std::nullopt);
    // The slip asks this before a change; SetStake makes the same check for calls that don't come
    // from the slip.
    _slip->CanChange = [this] { return _state != SlotsBatchState::Spinning; };
    // Needs _slip to exist, since it subscribes to the slip's events. RenderSlip then puts in the
    // current stake and balance.
    Wire();
    RenderSlip();
}

void SlotsBatchScreen::MountCabinet()
{
    SlotsLantern::SlotsCabinetHosts hosts;
    hosts.Stage = _root->Q<Element>({}, "sl-screen__stage");
    hosts.Cabinet = Find("cabinet");
    hosts.Marquee = Find("marquee");
    hosts.SpinButton = Find("slip-action");
    // A missing button is left out of Controls, while the single hosts above are passed on as
    // found, null included.
    for (std::string_view name : {"slip-minus", "slip-plus"})
        if (Element* control = Find(name)) hosts.Controls.push_back(control);
    hosts.QuickHost = _root->Q<Element>({}, "betslip__quick");
    _cabinet.Mount(_machine->World, hosts);
}

void SlotsBatchScreen::Wire()
{
    // A button the layout lacks is skipped. The subscriptions are kept in _clicks until OnDisable
    // clears it.
    auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Platform::Ui::Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    hook("info-open", [this] { ShowInfo(true); });
    hook("info-close", [this] { ShowInfo(false); });
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnSpin(); }));
    // The slip proposes and the screen decides: with min 10, a change to 5 goes through NextStake
    // and RenderSlip sets the slip to 10.
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
}

void SlotsBatchScreen::StartTable()
{
    // Keeps a repeated call from building the table and starting the wallet a second time.
    if (_started) return;
    _started = true;
    if (!_client) _client = std::make_shared<SlotsBatchLiveClient>(_machine->Slug, _context.Api);
    // Demo credits or the wallet; unknown until known, never zero.
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& b) { ApplyBalance(b); });
    _wallet->Start();
    // Nothing below waits for this reply; until it comes the stake is ruled by the fallback
    // minimum with no maximum.
    _client->StakeBounds(
        _life.Bind([this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    FetchTopPrize();
    BuildReels();
    BuildBoard();
    BuildStrip();
    WriteScatterSentence();
    RenderHistory();
    RefreshSocial();
    RenderSlip();
}

// ---- reels and their faces

void SlotsBatchScreen::BuildReels()
{
    // _faceClass is keyed by label address, so entries from an earlier build could be mistaken for
    // a new label at the same address.
    _keyClass.clear();
    _faceClass.clear();
    const SlotsMachine* machine = _machine;
    _reels.Build(
        Find("reels"), _motion.get(), _context.Feedback,
        [this](Element& cell, Label& face, std::optional<std::string_view> key) {
            PaintCell(cell, face, key);
        },
        [machine](int position) { return machine->KeyAt(position); }, nullptr);
}

void SlotsBatchScreen::PaintCell(Element& cell, Label& face, std::optional<std::string_view> key)
{
    // No key and an empty key are treated alike: the face carries no symbol class and the cell is
    // not marked wild.
    const std::string_view k = key.value_or(std::string_view());
    SlotsBatchSymbolArt::Paint(&face, _machine->MarkOf(k));
    const std::string& wanted = FaceClassOf(k);
    // A face seen for the first time gets an empty entry here, so the code below adds its class
    // without removing one.
    std::string& carried = _faceClass[&face];
    if (carried != wanted) {
        if (!carried.empty()) face.RemoveClass(carried);
        if (!wanted.empty()) face.AddClass(wanted);
        carried = wanted;
    }
    cell.EnableClass(kWild, !k.empty() && k == _machine->Wild);
}

const std::string& SlotsBatchScreen::FaceClassOf(std::string_view key)
{
    // Gives the empty case something lasting to refer to, as the method returns a reference.
    static const std::string none;
    if (key.empty()) return none;
    // A key "ABC" is stored once as "sl-sym--abc". References to unordered_map elements survive a
    // rehash, so the returned one holds until BuildReels clears the map.
    auto it = _keyClass.find(std::string(key));
    if (it == _keyClass.end())
        it = _keyClass.emplace(std::string(key), std::string(kFacePrefix) + Lower(key)).first;
    return it->second;
}

// ---- the info panel

void SlotsBatchScreen::BuildBoard()
{
    Element* board = Find("board");
    if (board == nullptr) return;
    // Emptied first, because the board is built anew each time the table starts and its rows would
    // otherwise pile up.
    board->Clear();
    for (const SlotsBatchFrequencies::Row& row : _freq.Rows) {
        auto element = NewBoardRow("board-" + row.Key, row.Mark, row.Label, row.Ways, false);
        board->Add(element);
        Client::Feel::ScreenDepth::Card(element.get());
    }
    // The total is read from the frequency table, not added up from the rows above.
    auto total =
        NewBoardRow("board-any", SlotsBatchMark::Sum, "ANY PRIZE ON ONE LINE", _freq.AnyWinWays, true);
    board->Add(total);
    Client::Feel::ScreenDepth::Card(total.get());
}

void SlotsBatchScreen::BuildStrip()
{
    Element* strip = Find("strip");
    if (strip == nullptr) return;
    strip->Clear();
    for (int32_t stop = 0; stop < SlotsMachine::StripLength; ++stop) {
        const std::string& key = _machine->KeyAt(stop);
        auto cell = std::make_shared<Element>();
        cell->AddClass("sl-screen__strip-cell");
        if (key == _machine->Wild) cell->AddClass(kWild);
        cell->SetPickingMode(PickingMode::Ignore);
        cell->Add(NewText(std::to_string(stop), {"sl-screen__strip-index", "t-num"}));
        cell->Add(SlotsBatchSymbolArt::NewLabel(_machine->MarkOf(key), {"sl-screen__strip-glyph"}));
        strip->Add(cell);
    }
}

void SlotsBatchScreen::WriteScatterSentence()
{
    if (FindLabel("scatter-label") == nullptr) return;
    const std::string inAll = Grouped(SlotsBatchFrequencies::Combinations);
    std::string text =
        _machine->ScatterLine + " It lands on " + Grouped(_freq.ScatterWays) + " spins in " + inAll + ".";
    // Machines without a bonus get the scatter sentence alone. The counts come from _freq, the
    // same table the board is drawn from.
    if (_machine->Bonus)
        text += " Crackers on the middle row of reels 1 and 3 and anywhere on reel 2 start " +
                std::to_string(_machine->Bonus->FreeSpins) + " free spins \u2014 " +
                Grouped(_freq.TriggerWays) + " windows in " + inAll +
                ". Free spins pay line wins only, at a fixed boost, and never retrigger.";
    SetText("scatter-label", text);
}

void SlotsBatchScreen::FetchTopPrize()
{
    if (!_context.Api) return;
    // The title is copied into the callback, which may run after this method has returned.
    const std::string title = _machine->Title;
    Live::PublishedPrices::Fetch(_context.Api, _machine->Slug,
                                 _life.Bind([this, title](const Live::PublishedPrices::PriceMap& map) {
                                     const std::optional<std::string> text = TopPrize(map, title);
                                     // With no usable price the price elements are not marked as
                                     // shown and keep their text.
                                     if (!text) return;
                                     SetText("price-value", *text);
                                     SetText("price-row-value", *text);
                                     Mark("price", kShown, true);
                                     Mark("price-row", kShown, true);
                                     SetText("price-note", kPriceNote);
                                 }));
}

void SlotsBatchScreen::ShowInfo(bool open)
{
    Element* info = Find("info");
    // Without the panel there is no pulse either; otherwise it plays on closing as well as on
    // opening.
    if (info == nullptr) return;
    info->EnableClass(kOpen, open);
    _context.Feel().LightPulse();
}

// ---- stake and balance

void SlotsBatchScreen::SetStake(const Decimal& value)
{
    if (_state == SlotsBatchState::Spinning) return;
    _stake = NextStake(value, _minStake, _maxStake, _balance);
    RenderSlip();
}

void SlotsBatchScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    // An empty, zero or negative bound leaves the previous value in place, so one good bound can
    // be adopted without the other.
    if (!min.empty() && Parsed(min) > Decimal(0)) _minStake = Parsed(min);
    if (!max.empty() && Parsed(max) > Decimal(0)) _maxStake = Parsed(max);
    const auto amounts = _context.Amounts();
    // The limits line is left blank as long as no maximum is known.
    SetText("slip-limits", _maxStake > Decimal(0) ? amounts.Amount(_minStake) + "  \u2014  " +
                                                        amounts.Amount(_maxStake) + "  PER SPIN"
                                                  : std::string());
    // Rules the current stake again: 100 under a new minimum of 200 becomes 200. During a spin the
    // new bounds are kept but the stake waits for the next SetStake.
    SetStake(_stake);
}

void SlotsBatchScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    // nullopt means the balance is unknown, and NextStake then applies no balance cap. The stake
    // is not ruled again here; a lower balance counts from the next SetStake.
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    if (_slip) _slip->SetBalance(_balance);
}

void SlotsBatchScreen::RenderSlip()
{
    if (!_slip) return;
    _slip->SetStake(_stake);
    _slip->SetBalance(_balance);
    _slip->SetAction(_context.Demo ? _context.Demo->ActionLabel("SPIN") : std::string("SPIN"),
                     _context.Amounts().Amount(_stake));
    _slip->SetBusy(_state == SlotsBatchState::Spinning);
}

void SlotsBatchScreen::ShowError(const std::string& text)
{
    // The slip is gone after OnDisable, hence the null check here and in the methods around it.
    if (_slip) _slip->ShowError(text);
}

void SlotsBatchScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void SlotsBatchScreen::ShowBusy(bool busy)
{
    if (_slip) _slip->SetBusy(busy);
}

// ---- history and the social rail

void SlotsBatchScreen::Record(const Decimal& multiplier, const Decimal& payout)
{
    _run.push_back(multiplier);
    // Only the latest 20 multipliers are kept: the 21st spin pushes out the first.
    while (_run.size() > RunLength)
        _run.pop_front();
    _sessionStaked += _stakeInFlight;
    _sessionReturned += payout;
    // Zeroed once counted, so the same stake can't enter the session sum twice.
    _stakeInFlight = Decimal(0);
    RenderHistory();
}

void SlotsBatchScreen::RenderHistory()
{
    // After 25 spins at 100 each, the count reads 20 while the staked sum is 2500.
    const auto amounts = _context.Amounts();
    // The count names the chips kept; the sums run over the whole session.
    SetText("run-net", _run.empty() ? std::string()
                                    : std::to_string(_run.size()) +
                                          (_run.size() == 1 ? " SPIN \u00b7 " : " SPINS \u00b7 ") +
                                          amounts.Amount(_sessionStaked) + " IN \u00b7 " +
                                          amounts.Amount(_sessionReturned) + " BACK");
    Element* trend = Find("trend");
    if (trend == nullptr) return;
    trend->Clear();
    if (_run.empty()) {
        // _runEmpty shares ownership of this label, which is why it survives Clear and can be put
        // back.
        if (_runEmpty) trend->Add(_runEmpty);
        return;
    }
    // Walked backwards so that the newest spin comes first; the chip at rbegin is the one marked
    // latest.
    for (auto it = _run.rbegin(); it != _run.rend(); ++it) {
        auto chip = std::make_shared<Element>();
        chip->AddClass("sb-screen__chip");
        // A multiplier of zero or less gets the dead look and is never sent through the heat
        // tiers.
        if (*it <= Decimal(0))
            chip->AddClass("is-dead");
        else
            chip->AddClass(Client::Feel::MultiplierHeat::ClassOf(Client::Feel::MultiplierHeat::TierOf(*it)));
        if (it == _run.rbegin()) chip->AddClass("is-latest");
        chip->SetPickingMode(PickingMode::Ignore);
        chip->Add(
            NewText(Money::ToMultiplier(*it) + std::string(kMultiplierSign), {"sb-screen__chip-label"}));
        trend->Add(chip);
    }
}

void SlotsBatchScreen::RefreshSocial()
{
    if (!_client || FindLabel("social-text") == nullptr) return;
    const std::string slug = _machine->Slug;
    _client->RecentWins(_life.Bind([this, slug](std::vector<Models::FeedWinEvent> wins) {
        for (const Models::FeedWinEvent& win : wins) {
            // The feed covers other games too. The first entry for this slug, in the order
            // received, is shown and the callback ends there.
            if (win.GameSlug != slug) continue;
            SetText("social-text",
                    (win.DisplayName.empty() ? std::string("A player") : win.DisplayName) + " won " +
                        Money::Feed(std::optional<std::string_view>(win.Payout), win.Currency) +
                        " on this machine");
            return;
        }
        // Reached when no entry matched, which includes an empty feed.
        SetText("social-text", "No win on this machine in the feed yet.");
    }));
}

} // namespace Casino::Games::SlotsBatch
