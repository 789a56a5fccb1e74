#pragma once

#include "GameKit/GameShows/ShowPickWindow.h"
#include "Games/CrazyTime/CtBonusStage.h"
#include "Games/CrazyTime/CtPickRecords.h"
#include "Models/Deadline.h"
#include "Models/RoundEvents.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::CrazyTime {

class CrazyTimeScreen;

// The four bonus rounds on the Crazy Time screen: the fanfare when the server names a bonus, the
// timed pick window of the two that ask for a choice (108 shuffled cash-hunt targets, three
// crazy-time flappers) with its prompt, sheet, countdown and expiry, the choice sent through the
// screen's feed, and the bonus card that explains the landed bonus. Every choice is the same bet:
// the texts say so, and its worth arrives with the settlement. UI thread.
class CtBonusRounds final : public CtBonusStage
{
public:
    static constexpr int kTargets = 108;
    static constexpr int kTargetColumns = 9;
    static constexpr std::string_view kCashHunt = "cash_hunt";
    static constexpr std::string_view kCrazyTime = "crazy_time";

    // Binds the bonus elements under root and builds the targets and flapper buttons; the screen
    // gives the feed, the round, the hub and the bets that may pick.
    CtBonusRounds(Platform::Ui::Element* root, CrazyTimeScreen& screen);
    ~CtBonusRounds() override;

    void OnRoundOpen() override;
    void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) override;
    void AdoptSnapshotBonus(const Models::SubscribeAck& ack) override;
    void Tick() override;
    void OnDrawn() override;
    void ShowLanded(const CtOutcome& outcome) override;
    void Stop() override;

    // What a tap on target index (0-based) or on a flapper colour does.
    void ChooseTarget(int32_t index);
    void ChooseFlapper(std::string_view colour);

    [[nodiscard]] const std::string& BonusInPlay() const { return _bonusInPlay; }
    [[nodiscard]] const std::string& PickPosition() const { return _pick.Position(); }
    [[nodiscard]] int64_t PickBetId() const { return _pick.BetId(); }
    [[nodiscard]] int32_t PickIndex() const { return _pickIndex; }
    [[nodiscard]] const std::string& PickFlapper() const { return _pickFlapper; }
    [[nodiscard]] bool PickRecorded() const { return _pick.Recorded(); }
    [[nodiscard]] bool WindowOpen() const { return _pick.IsOpen(); }
    [[nodiscard]] int64_t WindowSpanMs() const { return _pick.SpanMs(); }
    [[nodiscard]] const std::vector<Platform::Ui::Button*>& Targets() const { return _targets; }
    [[nodiscard]] const std::vector<Platform::Ui::Button*>& FlapperButtons() const { return _flappers; }

private:
    void Bind(Platform::Ui::Element* root);
    void BuildTargets();
    void BuildFlappers();
    void Adopt(const Models::RoundBonusEvent& bonus);
    void ShowFanfare(const std::string& key);
    void OpenWindow(const std::string& key, const Models::RoundPickWindow& window, int64_t betId,
                    bool restoring);
    void SendPick();
    void OnPickAnswered(const CtPickAck& ack);
    void OnRestored(const CtPickView& view);
    void CloseWindow(bool expired);
    void ResetPick();
    void ShowSheet();
    void HideSheet();
    void DealTargets();
    void EndDeal();
    void MarkTarget(int32_t index);
    void MarkFlapper(std::string_view colour);
    void EnablePicks(bool on);
    void Hide(Platform::Ui::Element* element);
    [[nodiscard]] bool HasTime(const Models::Deadline& deadline) const;
    [[nodiscard]] int64_t Beat() const;

    CrazyTimeScreen& _screen;

    std::string _bonusInPlay;
    GameShows::ShowPickWindow _pick;
    std::string _pickKind;
    int32_t _pickIndex = -1;
    std::string _pickFlapper;
    // Each counter moves when its pending step is cancelled, so a step of an older count drops.
    uint64_t _fanfareSteps = 0;
    uint64_t _dismissSteps = 0;
    uint64_t _dealSteps = 0;
    // Moves at every reset: a pick answer sent in an earlier round drops.
    uint64_t _pickRound = 0;

    std::vector<Platform::Ui::Button*> _targets;
    std::vector<Platform::Ui::Button*> _flappers;
    std::vector<Platform::Subscription> _uiHooks;

    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _fanfare = nullptr;
    Platform::Ui::Label* _fanfareName = nullptr;
    Platform::Ui::Label* _fanfareLine = nullptr;
    Platform::Ui::Element* _pickGrid = nullptr;
    Platform::Ui::Element* _pickFlappers = nullptr;
    // Last, so timers and answers in flight drop themselves before anything they touch goes.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::CrazyTime
