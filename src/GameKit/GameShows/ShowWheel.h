#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class GlowLayer;
}
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::GameShows {

// What a money wheel is made of: its segments, the ink of each, one band's inner edge, and the
// mark each rim segment carries.
struct ShowWheelParts
{
    // A rim segment's label on its spoke.
    struct Mark
    {
        std::string Text;
        std::vector<std::string> Classes;
    };

    int32_t Segments = 0;
    // The palette's probe classes and each segment's index into them.
    std::vector<std::string> InkClasses;
    std::vector<int32_t> Ink;
    float InnerRatio = 0.5f;
    std::string_view ChromeClass = "ct__chrome";
    // The first element with this class hosts the hub art.
    std::string_view HubDiscClass = "ct__hub-disc";
    // A segment without a mark gets no spoke.
    std::function<std::optional<Mark>(int32_t segment)> MarkAt;
};

// The rim marks' font kept to the rim: measured once at the base font the sheet gives (the widest
// mark and the line), then scaled down with the rim label layer between a floor and the base.
class RimMarkFit
{
public:
    void Reset(Platform::Ui::Element* layer, std::vector<Platform::Ui::Label*> marks);
    // Each of segments marks may fill fill of its arc; the scale stays at floor or above.
    void Fit(int32_t segments, float fill, float floor);

private:
    Platform::Ui::Element* _layer = nullptr;
    std::vector<Platform::Ui::Label*> _marks;
    float _base = 0;
    float _widest = 0;
    float _line = 0;
    float _shown = 0;
};

// The money wheel as the shows assemble it from the shared wheel art: the wheel with its one
// band and its rim labels (which turn with it) as the stack's first child, a spin that ticks per
// segment passed, the hub art, the pointer blade and an unlit gold glow behind the stack. UI
// thread.
struct ShowWheel
{
    std::shared_ptr<Wheels::WheelElement> Wheel;
    std::unique_ptr<Wheels::WheelSpin> Spin;
    std::shared_ptr<Client::Feel::GlowLayer> Glow;
    Platform::Ui::Element* RimLabels = nullptr;
    std::vector<Platform::Ui::Label*> RimMarks;

    // Builds it into stack under root; ticked runs per segment the spin passes (the pawl).
    [[nodiscard]] static ShowWheel Build(Platform::Ui::Element& root, Platform::Ui::Element& stack,
                                         const ShowWheelParts& parts, std::function<void()> ticked);
};

} // namespace Casino::Games::GameShows
