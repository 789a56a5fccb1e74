/*
 * Keeps one process-wide weak reference to the root's services, and Current lends it out as a
 * shared pointer that keeps them alive while the caller holds it.
 */
#include "App/Frame/AppServices.h"

#include <utility>

namespace Casino::App {

namespace {

std::weak_ptr<IAppServices>& Slot()
{
    static std::weak_ptr<IAppServices> slot;
    return slot;
}

} // namespace

std::shared_ptr<IAppServices> AppServices::Current()
{
    return Slot().lock();
}

void AppServices::Install(std::weak_ptr<IAppServices> services)
{
    Slot() = std::move(services);
}

void AppServices::Uninstall(const IAppServices* services)
{
    if (Slot().lock().get() == services) Slot().reset();
}

void AppServices::ResetForTests()
{
    Slot().reset();
}

} // namespace Casino::App
