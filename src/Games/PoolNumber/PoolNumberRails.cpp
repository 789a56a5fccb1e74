/*
 * Fills the screen's two side rails, the player's own past draws and the recent wins of the game.
 * A Request method asks the client, and its answer lands in the matching Show method, which
 * empties the rail and rebuilds it from the items PoolRails prepares. A rail absent from the
 * layout is skipped at both steps.
 */
#include "Games/PoolNumber/PoolNumberRules.h"
#include "Games/PoolNumber/PoolNumberScreen.h"
#include "Games/PoolNumber/PoolNumberVerdict.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::PoolNumber {

using Platform::Ui::Element;
using Platform::Ui::Label;
using R = PoolNumberRules;

namespace {

constexpr std::string_view kEmpty = "is-empty";

// The label ignores picking, so the pointer does not land on it.
std::shared_ptr<Label> RailLabel(std::string_view cls, const std::string& text)
{
    auto label = std::make_shared<Label>();
    label->AddClass(cls);
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    label->SetText(text);
    return label;
}

} // namespace

void PoolNumberScreen::RequestTrends()
{
    // The rail is checked before the request, so no call is made for an answer that would have no
    // place to go.
    if (!_client || Find("trend-rail") == nullptr) return;
    _client->History(R::kTrendLength, _life.Bind([this](std::vector<PoolDraw> draws) { ShowTrends(draws); }));
}

void PoolNumberScreen::RequestSocial()
{
    if (!_client || Find("social-rail") == nullptr) return;
    _client->RecentWins(_life.Bind([this](std::vector<PoolSocialWin> wins) { ShowSocial(wins); }));
}

void PoolNumberScreen::ShowTrends(const std::vector<PoolDraw>& draws)
{
    Element* rail = Find("trend-rail");
    if (rail == nullptr) return;
    // The old chips go first because an answer replaces the rail; without this a second request
    // would append to the first.
    rail->Clear();
    const std::vector<PoolTrendItem> items = PoolRails::Trends(draws, R::kTrendLength);
    for (const PoolTrendItem& item : items) {
        auto chip = std::make_shared<Element>();
        chip->AddClass("pn-screen__trend-item");
        chip->EnableClass("is-won", item.Won);
        chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        chip->Add(RailLabel("pn-screen__trend-triple", item.Triple));
        chip->Add(RailLabel("pn-screen__trend-tag", item.Band));
        rail->Add(chip);
    }
    Mark("trends", kEmpty, items.empty());
}

void PoolNumberScreen::ShowSocial(const std::vector<PoolSocialWin>& wins)
{
    Element* rail = Find("social-rail");
    if (rail == nullptr) return;
    rail->Clear();
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    const std::vector<PoolSocialItem> items = PoolRails::Social(
        wins, R::kSocialLength, [&amounts](const std::string& currency, const std::string& payout) {
            // The callback receives the currency first, while Feed takes the payout first. Both
            // are texts, so swapping them would still compile.
            return amounts.Feed(std::optional<std::string_view>(payout), currency);
        });
    for (const PoolSocialItem& item : items) {
        auto chip = std::make_shared<Element>();
        chip->AddClass("pn-screen__social-item");
        chip->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        // The name as it came: a label renders it as plain text.
        chip->Add(RailLabel("pn-screen__social-name", item.Name));
        chip->Add(RailLabel("pn-screen__social-amount", item.Amount));
        rail->Add(chip);
    }
    // The empty mark is set from the items actually shown and is cleared again once there are
    // some.
    Mark("social", kEmpty, items.empty());
}

} // namespace Casino::Games::PoolNumber
