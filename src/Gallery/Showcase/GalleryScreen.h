#pragma once

#include "Platform/Async/Lifetime.h"
#include "Platform/Host/Component.h"

#include <string_view>

namespace Casino::Gallery {

// A stand-alone showcase of the presentation kit's depth effects and loading placeholders, on
// a UI document of its own with the showcase layout (assets/UI/Gallery/Showcase.xml). Nothing
// in the app opens it. A component beside the object's DocumentView; main thread.
class GalleryScreen final : public Platform::Host::Component
{
public:
    static constexpr std::string_view ThemeRootClass = "theme-root";
    static constexpr std::string_view DocumentPath = "UI/Gallery/Showcase";

    // Whether the samples have been bound (after the root's first layout).
    [[nodiscard]] bool Bound() const { return _bound; }

protected:
    void OnEnable() override;

private:
    void BindSamples();

    bool _bound = false;
    // The root's first-layout callback is bound to it, so it never reaches a screen that has gone.
    Platform::Lifetime _lifetime;
};

} // namespace Casino::Gallery
