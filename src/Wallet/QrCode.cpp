#include "Wallet/QrCode.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Casino::Wallet {

namespace {

constexpr int kModeByte = 0x4;
constexpr int kModeBits = 4;
constexpr int kTerminatorBits = 4;
constexpr uint8_t kPadA = 0xEC;
constexpr uint8_t kPadB = 0x11;
constexpr int kGfReducer = 0x11D;
constexpr int kFormatGenerator = 0x537;
constexpr int kFormatXor = 0x5412;
constexpr int kVersionGenerator = 0x1F25;
constexpr int kMaskCount = 8;
constexpr int kFirstVersionWithLongCount = 10;
constexpr int kFirstVersionWithVersionBits = 7;
constexpr int kAlignmentStepOfVersion32 = 26;

// Penalty weights.
constexpr int kRunMin = 5;
constexpr int kRunBase = 3;
constexpr int kBlockScore = 3;
constexpr int kFinderScore = 40;
constexpr int kBalanceStep = 5;
constexpr int kBalanceScore = 10;

constexpr std::array<bool, 7> kFinderLike = {true, false, true, true, true, false, true};
constexpr int kFinderQuiet = 4;

int Index(QrEcc ecc)
{
    return static_cast<int>(ecc);
}

// A byte array of a fixed capacity in bits; bits past the capacity are dropped.
class BitBuffer
{
public:
    explicit BitBuffer(int capacityBits)
        : _capacity(capacityBits), _bytes(static_cast<std::size_t>((capacityBits + 7) / 8), 0)
    {
    }

    void Append(uint32_t value, int bitCount)
    {
        for (int i = bitCount - 1; i >= 0; --i) {
            if (_length >= _capacity) return;
            if (((value >> i) & 1U) != 0U)
                _bytes[static_cast<std::size_t>(_length / 8)] |= static_cast<uint8_t>(0x80U >> (_length % 8));
            ++_length;
        }
    }
    [[nodiscard]] int Length() const { return _length; }
    [[nodiscard]] std::vector<uint8_t> ToBytes() && { return std::move(_bytes); }

private:
    int _capacity;
    int _length = 0;
    std::vector<uint8_t> _bytes;
};

} // namespace

// clang-format off
const std::array<std::array<int8_t, 41>, 4> QrCode::EccPerBlock = {{
    {0, 7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28, 28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26, 26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {0, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30, 28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {0, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28, 30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};
const std::array<std::array<int8_t, 41>, 4> QrCode::BlockCount = {{
    {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8, 8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {0, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16, 17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {0, 1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20, 23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {0, 1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25, 25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
}};
// clang-format on

// The working grid of one encoding: modules and which of them belong to function patterns.
class QrCode::Canvas
{
public:
    explicit Canvas(int version)
        : _version(version), _size(version * 4 + 17),
          _modules(static_cast<std::size_t>(_size * _size), false),
          _isFunction(static_cast<std::size_t>(_size * _size), false)
    {
    }

    [[nodiscard]] int Size() const { return _size; }
    [[nodiscard]] bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < _size && y < _size; }
    [[nodiscard]] bool Get(int x, int y) const { return _modules[At(x, y)]; }
    void Set(int x, int y, bool dark, bool function)
    {
        _modules[At(x, y)] = dark;
        if (function) _isFunction[At(x, y)] = true;
    }

    void DrawFunctionPatterns()
    {
        for (int i = 0; i < _size; ++i) {
            Set(6, i, i % 2 == 0, true);
            Set(i, 6, i % 2 == 0, true);
        }
        DrawFinder(3, 3);
        DrawFinder(_size - 4, 3);
        DrawFinder(3, _size - 4);
        const std::vector<int> at = AlignmentCoordinates(_version);
        const std::size_t last = at.empty() ? 0 : at.size() - 1;
        for (std::size_t i = 0; i < at.size(); ++i) {
            for (std::size_t j = 0; j < at.size(); ++j) {
                // The three corners already hold finders.
                if ((i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0)) continue;
                DrawAlignment(at[i], at[j]);
            }
        }
        DrawFormatBits(QrEcc::Low, 0, true);
        DrawVersionBits();
    }

    // The zigzag: column pairs from the right, skipping the timing column, alternately upwards
    // and downwards, right module before left.
    void DrawCodewords(std::span<const uint8_t> codewords)
    {
        const std::size_t bits = codewords.size() * 8;
        std::size_t i = 0;
        for (int right = _size - 1; right >= 1; right -= 2) {
            if (right == 6) right = 5;
            const bool upward = ((right + 1) & 2) == 0;
            for (int vert = 0; vert < _size; ++vert) {
                const int y = upward ? _size - 1 - vert : vert;
                for (int j = 0; j < 2; ++j) {
                    const int x = right - j;
                    if (_isFunction[At(x, y)] || i >= bits) continue;
                    _modules[At(x, y)] = ((codewords[i / 8] >> (7 - static_cast<int>(i % 8))) & 1) != 0;
                    ++i;
                }
            }
        }
    }

    // Each mask is applied, scored and applied again (which undoes it) on this one canvas.
    int ApplyBestMask(QrEcc ecc)
    {
        int best = 0;
        int bestPenalty = std::numeric_limits<int>::max();
        for (int mask = 0; mask < kMaskCount; ++mask) {
            ApplyMask(mask);
            DrawFormatBits(ecc, mask, false);
            const int penalty = Penalty();
            if (penalty < bestPenalty) {
                bestPenalty = penalty;
                best = mask;
            }
            ApplyMask(mask);
        }
        ApplyFixedMask(ecc, best);
        return best;
    }

    void ApplyFixedMask(QrEcc ecc, int mask)
    {
        ApplyMask(mask);
        DrawFormatBits(ecc, mask, false);
    }

    void ApplyMask(int mask)
    {
        for (int y = 0; y < _size; ++y) {
            for (int x = 0; x < _size; ++x) {
                if (_isFunction[At(x, y)]) continue;
                if (MaskHolds(mask, x, y)) _modules[At(x, y)] = !_modules[At(x, y)];
            }
        }
    }

    [[nodiscard]] int Penalty() const
    {
        int total = 0;
        // Runs along every row and column.
        for (int line = 0; line < _size; ++line) {
            total += RunPenalty(line, true);
            total += RunPenalty(line, false);
        }
        // 2 x 2 blocks of one colour, overlapping ones counted apart.
        for (int y = 0; y + 1 < _size; ++y) {
            for (int x = 0; x + 1 < _size; ++x) {
                const bool c = Get(x, y);
                if (c == Get(x + 1, y) && c == Get(x, y + 1) && c == Get(x + 1, y + 1)) total += kBlockScore;
            }
        }
        // Finder-like patterns, both directions.
        for (int y = 0; y < _size; ++y) {
            for (int x = 0; x < _size; ++x) {
                if (MatchesFinderLike(x, y, true)) total += kFinderScore;
                if (MatchesFinderLike(x, y, false)) total += kFinderScore;
            }
        }
        // Balance of dark and light.
        const auto dark = static_cast<int>(std::count(_modules.begin(), _modules.end(), true));
        const int percent = 100 * dark / (_size * _size);
        total += (std::abs(percent - 50) / kBalanceStep) * kBalanceScore;
        return total;
    }

    [[nodiscard]] std::vector<bool> Take() && { return std::move(_modules); }

private:
    [[nodiscard]] std::size_t At(int x, int y) const { return static_cast<std::size_t>(x + y * _size); }

    void DrawFinder(int cx, int cy)
    {
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const int distance = std::max(std::abs(dx), std::abs(dy));
                if (InBounds(cx + dx, cy + dy)) Set(cx + dx, cy + dy, distance != 2 && distance != 4, true);
            }
        }
    }

    void DrawAlignment(int cx, int cy)
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                Set(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1, true);
    }

    void DrawFormatBits(QrEcc ecc, int mask, bool reserveOnly)
    {
        const int bits = reserveOnly ? 0 : FormatBits(ecc, mask);
        const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
        for (int i = 0; i <= 5; ++i)
            Set(8, i, bit(i), true);
        Set(8, 7, bit(6), true);
        Set(8, 8, bit(7), true);
        Set(7, 8, bit(8), true);
        for (int i = 9; i < 15; ++i)
            Set(14 - i, 8, bit(i), true);
        for (int i = 0; i < 8; ++i)
            Set(_size - 1 - i, 8, bit(i), true);
        for (int i = 8; i < 15; ++i)
            Set(8, _size - 15 + i, bit(i), true);
        Set(8, _size - 8, !reserveOnly, true);
    }

    void DrawVersionBits()
    {
        if (_version < kFirstVersionWithVersionBits) return;
        const int bits = VersionBits(_version);
        for (int i = 0; i < 18; ++i) {
            const bool dark = ((bits >> i) & 1) != 0;
            const int a = _size - 11 + i % 3;
            const int b = i / 3;
            Set(a, b, dark, true);
            Set(b, a, dark, true);
        }
    }

    [[nodiscard]] static bool MaskHolds(int mask, int x, int y)
    {
        switch (mask) {
        case 0:
            return (x + y) % 2 == 0;
        case 1:
            return y % 2 == 0;
        case 2:
            return x % 3 == 0;
        case 3:
            return (x + y) % 3 == 0;
        case 4:
            return (y / 2 + x / 3) % 2 == 0;
        case 5:
            return (x * y % 2) + (x * y % 3) == 0;
        case 6:
            return ((x * y % 2) + (x * y % 3)) % 2 == 0;
        case 7:
            return (((x + y) % 2) + (x * y % 3)) % 2 == 0;
        default:
            return false;
        }
    }

    [[nodiscard]] int RunPenalty(int line, bool horizontal) const
    {
        int total = 0;
        int run = 0;
        bool colour = false;
        for (int i = 0; i < _size; ++i) {
            const bool c = horizontal ? Get(i, line) : Get(line, i);
            if (i > 0 && c == colour) {
                ++run;
            } else {
                if (run >= kRunMin) total += kRunBase + (run - kRunMin);
                colour = c;
                run = 1;
            }
        }
        if (run >= kRunMin) total += kRunBase + (run - kRunMin);
        return total;
    }

    // Outside the symbol is not light, so a pattern at the edge scores only through its inner side.
    [[nodiscard]] bool LightAt(int x, int y) const { return InBounds(x, y) && !Get(x, y); }

    [[nodiscard]] bool MatchesFinderLike(int x, int y, bool horizontal) const
    {
        if (!SequenceAt(x, y, horizontal)) return false;
        const int dx = horizontal ? 1 : 0;
        const int dy = horizontal ? 0 : 1;
        bool before = true;
        bool after = true;
        for (int k = 1; k <= kFinderQuiet; ++k) {
            before = before && LightAt(x - dx * k, y - dy * k);
            after = after && LightAt(x + dx * (6 + k), y + dy * (6 + k));
        }
        return before || after;
    }

    [[nodiscard]] bool SequenceAt(int x, int y, bool horizontal) const
    {
        for (std::size_t k = 0; k < kFinderLike.size(); ++k) {
            const int px = horizontal ? x + static_cast<int>(k) : x;
            const int py = horizontal ? y : y + static_cast<int>(k);
            if (!InBounds(px, py) || Get(px, py) != kFinderLike[k]) return false;
        }
        return true;
    }

    int _version;
    int _size;
    std::vector<bool> _modules;
    std::vector<bool> _isFunction;
};

QrCode::QrCode(int version, int mask, std::vector<bool> modules)
    : _version(version), _size(version * 4 + 17), _mask(mask), _modules(std::move(modules))
{
}

bool QrCode::IsDark(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _size || y >= _size) return false;
    return _modules[static_cast<std::size_t>(x + y * _size)];
}

std::optional<QrCode> QrCode::Encode(std::string_view text, QrEcc ecc)
{
    return Build(text, ecc, std::nullopt);
}

std::optional<QrCode> QrCode::EncodeWithMask(std::string_view text, QrEcc ecc, int mask)
{
    if (mask < 0 || mask >= kMaskCount) return std::nullopt;
    return Build(text, ecc, mask);
}

std::optional<QrCode> QrCode::Build(std::string_view text, QrEcc ecc, std::optional<int> mask)
{
    // 1. The text's UTF-8 bytes, one byte-mode segment, no ECI.
    if (text.empty()) return std::nullopt;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // 2.
    const std::optional<int> version = ChooseVersion(bytes.size(), ecc);
    if (!version) return std::nullopt;
    // 3.
    const std::optional<std::vector<uint8_t>> data = BuildCodewords(bytes, *version, ecc);
    if (!data) return std::nullopt;
    // 4.
    const std::vector<uint8_t> codewords = InterleaveWithEcc(*data, *version, ecc);
    // 5. and 6.
    Canvas canvas(*version);
    canvas.DrawFunctionPatterns();
    canvas.DrawCodewords(codewords);
    // 7. to 10.
    int chosen = 0;
    if (mask)
        canvas.ApplyFixedMask(ecc, chosen = *mask);
    else
        chosen = canvas.ApplyBestMask(ecc);
    return QrCode(*version, chosen, std::move(canvas).Take());
}

std::optional<int> QrCode::ChooseVersion(std::size_t byteCount, QrEcc ecc)
{
    for (int v = kMinVersion; v <= kMaxVersion; ++v) {
        const std::size_t header = static_cast<std::size_t>(kModeBits + CharCountBits(v));
        if (header + 8 * byteCount <= static_cast<std::size_t>(8 * DataCodewords(v, ecc))) return v;
    }
    return std::nullopt;
}

int QrCode::RawDataModules(int version)
{
    int result = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int a = version / 7 + 2;
        result -= (25 * a - 10) * a - 55;
        if (version >= kFirstVersionWithVersionBits) result -= 36;
    }
    return result;
}

int QrCode::TotalCodewords(int version)
{
    return RawDataModules(version) / 8;
}

int QrCode::DataCodewords(int version, QrEcc ecc)
{
    const auto e = static_cast<std::size_t>(Index(ecc));
    const auto v = static_cast<std::size_t>(version);
    return TotalCodewords(version) - EccPerBlock[e][v] * BlockCount[e][v];
}

int QrCode::CharCountBits(int version)
{
    return version < kFirstVersionWithLongCount ? 8 : 16;
}

std::optional<std::vector<uint8_t>> QrCode::BuildCodewords(std::span<const uint8_t> data, int version,
                                                           QrEcc ecc)
{
    const int capacity = 8 * DataCodewords(version, ecc);
    BitBuffer buffer(capacity);
    buffer.Append(kModeByte, kModeBits);
    buffer.Append(static_cast<uint32_t>(data.size()), CharCountBits(version));
    for (const uint8_t b : data)
        buffer.Append(b, 8);
    buffer.Append(0, std::min(kTerminatorBits, capacity - buffer.Length()));
    buffer.Append(0, (8 - buffer.Length() % 8) % 8);
    for (bool first = true; buffer.Length() < capacity; first = !first)
        buffer.Append(first ? kPadA : kPadB, 8);
    if (buffer.Length() != capacity) return std::nullopt;
    return std::move(buffer).ToBytes();
}

std::vector<uint8_t> QrCode::InterleaveWithEcc(std::span<const uint8_t> data, int version, QrEcc ecc)
{
    const auto e = static_cast<std::size_t>(Index(ecc));
    const auto v = static_cast<std::size_t>(version);
    const int blocks = BlockCount[e][v];
    const int eccLength = EccPerBlock[e][v];
    const int raw = TotalCodewords(version);
    const int shortBlocks = blocks - raw % blocks;
    const int shortLength = raw / blocks;
    const std::vector<uint8_t> divisor = RsDivisor(eccLength);

    // Each block: its data, a gap in the short ones, then its error correction.
    std::vector<std::vector<uint8_t>> split;
    std::size_t k = 0;
    for (int i = 0; i < blocks; ++i) {
        const std::size_t length =
            static_cast<std::size_t>(shortLength - eccLength + (i < shortBlocks ? 0 : 1));
        std::vector<uint8_t> block(data.begin() + static_cast<std::ptrdiff_t>(k),
                                   data.begin() + static_cast<std::ptrdiff_t>(k + length));
        k += length;
        const std::vector<uint8_t> correction = RsRemainder(block, divisor);
        if (i < shortBlocks) block.push_back(0);
        block.insert(block.end(), correction.begin(), correction.end());
        split.push_back(std::move(block));
    }
    // Column by column, skipping the short blocks' gap.
    std::vector<uint8_t> result;
    result.reserve(static_cast<std::size_t>(raw));
    for (std::size_t i = 0; i < split[0].size(); ++i) {
        for (std::size_t j = 0; j < split.size(); ++j) {
            if (i != static_cast<std::size_t>(shortLength - eccLength) || static_cast<int>(j) >= shortBlocks)
                result.push_back(split[j][i]);
        }
    }
    return result;
}

std::vector<uint8_t> QrCode::RsDivisor(int degree)
{
    std::vector<uint8_t> result(static_cast<std::size_t>(degree), 0);
    if (degree <= 0) return result;
    result.back() = 1;
    // The product (x - a^0)(x - a^1)...(x - a^(degree-1)), leading term dropped.
    uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (std::size_t j = 0; j < result.size(); ++j) {
            result[j] = GfMul(result[j], root);
            if (j + 1 < result.size()) result[j] ^= result[j + 1];
        }
        root = GfMul(root, 2);
    }
    return result;
}

std::vector<uint8_t> QrCode::RsRemainder(std::span<const uint8_t> data, std::span<const uint8_t> divisor)
{
    std::vector<uint8_t> result(divisor.size(), 0);
    for (const uint8_t b : data) {
        const uint8_t factor = b ^ (result.empty() ? 0 : result.front());
        if (result.empty()) continue;
        std::rotate(result.begin(), result.begin() + 1, result.end());
        result.back() = 0;
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] ^= GfMul(divisor[i], factor);
    }
    return result;
}

uint8_t QrCode::GfMul(uint8_t x, uint8_t y)
{
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        z = (z << 1) ^ ((z >> 7) * kGfReducer);
        z ^= ((y >> i) & 1) * x;
    }
    return static_cast<uint8_t>(z);
}

std::vector<int> QrCode::AlignmentCoordinates(int version)
{
    if (version < 2) return {};
    const int count = version / 7 + 2;
    const int step =
        version == 32 ? kAlignmentStepOfVersion32 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    std::vector<int> result(static_cast<std::size_t>(count));
    result[0] = 6;
    for (int i = count - 1, position = version * 4 + 10; i >= 1; --i, position -= step)
        result[static_cast<std::size_t>(i)] = position;
    return result;
}

int QrCode::FormatBits(QrEcc ecc, int mask)
{
    const int data = FormatEccBits[static_cast<std::size_t>(Index(ecc))] << 3 | mask;
    int remainder = data;
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * kFormatGenerator);
    return ((data << 10) | (remainder & 0x3FF)) ^ kFormatXor;
}

int QrCode::VersionBits(int version)
{
    int remainder = version;
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * kVersionGenerator);
    return (version << 12) | (remainder & 0xFFF);
}

int QrCode::Penalty() const
{
    // The symbol as a canvas again: every module counts, function patterns included.
    Canvas canvas(_version);
    for (int y = 0; y < _size; ++y)
        for (int x = 0; x < _size; ++x)
            canvas.Set(x, y, IsDark(x, y), false);
    return canvas.Penalty();
}

} // namespace Casino::Wallet
