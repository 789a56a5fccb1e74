/*
 * Hands the REST client straight on to the live bets service and returns it.
 */
#include "Bets/BetsDataSource.h"

#include "Bets/LiveBetsData.h"

#include <utility>

namespace Casino::Bets {

std::shared_ptr<LiveBetsData> BetsDataSource::Create(std::shared_ptr<Net::ApiClient> api)
{
    return LiveBetsData::Create(std::move(api));
}

} // namespace Casino::Bets
