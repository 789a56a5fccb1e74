#pragma once

// The Bets tab's world: the application root on the manual clock (3 June 2026, 19:50 in India)
// with the scripted game server of BetsTestSupport.h behind its REST client, the real layout in
// the shell's document under the house style sheets, and a painter for captures.

#include "App/AppTestSupport.h"
#include "Bets/BetsController.h"
#include "Bets/BetsDataSource.h"
#include "Bets/BetsScreen.h"
#include "Bets/LiveBetsData.h"
#include "BetsTestSupport.h"
#include "Models/Currencies.h"
#include "Platform/Host/Resources.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Bets::Testing {

constexpr int kIndiaOffsetMinutes = 330;

inline Platform::DateTime Now()
{
    return *Platform::DateTime::TryParseIso("2026-06-03T14:20:00Z");
}

class BetsTabWorld : public App::Testing::AppWorld
{
protected:
    explicit BetsTabWorld(std::shared_ptr<Platform::Paint::PangoTextMeasurer> text = nullptr)
        : AppWorld(text), _text(std::move(text))
    {
        clock.SetUtcNow(Now());
        clock.SetLocalOffsetMinutes(kIndiaOffsetMinutes);
        transport->SetResponder(
            [this](const Platform::Net::HttpRequest& request) { return server.Respond(request); });
        StartApp();
        Models::Currencies::Adopt("INR");
    }
    ~BetsTabWorld() override
    {
        if (tab && tab->Root()) tab->Root()->RemoveFromHierarchy();
        tab.reset();
        Models::Currencies::ResetForTests();
    }

    void SignIn(int32_t userId)
    {
        Root().Tokens()->Adopt(
            Net::Testing::MakeSession("access-" + std::to_string(userId), "refresh-" + std::to_string(userId),
                                      userId, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
        if (tab) tab->OnSessionChanged(true);
        Settle();
    }
    void SignOut()
    {
        Root().Tokens()->Clear();
        if (tab) tab->OnSessionChanged(false);
        Settle();
    }

    // The tab over the real layout and live data, in the shell's document, shown as the shell does.
    void OpenTab(bool show = true)
    {
        auto layout = Platform::Host::Resources::LoadDocument(BetsScreen::kLayoutPath);
        ASSERT_TRUE(layout) << "no bets layout under assets/";
        data = BetsDataSource::Create(Root().Api());
        tab = BetsController::Create(layout, data);
        tab->Root()->AddClass("is-active");
        tab->Root()->AddClass("is-entered");
        ShellRoot().Add(tab->Root());
        if (show) tab->OnShown();
        Settle();
    }
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
            Frame();
    }
    void Wait(int64_t ms)
    {
        for (int64_t t = 0; t < ms; t += 16)
            Frame();
    }

    // Requests whose URL ends so stay open until ReleaseHeld, or until their token drops them.
    void Hold(std::string urlSuffix) { transport->HoldRequestsTo(std::move(urlSuffix)); }
    void StopHolding() { transport->HoldRequestsTo("\x01never"); }
    // Answers every held request still open with what the server says now.
    void ReleaseHeld()
    {
        for (std::size_t i = 0; i < transport->HeldCount(); ++i) {
            if (transport->HeldAborted(i) || transport->HeldAt(i).Reply.Task().IsCompleted()) continue;
            transport->Release(i, server.Respond(transport->HeldAt(i).Request));
        }
    }

    [[nodiscard]] Platform::Ui::Element& ShellRoot()
    {
        auto* view = app.World().FindObjectsOfType<Platform::Host::DocumentView>().front().get();
        return *view->Root();
    }
    // The house style on the shell's document, as the real shell has it.
    void Dress()
    {
        Platform::Ui::Element& root = ShellRoot();
        root.AddClass("theme-root");
        root.AddClass("shell");
        for (std::string_view path :
             {"UI/Theme/Theme.css", "UI/Feel/Depth.css", "UI/Shell/Kit.css", "UI/Shell/Shell.css"}) {
            auto sheet = Platform::Host::Resources::LoadStyleSheet(path);
            ASSERT_TRUE(sheet) << path;
            root.AddStyleSheet(sheet);
        }
    }
    const Platform::Paint::Surface& Render(int width, int height)
    {
        if (!_surface || _surface->Width() != width)
            _surface = std::make_unique<Platform::Paint::Surface>(width, height);
        if (!_renderer) _renderer = std::make_unique<Platform::Paint::PanelRenderer>(_text);
        // The socket is offline by design here, so the connection pill never clears: leave it out.
        for (const auto& panel : app.Ui().PanelsInDrawOrder())
            for (auto* pill : panel->Root().Query(std::string_view{}, "conn-layer"))
                pill->Style().SetDisplay(Platform::Ui::Display::None);
        Frame();
        (void)_renderer->Render(app.Ui().PanelsInDrawOrder(), *_surface, 1.0f);
        return *_surface;
    }

    template <typename T = Platform::Ui::Element> T* Get(std::string_view name)
    {
        return tab->Root()->Q<T>(name);
    }
    [[nodiscard]] std::string Text(std::string_view name)
    {
        auto* label = Get<Platform::Ui::Label>(name);
        return label != nullptr ? label->Text() : "<missing " + std::string(name) + ">";
    }
    [[nodiscard]] bool Has(std::string_view name, std::string_view cls)
    {
        auto* e = Get(name);
        return e != nullptr && e->HasClass(cls);
    }
    [[nodiscard]] std::string State()
    {
        for (std::string_view state : {"is-loading", "is-ready", "is-error", "is-guest"})
            if (Has("bets-root", state)) return std::string(state);
        return "none";
    }
    void Click(Platform::Ui::Element& target)
    {
        auto keep = target.Self();
        Platform::Ui::ClickEvent click;
        target.SendEvent(click);
        Settle();
    }
    void Click(std::string_view name)
    {
        auto* e = Get(name);
        ASSERT_NE(e, nullptr) << name;
        Click(*e);
    }
    [[nodiscard]] std::vector<Platform::Ui::Element*> All(std::string_view cls)
    {
        return tab->Root()->Query(std::string_view{}, cls);
    }
    // The label texts of every element with the class, in tree order.
    [[nodiscard]] std::vector<std::string> Texts(std::string_view cls)
    {
        std::vector<std::string> texts;
        for (auto* e : All(cls))
            if (auto* label = dynamic_cast<Platform::Ui::Label*>(e)) texts.push_back(label->Text());
        return texts;
    }

    BetsServer server;
    std::shared_ptr<LiveBetsData> data;
    std::shared_ptr<BetsController> tab;

private:
    std::shared_ptr<Platform::Paint::PangoTextMeasurer> _text;
    std::unique_ptr<Platform::Paint::Surface> _surface;
    std::unique_ptr<Platform::Paint::PanelRenderer> _renderer;
};

} // namespace Casino::Bets::Testing
