#pragma once

#include "GameKit/Fairness/FairnessClients.h"
#include "GameKit/Fairness/FairnessContext.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Fairness {

// A game layer's provably-fair entry: wires the chrome's verify button to the sheet, keeps the
// layer's FairnessContext current from realtime round events while the layer is in the UI, and
// marks the chrome bar "is-fair" when the game publishes fairness data. Main thread.
class FairnessShield
{
public:
    static constexpr std::string_view kVerifyName = "game-chrome-verify";
    static constexpr std::string_view kBarName = "game-chrome";
    static constexpr std::string_view kFairClass = "is-fair";
    static constexpr std::string_view kCryptoSlug = "crypto_prediction";

    FairnessShield() = delete;

    // The round facts come from clients.Socket, the probe and the sheet read through clients.Api.
    static void Install(Platform::Ui::Element* layerRoot, Platform::Ui::Element* chrome,
                        const std::string& slug, const FairnessClients& clients);
    // The seated and arena games, which publish no provably-fair data (ordinal comparison).
    [[nodiscard]] static bool IsSeatedOrArena(std::string_view slug);

    // The context of the installed layer with this root, or null (tests and the crash screen's
    // own proof button read it).
    [[nodiscard]] static std::shared_ptr<FairnessContext> ContextOf(const Platform::Ui::Element* layerRoot);
    [[nodiscard]] static std::size_t InstalledCount();
    static void ResetForTests();
};

} // namespace Casino::Client::Fairness
