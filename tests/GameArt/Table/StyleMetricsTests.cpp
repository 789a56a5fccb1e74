/*
 * Checks how StyleMetrics turns a token name into a width in pixels. Asking for a token adds a
 * hidden probe element under the host, with a class made from the token's name, and later calls
 * read the width that the sheet gave that probe. The answer is therefore 0 until the panel has run
 * an update.
 */
#include "GameArt/Table/StyleMetrics.h"

#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

namespace Casino::Games::Table {
namespace {

TEST(StyleMetrics, ANullHostIsAnArgumentErrorNamingIt)
{
    // Written as a try block because the test looks inside the exception, at the parameter name,
    // as well as at its type.
    try {
        StyleMetrics metrics(nullptr);
        FAIL() << "no error";
    } catch (const Platform::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "host");
    }
}

TEST(StyleMetrics, ReadsEachTokensProbeWidthAfterLayoutAndMakesOneProbePerToken)
{
    Platform::Ui::Panel panel;
    panel.SetSize({400, 800});
    panel.Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(R"(
        .metric { position: absolute; display: none; }
        .metric--space-3 { width: 12px; }
        .metric--pcard-lg-height { width: 106.4px; }
        .metric--broken { width: 50%; }
        .metric--negative { width: -4px; }
    )",
                                                               "metrics-test.css"));
    auto host = std::make_shared<Platform::Ui::Element>();
    panel.Root().Add(host);
    StyleMetrics metrics(host.get());

    EXPECT_FLOAT_EQ(metrics.Px("space-3"), 0) << "before layout";
    ASSERT_EQ(host->ChildCount(), 1u);
    const auto* probe = host->ChildAt(0);
    EXPECT_TRUE(probe->HasClass("metric"));
    EXPECT_TRUE(probe->HasClass("metric--space-3"));
    EXPECT_EQ(probe->Picking(), Platform::Ui::PickingMode::Ignore);

    struct Row
    {
        const char* token;
        float px;
        const char* why;
    };
    const Row rows[] = {
        {"space-3", 12, ""},
        {"pcard-lg-height", 106.4f, ""},
        {"space-9", 0, "no sheet sizes it"},
        {"broken", 0, "a hidden probe's percent width is not a number"},
        {"negative", 0, "a negative width"},
    };
    // This round only creates the probes. They must all be there before the update below, or they
    // would have no width to read after it.
    for (const Row& row : rows)
        (void)metrics.Px(row.token);
    panel.Update(0);
    for (const Row& row : rows)
        EXPECT_NEAR(metrics.Px(row.token), row.px, 1e-4) << row.token << " " << row.why;
    // "space-3" was asked for before the table too, so five probes, not six, show that the first
    // one was used again.
    EXPECT_EQ(host->ChildCount(), std::size(rows)) << "asking again makes no second probe";
    EXPECT_EQ(host->ChildAt(0), probe);
}

TEST(StyleMetrics, AnswersZeroForNewTokensOnceTheHostIsGone)
{
    auto host = std::make_shared<Platform::Ui::Element>();
    StyleMetrics metrics(host.get());
    // This drops the only owner of the host. A new token would need a new probe under it, so the
    // answer has to be 0 without touching the dead element.
    host.reset();
    EXPECT_FLOAT_EQ(metrics.Px("space-3"), 0);
}

} // namespace
} // namespace Casino::Games::Table
