#pragma once
// The provably-fair sheet's small world, with no application root: an application on the manual
// clock holding one stage on its own panel (so the frames drive the sheet's timers), a REST client
// on a scripted transport that answers by path, a realtime client that never connects and whose
// "/rt" channel the test raises, both handed to the sheet as its clients, and a URL launcher
// that records what would open.
#include "App/AppTestSupport.h"
#include "App/Frame/ModalStack.h"
#include "GameKit/Fairness/FairnessClients.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Fairness/FairnessShield.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/ApiConfig.h"
#include "Net/Rest/FakeTransport.h"
#include "Net/Rest/RestTestSupport.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/ManualClock.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Device.h"
#include "Platform/Host/DocumentView.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Host/World.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Fairness::Testing {

using Platform::Net::HttpResult;
using Platform::Ui::Element;
using Platform::Ui::Label;

class FairnessWorld : public ::testing::Test
{
protected:
    FairnessWorld() : app(Options(clock))
    {
        // The token store dates sessions by the platform clock; the verifier links take the
        // active settings' base. Both are put back as they were when the world ends.
        Platform::Clock::SetCurrent(&clock);
        Net::ApiConfig::SetActive(Net::Testing::TestConfig());
        Platform::Host::Device::SetUrlLauncher([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
        app.SetScreenSize({390, 844});
    }
    ~FairnessWorld() override
    {
        // A held request never times out here as a real one does: fail what is still open, so
        // the sheets' reads finish instead of keeping their frames for the rest of the process.
        for (std::size_t i = 0; i < transport->HeldCount(); ++i)
            transport->Release(i, Platform::Net::HttpResult::ConnectionFailure("the test is over"));
        for (int round = 0; round < 8 && Platform::MainThread::RunPending() > 0; ++round) {
        }
        app.Shutdown();
        socket->Dispose();
        for (int round = 0; round < 8 && Platform::MainThread::RunPending() > 0; ++round) {
        }
        Platform::Host::Device::SetUrlLauncher({});
        Net::ApiConfig::SetActive(nullptr);
        Platform::Clock::SetCurrent(nullptr);
    }

    static Platform::Host::ApplicationOptions Options(Platform::ManualClock& manual)
    {
        Platform::Host::ApplicationOptions options;
        options.TimeSource = &manual;
        options.AudioOutput = std::make_unique<Platform::Audio::SilentAudioBackend>();
        return options;
    }

    // Answers by the end of the URL; everything else is a 404 "not_found". A signed-in player
    // holds a session an hour long.
    void Start(bool signedIn)
    {
        if (signedIn)
            api->Tokens()->Adopt(Net::Testing::MakeSession(
                "access-7", "refresh-7", 7, clock.UtcNow() + Platform::TimeSpan::FromMinutes(60)));
        transport->SetResponder([this](const Platform::Net::HttpRequest& request) {
            for (const auto& [suffix, reply] : Replies)
                if (request.Url.ends_with(suffix)) return HttpResult::Answered(reply.first, reply.second);
            return HttpResult::Answered(404, R"({"error":"not_found","message":"no such thing"})");
        });
        auto object = app.World().CreateObject("Fairness stage");
        view = object->AddComponent<Platform::Host::DocumentView>();
        view->SetDocument(
            Platform::Ui::UiDocument::Parse("<UI><VisualElement name=\"stage\"/></UI>", "Stage.xml"), 1);
        Frame();
        auto host = std::make_shared<Element>();
        Stage()->Add(host);
        Host = host;
    }

    // What the sheet and the shield are handed: this world's clients and the session they hold.
    [[nodiscard]] FairnessClients Clients() const
    {
        return {api, socket, [tokens = api->Tokens()] { return tokens->HasSession(); }};
    }

    std::shared_ptr<FairnessPanel> OpenFor(const std::string& slug, const FairnessContext& extra = {})
    {
        auto context = std::make_shared<FairnessContext>(extra);
        context->Slug = slug;
        return FairnessPanel::Open(Host.get(), context, Clients());
    }

    [[nodiscard]] Element* Stage() const { return view->Root().get(); }

    void Frame(int64_t ms = 16)
    {
        clock.Advance(ms);
        app.RunFrame();
    }
    void Run(int64_t ms)
    {
        for (int64_t spent = 0; spent < ms; spent += 16)
            Frame(16);
    }

    // The texts of the body's parts in order: ledes and notes as they read, rows as
    // "key = value", buttons as "[label]", dividers as "--".
    static std::vector<std::string> Parts(const FairnessPanel& panel)
    {
        std::vector<std::string> parts;
        Element* body = panel.Body();
        if (body == nullptr) return parts;
        for (std::size_t i = 0; i < body->ChildCount(); ++i) {
            Element* part = body->ChildAt(i);
            if (part->HasClass("fairness__row")) {
                parts.push_back(LabelText(part->ChildAt(0)) + " = " + LabelText(part->ChildAt(1)));
            } else if (part->HasClass("fairness__divider")) {
                parts.push_back("--");
            } else if (part->HasClass("fairness__action")) {
                parts.push_back("[" + LabelText(part->Q<Label>()) + "]");
            } else {
                parts.push_back(LabelText(part));
            }
        }
        return parts;
    }

    static std::string LabelText(const Element* e)
    {
        const auto* label = dynamic_cast<const Label*>(e);
        return label != nullptr ? label->Text() : std::string("?");
    }

    // Taps the body's button with this label; false when there is none.
    static bool Tap(const FairnessPanel& panel, const std::string& label)
    {
        Element* body = panel.Body();
        if (body == nullptr) return false;
        for (auto* button : body->Query<Platform::Ui::Button>()) {
            if (const auto* text = button->Q<Label>(); text != nullptr && text->Text() == label) {
                button->Clicked.Raise();
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] std::size_t FairnessRequests() const
    {
        std::size_t n = 0;
        for (const auto& request : transport->Requests())
            n += request.Url.find("/fairness") != std::string::npos ? 1 : 0;
        return n;
    }

    Platform::LogCapture log;
    Platform::ManualClock clock;
    Platform::Host::Application app;
    std::shared_ptr<Net::Testing::FakeTransport> transport = std::make_shared<Net::Testing::FakeTransport>();
    std::shared_ptr<Net::ApiClient> api = std::make_shared<Net::ApiClient>(
        Net::Testing::TestConfig(), std::make_shared<Net::Testing::MemoryTokenStorage>(), transport);
    std::shared_ptr<Net::SocketClient> socket = std::make_shared<Net::SocketClient>(
        *api, [] { return std::make_shared<App::Testing::OfflineWebSocket>(); });
    std::shared_ptr<Platform::Host::DocumentView> view;
    std::map<std::string, std::pair<int64_t, std::string>> Replies;
    std::vector<std::string> Opened;
    std::shared_ptr<Element> Host;
};

} // namespace Casino::Client::Fairness::Testing
