#pragma once

#include <string>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::GameShows {

// The card that explains a landed bonus: "bonus-card" with its "bonus-title" and "bonus-line"
// (any may be missing). Shown with "is-shown", and "is-entered" a scheduler turn later so its
// entrance can play. UI thread.
class ShowBonusCard
{
public:
    explicit ShowBonusCard(Platform::Ui::Element* root);

    void Show(const std::string& title, const std::string& line);
    // Only the line, while the card stays as it is.
    void SetLine(const std::string& line);
    void Hide();
    [[nodiscard]] bool Shown() const;

private:
    Platform::Ui::Element* _card = nullptr;
    Platform::Ui::Label* _title = nullptr;
    Platform::Ui::Label* _line = nullptr;
};

} // namespace Casino::Games::GameShows
