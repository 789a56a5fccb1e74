#include "Feel/Motion/MotionTokens.h"

#include "Platform/Core/ArgumentException.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Events/Events.h"

#include <cmath>
#include <set>
#include <string>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Element;

// Timing classes already reported missing in this process (one warning per class).
std::set<std::string>& ReportedMissing()
{
    static std::set<std::string> reported;
    return reported;
}

} // namespace

MotionTokens::MotionTokens(Element* host)
{
    if (host == nullptr) throw Platform::ArgumentNullException("host");
    _host = host->weak_from_this();
    for (std::size_t i = 0; i < TokenCount; ++i) {
        auto probe = std::make_shared<Element>();
        probe->AddClass(TimingClass);
        probe->AddClass(ProbeClasses[i]);
        probe->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        host->Add(probe);
        _probes[i] = std::move(probe);
    }
}

MotionTokens::~MotionTokens()
{
    StopListening();
}

void MotionTokens::ResolveWhenReady(std::function<void()> onResolved)
{
    _onResolved = std::move(onResolved);
    if (TryResolve(false)) {
        StopListening();
        if (auto run = _onResolved) run();
        return;
    }
    if (_layoutListener != 0) return;
    const auto hostShared = _host.lock();
    if (!hostShared) return;
    // The listeners and the deferred try go in StopListening (and so in the destructor):
    // `this` never outlives them.
    _layoutListener = hostShared->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [this](Platform::Ui::GeometryChangedEvent&) { OnStyled(); });
    // A host that was laid out before the probes came may never change its geometry again, so
    // the last probe's styling also counts. That event comes in the middle of the style pass,
    // where the callback must not touch the tree: the attempt waits for the host's next tick.
    Element* host = hostShared.get();
    _styleListener = _probes.back()->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [this, host](Platform::Ui::CustomStyleResolvedEvent&) {
            if (_deferredTry) return;
            _deferredTry = host->Schedule().Execute([this] {
                _deferredTry.reset();
                OnStyled();
            });
        });
}

void MotionTokens::OnStyled()
{
    if (!TryResolve(true)) return;
    StopListening();
    if (auto run = _onResolved) run();
}

Spring MotionTokens::NewSpring(float from) const
{
    return Spring::SettlingIn(_springMs, from);
}

Spring MotionTokens::NewSlowSpring(float from) const
{
    return Spring::SettlingIn(_springSlowMs, from);
}

Element* MotionTokens::Probe(std::string_view modifierClass) const
{
    for (std::size_t i = 0; i < TokenCount; ++i)
        if (ProbeClasses[i] == modifierClass) return _probes[i].get();
    return nullptr;
}

void MotionTokens::ResetForTests()
{
    ReportedMissing().clear();
}

bool MotionTokens::TryResolve(bool styled)
{
    const Element& reveal = ProbeOf(Token::Reveal);
    // No reveal duration yet means the sheets have not reached the probes.
    if (!(ReadDuration(reveal) > 0)) {
        // Once the probes have been styled, an empty list means the sheets lack the class.
        if (styled && reveal.Resolved().TransitionDuration().empty())
            ReportMissing(static_cast<std::size_t>(Token::Reveal));
        return false;
    }
    _instantMs = ReadDuration(ProbeOf(Token::Instant));
    _fastMs = ReadDuration(ProbeOf(Token::Fast));
    _normalMs = ReadDuration(ProbeOf(Token::Normal));
    _slowMs = ReadDuration(ProbeOf(Token::Slow));
    _revealMs = ReadDuration(ProbeOf(Token::Reveal));
    _celebrateMs = ReadDuration(ProbeOf(Token::Celebrate));
    _springMs = ReadDuration(ProbeOf(Token::Spring));
    _springSlowMs = ReadDuration(ProbeOf(Token::SpringSlow));
    _isResolved = true;
    for (std::size_t i = 0; i < TokenCount; ++i)
        if (_probes[i]->Resolved().TransitionDuration().empty()) ReportMissing(i);
    return true;
}

void MotionTokens::StopListening()
{
    if (_layoutListener != 0)
        if (const auto host = _host.lock()) host->UnregisterCallback(_layoutListener);
    if (_styleListener != 0) _probes.back()->UnregisterCallback(_styleListener);
    if (_deferredTry) _deferredTry->Cancel();
    _deferredTry.reset();
    _layoutListener = 0;
    _styleListener = 0;
}

void MotionTokens::ReportMissing(std::size_t index) const
{
    const std::string name(ProbeClasses[index]);
    if (!ReportedMissing().insert(name).second) return;
    Platform::Log::Warning("[feel] timing class missing: " + name + " \xe2\x80\x94 its duration stays 0.");
}

float MotionTokens::ReadDuration(const Element& probe)
{
    // The toolkit reports durations in milliseconds whatever unit the sheet used.
    const auto durations = probe.Resolved().TransitionDuration();
    return durations.empty() ? 0.0f : durations.front();
}

const Element& MotionTokens::ProbeOf(Token token) const
{
    return *_probes[static_cast<std::size_t>(token)];
}

} // namespace Casino::Client::Feel
