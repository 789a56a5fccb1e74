#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Models {
struct BalanceChangedEvent;
}

namespace Casino::Net {

class TokenStore;

// What a "balance.changed" push may do to a balance figure on screen.
enum class BalancePushVerdict : int32_t
{
    // The player's own balance in the figure's currency: show it.
    Shown = 0,
    // The player's own push whose figure cannot be a balance: show it as unknown, read again.
    Unreadable = 1,
    NotSignedIn = 2,
    // No user id, or one that is not a number: nobody's push can be trusted with the figure.
    NoUserId = 3,
    OtherUser = 4,
    OtherCurrency = 5,
};

// The one rule every balance figure applies to a push: it is the signed-in player's (the token
// store's session user) and it moves the account the figure shows (the active currency unless
// the figure shows another). Whose it is comes before what it says, so a stranger's unreadable
// push is ignored rather than triggering a read. The server names the account on every push; one
// without a currency can only be of the account every wallet starts with (the default). Stateless.
class BalancePushRule
{
public:
    // Against the active currency.
    [[nodiscard]] static BalancePushVerdict Judge(const Models::BalanceChangedEvent& push,
                                                  const TokenStore* tokens);
    // Against a figure that shows shownCurrency (the wallet tab's selected account).
    [[nodiscard]] static BalancePushVerdict Judge(const Models::BalanceChangedEvent& push,
                                                  const TokenStore* tokens, std::string_view shownCurrency);
    // Shown or Unreadable: the push speaks for the figure, one way or the other.
    [[nodiscard]] static bool ForTheFigure(BalancePushVerdict verdict)
    {
        return verdict == BalancePushVerdict::Shown || verdict == BalancePushVerdict::Unreadable;
    }
};

} // namespace Casino::Net
