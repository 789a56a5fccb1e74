#pragma once

#include "GameKit/Live/LiveGameClient.h"
#include "Games/JhandiMunda/IJhandiMundaClient.h"

#include <string_view>

namespace Casino::Games::JhandiMunda {

// The Jhandi Munda client over the shared REST client: one instant bet, one reply, and the
// inherited balance read. Always held by std::shared_ptr (the requests keep it alive). Main
// thread only.
class JhandiMundaLiveClient final : public Live::LiveGameClient, public IJhandiMundaClient
{
public:
    static constexpr std::string_view kSlug = "jhandi_munda";

    explicit JhandiMundaLiveClient(std::shared_ptr<Net::ApiClient> api);

    void PlaceBet(const std::string& stake, const std::string& symbol,
                  std::function<void(JhandiMundaResult)> onResult) override;
    void Balance(std::function<void(const std::string&)> onResult) override;
    void Dispose() override;

    // The bet's selection: {"symbol": key}.
    [[nodiscard]] static Net::JsonValue Selection(const std::string& symbol);
};

} // namespace Casino::Games::JhandiMunda
