#pragma once
// A stage that writes down every call the composed screen makes on it.

#include "GameKit/Framework/GameStageContext.h"
#include "GameKit/Framework/IGameStage.h"
#include "Platform/Ui/Controls/Label.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Client::Framework::Testing {

// A stage that journals the screen's calls ("Build", "Shown", "Stake 110", "Action 3").
class JournalStage final : public IGameStage
{
public:
    std::optional<GameIdentity> identity;
    // What Build returns; a fresh labelled element unless the test says otherwise.
    std::function<std::shared_ptr<Platform::Ui::Element>(const GameStageContext&)> build = [](const auto&) {
        auto tree = std::make_shared<Platform::Ui::Label>();
        tree->SetName("stage-tree");
        return tree;
    };
    std::vector<std::string> journal;
    GameStageContext seen;

    [[nodiscard]] std::optional<GameIdentity> Identity() const override { return identity; }
    std::shared_ptr<Platform::Ui::Element> Build(const GameStageContext& context) override
    {
        journal.emplace_back("Build");
        seen = context;
        return build ? build(context) : nullptr;
    }
    void OnShown() override { journal.emplace_back("Shown"); }
    void OnHidden() override { journal.emplace_back("Hidden"); }
    void OnStakeChanged(const Platform::Decimal& stake) override
    {
        journal.push_back("Stake " + stake.ToString());
    }
    void OnPrimaryAction(BetSlipPhase phase) override
    {
        journal.push_back("Action " + std::to_string(static_cast<int>(phase)));
    }
};

} // namespace Casino::Client::Framework::Testing
