/*
 * Runs the whole application for a test, with demo play wired in and the server's answers
 * scripted. The constructor clears the statics, fills the layer kit's hooks, sets the responder
 * and queues the catalogue, and only then starts the app, so the first requests already find their
 * answers. A test then queues more answers with On, moves the clock with Frame, Run or Await, and
 * counts requests with Sent. Requests and answers meet on one key: the method, a space, and the
 * path without base URL or query.
 */
#pragma once
// Demo play inside the application: the root on the manual clock, a game registry whose hooks
// are demo play's own functions, and a transport that answers each demo endpoint from a queue
// of its own (the last answer of a queue keeps answering).

#include "App/AppTestSupport.h"
#include "App/GameLayerKit.h"
#include "App/GameScreenRegistry.h"
#include "DemoTestSupport.h"
#include "GameKit/Demo/DemoBadge.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Label.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace Casino::Demo::Testing {

constexpr const char* kChrome = R"(<UI>
  <VisualElement name="game-chrome">
    <Button name="game-chrome-back"/>
    <Button name="game-chrome-signin"><Label text="Sign in"/></Button>
    <Button name="game-chrome-demo"/>
  </VisualElement>
</UI>)";

constexpr const char* kGameLayout = R"(<UI><VisualElement name="screen" class="game-screen"/></UI>)";

// limbo and mines are demo-playable, crash is real money only.
inline std::string DefaultCatalogue()
{
    // The last row is marked playable but has an empty slug, so whoever reads the catalogue also
    // meets an entry that names no game.
    return Marked(R"("games":[{"slug":"limbo","demo":true},{"slug":"mines","demo":true},)"
                  R"({"slug":"crash","demo":false,"reason":"real_money_only"},{"slug":"","demo":true}])");
}

class DemoWorld : public App::Testing::AppWorld
{
protected:
    using Result = Platform::Net::HttpResult;

    explicit DemoWorld(std::shared_ptr<Platform::Ui::ITextMeasurer> measurer = nullptr)
        : AppWorld(std::move(measurer))
    {
        // Statics outlive a fixture, so whatever an earlier test in the same process left in them
        // is cleared before this world sets its own.
        ResetDemoState();
        DemoStyles::ResetForTests();
        App::GameScreenRegistry::ResetForTests();
        App::GameLayerKit::ResetForTests();
        // The lambda reads ChromeLayout and GameLayout when a layout is asked for, not here, so a
        // derived test can still change them in its own constructor. It captures this, so it must
        // not be called once the world is gone. Paths other than the chrome's get the one game
        // layout.
        App::GameScreenRegistry::SetLayoutSourceForTests(
            [this](std::string_view path) -> std::shared_ptr<const Platform::Ui::UiDocument> {
                const bool chrome = path == App::GameScreenRegistry::ChromeResourcePath;
                return Platform::Ui::UiDocument::Parse(chrome ? ChromeLayout : GameLayout,
                                                       chrome ? "GameChrome.xml" : std::string(path) + ".xml",
                                                       Platform::Host::Resources::TextResolver());
            });
        // The hooks as the lead's installer will fill them.
        App::GameLayerKit& kit = App::GameLayerKit::Current();
        kit.BeginLayer = [](const std::string& slug) { return DemoPlay::BeginLayer(slug); };
        kit.EndLayer = [] { DemoPlay::EndLayer(); };
        kit.Supports = [](const std::string& slug) { return DemoPlay::Supports(slug); };
        kit.Prefer = [](bool demo) { DemoPlay::Prefer(demo); };
        kit.PlayForReal = [] { DemoPlay::PlayForReal(); };
        kit.MountDemoBadge = [](Platform::Ui::Element* root, std::size_t index) {
            DemoBadge::Mount(root, static_cast<int>(index));
        };
        DemoPlay::Install();
        for (const char* slug : {"limbo", "mines", "crash"})
            (void)App::GameScreenRegistry::SetScreen(slug, [](Platform::Host::GameObject&) {});
        transport->SetResponder(
            [this](const Platform::Net::HttpRequest& request) { return Answer(request); });
        // Has to come before StartApp: a catalogue request sent during start-up would otherwise
        // get the 404 that Answer gives for an empty queue.
        On("GET", "/demo/games", 200, DefaultCatalogue());
        StartApp();
        Run(3000);
    }

    // A derived destructor's body runs before its members and base are destroyed, so these resets
    // happen while the world is still whole.
    ~DemoWorld() override
    {
        App::GameScreenRegistry::ResetForTests();
        App::GameLayerKit::ResetForTests();
        Net::DemoRouting::ResetForTests();
        ResetDemoState();
    }

    // Queues an answer for METHOD path (the path without the base URL and query).
    void On(const std::string& method, const std::string& path, int64_t status, std::string body)
    {
        // Appends and does not replace. The constructor's catalogue stays at the front, because a
        // lone answer is not popped, so a new answer for GET /demo/games is served from the second
        // request on unless Clear is called first.
        _answers[method + " " + path].push_back(Result::Answered(status, std::move(body)));
    }
    void Clear(const std::string& method, const std::string& path) { _answers.erase(method + " " + path); }

    // Counts over the transport's whole log, start-up included, so compare against an earlier
    // count when only new requests matter.
    [[nodiscard]] std::size_t Sent(const std::string& method, const std::string& path) const
    {
        std::size_t count = 0;
        for (const auto& request : transport->Requests())
            count += request.Method == method && PathOf(request.Url) == path ? 1 : 0;
        return count;
    }

    [[nodiscard]] Net::ApiClient* Api() const { return Root().Api().get(); }

    void Prime()
    {
        DemoPlay::Prime(Api());
        Frame();
    }

    // Adopts a ready session without sending a login. It expires 60 minutes after the manual
    // clock's present time, so a test that moves the clock further passes the expiry.
    void SignIn()
    {
        Root().Tokens()->Adopt(
            Net::Testing::MakeSession("a", "r", 7, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    }

    // Opens the game and lets the demo session's open finish.
    void OpenGame(const std::string& slug)
    {
        App::GameScreenRegistry::Open(slug);
        Frame();
    }

    template <typename T> T Await(const Platform::Task<T>& task)
    {
        // At most 200 frames, so a task that never finishes fails the test and does not hang it. A
        // finished task costs no frame.
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i)
            Frame();
        if (!task.IsCompleted()) throw std::runtime_error("the task did not complete");
        return task.Result();
    }

    // The failure of a task that must fail with an ApiException.
    template <typename T> Net::ApiException FailureOf(const Platform::Task<T>& task)
    {
        // Only an ApiException is caught. The runtime_error Await throws for a stuck task passes
        // through and ends the test.
        try {
            (void)Await(task);
        } catch (const Net::ApiException& error) {
            return error;
        }
        // ADD_FAILURE records the failure but does not return, so a placeholder error still has to
        // be handed back.
        ADD_FAILURE() << "the task did not fail with an ApiException";
        return Net::ApiException(Net::ApiErrorCode::Unknown, std::nullopt, "none");
    }

    // Empty when there is no sheet, when it is closed, or when it has no title label, so an empty
    // result does not tell these apart.
    [[nodiscard]] static std::string SheetTitle()
    {
        Platform::Ui::Element* sheet = DemoSignUpPrompt::Sheet();
        if (sheet == nullptr || !DemoSignUpPrompt::IsOpen()) return {};
        auto* title = sheet->Q<Platform::Ui::Label>({}, "sheet__title");
        return title != nullptr ? title->Text() : std::string();
    }

private:
    static std::string PathOf(const std::string& url)
    {
        std::string path = url.substr(std::string_view("https://api.test").size());
        if (const auto query = path.find('?'); query != std::string::npos) path.resize(query);
        return path;
    }

    Result Answer(const Platform::Net::HttpRequest& request)
    {
        const auto found = _answers.find(request.Method + " " + PathOf(request.Url));
        if (found == _answers.end() || found->second.empty())
            return Result::Answered(404, R"({"error":"not_found","message":"No such endpoint."})");
        // Copied before the pop, which destroys the element. With answers A and B queued, the
        // first request gets A and later ones get B.
        Result result = found->second.front();
        if (found->second.size() > 1) found->second.pop_front();
        return result;
    }

    std::map<std::string, std::deque<Result>> _answers;

protected:
    // What the registry loads (captures dress them).
    std::string ChromeLayout = kChrome;
    std::string GameLayout = kGameLayout;
};

} // namespace Casino::Demo::Testing
