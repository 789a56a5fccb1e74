#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::AndarBahar {

// The painted face behind a bet cell or chip button, on the host's corners: a top-to-bottom base
// gradient, a sheen over the top third, a soft bloom and a shade at the bottom. Palette from its
// own resolved style: text colour = base top, background-image tint = base bottom (the base fades
// out where transparent), border-top = sheen, border-right = bloom, border-left = shade; an
// empty colour leaves its layer out.
class AbControlFaceElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "ab-face";
    static constexpr std::string_view SideClass = "ab-face--side";
    static constexpr std::string_view ChipClass = "ab-face--chip";

    static constexpr float SheenDepth = 0.34f; // of the height
    static constexpr float BloomCy = 0.24f;    // of the height
    static constexpr float BloomRx = 0.62f;    // of the width
    static constexpr float BloomRy = 0.55f;    // of the height
    static constexpr float ShadeDepth = 0.26f; // of the height

    AbControlFaceElement();
    ~AbControlFaceElement() override;

    [[nodiscard]] std::string_view TypeName() const override { return "AbControlFaceElement"; }

    // The host's face (a direct child of exactly this type), else a new one with the modifier
    // class (when not empty) as the host's first child, behind its content, following its corners
    // after every layout. Null for a null host.
    static std::shared_ptr<AbControlFaceElement> In(Platform::Ui::Element* host, std::string_view modifier);

    // Copies the host's four resolved corner radii onto the face.
    void MatchCorners();

private:
    void Draw(Platform::Ui::MeshGenerationContext& context);

    std::weak_ptr<Platform::Ui::Element> _host;
    Platform::Ui::CallbackId _hostLayout = 0;
};

} // namespace Casino::Games::AndarBahar
