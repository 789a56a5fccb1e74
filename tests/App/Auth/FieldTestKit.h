/*
 * Gives the form tests a small world to act in: markup goes in through Load, input through Type,
 * Press and Click, time through Advance, and results come back through Get and the recorded
 * haptics. Style and layout changes reach the computed values with an update, so tests call
 * Advance between a change and a look at them. The layout helpers supply markup with the element
 * names the fields search for.
 */
#pragma once

// A panel for the form pieces: a layout parsed from text into the panel's root, updates at
// explicit times, and the haptics class present and recording.

#include "Feel/Haptics/Haptics.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/HapticBridge.h"
#include "Platform/Ui/Controls/TemplateContainer.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Documents/UiDocument.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Casino::App::FieldKit {

// One per test. The haptic bridge is global, so the constructor claims it and the destructor gives
// it back; two of these alive at once would compete for it.
class FieldWorld
{
public:
    FieldWorld()
    {
        panel.SetSize({kWidth, kHeight});
        Client::Feel::Haptics::ResetForTests();
        // The handler keeps a pointer to this object and writes into its list, which is why the
        // object can't be copied and why the destructor resets the bridge before the members go.
        Platform::Host::HapticBridge::InstallForTests(
            true, [this](int strength, int pulses) { haptics.emplace_back(strength, pulses); });
    }
    ~FieldWorld()
    {
        Client::Feel::Haptics::ResetForTests();
        Platform::Host::HapticBridge::ResetForTests();
    }
    FieldWorld(const FieldWorld&) = delete;
    FieldWorld& operator=(const FieldWorld&) = delete;

    // The layout's <UI> body, instantiated into the panel.
    Platform::Ui::Element& Load(std::string_view body)
    {
        // The added <UI> element gives the text a single root, so a body may hold several
        // siblings, as the birthdate layout does.
        const auto document =
            Platform::Ui::UiDocument::Parse("<UI>" + std::string(body) + "</UI>", "fields.xml");
        EXPECT_NE(document, nullptr);
        return *document->Instantiate(panel.Root());
    }
    void UseSheet(std::string_view css)
    {
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(css, "test.css"));
    }
    // The clock only adds up, so a test's steps are relative. Advance(0) runs an update without
    // moving time, which refreshes the computed styles.
    void Advance(int64_t ms)
    {
        nowMs += ms;
        panel.Update(nowMs);
    }
    template <typename T = Platform::Ui::Element> T& Get(std::string_view name)
    {
        T* found = panel.Root().Q<T>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Typed or pasted text: one edit of the whole value, as the toolkit raises it.
    void Type(std::string_view inputName, std::string text)
    {
        Get<Platform::Ui::TextField>(inputName).SetValue(std::move(text));
    }
    void Press(Platform::Ui::Element& target, Platform::Ui::KeyCode key)
    {
        // Sent straight to the target, whichever element holds the focus.
        Platform::Ui::KeyDownEvent event;
        event.Key = key;
        panel.SendEvent(event, target);
    }
    void Click(Platform::Ui::Element& target)
    {
        Platform::Ui::ClickEvent click;
        panel.SendEvent(click, target);
    }

    static constexpr float kWidth = 390;
    static constexpr float kHeight = 844;
    Platform::Ui::Panel panel;
    int64_t nowMs = 0;
    std::vector<std::pair<int, int>> haptics; // strength, pulses
    Platform::LogCapture log;
};

// A field as the sign-in sheet lays one out.
inline std::string FieldLayout(std::string_view name, bool reveal = false)
{
    // For "email" this yields field-email holding input-email, placeholder-email and error-email.
    // With reveal it adds reveal-email and, inside it, reveal-email-label.
    const std::string n(name);
    std::string xml = "<VisualElement name=\"field-" + n + "\"><TextField name=\"input-" + n +
                      "\"/><Label name=\"placeholder-" + n + "\" text=\"Your " + n +
                      "\"/><Label name=\"error-" + n + "\"/>";
    if (reveal)
        xml += "<Button name=\"reveal-" + n + "\"><Label name=\"reveal-" + n +
               "-label\" text=\"SHOW\"/></Button>";
    return xml + "</VisualElement>";
}

// The extra input stands outside the container, so that a test can move the focus off the date
// altogether.
inline constexpr std::string_view kBirthdateLayout = R"(
<VisualElement name="field-birthdate">
  <TextField name="input-birthdate-day"/>
  <TextField name="input-birthdate-month"/>
  <TextField name="input-birthdate-year"/>
  <Label name="error-birthdate"/>
</VisualElement>
<TextField name="elsewhere"/>)";

} // namespace Casino::App::FieldKit
