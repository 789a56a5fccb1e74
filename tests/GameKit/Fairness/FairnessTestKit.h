#pragma once
// The provably-fair sheet's small world: the root on the manual clock with its REST client on a
// scripted transport that answers by path, a host on the root's own layer (so the frames drive
// the sheet's timers) and a URL launcher that records what would open.
#include "App/AppTestSupport.h"
#include "App/Frame/ModalStack.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Fairness/FairnessShield.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Host/Device.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Client::Fairness::Testing {

using Platform::Net::HttpResult;
using Platform::Ui::Element;
using Platform::Ui::Label;

class FairnessWorld : public App::Testing::AppWorld
{
protected:
    FairnessWorld()
    {
        FairnessShield::ResetForTests();
        App::ModalStack::ResetForTests();
        Platform::Host::Device::SetUrlLauncher([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }
    ~FairnessWorld() override
    {
        // A held request never times out here as a real one does: fail what is still open, so
        // the sheets' reads finish instead of keeping their frames for the rest of the process.
        for (std::size_t i = 0; i < transport->HeldCount(); ++i)
            transport->Release(i, Platform::Net::HttpResult::ConnectionFailure("the test is over"));
        for (int round = 0; round < 8 && Platform::MainThread::RunPending() > 0; ++round) {
        }
        FairnessShield::ResetForTests();
        App::ModalStack::ResetForTests();
    }

    // Answers by the end of the URL; everything else is a 404 "not_found".
    void Start(bool signedIn)
    {
        if (signedIn) {
            StoreRefreshToken("stored-refresh");
            Replies["/auth/refresh"] = {200, Net::Testing::SessionJson("a", "r2", 7)};
        }
        transport->SetResponder([this](const Platform::Net::HttpRequest& request) {
            for (const auto& [suffix, reply] : Replies)
                if (request.Url.ends_with(suffix)) return HttpResult::Answered(reply.first, reply.second);
            return HttpResult::Answered(404, R"({"error":"not_found","message":"no such thing"})");
        });
        StartApp();
        Run(2000);
        auto host = std::make_shared<Element>();
        Root().ModalLayer()->Add(host);
        Host = host;
    }

    std::shared_ptr<FairnessPanel> OpenFor(const std::string& slug, const FairnessContext& extra = {})
    {
        auto context = std::make_shared<FairnessContext>(extra);
        context->Slug = slug;
        return FairnessPanel::Open(Host.get(), context);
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

    std::map<std::string, std::pair<int64_t, std::string>> Replies;
    std::vector<std::string> Opened;
    std::shared_ptr<Element> Host;
};

} // namespace Casino::Client::Fairness::Testing
