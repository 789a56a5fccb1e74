/*
 * Runs the drop board: it wires the layout's controls, asks the client for the paytable, keeps the
 * stake within its limits and shows the state. OnEnable binds the layout, and StartTable follows
 * once the motion tokens are ready, creating the client and sending the first requests. Replies
 * and presses change members such as _table, _stake and _balance, and Render then copies those
 * into the labels and the slip. A row or risk change goes through OnBoardChanged, which empties
 * the board before asking for its new table. OnDisable ends _life, to which the table reply is
 * bound, and clears the per-session state.
 */
#include "Games/Plinko/PlinkoScreen.h"

#include "Feel/Depth/StampElement.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "Games/Plinko/PlinkoBoard.h"
#include "Games/Plinko/PlinkoBuckets.h"
#include "Games/Plinko/PlinkoCabinetArt.h"
#include "Games/Plinko/PlinkoFieldElement.h"
#include "Games/Plinko/PlinkoLiveClient.h"
#include "Games/Plinko/PlinkoTexts.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Plinko {

using Client::Feel::GameSound;
using Client::Feel::Money;
using Platform::Decimal;
using Platform::Ui::Element;

const Decimal PlinkoScreen::MinStake{10};
const Decimal PlinkoScreen::DefaultStake{100};
const Decimal PlinkoScreen::StakeStep{10};
const Decimal PlinkoScreen::QuickAdd{100};
const Decimal PlinkoScreen::EvenMoney{1};

namespace {

constexpr std::string_view kLog = "[games] plinko: ";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kEmpty = "is-empty";
constexpr std::string_view kOpen = "is-open";

} // namespace

// The ceiling starts at 0, which the stake rules read as no limit known yet.
PlinkoScreen::PlinkoScreen(Client::Framework::GameContext context)
    : _stake(DefaultStake), _stakeCeiling(0), _context(std::move(context))
{
    _flow.SetHooks(Flow::HooksOf(*this, &PlinkoScreen::Describe, nullptr));
}

PlinkoScreen::~PlinkoScreen() = default;

std::string PlinkoScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return PlinkoTexts::Describe(code, message ? std::optional<std::string_view>(*message) : std::nullopt);
}

// The lower of ceiling and balance, where a ceiling of 0 or less means there is none. Ceiling 500
// with balance 320 gives 320, ceiling 0 with balance 320 gives 320, ceiling 500 with no balance
// gives 500, and with neither there is no answer.
std::optional<Decimal> PlinkoScreen::MaxAffordableStake(const Decimal& ceiling,
                                                        const std::optional<Decimal>& balance)
{
    if (!balance) return ceiling > Decimal::Zero ? std::optional<Decimal>(ceiling) : std::nullopt;
    return ceiling > Decimal::Zero && ceiling < *balance ? ceiling : *balance;
}

// The minimum is applied first and the cap second: 3 becomes 10, and 700 with ceiling 500 and
// balance 320 becomes 320.
Decimal PlinkoScreen::StakeRule(const Decimal& value, const Decimal& ceiling,
                                const std::optional<Decimal>& balance)
{
    Decimal stake = value < MinStake ? MinStake : value;
    // An unknown balance caps nothing: only a known one or the ceiling does.
    const std::optional<Decimal> most = MaxAffordableStake(ceiling, balance);
    // A limit under MinStake is not applied, so the cap cannot push a stake below the minimum:
    // with balance 4, a stake of 50 stays 50.
    if (most && *most >= MinStake && stake > *most) stake = *most;
    return PlinkoBuckets::Cut2(stake);
}

// ---- lifecycle

void PlinkoScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "PlinkoScreen", kLayoutPath);
    if (root == nullptr) return;
    _life.Renew();
    _flow.DropHeld();
    Bind(*root);
    // StartTable has to wait because it hands the tokens' FastMs to the field.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

// Clearing _started lets StartTable run again on the next enable, and clearing _requesting keeps
// the new slip from starting out busy. The field, the hood and the stamp are left in place for
// Bind to find.
void PlinkoScreen::OnDisable()
{
    _life.End();
    _flow.Cancel();
    _flow.SetBusy(false);
    _wallet.reset();
    DropClient();
    _clicks.clear();
    _slip.reset();
    _falling.clear();
    _requesting = false;
    _started = false;
}

// Can run again on a later enable, so old subscriptions are dropped first and elements already
// under the right host are reused. _motion must be made before the slip and the ladder, which both
// take it.
void PlinkoScreen::Bind(Element& root)
{
    _root = root.Self();
    _clicks.clear();
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());

    Client::Framework::StakeLadder ladder;
    ladder.Min = MinStake;
    ladder.Step = StakeStep;
    ladder.QuickAdd = QuickAdd;
    ladder.Default = DefaultStake;
    _slip = std::make_unique<Client::Framework::StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickVolume);
    // The rule and MaxTarget read _stakeCeiling and _balance when they are called, so a later
    // table or balance counts without binding again.
    _slip->SetRule([this](const Decimal& value) { return StakeRule(value, _stakeCeiling, _balance); });
    _slip->MaxTarget = [this] { return MaxAffordableStake(_stakeCeiling, _balance); };
    // Set before Changed is subscribed, so this first value cannot run SetStake and Render while
    // the rest of Bind is still to come.
    _slip->SetStake(_stake);
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnDrop(); }));
    Hook("context-toggle", [this] { ToggleContext(); });
    SetContextFace();
    SetText("slip-plus100-label", "+" + QuickAdd.ToString("0.##"));
    for (const RowChip& chip : RowChips)
        Hook(chip.Name, [this, value = chip.Value] { SetRows(value); });
    for (const RiskChip& chip : RiskChips)
        Hook(chip.Name, [this, value = chip.Value] { SetRisk(value); });

    if (Element* host = Find("field-host")) {
        // A field from an earlier bind is kept only if it sits in this very host; a different
        // layout root gets a new one.
        if (!_field || _field->Parent() != host) {
            _field = std::make_shared<PlinkoFieldElement>();
            _field->AddClass("plinko-screen__field");
            host->Add(_field);
        }
        _field->SetRows(_rows);
        // Subscribed on each bind, even for a kept field, because _clicks was emptied above.
        _clicks.push_back(
            _field->Landed.Subscribe([this](int32_t bucket, uint64_t tag) { OnBallLanded(bucket, tag); }));
        _clicks.push_back(_field->PegStruck.Subscribe([this](int32_t row) { OnPegStruck(row); }));
    }
    if (Element* board = Find("board")) {
        _hood = nullptr;
        // Adopts a cabinet the board already holds, so that binding again does not stack a second
        // one.
        for (const auto& child : board->Children())
            if (auto cabinet = std::dynamic_pointer_cast<PlinkoCabinetArt>(child)) {
                _hood = cabinet;
                break;
            }
        if (!_hood) {
            _hood = std::make_shared<PlinkoCabinetArt>();
            _hood->AddClass("plinko-screen__cabinet");
            board->Insert(0, _hood);
        }
        _hood->SetRows(_rows);
    }
    if (Element* foot = Find("foot")) {
        // The foot's cabinet is not kept in a member, so its presence is looked up among the
        // children each time.
        const bool has = std::any_of(foot->Children().begin(), foot->Children().end(), [](const auto& child) {
            return std::dynamic_pointer_cast<PlinkoCabinetArt>(child) != nullptr;
        });
        if (!has) {
            auto cabinet = std::make_shared<PlinkoCabinetArt>();
            cabinet->AddClass("plinko-screen__cabinet");
            cabinet->AddClass("plinko-screen__cabinet--foot");
            foot->Add(cabinet);
        }
    }
    MountGloss();
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    if (Element* host = Find("stamp-host")) {
        if (!_stamp || _stamp->Parent() != host) {
            _stamp = std::make_shared<Client::Feel::StampElement>();
            _stamp->AddClass("plinko-screen__stamp");
            host->Add(_stamp);
        }
    }
    _context.Feel().ArmOnFirstGesture(_root.get());
    _root->RemoveClass(kReduceMotionClass);
    // Uses whatever _table holds; before the first reply that gives chance bars with blank labels.
    BuildBuckets();
}

// A button missing from the layout is skipped without a message. The subscription lives in _clicks
// and so ends when that is cleared.
void PlinkoScreen::Hook(std::string_view name, std::function<void()> action)
{
    if (Platform::Ui::Button* button = FindButton(name))
        _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
}

// Starts from an empty list, so Render refreshes only the glosses of the current layout.
void PlinkoScreen::MountGloss()
{
    _gloss.clear();
    const auto add = [this](Element* host, std::string_view variant) {
        if (auto gloss = PlinkoControlGloss::In(host, variant)) _gloss.push_back(std::move(gloss));
    };
    const auto steppers = _root->QueryByClass("betslip__stepper");
    if (!steppers.empty()) add(steppers.front(), "plinko-gloss--well");
    for (std::string_view name : {"slip-half", "slip-double", "slip-plus100", "slip-max"})
        add(Find(name), {});
    for (const RowChip& chip : RowChips)
        add(Find(chip.Name), {});
    for (const RiskChip& chip : RiskChips)
        add(Find(chip.Name), {});
    add(Find("slip-action"), "plinko-gloss--action");
}

void PlinkoScreen::StartTable()
{
    // One start per enable; OnDisable resets the flag.
    if (_started) return;
    _started = true;
    if (_field) _field->SetMillisecondsPerRow(_motion->FastMs());
    // Must exist before the requests below, since RequestTable does nothing without a client.
    if (!_client) _client = std::make_shared<PlinkoLiveClient>(_context.Api);
    _wallet =
        WatchBalance(_context, _life, [this](const std::optional<Decimal>& balance) { SetBalance(balance); });
    // Started only once it is stored, so _wallet is already set when the first balance arrives.
    _wallet->Start();
    RequestHistory();
    RequestTable();
    RequestSocial();
    RequestFairness();
    IdleStatus();
    ResetReadout();
    Render();
}

// ---- the board

void PlinkoScreen::SetRows(int32_t rows)
{
    // There is no test for an unchanged value: pressing the selected chip clears and reloads the
    // board too.
    _rows = rows;
    for (const RowChip& chip : RowChips)
        Mark(chip.Name, kSelected, chip.Value == rows);
    OnBoardChanged();
}

void PlinkoScreen::SetRisk(PlinkoRisk risk)
{
    _risk = risk;
    for (const RiskChip& chip : RiskChips)
        Mark(chip.Name, kSelected, chip.Value == risk);
    OnBoardChanged();
}

void PlinkoScreen::OnBoardChanged()
{
    if (_field) {
        // The balls go before the row count changes, because their paths were made for the old
        // number of rows.
        _field->ClearBalls();
        _field->SetRows(_rows);
    }
    if (_hood) _hood->SetRows(_rows);
    // Without this the old board's multipliers would show on the new one until its reply came.
    // _stakeCeiling is not reset here and holds until AdoptTable.
    _table = PlinkoTable{};
    // Reset before BuildBuckets, which would otherwise light the old bucket's index on the new
    // board.
    _litBucket = -1;
    BuildBuckets();
    _context.Feel().LightPulse();
    RequestTable();
    PushGhosts();
    IdleStatus();
    ResetReadout();
    // The cleared balls carry answers the server has settled: they are revealed off the board
    // once the new board is set up, so their status, readout and stamp are what the player sees.
    RevealOffBoardFalling();
    ReleaseWhenShown();
    Render();
}

// Sends the current selection with a fresh sequence number; rows and risk are copied so the reply
// can be compared with what is selected when it arrives.
void PlinkoScreen::RequestTable()
{
    if (!_client) return;
    const auto seq = _tableSeq.Next();
    const int32_t rows = _rows;
    const PlinkoRisk risk = _risk;
    _client->Table(rows, risk, _life.Bind([this, seq, rows, risk](PlinkoTable table) {
        // The number matters even when the selection matches: after switching to another board and
        // back, the first reply fits the selection but is out of date. A failed reply changes
        // nothing, so the buckets stay as they were.
        if (!_tableSeq.IsCurrent(seq) || rows != _rows || risk != _risk || table.Failed()) return;
        AdoptTable(std::move(table));
    }));
}

void PlinkoScreen::AdoptTable(PlinkoTable table)
{
    _table = std::move(table);
    // A table without a maximum sets the ceiling to 0, which lifts any earlier cap.
    _stakeCeiling = _table.MaxStake ? Money::Parse(*_table.MaxStake) : Decimal::Zero;
    // Only lowers the stake: 100 under a ceiling of 50 becomes 50, while a ceiling below MinStake
    // is ignored. A later, higher ceiling does not bring the old stake back.
    if (_stakeCeiling >= MinStake && _stake > _stakeCeiling) _stake = _stakeCeiling;
    BuildBuckets();
    Render();
}

void PlinkoScreen::BuildBuckets()
{
    Element* row = Find("buckets");
    if (row == nullptr) return;
    // The row and _bucketElements are emptied together, so that an index in the list remains the
    // bucket number.
    row->Clear();
    _bucketElements.clear();
    const int32_t n = _rows;
    // The middle count is the largest of the row, and serves here only as a check that the board
    // has any paths to show.
    const double centre = PlinkoBuckets::Choose(n, n / 2);
    if (!(centre > 0)) return;
    for (int32_t b = 0; b <= n; ++b) {
        auto bucket = std::make_shared<Element>();
        bucket->AddClass("plinko-screen__bucket");
        if (b == n) bucket->AddClass("is-last");
        bucket->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        (void)PlinkoBucketArt::In(bucket.get());
        auto chance = std::make_shared<Element>();
        chance->AddClass("plinko-screen__bucket-chance");
        chance->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        chance->Style().SetHeight(
            Platform::Ui::Length::Percent(static_cast<float>(PlinkoBuckets::ChancePercent(n, b))));
        bucket->Add(chance);
        auto label = std::make_shared<Platform::Ui::Label>();
        label->AddClass("plinko-screen__bucket-label");
        label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        bucket->Add(label);
        row->Add(bucket);
        _bucketElements.push_back(bucket);
        // A bucket beyond the published list is painted with an empty text, the same as one whose
        // multiplier is not yet known.
        const bool priced = _table.Multipliers && static_cast<std::size_t>(b) < _table.Multipliers->size();
        PaintBucket(b, priced ? (*_table.Multipliers)[static_cast<std::size_t>(b)] : std::string());
    }
    // The elements are new and carry no lit class, so a table that arrives after a landing would
    // otherwise remove the highlight.
    if (_litBucket >= 0 && static_cast<std::size_t>(_litBucket) < _bucketElements.size())
        _bucketElements[static_cast<std::size_t>(_litBucket)]->AddClass("is-lit");
}

// Earlier state classes are taken off first, since a bucket can go from unknown to a tier and must
// not keep both. The art is refreshed last, once the classes are final.
void PlinkoScreen::PaintBucket(int32_t bucket, const std::string& multiplier)
{
    if (bucket < 0 || static_cast<std::size_t>(bucket) >= _bucketElements.size()) return;
    Element& element = *_bucketElements[static_cast<std::size_t>(bucket)];
    element.RemoveClass("is-cold");
    element.RemoveClass("is-unknown");
    for (std::string_view tier : {"is-tier-low", "is-tier-mid", "is-tier-high", "is-tier-max"})
        element.RemoveClass(tier);
    auto* label = element.Q<Platform::Ui::Label>({}, "plinko-screen__bucket-label");
    if (multiplier.empty()) {
        element.AddClass("is-unknown");
        if (label != nullptr) label->SetText("");
    } else {
        const Decimal m = Money::Parse(multiplier);
        element.AddClass(PlinkoBuckets::BucketClass(m));
        if (label != nullptr) label->SetText(PlinkoBuckets::BucketFace(m));
    }
    RefreshBucketArt(bucket);
}

void PlinkoScreen::RefreshBucketArt(int32_t bucket)
{
    if (bucket < 0 || static_cast<std::size_t>(bucket) >= _bucketElements.size()) return;
    if (auto* art = _bucketElements[static_cast<std::size_t>(bucket)]->ChildOfExactType<PlinkoBucketArt>())
        art->Refresh();
}

// ---- stake and balance

void PlinkoScreen::SetStake(const Decimal& value)
{
    // The rule is applied here as well as in the slip, so _stake gets a limited value whoever
    // calls.
    _stake = StakeRule(value, _stakeCeiling, _balance);
    Render();
}

void PlinkoScreen::SetBalance(const std::optional<Decimal>& balance)
{
    // An empty answer leaves the shown balance as it was.
    if (!balance) return;
    // The chosen stake is not recalculated here; the new balance counts from the next stake
    // change.
    _balance = balance;
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    Render();
}

// ---- rendering

void PlinkoScreen::Render()
{
    // Reads members and writes the layout, so it can be called after any change; with no root
    // bound it does nothing.
    if (!_root) return;
    if (_slip) {
        _slip->SetStake(_stake);
        _slip->SetAction(_context.Demo->ActionLabel(PlinkoTexts::Drop), _context.Amounts().Amount(_stake));
        _slip->SetBusy(_requesting);
    }
    SetText("slip-amount", Money::ToDisplay(_stake));
    SetText("slip-hint", _context.Amounts().BalanceLine(_balance));
    RenderTop();
    SetText("odds", PlinkoBuckets::OddsLine(_rows));
    for (const auto& gloss : _gloss)
        gloss->Refresh();
    Enable("slip-action", !_requesting);
    // A ceiling of 0 or under MinStake hides the cap line; its old text may remain but is not
    // marked as shown.
    const bool capped = _stakeCeiling >= MinStake;
    if (capped)
        SetText("cap-text", std::string(PlinkoTexts::CapBefore) + _context.Amounts().Amount(_stakeCeiling) +
                                std::string(PlinkoTexts::CapAfter));
    Mark("cap", kShown, capped);
}

void PlinkoScreen::RenderTop()
{
    const int32_t buckets = _rows + 1;
    Decimal top = Decimal::Zero;
    // A top figure needs every bucket known, since a missing one could pay more. With 8 of 9
    // known, NoTop is shown and the note gets the counts 8 and 9.
    const bool complete = _table.Multipliers && !_table.Multipliers->empty() &&
                          std::none_of(_table.Multipliers->begin(), _table.Multipliers->end(),
                                       [](const std::string& m) { return m.empty(); });
    // Compared as decimals, because as text "9" would rank above "10".
    if (complete)
        for (const std::string& m : *_table.Multipliers)
            top = std::max(top, Money::Parse(m));
    SetText("board-top", top > Decimal::Zero ? PlinkoBuckets::MultiplierLabel(top) + "x"
                                             : std::string(PlinkoTexts::NoTop));
    if (top > Decimal::Zero) {
        SetText("board-note", "");
        Mark("board-note", kEmpty, true);
    } else {
        SetText("board-note", PlinkoTexts::PricedNote(_table.KnownBuckets(), buckets));
        Mark("board-note", kEmpty, false);
    }
}

// The open state is kept only as a class on the context element, so the face is set after the
// toggle to read the new state.
void PlinkoScreen::ToggleContext()
{
    if (Element* context = Find("context")) context->ToggleClass(kOpen);
    _context.Feel().LightPulse();
    SetContextFace();
}

// Bind calls this too, to match the button to the state the layout starts in; a missing context
// element counts as closed.
void PlinkoScreen::SetContextFace()
{
    const Element* context = Find("context");
    const bool open = context != nullptr && context->HasClass(kOpen);
    SetText("context-toggle-label", open ? PlinkoTexts::Hide : PlinkoTexts::Stats);
    Mark("context-toggle", kSelected, open);
}

} // namespace Casino::Games::Plinko
