#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

// Darkens everything behind a bottom sheet and lifts the sheet's panel with a soft halo and a
// faint grain. It covers its parent. From its own resolved style: text colour (else background)
// = the scrim colour, top-left radius = halo reach (0: 6% of the smaller side), top border
// colour = the panel's rim line, background-image tint = the grain colour (each optional).
class ScrimBlur final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "scrim-blur";
    static constexpr std::size_t GrainCount = 40;
    static constexpr uint64_t GrainSeed = 1907;

    struct GrainSpeck
    {
        float X = 0; // fractions of the scrim's box
        float Y = 0;
        float A = 0; // alpha factor, 0.35..1
    };

    ScrimBlur();
    ~ScrimBlur() override;

    [[nodiscard]] std::string_view TypeName() const override { return "ScrimBlur"; }

    // A new scrim as layer's first child lifting panel; null for a null layer.
    static std::shared_ptr<ScrimBlur> Under(Platform::Ui::Element* layer,
                                            Platform::Ui::Element* panel = nullptr);

    [[nodiscard]] Platform::Ui::Element* Panel() const { return _panel.lock().get(); }
    void SetPanel(Platform::Ui::Element* panel);

    // The same 40 specks for every scrim of the process, from a fixed seed.
    [[nodiscard]] static const std::array<GrainSpeck, GrainCount>& Grain();

private:
    void PaintScrim(Platform::Ui::MeshGenerationContext& context);

    std::weak_ptr<Platform::Ui::Element> _panel;
    Platform::Ui::CallbackId _onPanelLayout = 0;
};

} // namespace Casino::Client::Feel
