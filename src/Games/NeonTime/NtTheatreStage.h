#pragma once

#include "GameKit/GameShows/ShowPickWindow.h"
#include "Games/NeonTime/NtBonusStage.h"
#include "Games/NeonTime/NtPickRecords.h"
#include "Models/Deadline.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::NeonTime {

class NeonTimeScreen;

// The bonus theatres of the Neon Time screen: the fanfare of a new bonus, the bazaar's timed
// window to pick one of 100 stalls (opened for a bet of the player's on the bonus, restored from
// the server after re-entry, ticked with the round clock, closed by its expiry or the draw), the
// duel's coin side, the vault's slot on its dial and the stall a bet was paid on. Every stall is
// the same bet: the texts say so, and no value is ever shown that the settlement did not bring.
// UI thread.
class NtTheatreStage final : public NtBonusStage
{
public:
    static constexpr int kStalls = 100;
    static constexpr int kColumns = 10;
    static constexpr int kVaultSlots = 100;
    static constexpr float kPickUrgentFraction = GameShows::ShowPickWindow::kUrgentFraction;
    static constexpr float kFanfareBeats = 2.0f;
    static constexpr float kDealBeats = 0.6f;
    static constexpr float kBonusVolume = 0.75f;
    static constexpr float kStallVolume = 0.55f;

    NtTheatreStage(Platform::Ui::Element* root, NeonTimeScreen& screen);
    ~NtTheatreStage() override;

    void OnRoundOpen() override;
    void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) override;
    void AdoptSnapshotBonus(const Models::SubscribeAck& ack) override;
    void Tick() override;
    void OnDrawn() override;
    void ShowLanded(const NtOutcome& outcome) override;
    void OnSettledDash(const Models::SettledBet& bet) override;
    void OnPresented(const NtOutcome& outcome) override;
    void Stop() override;

    // Stall index (0-based) pressed.
    void PickStall(int32_t index);
    [[nodiscard]] bool WindowOpen() const { return _pick.IsOpen(); }
    [[nodiscard]] int32_t PickIndex() const { return _pickIndex; }
    [[nodiscard]] bool PickRecorded() const { return _pick.Recorded(); }
    [[nodiscard]] int32_t SettledPickIndex() const { return _settledPickIndex; }
    [[nodiscard]] const std::vector<Platform::Ui::Button*>& Stalls() const { return _stalls; }

private:
    void BuildGrid();
    void Adopt(const Models::RoundBonusEvent& bonus);
    void Fanfare(const std::string& key);
    void OpenWindow(const std::string& key, const Models::RoundPickWindow& window, int64_t betId,
                    bool restoring);
    void ApplyRestored(const NtPickView& view);
    void SendPick();
    void OnPickAnswered(const NtPickAck& ack);
    void CloseWindow(bool expired);
    void ResetPick();
    void ShowSheet();
    void HideSheet();
    void DealStalls();
    void EndDeal();
    void HideTheatres();
    void ShowDuel(const std::string& side);
    void ShowVault(int32_t slot);
    [[nodiscard]] std::string DashText();
    void MarkPicked(int32_t index);
    [[nodiscard]] double Now() const;
    [[nodiscard]] int64_t BeatMs(float beats) const;
    void Later(std::optional<Platform::Ui::ScheduledItem>& slot, int64_t ms, std::function<void()> step);
    static void Cancel(std::optional<Platform::Ui::ScheduledItem>& slot);

    NeonTimeScreen& _screen;
    Platform::Ui::Element* _root = nullptr;

    std::string _bonusInPlay;
    GameShows::ShowPickWindow _pick;
    int32_t _pickIndex = -1;
    int32_t _settledPickIndex = -1;
    std::optional<Platform::Ui::ScheduledItem> _dismiss;
    std::optional<Platform::Ui::ScheduledItem> _fanfareBeat;
    std::optional<Platform::Ui::ScheduledItem> _raise;
    std::vector<Platform::Ui::ScheduledItem> _deal;
    std::vector<Platform::Ui::Button*> _stalls;
    std::vector<Platform::Subscription> _uiHooks;

    Platform::Ui::Element* _fanfare = nullptr;
    Platform::Ui::Label* _fanfareName = nullptr;
    Platform::Ui::Label* _fanfareLine = nullptr;
    Platform::Ui::Element* _grid = nullptr;
    Platform::Ui::Element* _duelStage = nullptr;
    Platform::Ui::Element* _duelLeft = nullptr;
    Platform::Ui::Element* _duelRight = nullptr;
    Platform::Ui::Label* _duelLeftMark = nullptr;
    Platform::Ui::Label* _duelRightMark = nullptr;
    Platform::Ui::Element* _vaultStage = nullptr;
    Platform::Ui::Element* _vaultMarker = nullptr;
    Platform::Ui::Label* _vaultSlot = nullptr;
    Platform::Ui::Element* _dashStage = nullptr;
    Platform::Ui::Label* _dashStall = nullptr;
    Platform::Ui::Label* _dashOf = nullptr;
    // Last, so answers and deferred steps drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::NeonTime
