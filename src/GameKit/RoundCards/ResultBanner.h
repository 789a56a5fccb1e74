#pragma once

#include "Feel/Money/AmountTexts.h"
#include "Platform/Core/Decimal.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
class MeshGenerationContext;
struct Rect;
} // namespace Platform::Ui

namespace Casino::Games::RoundCards {

// The player's result of a settled round: the "result" element with its drawn icon, word and
// signed amount. Each game gives its class prefix ("dt" makes "dt__result--won"). Missing
// elements leave their part out. UI thread.
class ResultBanner
{
public:
    enum class Kind
    {
        Won = 0,
        Lost = 1,
        Push = 2,
    };

    static constexpr std::string_view kShownClass = "is-shown";
    static constexpr float kStrokeDivisor = 12.0f;

    // The amount is written as amounts writes it: the screen's context's (real money in the
    // default currency without).
    // The icon draws initial until the first Show.
    ResultBanner(Platform::Ui::Element* panelRoot, std::string_view classPrefix,
                 Client::Feel::AmountTexts amounts = {}, Kind initial = Kind::Push);

    // Replaces the kind class, writes the word and "+" or "−" and the amount, shows the banner.
    void Show(Kind kind, const std::string& word, const Platform::Decimal& amount);
    // Hides; the texts and the kind class stay until the next Show.
    void Hide();

    [[nodiscard]] Platform::Ui::Element* Root() const { return _root; }
    [[nodiscard]] Kind LastKind() const { return _kind; }
    [[nodiscard]] std::string KindClass(Kind kind) const;

    // The icon's path for a kind in a box: a check, a cross or two bars in the centred square.
    static void PaintIcon(Platform::Ui::MeshGenerationContext& context, const Platform::Ui::Element& icon,
                          Kind kind);

private:
    std::string _prefix;
    Client::Feel::AmountTexts _amounts;
    Platform::Ui::Element* _root = nullptr;
    Platform::Ui::Element* _icon = nullptr;
    Platform::Ui::Label* _label = nullptr;
    Platform::Ui::Label* _amount = nullptr;
    Kind _kind = Kind::Push;
};

} // namespace Casino::Games::RoundCards
