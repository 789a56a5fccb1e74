/*
 * Turns an error code and an optional server message into the one text a player reads. Describe
 * looks the code up in a list of rows, and the row's flag, or the table's own flag when no row
 * matches, decides whether the server message wins. InstantBet is a shared table that games extend
 * through With, which returns a changed copy.
 */
#include "GameKit/Framework/ErrorTexts.h"

#include <algorithm>

namespace Casino::Client::Framework {

ErrorTexts::ErrorTexts(std::initializer_list<Row> rows, bool messageFirstForOthers)
    : _rows(rows), _messageFirstForOthers(messageFirstForOthers)
{
}

const ErrorTexts& ErrorTexts::InstantBet()
{
    // Built on first use and shared afterwards. The rows that carry only the fallback text still
    // matter: the table's flag for other codes is false, so without them the server's message for
    // those codes would be hidden.
    static const ErrorTexts texts(
        {
            {"stake_out_of_range", "That stake is outside this game's limits.", true},
            {"invalid_selection", "That selection is not one this game takes.", true},
            {"validation_error", "That bet is not one we can take.", true},
            {"demo_topup_refused", std::string(kFallback), true},
            {"demo_credits_exhausted", std::string(kFallback), true},
            {"demo_session_expired", std::string(kFallback), true},
            {"unauthorized", "Sign in to keep playing.", false},
            {"insufficient_funds", "Not enough balance for this bet.", false},
            {"network_unreachable", "Cannot reach the server. Check your connection.", false},
            {"account_inactive", "This account is not active.", false},
            {"rate_limited", "Too many attempts. Wait a moment.", false},
            {"timeout", "The server took too long to answer.", false},
            {"game_unavailable", "This game is not available right now.", false},
        },
        false);
    return texts;
}

ErrorTexts ErrorTexts::With(std::initializer_list<Row> rows) const
{
    ErrorTexts copy = *this;
    for (const Row& row : rows) {
        // Replacing in place matters because Describe takes the first match; an appended duplicate
        // would never be read. If the given rows repeat a code, the last one wins.
        auto same = std::find_if(copy._rows.begin(), copy._rows.end(),
                                 [&](const Row& existing) { return existing.Code == row.Code; });
        if (same != copy._rows.end())
            *same = row;
        else
            copy._rows.push_back(row);
    }
    return copy;
}

std::string ErrorTexts::Describe(std::string_view code, const std::optional<std::string>& message) const
{
    const bool hasMessage = message && !message->empty();
    auto row = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.Code == code; });
    if (row == _rows.end()) return hasMessage && _messageFirstForOthers ? *message : std::string(kFallback);
    // With InstantBet, "timeout" reads our text even when a message came, while
    // "invalid_selection" shows the message and falls back to our text when it is null or empty.
    return hasMessage && row->MessageFirst ? *message : row->Text;
}

} // namespace Casino::Client::Framework
