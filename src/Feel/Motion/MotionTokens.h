#pragma once

#include "Feel/Motion/Spring.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Casino::Client::Feel {

// The app's eight animation durations, read from the style sheets through hidden probe
// children of a host element ("timing" plus one "timing--" modifier each, whose first
// transition duration is the token). All durations are 0 until resolved; there are no
// fallbacks in code. UI thread only. Not copyable: the host's layout listener refers to it.
class MotionTokens
{
public:
    static constexpr std::string_view TimingClass = "timing";
    static constexpr std::size_t TokenCount = 8;
    // In the order the probes are added and read.
    static constexpr std::array<std::string_view, TokenCount> ProbeClasses = {
        "timing--instant", "timing--fast",      "timing--normal", "timing--slow",
        "timing--reveal",  "timing--celebrate", "timing--spring", "timing--spring-slow",
    };

    // Adds the eight probes to host (ArgumentNullException naming "host" when null).
    explicit MotionTokens(Platform::Ui::Element* host);
    ~MotionTokens();
    MotionTokens(const MotionTokens&) = delete;
    MotionTokens& operator=(const MotionTokens&) = delete;

    // Runs onResolved once the durations are known: now when they already are, else on the
    // first layout change of the host (or styling of the probes) that resolves them. A later
    // call replaces the callback.
    void ResolveWhenReady(std::function<void()> onResolved);

    // At rest at `from`, settling in SpringMs / SpringSlowMs (a jumping spring while unresolved).
    [[nodiscard]] Spring NewSpring(float from = 0) const;
    [[nodiscard]] Spring NewSlowSpring(float from = 0) const;

    [[nodiscard]] float InstantMs() const { return _instantMs; }
    [[nodiscard]] float FastMs() const { return _fastMs; }
    [[nodiscard]] float NormalMs() const { return _normalMs; }
    [[nodiscard]] float SlowMs() const { return _slowMs; }
    [[nodiscard]] float RevealMs() const { return _revealMs; }
    [[nodiscard]] float CelebrateMs() const { return _celebrateMs; }
    [[nodiscard]] float SpringMs() const { return _springMs; }
    [[nodiscard]] float SpringSlowMs() const { return _springSlowMs; }
    [[nodiscard]] bool IsResolved() const { return _isResolved; }

    // The probe of one modifier class (for tests and the gallery); null for another class.
    [[nodiscard]] Platform::Ui::Element* Probe(std::string_view modifierClass) const;

    // Forgets which missing timing classes were already reported.
    static void ResetForTests();

private:
    enum class Token : std::size_t
    {
        Instant,
        Fast,
        Normal,
        Slow,
        Reveal,
        Celebrate,
        Spring,
        SpringSlow
    };

    // styled: the host has just been laid out, so the probes' styles are current and an
    // absent timing class can be reported.
    bool TryResolve(bool styled);
    void OnStyled();
    void StopListening();
    void ReportMissing(std::size_t index) const;
    [[nodiscard]] static float ReadDuration(const Platform::Ui::Element& probe);
    [[nodiscard]] const Platform::Ui::Element& ProbeOf(Token token) const;

    float _instantMs = 0;
    float _fastMs = 0;
    float _normalMs = 0;
    float _slowMs = 0;
    float _revealMs = 0;
    float _celebrateMs = 0;
    float _springMs = 0;
    float _springSlowMs = 0;
    bool _isResolved = false;
    std::weak_ptr<Platform::Ui::Element> _host;
    std::array<std::shared_ptr<Platform::Ui::Element>, TokenCount> _probes;
    std::function<void()> _onResolved;
    Platform::Ui::CallbackId _layoutListener = 0;
    Platform::Ui::CallbackId _styleListener = 0;
    std::optional<Platform::Ui::ScheduledItem> _deferredTry;
};

} // namespace Casino::Client::Feel
