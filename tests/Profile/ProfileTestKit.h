/*
 * Sets up a complete application in the constructor and lets a test drive the tab from outside:
 * routes, wallets and sessions first, then OpenTab(), then clicks and checks by element name.
 * Requests end in Answer(), which picks a wallet by the token sent before it tries the fixed
 * routes. The haptic and link hooks are process-wide and write into this object, so the destructor
 * takes them out again. OpenTab() and Click() run a few frames before they return, so checks see
 * the settled result.
 */
#pragma once

// The Profile tab's world: the application root on the manual clock with a scripted REST
// server (answers by method and path, any held open on demand), the stand-in shell recording tab
// switches, stored settings in a folder of this process, recorded haptics and opened links,
// and the real "Profile/Profile" layout in a host of the shell's document.

#include "App/AppTestSupport.h"
#include "Feel/Haptics/Haptics.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Host/Resources.h"
#include "Platform/Store/StoredSettings.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Profile/LiveProfileData.h"
#include "Profile/ProfileController.h"
#include "Profile/ProfileScreen.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Profile::Testing {

// Builds the wallet answer by joining text without escaping, so pass plain codes and amounts.
// Accounts {"INR", "USD"} give two entries, each with a balance of 1.0000 whatever the main
// balance is; an empty list gives an empty array.
inline std::string WalletJson(std::string_view balance, std::string_view currency,
                              const std::vector<std::string_view>& accounts)
{
    std::string list;
    for (std::string_view code : accounts)
        list += (list.empty() ? "" : ",") + std::string(R"({"currency":")") + std::string(code) +
                R"(","balance":"1.0000"})";
    return R"({"balance":")" + std::string(balance) + R"(","currency":")" + std::string(currency) +
           R"(","accounts":[)" + list + "]}";
}

class ProfileWorld : public App::Testing::AppWorld
{
protected:
    ProfileWorld()
    {
        // The process id and this object's address keep test processes running side by side out of
        // each other's folders.
        settingsDir = std::filesystem::path(::testing::TempDir()) /
                      ("profile-" + std::to_string(::getpid()) + "-" +
                       std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Both parts of the name can recur in a later run, so leftovers are cleared or old
        // settings would leak in.
        std::filesystem::remove_all(settingsDir);
        std::filesystem::create_directories(settingsDir);
        Platform::StoredSettings::SetDirectoryForTests(settingsDir);
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::InstallForTests(
            true, [this](int strength, int pulses) { haptics.emplace_back(strength, pulses); });
        Platform::Host::Device::SetUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The responder and the logout route are in place before StartApp(), so requests sent
        // during start-up already meet the script.
        transport->SetResponder(
            [this](const Platform::Net::HttpRequest& request) { return Answer(request); });
        Route("POST /auth/logout", 204, "");
        StartApp();
        host = std::make_shared<Platform::Ui::Element>();
        ShellRoot().Add(host);
    }
    ~ProfileWorld() override
    {
        // The tab goes first, while the host and the application still exist. The session callback
        // may still fire after this and then skips on its null check.
        tab.reset();
        if (host) host->RemoveFromHierarchy();
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
        Platform::Host::Device::SetUrlLauncher(nullptr);
        std::filesystem::remove_all(settingsDir);
    }

    // The key is the method, a space and the path, as in "GET /wallet/balance"; a second call with
    // the same key replaces the answer.
    void Route(std::string methodAndPath, int64_t status, std::string body)
    {
        routes[std::move(methodAndPath)] = {status, std::move(body)};
    }
    // The wallet answer of the player signed in with that id.
    void RouteWalletFor(int32_t userId, std::string body) { wallets[userId] = std::move(body); }

    // The token carries the id, so player 7 sends "Bearer access-7", which is what Answer()
    // matches. It lasts 60 minutes on the manual clock.
    void SignIn(int32_t userId = 7)
    {
        Root().Tokens()->Adopt(
            Net::Testing::MakeSession("access-" + std::to_string(userId), "refresh-" + std::to_string(userId),
                                      userId, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    }

    // The tab over the live data, in the host, shown; then tells it about sessions as the shell would.
    void OpenTab(std::shared_ptr<IProfileData> data = nullptr)
    {
        auto layout = Platform::Host::Resources::LoadDocument(ProfileScreen::kLayoutPath);
        ASSERT_TRUE(layout) << "no profile layout under assets/";
        // Subscribed before the data source, as the shell is: the tab hears of a change first.
        session = Root().Tokens()->SessionChanged.Subscribe([this](Net::SessionChange) {
            if (tab) tab->OnSessionChanged(Root().Tokens()->HasSession());
        });
        tab = ProfileController::Create(layout,
                                        data ? std::move(data) : ProfileDataSource::Create(Root().Api()),
                                        [this] { return offer; });
        // Attached before OnShown(), so that what the tab reads from its ancestors, such as
        // reduce-motion on the host, is there.
        host->Add(tab->Root());
        tab->OnShown();
        Settle();
    }

    // One frame may not carry a request through its answer to the display, so several run; a held
    // request stays held through them.
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
            Frame();
    }

    // Null when no element has that name and type; needs OpenTab() first, since it searches below
    // the tab's root.
    template <typename T = Platform::Ui::Element> T* Get(std::string_view name)
    {
        return tab->Root()->Q<T>(name);
    }
    [[nodiscard]] std::string Text(std::string_view name)
    {
        auto* label = Get<Platform::Ui::Label>(name);
        // A missing label yields a text that names it, so the failed comparison says which one was
        // not found.
        return label != nullptr ? label->Text() : "<missing " + std::string(name) + ">";
    }
    // An absent element counts as not having the class, so a false answer alone does not prove the
    // element exists.
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls)
    {
        auto* e = Get(name);
        return e != nullptr && e->HasClass(cls);
    }
    void Click(std::string_view name)
    {
        auto* e = Get(name);
        ASSERT_NE(e, nullptr) << name;
        // Keeps the element alive while its event runs, even if a handler takes it out of the
        // tree.
        auto keep = e->Self();
        Platform::Ui::ClickEvent click;
        e->SendEvent(click);
        Settle();
    }
    [[nodiscard]] std::size_t Asked(std::string_view suffix) const { return transport->CountFor(suffix); }
    [[nodiscard]] Platform::Ui::Element& ShellRoot()
    {
        // Takes the first document view in the world, so the application must have been started.
        auto* view = app.World().FindObjectsOfType<Platform::Host::DocumentView>().front().get();
        return *view->Root();
    }

    std::filesystem::path settingsDir;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<ProfileController> tab;
    std::optional<UpdateOffer> offer;
    std::vector<std::pair<int, int>> haptics;
    std::vector<std::string> opened;
    std::map<std::string, std::pair<int64_t, std::string>> routes;
    std::map<int32_t, std::string> wallets;
    // Declared last and so destroyed first, before the tab its callback uses.
    std::optional<Platform::Subscription> session;

private:
    Platform::Net::HttpResult Answer(const Platform::Net::HttpRequest& request)
    {
        const std::string base = "https://api.test";
        const std::string path =
            request.Url.starts_with(base) ? request.Url.substr(base.size()) : request.Url;
        if (request.Method == "GET" && path == "/wallet/balance") {
            // The wallet follows the token in the request, not the latest sign-in, so an old
            // request of player 7 never gets player 8's money. Without a match the fixed routes
            // are tried.
            const std::optional<std::string> bearer = Net::Testing::HeaderOf(request, "Authorization");
            for (const auto& [userId, body] : wallets)
                if (bearer && *bearer == "Bearer access-" + std::to_string(userId))
                    return Platform::Net::HttpResult::Answered(200, body);
        }
        const auto found = routes.find(request.Method + " " + path);
        if (found != routes.end())
            return Platform::Net::HttpResult::Answered(found->second.first, found->second.second);
        // A request nobody scripted gets an ordinary JSON 404, which the client handles like any
        // server error.
        return Platform::Net::HttpResult::Answered(
            404, R"({"error":"not_found","message":"No route in the test."})");
    }
};

} // namespace Casino::Profile::Testing
