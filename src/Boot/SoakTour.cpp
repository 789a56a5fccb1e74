/*
 * Turns a tour text from the environment into timed steps and plays them in a loop on a persistent
 * component. InstallIfAsked parses the text before it creates anything, so a malformed tour leaves
 * no object behind. From then on Update works from the frame clock: it enters the next step when
 * the current one runs out, and in between presses the element the step names. Nothing moves while
 * the app root is missing or shows a screen other than the shell.
 */
#include "Boot/SoakTour.h"

#include "App/AppRoot.h"
#include "App/GameScreenRegistry.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/Time.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "Platform/Ui/Tree/Element.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace Casino::Boot {

namespace {

constexpr std::string_view kLobby = "lobby";
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kTapEveryMs = 1000;
// A pointer id no finger of the host's input takes.
constexpr int kTapPointer = 9;

} // namespace

std::optional<std::vector<SoakTour::Step>> SoakTour::Parse(std::string_view text)
{
    std::vector<Step> steps;
    if (text.empty()) return std::nullopt;
    for (bool more = true; more;) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        more = comma != std::string_view::npos;
        // A trailing comma leaves one more, empty piece; it has no colon, so "lobby:5," fails as a
        // whole.
        text = more ? text.substr(comma + 1) : std::string_view{};
        // The last colon splits off the seconds, so "a:b:5" gives place "a:b" and 5 seconds.
        const std::size_t colon = piece.rfind(':');
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view seconds = piece.substr(colon + 1);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
        // from_chars stops at the first character it cannot use, so the end test is what turns
        // down "5s".
        if (error != std::errc() || end != seconds.data() + seconds.size() || value <= 0) return std::nullopt;
        const std::string_view where = piece.substr(0, colon);
        const std::size_t at = where.find('@');
        Step step{std::string(where.substr(0, at)),
                  at == std::string_view::npos ? std::string() : std::string(where.substr(at + 1)),
                  value * kMsPerSecond};
        // A bare "@" is malformed, not a step without presses: "x@:5" is refused.
        if (step.Place.empty() || (at != std::string_view::npos && step.Tap.empty())) return std::nullopt;
        // The lobby has no game layer to press on.
        if (step.Place == kLobby && !step.Tap.empty()) return std::nullopt;
        steps.push_back(std::move(step));
    }
    return steps;
}

void SoakTour::InstallIfAsked()
{
    const char* asked = std::getenv(std::string(kVariable).c_str());
    auto* app = Platform::Host::Application::Current();
    if (asked == nullptr || *asked == '\0' || app == nullptr) return;
    auto steps = Parse(asked);
    if (!steps) {
        Platform::Log::Error("[soak] " + std::string(kVariable) +
                             " is not a tour of place:seconds steps: " + asked);
        return;
    }
    auto object = app->World().CreateObject(std::string(kObjectName));
    object->SetPersistent(true);
    object->AddComponent<SoakTour>()->_steps = std::move(*steps);
}

void SoakTour::Update()
{
    const App::AppRoot* root = App::AppRoot::Current();
    if (_steps.empty() || root == nullptr || root->CurrentScreen() != App::AppScreen::Shell) return;
    const int64_t now = Platform::Host::Time::FrameStartMs();
    // _stepEndsMs starts at -1, so the first update on the shell enters step 0 at once.
    if (_stepEndsMs < 0 || now >= _stepEndsMs) {
        const Step& step = _steps[_next];
        _next = (_next + 1) % _steps.size();
        _stepEndsMs = now + step.Ms;
        _nextTapMs = now + kTapEveryMs;
        Enter(step);
        return;
    }
    // _next moved on when the step was entered, so the running step is the one before it. Adding
    // the size first keeps the unsigned subtraction from wrapping: with 3 steps and _next 0, (0 +
    // 3 - 1) % 3 = 2.
    const Step& current = _steps[(_next + _steps.size() - 1) % _steps.size()];
    if (!current.Tap.empty() && now >= _nextTapMs) {
        _nextTapMs = now + kTapEveryMs;
        TapNamed(current.Tap);
    }
}

void SoakTour::Enter(const Step& step)
{
    Platform::Log::Info("[soak] " + step.Place);
    if (step.Place == kLobby) {
        App::GameScreenRegistry::Close();
        return;
    }
    App::GameScreenRegistry::Open(step.Place);
}

void SoakTour::TapNamed(const std::string& name)
{
    Platform::Ui::Element* layer = App::GameScreenRegistry::OpenLayerRoot();
    auto* app = Platform::Host::Application::Current();
    if (layer == nullptr || app == nullptr) return;
    for (Platform::Ui::Element* element : layer->Query<Platform::Ui::Element>(name)) {
        const Platform::Ui::Rect bound = element->WorldBound();
        // An element without area is passed over and the next of that name tried; the first with
        // area takes the press.
        if (bound.Width <= 0 || bound.Height <= 0) continue;
        const Platform::Ui::Vec2 centre{bound.X + bound.Width / 2, bound.Y + bound.Height / 2};
        app->Ui().PointerDown(centre, kTapPointer, 0, Platform::Ui::PointerKind::Touch);
        app->Ui().PointerUp(centre, kTapPointer, 0, Platform::Ui::PointerKind::Touch);
        return;
    }
}

} // namespace Casino::Boot
