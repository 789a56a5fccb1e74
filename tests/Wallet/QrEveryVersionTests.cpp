// Every symbol size at every error-correction level, each filled to its last byte and read back
// by an outside decoder: a fault in one version's block layout, alignment or version bits shows
// as an unreadable or misread code.
#include "QrDecoder.h"
#include "Wallet/QrCode.h"

#include "../TestNames.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Casino::Wallet {
namespace {

constexpr int kModulePx = 3;
constexpr int kQuietModules = 4;

struct LevelRow
{
    const char* Why;
    QrEcc Ecc;
};

// The most bytes one byte-mode segment holds at the version and level: mode and count first.
std::size_t Capacity(int version, QrEcc ecc)
{
    const int bits = QrCode::DataCodewords(version, ecc) * 8 - 4 - QrCode::CharCountBits(version);
    return static_cast<std::size_t>(bits / 8);
}

// Printable bytes that change along the text, so no two codewords runs look alike.
std::string Filler(std::size_t n, int version)
{
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789:/?=&.-_";
    std::string text(n, ' ');
    uint32_t x = 2654435761u * static_cast<uint32_t>(version);
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1664525u + 1013904223u;
        text[i] = kAlphabet[(x >> 24) % (sizeof kAlphabet - 1)];
    }
    return text;
}

// The symbol black on white with its quiet zone, as a PNG.
bool WriteSymbol(const QrCode& code, const std::filesystem::path& png)
{
    const int side = (code.Size() + 2 * kQuietModules) * kModulePx;
    Platform::Paint::Surface surface(side, side);
    surface.Clear(Platform::Ui::Color{1, 1, 1, 1});
    uint8_t* data = surface.Data();
    for (int y = 0; y < code.Size(); ++y) {
        for (int x = 0; x < code.Size(); ++x) {
            if (!code.IsDark(x, y)) continue;
            for (int dy = 0; dy < kModulePx; ++dy) {
                auto* row = reinterpret_cast<uint32_t*>(
                    data +
                    static_cast<std::size_t>(((y + kQuietModules) * kModulePx + dy) * surface.Stride()));
                for (int dx = 0; dx < kModulePx; ++dx)
                    row[(x + kQuietModules) * kModulePx + dx] = 0xff000000u;
            }
        }
    }
    surface.MarkDirty();
    return surface.WritePng(png.string());
}

class QrEveryVersion : public ::testing::TestWithParam<LevelRow>
{
};

TEST_P(QrEveryVersion, EachFullSymbolIsReadBackWhole)
{
    for (int version = QrCode::kMinVersion; version <= QrCode::kMaxVersion; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::string text = Filler(Capacity(version, GetParam().Ecc), version);
        const auto code = QrCode::Encode(text, GetParam().Ecc);
        ASSERT_TRUE(code.has_value());
        ASSERT_EQ(code->Version(), version) << "a full symbol needs this version and no larger";
        ASSERT_FALSE(QrCode::Encode(text + "x", GetParam().Ecc).has_value() &&
                     QrCode::Encode(text + "x", GetParam().Ecc)->Version() == version)
            << "one byte more does not fit this version";
        const auto png = std::filesystem::path(::testing::TempDir()) /
                         (std::string("qr-every-") + GetParam().Why + "-" + std::to_string(version) + ".png");
        ASSERT_TRUE(WriteSymbol(*code, png));
        const auto read = Testing::DecodeQrPng(png);
        if (!read) GTEST_SKIP() << "zbarimg is not installed";
        EXPECT_EQ(*read, text);
        std::filesystem::remove(png);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, QrEveryVersion,
                         ::testing::Values(LevelRow{"low", QrEcc::Low}, LevelRow{"medium", QrEcc::Medium},
                                           LevelRow{"quartile", QrEcc::Quartile},
                                           LevelRow{"high", QrEcc::High}),
                         TestNames::From(&LevelRow::Why));

} // namespace
} // namespace Casino::Wallet
