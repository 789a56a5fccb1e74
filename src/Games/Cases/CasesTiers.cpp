/*
 * Presents a tier key as its label, skin, lit meter cells and note. The four lookups read one
 * constant row per tier through the same matcher, so their answers for a key belong together.
 */
#include "Games/Cases/CasesTiers.h"

namespace Casino::Games::Cases {

namespace {

struct TierRow
{
    std::string_view Label;
    CaseSkin Skin;
    int32_t Lit;
    std::string_view Note;
};

constexpr TierRow kBronzeRow{"BRONZE", CaseSkin::Bronze, 3,
                             "Low volatility \u2014 the steadiest case, and the smallest top prize."};
constexpr TierRow kSilverRow{
    "SILVER", CaseSkin::Silver, 5,
    "Medium volatility \u2014 fewer prizes than Bronze, bigger ones when they land."};
constexpr TierRow kGoldRow{"GOLD", CaseSkin::Gold, 9,
                           "Very high volatility \u2014 most Gold cases hold nothing, the rarest holds the "
                           "biggest prize in the game."};

// The match is exact and case-sensitive: "GOLD" is not the gold key and gets the bronze row. The
// rows have static storage, so the reference and the text views taken from it outlive the call.
const TierRow& RowOf(std::string_view key) noexcept
{
    if (key == CasesTiers::kGold) return kGoldRow;
    if (key == CasesTiers::kSilver) return kSilverRow;
    return kBronzeRow;
}

} // namespace

std::string_view CasesTiers::TierLabel(std::string_view key) noexcept
{
    return RowOf(key).Label;
}

CaseSkin CasesTiers::SkinOf(std::string_view key) noexcept
{
    return RowOf(key).Skin;
}

int32_t CasesTiers::MeterLit(std::string_view key) noexcept
{
    return RowOf(key).Lit;
}

std::string_view CasesTiers::TierNote(std::string_view key) noexcept
{
    return RowOf(key).Note;
}

} // namespace Casino::Games::Cases
