/*
 * Answers what a keno ticket pays, how much it may stake and how its multiple is written. Payouts
 * come from two sources: a built-in table made once, and a process-wide map of published rungs
 * that AdoptPublished refills. PayoutFor asks the map first, while FirstPayingHits and TopMultiple
 * read the built-in table alone.
 */
#include "Games/Keno/KenoBoard.h"

#include <cstdint>
#include <initializer_list>

namespace Casino::Games::Keno {

namespace {

using Platform::Decimal;

constexpr std::string_view kNoMultiplier = "\u2014";
constexpr int32_t kMinStake = 10;

// The built-in table in hundredths of the stake, so 3.88 is held exactly.
constexpr std::initializer_list<int64_t> kRowsHundredths[KenoBoard::kMaxPicks + 1] = {
    {0},
    {0, 388},
    {0, 100, 982},
    {0, 0, 399, 3000},
    {0, 0, 149, 800, 10000},
    {0, 0, 0, 666, 1800, 30000},
    {0, 0, 0, 427, 600, 5000, 70000},
    {0, 0, 0, 228, 400, 2500, 15000, 150000},
    {0, 0, 0, 0, 706, 1000, 6000, 35000, 300000},
    {0, 0, 0, 0, 403, 600, 3000, 18000, 100000, 500000},
    {0, 0, 0, 0, 0, 845, 2500, 10000, 50000, 300000, 1000000},
};

// Indexed by pick count. Slot 0 is filler that keeps the index direct, and MaxStake never returns
// it.
constexpr int32_t kMaxStakes[KenoBoard::kMaxPicks + 1] = {0,   50000, 20000, 6500, 2000, 650,
                                                          280, 130,   60,    40,   20};

Decimal Hundredths(int64_t value)
{
    // Scale 2 places the decimal point, so 388 becomes exactly 3.88. The cast needs values that
    // are not negative and fit 32 bits.
    return Decimal::FromParts(static_cast<uint32_t>(value), 0, 0, false, 2);
}

KenoBoard::PublishedMap& PublishedRungs()
{
    static KenoBoard::PublishedMap rungs;
    return rungs;
}

bool InRange(int32_t picks)
{
    return picks >= 1 && picks <= KenoBoard::kMaxPicks;
}

} // namespace

const std::array<std::vector<Decimal>, KenoBoard::kMaxPicks + 1>& KenoBoard::Paytable()
{
    // Row p holds p + 1 cells, for 0 to p hits. PayoutFor's indexing and TopMultiple's use of the
    // last cell both rest on that.
    static const auto table = [] {
        std::array<std::vector<Decimal>, kMaxPicks + 1> rows;
        for (int32_t p = 0; p <= kMaxPicks; ++p)
            for (int64_t cell : kRowsHundredths[p])
                rows[static_cast<size_t>(p)].push_back(Hundredths(cell));
        return rows;
    }();
    return table;
}

const std::array<Decimal, KenoBoard::kMaxPicks + 1>& KenoBoard::MaxStakeByPicks()
{
    static const auto caps = [] {
        std::array<Decimal, kMaxPicks + 1> out;
        for (int32_t p = 0; p <= kMaxPicks; ++p)
            out[static_cast<size_t>(p)] = Decimal(kMaxStakes[p]);
        return out;
    }();
    return caps;
}

Decimal KenoBoard::MinStake()
{
    return Decimal(kMinStake);
}

const KenoBoard::PublishedMap& KenoBoard::Published()
{
    return PublishedRungs();
}

std::string KenoBoard::RungKey(int32_t picks, int32_t hits)
{
    return "k" + std::to_string(picks) + "_h" + std::to_string(hits);
}

// With nothing published, 5 picks and 3 hits pay 6.66. If only k5_h5 is published, the same ticket
// pays zero.
Decimal KenoBoard::PayoutFor(int32_t picks, int32_t hits)
{
    if (!InRange(picks)) return Decimal::Zero;
    const PublishedMap& published = PublishedRungs();
    if (!published.empty()) {
        // A published rung is the server's word, whatever its value or hit count.
        if (auto it = published.find(RungKey(picks, hits)); it != published.end()) return it->second;
    }
    if (hits < 0 || hits > picks) return Decimal::Zero;
    // Once any rung of a pick count is published, its built-in row is not mixed in.
    if (!published.empty() && AnyPublishedFor(picks)) return Decimal::Zero;
    return Paytable()[static_cast<size_t>(picks)][static_cast<size_t>(hits)];
}

bool KenoBoard::AnyPublishedFor(int32_t picks)
{
    const PublishedMap& published = PublishedRungs();
    // Looks only at hit counts a ticket can reach, so a stray k5_h6 does not switch off the
    // built-in row for 5 picks.
    for (int32_t h = 0; h <= picks; ++h)
        if (published.contains(RungKey(picks, h))) return true;
    return false;
}

// For 5 picks the first cell above zero is at 3 hits. A pick count out of range gives -1.
int32_t KenoBoard::FirstPayingHits(int32_t picks)
{
    if (!InRange(picks)) return -1;
    const std::vector<Decimal>& row = Paytable()[static_cast<size_t>(picks)];
    for (size_t h = 0; h < row.size(); ++h)
        if (row[h] > Decimal::Zero) return static_cast<int32_t>(h);
    return -1;
}

Decimal KenoBoard::TopMultiple(int32_t picks)
{
    if (!InRange(picks)) return Decimal::Zero;
    return Paytable()[static_cast<size_t>(picks)].back();
}

Decimal KenoBoard::MaxStake(int32_t picks)
{
    if (!InRange(picks)) return Decimal::Zero;
    return MaxStakeByPicks()[static_cast<size_t>(picks)];
}

std::string KenoBoard::Label(const Decimal& multiplier)
{
    if (multiplier <= Decimal::Zero) return std::string(kNoMultiplier);
    const Decimal whole = multiplier.Truncate();
    // Whole multiples drop their decimals, so 18 reads "18" while 9.82 keeps both places.
    if (whole == multiplier) return whole.ToString("0");
    return multiplier.ToString("0.00");
}

bool KenoBoard::AdoptPublished(const std::map<std::string, std::string, std::less<>>& outcomes)
{
    // An empty set is refused and the rungs adopted earlier stay in force.
    if (outcomes.empty()) return false;
    PublishedMap& published = PublishedRungs();
    published.clear();
    for (const auto& [key, text] : outcomes) {
        // Text that does not parse is skipped, yet the call still returns true. If none parses,
        // the map ends up empty and the built-in table applies again.
        if (std::optional<Decimal> value = Decimal::TryParse(text, Platform::NumberStyles::Number))
            published[key] = *value;
    }
    return true;
}

void KenoBoard::ResetForTests()
{
    PublishedRungs().clear();
}

} // namespace Casino::Games::Keno
