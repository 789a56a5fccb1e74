#pragma once

#include "Feel/Money/AmountTexts.h"
#include "GameKit/RoundCards/StakeCeilings.h"
#include "Models/Money.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {
class GameFeedback;
}

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::RoundCards {
class StakeRail;
}

namespace Casino::Games::DreamCatcher {

// Where a number's stake may go: the server's minimum and maximum (zero: none given) and the
// ceilings learnt per number from the server's refusals, which accumulate for the screen's life.
// The stake rail keeps its stake inside Window; the cells show the learnt caps. UI thread only.
class DcStakeLimits
{
public:
    static constexpr std::string_view kOutOfRange = "stake_out_of_range";
    // The rail's tap: a light pulse, then the bet tick at this volume.
    static constexpr float kStakeTickVolume = 0.55f;

    // The server's minimum when it gave one, else the board's.
    [[nodiscard]] Models::Money MinStakeNow() const;
    // The smaller of the server's maximum and the number's learnt ceiling; zero: no ceiling.
    [[nodiscard]] Models::Money MaxStakeOn(std::string_view key) const;
    // The smallest of the server's maximum and every learnt ceiling; zero when none.
    [[nodiscard]] Models::Money SafestStakeNow() const;
    // The value lowered to the server's maximum, then raised to the minimum (which wins).
    [[nodiscard]] Models::Money Window(const Models::Money& value) const;

    // Takes each limit that is given (zero included: no limit). The caller pulls the stake into
    // the window and re-renders the caps.
    void AdoptLimits(const std::optional<Models::Money>& min, const std::optional<Models::Money>& max);
    // Learns the number's ceiling from a refused bet of `refused`: only for stake_out_of_range
    // with a message whose last figure is a ceiling that could be bet (at least the minimum now)
    // and that refused stake broke (below it). True when a ceiling was learnt.
    bool AdoptCeilingFrom(std::string_view key, std::string_view code, std::string_view message,
                          const Models::Money& refused);
    // The last positive figure written in the sentence, else zero.
    [[nodiscard]] static Models::Money LastAmountIn(std::string_view sentence);

    // What a number's cell shows: the learnt ceiling (zero without one; a server maximum alone
    // shows no cap) and whether the stake is above it.
    struct Cap
    {
        Models::Money Ceiling;
        bool Over = false;
    };
    [[nodiscard]] Cap CapOn(std::string_view key, const Models::Money& stake) const;
    [[nodiscard]] bool HasCeiling(std::string_view key) const { return _cellMax.Has(key); }

    [[nodiscard]] const Models::Money& ServerMin() const { return _serverMin; }
    [[nodiscard]] const Models::Money& ServerMax() const { return _serverMax; }

    // The stake rail under root kept inside these limits ("stake-minus", "stake-plus" by 10,
    // "stake-min", "stake-mid", "stake-max", "stake-double", "stake-half"). renderCaps runs after
    // every Set (the screen's cells; it ends with the rail's RenderQuick). The limits must
    // outlive the rail.
    [[nodiscard]] std::unique_ptr<RoundCards::StakeRail>
    BuildRail(Platform::Ui::Element* root, std::function<float()> fastMs,
              std::shared_ptr<Client::Feel::GameFeedback> feedback, Client::Feel::AmountTexts amounts,
              std::function<void()> renderCaps) const;

private:
    Models::Money _serverMin;
    Models::Money _serverMax;
    RoundCards::StakeCeilings _cellMax;
};

} // namespace Casino::Games::DreamCatcher
