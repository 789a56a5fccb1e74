#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/RisingTone.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/JhandiMunda/IJhandiMundaClient.h"
#include "Games/JhandiMunda/JhandiMundaBoard.h"
#include "Games/JhandiMunda/JhandiMundaFit.h"
#include "Games/JhandiMunda/JhandiMundaResult.h"
#include "Games/JhandiMunda/JhandiMundaTally.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <array>
#include <cstdint>
#include <deque>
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
class StakeSlip;
}

namespace Casino::Games::JhandiMunda {

class JhandiMundaMatArt;

// The "jhandi_munda" game layer's screen: six dice on a play mat, the six symbol cells that tally
// the landed dice, the stake slip, the result plaque, the strip of the last results, the
// fairness line, the distribution ribbon and the rules panel with its odds table. A roll's reply
// is joined with its reveal beat; the dice then land one after another and the roll stays
// Rolling until its verdict. Talks to the server only through IJhandiMundaClient. Main thread.
// The flow lives in JhandiMundaScreen.cpp, the roll in JhandiMundaScreenRoll.cpp, the table's
// building and fitting in JhandiMundaScreenTable.cpp.
class JhandiMundaScreen final
    : public Client::Framework::InstantTableScreen<JhandiMundaScreen, IJhandiMundaClient>
{
public:
    static constexpr std::string_view kSlug = "jhandi_munda";
    static constexpr std::string_view kRootName = "jm-root";
    static constexpr std::string_view kLayoutPath = "JhandiMunda/JhandiMundaScreen";

    static constexpr std::size_t HeadLength = 4;
    static constexpr float ChipLevel = 0.4f;
    static constexpr float DieKnockLevel = 0.5f;
    static constexpr float LastKnockLevel = 0.7f;
    static constexpr float BustLevel = 0.45f;
    static constexpr float PartLevel = 0.45f;
    static constexpr Client::Framework::RisingTone::Range Rattle{0.7f, 1.24f, 0.2f, 0.5f, 40};

    // The context comes from the attach point; a screen built without one runs offline.
    explicit JhandiMundaScreen(
        Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~JhandiMundaScreen() override;
    JhandiMundaScreen(const JhandiMundaScreen&) = delete;
    JhandiMundaScreen& operator=(const JhandiMundaScreen&) = delete;

    // ---- Probe operations: read-backs and drives for tests and captures; nothing in the app
    // calls them.
    [[nodiscard]] JhandiMundaBetState State() const
    {
        return _flow.Busy() ? JhandiMundaBetState::Rolling : _state;
    }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    // None until a balance is known.
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const std::string& Symbol() const { return _symbol; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] const JhandiMundaTally& Tally() const { return _tally; }
    [[nodiscard]] const std::deque<JhandiMundaResult>& Last() const { return _last; }
    // The drawing on die i's face (None off the table).
    [[nodiscard]] JmMark ProbeDieMark(std::size_t i) const;
    // Die i's element (null off the table).
    [[nodiscard]] Platform::Ui::Element* ProbeDie(std::size_t i) const;
    // The published prices as if the server had answered them.
    void ProbePrices(Live::PublishedPrices::PriceMap prices);
    // The rattle sounds (between a roll's start and its verdict or failure).
    [[nodiscard]] bool ProbeRattling() const { return _rattle.IsSounding(); }
    [[nodiscard]] int32_t ProbeTumbleStep() const { return _tumbleStep; }
    [[nodiscard]] float ProbeDieSide() const { return _dieSide; }
    // The win celebration scatters its sparks from this seed (a capture then repeats exactly).
    void ProbeSeedCelebration(uint64_t seed);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<JhandiMundaResult>;

    // ---- flow (JhandiMundaScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Wire();
    void StartTable();
    void SetStake(const Platform::Decimal& value);
    void PickSymbol(const std::string& symbol);
    void Render();
    void ShowPlaque(std::string_view badge, std::string_view count, std::string_view multiplier,
                    std::string_view amount, std::string_view modifier);
    void ShowIdlePlaque();
    void PushLast(const JhandiMundaResult& result);
    void RenderLast();
    void ShowBusy(bool on);
    void ShowError(std::string_view text);
    void ClearError();
    void ApplyBalance(const std::optional<Platform::Decimal>& balance);
    void OpenRules(bool open);
    [[nodiscard]] int64_t FastMs() const;
    [[nodiscard]] int64_t RevealMs() const;

    // ---- the roll (JhandiMundaScreenRoll.cpp)
    void OnAction();
    void ResetDice();
    void StartTumble();
    void StopTumble();
    void StartRattle();
    void StopRattle();
    void ApplyResult(JhandiMundaResult result);
    void LandDie(const JhandiMundaResult& result, std::size_t index, int64_t cadence, uint64_t roll);
    void Settle(const JhandiMundaResult& result);
    void PaintDie(std::size_t index, std::string_view symbol);
    void WriteTally();

    // ---- the table (JhandiMundaScreenTable.cpp)
    void BuildDice();
    void BuildCells();
    void BuildOdds();
    void BuildRibbon();
    void MarkDrawn(int32_t count);
    void ClearMarks();
    void Fit();
    void Compact(float floor, float gutter, float ribbon);
    void FitRibbon();

    friend Flow;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::shared_ptr<JhandiMundaMatArt> _mat;
    std::vector<Platform::Subscription> _clicks;
    std::vector<Platform::Subscription> _cellClicks;

    // Idle or Settled: a roll in flight is the flow's busy state.
    JhandiMundaBetState _state = JhandiMundaBetState::Idle;
    std::string _symbol;
    Platform::Decimal _stake;
    std::optional<Platform::Decimal> _balance;
    std::deque<JhandiMundaResult> _last;
    Live::PublishedPrices::PriceMap _prices;
    bool _started = false;

    // The table's pieces, in display (board) order.
    std::vector<std::shared_ptr<Platform::Ui::Element>> _dice;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _faces;
    std::vector<std::shared_ptr<Platform::Ui::Button>> _cells;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _cellCounts;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _cellChips;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _bars;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _tracks;
    std::vector<std::shared_ptr<Platform::Ui::Label>> _digits;
    JhandiMundaTally _tally;
    JhandiMundaFit::Compact _compact;
    float _dieSide = 0;

    std::optional<Platform::Ui::ScheduledItem> _tumble;
    int32_t _tumbleStep = 0;
    Client::Framework::RisingTone _rattle{Rattle};
    // Advanced by every roll: a landing step of an older roll does nothing.
    uint64_t _roll = 0;

    Client::Framework::GameContext _context;
    // Ended when the screen is disabled: every timer and reply is bound to it.
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::JhandiMunda
