/*
 * Paints each world's backdrop at three moments and compares the picture with a stored image. Each
 * case builds a fresh stage, runs it to its moment, checks that the surface was painted, then
 * looks up the reference by slug, tag and stage size. Since the moments are reached by running
 * fixed lengths of time, changing a duration changes the picture that is compared.
 */
#include "Games/SlotsLantern/SlotsBackdropStage.h"
#include "Platform/Paint/ReferenceImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;
using Testing::BackdropStage;

// Taken from this source file's own path as the compiler saw it, so the images are looked for
// beside the source and not beside the test binary.
std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

// The moments a scene is held at: its first pose, a spin armed after some seconds of drift, and
// a Max win's flare half spent, each reached frame by frame at 60 fps as a screen reaches it.
enum class Moment
{
    Start,
    Charged,
    Flaring
};

// World and At decide what is painted; Slug and Tag only name the image and the test. The two
// views do not own their text, so they need strings that outlive the case, as literals do.
struct CaptureCase
{
    SlotsWorld World;
    std::string_view Slug;
    Moment At;
    std::string_view Tag;
};

class SlotsBackdropCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(SlotsBackdropCapture, PaintsEachSceneAsItsReference)
{
    const CaptureCase& row = GetParam();
    // Moment::Start enters neither branch below, so the stage is compared as built.
    BackdropStage stage(row.World);
    if (row.At == Moment::Charged) {
        stage.Run(1.5f);
        stage.Backdrop->Charge();
        // Charge needs frames after it to show: 0.1 s is 6 frames at 60 fps, after 90 frames of
        // drift.
        stage.Run(0.1f);
    }
    if (row.At == Moment::Flaring) {
        stage.Run(2.5f);
        stage.Backdrop->Charge();
        // The flare follows the charge with no frame between them, then runs for 0.4 s, or 24
        // frames.
        stage.Backdrop->Flare(HeatTier::Max);
        stage.Run(0.4f);
    }
    // An unpainted centre ends the test here, before the surface reaches the comparison.
    ASSERT_GT(stage.Surface().ColorAt(stage.Surface().Width() / 2, stage.Surface().Height() / 2).A, 0.99f);
    // Gives names such as slots-backdrop-courtyard-start-, then width x height. Changing a slug, a
    // tag or the stage size therefore points the case at another file.
    const std::string file = "slots-backdrop-" + std::string(row.Slug) + "-" + std::string(row.Tag) + "-" +
                             std::to_string(Testing::kStageWidth) + "x" +
                             std::to_string(Testing::kStageHeight) + ".png";
    Platform::Testing::CheckAgainstReference(stage.Surface(), ReferenceDir() / file);
}

// Joins slug and tag with an underscore, as in courtyard_start, because GoogleTest accepts only
// letters, digits and underscores in these names. Each pair must be unique.
std::string CaseName(const ::testing::TestParamInfo<CaptureCase>& info)
{
    return std::string(info.param.Slug) + "_" + std::string(info.param.Tag);
}

constexpr CaptureCase Cases(SlotsWorld world, std::string_view slug, Moment at, std::string_view tag)
{
    return {world, slug, at, tag};
}

// Six worlds at three moments make 18 cases; another world needs its own three rows, each with a
// reference image.
INSTANTIATE_TEST_SUITE_P(
    Worlds, SlotsBackdropCapture,
    ::testing::Values(Cases(SlotsWorld::LanternNights, "courtyard", Moment::Start, "start"),
                      Cases(SlotsWorld::LanternNights, "courtyard", Moment::Charged, "charged"),
                      Cases(SlotsWorld::LanternNights, "courtyard", Moment::Flaring, "flare"),
                      Cases(SlotsWorld::Volt77, "substation", Moment::Start, "start"),
                      Cases(SlotsWorld::Volt77, "substation", Moment::Charged, "charged"),
                      Cases(SlotsWorld::Volt77, "substation", Moment::Flaring, "flare"),
                      Cases(SlotsWorld::FruitBazaar, "bazaar", Moment::Start, "start"),
                      Cases(SlotsWorld::FruitBazaar, "bazaar", Moment::Charged, "charged"),
                      Cases(SlotsWorld::FruitBazaar, "bazaar", Moment::Flaring, "flare"),
                      Cases(SlotsWorld::RanisJewels, "vault", Moment::Start, "start"),
                      Cases(SlotsWorld::RanisJewels, "vault", Moment::Charged, "charged"),
                      Cases(SlotsWorld::RanisJewels, "vault", Moment::Flaring, "flare"),
                      Cases(SlotsWorld::SuperOver, "stadium", Moment::Start, "start"),
                      Cases(SlotsWorld::SuperOver, "stadium", Moment::Charged, "charged"),
                      Cases(SlotsWorld::SuperOver, "stadium", Moment::Flaring, "flare"),
                      Cases(SlotsWorld::DiwaliRockets, "rooftop", Moment::Start, "start"),
                      Cases(SlotsWorld::DiwaliRockets, "rooftop", Moment::Charged, "charged"),
                      Cases(SlotsWorld::DiwaliRockets, "rooftop", Moment::Flaring, "flare")),
    CaseName);

} // namespace
} // namespace Casino::Games::SlotsLantern
