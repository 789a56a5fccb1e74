/*
 * Looks the currency symbol up on each call, so a later currency change shows through.
 */
#include "GameKit/Framework/GameScreenConfig.h"

#include "Models/Currencies.h"

namespace Casino::Client::Framework {

std::string GameScreenConfig::CurrencySymbol() const
{
    return _currencySymbol ? *_currencySymbol : Models::Currencies::ActiveSymbol();
}

} // namespace Casino::Client::Framework
