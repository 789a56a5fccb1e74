/*
 * Turns a header already in the element tree into a live one: it looks up the parts by name,
 * applies their icons, connects the two buttons and then applies the config. Taps leave as
 * BackPressed and AddFundsPressed, which the composed screen forwards. Parts the layout lacks are
 * passed over one by one, so a partial header still works.
 */
#include "GameKit/Framework/GameHeader.h"

#include "GameKit/Framework/BindKit.h"
#include "Platform/Core/Text.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "ShellKit/IconGlyph.h"
#include "ShellKit/Icons.h"

#include <utility>

namespace Casino::Client::Framework {

using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

std::shared_ptr<GameHeader> GameHeader::Bind(Element* panelRoot,
                                             std::shared_ptr<const GameScreenConfig> config)
{
    auto header = std::make_shared<GameHeader>();
    // Set before the early return, so a header bound to no panel still holds a config and the
    // dereference further down can't meet null.
    header->_config = config ? std::move(config) : std::make_shared<const GameScreenConfig>();
    if (panelRoot == nullptr) return header;
    auto back = BindKit::Find<Button>(panelRoot, kBackName);
    auto backIcon = BindKit::Find(panelRoot, kBackIconName);
    auto title = BindKit::Find<Label>(panelRoot, kTitleName);
    auto pill = BindKit::Find<Button>(panelRoot, kPillName);
    auto pillIcon = BindKit::Find(panelRoot, kPillIconName);
    header->_root = BindKit::Find(panelRoot, kRootName);
    header->_back = back;
    header->_backIcon = backIcon;
    header->_title = title;
    header->_pill = pill;
    header->_pillIcon = pillIcon;
    header->_add = BindKit::Find(panelRoot, kAddName);
    header->_amountLabel = BindKit::Find<Label>(panelRoot, kAmountName);

    Shell::Icons::Apply(backIcon.get(), Shell::IconGlyph::Chevron);
    Shell::Icons::Apply(pillIcon.get(), Shell::IconGlyph::Coin);
    // The header outlives neither its buttons' events nor itself: the subscriptions go with it.
    GameHeader* self = header.get();
    // The handler captures the raw pointer because a shared one would let the button's handler
    // keep the header alive.
    if (back) header->_backClick = back->Clicked.Subscribe([self] { self->BackPressed.Raise(); });
    if (pill) header->_pillClick = pill->Clicked.Subscribe([self] { self->AddFundsPressed.Raise(); });

    const GameScreenConfig& cfg = *header->_config;
    // With the name unset or empty, the title keeps whatever text the layout gave it.
    if (title && cfg.Identity.DisplayName && !cfg.Identity.DisplayName->empty())
        title->SetText(Platform::Text::ToUpperInvariant(*cfg.Identity.DisplayName));
    // Hidden rather than removed, so Back() still returns the button and its subscription stands.
    if (back && !cfg.ShowBackButton) back->Style().SetDisplay(Platform::Ui::Display::None);
    if (pill && !cfg.ShowBalance) pill->Style().SetDisplay(Platform::Ui::Display::None);
    return header;
}

} // namespace Casino::Client::Framework
