#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/NamedLookups.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "Games/Ludo/ILudoTable.h"
#include "Games/Ludo/LudoTexts.h"
#include "Models/SeatedLevel.h"
#include "Models/TableViews.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Host/Component.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Client::Framework {
class GameToasts;
}
namespace Casino::Games::Shared {
class SeatFaceElement;
}

namespace Casino::Games::Ludo {

class LudoBoardElement;

// The "ludo" game layer's screen: a lobby of stake levels, then the table the server runs (seats,
// board, die, turn clock, the narrated turn log, the settlement and the player's recent hands).
// Every rule is the server's; the screen checks the press, sends it with the turn number and draws
// what comes back. Main thread. The frame lives in LudoScreen.cpp, the turn play in
// LudoScreenTurn.cpp.
class LudoScreen final : public Platform::Host::Component,
                         protected Client::Framework::NamedLookups<LudoScreen>
{
public:
    static constexpr std::string_view kSlug = "ludo";
    static constexpr std::string_view kRootName = "ludo-root";
    static constexpr std::string_view kLayoutPath = "Ludo/LudoScreen";

    static constexpr int64_t ClockTickMs = 100;
    static constexpr int32_t HistoryDepth = 6;
    static constexpr int32_t HandsKept = 12;
    static constexpr int32_t LudoColours = 4;

    static constexpr float ChipTickLevel = 0.35f;
    static constexpr float StakeTickLevel = 0.5f;
    static constexpr float RattleLevel = 0.45f;
    static constexpr float DieLandLevel = 0.6f;
    static constexpr float SixShimmerLevel = 0.3f;
    static constexpr float TurnPromptLevel = 0.4f;
    static constexpr float UrgentLevel = 0.4f;
    static constexpr float SettleShowerLvl = 0.75f;
    static constexpr float LossLevel = 0.7f;

    struct HandRow
    {
        bool Won = false;
        std::string Amount;
    };

    static void Install() { Client::Framework::InstallScreen<LudoScreen>(); }

    explicit LudoScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~LudoScreen() override;
    LudoScreen(const LudoScreen&) = delete;
    LudoScreen& operator=(const LudoScreen&) = delete;

    Platform::Event<> BackRequested;
    Platform::Event<> WalletRequested;

    // The table client to use instead of the one the screen would make, not owned: given before
    // the screen attaches, it is the one subscribed to.
    void UseTable(std::shared_ptr<ILudoTable> table);
    void SetReducedMotion(bool on);

    // What the screen holds (tests and captures).
    [[nodiscard]] bool Started() const { return _attached; }
    [[nodiscard]] int32_t TurnNo() const { return _turn.TurnNo; }
    [[nodiscard]] const std::vector<HandRow>& Hands() const { return _hands; }
    [[nodiscard]] LudoBoardElement* Board() const { return _board.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Client::Framework::NamedLookups<LudoScreen>;
    [[nodiscard]] Platform::Ui::Element* LookupRoot() const { return _root.get(); }

    // ---- frame (LudoScreen.cpp)
    void Bind();
    void BuildBoard();
    void DressTable();
    void Attach();
    void DetachTable();
    void LoadLevels();
    void AdoptLevels(std::vector<Models::SeatedLevel> levels);
    void BuildLevels();
    void SelectLevel(int32_t index, bool quiet);
    [[nodiscard]] const Models::SeatedLevel* SelectedLevel() const;
    [[nodiscard]] const Models::SeatedLevel* LevelFor() const;
    [[nodiscard]] bool CanJoin() const;
    [[nodiscard]] std::string LevelBuyIn(const Models::SeatedLevel* level) const;
    void RefreshRakeLine();
    void RefreshLevelCopy();
    void ShowLevelsNote(std::string_view text);
    void OnJoinPressed();
    void ResetJoinButton();
    [[nodiscard]] std::string RestingJoinLabel() const;
    void RefreshJoinFace();
    void OnLeavePressed();
    void OnLink(LudoLinkState state);
    void OnTable(const LudoTableUpdate& update);
    void AdoptTurnOf(const Models::PublicTableView& table);
    void RenderState(bool fromResync);
    void ShowLobby();
    void ShowPlay(bool seated);
    void HideResult();
    void SyncTurnStrip();
    void SetTurnCopy(std::string_view text, bool mine);
    void RenderSeats();
    [[nodiscard]] std::string SeatName(int32_t seat) const;
    void OnSeatTaken(const LudoSeatEvent& event);
    void OnSeatGivenUp(const LudoSeatEvent& event);
    void OnPresence(const LudoSeatEvent& event);
    void OnBalance(const Models::Money& amount);
    void RenderContext();
    void RenderHistory();
    void RenderDemoRefusal();
    void Toast(std::string_view kind, std::string_view title, std::string_view body);
    void Toast(const LudoToast& toast) { Toast(toast.Kind, toast.Title, toast.Body); }
    void Later(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t MotionMs(float ms) const;
    [[nodiscard]] bool InProgress() const;

    // ---- turn play (LudoScreenTurn.cpp)
    void OnView(const LudoView& view);
    void RenderDie();
    void ShowDieFace(int32_t face, bool fresh);
    void OnRollPressed();
    void RenderPicks();
    void ClearPicks();
    void PlacePicks();
    void OnMovePressed(int32_t token);
    void RenderAction();
    void SetActionStatus(std::string_view text);
    void SetHint(std::string_view text, std::string_view modifier = {});
    void SetHint(const LudoHint& hint) { SetHint(hint.Text, hint.Modifier); }
    void OnTurnBegan(const LudoTurnStart& turn);
    void StartClock();
    void TickClock();
    void StopClock();
    void SyncSeatClocks(float left);
    [[nodiscard]] float TurnFractionLeft() const;
    void OnTurnPlayed(const LudoTurnResult& played);
    void Narrate(const LudoLogEntry& entry);
    void Cue(const LudoCue& cue);
    void OnSettled(const LudoSettled& settled);
    void ShowResult(std::string_view verdict, std::string_view title, std::string_view detail,
                    std::string_view amount);
    void FlashLossWash();
    void RecordHand(bool won, std::string amount);
    void OnFailed(const LudoFailure& failure);
    [[nodiscard]] const LudoSelf* You() const;
    [[nodiscard]] std::optional<int32_t> BoardTurnSeat() const;

    Client::Framework::GameContext _context;
    std::shared_ptr<Platform::Ui::Element> _root;
    std::vector<Models::SeatedLevel> _levels;
    std::vector<HandRow> _hands;
    std::array<Platform::Ui::Element*, 9> _pips{};
    std::vector<Platform::Ui::Button*> _levelChips;
    std::map<int32_t, std::shared_ptr<Shared::SeatFaceElement>> _seatFaces;
    std::shared_ptr<LudoBoardElement> _board;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::GameToasts> _toasts;
    std::shared_ptr<ILudoTable> _table;
    bool _ownsTable = false;
    std::optional<Models::PublicTableView> _public;
    std::shared_ptr<const LudoView> _view;
    std::optional<int32_t> _mySeat;
    // The turn the presses carry: from "turn.begin", or the table's own when newer.
    LudoTurn _turn;
    bool _clockRunning = false;
    Models::Money _balance;
    int32_t _selectedLevel = -1;
    std::map<std::string, Models::Money, std::less<>> _knownBuyIn;
    std::map<std::string, int32_t, std::less<>> _knownRakeBps;
    int32_t _lastDie = -1;
    bool _rollInFlight = false;
    std::optional<Platform::Ui::ScheduledItem> _clock;
    bool _urgentRung = false;
    bool _everOnline = false;
    bool _attached = false;
    std::vector<Platform::Subscription> _tableHooks;
    std::vector<Platform::Subscription> _clicks;
    // Those of the level chips and the move picks, let go as the chips or picks are rebuilt.
    std::vector<Platform::Subscription> _levelClicks;
    std::vector<Platform::Subscription> _pickClicks;
    // Ended when the screen is disabled: every timer, reply and layout callback is bound to it.
    Platform::Lifetime _life;
};

} // namespace Casino::Games::Ludo
