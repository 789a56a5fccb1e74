/*
 * Fills named rows with sample cards and one column with formatted amounts, all from fixed data.
 * Cards go through AddCard, which appends to the row and returns the card, so a caller can go on
 * changing it where the face alone is not enough. Amounts go through the Money formatters and, for
 * each currency, also through a culture lookup.
 */
#include "Gallery/Feel/GalleryCards.h"

#include "Feel/Money/Money.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Platform/Core/Culture.h"
#include "Platform/Ui/Controls/Label.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Gallery {
using namespace Casino::Client::Feel;

namespace {

using Games::Table::Card;
using Games::Table::CardSuit;
using Games::Table::PlayingCardElement;
using Platform::Ui::Element;

// A turning card caught halfway, so a still capture reads as a turn rather than a sliver.
constexpr float kHalfTurnScaleX = 0.45f;
// Vertical scale of the caught turn: the card is 4% taller while it is narrowed to 45% of its
// width.
constexpr float kLiftScale = 1.04f;
constexpr float kCardGapPx = 8.0f;

constexpr std::string_view kAmountLabelStyle = "font-size: 16px; color: #f3efe6; margin-bottom: 4px";
constexpr std::string_view kAmountNoteStyle = "font-size: 12px; color: #a7b0c3; margin-bottom: 8px";

// The row shares ownership of the card, so callers that need no further change ignore the result.
// Without a sizeClass no class is added and the card keeps its default size.
std::shared_ptr<PlayingCardElement> AddCard(Element& row, Card card, bool faceDown,
                                            std::string_view sizeClass = {})
{
    auto element = std::make_shared<PlayingCardElement>();
    if (!sizeClass.empty()) element->AddClass(sizeClass);
    element->Set(card, faceDown);
    // Each card carries its gap on the right, the last one too, so a row of eight takes 64 px
    // beyond the cards themselves.
    element->Style().Set(Platform::Ui::PropertyId::MarginRight,
                         Platform::Ui::StyleValue(Platform::Ui::Length::Px(kCardGapPx)));
    row.Add(element);
    return element;
}

void AddText(Element& column, std::string text, std::string_view style)
{
    auto label = std::make_shared<Platform::Ui::Label>(std::move(text));
    label->Style().SetFromText(style, "gallery cards");
    column.Add(label);
}

void BuildFaceUp(Element& row)
{
    // Rank, then suit letter, with T for ten. Each suit comes up twice, and the ranks fall from
    // ace to two.
    const std::array<std::string_view, 8> codes = {"As", "Kh", "Qc", "Jd", "Ts", "7h", "5c", "2d"};
    for (const auto code : codes)
        AddCard(row, Card::Parse(code), false);
}

void BuildFaceDown(Element& row)
{
    for (int i = 0; i < 3; ++i)
        AddCard(row, Card::Unknown, true);
    AddCard(row, Card::Parse("zz"), false); // unreadable: shown as the back
}

void BuildReveal(Element& row)
{
    // Three stages side by side: a back that is charging, a back in mid-turn and a queen already
    // face up. The turning card gets its scale directly, because no turn is started here that
    // would move it.
    auto charging = AddCard(row, Card::Unknown, true);
    charging->AddClass(PlayingCardElement::kChargingClass);
    auto turning = AddCard(row, Card::Unknown, true);
    turning->AddClass(PlayingCardElement::kFlippingClass);
    turning->Style().SetScale(kHalfTurnScaleX, kLiftScale);
    AddCard(row, {Card::kQueen, CardSuit::Hearts}, false);
}

// The first row changes only the size class on one and the same card, so any difference seen there
// comes from size. The second row puts two cards of one class together; whatever limits them comes
// from the row, since nothing here does.
void BuildSizes(Element& sizes, Element& limited)
{
    const std::array<std::string_view, 4> classes = {"pcard--xs", "pcard--sm", "pcard--md", "pcard--lg"};
    for (const auto sizeClass : classes)
        AddCard(sizes, {Card::kAce, CardSuit::Hearts}, false, sizeClass);
    AddCard(limited, {9, CardSuit::Spades}, false, "pcard--lg");
    AddCard(limited, {Card::kKing, CardSuit::Diamonds}, false, "pcard--lg");
}

void BuildAmounts(Element& column)
{
    // The third decimal lies exactly halfway between two cents, and seven whole digits bring out
    // the grouping: Indian style writes 12,34,567 where US style writes 1,234,567.
    const Platform::Decimal stake = Platform::Decimal::Parse("1234567.505");
    struct Currency
    {
        std::string_view code;
        std::string_view culture;
    };
    // USD and USDT share a culture and an amount, so their local texts can differ only through the
    // symbol.
    const std::array<Currency, 5> currencies = {{
        {"INR", "en-IN"},
        {"USD", "en-US"},
        {"EUR", "de-DE"},
        {"BRL", "pt-BR"},
        {"USDT", "en-US"},
    }};
    for (const Currency& currency : currencies) {
        AddText(column, Money::Feed(stake, currency.code), kAmountLabelStyle);
        // The same amount in the player's own culture, as the data model writes it elsewhere: amount
        // text itself stays invariant.
        const Platform::Culture* culture = Platform::Culture::Find(currency.culture);
        const std::string local =
            Models::Money(stake).ToDisplay(Models::Currencies::Symbol(currency.code), culture);
        AddText(column, std::string(currency.culture) + " culture: " + local, kAmountNoteStyle);
    }
    AddText(column,
            Money::Signed(Platform::Decimal::Parse("250")) + "   " +
                Money::Signed(Platform::Decimal::Parse("-42.5")),
            kAmountLabelStyle);
    AddText(column,
            Money::Credits(Platform::Decimal::Parse("500")) + "   x" +
                Money::ToMultiplier(Platform::Decimal::Parse("2.456")),
            kAmountLabelStyle);
    // Cut at four decimals 1.23456789 is 1.2345, rounded it is 1.2346, so this text tells the two
    // apart.
    AddText(column,
            "wire " + Money::ToWire(Platform::Decimal::Parse("0.1")) + "   truncated " +
                Money::Truncate4(Platform::Decimal::Parse("1.23456789")).ToString(),
            kAmountNoteStyle);
}

} // namespace

void BuildCards(Element& section)
{
    if (auto* row = section.Q("cards-face-up")) BuildFaceUp(*row);
    if (auto* row = section.Q("cards-face-down")) BuildFaceDown(*row);
    if (auto* row = section.Q("cards-reveal")) BuildReveal(*row);
    // Looked up as a pair: BuildSizes takes both by reference, so if either is missing neither is
    // filled.
    auto* sizes = section.Q("cards-sizes");
    auto* limited = section.Q("cards-limited");
    if (sizes != nullptr && limited != nullptr) BuildSizes(*sizes, *limited);
    if (auto* column = section.Q("amounts")) BuildAmounts(*column);
}

} // namespace Casino::Gallery
