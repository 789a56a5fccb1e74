#pragma once

#include "GameKit/Framework/GameScreenConfig.h"
#include "GameKit/Framework/ResultVerdict.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class ScheduledItem;
} // namespace Platform::Ui

namespace Casino::Client::Feel {
class CelebrationLadder;
class MotionTokens;
} // namespace Casino::Client::Feel

namespace Casino::Client::Framework {

class MultiplierReadout;

// The binding of the settlement banner: its elements, its verdict texts and classes, and the
// collaborators a stage needs to show a result (motion, celebration, readout, loss wash). Showing
// a verdict is the stage's business; this part only gathers what it needs. UI thread.
class ResultBanner
{
public:
    static constexpr std::string_view kIconSuffix = "-icon";
    static constexpr std::string_view kVerdictSuffix = "-verdict";
    static constexpr std::string_view kDetailSuffix = "-detail";
    static constexpr std::string_view kAmountSuffix = "-amount";
    // Indexed by verdict minus one (Won, Lost, Push).
    static constexpr std::array<std::string_view, 3> kVerdictClasses = {
        "result-banner--won", "result-banner--lost", "result-banner--push"};

    std::string WonVerdict = "WON";
    std::string LostVerdict = "LOST";
    std::string PushVerdict = "STAKE RETURNED";

    // The banner named `name` at or below panelRoot; its four children are looked up only when
    // it exists. A null config becomes the default.
    static std::shared_ptr<ResultBanner> Bind(Platform::Ui::Element* panelRoot,
                                              std::shared_ptr<const GameScreenConfig> config,
                                              std::shared_ptr<const Feel::MotionTokens> motion,
                                              std::shared_ptr<Feel::CelebrationLadder> celebration,
                                              std::shared_ptr<MultiplierReadout> readout,
                                              Platform::Ui::Element* lossWash, std::string_view name);

    // The class of a verdict; empty for None and values outside the set.
    [[nodiscard]] static std::string_view ClassOf(ResultVerdict verdict);

    [[nodiscard]] ResultVerdict Verdict() const { return _verdict; }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const { return _root.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Icon() const { return _icon.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> VerdictLabel() const { return _verdictLabel.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> Detail() const { return _detail.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> Amount() const { return _amount.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> LossWash() const { return _lossWash.lock(); }
    [[nodiscard]] const std::shared_ptr<const GameScreenConfig>& Config() const { return _config; }
    [[nodiscard]] const std::shared_ptr<const Feel::MotionTokens>& Motion() const { return _motion; }
    [[nodiscard]] const std::shared_ptr<Feel::CelebrationLadder>& Celebration() const { return _celebration; }
    [[nodiscard]] const std::shared_ptr<MultiplierReadout>& Readout() const { return _readout; }

private:
    std::weak_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Element> _icon;
    std::weak_ptr<Platform::Ui::Label> _verdictLabel;
    std::weak_ptr<Platform::Ui::Label> _detail;
    std::weak_ptr<Platform::Ui::Label> _amount;
    std::weak_ptr<Platform::Ui::Element> _lossWash;
    std::shared_ptr<const GameScreenConfig> _config;
    std::shared_ptr<const Feel::MotionTokens> _motion;
    std::shared_ptr<Feel::CelebrationLadder> _celebration;
    std::shared_ptr<MultiplierReadout> _readout;
    ResultVerdict _verdict = ResultVerdict::None;
};

} // namespace Casino::Client::Framework
