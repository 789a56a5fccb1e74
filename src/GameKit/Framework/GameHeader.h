/*
 * Declares the handle a composed screen keeps on its header. Bind fills it once from the element
 * tree, after which the owner subscribes to the two events and reaches the elements through the
 * accessors. The tree owns those elements and the header holds weak references, so it can be kept
 * without prolonging the life of a closed panel.
 */
#pragma once

#include "GameKit/Framework/GameScreenConfig.h"
#include "Platform/Async/Event.h"
#include "Platform/Core/Decimal.h"

#include <memory>
#include <string_view>

namespace Platform::Ui {
class Button;
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Client::Framework {

// The composed screen's header: back button, upper-cased title and balance pill, bound by name.
// Writing the balance figure is left to the screen. UI thread.
class GameHeader
{
public:
    static constexpr std::string_view kRootName = "game-header";
    // From here down the values repeat the literals GameScreenChrome gives the elements it builds.
    // Renaming one on one side makes the lookup come back empty, and that part then stays unbound
    // without an error.
    static constexpr std::string_view kBackName = "game-back";
    static constexpr std::string_view kBackIconName = "icon-chevron";
    static constexpr std::string_view kTitleName = "game-title";
    static constexpr std::string_view kPillName = "balance-pill";
    static constexpr std::string_view kPillIconName = "icon-coin";
    static constexpr std::string_view kAddName = "balance-add";
    static constexpr std::string_view kAmountName = "balance-amount";

    // A null config becomes the default; without a panel root nothing is bound.
    static std::shared_ptr<GameHeader> Bind(Platform::Ui::Element* panelRoot,
                                            std::shared_ptr<const GameScreenConfig> config);

    // Raised from inside the button's click, so subscribers run on the UI thread during that tap.
    Platform::Event<> BackPressed;
    Platform::Event<> AddFundsPressed;

    [[nodiscard]] const Platform::Decimal& Amount() const { return _amount; }
    // Like the accessors after it, null when the layout has no such element or the tree has since
    // released it, so test the result before use.
    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const { return _root.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Button> Back() const { return _back.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> Title() const { return _title.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Button> Pill() const { return _pill.lock(); }
    [[nodiscard]] std::shared_ptr<Platform::Ui::Label> AmountLabel() const { return _amountLabel.lock(); }

private:
    // Non-null once Bind has returned, even when Bind was given null.
    std::shared_ptr<const GameScreenConfig> _config;
    std::weak_ptr<Platform::Ui::Element> _root;
    std::weak_ptr<Platform::Ui::Button> _back;
    std::weak_ptr<Platform::Ui::Element> _backIcon;
    std::weak_ptr<Platform::Ui::Label> _title;
    std::weak_ptr<Platform::Ui::Button> _pill;
    std::weak_ptr<Platform::Ui::Element> _pillIcon;
    std::weak_ptr<Platform::Ui::Element> _add;
    std::weak_ptr<Platform::Ui::Label> _amountLabel;
    Platform::Decimal _amount{0};
    // Left empty when its button was not found.
    Platform::Subscription _backClick;
    Platform::Subscription _pillClick;
};

} // namespace Casino::Client::Framework
