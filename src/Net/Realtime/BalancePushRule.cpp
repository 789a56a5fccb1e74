/*
 * Judges a balance push by a fixed chain of checks, session, user id, owner, currency and
 * readability, where the first that fails gives the verdict.
 */
#include "Net/Realtime/BalancePushRule.h"

#include "Models/BalanceChangedEvent.h"
#include "Models/Currencies.h"
#include "Net/Session/TokenStore.h"

namespace Casino::Net {

BalancePushVerdict BalancePushRule::Judge(const Models::BalanceChangedEvent& push, const TokenStore* tokens)
{
    // The active currency is read on each call, so a switch counts from the next push.
    return Judge(push, tokens, Models::Currencies::Active());
}

BalancePushVerdict BalancePushRule::Judge(const Models::BalanceChangedEvent& push, const TokenStore* tokens,
                                          std::string_view shownCurrency)
{
    // Must come first: the checks below dereference tokens.
    if (tokens == nullptr || !tokens->HasSession()) return BalancePushVerdict::NotSignedIn;
    // The reader gives 0 for a missing or non-numeric id, and no session has id 0.
    if (push.UserId == 0) return BalancePushVerdict::NoUserId;
    if (push.UserId != tokens->UserId()) return BalancePushVerdict::OtherUser;
    // An empty currency becomes the default code, so such a push is OtherCurrency for a figure
    // showing another account.
    const std::string_view currency =
        push.Currency.empty() ? Models::Currencies::DefaultCode : std::string_view(push.Currency);
    if (currency != shownCurrency) return BalancePushVerdict::OtherCurrency;
    return push.BalanceKnown ? BalancePushVerdict::Shown : BalancePushVerdict::Unreadable;
}

} // namespace Casino::Net
