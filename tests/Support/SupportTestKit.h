/*
 * Sets up one player's app session and drives the open support sheet by element name, with JSON
 * answers built as text. A test routes its answers and signs in, then calls OpenSheet, which
 * creates the data source and the controller that the element helpers look into; those helpers use
 * sheet unchecked, so they need OpenSheet first. Requests end in Answer, which reads perUser and
 * routes afresh on each call, so a changed entry takes effect from the next request. Opening the
 * sheet and clicking by name run a few frames themselves, while typing, signing in and clicking an
 * element directly leave that to the caller.
 */
#pragma once

// The support sheet's world: the application root on the manual clock with a scripted REST
// server (answers chosen by method and path, any of them held open on demand), the stand-in
// shell recording toasts, and the real "Support/Support" layout in a host of the shell's
// document.

#include "App/AppTestSupport.h"
#include "App/Frame/ModalStack.h"
#include "App/IAppShell.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Events/Events.h"
#include "Support/LiveSupportData.h"
#include "Support/SupportController.h"
#include "Support/SupportScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Support::Testing {

// A ticket object as the server writes it; messages is a JSON array text or empty for none.
inline std::string TicketJson(int64_t id, std::string_view subject, std::string_view status,
                              std::string_view messages = {}, int messageCount = 1)
{
    // The arguments go into the JSON as they are, so the texts must need no escaping: a quote or
    // backslash in a subject would end or bend the string.
    std::string json = R"({"id":)" + std::to_string(id) + R"(,"subject":")" + std::string(subject) +
                       R"(","status":")" + std::string(status) + R"(","priority":"normal","messageCount":)" +
                       std::to_string(messageCount) +
                       R"(,"createdAt":"2026-05-04T10:00:00Z","lastMessageAt":"2026-05-04T11:30:00Z")";
    // Without messages the field is left out instead of written as null or []. messageCount is not
    // derived from the array, so a test that cares about both has to keep them in step.
    if (!messages.empty()) json += R"(,"messages":)" + std::string(messages);
    return json + "}";
}

// Each message gets the same id and time, so tests can tell messages apart by author and body
// alone. An empty operator name leaves operatorUsername out, which makes it absent and not blank.
inline std::string MessageJson(std::string_view author, std::string_view body,
                               std::string_view operatorName = {})
{
    std::string json = R"({"id":1,"authorType":")" + std::string(author) + R"(","body":")" +
                       std::string(body) + R"(","createdAt":"2026-05-04T10:00:00Z")";
    if (!operatorName.empty()) json += R"(,"operatorUsername":")" + std::string(operatorName) + "\"";
    return json + "}";
}

// The shell as the root sees it, with an overlay for sheets; toasts and tab switches are kept.
class OverlayShell final : public Platform::Host::Component, public App::IAppShell
{
public:
    Platform::Event<std::string>& GameRequested() override { return _requested; }
    Platform::Ui::Element* Overlay() const override { return OverlayElement; }
    Shell::ShellTab ActiveTab() const override { return Tab; }
    // The switch is just recorded; no screen changes, and the flag is ignored.
    void SelectTab(Shell::ShellTab tab, bool) override { Tab = tab; }
    void ShowToast(const std::string& title, const std::string& body, Shell::ToastKind,
                   const std::optional<std::string>&) override
    {
        // Kept as "title: body" in the order shown; the toast's kind and its optional text are
        // dropped, so tests cannot check them here.
        Toasts.push_back(title + ": " + body);
    }
    void ResyncActiveScreen() override {}
    void SetBalanceTrusted(bool) override {}
    bool TryStepBackInLobby() override { return false; }

    // Not owned. It stays null until the SupportWorld constructor sets it, and the document held
    // by shellView keeps the element alive.
    Platform::Ui::Element* OverlayElement = nullptr;
    Shell::ShellTab Tab = Shell::ShellTab::Play;
    std::vector<std::string> Toasts;

private:
    Platform::Event<std::string> _requested;
};

class SupportWorld : public App::Testing::AppWorld
{
protected:
    SupportWorld()
    {
        // Set before Bootstrap, so a request made while the root starts already gets an answer.
        transport->SetResponder(
            [this](const Platform::Net::HttpRequest& request) { return Answer(request); });
        // The callback fills overlayShell and shellView, and the lines after Bootstrap read both,
        // so the scene has to be loaded first.
        app.World().LoadScene("Main", [&](Platform::Host::World& world) {
            auto object = world.CreateObject("Shell");
            object->AddComponent<Platform::Host::DocumentView>()->SetDocument(
                Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"shell\"/></UI>", "Shell.xml"));
            overlayShell = object->AddComponent<OverlayShell>();
            // The root keeps the shell's own object hidden while no one is signed in, so the
            // overlay lives on a document of its own.
            shellView = world.CreateObject("Sheets")->AddComponent<Platform::Host::DocumentView>();
            shellView->SetDocument(
                Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"overlay\"/></UI>", "Sheets.xml"),
                10);
        });
        App::AppRoot::Bootstrap();
        Frame();
        // Both resets clear static state, which would otherwise carry over from an earlier test in
        // the same process.
        App::ModalStack::ResetForTests();
        SupportScreen::ResetForTests();
        overlayShell->OverlayElement = ShellRoot().Q("overlay");
        host = overlayShell->OverlayElement->Self();
    }
    ~SupportWorld() override
    {
        // The sheet is released between the two resets, so that whatever its release does to the
        // modal stack is over before the stack is cleared for the next test.
        SupportScreen::ResetForTests();
        sheet.reset();
        App::ModalStack::ResetForTests();
    }

    void Route(std::string methodAndPath, int64_t status, std::string body)
    {
        // The key is the method, one space and the path with its query, matched whole, such as
        // "GET /support/tickets". A second call with the same key replaces the answer.
        routes[std::move(methodAndPath)] = {status, std::move(body)};
    }
    // The list answer of the player signed in with that id.
    void RouteTicketsFor(int32_t userId, std::string body) { perUser[userId] = std::move(body); }

    void SignIn(int32_t userId = 7)
    {
        // The access token must keep the form "access-<id>", because Answer finds the player's
        // ticket list by it. The expiry is counted from the manual clock, so the session ages only
        // as the test moves time.
        Root().Tokens()->Adopt(
            Net::Testing::MakeSession("access-" + std::to_string(userId), "refresh-" + std::to_string(userId),
                                      userId, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    }
    void SignOut() { Root().Tokens()->Clear(); }

    // The sheet over the live desk data, opened in the host.
    void OpenSheet()
    {
        auto layout = Platform::Host::Resources::LoadDocument(SupportScreen::kLayoutPath);
        // A failed ASSERT leaves this function alone, not the test: sheet then stays null.
        ASSERT_TRUE(layout) << "no support layout under assets/";
        data = LiveSupportData::Create(Root().Api());
        sheet = SupportController::Create(layout, data, host.get());
        Settle();
    }

    // Lets answers and their continuations land.
    void Settle()
    {
        // A fixed number of frames, so a request that is held open does not keep this loop
        // waiting. Time-driven work needs the clock moved as well.
        for (int i = 0; i < 4; ++i)
            Frame();
    }

    template <typename T = Platform::Ui::Element> T* Get(std::string_view name)
    {
        return sheet->Root()->Q<T>(name);
    }
    [[nodiscard]] std::string Text(std::string_view name)
    {
        auto* label = Get<Platform::Ui::Label>(name);
        // A missing label gives a text that names it, so a failed comparison says which element
        // was absent.
        return label != nullptr ? label->Text() : "<missing " + std::string(name) + ">";
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls)
    {
        auto* e = Get(name);
        // A missing element also answers false, so a false result does not prove that the element
        // is there without the class.
        return e != nullptr && e->HasClass(cls);
    }
    [[nodiscard]] bool Hidden(std::string_view name) { return Has(name, "is-hidden"); }
    static void Click(Platform::Ui::Element& target)
    {
        // A click handler may take the target out of the tree; this reference keeps it alive until
        // SendEvent returns.
        auto keep = target.Self();
        Platform::Ui::ClickEvent click;
        target.SendEvent(click);
    }
    void Click(std::string_view name)
    {
        auto* e = Get(name);
        ASSERT_NE(e, nullptr) << name;
        Click(*e);
        Settle();
    }
    void Type(std::string_view field, std::string text)
    {
        Get<Platform::Ui::TextField>(field)->SetValue(std::move(text));
    }

    // The texts of the labels of that class under an element, in order.
    [[nodiscard]] std::vector<std::string> Texts(std::string_view under, std::string_view cls)
    {
        std::vector<std::string> texts;
        // A missing parent gives an empty list, the same as a parent without such labels.
        if (auto* parent = Get(under))
            for (auto* label : parent->Query<Platform::Ui::Label>(std::string_view{}, cls))
                texts.push_back(label->Text());
        return texts;
    }
    [[nodiscard]] std::vector<Platform::Ui::Element*> Rows()
    {
        // The pointers do not own the rows, so fetch them again after anything that may rebuild
        // the list.
        return sheet->Root()->Query(std::string_view{}, "support__row");
    }
    [[nodiscard]] std::size_t Asked(std::string_view suffix) const { return transport->CountFor(suffix); }

    std::shared_ptr<Platform::Host::DocumentView> shellView;
    std::shared_ptr<OverlayShell> overlayShell;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<LiveSupportData> data;
    std::shared_ptr<SupportController> sheet;
    std::map<std::string, std::pair<int64_t, std::string>> routes;
    std::map<int32_t, std::string> perUser;

    [[nodiscard]] Platform::Ui::Element& ShellRoot() { return *shellView->Root(); }

private:
    Platform::Net::HttpResult Answer(const Platform::Net::HttpRequest& request)
    {
        const std::string base = "https://api.test";
        const std::string path =
            request.Url.starts_with(base) ? request.Url.substr(base.size()) : request.Url;
        // Player lists come before the plain route. When no bearer matches, the request falls
        // through to routes, so a test can mix both kinds of answer.
        if (request.Method == "GET" && path == "/support/tickets" && !perUser.empty()) {
            const std::optional<std::string> bearer = Net::Testing::HeaderOf(request, "Authorization");
            for (const auto& [userId, body] : perUser)
                if (bearer && *bearer == "Bearer access-" + std::to_string(userId))
                    return Platform::Net::HttpResult::Answered(200, body);
        }
        const auto found = routes.find(request.Method + " " + path);
        if (found != routes.end())
            return Platform::Net::HttpResult::Answered(found->second.first, found->second.second);
        // An unrouted request gets a server error instead of failing the test, so a missing route
        // shows up as the sheet's error handling.
        return Platform::Net::HttpResult::Answered(
            404, R"({"error":"not_found","message":"No route in the test."})");
    }
};

} // namespace Casino::Support::Testing
