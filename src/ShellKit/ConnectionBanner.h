#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Label;
}

namespace Casino::Net {
class SocketClient;
}

namespace Casino::Shell {

// The pill at the top of the screen that says the realtime link dropped ("Reconnecting…") and
// that it came back ("Back online"), and the one OnlineChanged signal the application root
// blanks and refills balances by. The first connection of a run shows and raises nothing; a
// drop whose new link is up within the grace (the link a sign-in cycles, a blip) shows nothing
// and blanks nothing, and only its return is raised, so that the gap is read again.
//
// It builds its own layer in the host (the root's top layer, above the shell and any game), keeps
// the pill below whatever top bar is on screen, and paces itself by the sheets: the dot blinks at
// the dot's first transition time; the grace and the stay of "Back online" are each three of the
// pill's second transition times. When the layer leaves its panel the banner stops listening
// and blinking for good.
//
// Owned by whoever made it (the application root); destroying it ends its subscriptions and
// timers. Main thread only, like the realtime client's events.
class ConnectionBanner
{
public:
    // How many of the pill's second transition times "Back online" stays.
    static constexpr int64_t OnlineDwellBeats = 3;
    // How many of them a drop waits for the new link before it shows and goes offline.
    static constexpr int64_t DropGraceBeats = 3;
    static constexpr std::string_view kReconnectingText = "Reconnecting\u2026";
    static constexpr std::string_view kOnlineText = "Back online";

    static constexpr std::string_view kLayerName = "conn-layer";
    static constexpr std::string_view kLayerClass = "conn-layer";
    static constexpr std::string_view kOffsetName = "conn-offset";
    static constexpr std::string_view kPillName = "conn";
    static constexpr std::string_view kPillClass = "conn";
    static constexpr std::string_view kOnlineClass = "conn--online";
    static constexpr std::string_view kVisibleClass = "is-visible";
    static constexpr std::string_view kDotClass = "conn__dot";
    static constexpr std::string_view kDimClass = "is-dim";
    static constexpr std::string_view kLabelClass = "conn__label";
    // The bars the pill keeps below: the game layer's chrome while it is displayed, else the
    // shell's top bar.
    static constexpr std::string_view kGameChromeName = "game-chrome";
    // The demo strip hangs under a demo layer's chrome; the pill goes below it, not over its
    // credits.
    static constexpr std::string_view kDemoStripName = "demo-strip";
    static constexpr std::string_view kTopBarName = "topbar";

    // A null host fails with Platform::ArgumentNullException naming "host", a null socket naming
    // "socket".
    ConnectionBanner(Platform::Ui::Element* host, std::shared_ptr<Net::SocketClient> socket);
    ~ConnectionBanner();
    ConnectionBanner(const ConnectionBanner&) = delete;
    ConnectionBanner& operator=(const ConnectionBanner&) = delete;

    // False when a lost link is not back within the grace; true on every connection after a
    // drop or a failed attempt, also one back within the grace (what the gap missed is read
    // again; nothing was blanked).
    Platform::Event<bool> OnlineChanged;

    // The client ended the link itself (a sign-out): nothing is reconnecting, so a pending or shown
    // "Reconnecting…" goes; the next connection still counts as a return.
    void OnLinkClosedByClient();

    // The banner's elements, for the root's layout and for tests.
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Layer() const { return _layer; }
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Pill() const { return _pill; }
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Dot() const { return _dot; }
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Label>& Text() const { return _label; }
    [[nodiscard]] const std::shared_ptr<Platform::Ui::Element>& Offset() const { return _offset; }
    // Whether the dot is blinking now.
    [[nodiscard]] bool IsBlinking() const;

    // Where the banner finds the bars, filled at start by the layers that own them: the open
    // game layer's root (the game-layer registry) and the shell document's root (the application
    // root). Either may answer null; null removes the source.
    using RootSource = std::function<std::shared_ptr<Platform::Ui::Element>()>;
    static void SetOpenLayerRootSource(RootSource source);
    static void SetShellRootSource(RootSource source);
    static void ResetForTests();

private:
    void OnConnected();
    void OnDisconnected();
    void OnReconnecting();
    // A drop starts its grace (once); the pill shows when the grace ends without a connection.
    void BeginDrop();
    void ShowDrop();
    void Show(std::string_view text, bool online);
    void Hide();
    void StopBlinking();
    void CancelPendingHide();
    void ClearTopBar();
    void Unsubscribe();

    std::shared_ptr<Net::SocketClient> _socket;
    std::shared_ptr<Platform::Ui::Element> _layer;
    std::shared_ptr<Platform::Ui::Element> _safeTop;
    std::shared_ptr<Platform::Ui::Element> _offset;
    std::shared_ptr<Platform::Ui::Element> _pill;
    std::shared_ptr<Platform::Ui::Element> _dot;
    std::shared_ptr<Platform::Ui::Label> _label;
    std::optional<Platform::Ui::ScheduledItem> _pulse;
    std::optional<Platform::Ui::ScheduledItem> _hide;
    std::optional<Platform::Ui::ScheduledItem> _settle;
    std::optional<Platform::Ui::ScheduledItem> _grace;
    // A link that was up is lost (not only an attempt that failed) since the last connection.
    bool _lost = false;
    // A drop or a failed attempt since the last connection: the next one is a return.
    bool _gap = false;
    // "Reconnecting…" is on screen, and OnlineChanged(false) was raised for it.
    bool _dropShown = false;
    bool _offline = false;
    Platform::Subscription _connected;
    Platform::Subscription _disconnected;
    Platform::Subscription _reconnecting;
    Platform::Ui::CallbackId _detachHandler = 0;
};

} // namespace Casino::Shell
