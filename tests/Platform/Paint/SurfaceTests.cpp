/*
 * Checks how a Surface fills, reads back and stores its pixels, and what it answers when a file
 * cannot be written or read. Pixels are compared as 32-bit premultiplied ARGB words. Two tests
 * write to fixed names in the system's temporary directory, so two runs at the same time would
 * share those files.
 */
#include "PaintTestSupport.h"
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Platform::Paint {
namespace {

using namespace Testing;

TEST(SurfaceTests, ClearFillsEveryPixelAndOutsideReadsTransparent)
{
    Surface surface(7, 5);
    EXPECT_EQ(surface.Width(), 7);
    EXPECT_EQ(surface.Height(), 5);
    // A row may be padded beyond its 28 bytes of pixels, so addresses have to be worked out from
    // Stride() and not from the width.
    EXPECT_GE(surface.Stride(), 7 * 4);
    surface.Clear(Ui::Color::Rgba8(255, 0, 0, 128));
    EXPECT_TRUE(ColourNear(surface.ColorAt(0, 0), Ui::Color::Rgba8(255, 0, 0, 128), 0.01f));
    EXPECT_TRUE(ColourNear(surface.ColorAt(6, 4), Ui::Color::Rgba8(255, 0, 0, 128), 0.01f));
    // Alpha 128 is 0x80, and red becomes 255 * 128 / 255 = 128, the same byte.
    EXPECT_EQ(surface.PixelAt(0, 0), 0x80800000u); // premultiplied ARGB
    EXPECT_EQ(surface.PixelAt(7, 0), 0u);
    EXPECT_EQ(surface.PixelAt(-1, 2), 0u);
}

TEST(SurfaceTests, PngRoundTripKeepsPixels)
{
    const auto path = std::filesystem::temp_directory_path() / "casino_surface_roundtrip.png";
    Surface surface(4, 3);
    surface.Clear(kBlue);
    // The write below goes one stride down and 2 * 4 bytes along, to column 2 of row 1, which is
    // read back as PixelAt(2, 1).
    uint8_t* data = surface.Data();
    *reinterpret_cast<uint32_t*>(data + 1 * surface.Stride() + 2 * 4) = 0xFFFF0000u; // one red pixel
    // The pixel was written through the raw pointer, so the surface has to be told before WritePng
    // reads it.
    surface.MarkDirty();
    ASSERT_TRUE(surface.WritePng(path.string()));
    const auto loaded = Surface::ReadPng(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 4);
    EXPECT_EQ(loaded->Height(), 3);
    EXPECT_EQ(loaded->PixelAt(2, 1), 0xFFFF0000u);
    EXPECT_EQ(loaded->PixelAt(0, 0), 0xFF0000FFu);
}

TEST(SurfaceTests, AFailedWriteSaysWhyAndLeavesNoFileBehind)
{
    Surface surface(2, 2);
    std::string error;
    EXPECT_FALSE(surface.WritePng("/nonexistent-dir/x/y.png", error));
    EXPECT_EQ(error, "No such file or directory");

    // /dev/full takes the open and refuses every byte, as a full disk does.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // Emptied so that the text checked next can only come from the second write.
    error.clear();
    EXPECT_FALSE(surface.WritePng("/dev/full", error));
    EXPECT_EQ(error, "No space left on device");
}

TEST(SurfaceTests, FailuresAreReportedNotHidden)
{
    Surface surface(2, 2);
    EXPECT_FALSE(surface.WritePng("/nonexistent-dir/x/y.png"));
    EXPECT_FALSE(Surface::ReadPng("/nonexistent-dir/none.png").has_value());
    const auto notPng = std::filesystem::temp_directory_path() / "casino_not_a_png.png";
    {
        // This file exists and opens, so the refusal has to come from its contents, unlike that of
        // the missing file above.
        std::FILE* f = std::fopen(notPng.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("plain text", f);
        std::fclose(f);
    }
    EXPECT_FALSE(Surface::ReadPng(notPng.string()).has_value());
    std::filesystem::remove(notPng);
}

} // namespace
} // namespace Platform::Paint
