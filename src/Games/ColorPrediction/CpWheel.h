#pragma once

#include "Games/ColorPrediction/CpHue.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::ColorPrediction {

class CpWheelDisc;
class CpWheelMark;
class CpWheelSpin;

// The digit wheel built inside a host element the screen gives: the dial behind, the ten digit
// labels round it, the pointer over them and the hub in front, all laid out in one square.
class CpWheel
{
    // Only In builds a wheel.
    struct Key
    {
        explicit Key() = default;
    };

public:
    static constexpr std::string_view PipClass = "cp__wheel-pip";
    static constexpr std::string_view ResultClass = "cp__wheel-result";
    // Font sizes as fractions of the square's side.
    static constexpr float DigitTypeRatio = 0.072f;
    static constexpr float HubTypeRatio = 0.3f;
    // The digits' centres, as a fraction of half the side: on the outer band.
    static constexpr float DigitRadiusRatio = 0.7916f;
    // A side below this is no box to lay out in.
    static constexpr float MinBox = 1.0f;
    // A side this close to the last one is laid out already.
    static constexpr float SideTolerance = 0.5f;

    // Builds the wheel inside host and returns it; null for a null host. What an earlier build
    // left anywhere below the host (dials, pointers, digit labels) is removed first. The hub,
    // when it is a child of the host, is brought to the front, and its first label classed
    // ResultClass becomes the result label.
    [[nodiscard]] static std::shared_ptr<CpWheel>
    In(Platform::Ui::Element* host, Platform::Ui::Element* hub,
       std::shared_ptr<const Client::Feel::MotionTokens> motion);

    // The colours of faces 0 to 9 (fewer when shorter) to the dial.
    void SetPalette(std::span<const CpHue> hues);
    // The face to highlight (-1 for none) and its colours to the pointer.
    void SetLanded(int face, CpHue hue);
    // Fits the wheel into a square of the side in pixels; a side below MinBox, not a finite
    // number, or within SideTolerance of the last one laid out changes nothing.
    void Layout(float side);

    [[nodiscard]] const std::shared_ptr<CpWheelSpin>& Spin() const { return _spin; }
    [[nodiscard]] CpWheelDisc& Disc() const { return *_disc; }
    [[nodiscard]] CpWheelMark& Mark() const { return *_mark; }
    // Null when there is no hub or it holds no result label.
    [[nodiscard]] Platform::Ui::Label* Result() const { return _result.get(); }
    [[nodiscard]] Platform::Ui::Label& DigitLabel(int digit) const;
    // 0 until the first layout.
    [[nodiscard]] float Side() const { return _side; }

    CpWheel(Key, Platform::Ui::Element& host, Platform::Ui::Element* hub,
            std::shared_ptr<const Client::Feel::MotionTokens> motion);

private:
    std::shared_ptr<Platform::Ui::Element> _host;
    std::shared_ptr<CpWheelDisc> _disc;
    std::shared_ptr<CpWheelMark> _mark;
    std::shared_ptr<Platform::Ui::Label> _result;
    std::array<std::shared_ptr<Platform::Ui::Label>, 10> _digits;
    float _side = 0;
    std::shared_ptr<CpWheelSpin> _spin;
};

} // namespace Casino::Games::ColorPrediction
