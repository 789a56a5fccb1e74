/*
 * Turns short text codes into cards, and cards back into labels and spoken names. Parse splits a
 * code into its last character, the suit, and everything before it, the rank. The two lookup
 * helpers report failure as None and 0, and Parse turns either into Unknown. The ParseAll
 * overloads send codes through Parse one by one, so a bad code still takes up its place in the
 * result.
 */
#include "GameArt/Table/Card.h"

#include "Platform/Core/Decimal.h"
#include "Platform/Core/Text.h"

namespace Casino::Games::Table {

namespace {

constexpr int32_t kLowestPlainRank = 2;
constexpr int32_t kHighestPlainRank = 9;

// Knows lower-case letters only, so Parse folds the case before calling it.
CardSuit SuitOfLetter(char letter)
{
    switch (letter) {
    case 'c':
        return CardSuit::Clubs;
    case 'd':
        return CardSuit::Diamonds;
    case 'h':
        return CardSuit::Hearts;
    case 's':
        return CardSuit::Spades;
    default:
        return CardSuit::None;
    }
}

// 0 for a rank text that names no card.
int32_t RankOfText(std::string_view text)
{
    const std::string upper = Platform::Text::ToUpperInvariant(text);
    if (upper == "A") return Card::kAce;
    if (upper == "T" || upper == "10") return Card::kTen;
    if (upper == "J") return Card::kJack;
    if (upper == "Q") return Card::kQueen;
    if (upper == "K") return Card::kKing;
    // A whole number with blanks, a sign and leading zeros; only the plain ranks are kept.
    const auto number = Platform::Decimal::TryParse(upper, Platform::NumberStyles::Integer);
    // The bounds are checked on the decimal, before it is narrowed to 32 bits, so a huge number is
    // refused rather than converted. "07" gives 7, while "1" and "010" give 0: the ace has to be
    // written as a letter, and ten only as "T" or "10".
    if (!number || *number < Platform::Decimal(kLowestPlainRank) ||
        *number > Platform::Decimal(kHighestPlainRank))
        return 0;
    return number->ToInt32();
}

std::string_view SuitName(CardSuit suit)
{
    switch (suit) {
    case CardSuit::Spades:
        return "spades";
    case CardSuit::Hearts:
        return "hearts";
    case CardSuit::Diamonds:
        return "diamonds";
    case CardSuit::Clubs:
        return "clubs";
    case CardSuit::None:
        break;
    }
    return {};
}

} // namespace

std::string Card::RankLabel() const
{
    switch (Rank) {
    case kAce:
        return "A";
    case kJack:
        return "J";
    case kQueen:
        return "Q";
    case kKing:
        return "K";
    default:
        break;
    }
    // Ranks such as 0 or 14 fall through to the empty label.
    if (Rank > kAce && Rank <= kTen) return std::to_string(Rank);
    return {};
}

std::string Card::Describe() const
{
    // Past this check the rank is 1 to 13, so the default case below prints only 2 to 10.
    if (!IsKnown()) return "face down";
    std::string text;
    switch (Rank) {
    case kAce:
        text = "ace";
        break;
    case kJack:
        text = "jack";
        break;
    case kQueen:
        text = "queen";
        break;
    case kKing:
        text = "king";
        break;
    default:
        text = std::to_string(Rank);
        break;
    }
    text += " of ";
    text += SuitName(Suit);
    return text;
}

Card Card::Parse(std::optional<std::string_view> code)
{
    // The code is the rank text followed by exactly one suit letter, so at least two characters.
    if (!code || code->size() < 2) return Unknown;
    const char last = code->back();
    const char lower = (last >= 'A' && last <= 'Z') ? static_cast<char>(last - 'A' + 'a') : last;
    const CardSuit suit = SuitOfLetter(lower);
    if (suit == CardSuit::None) return Unknown;
    // "10h" leaves "10" and "Kd" leaves "K".
    const int32_t rank = RankOfText(code->substr(0, code->size() - 1));
    if (rank == 0) return Unknown;
    return Card(rank, suit);
}

std::vector<Card> Card::ParseAll(std::span<const std::string> codes)
{
    std::vector<Card> cards;
    cards.reserve(codes.size());
    for (const std::string& code : codes)
        cards.push_back(Parse(code));
    return cards;
}

std::vector<Card> Card::ParseAll(std::span<const std::optional<std::string>> codes)
{
    std::vector<Card> cards;
    cards.reserve(codes.size());
    for (const auto& code : codes)
        cards.push_back(code ? Parse(*code) : Unknown);
    return cards;
}

std::vector<Card> Card::ParseAll(const std::vector<std::string>* codes)
{
    if (codes == nullptr) return {};
    return ParseAll(std::span<const std::string>(*codes));
}

} // namespace Casino::Games::Table
