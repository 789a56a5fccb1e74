#pragma once

#include "GameKit/Framework/GameScreenConfig.h"
#include "GameKit/Framework/GameScreenParts.h"

#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Framework {

// Builds the standard game-screen tree (header, stage area with readout, stage, banner, history
// strip and layers, dock with controls and bet slip) into a host element. Every piece is looked
// up by name first and made only when missing, so a hand-authored layout may supply any part.
// Stateless; UI thread.
class GameScreenChrome
{
public:
    static constexpr std::string_view kRootName = "game-screen-root";
    static constexpr std::string_view kRootClass = "game-screen";
    static constexpr std::string_view kHeaderName = "game-header";
    static constexpr std::string_view kStageHostName = "game-stage-host";
    static constexpr std::string_view kStageName = "game-stage";
    static constexpr std::string_view kReadoutName = "game-readout";
    static constexpr std::string_view kBannerName = "result-banner";
    static constexpr std::string_view kHistoryName = "history-strip";
    static constexpr std::string_view kWashName = "game-wash";
    static constexpr std::string_view kLossWashName = "game-loss-wash";
    static constexpr std::string_view kSparksName = "game-sparks";
    static constexpr std::string_view kDockName = "game-dock";
    static constexpr std::string_view kControlsName = "game-controls";
    static constexpr std::string_view kSlipName = "slip";

    // Empty parts for a null host; a null config builds with the default one.
    static GameScreenParts Build(Platform::Ui::Element* host, const GameScreenConfig* config);
};

} // namespace Casino::Client::Framework
