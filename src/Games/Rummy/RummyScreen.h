#pragma once

#include "GameKit/Framework/GameContext.h"
#include "Games/Rummy/IRummyClient.h"
#include "Games/Rummy/RummyScreenRules.h"
#include "Games/Rummy/RummyTexts.h"
#include "Models/SeatedLevel.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Host/Component.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
}
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel
namespace Casino::Games::Shared {
class SeatFaceElement;
}
namespace Casino::Games::Table {
class FeltArtElement;
class SeatSpotElement;
} // namespace Casino::Games::Table

namespace Casino::Games::Rummy {

class RummyCardElement;

// The screen of seated Rummy ("rummy"): the lobby of stake levels and the seat request, the
// waiting panel while the table fills, the table (seat ring, piles, clocks) with the own hand and
// its controls, the result with every seat's reveal, and the rail of past hands. The server owns
// every rule; the screen shows its records and refuses only what is plainly pointless. Main thread
// only. The frame and lobby live in RummyScreen.cpp, the table view in RummyScreenTable.cpp, the
// hand in RummyScreenHand.cpp and the result in RummyScreenResult.cpp.
class RummyScreen final : public Platform::Host::Component
{
public:
    static constexpr std::string_view kSlug = "rummy";
    static constexpr std::string_view kRootName = "rummy-root";
    static constexpr std::string_view kLayoutPath = "Rummy/RummyScreen";

    static constexpr int32_t WrongDeclarationPoints = RummyTexts::WrongDeclarationPoints;
    static constexpr int32_t RailDepth = 4;
    static constexpr float CardVolume = 0.28f;
    static constexpr float ActionVolume = 0.55f;
    static constexpr float LossVolume = 0.45f;

    // A level's terms as last seen on a live table of it.
    struct RummyTerms
    {
        Models::Money BuyIn;
        int32_t RakeBps = 0;
        int32_t Seats = 0;
    };

    explicit RummyScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~RummyScreen() override;
    RummyScreen(const RummyScreen&) = delete;
    RummyScreen& operator=(const RummyScreen&) = delete;

    static void Install();

    // Used instead of a new client when given before the motion timings resolve.
    void UseClient(std::shared_ptr<IRummyClient> client);
    [[nodiscard]] bool Started() const noexcept { return _started; }
    [[nodiscard]] bool MyTurn(RummyPhase phase) const;
    [[nodiscard]] bool DeclareArmed() const noexcept { return _declare.IsArmed(); }
    [[nodiscard]] size_t HandsRecorded() const noexcept { return _hands.Count(); }
    // Clears the error line and redraws the lobby.
    void InviteSignIn();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- frame and lobby (RummyScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire(std::string_view button, std::function<void()> onClick);
    void Dress();
    void Begin();
    void Subscribe();
    void LoadLevels();
    void AdoptLevels(std::vector<Models::SeatedLevel> levels);
    void ShowLevelsNote(std::string_view text);
    void BuildLevels();
    void SelectLevel(size_t index);
    void RequestSeat();
    void OnTable(const RummyTable& table);
    void OnResynced(const RummyTable& table);
    void RememberTerms(const Models::PublicTableView& view);
    [[nodiscard]] int32_t SeatOfMe() const;
    void OnFailed(const std::string& code, const std::optional<std::string>& message);
    void OnConnection(bool connected);
    void OnBalance(const Models::BalanceChangedEvent& e);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void Render();
    void RenderLobby();
    void RenderStrip();
    void RenderDemoRefusal();
    [[nodiscard]] bool IsGuest() const;
    // Credits in demo play, else money after the symbol of the currency (the active one when empty).
    [[nodiscard]] std::string Amount(const Models::Money& value,
                                     const std::optional<std::string>& currency) const;
    void LeaveTable();
    void BackToLobby();
    void SetBusy(bool busy);
    void ShowError(const std::string& text);
    void ClearError();
    void SetText(std::string_view name, std::string_view text);
    void Show(std::string_view name, std::string_view cls, bool on);
    void Enable(std::string_view name, bool on);
    [[nodiscard]] Platform::Ui::Element* Named(std::string_view name) const;
    [[nodiscard]] bool Allowed() const { return _client && !_busy; }

    // ---- table view (RummyScreenTable.cpp)
    void RenderTable();
    void RenderSeats();
    void RenderCentre();
    void RenderTurn();
    void RenderWaiting();
    void StartTicker();
    void Tick();
    void SyncSeatClocks(int32_t turnSeat, double fraction);
    [[nodiscard]] double TurnFractionLeft(double now) const;
    void OnTurnBegan(const RummyTurnBegan& e);
    void OnTurnPlayed(const RummyTurnPlayed& e);
    [[nodiscard]] std::string NameOf(int32_t seat) const;
    void ShowLog(const std::string& line);
    [[nodiscard]] const RummyOpponent* OpponentAt(int32_t seat) const;
    [[nodiscard]] const RummyBoard* Board() const;
    [[nodiscard]] int32_t WildRank() const;

    // ---- hand and controls (RummyScreenHand.cpp)
    void OnHand(const RummyView& view);
    void RenderHand();
    void RenderHandMeta(const RummySelf& self);
    void RenderControls();
    void RenderDeclareWarning();
    void Select(int32_t cardId, bool blocked);
    void Draw(std::string_view pile);
    void DiscardSelected();
    void OnDeclarePressed();
    void DropHand();
    void DisarmDeclare();

    // ---- result, reveal and rail (RummyScreenResult.cpp)
    void OnCompleted(const RummyTable& table);
    void ShowResult();
    void RenderReveal(const Models::TableResult& result);
    void RenderRail();
    [[nodiscard]] std::vector<std::string> WinnerNames(const Models::TableResult& result) const;

    Client::Framework::GameContext _context;
    std::shared_ptr<IRummyClient> _client;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::weak_ptr<Platform::Ui::Element> _root;
    std::vector<Platform::Subscription> _wiring;
    std::vector<Platform::Subscription> _clientEvents;
    std::vector<Platform::Subscription> _cardTaps;
    std::vector<Platform::Subscription> _levelTaps;
    std::vector<Platform::Subscription> _demoHooks;
    std::vector<Models::SeatedLevel> _levelRows;
    std::optional<size_t> _level;
    std::map<std::string, RummyTerms, std::less<>> _terms;
    std::map<int32_t, std::shared_ptr<Shared::SeatFaceElement>> _seatFaces;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
    std::unique_ptr<Client::Feel::CelebrationLadder> _celebration;
    std::shared_ptr<Table::FeltArtElement> _feltArt;
    std::shared_ptr<RummyCardElement> _openTopCard;
    std::shared_ptr<RummyCardElement> _wildCard;
    std::shared_ptr<Table::SeatSpotElement> _openSpot;
    std::shared_ptr<Table::SeatSpotElement> _wildSpot;
    std::optional<RummyTable> _table;
    std::optional<RummyView> _view;
    std::vector<std::shared_ptr<RummyCardElement>> _handCards;
    RummyDealing _dealing;
    RummyDeclareArm _declare;
    RummyHandHistory _hands;
    bool _resultShown = false;
    int32_t _selected = -1;
    int32_t _seatIndex = -1;
    bool _busy = false;
    bool _started = false;
    Platform::Lifetime _life;
};

} // namespace Casino::Games::Rummy
