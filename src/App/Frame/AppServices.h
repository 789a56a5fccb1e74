#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::App {

// What the frame's sheets and the lifecycle need from the application root, which sits above
// them: the root fills it when it wakes (Install) and the handle takes it away again.
class IAppServices
{
public:
    virtual ~IAppServices() = default;

    // The realtime client's heartbeat (its handshake's ping interval in seconds, 0 before any
    // handshake); none when there is no realtime client.
    [[nodiscard]] virtual std::optional<float> SocketHeartbeatSeconds() const = 0;
    // Cycles the realtime connection with this reason (SocketClient::Resync); nothing without one.
    virtual void ResyncSocket(std::string_view reason) = 0;
    // Reloads the shell's active tab screen; false when there is no shell.
    virtual bool ResyncActiveScreen() = 0;
    // The root's own layer above the shell and the game layer, where the app-level sheets go;
    // null while that layer does not exist.
    [[nodiscard]] virtual Platform::Ui::Element* ModalLayer() const = 0;
};

// The one slot for the live root's services. Weak: a root that goes away leaves an empty slot.
class AppServices
{
public:
    AppServices() = delete;

    // The services of the live root; null before start-up and after shutdown.
    [[nodiscard]] static std::shared_ptr<IAppServices> Current();
    static void Install(std::weak_ptr<IAppServices> services);
    // Empties the slot when it still holds these services (a later root's stay).
    static void Uninstall(const IAppServices* services);

    static void ResetForTests();
};

} // namespace Casino::App
