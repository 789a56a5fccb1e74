#pragma once

#include "GameKit/Framework/BalanceWatch.h"
#include "GameKit/Framework/GameContext.h"
#include "GameKit/Framework/HistoryStrip.h"
#include "GameKit/Framework/InstantTableFlow.h"
#include "GameKit/Framework/InstantTableScreen.h"
#include "GameKit/Framework/RisingTone.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Cases/CasesFit.h"
#include "Games/Cases/CasesRecords.h"
#include "Games/Cases/ICasesClient.h"
#include "Models/FeedWinEvent.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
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

namespace Casino::Games::Cases {

class CaseArtElement;
class DrawTapeElement;

// The "cases" game layer's screen: pick a tier, stake, open the case; it rattles while the server
// draws, then opens on the draw with a prize or empty, the verdict, the balance and the tier's
// recent openings. Talks to the server only through ICasesClient. Main thread. The build, the
// stake, the tiers, the rail and the fit live in CasesScreen.cpp, the opening in
// CasesScreenOpen.cpp.
class CasesScreen final : public Client::Framework::InstantTableScreen<CasesScreen, ICasesClient>
{
public:
    static constexpr std::string_view kSlug = "cases";
    static constexpr std::string_view kRootName = "cs-root";
    static constexpr std::string_view kLayoutPath = "Cases/CasesScreen";

    static constexpr float RisePitchFloor = 0.82f;
    static constexpr float RisePitchCeil = 1.35f;
    static constexpr float RiseVolumeFloor = 0.24f;
    static constexpr float RiseVolumeCeil = 0.55f;
    static constexpr float CoinShimmerLevel = 0.5f;
    static constexpr float StakeTickLevel = 0.45f;
    static constexpr int64_t RiseTickMs = 32;

    explicit CasesScreen(Client::Framework::GameContext context = Client::Framework::GameContext::Offline());
    ~CasesScreen() override;
    CasesScreen(const CasesScreen&) = delete;
    CasesScreen& operator=(const CasesScreen&) = delete;

    [[nodiscard]] CasesBetState State() const { return _state; }
    [[nodiscard]] const std::string& Tier() const { return _tier; }
    [[nodiscard]] const Platform::Decimal& Stake() const { return _stake; }
    [[nodiscard]] const std::optional<Platform::Decimal>& Balance() const { return _balance; }
    [[nodiscard]] int64_t Flight() const { return _flight; }
    [[nodiscard]] bool Started() const { return _started; }
    [[nodiscard]] bool Rising() const { return _rise.IsSounding(); }
    [[nodiscard]] StageFit Fit() const { return _fit; }
    [[nodiscard]] const CaseArtElement* MainCase() const { return _case.get(); }
    [[nodiscard]] const DrawTapeElement* Tape() const { return _tape.get(); }

    // Opens a case (the action button and a tap on the case frame).
    void OnAction();
    // Ignored while opening or for the tier already selected.
    void SetTier(std::string_view key);
    // Ignored while opening; the stake rule decides what is kept.
    void SetStake(const Platform::Decimal& value);
    void ToggleDetail();
    void OpenFairness();
    // The root's "reduce-motion" mark and the main case's calm flag.
    void SetReducedMotion(bool on);

    // A settled or refused opening for the opening numbered flight; one of an earlier opening is
    // logged and changes nothing.
    void ApplyResult(CasesResult result, int64_t flight);
    void AdoptHistory(std::vector<CasesHistoryEntry> rows);
    void AdoptSeeds(CasesSeeds seeds);
    void RenderWins(const std::vector<Models::FeedWinEvent>& wins);

    // The stage fit from the floor probe, the case frame and the two costs; skipped while the
    // tier details are shown.
    void MeasureFit();
    void ApplyFit(StageFit fit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Flow = Client::Framework::InstantTableFlow<CasesResult>;
    friend Flow;

    // ---- build, stake, tiers, rail, fit (CasesScreen.cpp)
    void Bind(Platform::Ui::Element& root);
    void Hook(std::string_view name, std::function<void()> action);
    void UnhookElements();
    void BuildScene();
    void BuildSlip();
    void BuildMeters();
    void StartTable();
    void SetBalance(const std::optional<Platform::Decimal>& balance);
    void Render();
    void RenderHistory();
    void RenderLastOpening();
    void RenderFairness();
    void FetchPublishedPrices();

    // ---- the opening (CasesScreenOpen.cpp)
    void Settle(const CasesResult& result, int64_t flight);
    void Present(int64_t flight);
    void ResetCase();
    void ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier);
    void HideVerdict();
    void SetStatus(std::string_view text, std::string_view modifier = {});
    void StartRise();
    void StopRise();
    void ShowError(std::string_view text);
    void ClearError();
    void ShowBusy(bool on);
    void After(int64_t ms, std::function<void()> fn);
    [[nodiscard]] int64_t RevealBeatMs() const;

    std::shared_ptr<Client::Feel::MotionTokens> _motion;
    std::unique_ptr<Client::Feel::CelebrationLadder> _ladder;
    std::unique_ptr<Client::Framework::BalanceWatch> _wallet;
    std::unique_ptr<Client::Framework::StakeSlip> _slip;
    std::optional<Client::Framework::HistoryStrip> _rail;
    std::vector<Platform::Subscription> _slipEvents;
    std::vector<Platform::Subscription> _clicks;
    Platform::Ui::Element* _frame = nullptr;
    std::optional<Platform::Ui::CallbackId> _frameClick;
    std::optional<Platform::Ui::CallbackId> _frameGeometry;
    std::optional<Platform::Ui::CallbackId> _rootGeometry;
    std::shared_ptr<CaseArtElement> _case;
    std::vector<std::shared_ptr<CaseArtElement>> _shelf;
    Platform::Ui::Element* _leanHolder = nullptr;
    std::shared_ptr<DrawTapeElement> _tape;
    std::shared_ptr<Platform::Ui::Element> _floorProbe;

    CasesBetState _state = CasesBetState::Idle;
    std::string _tier;
    Platform::Decimal _stake;
    // Unknown until the wallet or the demo credits answer: never read as zero.
    std::optional<Platform::Decimal> _balance;
    int64_t _flight = 0;
    Platform::Decimal _paid{0};
    Platform::Decimal _payout{0};
    bool _settledWon = false;
    std::vector<CasesHistoryEntry> _history;
    CasesSeeds _seeds;
    std::map<std::string, std::string, std::less<>> _published;
    StageFit _fit = StageFit::Full;
    float _leanCost = 0;
    float _bareCost = 0;
    bool _started = false;
    std::weak_ptr<Platform::Ui::Element> _builtFor;
    bool _caseOpen = false;
    Client::Framework::RisingTone _rise{
        {RisePitchFloor, RisePitchCeil, RiseVolumeFloor, RiseVolumeCeil, RiseTickMs}};

    Client::Framework::GameContext _context;
    Platform::Lifetime _life;
    Flow _flow{_context, _life};
};

} // namespace Casino::Games::Cases
