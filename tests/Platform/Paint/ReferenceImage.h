#pragma once
// Compares a capture with its committed reference PNG, for every capture test of the project:
// a pixel counts as differing when any channel, alpha included, is off by more than the channel
// tolerance, and the capture matches while the share of differing pixels stays within the
// allowed share. With CASINO_UPDATE_REFERENCE=1 the reference is written instead and the test is
// skipped with its path. A mismatch writes this run's capture beside the test's temporary files
// and names both.
//
//   CheckAgainstReference(capture, ReferenceDir() / "page1-390x844.png", {40, 0.01});
#include "Platform/Paint/Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Testing {

// The two window sizes every screen is captured at: the phone's and a tall tablet's.
struct CaptureSize
{
    int Width;
    int Height;
    std::string_view Tag;
};
constexpr CaptureSize kPhone{390, 844, "390x844"};
constexpr CaptureSize kTall{720, 1280, "720x1280"};

// Hinting and rasteriser versions move edge pixels: a channel may be this far off (of 255), and
// this share of pixels may differ at all.
struct ReferenceTolerance
{
    int Channel = 40;
    double Share = 0.01;
};

inline bool UpdatingReferences()
{
    const char* flag = std::getenv("CASINO_UPDATE_REFERENCE");
    return flag != nullptr && std::string(flag) == "1";
}

inline long DifferingPixels(const Paint::Surface& a, const Paint::Surface& b, int channelTolerance)
{
    long differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const uint32_t p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                if (std::abs(d) > channelTolerance) {
                    ++differing;
                    break;
                }
            }
        }
    return differing;
}

// A macro's worth of checks in a function: call it as the last step of a test (it may skip).
inline void CheckAgainstReference(const Paint::Surface& capture, const std::filesystem::path& path,
                                  ReferenceTolerance tolerance = {})
{
    if (UpdatingReferences()) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(capture.WritePng(path.string())) << "could not write " << path;
        GTEST_SKIP() << "wrote " << path;
    }
    const auto reference = Paint::Surface::ReadPng(path.string());
    ASSERT_TRUE(reference.has_value()) << "missing " << path << " (run with CASINO_UPDATE_REFERENCE=1)";
    ASSERT_EQ(reference->Width(), capture.Width()) << path;
    ASSERT_EQ(reference->Height(), capture.Height()) << path;
    const double share = static_cast<double>(DifferingPixels(capture, *reference, tolerance.Channel)) /
                         (static_cast<double>(capture.Width()) * capture.Height());
    if (share > tolerance.Share) {
        const auto actual = std::filesystem::path(::testing::TempDir()) / path.filename();
        (void)capture.WritePng(actual.string());
        ADD_FAILURE() << share * 100 << "% of pixels differ from " << path << "; this run's capture is "
                      << actual;
    }
}

} // namespace Platform::Testing
