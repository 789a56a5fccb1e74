#pragma once

#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Client::Framework {

class BetSlip;
class GameHeader;
class GameScreenBase;
class HistoryStrip;
class MultiplierReadout;
class ResultBanner;
struct GameScreenConfig;

// What a stage is handed when it builds: the screen's bound parts and its layers. Filled once by
// the screen; the stage reads it and must not outlive the screen it came from.
struct GameStageContext
{
    GameScreenBase* Screen = nullptr;
    std::shared_ptr<const GameScreenConfig> Config;
    std::shared_ptr<BetSlip> Slip;
    std::shared_ptr<ResultBanner> Banner;
    std::shared_ptr<HistoryStrip> History;
    std::shared_ptr<MultiplierReadout> Readout;
    std::shared_ptr<GameHeader> Header;
    std::shared_ptr<Feel::MotionTokens> Motion;
    std::shared_ptr<Feel::CelebrationLadder> Celebration;
    std::shared_ptr<Platform::Ui::Element> Controls;
    std::shared_ptr<Platform::Ui::Element> Wash;
    std::shared_ptr<Platform::Ui::Element> LossWash;
    std::shared_ptr<Platform::Ui::Element> Sparks;
};

} // namespace Casino::Client::Framework
