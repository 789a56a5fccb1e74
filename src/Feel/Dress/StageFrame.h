#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Client::Feel {

// A drawn frame over a game's stage: an outer and an inner rounded line, corner brackets and
// diamonds on the edge midpoints. It keeps itself the stage's last child so it stays on top.
//
// Palette, from its own resolved style: text colour = outer line, background-image tint =
// inner line, border-top colour = brackets (and diamonds when the next is empty),
// border-bottom colour = diamonds; border-top-left radius = frame line width, border-top-right
// radius = bracket line width, border-bottom-left radius = bracket arm, border-bottom-right
// radius = corner radius.
class StageFrame final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view BaseClass = "stage-frame";

    StageFrame();
    ~StageFrame() override;

    [[nodiscard]] std::string_view TypeName() const override { return "StageFrame"; }

    // The stage's frame: an existing direct child of this type, else a new one added as the
    // stage's last child. Null stage gives null.
    static std::shared_ptr<StageFrame> In(Platform::Ui::Element* stage);

    [[nodiscard]] Platform::Ui::Element* Host() const { return _host.lock().get(); }

private:
    void OnStageLayout();
    void PaintFrame(Platform::Ui::MeshGenerationContext& context);

    std::weak_ptr<Platform::Ui::Element> _host;
    Platform::Ui::CallbackId _hostLayoutHandler = 0;
};

} // namespace Casino::Client::Feel
