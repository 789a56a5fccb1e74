#include "Games/CrazyTime/CtBonusStage.h"

#include "Games/CrazyTime/CtBoard.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::CrazyTime {

namespace {

constexpr std::string_view kShown = "is-shown";

} // namespace

CtBonusStage::CtBonusStage(Platform::Ui::Element* root)
{
    if (root == nullptr) return;
    _card = root->Q<Platform::Ui::Element>("bonus-card");
    _title = root->Q<Platform::Ui::Label>("bonus-title");
    _line = root->Q<Platform::Ui::Label>("bonus-line");
}

void CtBonusStage::OnRoundOpen()
{
    HideCard();
}

void CtBonusStage::ShowLanded(const CtOutcome& outcome)
{
    if (!outcome.IsBonus()) {
        HideCard();
        return;
    }
    // Until the bonus rounds tell their story, the card names the bonus the wheel stopped on.
    const CtPosition* position = CtBoard::Find(outcome.Landed);
    ShowCard(position != nullptr ? std::string(position->Label) : outcome.Landed,
             position != nullptr ? std::string(position->Note) : std::string());
}

void CtBonusStage::ShowCard(const std::string& title, const std::string& line)
{
    if (_card == nullptr) return;
    if (_title != nullptr) _title->SetText(title);
    if (_line != nullptr) _line->SetText(line);
    _card->AddClass(kShown);
}

void CtBonusStage::HideCard()
{
    if (_card == nullptr) return;
    _card->RemoveClass("is-entered");
    _card->RemoveClass(kShown);
}

} // namespace Casino::Games::CrazyTime
