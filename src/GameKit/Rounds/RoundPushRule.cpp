/*
 * Decides by user id and currency whether a push concerns this client, with user id 0 standing for
 * nobody on either side.
 */
#include "GameKit/Rounds/RoundPushRule.h"

#include "Models/Currencies.h"
#include "Net/Session/TokenStore.h"

namespace Casino::Games::Rounds {

bool RoundPushRule::ForThisPlayer(int32_t pushUserId, const Net::TokenStore* tokens)
{
    if (pushUserId == 0) return true;
    const int32_t signedIn = tokens != nullptr ? tokens->UserId() : 0;
    return signedIn == 0 || signedIn == pushUserId;
}

bool RoundPushRule::IsThisPlayer(int32_t pushUserId, const Net::TokenStore* tokens)
{
    return pushUserId != 0 && tokens != nullptr && tokens->UserId() == pushUserId;
}

bool RoundPushRule::InShownAccount(std::string_view currency)
{
    // A push without a currency passes only while the default currency is the active one.
    return (currency.empty() ? Models::Currencies::DefaultCode : currency) == Models::Currencies::Active();
}

} // namespace Casino::Games::Rounds
