#pragma once

#include <cstdint>
#include <string_view>

namespace Casino::Net {
class TokenStore;
}

namespace Casino::Games::Rounds {

// Whose a personal round push (a settlement, a balance) is, for the round clients that show it.
// Laxer than the balance figure's rule on purpose: a push that names nobody, or a client with no
// signed-in user (guest and demo play), is taken as this player's; only a push naming another
// user than the signed-in one is not. Stateless.
class RoundPushRule
{
public:
    // False only when both the push and the token store name a user and they differ; no token
    // store counts as no signed-in user.
    [[nodiscard]] static bool ForThisPlayer(int32_t pushUserId, const Net::TokenStore* tokens);
    // Strict: the push names the signed-in user. The room announces every bet to everybody, the
    // player's own among them; this tells which is the player's.
    [[nodiscard]] static bool IsThisPlayer(int32_t pushUserId, const Net::TokenStore* tokens);
    // Whether a balance push moves the account the tables show (the active currency); a push
    // naming no currency is of the account every wallet starts with.
    [[nodiscard]] static bool InShownAccount(std::string_view currency);
};

} // namespace Casino::Games::Rounds
