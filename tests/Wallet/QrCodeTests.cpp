// The QR encoder: capacities at every level, the Reed-Solomon arithmetic against a worked
// symbol, the fixed patterns and format bits as drawn, and the mask choice.
#include "../TestNames.h"

#include "Wallet/QrCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Wallet {
namespace {

struct CapacityRow
{
    const char* Why;
    QrEcc Ecc;
    std::size_t Bytes;
    // Empty when even version 40 is too small; Encode must then return nothing as well.
    std::optional<int> Version;
};

class QrCapacityTest : public ::testing::TestWithParam<CapacityRow>
{
};

TEST_P(QrCapacityTest, TheSmallestVersionThatHoldsTheBytesIsChosen)
{
    const CapacityRow& row = GetParam();
    EXPECT_EQ(QrCode::ChooseVersion(row.Bytes, row.Ecc), row.Version);
    // The letter takes one byte in UTF-8, so the text is exactly as long as the byte count asked
    // for.
    const auto code = QrCode::Encode(std::string(row.Bytes, 'a'), row.Ecc);
    // Asserted, not just expected: once both sides agree, the version can be dereferenced below
    // whenever there is a code.
    ASSERT_EQ(code.has_value(), row.Version.has_value());
    if (code) {
        EXPECT_EQ(code->Version(), *row.Version);
        // The side grows by four modules a version, from 21 at version 1 to 177 at version 40.
        EXPECT_EQ(code->Size(), 4 * *row.Version + 17);
    }
}

// Each limit is paired with the first size past it. A 1-M symbol has 16 data codewords, or 128
// bits; the mode takes 4 and the count 8, and the 116 left hold 14 whole bytes.
INSTANTIATE_TEST_SUITE_P(
    Levels, QrCapacityTest,
    ::testing::Values(CapacityRow{"medium_v1_holds_14", QrEcc::Medium, 14, 1},
                      CapacityRow{"medium_15_needs_v2", QrEcc::Medium, 15, 2},
                      CapacityRow{"medium_v40_holds_2331", QrEcc::Medium, 2331, 40},
                      CapacityRow{"medium_2332_fits_nothing", QrEcc::Medium, 2332, std::nullopt},
                      CapacityRow{"low_v1_holds_17", QrEcc::Low, 17, 1},
                      CapacityRow{"low_18_needs_v2", QrEcc::Low, 18, 2},
                      CapacityRow{"low_v40_holds_2953", QrEcc::Low, 2953, 40},
                      CapacityRow{"low_2954_fits_nothing", QrEcc::Low, 2954, std::nullopt},
                      CapacityRow{"quartile_v1_holds_11", QrEcc::Quartile, 11, 1},
                      CapacityRow{"quartile_v40_holds_1663", QrEcc::Quartile, 1663, 40},
                      CapacityRow{"quartile_1664_fits_nothing", QrEcc::Quartile, 1664, std::nullopt},
                      CapacityRow{"high_v1_holds_7", QrEcc::High, 7, 1},
                      CapacityRow{"high_8_needs_v2", QrEcc::High, 8, 2},
                      CapacityRow{"high_v40_holds_1273", QrEcc::High, 1273, 40},
                      CapacityRow{"high_1274_fits_nothing", QrEcc::High, 1274, std::nullopt},
                      // 180 bytes fill 9-M; one more needs version 10, whose count field is 16 bits.
                      CapacityRow{"count_field_widens_at_v10", QrEcc::Medium, 180, 9},
                      CapacityRow{"one_past_v9", QrEcc::Medium, 181, 10}),
    TestNames::From(&CapacityRow::Why));

TEST(QrCode, AnEmptyTextHasNoCode)
{
    EXPECT_FALSE(QrCode::Encode("", QrEcc::Medium).has_value());
}

TEST(QrCode, ANonAsciiTextIsCountedInUtf8Bytes)
{
    // Seven rupee signs are 7 characters but 21 bytes: past 1-M's 14.
    std::string rupees;
    for (int i = 0; i < 7; ++i)
        rupees += "\u20B9";
    EXPECT_EQ(QrCode::Encode(rupees, QrEcc::Medium)->Version(), 2);
    // Four signs are 12 bytes and still fit version 1, so the step to version 2 above comes from
    // the byte count and not from the text being non-ASCII.
    EXPECT_EQ(QrCode::Encode("\u20B9\u20B9\u20B9\u20B9", QrEcc::Medium)->Version(), 1);
}

TEST(QrCode, DataCodewordsMatchTheStandardsCapacityTable)
{
    // Data codewords of versions 1, 2, 7, 10, 40 at L, M, Q, H.
    const std::vector<std::pair<int, std::vector<int>>> table = {{1, {19, 16, 13, 9}},
                                                                 {2, {34, 28, 22, 16}},
                                                                 {7, {156, 124, 88, 66}},
                                                                 {10, {274, 216, 154, 122}},
                                                                 {40, {2956, 2334, 1666, 1276}}};
    for (const auto& [version, byLevel] : table) {
        // The cast relies on QrEcc numbering its levels 0 to 3 in the order low, medium, quartile,
        // high, the same order as the table's columns.
        for (int ecc = 0; ecc < 4; ++ecc)
            EXPECT_EQ(QrCode::DataCodewords(version, static_cast<QrEcc>(ecc)),
                      byLevel[static_cast<std::size_t>(ecc)])
                << "version " << version << " level " << ecc;
    }
    // Totals count data and correction together: of the 26 in version 1, medium spends 10 on
    // correction and keeps the 16 in the table.
    EXPECT_EQ(QrCode::TotalCodewords(1), 26);
    EXPECT_EQ(QrCode::TotalCodewords(7), 196);
    EXPECT_EQ(QrCode::TotalCodewords(40), 3706);
}

TEST(QrCode, ErrorCorrectionOfTheWorkedOneMediumSymbol)
{
    // The data codewords of "HELLO WORLD" in 1-M and their ten correction codewords, as worked
    // out in the standard's annex-style examples.
    const std::vector<uint8_t> data = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
    const std::vector<uint8_t> expected = {196, 35, 39, 119, 235, 215, 231, 226, 93, 23};
    // A divisor of degree ten leaves a remainder of ten bytes, one for each correction codeword.
    EXPECT_EQ(QrCode::RsRemainder(data, QrCode::RsDivisor(10)), expected);
    // One block: data first, then its correction.
    std::vector<uint8_t> whole = data;
    whole.insert(whole.end(), expected.begin(), expected.end());
    EXPECT_EQ(QrCode::InterleaveWithEcc(data, 1, QrEcc::Medium), whole);
    // Doubling 0x80 gives 0x100, which no longer fits a byte and is reduced by the QR field's
    // polynomial 0x11D to 0x1D.
    EXPECT_EQ(QrCode::GfMul(0x80, 2), 0x1D);
    EXPECT_EQ(QrCode::GfMul(0, 0xFF), 0);
}

TEST(QrCode, InterleavingTakesOneCodewordOfEveryBlockInTurnLongBlocksLast)
{
    // 5-Q: two blocks of 15 data codewords, two of 16; 18 correction codewords each.
    std::vector<uint8_t> data(62);
    // Each byte holds its own index, so the output shows directly where a codeword came from. The
    // blocks start at 0, 15, 30 and 46.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i);
    const auto out = QrCode::InterleaveWithEcc(data, 5, QrEcc::Quartile);
    // The 62 data codewords and four times 18 for correction make 134.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(QrCode::TotalCodewords(5)));
    EXPECT_EQ((std::vector<uint8_t>(out.begin(), out.begin() + 4)), (std::vector<uint8_t>{0, 15, 30, 46}));
    // Past the short blocks' end only the long blocks give a codeword.
    EXPECT_EQ((std::vector<uint8_t>(out.begin() + 60, out.begin() + 62)), (std::vector<uint8_t>{45, 61}));
}

TEST(QrCode, CodewordsCarryModeCountDataTerminatorAndPads)
{
    const std::vector<uint8_t> a = {'A'};
    const auto one = QrCode::BuildCodewords(a, 1, QrEcc::Medium).value();
    ASSERT_EQ(one.size(), 16U);
    // 0100 | 00000001 | 01000001 | 0000 -> 0x40 0x14 0x10, then pads.
    EXPECT_EQ((std::vector<uint8_t>(one.begin(), one.begin() + 5)),
              (std::vector<uint8_t>{0x40, 0x14, 0x10, 0xEC, 0x11}));
    // Fourteen bytes fill 1-M to the last nibble: the terminator ends it, no pad byte.
    const std::vector<uint8_t> full(14, 0xFF);
    const auto filled = QrCode::BuildCodewords(full, 1, QrEcc::Medium).value();
    EXPECT_EQ(filled.size(), 16U);
    // Mode, count and 14 bytes take 4 + 8 + 112 = 124 of the 128 bits. The last codeword is
    // therefore the low half of the final 0xFF followed by the four zero bits of the terminator.
    EXPECT_EQ(filled.back(), 0xF0);
}

// Version 1 has no alignment patterns. From version 2 on the first centre is 6 and the last lies
// seven modules from the far edge, 4 * version + 10. Where the spacing is uneven, the odd gap
// comes first: 20, 22, 22 for version 15.
TEST(QrCode, AlignmentCentresFollowTheStandardsTable)
{
    EXPECT_TRUE(QrCode::AlignmentCoordinates(1).empty());
    EXPECT_EQ(QrCode::AlignmentCoordinates(2), (std::vector<int>{6, 18}));
    EXPECT_EQ(QrCode::AlignmentCoordinates(7), (std::vector<int>{6, 22, 38}));
    EXPECT_EQ(QrCode::AlignmentCoordinates(15), (std::vector<int>{6, 26, 48, 70}));
    EXPECT_EQ(QrCode::AlignmentCoordinates(32), (std::vector<int>{6, 34, 60, 86, 112, 138}));
    EXPECT_EQ(QrCode::AlignmentCoordinates(36), (std::vector<int>{6, 24, 50, 76, 102, 128, 154}));
    EXPECT_EQ(QrCode::AlignmentCoordinates(40), (std::vector<int>{6, 30, 58, 86, 114, 142, 170}));
}

// The level bits inside the format are not the enum's numbers: low is 01, medium 00, quartile 11
// and high 10. Medium with mask 0 has only zero data bits, so its value is the fixed pattern that
// is XORed over every format. Version bits carry no such pattern, so 7 can be read straight from
// the front of 0x07C94.
TEST(QrCode, FormatAndVersionBitsMatchTheStandardsTables)
{
    EXPECT_EQ(QrCode::FormatBits(QrEcc::Low, 0), 0b111011111000100);
    EXPECT_EQ(QrCode::FormatBits(QrEcc::Medium, 0), 0b101010000010010);
    EXPECT_EQ(QrCode::FormatBits(QrEcc::Quartile, 0), 0b011010101011111);
    EXPECT_EQ(QrCode::FormatBits(QrEcc::High, 0), 0b001011010001001);
    EXPECT_EQ(QrCode::FormatBits(QrEcc::Medium, 5), 0b100000011001110);
    EXPECT_EQ(QrCode::VersionBits(7), 0x07C94);
    EXPECT_EQ(QrCode::VersionBits(40), 0x28C69);
}

// The format information read back from both copies of a drawn symbol.
int FormatReadBack(const QrCode& code, bool second)
{
    int bits = 0;
    const int n = code.Size();
    // Bit 0 is the lowest. The first copy runs down column 8 and then left along row 8 round the
    // top left finder, stepping over row 6 and column 6, which belong to the timing lines.
    for (int i = 0; i < 15; ++i) {
        bool dark = false;
        if (!second) {
            if (i <= 5)
                dark = code.IsDark(8, i);
            else if (i == 6)
                dark = code.IsDark(8, 7);
            else if (i == 7)
                dark = code.IsDark(8, 8);
            else if (i == 8)
                dark = code.IsDark(7, 8);
            else
                dark = code.IsDark(14 - i, 8);
        } else {
            // The second copy is split: bits 0 to 7 run left from the right edge along row 8, and
            // bits 8 to 14 run down column 8 from n - 7 to the bottom. The module at n - 8 in that
            // column is the dark module and carries no format bit.
            dark = i < 8 ? code.IsDark(n - 1 - i, 8) : code.IsDark(8, n - 15 + i);
        }
        bits |= (dark ? 1 : 0) << i;
    }
    return bits;
}

TEST(QrCode, ASymbolCarriesItsFindersTimingDarkModuleAndFormat)
{
    const auto code =
        QrCode::Encode("upi://pay?pa=zorvan@dev&am=500.0000&tr=DEP00000001", QrEcc::Medium).value();
    const int n = code.Size();
    // Finder rings round the three corners: dark centre, light ring at 2, dark ring at 3.
    for (const auto& [cx, cy] : std::vector<std::pair<int, int>>{{3, 3}, {n - 4, 3}, {3, n - 4}}) {
        EXPECT_TRUE(code.IsDark(cx, cy));
        EXPECT_FALSE(code.IsDark(cx + 2, cy));
        EXPECT_TRUE(code.IsDark(cx, cy + 3));
    }
    // The timing lines are checked only between the finders and their separators, from 8 to n - 9,
    // and are dark at even coordinates.
    for (int i = 8; i < n - 8; ++i) {
        EXPECT_EQ(code.IsDark(i, 6), i % 2 == 0) << i;
        EXPECT_EQ(code.IsDark(6, i), i % 2 == 0) << i;
    }
    EXPECT_TRUE(code.IsDark(8, n - 8));
    EXPECT_EQ(FormatReadBack(code, false), QrCode::FormatBits(QrEcc::Medium, code.Mask()));
    EXPECT_EQ(FormatReadBack(code, true), QrCode::FormatBits(QrEcc::Medium, code.Mask()));
    // Coordinates outside the symbol read as light, so a caller may ask about a neighbour past the
    // edge.
    EXPECT_FALSE(code.IsDark(-1, 0));
    EXPECT_FALSE(code.IsDark(0, n));
}

TEST(QrCode, VersionSevenIsTheFirstWithVersionBlocks)
{
    // Reads one 18-bit version block, three modules wide and six long, lowest bit first. In
    // version 7, with 45 modules a side, bit 4 lies at (35, 1); the mirrored copy swaps the two
    // coordinates.
    const auto read = [](const QrCode& code, bool mirrored) {
        int bits = 0;
        for (int i = 0; i < 18; ++i) {
            const int a = code.Size() - 11 + i % 3;
            const int b = i / 3;
            bits |= (mirrored ? code.IsDark(b, a) : code.IsDark(a, b)) ? 1 << i : 0;
        }
        return bits;
    };
    // Two codewords less than the capacity leave 16 bits, just enough for the 12 of mode and count
    // and the terminator's 4. The version follows from the length, so it is asserted before the
    // blocks are read.
    const auto seven =
        QrCode::Encode(
            std::string(static_cast<std::size_t>(QrCode::DataCodewords(7, QrEcc::Medium) - 2), 'x'),
            QrEcc::Medium)
            .value();
    ASSERT_EQ(seven.Version(), 7);
    EXPECT_EQ(read(seven, false), QrCode::VersionBits(7));
    EXPECT_EQ(read(seven, true), QrCode::VersionBits(7));
}

TEST(QrCode, TheChosenMaskHasTheLowestPenaltyAndTheLowestNumberOnATie)
{
    for (const std::string& text :
         std::vector<std::string>{"hello", "upi://pay?pa=zorvan@dev&am=100.0000", std::string(60, '0')}) {
        const auto best = QrCode::Encode(text, QrEcc::Medium).value();
        // Tries all eight masks by force and compares each with the one Encode chose.
        for (int mask = 0; mask < 8; ++mask) {
            const auto other = QrCode::EncodeWithMask(text, QrEcc::Medium, mask).value();
            // Forcing the chosen mask must give the same symbol module for module, which shows
            // that both ways of encoding draw alike.
            if (mask == best.Mask()) {
                EXPECT_EQ(other.Penalty(), best.Penalty());
                for (int y = 0; y < best.Size(); ++y)
                    for (int x = 0; x < best.Size(); ++x)
                        ASSERT_EQ(other.IsDark(x, y), best.IsDark(x, y));
            } else if (mask < best.Mask()) {
                // A lower mask must be strictly worse, since on a tie it would have been chosen
                // itself. A higher one may be equal.
                EXPECT_GT(other.Penalty(), best.Penalty()) << text << " mask " << mask;
            } else {
                EXPECT_GE(other.Penalty(), best.Penalty()) << text << " mask " << mask;
            }
        }
    }
    // Masks run from 0 to 7, and a number past them gives no code instead of being wrapped into
    // range.
    EXPECT_FALSE(QrCode::EncodeWithMask("x", QrEcc::Medium, 8).has_value());
}

} // namespace
} // namespace Casino::Wallet
