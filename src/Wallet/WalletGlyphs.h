#pragma once

#include "Wallet/WalletGlyph.h"

#include <optional>
#include <string_view>

namespace Platform::Ui {
class Element;
class MeshGenerationContext;
} // namespace Platform::Ui

namespace Casino::Wallet {

// Paints the wallet's six line glyphs into plain elements named "wicon-<glyph>", in the
// element's resolved text colour, so the wallet needs no image assets. Main thread.
class WalletGlyphs
{
public:
    static constexpr std::string_view kNamePrefix = "wicon-";

    WalletGlyphs() = delete;

    // Binds every element of the tree (the root included) whose name names a glyph.
    static void BindAll(Platform::Ui::Element* root);
    // Binds (or swaps) one glyph; nothing for a missing element or None.
    static void Apply(Platform::Ui::Element* element, WalletGlyph glyph);
    // The drawing callback Apply registers: the glyph held in the element's user data.
    static void Repaint(Platform::Ui::MeshGenerationContext& context);

    // The glyph a name after the prefix spells, ignoring case; none for no glyph and for None.
    [[nodiscard]] static std::optional<WalletGlyph> Parse(std::string_view name);
};

} // namespace Casino::Wallet
