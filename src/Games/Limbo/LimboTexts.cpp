/*
 * Builds the sentences of a limbo screen: error texts looked up by code in one shared table, and
 * captions joined from parts the caller has already formatted. Both Describe overloads read the
 * same table, the shorter one passing no server message. The caption builders parse and round
 * nothing, so the number shown is exactly the text passed in.
 */
#include "Games/Limbo/LimboTexts.h"

#include "GameKit/Framework/ErrorTexts.h"

namespace Casino::Games::Limbo {

using Client::Framework::ErrorTexts;

namespace {

// Every row spelled out, so the table reads whole here; the server explains a refused stake,
// selection, target or demo top-up better than we do.
const ErrorTexts& Texts()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The flag at the end of a row lets a server message replace the text;
    // "max_win_exceeded" keeps it false, so its advice to lower stake or target stands.
    static const ErrorTexts texts = ErrorTexts::InstantBet().With({
        {"stake_out_of_range", "That stake is outside this game's limits.", true},
        {"max_win_exceeded", "That stake and target could pay more than the win cap. Lower one of them.",
         false},
        {"validation_error", "That target is not one we can take.", true},
        {"invalid_selection", "That selection is not one this game takes.", true},
        {"insufficient_funds", "Not enough balance for this bet.", false},
        {"unauthorized", "Sign in to keep playing.", false},
        {"account_inactive", "This account is not active.", false},
        {"rate_limited", "Too many attempts. Wait a moment.", false},
        {"network_unreachable", "Cannot reach the server. Check your connection.", false},
        {"timeout", "The server took too long to answer.", false},
        {"not_found", "That bet is no longer open.", false},
        {"invalid_state", "This bet is already settled.", false},
        {"game_unavailable", "This game is not available right now.", false},
        {"demo_not_available", "This game cannot be played in demo.", false},
        {"demo_bet_already_open", "You already have a demo bet open here.", false},
        {"demo_credits_exhausted", "Out of demo credits.", true},
        {"demo_session_expired", "The demo session ended. Start another, it is free.", true},
        {"demo_topup_refused", "You still have demo credits to play with.", true},
        {"demo_rate_limited", "Too many demo bets. Wait a moment.", false},
    });
    return texts;
}

} // namespace

std::string LimboTexts::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

std::string LimboTexts::Describe(std::string_view code)
{
    return Texts().Describe(code, std::nullopt);
}

std::string LimboTexts::TargetCaption(std::string_view target)
{
    // The "x" is added here, so pass "2.00" and not "2.00x". The view is copied to a string
    // because a string_view has no + with a literal.
    return "TARGET " + std::string(target) + "x";
}

std::string LimboTexts::StepHint(std::string_view step)
{
    // Unlike a target, the step gets no "x".
    return "STEP " + std::string(step);
}

std::string LimboTexts::StatusOver(std::string_view target, std::string_view payoutAmount)
{
    // The amount goes in as given, so the caller must include any currency sign.
    return "OVER " + std::string(target) + "x \u2014 " + std::string(payoutAmount);
}

std::string LimboTexts::StatusUnder(std::string_view target)
{
    return "UNDER " + std::string(target) + "x";
}

std::string LimboTexts::CapNotice(std::string_view target, std::string_view ceilingAmount)
{
    return "At " + std::string(target) + "x the win cap holds this bet to " + std::string(ceilingAmount) +
           ".";
}

std::string LimboTexts::Trend(int32_t reached, int32_t held, std::string_view target)
{
    // Guards against a line about zero draws. With 3, 20 and "2.00" the text reads "3 of your last
    // 20 draws reached 2.00x"; reached is not checked against held.
    if (held <= 0) return {};
    return std::to_string(reached) + " of your last " + std::to_string(held) + " draws reached " +
           std::string(target) + "x";
}

} // namespace Casino::Games::Limbo
