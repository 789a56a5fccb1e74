#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveGameClient.h"
#include "Games/Hilo/IHiloClient.h"
#include "Models/BetRequests.h"
#include "Models/BetResponse.h"

#include <optional>
#include <string_view>

namespace Casino::Games::Hilo {

// The Hi-Lo client over the shared REST client: one instant bet per chain, one step per call or
// cash-out. It keeps no game state: the screen holds the bet id and passes it back. Always held
// by std::shared_ptr (the requests keep it alive). Main thread only.
class HiloLiveClient final : public Live::LiveGameClient, public IHiloClient
{
public:
    static constexpr std::string_view kSlug = "hilo";

    // Requests go through api; a refusal's demo bet is named by the screen's demo view.
    HiloLiveClient(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Client::Framework::IDemoView> demo);

    void PlaceBet(const std::string& stake, std::function<void(HiloBetPlaced)> onResult) override;
    void Call(const std::string& betId, HiloCall call, std::function<void(HiloStep)> onResult) override;
    void CashOut(const std::string& betId, std::function<void(HiloStep)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void CheckOpen(std::function<void(HiloBetPlaced)> onOpen, std::function<void()> onClosed) override;
    void Read(const std::string& betId, std::function<void(HiloStep)> onResult) override;
    void History(int32_t limit, std::function<void(std::vector<HiloPast>)> onResult) override;
    void RecentWin(std::function<void(HiloWin)> onWin) override;
    void Seal(std::function<void(HiloSeal)> onSeal) override;
    void Dispose() override;

    // The readers of a reply (lenient, as JsonValue reads).
    [[nodiscard]] static HiloBetState StateFrom(Models::InstantStatus status);
    [[nodiscard]] static HiloView ViewFrom(const Net::JsonValue& view);
    [[nodiscard]] static HiloCard CardFrom(const Net::JsonValue& card);
    // The view's priced offers in wire order; the deck's offers when none of them reads.
    [[nodiscard]] static std::vector<HiloOffer> OffersFrom(const Net::JsonValue& offers,
                                                           const HiloCard& current);
    [[nodiscard]] static std::optional<HiloCall> TryCall(const std::optional<std::string>& text);
    [[nodiscard]] static std::string_view Wire(HiloCall call);
    [[nodiscard]] static HiloBetPlaced Placed(const Models::InstantBetState& state, bool resumed);
    // The step record of a reply; revealing reads the card the call turned from the history.
    [[nodiscard]] static HiloStep StepFrom(const Models::InstantBetState& state, bool wasSkip,
                                           bool revealing);

private:
    void Act(const std::string& betId, Models::StepAction action, bool wasSkip,
             std::function<void(HiloStep)> onResult, bool revealing);
    // A refused bet whose details name a bet: that bet when it is still open, else the refusal.
    [[nodiscard]] Platform::Task<> ResumeOpen(int64_t betId, std::function<void(HiloBetPlaced)> onResult,
                                              std::string code, std::optional<std::string> message,
                                              Platform::CancellationToken token);

    // None names no demo bet.
    std::shared_ptr<Client::Framework::IDemoView> _demo;
};

} // namespace Casino::Games::Hilo
