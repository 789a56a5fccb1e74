#include "Wallet/PaymentIntent.h"

#include "Platform/Core/Log.h"
#include "Platform/Host/Device.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Casino::Wallet {

namespace {

constexpr std::string_view kScheme = "upi:";

} // namespace

bool PaymentIntent::IsUpiLink(std::string_view payload)
{
    if (payload.size() < kScheme.size()) return false;
    return std::equal(kScheme.begin(), kScheme.end(), payload.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool PaymentIntent::Open(std::string_view payload)
{
    // 1.
    if (!IsUpiLink(payload)) return false;
    // 2. and 3. The app's own intents class lives only in the phone build; this host has no bridge
    // to it, so the link always goes to the system URL opener.
    Platform::Log::Warning(
        "[wallet] app.zorvan.casino.intents.AppIntents unavailable (PlatformNotSupported); "
        "the system URL opener is used instead");
    return Platform::Host::Device::OpenUrl(payload);
}

} // namespace Casino::Wallet
