#pragma once

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {

// The title plate of a game screen: a band with a swallowtail notch cut into each end,
// outlined, with two inner lines, carrying the title text in its label.
//
// Palette, from its own resolved style: background-image tint = plate fill, text colour =
// outline, border-top / border-bottom colours = upper / lower inner lines, border-top-left
// radius = line width, border-top-right radius = notch depth (clamped to 0..width/4).
class GameRibbon final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "game-ribbon";
    static constexpr std::string_view LabelClass = "game-ribbon__label";

    explicit GameRibbon(std::string text = {});

    [[nodiscard]] std::string_view TypeName() const override { return "GameRibbon"; }

    [[nodiscard]] Platform::Ui::Label& TextLabel() const { return *_label; }
    [[nodiscard]] const std::string& Text() const { return _label->Text(); }
    void SetText(std::string text) { _label->SetText(std::move(text)); }

private:
    void PaintRibbon(Platform::Ui::MeshGenerationContext& context);

    std::shared_ptr<Platform::Ui::Label> _label;
};

} // namespace Casino::Client::Feel
