#pragma once

#include "GameKit/Framework/GameContext.h"
#include "GameKit/Live/LiveGameClient.h"
#include "Games/VideoPoker/IVideoPokerClient.h"
#include "Models/InstantStatus.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Casino::Models {
struct InstantBetState;
}
namespace Casino::Net {
class JsonValue;
}

namespace Casino::Games::VideoPoker {

// The video poker client over the shared REST client: the deal is one instant bet, the draw its
// one step. A refused deal that names (or suggests) a hand still open resumes that hand instead.
// Always held by std::shared_ptr (the requests keep it alive). Main thread only.
class VideoPokerLiveClient final : public Live::LiveGameClient, public IVideoPokerClient
{
public:
    static constexpr std::string_view kSlug = "video_poker_jb";
    static constexpr int32_t kResumeHistoryLimit = 20;

    // Requests go through api; a refusal's demo bet is named by the screen's demo view.
    VideoPokerLiveClient(std::shared_ptr<Net::ApiClient> api,
                         std::shared_ptr<Client::Framework::IDemoView> demo);

    void Deal(const std::string& stake, std::function<void(VpView)> onResult) override;
    void Draw(const std::string& betId, const std::vector<bool>& holds,
              std::function<void(VpView)> onResult) override;
    void CheckOpen(std::function<void(VpView)> onOpen) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void StakeBounds(std::function<void(const std::string&, const std::string&)> onBounds) override;
    void RecentWins(std::function<void(const std::vector<Models::FeedWinEvent>&)> onWins) override;
    void Dispose() override;

    // The view of a bet state (Resumed false).
    [[nodiscard]] static VpView ViewOf(const Models::InstantBetState& state);
    // A card array, or none for anything but an array.
    [[nodiscard]] static std::optional<VpCards> StringsOrNull(const Net::JsonValue& value);
    // Exactly five holds: the array's booleans (a number true unless "0"), false beyond it.
    [[nodiscard]] static std::array<bool, VpView::kCards> BoolsOf(const Net::JsonValue& value);
    [[nodiscard]] static VpState MapState(Models::InstantStatus status);
    // A bet id text as a positive 64-bit number.
    [[nodiscard]] static std::optional<int64_t> TryId(std::string_view text);
    [[nodiscard]] static bool IsOpenBetRefusal(std::string_view code);

private:
    // The open hand after a refused deal: `namedId` when above 0, else the newest open history
    // row; a failure view with the refusal's own code and message when there is none.
    [[nodiscard]] Platform::Task<> ResumeOpen(Platform::CancellationToken token, int64_t namedId,
                                              std::string code, std::optional<std::string> message,
                                              std::function<void(VpView)> onResult);

    // None names no demo bet.
    std::shared_ptr<Client::Framework::IDemoView> _demo;
};

} // namespace Casino::Games::VideoPoker
