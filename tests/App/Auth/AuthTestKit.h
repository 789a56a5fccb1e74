/*
 * Sets up what a sign-in sheet test needs and gives it short helpers to drive the sheet.
 * AuthWorld's constructor resets the shared haptics and layout state, loads the sheet through
 * LoadSheet and runs one panel update, so a test starts with the sheet in place. Typing and
 * clicking then find their elements by name under the panel's root. A click also runs the REST
 * loop, but it does not move the panel's clock, so a test calls Update to see timed changes.
 */
#pragma once

// The sign-in sheet's world: the shipped layout "UI/Auth/Auth" on a panel, a REST client over the
// scripted transport, the haptics class recording, and a log capture that the sheet must leave
// empty.

#include "App/Auth/AuthController.h"
#include "Feel/Haptics/Haptics.h"
#include "Net/Rest/RestTestSupport.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::App::AuthKit {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::TextField;

// The sheet's root in a fresh instance of the shipped layout, or null with the test failed.
inline Element* LoadSheet(Element& into, std::string_view document, std::string_view rootName)
{
    if (!Platform::Host::Resources::Root()) {
        ADD_FAILURE() << "no assets folder (CASINO_ASSETS_DIR)";
        return nullptr;
    }
    const auto layout = Platform::Ui::UiDocument::Load(document, Platform::Host::Resources::TextResolver());
    if (!layout) {
        ADD_FAILURE() << "no layout " << document;
        return nullptr;
    }
    layout->Instantiate(into);
    Element* root = into.Q(rootName);
    EXPECT_NE(root, nullptr) << document << " has no " << rootName;
    if (root != nullptr) root->AddClass("theme-root");
    return root;
}

class AuthWorld
{
public:
    AuthWorld()
    {
        Client::Feel::Haptics::ResetForTests();
        // The lambda captures this, so the destructor has to reset the bridge before the world
        // goes away.
        Platform::Host::HapticBridge::InstallForTests(true, [this](int, int) { ++haptics; });
        Platform::Ui::UiDocument::ClearCache();
        panel.SetSize({390, 844});
        root = LoadSheet(panel.Root(), "UI/Auth/Auth", "auth");
        Update();
    }
    ~AuthWorld()
    {
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
    }
    AuthWorld(const AuthWorld&) = delete;
    AuthWorld& operator=(const AuthWorld&) = delete;

    void Update(int64_t ms = 16)
    {
        // Time is kept by hand: the constructor leaves it at 16 ms, and one more default step
        // makes 32.
        nowMs += ms;
        panel.Update(nowMs);
    }
    template <typename T = Element> T& Get(std::string_view name)
    {
        T* found = panel.Root().Q<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string TextOf(std::string_view label) { return Get<Label>(label).Text(); }
    void Type(std::string_view field, std::string text)
    {
        // The prefix lets a test use the bare field name: email becomes input-email.
        Get<TextField>("input-" + std::string(field)).SetValue(std::move(text));
    }
    void Click(std::string_view button)
    {
        Platform::Ui::ClickEvent click;
        panel.SendEvent(click, Get<Button>(button));
        // Finishes the work the click queued on the loop, so a test can check the outcome at once.
        rest.Loop.RunUntilIdle();
    }
    bool Focused(std::string_view name) { return panel.FocusedElement() == &Get(name); }
    [[nodiscard]] std::shared_ptr<Net::ApiClient> MakeClient()
    {
        // Each call makes a new client over the same storage and transport.
        return std::make_shared<Net::ApiClient>(Net::Testing::TestConfig(), rest.Storage, rest.Transport);
    }

    Net::Testing::RestWorld rest; // first, so its loop goes last
    Platform::Ui::Panel panel;
    Element* root = nullptr;
    int64_t nowMs = 0;
    int haptics = 0;
    // Members are built before the constructor body runs, so the capture is already on while the
    // layout loads.
    Platform::LogCapture log;
};

} // namespace Casino::App::AuthKit
