#pragma once

#include "Feel/Money/AmountTexts.h"
#include "Games/Crash/CrashFeedRecords.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Button;
class Label;
class ScrollView;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class MotionTokens;
class SkeletonGroup;
} // namespace Casino::Client::Feel

namespace Casino::Games::Crash {

// The crash screen's bets panel: every player's bet of the current round, fed by the feed's
// peer events, and the player's own bets of the screen's life, fed by the slips. Rows are plain
// text (a name from the wire is shown exactly as sent). The screen owns one, calls its
// MarkConnected before the handlers the Part marks as first events, and tells it when the curve
// runs. Elements are found under the root by name; each missing one skips its feature.
class CrashBetsPanel
{
public:
    static constexpr int32_t MaxAllBetRows = 48;
    static constexpr int32_t MaxMyBetRows = 20;
    static constexpr std::size_t AvatarHueCount = 14;
    static constexpr std::array<std::string_view, AvatarHueCount> AvatarHues = {
        "crash__bet-avatar--0",  "crash__bet-avatar--1", "crash__bet-avatar--2",  "crash__bet-avatar--3",
        "crash__bet-avatar--4",  "crash__bet-avatar--5", "crash__bet-avatar--6",  "crash__bet-avatar--7",
        "crash__bet-avatar--8",  "crash__bet-avatar--9", "crash__bet-avatar--10", "crash__bet-avatar--11",
        "crash__bet-avatar--12", "crash__bet-avatar--13"};
    static constexpr std::string_view OwnName = "You";
    static constexpr std::string_view RowClass = "crash__bet-row";
    static constexpr std::string_view MineClass = "is-mine";
    static constexpr std::string_view EnteringClass = "is-entering";
    static constexpr std::string_view AltClass = "is-alt";
    static constexpr std::string_view CashedClass = "is-cashed";
    static constexpr std::string_view FlashClass = "is-flash";
    static constexpr std::string_view GoneClass = "is-gone";
    static constexpr std::string_view CollapsedClass = "is-collapsed";
    static constexpr std::string_view ActiveClass = "is-active";
    static constexpr std::string_view HiddenListClass = "crash__panel-scroll-hidden";
    static constexpr int64_t EnterMs = 1;

    // root is the screen root; ArgumentException when null. Wires the two tabs. The amounts are
    // written as the screen's context writes them (real money in the default currency without).
    explicit CrashBetsPanel(Platform::Ui::Element* root, Client::Feel::AmountTexts amounts = {});
    ~CrashBetsPanel();
    CrashBetsPanel(const CrashBetsPanel&) = delete;
    CrashBetsPanel& operator=(const CrashBetsPanel&) = delete;

    // The flash after a cash-out lasts NormalMs of these (1 ms without them).
    void SetMotion(std::shared_ptr<const Client::Feel::MotionTokens> motion);

    // Placeholders in both lists and in "history-chips", at binding.
    void RaisePlaceholders();
    // The screen's first feed event: ends the placeholders, shows the empty labels of lists that
    // hold nothing else, syncs the collapse. Only the first call acts.
    void MarkConnected();
    [[nodiscard]] bool IsConnected() const { return _connected; }
    // While the history placeholder shows, the screen leaves the history chips alone.
    [[nodiscard]] bool HistoryPlaceholderShown() const;

    void SelectBetsTab(bool all);

    // The players' list, for one round.
    void ClearAllBetRows();
    void OnPeerBetPlaced(const PeerBet& bet);
    // The player's own cash-out (flagged Mine by the feed) is the slips' business, not a row.
    void OnPeerCashedOut(const PeerCashOut& cashOut);
    // A subscription answer's bets then cash-outs, as if each came alone, but with rows built
    // only for the MaxAllBetRows that stay in the list.
    void RestoreAllBets(const BetsSnapshot& snapshot);
    // Rows built for the players' list so far (a measure of the panel's work).
    [[nodiscard]] int64_t AllBetRowsBuilt() const { return _allBetRowsBuilt; }
    std::shared_ptr<Platform::Ui::Element> AddAllBetRow(std::string_view displayName,
                                                        std::string_view stakeWire);
    void MarkRailBusted();

    // The player's own rows; the slip keeps the row and decorates it once its bet ends.
    std::shared_ptr<Platform::Ui::Element> PanelMyBetPlaced(const Platform::Decimal& stake);
    void PanelMyBetSettled(Platform::Ui::Element* row, const Platform::Decimal& multiplier,
                           const Platform::Decimal& payout);
    void PanelMyBetLost(Platform::Ui::Element* row);

    // Counts. running: the screen's phase is Running (the note then tells how many still ride);
    // the screen sets it at the curve start and clears it at the crash and at each open.
    void SetRunning(bool running);
    void SetBetCount(int32_t count);
    void RenderBetCount();
    void SyncPanelCollapse();
    [[nodiscard]] int32_t BetCount() const { return _betCount; }
    [[nodiscard]] int32_t RidingCount() const { return _ridingCount; }
    [[nodiscard]] int32_t CashedCount() const { return _cashedCount; }

    // Row parts, public for the screen's own decorations and for tests.
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element>
    BuildBetRow(std::string_view displayName, std::string_view stakeWire, bool mine) const;
    void DecorateCashedOut(Platform::Ui::Element* row, std::string_view multiplierText,
                           std::string_view payoutWire);
    // FNV-1a over the name's UTF-16 code units, into the 14 hues.
    [[nodiscard]] static std::string_view AvatarHueClass(std::string_view displayName);
    // The first letter or digit, upper-cased; "?" without one.
    [[nodiscard]] static std::string Initial(std::string_view displayName);

private:
    void Enter(Platform::Ui::Element& row) const;
    void StripeAllBets();
    void InsertAtTop(Platform::Ui::Element& content, Platform::Ui::Element* emptyLabel,
                     std::shared_ptr<Platform::Ui::Element> row, int32_t maxRows);
    [[nodiscard]] Platform::Ui::Element* AllContent() const;
    [[nodiscard]] Platform::Ui::Element* MyContent() const;
    [[nodiscard]] static std::shared_ptr<Client::Feel::SkeletonGroup>
    ChipRow(Platform::Ui::Element* container, int count);
    [[nodiscard]] static bool ShowsOnlyEmptyLabel(Platform::Ui::Element* content,
                                                  Platform::Ui::Element* empty);

    std::shared_ptr<Platform::Ui::Element> _root;
    Client::Feel::AmountTexts _amounts;
    std::shared_ptr<const Client::Feel::MotionTokens> _motion;
    Platform::Ui::Element* _betsPanel = nullptr;
    Platform::Ui::Button* _tabAll = nullptr;
    Platform::Ui::Button* _tabMine = nullptr;
    Platform::Ui::ScrollView* _allBets = nullptr;
    Platform::Ui::ScrollView* _myBets = nullptr;
    Platform::Ui::Label* _allBetsEmpty = nullptr;
    Platform::Ui::Label* _myBetsEmpty = nullptr;
    Platform::Ui::Label* _betCountLabel = nullptr;
    Platform::Ui::Label* _betCountNote = nullptr;
    Platform::Ui::Element* _historyChips = nullptr;

    int32_t _betCount = 0;
    int64_t _allBetRowsBuilt = 0;
    int32_t _ridingCount = 0;
    int32_t _cashedCount = 0;
    bool _running = false;
    bool _connected = false;
    std::shared_ptr<Client::Feel::SkeletonGroup> _allBetsPlaceholder;
    std::shared_ptr<Client::Feel::SkeletonGroup> _myBetsPlaceholder;
    std::shared_ptr<Client::Feel::SkeletonGroup> _historyPlaceholder;
    Platform::Subscription _tabAllClick;
    Platform::Subscription _tabMineClick;
};

} // namespace Casino::Games::Crash
