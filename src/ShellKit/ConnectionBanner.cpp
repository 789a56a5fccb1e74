#include "ShellKit/ConnectionBanner.h"

#include "ShellKit/Durations.h"
#include "ShellKit/Pulse.h"
#include "ShellKit/SafeArea.h"

#include "Net/Realtime/SocketClient.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Casino::Shell {

namespace {

using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::PickingMode;

// The pill's transition time that paces the grace of a drop and the stay of "Back online".
constexpr std::size_t kPillBeatIndex = 1;

struct Sources
{
    ConnectionBanner::RootSource OpenLayerRoot;
    ConnectionBanner::RootSource ShellRoot;
};

Sources& TheSources()
{
    static Sources sources;
    return sources;
}

std::shared_ptr<Element> Ask(const ConnectionBanner::RootSource& source)
{
    return source ? source() : nullptr;
}

float NumberOr0(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

// The bar on screen now: a displayed game chrome (or the demo strip under it) wins over the
// shell's top bar.
Element* VisibleTopBar()
{
    if (const auto layer = Ask(TheSources().OpenLayerRoot)) {
        const auto shown = [](const Element* e) {
            return e != nullptr && e->Resolved().Display() != Platform::Ui::Display::None;
        };
        Element* chrome = layer->Q(ConnectionBanner::kGameChromeName);
        if (shown(chrome)) {
            Element* strip = layer->Q(ConnectionBanner::kDemoStripName);
            return shown(strip) ? strip : chrome;
        }
    }
    if (const auto shell = Ask(TheSources().ShellRoot)) return shell->Q(ConnectionBanner::kTopBarName);
    return nullptr;
}

void Cancel(std::optional<Platform::Ui::ScheduledItem>& item)
{
    if (item) item->Cancel();
    item.reset();
}

} // namespace

ConnectionBanner::ConnectionBanner(Element* host, std::shared_ptr<Net::SocketClient> socket)
{
    // 1. The arguments.
    if (host == nullptr) throw Platform::ArgumentNullException("host");
    if (!socket) throw Platform::ArgumentNullException("socket");
    _socket = std::move(socket);

    // 2. The layer: top spacer, offset, then the pill with its dot and empty label.
    _layer = std::make_shared<Element>();
    _layer->SetName(std::string(kLayerName));
    _layer->AddClass(kLayerClass);
    _layer->SetPickingMode(PickingMode::Ignore);
    _safeTop = SafeArea::Mount(_layer.get(), SafeEdge::Top);

    _offset = std::make_shared<Element>();
    _offset->SetName(std::string(kOffsetName));
    _offset->SetPickingMode(PickingMode::Ignore);
    _offset->Style().SetFlexShrink(0.0f);
    _offset->Style().SetHeight(Length::Px(0));
    _layer->Add(_offset);

    _pill = std::make_shared<Element>();
    _pill->SetName(std::string(kPillName));
    _pill->AddClass(kPillClass);
    _pill->SetPickingMode(PickingMode::Ignore);
    _layer->Add(_pill);

    _dot = std::make_shared<Element>();
    _dot->AddClass(kDotClass);
    _dot->SetPickingMode(PickingMode::Ignore);
    _pill->Add(_dot);

    _label = std::make_shared<Platform::Ui::Label>();
    _label->AddClass(kLabelClass);
    _label->SetPickingMode(PickingMode::Ignore);
    _pill->Add(_label);

    host->Add(_layer);

    // 3. The realtime client's connection events (raised on the main thread).
    _connected = _socket->Connected.Subscribe([this] { OnConnected(); });
    _disconnected = _socket->Disconnected.Subscribe([this] { OnDisconnected(); });
    _reconnecting = _socket->Reconnecting.Subscribe([this](int32_t, int32_t) { OnReconnecting(); });

    // 4. Off its panel the banner is done.
    _detachHandler = _layer->RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [this](Platform::Ui::DetachFromPanelEvent&) {
            Unsubscribe();
            StopBlinking();
            Cancel(_grace);
        });
}

ConnectionBanner::~ConnectionBanner()
{
    Unsubscribe();
    _layer->UnregisterCallback(_detachHandler);
    Cancel(_pulse);
    Cancel(_hide);
    Cancel(_settle);
    Cancel(_grace);
}

bool ConnectionBanner::IsBlinking() const
{
    return _pulse.has_value() && _pulse->IsActive();
}

void ConnectionBanner::SetOpenLayerRootSource(RootSource source)
{
    TheSources().OpenLayerRoot = std::move(source);
}

void ConnectionBanner::SetShellRootSource(RootSource source)
{
    TheSources().ShellRoot = std::move(source);
}

void ConnectionBanner::ResetForTests()
{
    TheSources() = Sources{};
}

void ConnectionBanner::OnConnected()
{
    // A drop still in its grace never shows: the link is back.
    Cancel(_grace);
    const bool dropShown = std::exchange(_dropShown, false);
    _lost = false;
    const bool gap = std::exchange(_gap, false);
    _offline = false;
    // 1. A comeback after "Reconnecting…": say so, tell the root, and let "Back online" stay its
    // dwell.
    if (dropShown) {
        Show(kOnlineText, true);
        OnlineChanged.Raise(true);
        const int64_t beatMs = Durations::TransitionMs(_pill.get(), kPillBeatIndex);
        if (beatMs > 0) {
            CancelPendingHide();
            _hide = _pill->Schedule().Execute([this] {
                _hide.reset();
                Hide();
            });
            _hide->StartingIn(OnlineDwellBeats * beatMs);
            return;
        }
        Hide();
        return;
    }
    // 2. A link back within the grace (or a start that needed attempts): nothing to see, but
    // pushes sent in the gap are gone, so the root still re-reads (nothing was blanked).
    if (gap) OnlineChanged.Raise(true);
    // "Back online" still in its dwell keeps it.
    if (_hide) return;
    // 3. The first connection of the run, or a drop healed within its grace: nothing to show.
    Hide();
}

void ConnectionBanner::OnDisconnected()
{
    _lost = true;
    _gap = true;
    BeginDrop();
}

void ConnectionBanner::OnReconnecting()
{
    _gap = true;
    BeginDrop();
}

void ConnectionBanner::BeginDrop()
{
    if (_dropShown) {
        ShowDrop();
        return;
    }
    if (_grace) return;
    const int64_t graceMs = DropGraceBeats * Durations::TransitionMs(_pill.get(), kPillBeatIndex);
    if (graceMs <= 0) {
        ShowDrop();
        return;
    }
    _grace = _pill->Schedule().Execute([this] {
        _grace.reset();
        ShowDrop();
    });
    _grace->StartingIn(graceMs);
}

void ConnectionBanner::OnLinkClosedByClient()
{
    Cancel(_grace);
    _dropShown = false;
    Hide();
}

void ConnectionBanner::ShowDrop()
{
    // Every further attempt shows it again, below whatever bar is on screen now.
    _dropShown = true;
    Show(kReconnectingText, false);
    if (_lost && !_offline) {
        _offline = true;
        OnlineChanged.Raise(false);
    }
}

void ConnectionBanner::Show(std::string_view text, bool online)
{
    // 1.-2. The text and the pill's state.
    CancelPendingHide();
    _label->SetText(std::string(text));
    _pill->EnableClass(kOnlineClass, online);
    _pill->AddClass(kVisibleClass);
    // 3. Below the bar now, and again once the layout has settled.
    ClearTopBar();
    Cancel(_settle);
    _settle = _offset->Schedule().Execute([this] {
        _settle.reset();
        ClearTopBar();
    });
    // 4. Online: a steady dot.
    if (online) {
        StopBlinking();
        return;
    }
    // 5. Offline: blink at the dot's own pace unless it already does (under 1 ms: steady).
    if (!IsBlinking()) {
        Cancel(_pulse);
        _pulse = Pulse::Start(_dot.get(), kDimClass);
    }
}

void ConnectionBanner::Hide()
{
    _pill->RemoveClass(kVisibleClass);
    StopBlinking();
}

void ConnectionBanner::StopBlinking()
{
    Cancel(_pulse);
    _dot->RemoveClass(kDimClass);
}

void ConnectionBanner::CancelPendingHide()
{
    Cancel(_hide);
}

void ConnectionBanner::ClearTopBar()
{
    // 1. Only while on a panel.
    if (!_offset->IsAttached()) return;
    // 2.-3. The bar's bottom edge in panel coordinates, less the safe inset already above.
    float bottom = 0;
    if (const Element* bar = VisibleTopBar()) {
        const auto bound = bar->WorldBound();
        bottom = NumberOr0(bound.Y + bound.Height);
    }
    const float spacer = _safeTop ? NumberOr0(_safeTop->Resolved().Height()) : 0.0f;
    // 4. Never a negative offset.
    _offset->Style().SetHeight(Length::Px(std::max(bottom - spacer, 0.0f)));
}

void ConnectionBanner::Unsubscribe()
{
    _connected.Reset();
    _disconnected.Reset();
    _reconnecting.Reset();
}

} // namespace Casino::Shell
