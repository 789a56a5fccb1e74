/*
 * Decides what a stake and a settled roll amount to and words the screen's texts for them. The
 * screen clamps a changed stake here, then passes a roll's win flag and multiplier through
 * VerdictOf. That verdict goes on to CountText, so the plaque's look and its count line agree.
 */
#include "Games/JhandiMunda/JhandiMundaRules.h"

#include "GameKit/Framework/ErrorTexts.h"
#include "GameKit/Framework/StakeLadder.h"
#include "Games/JhandiMunda/JhandiMundaBoard.h"

namespace Casino::Games::JhandiMunda {

using Platform::Decimal;

const Decimal JhandiMundaRules::MinStake{10};
const Decimal JhandiMundaRules::DefaultStake{100};
const Decimal JhandiMundaRules::StakeStep{10};
const Decimal JhandiMundaRules::QuickAdd{100};
const Decimal JhandiMundaRules::EvenMoney{1};

namespace {

// Built at the first call and reused by later ones.
const Client::Framework::ErrorTexts& Texts()
{
    // A self-excluded player reads the house fallback unless the server explains.
    static const Client::Framework::ErrorTexts texts = Client::Framework::ErrorTexts::InstantBet().With({
        {"self_excluded", std::string(Client::Framework::ErrorTexts::kFallback), true},
    });
    return texts;
}

} // namespace

Decimal JhandiMundaRules::ClampStake(const Decimal& value, const std::optional<Decimal>& balance)
{
    return Client::Framework::StakeLadder::Clamp(value, MinStake, balance);
}

bool JhandiMundaRules::Short(const Decimal& stake, const std::optional<Decimal>& balance)
{
    // A stake equal to the balance is covered: 100 against 100 gives false, against 99.99 true.
    return balance && stake > *balance;
}

JhandiMundaRules::Verdict JhandiMundaRules::VerdictOf(bool won, const Decimal& multiplier)
{
    // The win flag is read first, so a lost roll's multiplier has no say. A won roll at 3.50 is
    // Full, at 1.00 or 0.50 Part.
    if (!won) return Verdict::Loss;
    return multiplier > EvenMoney ? Verdict::Full : Verdict::Part;
}

std::string JhandiMundaRules::Hint(std::string_view symbol)
{
    return "ON " + std::string(JmBoard::LabelOf(symbol)) + " \u00b7 ONE SYMBOL A ROLL";
}

std::string JhandiMundaRules::IdleCount(std::string_view symbol)
{
    return "ALL SIX " + std::string(JmBoard::LabelOf(symbol));
}

std::string JhandiMundaRules::CountText(const JhandiMundaResult& result, Verdict verdict)
{
    const std::string label(JmBoard::LabelOf(result.Symbol));
    const std::string counted = label + " \u00d7" + std::to_string(result.Count);
    switch (verdict) {
    case Verdict::Full:
        return result.Count >= JmBoard::kDice ? "ALL SIX \u2014 " + counted : counted;
    case Verdict::Part:
        return counted + " \u00b7 PARTIAL RETURN";
    case Verdict::Loss:
        // Leaves the switch for the last line, which names the symbol but no count.
        break;
    }
    return label + " DID NOT SHOW";
}

std::string JhandiMundaRules::MultiplierText(const Decimal& multiplier)
{
    return multiplier.ToString("0.00") + "x";
}

std::string JhandiMundaRules::FairnessLine(const JhandiMundaResult& result)
{
    if (!result.SeedHash || result.SeedHash->empty()) return {};
    // A hash shorter than the limit is kept whole; a missing nonce leaves nothing after the word.
    return result.SeedHash->substr(0, kSeedShown) + " \u00b7 nonce " + result.Nonce.value_or("");
}

std::string JhandiMundaRules::Describe(std::string_view code, const std::optional<std::string>& message)
{
    return Texts().Describe(code, message);
}

} // namespace Casino::Games::JhandiMunda
