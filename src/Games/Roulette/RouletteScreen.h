#pragma once

#include "GameKit/Roulette/RouletteScreenBase.h"
#include "GameKit/RoundCards/RoundTableComponent.h"
#include "Platform/Async/Event.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {

// The single-zero roulette table "roulette_eu": the shared roulette screen with the table's stake
// bounds, the phase caption, the hot and cold numbers and the book of other players' bets, over the
// live client of its slug. UI thread.
class RouletteScreen final : public RouletteScreenBase
{
public:
    static constexpr std::string_view kSlug = "roulette_eu";
    static constexpr std::string_view kDocumentPath = "Roulette/RouletteScreen";
    static constexpr std::string_view kRootName = "roulette-root";
    // Hot and cold numbers shown.
    static constexpr std::size_t MarkCount = 5;

    // Registers the table's component for "roulette_eu" with the game-layer registry (Boot, once).
    static void Install();

    RouletteScreen();
    ~RouletteScreen() override;

    void OnBook(const RouletteBook& book);
    void SetPhaseCaption(std::string_view text);

    [[nodiscard]] const Platform::Decimal& MinStake() const { return _minStake; }
    [[nodiscard]] const Platform::Decimal& MaxStake() const { return _maxStake; }
    // The numbers of the history ranked by how often they came, most first, ties by the smaller.
    [[nodiscard]] std::vector<int32_t> Ranking() const;

protected:
    [[nodiscard]] std::shared_ptr<IRouletteClient>
    MakeClient(const Client::Framework::GameContext& context) override;
    void HookClient(IRouletteClient& client) override;
    void UnhookClient(IRouletteClient& client) override;
    void BindOwn(Platform::Ui::Element& root) override;
    void AdoptBounds(const RouletteRound& round) override;
    [[nodiscard]] bool RefusesLimits(const Platform::Decimal& chip,
                                     const Platform::Decimal& spotTotal) override;
    void ShowCaption(std::string_view text) override { SetPhaseCaption(text); }
    void AfterScores() override;

private:
    void RenderBook();
    void RenderHotAndCold();

    RouletteBook _book;
    Platform::Subscription _bookHook;
    Platform::Decimal _minStake;
    Platform::Decimal _maxStake;
    Platform::Ui::Label* _caption = nullptr;
    Platform::Ui::Element* _hot = nullptr;
    Platform::Ui::Element* _cold = nullptr;
    Platform::Ui::Element* _bookRows = nullptr;
    Platform::Ui::Label* _bookCount = nullptr;
};

// The table's component on a game layer.
using RouletteScreenComponent = RoundCards::RoundTableComponent<RouletteScreen>;

} // namespace Casino::Games::Roulette
