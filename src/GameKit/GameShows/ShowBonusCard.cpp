/*
 * Moves a card through two looks by its classes alone: showing writes the texts and adds the first
 * class at once, the second follows from a scheduled step, and hiding takes both off. No flag is
 * kept beside the element, so whether the card is shown is read back from its class.
 */
#include "GameKit/GameShows/ShowBonusCard.h"

#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::GameShows {

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kEntered = "is-entered";

} // namespace

ShowBonusCard::ShowBonusCard(Platform::Ui::Element* root)
{
    if (root == nullptr) return;
    _card = root->Q<Platform::Ui::Element>("bonus-card");
    _title = root->Q<Platform::Ui::Label>("bonus-title");
    _line = root->Q<Platform::Ui::Label>("bonus-line");
}

void ShowBonusCard::Show(const std::string& title, const std::string& line)
{
    if (_card == nullptr) return;
    if (_title != nullptr) _title->SetText(title);
    if (_line != nullptr) _line->SetText(line);
    _card->AddClass(kShown);
    Platform::Ui::Element* card = _card;
    // Hide may run before this step does, and the check then keeps the entered class off a hidden
    // card.
    card->Schedule().Execute([card] {
        if (card->HasClass(kShown)) card->AddClass(kEntered);
    });
}

void ShowBonusCard::SetLine(const std::string& line)
{
    if (_line != nullptr) _line->SetText(line);
}

void ShowBonusCard::Hide()
{
    if (_card == nullptr) return;
    _card->RemoveClass(kEntered);
    _card->RemoveClass(kShown);
}

bool ShowBonusCard::Shown() const
{
    return _card != nullptr && _card->HasClass(kShown);
}

} // namespace Casino::Games::GameShows
