/*
 * Builds the elements of a bottom sheet and drives its entrance and exit with two classes and the
 * root's scheduler. A caller assembles boxes, labels and buttons, parks the click subscriptions on
 * the root, then opens the sheet and later lets it leave. No state is held here: subscriptions
 * live in the root's user data, and the delayed steps hold the root only weakly.
 */
#include "App/Frame/SheetParts.h"

#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <any>
#include <utility>

namespace Casino::App {

namespace {

using Held = std::shared_ptr<std::vector<Platform::Subscription>>;

constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kEnteredClass = "is-entered";
constexpr std::string_view kCaptionClass = "btn__label";

void AddClasses(Platform::Ui::Element& element, std::initializer_list<std::string_view> classes)
{
    for (std::string_view c : classes)
        element.AddClass(c);
}

} // namespace

std::shared_ptr<Platform::Ui::Element> SheetParts::Box(std::string_view name,
                                                       std::initializer_list<std::string_view> classes)
{
    auto box = std::make_shared<Platform::Ui::Element>();
    if (!name.empty()) box->SetName(std::string(name));
    AddClasses(*box, classes);
    return box;
}

std::shared_ptr<Platform::Ui::Label> SheetParts::Text(std::string text,
                                                      std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Platform::Ui::Label>(std::move(text));
    AddClasses(*label, classes);
    return label;
}

std::shared_ptr<Platform::Ui::Button>
SheetParts::CaptionButton(std::string_view name, std::initializer_list<std::string_view> classes,
                          std::string caption, Platform::Ui::Label** captionLabel)
{
    auto button = std::make_shared<Platform::Ui::Button>();
    if (!name.empty()) button->SetName(std::string(name));
    AddClasses(*button, classes);
    auto label = Text(std::move(caption), {kCaptionClass});
    // Taps land on the button, not on its caption.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // Read before the move below, which leaves label null. The pointer owns nothing, so it is good
    // only while the label itself lives.
    if (captionLabel != nullptr) *captionLabel = label.get();
    button->Add(std::move(label));
    return button;
}

void SheetParts::Keep(Platform::Ui::Element& root, Platform::Subscription subscription)
{
    // This form of any_cast gives null both for empty user data and for a value of another type,
    // which the assignment below then replaces. The root's user data is therefore reserved for
    // this list.
    auto* held = std::any_cast<Held>(&root.UserData());
    if (held == nullptr) {
        root.UserData() = std::make_shared<std::vector<Platform::Subscription>>();
        held = std::any_cast<Held>(&root.UserData());
    }
    (*held)->push_back(std::move(subscription));
}

void SheetParts::Open(Platform::Ui::Element& root, long long delayMs, std::function<bool()> stillOpen)
{
    root.AddClass(kOpenClass);
    std::weak_ptr<Platform::Ui::Element> weak = root.weak_from_this();
    // A sheet closing while it leaves (still attached for its exit transition) must not enter.
    root.Schedule()
        .Execute([weak, stillOpen = std::move(stillOpen)] {
            // stillOpen must not be empty, and it is asked only if the root still exists. With a
            // delay of 20 and a close at 10, it answers false at 20 and the class stays off.
            if (auto sheet = weak.lock(); sheet && stillOpen()) sheet->AddClass(kEnteredClass);
        })
        .StartingIn(delayMs);
}

void SheetParts::Leave(Platform::Ui::Element& root, long long delayMs)
{
    root.RemoveClass(kEnteredClass);
    // Zero and negative delays skip the scheduler. On both paths "is-open" stays on the root.
    if (delayMs < 1) {
        root.RemoveFromHierarchy();
        return;
    }
    std::weak_ptr<Platform::Ui::Element> weak = root.weak_from_this();
    root.Schedule()
        .Execute([weak] {
            if (auto leaving = weak.lock()) leaving->RemoveFromHierarchy();
        })
        .StartingIn(delayMs);
}

} // namespace Casino::App
