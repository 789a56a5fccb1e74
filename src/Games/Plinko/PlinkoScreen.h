#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/LatestOnly.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Plinko/IPlinkoClient.h"
#include "Games/Plinko/PlinkoRecords.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
class StampElement;
} // namespace Casino::Client::Feel

namespace Casino::Games::Plinko {

class PlinkoCabinetArt;
class PlinkoControlGloss;
class PlinkoFieldElement;

// The "plinko" game layer's screen: the board chips, the peg field in its cabinet, the bucket row
// with the paytable and odds, the stake slip, one drop after another (several balls may fall while
// the next request runs), the reveal with its stamp, and the history, wins and seed rails. Every
// answer the server gives is revealed, recorded and its balance used, even when its ball is
// cleared by a board change. Talks to the server only through IPlinkoClient. Main thread. Set-up,
// board and stake live in PlinkoScreen.cpp; the drop, reveal and rails in PlinkoScreenDrop.cpp.
class PlinkoScreen final : public Client::Framework::InstantTableScreen<PlinkoScreen, IPlinkoClient>
{
public:
    static constexpr std::string_view kSlug = "plinko";
    static constexpr std::string_view kRootName = "plinko-root";
    static constexpr std::string_view kLayoutPath = "Plinko/PlinkoScreen";

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    static const Platform::Decimal EvenMoney;    // 1
    static constexpr std::size_t HistoryLength = 12;
    static constexpr std::size_t SocialLength = 8;
    static constexpr std::size_t SeedPrefix = 8;
    static constexpr float StakeTickVolume = 0.45f;
    static constexpr float PegTickVolume = 0.12f;
    static constexpr float LandingVolume = 0.4f;
    static constexpr float CoinVolume = 0.55f;

    struct RowChip
    {
        std::string_view Name;
        int32_t Value;
    };
    struct RiskChip
    {
        std::string_view Name;
        PlinkoRisk Value;
    };
    static constexpr std::array<RowChip, 3> RowChips{{{"rows-8", 8}, {"rows-12", 12}, {"rows-16", 16}}};
    static constexpr std::array<RiskChip, 3> RiskChips{{{"risk-low", PlinkoRisk::Low},
                                                        {"risk-medium", PlinkoRisk::Medium},
                                                        {"risk-high", PlinkoRisk::High}}};

    explicit PlinkoScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~PlinkoScreen() override;
    PlinkoScreen(const PlinkoScreen&) = delete;
    PlinkoScreen& operator=(const PlinkoScreen&) = delete;

    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] const Platform::Decimal& Ceiling() const { return _stakeCeiling; }
    [[nodiscard]] int32_t Rows() const { return _rows; }
    [[nodiscard]] PlinkoRisk Risk() const { return _risk; }
    [[nodiscard]] bool Requesting() const { return _requesting; }
    [[nodiscard]] int32_t LitBucket() const { return _litBucket; }
    [[nodiscard]] const PlinkoTable& Table() const { return _table; }
    [[nodiscard]] const std::vector<PlinkoPastDrop>& Past() const { return _past; }
    [[nodiscard]] PlinkoFieldElement* Field() const { return _field.get(); }
    [[nodiscard]] std::size_t AnswersInFlight() const { return _falling.size(); }
    // Whether the figures (the practice credits in demo play) wait for a ball still to land.
    [[nodiscard]] bool HoldingFigures() const { return _flow.Holding(); }

    // The stake setter: at least MinStake, at most the affordable maximum when that is at least
    // MinStake, cut to cents.
    [[nodiscard]] static Platform::Decimal StakeRule(const Platform::Decimal& value,
                                                     const Platform::Decimal& ceiling,
                                                     const std::optional<Platform::Decimal>& balance);
    // The ceiling when set and below a known balance, else the balance; none while neither is known.
    [[nodiscard]] static std::optional<Platform::Decimal>
    MaxAffordableStake(const Platform::Decimal& ceiling, const std::optional<Platform::Decimal>& balance);
    // What a refused drop shows.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<PlinkoResult>;
    friend Flow;

    // ---- set-up, board and stake (PlinkoScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void MountGloss();
    void StartTable();
    void SetRows(int32_t rows);
    void SetRisk(PlinkoRisk risk);
    void OnBoardChanged();
    void RequestTable();
    void AdoptTable(PlinkoTable table);
    void BuildBuckets();
    void PaintBucket(int32_t bucket, const std::string& multiplier);
    void SetStake(const Platform::Decimal& value);
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void Render();
    void RenderTop();
    void ToggleContext();
    void SetContextFace();

    // ---- drop, reveal and rails (PlinkoScreenDrop.cpp)
    void OnDrop();
    void AdoptBet(PlinkoResult result);
    void OnBallLanded(int32_t bucket, uint64_t tag);
    void OnPegStruck(int32_t row);
    void RevealOffBoardFalling();
    // Lets the held figures go once no answer is out and no ball is still to land.
    void ReleaseWhenShown();
    void Reveal(const PlinkoResult& result, bool onBoard);
    void LearnBucket(const PlinkoResult& result);
    void HighlightBucket(int32_t bucket);
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void IdleStatus();
    void ResetReadout();
    void StampVerdict(const Platform::Decimal& m, Client::Feel::HeatTier tier);
    void RequestHistory();
    void RecordDrop(const PlinkoResult& result);
    void PushHistory();
    void PushGhosts();
    void RequestSocial();
    void RequestFairness();
    void ShowBusy(bool busy);
    void ShowError(const std::string& text);
    void ClearError();
    void RefreshBucketArt(int32_t bucket);

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::shared_ptr<Client::Feel::StampElement> _stamp;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::shared_ptr<PlinkoFieldElement> _field;
    std::shared_ptr<PlinkoCabinetArt> _hood;
    std::vector<std::shared_ptr<PlinkoControlGloss>> _gloss;
    std::vector<std::shared_ptr<Platform::Ui::Element>> _bucketElements;
    std::vector<Platform::Subscription> _clicks;

    PlinkoTable _table;
    int32_t _rows = 8;
    PlinkoRisk _risk = PlinkoRisk::Low;
    Platform::Decimal _stake;
    // Unknown until read: an unknown balance never refuses a drop here (the server decides).
    std::optional<Platform::Decimal> _balance;
    Platform::Decimal _stakeCeiling;
    // Only the newest paytable request's answer, and the newest stamp's hide, apply.
    Client::Framework::LatestOnly _tableSeq;
    int32_t _litBucket = -1;
    bool _requesting = false;
    Client::Framework::LatestOnly _stampSeq;
    std::vector<PlinkoPastDrop> _past;
    // The answers whose balls are on the field, by the tag their ball carries, in drop order: a
    // board change reveals them off the board rather than losing them.
    std::map<uint64_t, PlinkoResult> _falling;
    uint64_t _nextTag = 0;
    bool _started = false;

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::Plinko
