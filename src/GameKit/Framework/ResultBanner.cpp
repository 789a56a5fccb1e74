/*
 * Gathers what a stage needs to show a result, and maps a verdict to its style class.
 * Collaborators are shared and kept alive here, while elements are held weakly.
 */
#include "GameKit/Framework/ResultBanner.h"

#include "GameKit/Framework/BindKit.h"
#include "Platform/Ui/Controls/Label.h"

#include <string>
#include <utility>

namespace Casino::Client::Framework {

using Platform::Ui::Label;

std::shared_ptr<ResultBanner> ResultBanner::Bind(Platform::Ui::Element* panelRoot,
                                                 std::shared_ptr<const GameScreenConfig> config,
                                                 std::shared_ptr<const Feel::MotionTokens> motion,
                                                 std::shared_ptr<Feel::CelebrationLadder> celebration,
                                                 std::shared_ptr<MultiplierReadout> readout,
                                                 Platform::Ui::Element* lossWash, std::string_view name)
{
    auto banner = std::make_shared<ResultBanner>();
    // The fallback keeps Config() non-null on a bound banner.
    banner->_config = config ? std::move(config) : std::make_shared<const GameScreenConfig>();
    banner->_motion = std::move(motion);
    banner->_celebration = std::move(celebration);
    banner->_readout = std::move(readout);
    if (lossWash != nullptr) banner->_lossWash = lossWash->Self();
    auto root = BindKit::Find(panelRoot, name);
    // Without a banner element the result is still non-null and carries its collaborators, so a
    // caller has to test Root().
    if (!root) return banner;
    banner->_root = root;
    const std::string base(name);
    // The children are searched from the banner's own root, so "result-icon" elsewhere in the
    // panel is not picked up.
    banner->_icon = BindKit::Find(root.get(), base + std::string(kIconSuffix));
    banner->_verdictLabel = BindKit::Find<Label>(root.get(), base + std::string(kVerdictSuffix));
    banner->_detail = BindKit::Find<Label>(root.get(), base + std::string(kDetailSuffix));
    banner->_amount = BindKit::Find<Label>(root.get(), base + std::string(kAmountSuffix));
    return banner;
}

std::string_view ResultBanner::ClassOf(ResultVerdict verdict)
{
    // Value 2 gives index 1, "result-banner--lost"; 0 gives -1 and 4 gives 3, both answered with
    // an empty class.
    const auto index = static_cast<int32_t>(verdict) - 1;
    if (index < 0 || index >= static_cast<int32_t>(kVerdictClasses.size())) return {};
    return kVerdictClasses[static_cast<std::size_t>(index)];
}

} // namespace Casino::Client::Framework
