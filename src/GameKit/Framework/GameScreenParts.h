#pragma once

#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// The elements of one built or bound game-screen tree; any of them may be null.
struct GameScreenParts
{
    std::shared_ptr<Platform::Ui::Element> Root;
    std::shared_ptr<Platform::Ui::Element> Header;
    std::shared_ptr<Platform::Ui::Element> StageHost;
    std::shared_ptr<Platform::Ui::Element> Stage;
    std::shared_ptr<Platform::Ui::Element> Readout;
    std::shared_ptr<Platform::Ui::Element> Wash;
    std::shared_ptr<Platform::Ui::Element> LossWash;
    std::shared_ptr<Platform::Ui::Element> Sparks;
    std::shared_ptr<Platform::Ui::Element> Dock;
    std::shared_ptr<Platform::Ui::Element> Controls;
    std::shared_ptr<Platform::Ui::Element> Slip;
};

} // namespace Casino::Client::Framework
