/*
 * Builds a running application around the wallet tab and lets a test act as server, shell and
 * player. The JSON helpers make answer bodies, Route files them under method and path, and the
 * transport looks each request up there when it is sent. A test normally sets its routes, signs in
 * and then opens the tab, because showing the tab starts the first reads. Clicks, typed text and
 * clock steps then drive the real controller, and the lookup helpers read the result from its
 * elements. Answers need a few frames to land, so Settle comes between an action and its checks.
 */
#pragma once

// The Wallet tab's world: the application root on the manual clock with a scripted REST server
// (answers chosen by method and path), the stand-in shell recording toasts, the real wallet
// layout in a panel, recorded haptics and a clipboard the test controls.

#include "App/AppTestSupport.h"
#include "Feel/Haptics/Haptics.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Events/Events.h"
#include "Wallet/DepositFlow.h"
#include "Wallet/WalletController.h"
#include "Wallet/WalletScreen.h"
#include "Wallet/WalletService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::Wallet::Testing {

// Text is pasted in without escaping, so a quote or backslash in an argument would break the JSON.
// Amounts are strings, as on the wire.
inline std::string Account(std::string_view currency, std::string_view balance)
{
    return R"({"currency":")" + std::string(currency) + R"(","balance":")" + std::string(balance) + R"("})";
}

// Takes ready-made account objects and joins them with commas; an empty list gives "accounts":[]
// and is still valid JSON.
inline std::string Wallet(std::string_view balance, std::string_view currency,
                          const std::vector<std::string>& accounts)
{
    std::string list;
    for (const auto& a : accounts)
        list += (list.empty() ? "" : ",") + a;
    return R"({"balance":")" + std::string(balance) + R"(","currency":")" + std::string(currency) +
           R"(","accounts":[)" + list + "]}";
}

// The limits are quoted strings, while "available" is a bare true or false.
inline std::string Method(std::string_view kind, std::string_view name, std::string_view min,
                          std::string_view max, std::string_view currency, bool available = true)
{
    return R"({"kind":")" + std::string(kind) + R"(","displayName":")" + std::string(name) +
           R"(","available":)" + (available ? "true" : "false") + R"(,"min":")" + std::string(min) +
           R"(","max":")" + std::string(max) + R"(","currency":")" + std::string(currency) + R"("})";
}

inline std::string Methods(const std::vector<std::string>& methods)
{
    std::string list;
    for (const auto& m : methods)
        list += (list.empty() ? "" : ",") + m;
    return R"({"methods":[)" + list + "]}";
}

class WalletTabWorld : public App::Testing::AppWorld
{
protected:
    // Bridges and responder are installed before the application starts, so anything it sends
    // while starting already gets an answer.
    WalletTabWorld()
    {
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::InstallForTests(
            true, [this](int strength, int pulses) { haptics.emplace_back(strength, pulses); });
        Platform::Host::Device::SetClipboardWriter([this](std::string_view text) {
            // Returning false plays a device that refuses the copy; the stored text then stays as
            // it was.
            if (!clipboardWorks) return false;
            clipboard = std::string(text);
            return true;
        });
        transport->SetResponder(
            [this](const Platform::Net::HttpRequest& request) { return Answer(request); });
        StartApp();
    }
    ~WalletTabWorld() override
    {
        // A test may never have opened the tab, or failed while opening it. The tab is disposed
        // and taken out of the shell here, while the application made by the base class still
        // exists.
        if (tab) {
            tab->Dispose();
            if (tab->Root()) tab->Root()->RemoveFromHierarchy();
        }
        tab.reset();
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
    }

    // Answers "GET /wallet/balance" (query included) and the like; the last route set wins.
    void Route(std::string methodAndPath, int64_t status, std::string body)
    {
        routes[std::move(methodAndPath)] = {status, std::move(body)};
    }

    // Puts the session straight into the token store, with no login request. It runs for 60
    // minutes on the manual clock. An open tab still has to be told through OnSessionChanged, as
    // the shell would do.
    void SignIn(int32_t userId = 7)
    {
        Root().Tokens()->Adopt(
            Net::Testing::MakeSession("access-" + std::to_string(userId), "refresh-7", userId,
                                      clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
    }

    // The tab over the real layout, in the shell's document, shown as the shell would.
    void OpenTab(bool show = true)
    {
        auto layout = Platform::Host::Resources::LoadDocument(WalletScreen::kLayoutPath);
        // A fatal assertion leaves this function only, not the test that called it, so tab stays
        // null if the layout is missing.
        ASSERT_TRUE(layout) << "no wallet layout under assets/";
        tab = WalletController::Create(layout, Root().Api(), Root().Socket());
        ShellRoot().Add(tab->Root());
        if (show) tab->OnShown();
        Frame();
        Settle();
    }

    // Lets answers and their continuations land.
    void Settle()
    {
        // An answer, its continuation and the repaint can each need a frame of their own, so a
        // single frame would not be enough.
        for (int i = 0; i < 4; ++i)
            Frame();
    }

    [[nodiscard]] Platform::Ui::Element& ShellRoot()
    {
        auto* view = app.World().FindObjectsOfType<Platform::Host::DocumentView>().front().get();
        return *view->Root();
    }
    template <typename T = Platform::Ui::Element> T* Get(std::string_view name)
    {
        return tab->Root()->Q<T>(name);
    }
    [[nodiscard]] std::string Text(std::string_view name)
    {
        auto* label = Get<Platform::Ui::Label>(name);
        // The marker text makes a missing label fail with its name, where an empty string could
        // pass for a cleared label.
        return label != nullptr ? label->Text() : "<missing " + std::string(name) + ">";
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls)
    {
        auto* e = Get(name);
        return e != nullptr && e->HasClass(cls);
    }
    void Click(Platform::Ui::Element& target)
    {
        // A click on a chip can rebuild the chips, so this reference keeps the element alive until
        // its event has been handled.
        auto keep = target.Self();
        Platform::Ui::ClickEvent click;
        target.SendEvent(click);
    }
    void Click(std::string_view name)
    {
        auto* e = Get(name);
        ASSERT_NE(e, nullptr) << name;
        Click(*e);
    }
    void Type(std::string_view input, std::string text)
    {
        Get<Platform::Ui::TextField>(input)->SetValue(std::move(text));
    }
    [[nodiscard]] std::vector<Platform::Ui::Element*> Chips()
    {
        return tab->Root()->Query(std::string_view{}, "wallet__currency");
    }
    // Matches the end of the URL, query included: "/wallet/balance" does not count a request for
    // "/wallet/balance?currency=USDT".
    [[nodiscard]] std::size_t Asked(std::string_view suffix) const { return transport->CountFor(suffix); }
    [[nodiscard]] std::string LastUrl() const { return transport->Requests().back().Url; }

    std::shared_ptr<WalletController> tab;
    std::vector<std::pair<int, int>> haptics;
    std::string clipboard;
    bool clipboardWorks = true;
    std::map<std::string, std::pair<int64_t, std::string>> routes;

private:
    Platform::Net::HttpResult Answer(const Platform::Net::HttpRequest& request)
    {
        const std::string base = "https://api.test";
        const std::string path =
            request.Url.starts_with(base) ? request.Url.substr(base.size()) : request.Url;
        const auto found = routes.find(request.Method + " " + path);
        if (found != routes.end())
            return Platform::Net::HttpResult::Answered(found->second.first, found->second.second);
        // A path without a route gets a proper error answer, so the tab follows its failure path
        // and does not wait forever.
        return Platform::Net::HttpResult::Answered(
            404, R"({"error":"not_found","message":"No route in the test."})");
    }
};

} // namespace Casino::Wallet::Testing
