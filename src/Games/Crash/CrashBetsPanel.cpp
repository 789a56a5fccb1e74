/*
 * Keeps the crash screen's two bet lists, the counts shown for them and their loading chips in
 * step with the feed. A peer's bet becomes a row at the top of the capped all-bets list, and a
 * peer's cash-out finds that row again by the display name stored in it. The player's own rows are
 * handed back to the caller, who passes them in again when the bet ends. The counters follow rows
 * and cash-outs until ClearAllBetRows zeroes them. Adding or clearing all-bets rows ends in
 * SyncPanelCollapse, which judges by the children then in the list. RaisePlaceholders belongs
 * before MarkConnected, which ends the chips once.
 */
#include "Games/Crash/CrashBetsPanel.h"

#include "Feel/Depth/Skeleton.h"
#include "Feel/Depth/SkeletonGroup.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace Casino::Games::Crash {

using Client::Feel::Money;
using Client::Feel::Skeleton;
using Client::Feel::SkeletonShape;
using Platform::Decimal;
using Platform::Ui::Display;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;

namespace {

// Start value and multiplier of 32-bit FNV-1a, used by AvatarHueClass. Changing either gives
// players other avatar hues.
constexpr uint32_t kFnvOffsetBasis = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;
constexpr int kAllPlaceholderChips = 3;
constexpr int kMyPlaceholderChips = 2;
constexpr int kHistoryPlaceholderChips = 5;
constexpr std::string_view kPipClass = "crash__bet-pip";
constexpr std::string_view kAvatarClass = "crash__bet-avatar";
constexpr std::string_view kAvatarLabelClass = "crash__bet-avatar-label";
constexpr std::string_view kNameClass = "crash__bet-name";
constexpr std::string_view kStakeClass = "crash__bet-stake";
constexpr std::string_view kPayoutClass = "crash__bet-payout";
constexpr std::string_view kLostClass = "crash__bet-lost";
constexpr std::string_view kLostText = "LOST";
constexpr std::string_view kMultClasses[] = {"mult", "mult--inline"};
constexpr std::string_view kMultValueClass = "mult__value";
constexpr std::string_view kMultSuffixClass = "mult__suffix";
constexpr std::string_view kNoteSeparator = "\u00B7 ";

// Picking is off for every piece of a row, so that the pieces do not become pointer targets inside
// the scroll list.
std::shared_ptr<Element> Part(std::string_view className)
{
    auto e = std::make_shared<Element>();
    e->AddClass(className);
    e->SetPickingMode(PickingMode::Ignore);
    return e;
}

std::shared_ptr<Label> Text(std::string_view className, std::string text)
{
    auto label = std::make_shared<Label>();
    label->AddClass(className);
    label->SetPickingMode(PickingMode::Ignore);
    label->SetText(std::move(text));
    return label;
}

// Accepts null, so callers need not check whether the layout has the element.
void SetShown(Element* element, bool shown)
{
    if (element != nullptr) element->Style().SetDisplay(shown ? Display::Flex : Display::None);
}

// Letters and digits without a case (the scripts a name on this wire most often uses) that
// the invariant case tables cannot tell from punctuation.
// FIXME: no full Unicode classification in the platform; letters of other uncased scripts
// read as "?".
struct Span
{
    char32_t First;
    char32_t Last;
};
// Both ends of a span are included; a single character is a span with equal ends, as 0x093D. The
// scan is linear, so the order of the entries carries no meaning.
constexpr Span kUncasedLetters[] = {
    {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x0660, 0x0669}, {0x0904, 0x0939}, {0x093D, 0x093D},
    {0x0950, 0x0950}, {0x0958, 0x0961}, {0x0966, 0x096F}, {0x0972, 0x097F}, {0x0985, 0x09B9},
    {0x09E6, 0x09EF}, {0x0A05, 0x0A39}, {0x0A66, 0x0A6F}, {0x0B85, 0x0BB9}, {0x0BE6, 0x0BEF},
    {0x0C05, 0x0C39}, {0x0C66, 0x0C6F}, {0x0D05, 0x0D39}, {0x0D66, 0x0D6F}, {0x0E01, 0x0E30},
    {0x0E50, 0x0E59}, {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},
};

// ASCII is decided by range alone. Beyond it, a character that changes under either case mapping
// is a letter (U+00E9 becomes U+00C9), and the rest must lie in a span: U+3042 falls in 0x3041 to
// 0x3096 and passes, while U+20AC has no case and no span and fails.
bool IsLetterOrDigit(char32_t cp)
{
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    if (Platform::Text::ToUpperInvariant(cp) != cp || Platform::Text::ToLowerInvariant(cp) != cp) return true;
    for (const Span& span : kUncasedLetters)
        if (cp >= span.First && cp <= span.Last) return true;
    return false;
}

const std::string* TagOf(Element& row)
{
    // The pointer form of any_cast gives null instead of throwing when the element holds no
    // std::string, so children that are not bet rows can be asked too.
    return std::any_cast<std::string>(&row.UserData());
}

} // namespace

// Only the root is required. A named element missing from the layout leaves its pointer null, and
// the methods then skip that part.
CrashBetsPanel::CrashBetsPanel(Element* root, Client::Feel::AmountTexts amounts)
    : _amounts(std::move(amounts))
{
    if (root == nullptr) throw Platform::ArgumentException("The bets panel needs the screen root.", "root");
    _root = root->Self();
    _betsPanel = root->Q("bets-panel");
    _tabAll = root->Q<Platform::Ui::Button>("tab-all");
    _tabMine = root->Q<Platform::Ui::Button>("tab-mine");
    _allBets = root->Q<Platform::Ui::ScrollView>("all-bets");
    _myBets = root->Q<Platform::Ui::ScrollView>("my-bets");
    _allBetsEmpty = root->Q<Label>("all-bets-empty");
    _myBetsEmpty = root->Q<Label>("my-bets-empty");
    _betCountLabel = root->Q<Label>("bet-count");
    _betCountNote = root->Q<Label>("bet-count-note");
    _historyChips = root->Q("history-chips");
    // The handlers capture this, so the subscriptions are kept in members and must not outlive the
    // panel.
    if (_tabAll != nullptr) _tabAllClick = _tabAll->Clicked.Subscribe([this] { SelectBetsTab(true); });
    if (_tabMine != nullptr) _tabMineClick = _tabMine->Clicked.Subscribe([this] { SelectBetsTab(false); });
}

CrashBetsPanel::~CrashBetsPanel() = default;

// Only the length of the cash-out flash is read from here; until motion tokens are set,
// DecorateCashedOut falls back to 1 ms.
void CrashBetsPanel::SetMotion(std::shared_ptr<const Client::Feel::MotionTokens> motion)
{
    _motion = std::move(motion);
}

Element* CrashBetsPanel::AllContent() const
{
    return _allBets != nullptr ? _allBets->ContentContainer() : nullptr;
}

Element* CrashBetsPanel::MyContent() const
{
    return _myBets != nullptr ? _myBets->ContentContainer() : nullptr;
}

// Returns null when there is no container, no chip to show or an empty group. Callers read null as
// "no placeholder", the same as one that is done.
std::shared_ptr<Client::Feel::SkeletonGroup> CrashBetsPanel::ChipRow(Element* container, int count)
{
    if (container == nullptr || count < 1) return nullptr;
    const std::vector<SkeletonShape> shapes(static_cast<std::size_t>(count), SkeletonShape::Chip);
    auto group = Skeleton::Of(container, shapes);
    if (!group || group->Elements().empty() || group->Container() == nullptr) return nullptr;
    group->Container()->AddClass(Skeleton::RowBlockClass);
    return group;
}

void CrashBetsPanel::RaisePlaceholders()
{
    // The empty labels are hidden first, so that the chips do not stand beside a text saying there
    // are no bets.
    SetShown(_allBetsEmpty, false);
    SetShown(_myBetsEmpty, false);
    _allBetsPlaceholder = ChipRow(AllContent(), kAllPlaceholderChips);
    _myBetsPlaceholder = ChipRow(MyContent(), kMyPlaceholderChips);
    _historyPlaceholder = ChipRow(_historyChips != nullptr ? _historyChips->ContentContainer() : nullptr,
                                  kHistoryPlaceholderChips);
}

// Tells whether a list has no child besides its empty label. The label is subtracted only when it
// really is a child of this list, so the unsigned count cannot wrap: label plus one row gives 2 -
// 1 = 1, hence false. Without a list the answer is false, so nothing is shown or collapsed for it.
bool CrashBetsPanel::ShowsOnlyEmptyLabel(Element* content, Element* empty)
{
    if (content == nullptr) return false;
    const std::size_t others =
        content->ChildCount() - (empty != nullptr && empty->Parent() == content ? 1 : 0);
    return others == 0;
}

void CrashBetsPanel::MarkConnected()
{
    // Takes effect once; a later call must not bring an empty label back or touch the lists.
    if (_connected) return;
    _connected = true;
    // The groups are ended and dropped before SyncPanelCollapse runs below, because that keeps the
    // panel open while the all-bets placeholder is still up.
    for (auto* group : {&_allBetsPlaceholder, &_myBetsPlaceholder, &_historyPlaceholder}) {
        if (*group) (*group)->Done();
        group->reset();
    }
    if (ShowsOnlyEmptyLabel(AllContent(), _allBetsEmpty)) SetShown(_allBetsEmpty, true);
    if (ShowsOnlyEmptyLabel(MyContent(), _myBetsEmpty)) SetShown(_myBetsEmpty, true);
    SyncPanelCollapse();
}

bool CrashBetsPanel::HistoryPlaceholderShown() const
{
    return _historyPlaceholder && !_historyPlaceholder->IsDone();
}

// Only classes change here: the hidden list keeps its rows and goes on receiving new ones.
void CrashBetsPanel::SelectBetsTab(bool all)
{
    if (_tabAll != nullptr) _tabAll->EnableClass(ActiveClass, all);
    if (_tabMine != nullptr) _tabMine->EnableClass(ActiveClass, !all);
    if (_allBets != nullptr) _allBets->EnableClass(HiddenListClass, !all);
    if (_myBets != nullptr) _myBets->EnableClass(HiddenListClass, all);
}

// The start of a fresh list, and the only place where the bet and cashed counts go down. The
// counters are zeroed even when the layout has no list.
void CrashBetsPanel::ClearAllBetRows()
{
    _betCount = 0;
    _ridingCount = 0;
    _cashedCount = 0;
    if (Element* content = AllContent()) {
        // Walks from the end, so that a removal does not shift the children still to be visited.
        // The empty label stays, since InsertAtTop expects it in the list.
        for (std::size_t i = content->ChildCount(); i-- > 0;)
            if (content->ChildAt(i) != _allBetsEmpty) content->RemoveAt(i);
    }
    SetShown(_allBetsEmpty, true);
    RenderBetCount();
    SyncPanelCollapse();
}

void CrashBetsPanel::OnPeerBetPlaced(const PeerBet& bet)
{
    (void)AddAllBetRow(bet.DisplayName, bet.Stake);
    if (bet.BetCount > 0) {
        // The server's count may arrive out of order, so it only ever raises ours: with 7 known, a
        // message saying 5 leaves 7. A count of zero or less is ignored.
        _betCount = std::max(_betCount, bet.BetCount);
        RenderBetCount();
    }
}

void CrashBetsPanel::InsertAtTop(Element& content, Element* emptyLabel, std::shared_ptr<Element> row,
                                 int32_t maxRows)
{
    // A hidden label still takes up index 0, so rows go in at index 1 and the label stays first.
    // That also keeps it clear of the trimming below, which removes from the end, where the oldest
    // row is.
    const bool emptyFirst =
        emptyLabel != nullptr && content.ChildCount() > 0 && content.ChildAt(0) == emptyLabel;
    content.Insert(emptyFirst ? 1 : 0, std::move(row));
    // The empty label keeps its place beside the rows, hence the one extra child.
    while (content.ChildCount() > static_cast<std::size_t>(maxRows) + 1)
        content.RemoveAt(content.ChildCount() - 1);
}

// Adds a row and counts it as riding. OnPeerCashedOut relies on that when it adds a row for a
// missing player, since it then takes one off again. Returns null and counts nothing without a
// list.
std::shared_ptr<Element> CrashBetsPanel::AddAllBetRow(std::string_view displayName,
                                                      std::string_view stakeWire)
{
    Element* content = AllContent();
    if (content == nullptr) return nullptr;
    SetShown(_allBetsEmpty, false);
    auto row = BuildBetRow(displayName, stakeWire, false);
    // A running total of rows built, not of rows listed; clearing the list does not reset it.
    ++_allBetRowsBuilt;
    InsertAtTop(*content, _allBetsEmpty, row, MaxAllBetRows);
    Enter(*row);
    // A row put on top shifts the parity of all those below, so the whole list is striped anew.
    StripeAllBets();
    _ridingCount += 1;
    RenderBetCount();
    SyncPanelCollapse();
    return row;
}

// Adds to the rows and counts already there, so a snapshot replaces the list only after
// ClearAllBetRows. The counts are brought up to date even without a list to draw in.
void CrashBetsPanel::RestoreAllBets(const BetsSnapshot& snapshot)
{
    // The list keeps the newest rows on top and drops the rest, so the snapshot is played on
    // plain records first: only the rows still listed at the end become elements.
    struct Entry
    {
        // The views and the pointer refer into the snapshot, so entries must not outlive this
        // call.
        std::string_view Name;
        std::string_view Stake;
        const PeerCashOut* CashOut = nullptr;
    };
    const std::size_t kept = static_cast<std::size_t>(MaxAllBetRows);
    std::deque<Entry> listed;
    const auto push = [&](Entry entry) {
        listed.push_front(entry);
        if (listed.size() > kept) listed.pop_back();
        _ridingCount += 1;
    };
    // Bets that could not stay listed are skipped but still counted as riding: with a cap of 40, a
    // snapshot of 45 starts at index 5 and the first 5 go straight into the count.
    const std::size_t first = snapshot.Bets.size() > kept ? snapshot.Bets.size() - kept : 0;
    _ridingCount += static_cast<int32_t>(first);
    for (std::size_t i = first; i < snapshot.Bets.size(); ++i)
        push(Entry{snapshot.Bets[i].DisplayName, snapshot.Bets[i].Stake, nullptr});
    for (const PeerCashOut& cashOut : snapshot.Cashouts) {
        if (cashOut.Mine) continue;
        // Searches from the newest entry and passes over those already paid, so two cash-outs
        // under one name land on two different entries, as they do in OnPeerCashedOut.
        auto it = std::find_if(listed.begin(), listed.end(), [&](const Entry& e) {
            return e.CashOut == nullptr && e.Name == cashOut.DisplayName;
        });
        if (it == listed.end()) {
            push(Entry{cashOut.DisplayName, {}, nullptr});
            // Pushing onto a deque invalidates its iterators, so the entry is fetched again; the
            // push has just put it at the front.
            it = listed.begin();
        }
        it->CashOut = &cashOut;
        if (_ridingCount > 0) _ridingCount -= 1;
        _cashedCount += 1;
    }
    if (snapshot.BetCount > 0) _betCount = std::max(_betCount, snapshot.BetCount);
    Element* content = AllContent();
    if (content != nullptr && !listed.empty()) {
        SetShown(_allBetsEmpty, false);
        // Built bottom-up, so that each new row goes on top as a pushed one would.
        for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
            auto row = BuildBetRow(it->Name, it->Stake, false);
            ++_allBetRowsBuilt;
            InsertAtTop(*content, _allBetsEmpty, row, MaxAllBetRows);
            Enter(*row);
            if (it->CashOut != nullptr) {
                const auto parsed = Platform::Decimal::TryParse(it->CashOut->Multiplier);
                DecorateCashedOut(row.get(), parsed ? Money::ToMultiplier(*parsed) : it->CashOut->Multiplier,
                                  it->CashOut->Payout);
            }
        }
        // Striping once after the loop is enough, as only the final order counts.
        StripeAllBets();
    }
    RenderBetCount();
    SyncPanelCollapse();
}

std::shared_ptr<Element> CrashBetsPanel::BuildBetRow(std::string_view displayName, std::string_view stakeWire,
                                                     bool mine) const
{
    auto row = Part(RowClass);
    if (mine) row->AddClass(MineClass);
    // Stored as a std::string because TagOf asks for exactly that type; a string_view here would
    // leave the row unfindable for a cash-out.
    row->UserData() = std::string(displayName);
    row->Add(Part(kPipClass));
    auto avatar = Part(kAvatarClass);
    avatar->AddClass(AvatarHueClass(displayName));
    avatar->Add(Text(kAvatarLabelClass, Initial(displayName)));
    row->Add(avatar);
    row->Add(Text(kNameClass, std::string(displayName)));
    // In demo play other players' stakes are not the player's business: practice credits only.
    if (!stakeWire.empty() && (mine || !_amounts.InDemo()))
        row->Add(Text(kStakeClass, _amounts.Amount(Money::Parse(stakeWire))));
    return row;
}

void CrashBetsPanel::Enter(Element& row) const
{
    row.AddClass(EnteringClass);
    // Removed on a later update, so that the row's entry transition runs from its entering look.
    row.Schedule()
        .Execute([weak = std::weak_ptr<Element>(row.Self())] {
            // The weak pointer lets a row that was trimmed or cleared in the meantime go, instead
            // of keeping it alive until the timer fires.
            if (const auto r = weak.lock()) r->RemoveClass(EnteringClass);
        })
        .StartingIn(EnterMs);
}

void CrashBetsPanel::StripeAllBets()
{
    Element* content = AllContent();
    if (content == nullptr) return;
    int index = 0;
    for (const auto& child : content->Children()) {
        // The label is left out of the count, so the top row is index 0 and plain, the next is
        // index 1 and gets the alternate look.
        if (child.get() == _allBetsEmpty) continue;
        child->EnableClass(AltClass, index % 2 == 1);
        ++index;
    }
}

// Hashes the name so that a player keeps the same hue from row to row without anything being
// stored. It mixes whole UTF-16 units, not UTF-8 bytes, so a character outside the basic plane
// takes two rounds. The multiplication wraps at 32 bits, which is defined for unsigned values: "a"
// gives 0xE40C292C. An empty name keeps the start value and still gets a hue.
std::string_view CrashBetsPanel::AvatarHueClass(std::string_view displayName)
{
    uint32_t hash = kFnvOffsetBasis;
    for (const char16_t unit : Platform::Utf16::ToUtf16(displayName)) {
        hash ^= static_cast<uint32_t>(unit);
        hash *= kFnvPrime;
    }
    return AvatarHues[hash % AvatarHueCount];
}

// Takes the first letter or digit, in upper case: "--bob7" gives "B", "***" and an empty name give
// "?".
std::string CrashBetsPanel::Initial(std::string_view displayName)
{
    for (std::size_t at = 0; at < displayName.size();) {
        const auto seq = Platform::Utf16::DecodeAt(displayName, at);
        // A length of zero would never advance the position, so the scan stops there. Malformed
        // bytes that do have a length are stepped over.
        if (seq.ByteLength == 0) break;
        at += seq.ByteLength;
        if (!seq.Valid || !IsLetterOrDigit(seq.CodePoint)) continue;
        std::string initial;
        Platform::Utf16::AppendCodePoint(initial, Platform::Text::ToUpperInvariant(seq.CodePoint));
        return initial;
    }
    return "?";
}

void CrashBetsPanel::OnPeerCashedOut(const PeerCashOut& cashOut)
{
    // The player's own cash-out is told by the feed's flag, never by the name: a player who
    // calls themselves "You" is a player like any other.
    if (cashOut.Mine) return;
    Element* content = AllContent();
    if (content == nullptr) return;
    std::shared_ptr<Element> row;
    for (const auto& child : content->Children()) {
        const std::string* tag = TagOf(*child);
        // Names are not unique, so rows already cashed are passed over: with two open rows for one
        // name, the first cash-out marks the upper, newer one and the next marks the lower.
        if (tag != nullptr && *tag == cashOut.DisplayName && !child->HasClass(CashedClass)) {
            row = child;
            break;
        }
    }
    // A player whose row scrolled out (or never came) still shows the cash-out, without a stake.
    if (!row) row = AddAllBetRow(cashOut.DisplayName, {});
    // MarkRailBusted may already have set the count to zero, and a cash-out told after that must
    // not push it below.
    if (_ridingCount > 0) _ridingCount -= 1;
    // The feed carries the wire's four decimals ("2.0400"); a multiplier reads with two
    // everywhere else, the player's own rows included. Text that is no number stays as it came.
    const auto parsed = Platform::Decimal::TryParse(cashOut.Multiplier);
    DecorateCashedOut(row.get(), parsed ? Money::ToMultiplier(*parsed) : cashOut.Multiplier, cashOut.Payout);
    _cashedCount += 1;
    RenderBetCount();
}

// Appends the multiplier and payout, so it is meant to run once per row; a second call would add a
// second pair. OnPeerCashedOut keeps to this by looking only for rows without CashedClass.
void CrashBetsPanel::DecorateCashedOut(Element* row, std::string_view multiplierText,
                                       std::string_view payoutWire)
{
    if (row == nullptr) return;
    row->AddClass(CashedClass);
    row->AddClass(FlashClass);
    const float normal = _motion ? _motion->NormalMs() : 0.0f;
    // Converting a NaN, an infinity or an out-of-range float to an integer is undefined, so
    // non-finite lengths are turned away first. Anything below 1 becomes 1 ms, and 180.9 becomes
    // 180.
    const int64_t flashMs = std::isfinite(normal) && normal >= 1 ? static_cast<int64_t>(normal) : 1;
    row->Schedule()
        .Execute([weak = std::weak_ptr<Element>(row->Self())] {
            if (const auto r = weak.lock()) r->RemoveClass(FlashClass);
        })
        .StartingIn(flashMs);

    auto mult = std::make_shared<Element>();
    for (const auto c : kMultClasses)
        mult->AddClass(c);
    mult->SetPickingMode(PickingMode::Ignore);
    // The heat tier is read from the text on display, so the colour matches the digits the player
    // sees.
    mult->AddClass(Client::Feel::MultiplierHeat::ClassOf(
        Client::Feel::MultiplierHeat::TierOf(Money::Parse(multiplierText))));
    mult->Add(Text(kMultValueClass, std::string(multiplierText)));
    mult->Add(Text(kMultSuffixClass, "x"));
    row->Add(mult);
    // The same rule as for stakes in BuildBetRow: in demo play only the player's own rows show an
    // amount.
    if (row->HasClass(MineClass) || !_amounts.InDemo())
        row->Add(Text(kPayoutClass, _amounts.Amount(Money::Parse(payoutWire))));
}

void CrashBetsPanel::MarkRailBusted()
{
    Element* content = AllContent();
    if (content == nullptr) return;
    // The list also holds the empty label, hence the check for RowClass. Rows already cashed keep
    // their look, because those players got out before the crash.
    for (const auto& child : content->Children())
        if (child->HasClass(RowClass) && !child->HasClass(CashedClass)) child->AddClass(GoneClass);
    // Nobody rides after the crash; with this at zero the note falls back to the number of
    // cash-outs, which is kept.
    _ridingCount = 0;
    RenderBetCount();
}

// The returned row is what PanelMyBetSettled or PanelMyBetLost later takes; it is null without a
// list, and both accept that. Own rows here touch none of the counters and are not striped.
std::shared_ptr<Element> CrashBetsPanel::PanelMyBetPlaced(const Decimal& stake)
{
    Element* content = MyContent();
    if (content == nullptr) return nullptr;
    SetShown(_myBetsEmpty, false);
    auto row = BuildBetRow(OwnName, Money::ToWire(stake), true);
    InsertAtTop(*content, _myBetsEmpty, row, MaxMyBetRows);
    Enter(*row);
    return row;
}

void CrashBetsPanel::PanelMyBetSettled(Element* row, const Decimal& multiplier, const Decimal& payout)
{
    DecorateCashedOut(row, Money::ToMultiplier(multiplier), Money::ToWire(payout));
}

void CrashBetsPanel::PanelMyBetLost(Element* row)
{
    if (row == nullptr) return;
    // On the player's list this class marks a finished bet, lost ones included; the text added
    // below tells the two apart.
    row->AddClass(CashedClass);
    row->Add(Text(kLostClass, std::string(kLostText)));
}

void CrashBetsPanel::SetRunning(bool running)
{
    _running = running;
    RenderBetCount();
}

void CrashBetsPanel::SetBetCount(int32_t count)
{
    // Only raises the count, as OnPeerBetPlaced does; going back to zero is left to
    // ClearAllBetRows.
    if (count > _betCount) _betCount = count;
    RenderBetCount();
}

// Riders take precedence while the curve runs: 4 riding and 3 cashed reads "4 IN", and once the
// riders are zeroed it reads "3 OUT". With neither, the note is hidden, so no lone separator
// remains.
void CrashBetsPanel::RenderBetCount()
{
    if (_betCountLabel != nullptr)
        _betCountLabel->SetText(_betCount == 1 ? std::string("1 BET") : std::to_string(_betCount) + " BETS");
    if (_betCountNote == nullptr) return;
    std::string note;
    if (_running && _ridingCount > 0)
        note = std::string(kNoteSeparator) + std::to_string(_ridingCount) + " IN";
    else if (_cashedCount >= 1)
        note = std::string(kNoteSeparator) + std::to_string(_cashedCount) + " OUT";
    _betCountNote->SetText(note);
    SetShown(_betCountNote, !note.empty());
}

// Collapses the panel only when the list has no rows and its placeholder is gone. It counts
// children, so it has to run after rows are added or removed, not before.
void CrashBetsPanel::SyncPanelCollapse()
{
    Element* content = AllContent();
    if (_betsPanel == nullptr || content == nullptr) return;
    const bool placeholderGone = !_allBetsPlaceholder || _allBetsPlaceholder->IsDone();
    _betsPanel->EnableClass(CollapsedClass, ShowsOnlyEmptyLabel(content, _allBetsEmpty) && placeholderGone);
}

} // namespace Casino::Games::Crash
