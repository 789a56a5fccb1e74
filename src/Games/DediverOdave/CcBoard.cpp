/*
 * Builds the fixed list of bets and answers questions about a bet key by matching its suffix, so
 * both seats share one set of rules. It also turns settlement JSON into cards and an outcome,
 * where absent data becomes default values rather than an error. Captions and suit words are then
 * derived from the parsed card. The lookups keep no state beyond constant tables and a bet list
 * built once.
 */
#include "Games/DediverOdave/CcBoard.h"

#include "Json/JsonValue.h"

#include <array>

namespace Casino::Games::DediverOdave {

namespace {

struct SideSuffix
{
    std::string_view Suffix;
    bool HalfBack;
};

// Per side, in board order: size, parity, then the four suits.
constexpr std::array<SideSuffix, 8> kSideSuffixes{{{"_big", true},
                                                   {"_small", true},
                                                   {"_odd", false},
                                                   {"_even", false},
                                                   {"_suit_s", false},
                                                   {"_suit_h", false},
                                                   {"_suit_d", false},
                                                   {"_suit_c", false}}};

struct SuitFace
{
    std::string_view Letter;
    std::string_view Word;
    std::string_view Glyph;
    bool Red;
};

constexpr std::array<SuitFace, 4> kSuits{{{"s", "SPADE", "\u2660", false},
                                          {"h", "HEART", "\u2665", true},
                                          {"d", "DIAMOND", "\u2666", true},
                                          {"c", "CLUB", "\u2663", false}}};

// The returned pointer refers into kSuits, so it stays valid for the whole run; null means the key
// does not end in a known suit suffix.
const SuitFace* SuitOfKey(std::string_view key)
{
    for (const SuitFace& suit : kSuits)
        if (key.ends_with(std::string("_suit_") + std::string(suit.Letter))) return &suit;
    return nullptr;
}

// Only a JSON null gives an empty optional; any other value gives an engaged one, possibly holding
// an empty string.
std::optional<std::string> OptionalString(const Net::JsonValue& value)
{
    if (value.IsNull()) return std::nullopt;
    return value.AsString("");
}

} // namespace

std::string CcCard::SuitWord() const
{
    if (Suit)
        for (const SuitFace& suit : kSuits)
            if (*Suit == suit.Letter) return std::string(suit.Word);
    return {};
}

std::string CcCard::SideBetCaption() const
{
    if (!IsPresent()) return {};
    constexpr int32_t kSeven = 7;
    // Seven belongs to neither half: rank 7 with suit "c" reads SEVEN, ODD, CLUB, while rank 8
    // reads BIG and EVEN.
    const std::string_view size = Rank == kSeven ? "SEVEN" : (Rank > kSeven ? "BIG" : "SMALL");
    const std::string_view parity = Rank % 2 != 0 ? "ODD" : "EVEN";
    std::string caption(size);
    caption.append(CcBoard::kCaptionSeparator).append(parity).append(CcBoard::kCaptionSeparator);
    return caption + SuitWord();
}

CcCard CcCard::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return {};
    // The fallback rank 0 lies outside 1..13, so IsPresent() rejects the card even if a suit came
    // with it.
    return CcCard{json["rank"].AsInt(0), OptionalString(json["suit"])};
}

CcOutcome CcOutcome::FromJson(const Net::JsonValue& json)
{
    if (json.IsNull()) return {};
    return CcOutcome{CcCard::FromJson(json["batter"]), CcCard::FromJson(json["bowler"]),
                     OptionalString(json["result"])};
}

Models::Money CcBoard::MinStake()
{
    return Models::Money(Platform::Decimal(kMinStake));
}

Models::Money CcBoard::MaxRoundTotal()
{
    return Models::Money(Platform::Decimal(kMaxRoundTotal));
}

const std::vector<CcBet>& CcBoard::All()
{
    // Built on the first call and kept, so references to the list and its entries stay valid.
    static const std::vector<CcBet> board = [] {
        std::vector<CcBet> bets{
            {"batter", CcGroup::Main, true}, {"tie", CcGroup::Main, false}, {"bowler", CcGroup::Main, true}};
        // Batter bets take indexes 3 to 10 and bowler bets 11 to 18, each in kSideSuffixes order.
        for (const CcGroup group : {CcGroup::BatterCard, CcGroup::BowlerCard}) {
            const std::string side = group == CcGroup::BatterCard ? "batter" : "bowler";
            for (const SideSuffix& each : kSideSuffixes)
                bets.push_back(CcBet{side + std::string(each.Suffix), group, each.HalfBack});
        }
        return bets;
    }();
    return board;
}

std::string_view CcBoard::WinChanceOf(std::string_view key)
{
    if (key.empty()) return {};
    if (key == "tie") return "7.47%";
    if (key == "batter" || key == "bowler") return "46.27%";
    // Seven of thirteen ranks are odd, 7/13 = 53.85%; big, small and even each cover six, 6/13 =
    // 46.15%, because seven counts as neither big nor small.
    if (key.ends_with("_odd")) return "53.85%";
    for (const std::string_view even : {"_big", "_small", "_even"})
        if (key.ends_with(even)) return "46.15%";
    if (key.find("_suit_") != std::string_view::npos) return "25.00%";
    return {};
}

std::string_view CcBoard::SuitGlyphOf(std::string_view key)
{
    const SuitFace* suit = SuitOfKey(key);
    return suit != nullptr ? suit->Glyph : std::string_view();
}

bool CcBoard::IsRedSuitCell(std::string_view key)
{
    const SuitFace* suit = SuitOfKey(key);
    return suit != nullptr && suit->Red;
}

} // namespace Casino::Games::DediverOdave
