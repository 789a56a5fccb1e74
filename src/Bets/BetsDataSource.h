#pragma once

#include <memory>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Bets {

class LiveBetsData;

// Makes the Bets tab's data service.
class BetsDataSource
{
public:
    BetsDataSource() = delete;

    // A null api raises ArgumentNullException("api").
    [[nodiscard]] static std::shared_ptr<LiveBetsData> Create(std::shared_ptr<Net::ApiClient> api);
};

} // namespace Casino::Bets
