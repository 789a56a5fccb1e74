#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Wallet {

// Error-correction levels, by how much of a symbol may be lost: about 7, 15, 25 and 30 %.
enum class QrEcc : int32_t
{
    Low = 0,
    Medium = 1,
    Quartile = 2,
    High = 3,
};

// A QR code symbol (Model 2) of a text in one byte-mode segment, immutable once built.
//
// Encoding follows the standard's order: choose the smallest version whose data capacity holds
// the bytes, write mode, count, bytes, terminator and pad codewords, split them into blocks with
// Reed-Solomon error correction over GF(2^8) (0x11D) and interleave them, draw the function
// patterns, place the codewords in the two-column zigzag, then try all eight masks and keep the
// one with the lowest penalty (the lower number on a tie).
class QrCode
{
public:
    static constexpr int kMinVersion = 1;
    static constexpr int kMaxVersion = 40;

    // The two-bit level indicator of the format information, by QrEcc.
    static constexpr std::array<int, 4> FormatEccBits = {1, 0, 3, 2};
    // Error-correction codewords per block and block counts, by [QrEcc][version]; entry 0 unused.
    static const std::array<std::array<int8_t, 41>, 4> EccPerBlock;
    static const std::array<std::array<int8_t, 41>, 4> BlockCount;

    // None for an empty text, or when its UTF-8 bytes do not fit version 40 at that level.
    [[nodiscard]] static std::optional<QrCode> Encode(std::string_view text, QrEcc ecc);

    [[nodiscard]] int Version() const { return _version; }
    // Modules per side: 4 x Version + 17.
    [[nodiscard]] int Size() const { return _size; }
    [[nodiscard]] int Mask() const { return _mask; }
    // False outside the symbol.
    [[nodiscard]] bool IsDark(int x, int y) const;

    // --- the steps of an encoding, each a pure function (open to their tests)
    // The smallest version whose data capacity holds byteCount bytes; none past version 40.
    [[nodiscard]] static std::optional<int> ChooseVersion(std::size_t byteCount, QrEcc ecc);
    [[nodiscard]] static int RawDataModules(int version);
    [[nodiscard]] static int TotalCodewords(int version);
    [[nodiscard]] static int DataCodewords(int version, QrEcc ecc);
    [[nodiscard]] static int CharCountBits(int version);
    // Mode, count, data, terminator, pad: exactly DataCodewords bytes, or none.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> BuildCodewords(std::span<const uint8_t> data,
                                                                            int version, QrEcc ecc);
    [[nodiscard]] static std::vector<uint8_t> InterleaveWithEcc(std::span<const uint8_t> data, int version,
                                                                QrEcc ecc);
    // The generator polynomial of that degree, highest degree first, without its leading 1.
    [[nodiscard]] static std::vector<uint8_t> RsDivisor(int degree);
    [[nodiscard]] static std::vector<uint8_t> RsRemainder(std::span<const uint8_t> data,
                                                          std::span<const uint8_t> divisor);
    [[nodiscard]] static uint8_t GfMul(uint8_t x, uint8_t y);
    [[nodiscard]] static std::vector<int> AlignmentCoordinates(int version);
    // The 15 format bits (with BCH and the 0x5412 mask) and the 18 version bits.
    [[nodiscard]] static int FormatBits(QrEcc ecc, int mask);
    [[nodiscard]] static int VersionBits(int version);
    // The symbol with a given mask instead of the best one (to check the penalty rules).
    [[nodiscard]] static std::optional<QrCode> EncodeWithMask(std::string_view text, QrEcc ecc, int mask);
    // The penalty of this symbol as drawn.
    [[nodiscard]] int Penalty() const;

private:
    class Canvas;
    QrCode(int version, int mask, std::vector<bool> modules);
    [[nodiscard]] static std::optional<QrCode> Build(std::string_view text, QrEcc ecc,
                                                     std::optional<int> mask);

    int _version;
    int _size;
    int _mask;
    std::vector<bool> _modules;
};

} // namespace Casino::Wallet
