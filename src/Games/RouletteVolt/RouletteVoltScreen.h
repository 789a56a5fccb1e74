#pragma once

#include "GameKit/Roulette/RouletteScreenBase.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Games/RouletteVolt/IVoltRouletteClient.h"
#include "Games/RouletteVolt/VoltRecords.h"
#include "Platform/Async/Event.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::RouletteVolt {

// The struck-number roulette table "roulette_volt": the shared roulette screen without table
// limits, phase caption or hot and cold numbers, with a crowd rail fed bet by bet, the struck
// pockets shown on a strip, the cells, the wheel, the readout and the history, a storm beat when
// strikes are announced, and a landing driven by the client's reveals. UI thread.
class RouletteVoltScreen final : public Roulette::RouletteScreenBase
{
public:
    static constexpr std::string_view kSlug = "roulette_volt";
    static constexpr std::string_view kDocumentPath = "RouletteVolt/RouletteVoltScreen";
    static constexpr std::string_view kRootName = "rlv-root";
    // Rows of the crowd rail.
    static constexpr std::size_t BookRows = 4;
    // The storm beat's thump.
    static constexpr float StormVolume = 0.8f;

    // One history entry: the pocket and the level it was struck at when it landed (0: not struck).
    struct PastSpin
    {
        int32_t Number = 0;
        int32_t Level = 0;

        friend bool operator==(const PastSpin&, const PastSpin&) = default;
    };

    // Registers the table's component for "roulette_volt" with the game-layer registry (Boot, once).
    static void Install();

    RouletteVoltScreen();
    ~RouletteVoltScreen() override;

    // A client to use instead of the live one; before the timings resolve.
    void UseClient(std::shared_ptr<IVoltRouletteClient> client);

    void OnStrikes(const std::vector<VoltStrike>& strikes);
    void OnRevealed(const VoltReveal& reveal);
    void OnCrowd(const VoltCrowd& crowd);
    void TryLandDraw() override;

    // "×" and the level.
    [[nodiscard]] static std::string LevelText(int32_t level);

    [[nodiscard]] const std::vector<PastSpin>& History() const { return _history24; }
    [[nodiscard]] const std::optional<std::vector<VoltStrike>>& Strikes() const { return _strikes; }
    [[nodiscard]] bool Landing() const { return _landing; }
    [[nodiscard]] int32_t BetCount() const { return _betCount; }

protected:
    [[nodiscard]] std::shared_ptr<Roulette::IRouletteClient>
    MakeClient(const Client::Framework::GameContext& context) override;
    void HookClient(Roulette::IRouletteClient& client) override;
    void UnhookClient(Roulette::IRouletteClient& client) override;
    void BindOwn(Platform::Ui::Element& root) override;
    void OnCellBuilt(int32_t number, Platform::Ui::Button& cell) override;
    void EnterState(Roulette::RoundState previous) override;
    void ChargeMotion() override {}
    void ChargeWords() override;
    void OnBeatDone() override { TryLandDraw(); }
    [[nodiscard]] std::string RevealWord(int32_t number) const override;
    void RevealDraw(int32_t number) override;
    void AfterScores() override;
    void DressHistoryItem(std::size_t index, Platform::Ui::Element& item) override;
    void OnNewRound() override;
    void RepeatSound() override {}
    void OnWinCelebrated(Client::Feel::HeatTier tier) override;
    [[nodiscard]] std::string ClosedCountdownText() const override;

private:
    // The screen's own view of its client: the kit's roulette client over the table's, with the
    // strikes handed to the screen.
    [[nodiscard]] std::shared_ptr<Roulette::IRouletteClient>
    Wrap(std::shared_ptr<IVoltRouletteClient> client);
    void PaintStrikes(const std::vector<VoltStrike>& strikes, bool announced);
    [[nodiscard]] bool SameStrikes(const std::vector<VoltStrike>& strikes) const;
    void RenderStrikeCells();
    void StormBeat();
    void ClearStrikes();
    void RenderBook();
    [[nodiscard]] int32_t StruckLevel(int32_t number) const;

    std::vector<PastSpin> _history24;
    int32_t _betCount = 0;
    bool _landing = false;
    std::optional<std::string> _drawnColour;
    std::optional<std::vector<VoltStrike>> _strikes;
    // The round whose draw has landed: a later reveal of it (a settlement repeats the outcome)
    // lands nothing again.
    std::optional<std::string> _landedRound;
    // Only the newest storm beat's timer ends the storm.
    int _stormBeats = 0;
    std::map<int32_t, Platform::Ui::Label*> _strikeBadges;
    std::map<int32_t, Platform::Ui::Label*> _strikeBolts;
    Platform::Subscription _revealHook;
    Platform::Subscription _crowdHook;

    Platform::Ui::Element* _storm = nullptr;
    Platform::Ui::Label* _stormLabel = nullptr;
    Platform::Ui::Label* _stormTally = nullptr;
    Platform::Ui::Label* _drawnWordLabel = nullptr;
    Platform::Ui::Element* _bookRows = nullptr;
    Platform::Ui::Label* _bookCount = nullptr;
};

// The table's component on a game layer.
using RouletteVoltScreenComponent = RoundCards::RoundTableComponent<RouletteVoltScreen>;

} // namespace Casino::Games::RouletteVolt
