/*
 * Gives card tests a 600 by 800 panel with a fixed sheet, one host element and a clock that moves
 * only when a test moves it. Cards go under the host, take style and size from panel passes, and
 * are painted on demand into a draw list. Settle repeats passes at the current time, while
 * UpdateAt sets a new time and runs one pass.
 */
#pragma once

#include "GameArt/Table/PlayingCardElement.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <memory>
#include <string_view>

namespace Casino::Games::Table::Testing {

// A panel whose sheet gives cards known inks, so paint records can be checked colour by colour.
inline constexpr std::string_view kCardTestSheet = R"(
.host { flex-direction: row; align-items: flex-start; height: 600px; }
.host.centred { align-items: center; }
.pcard { width: 100px; height: 50px; color: #102030; background-tint-color: #405060; }
.pcard--red { color: #c01020; }
.pcard__rank { position: absolute; }
.pcard__court { position: absolute; left: 0; right: 0; top: 30%; }
.no-ink { color: rgba(16, 32, 48, 0); }
.no-back { background-tint-color: rgba(64, 80, 96, 0); }
.empty { width: 0; }
)";

// Channels must be 0 to 255: the casts wrap, so 256 would become 0.
inline Platform::Ui::Color Rgb(int r, int g, int b)
{
    return Platform::Ui::Color::Rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                      static_cast<uint8_t>(b));
}

class CardPanel
{
public:
    CardPanel()
    {
        panel.SetSize({600, 800});
        panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kCardTestSheet, "cards-test.css"));
        host = std::make_shared<Platform::Ui::Element>();
        host->AddClass("host");
        panel.Root().Add(host);
    }

    std::shared_ptr<PlayingCardElement> AddCard()
    {
        auto card = std::make_shared<PlayingCardElement>();
        host->Add(card);
        return card;
    }

    // Enough passes for sizing to write its styles and the layout to take them.
    void Settle(int passes = 4)
    {
        for (int i = 0; i < passes; ++i)
            panel.Update(_nowMs);
    }
    void UpdateAt(int64_t nowMs)
    {
        _nowMs = nowMs;
        panel.Update(nowMs);
    }

    // Runs no layout pass of its own, so the card is painted with the styles and size of the last
    // update.
    static Platform::Ui::DrawList Record(PlayingCardElement& card)
    {
        Platform::Ui::DrawList list;
        Platform::Ui::MeshGenerationContext context(card, list);
        card.RunPaintCallbacks(context);
        return list;
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Platform::Ui::Element> host;

private:
    // Kept so that Settle can run further passes without moving time on for animations.
    int64_t _nowMs = 0;
};

} // namespace Casino::Games::Table::Testing
