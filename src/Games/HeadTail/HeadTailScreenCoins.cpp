/*
 * Builds the row of coin buttons for the current calls or for a reveal, and sizes the coins to the
 * table. BuildCoins and SyncCoinsTo both empty the row and its lists, drop the remembered fit, add
 * coins through AddCoin and end in Fit. Fit measures the table and passes a side and a column
 * count to ApplyCoinSide. That method skips a size it has already applied, so new coins need
 * ForgetFit first or they could stay unsized.
 */
#include "Games/HeadTail/HeadTailCoinElement.h"
#include "Games/HeadTail/HeadTailCoinRail.h"
#include "Games/HeadTail/HeadTailRules.h"
#include "Games/HeadTail/HeadTailScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>

namespace Casino::Games::HeadTail {

using Platform::Ui::Element;
using Platform::Ui::Length;

void HeadTailScreen::ForgetFit()
{
    // A difference with NaN fails the half-pixel test and no count equals -1, so the next
    // ApplyCoinSide cannot take its unchanged-size exit.
    _lastSide = std::numeric_limits<float>::quiet_NaN();
    _lastCount = -1;
}

void HeadTailScreen::BuildCoins()
{
    Element* row = Find("coins");
    if (row != nullptr) row->Clear();
    _coins.clear();
    _art.clear();
    _coinClicks.clear();
    ForgetFit();
    _landed = 0;
    _miss = -1;
    for (std::size_t i = 0; i < _calls.size(); ++i)
        AddCoin(static_cast<int32_t>(i), HeadTailRules::FaceOf(_calls[i]), true, false);
    BuildRibbon(_calls);
    Fit();
}

void HeadTailScreen::SyncCoinsTo(int32_t count)
{
    if (count == static_cast<int32_t>(_coins.size())) return;
    // A reveal of another length than the run on show: blank coins in the air, without a click.
    Element* row = Find("coins");
    if (row != nullptr) row->Clear();
    _coins.clear();
    _art.clear();
    _coinClicks.clear();
    ForgetFit();
    for (int32_t i = 0; i < count; ++i)
        AddCoin(i, HeadTailFace::None, false, true);
    Fit();
}

void HeadTailScreen::AddCoin(int32_t index, HeadTailFace face, bool clickable, bool spinning)
{
    auto button = std::make_shared<Platform::Ui::Button>();
    button->SetName("coin-" + std::to_string(index));
    button->AddClass("ht-screen__coin");
    if (spinning) button->AddClass("is-spinning");
    auto art = std::make_shared<HeadTailCoinElement>();
    art->AddClass("ht-screen__coin-art");
    art->SetFace(face);
    button->Add(art);
    button->SetEnabled(!clickable || _state != HeadTailBetState::Flipping);
    if (!clickable) button->SetEnabled(false);
    if (clickable) _coinClicks.push_back(button->Clicked.Subscribe([this, index] { ToggleCall(index); }));
    if (Element* row = Find("coins")) row->Add(button);
    _coins.push_back(std::move(button));
    _art.push_back(std::move(art));
}

void HeadTailScreen::BuildRibbon(const std::vector<std::string>& calls)
{
    Element* ribbon = Find("ribbon");
    if (ribbon == nullptr) return;
    ribbon->Clear();
    if (calls.empty()) return;
    auto label = std::make_shared<Platform::Ui::Label>();
    label->AddClass("ht-screen__ribbon-mark");
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    label->SetText(HeadTailRules::RibbonText(calls));
    ribbon->Add(label);
}

void HeadTailScreen::Fit()
{
    Element* row = Find("coins");
    Element* table = Find("table");
    Element* floorProbe = Find("coin-floor");
    if (row == nullptr || table == nullptr || floorProbe == nullptr || _coins.empty()) return;
    const Platform::Ui::Rect content = table->ContentRect();
    const float w = content.Width;
    const float h = content.Height;
    if (!(w > 0) || !(h > 0) || std::isnan(w) || std::isnan(h)) return;
    // The probe's styles carry the limits: its height is the smallest coin side, its left margin
    // the gap on either side of a coin.
    const auto floorStyle = floorProbe->Resolved();
    const float floor = floorStyle.Height();
    const float gutter = std::max(floorStyle.MarginLeft(), 0.0f);
    if (!(floor > 0)) return;
    const auto n = static_cast<int32_t>(_coins.size());
    const CoinRail rail = HeadTailCoinFit::RailFor(w, h, n, gutter);
    float side = rail.Side;
    int32_t columns = rail.Columns;
    // Coins that would come out smaller than the floor stay at the floor and wrap onto more rows
    // instead.
    if (floor > rail.Side) {
        side = floor;
        columns = std::min(n, HeadTailCoinFit::CoinsAcrossAtFloor(w, floor, gutter));
    }
    ApplyCoinSide(side, columns, n, gutter);
    const float need =
        (floor + 2 * gutter) * static_cast<float>(HeadTailCoinFit::MinRowsFor(w, n, floor, gutter));
    // The class is added on a height measured without it and removed against that same remembered
    // height, so its own effect on the layout cannot make it flicker. With floor 40, gutter 4 and
    // two rows, need is 96: a loose height of 90 adds the class, and it goes once need drops to 90
    // or less.
    if (_root->HasClass(TightClass)) {
        if (_looseHeight >= need) _root->RemoveClass(TightClass);
    } else {
        _looseHeight = h;
        if (h < need) _root->AddClass(TightClass);
    }
}

void HeadTailScreen::ApplyCoinSide(float side, int32_t columns, int32_t count, float gutter)
{
    if (!(side > 0)) return;
    // The comparison is with the last applied side, so small steps add up: after 48, a side of
    // 48.3 is skipped and 48.6 is applied.
    if (count == _lastCount && std::abs(side - _lastSide) < 0.5f) return;
    _lastSide = side;
    _lastCount = count;
    for (const auto& coin : _coins) {
        coin->Style().SetWidth(Length::Px(side));
        coin->Style().SetHeight(Length::Px(side));
    }
    if (Element* row = Find("coins")) {
        // std::clamp needs an upper bound not below the lower one, hence at least 1 even for a
        // count of 0.
        const int32_t across = std::clamp(columns, 1, std::max(count, 1));
        row->Style().Set(
            Platform::Ui::PropertyId::MaxWidth,
            Platform::Ui::StyleValue(Length::Px((side + 2 * gutter) * static_cast<float>(across))));
    }
}

} // namespace Casino::Games::HeadTail
