#pragma once

#include <string_view>

namespace Platform::Host {

// Stands in for the app's Android intents class: opening a URI (a payment "upi:" link, a web
// page) in whichever app takes it, behind a chooser titled chooserTitle. The desktop has no
// chooser: the URI goes to Device::OpenUrl and the title is unused.
class AppIntents
{
public:
    static constexpr std::string_view kClassName = "app.zorvan.casino.intents.AppIntents";

    // False when the URI was refused (see Device::OpenUrl) or could not be handed over.
    static bool OpenUri(std::string_view uri, std::string_view chooserTitle);
};

} // namespace Platform::Host
