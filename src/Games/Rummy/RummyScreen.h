#pragma once

#include "GameKit/Framework/GameContext.h"
#include "Games/Rummy/IRummyClient.h"
#include "Games/Rummy/RummyScreenRules.h"
#include "Games/Rummy/RummyTexts.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Host/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
}
namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Rummy {

class RummyCardElement;

// The screen of seated Rummy ("rummy"): the waiting panel while the table fills, the table with
// the own hand and its controls, and the way back to the lobby. The server owns every rule; the
// screen shows its records and refuses only what is plainly pointless. Main thread only.
// FIXME: the lobby's stake levels and seat request (the join button stays disabled), the seat ring, the
// centre piles, the clock ticker, the reveal and the win celebration are not drawn yet (their texts and rules
// are in RummyTexts and RummyScreenRules).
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(Platform::Ui::Element& root);
    void Wire(std::string_view button, std::function<void()> onClick);
    void Begin();
    void Subscribe();

    void OnTable(const RummyTable& table);
    void OnHand(const RummyView& view);
    void OnResynced(const RummyTable& table);
    void OnFailed(const std::string& code, const std::optional<std::string>& message);
    void OnConnection(bool connected);
    void OnCompleted(const RummyTable& table);
    void OnTurnBegan(const RummyTurnBegan& e);
    void OnTurnPlayed(const RummyTurnPlayed& e);
    void RenderTurn();
    [[nodiscard]] std::string NameOf(int32_t seat) const;
    void ShowResult();
    void RenderRail();
    [[nodiscard]] std::vector<std::string> WinnerNames(const Models::TableResult& result) const;
    void OnBalance(const Models::BalanceChangedEvent& e);

    void Render();
    void RenderLobby();
    void RenderDemoRefusal();
    void RenderWaiting();
    void RenderHand();
    void RenderControls();
    void RenderDeclareWarning();
    void Select(int32_t cardId, bool blocked);
    void Draw(std::string_view pile);
    void DiscardSelected();
    void OnDeclarePressed();
    void DropHand();
    void DisarmDeclare();
    void LeaveTable();
    void BackToLobby();
    void SetBusy(bool busy);
    void ShowError(const std::string& text);
    void ClearError();
    void ShowLog(const std::string& line);
    void SetText(std::string_view name, std::string_view text);
    void Show(std::string_view name, std::string_view cls, bool on);
    void Enable(std::string_view name, bool on);
    [[nodiscard]] Platform::Ui::Element* Named(std::string_view name) const;
    [[nodiscard]] const RummyBoard* Board() const;
    [[nodiscard]] int32_t WildRank() const;
    [[nodiscard]] bool Allowed() const { return _client && !_busy; }

    Client::Framework::GameContext _context;
    std::shared_ptr<IRummyClient> _client;
    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::weak_ptr<Platform::Ui::Element> _root;
    std::vector<Platform::Subscription> _wiring;
    std::vector<Platform::Subscription> _clientEvents;
    std::vector<Platform::Subscription> _cardTaps;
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
