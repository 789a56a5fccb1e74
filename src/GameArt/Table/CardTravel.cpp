/*
 * Holds an element at a source point and later lets it go, so that it can travel home. Fly packs
 * the settings into a shared Flight and calls Throw at once if the element has a layout, or else
 * on its next geometry change. Throw sets the offset and tilt and schedules Release, which clears
 * both, feeds the shoe and plays the sound. When no usable offset can be worked out, Throw goes
 * straight to Release.
 */
#include "GameArt/Table/CardTravel.h"

#include "Feel/Feedback/GameFeedback.h"
#include "GameArt/Table/TableShoeElement.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Casino::Games::Table {

using Platform::Ui::Element;
using Platform::Ui::Length;
using Platform::Ui::Vec2;

namespace {

// An element or parent this narrow (or narrower) has not been laid out yet.
constexpr float kMinLaidOutPx = 1.0f;
constexpr int64_t kShortestWaitMs = 1;

// Shared by the layout callback and the scheduled release, both of which run after Fly has
// returned. The shoe is held weakly, so a waiting flight does not keep a removed shoe alive.
struct Flight
{
    std::function<Vec2()> FromWorld;
    int64_t DelayMs = kShortestWaitMs;
    float TiltDegrees = 0;
    std::weak_ptr<TableShoeElement> Shoe;
    float Volume = 0;
    std::shared_ptr<Client::Feel::GameFeedback> Feedback;
};

void Release(Element& element, const Flight& flight)
{
    // An element taken out of the tree during the delay gets no reset, no pulse and no sound.
    if (!element.IsAttached()) return;
    element.RemoveClass(CardTravel::kTravellingClass);
    element.Style().SetTranslate(Length::Px(0), Length::Px(0));
    element.Style().SetRotate(0.0f);
    if (auto shoe = flight.Shoe.lock()) shoe->Feed();
    flight.Feedback->Play(Client::Feel::GameSound::BetTick, flight.Volume);
}

void Throw(Element& element, std::shared_ptr<Flight> flight)
{
    Element* parent = element.Parent();
    if (parent == nullptr) {
        Release(element, *flight);
        return;
    }
    // Starting from NaN lets a source that throws and a source that returns NaN end at the same
    // finite check below.
    Vec2 offset{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    try {
        const Vec2 local = parent->WorldToLocal(flight->FromWorld());
        // Both points are in the parent's space. A source at (300, 20) and a resting centre at
        // (100, 80) give an offset of (200, -60).
        offset = local - element.Layout().Center();
    } catch (...) {
        // A source that cannot be found sends the element straight to rest.
    }
    if (!std::isfinite(offset.X) || !std::isfinite(offset.Y)) {
        Release(element, *flight);
        return;
    }
    element.Style().SetTranslate(Length::Px(offset.X), Length::Px(offset.Y));
    element.Style().SetRotate(flight->TiltDegrees);
    // The scheduler never runs an item after its element died, so the raw element is safe.
    Element* target = &element;
    // A delay of zero or less becomes 1 ms, so the offset is not cleared in the same call that set
    // it.
    element.Schedule()
        .Execute([target, flight] { Release(*target, *flight); })
        .StartingIn(std::max(flight->DelayMs, kShortestWaitMs));
}

bool IsLaidOut(const Element& element)
{
    // The parent's size counts too, because the offset is measured in its space.
    return element.Layout().Width > kMinLaidOutPx && element.Parent() != nullptr &&
           element.Parent()->Layout().Width > kMinLaidOutPx;
}

} // namespace

void CardTravel::FromShoe(Element* card, TableShoeElement* shoe, int64_t delayMs,
                          std::shared_ptr<Client::Feel::GameFeedback> feedback)
{
    if (shoe == nullptr) return;
    // If the shoe is gone by the time of the throw, the NaN point sends the card straight to rest.
    std::weak_ptr<Element> weakShoe = shoe->weak_from_this();
    auto mouth = [weakShoe]() -> Vec2 {
        if (auto alive = weakShoe.lock()) return static_cast<const TableShoeElement&>(*alive).MouthWorld();
        return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    };
    Fly(card, mouth, delayMs, ShoeTilt, shoe, ShoeVolume, std::move(feedback));
}

void CardTravel::FromPoint(Element* element, std::function<Vec2()> fromWorld, int64_t delayMs,
                           float tiltDegrees, float volume,
                           std::shared_ptr<Client::Feel::GameFeedback> feedback)
{
    Fly(element, std::move(fromWorld), delayMs, tiltDegrees, nullptr, volume, std::move(feedback));
}

void CardTravel::Fly(Element* element, std::function<Vec2()> fromWorld, int64_t delayMs, float tiltDegrees,
                     TableShoeElement* shoe, float volume,
                     std::shared_ptr<Client::Feel::GameFeedback> feedback)
{
    if (element == nullptr || !fromWorld) return;
    auto flight = std::make_shared<Flight>();
    flight->FromWorld = std::move(fromWorld);
    flight->DelayMs = delayMs;
    flight->TiltDegrees = tiltDegrees;
    if (shoe != nullptr) flight->Shoe = std::static_pointer_cast<TableShoeElement>(shoe->Self());
    flight->Volume = volume;
    flight->Feedback = feedback ? std::move(feedback) : Client::Feel::GameFeedback::App();

    element->AddClass(kTravellingClass);
    if (IsLaidOut(*element)) {
        Throw(*element, flight);
        return;
    }
    // Thrown on the element's first layout; the handler lives on the element, so the raw
    // pointer never outlives it.
    auto handler = std::make_shared<Platform::Ui::CallbackId>(0);
    *handler = element->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        [element, flight, handler](Platform::Ui::GeometryChangedEvent&) {
            // Copies first: unregistering may release this handler's captures.
            Element* target = element;
            auto pending = flight;
            // Makes the throw happen once, however often the geometry changes later. The id sits
            // behind a shared pointer because it is known only after RegisterCallback returns.
            target->UnregisterCallback(*handler);
            Throw(*target, std::move(pending));
        });
}

} // namespace Casino::Games::Table
