#pragma once

#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/SceneCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace Casino::AppLevel {

// The window's size and the larger phone every table is captured at.
inline auto CaptureSizes()
{
    return ::testing::Values(WindowSize{"390x844", 390, 844}, WindowSize{"720x1280", 720, 1280});
}

// One game's captures at a size of CaptureSizes(): each scene compared with
// tests/app/reference/"<game>-<scene>-<size>.png".
//
//   INSTANTIATE_TEST_SUITE_P(Sizes, HiloCapture, CaptureSizes(), TestNames::From(&WindowSize::Tag));
class TableCapture : public ::testing::TestWithParam<WindowSize>
{
protected:
    explicit TableCapture(std::string game) : _game(std::move(game)) {}

    // The app at this row's size. No bot wins while the table is taken: a social line stays the
    // seeded one.
    [[nodiscard]] AppFixtureOptions Options() const
    {
        AppFixtureOptions options;
        options.Width = GetParam().Width;
        options.Height = GetParam().Height;
        options.ServerOptions = {"--feed-bot-ms", "0"};
        return options;
    }
    void Check(AppFixture& app, const std::string& scene) const
    {
        CheckScene(app, std::filesystem::path(__FILE__).parent_path().parent_path() / "reference", _game,
                   scene, GetParam().Tag);
    }
    // A scene with a wheel still turning: the frame it is caught in moves with the network's pace,
    // so a few percent of the pixels (the wheel's) may differ; a layout fault differs more.
    void CheckTurning(AppFixture& app, const std::string& scene) const
    {
        CheckScene(app, std::filesystem::path(__FILE__).parent_path().parent_path() / "reference", _game,
                   scene, GetParam().Tag, Platform::Testing::ReferenceTolerance{40, 0.04});
    }

private:
    std::string _game;
};

} // namespace Casino::AppLevel
