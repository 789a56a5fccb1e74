// The QR view: where the modules land in the element's box, the batched quads, and symbols read
// back by an outside decoder from the rendered pixels.
#include "QrDecoder.h"
#include "WalletPanelFixture.h"

#include "../TestNames.h"

#include "ShellKit/RasterScreen.h"
#include "Wallet/QrView.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace Casino::Wallet {
namespace {

using Platform::Ui::DrawKind;
using Testing::Record;

// The fixed sizes and flex-shrink: 0 keep each box at the size the tests calculate with. The
// narrow box is 36 wide, one unit short of the 37 modules a version 3 symbol needs with its quiet
// zone.
constexpr std::string_view kSheet = R"(
.qr { width: 100px; height: 100px; flex-shrink: 0; color: #101820; }
.big { width: 900px; height: 900px; flex-shrink: 0; color: #101820; }
.narrow { width: 36px; height: 100px; flex-shrink: 0; color: #101820; }
)";

// 30 bytes: version 3 at the medium level (29 modules, 37 with the quiet zone).
constexpr std::string_view kVersion3 = "upi://pay?pa=zorvan@dev&am=100";

class QrViewTest : public Testing::PanelFixture
{
protected:
    // The sheet is loaded in the constructor, so its classes already apply when a test body adds
    // its element.
    QrViewTest() { UseSheet(kSheet); }
};

// Modules take whole units: 100 / 37 gives 2, so the symbol with its quiet zone is 74 wide and 13
// is left on each side. Four quiet modules add 8, which puts the first dark module at 21 and the
// far edge at 21 + 29 * 2 = 79.
TEST_F(QrViewTest, AVersionThreeCodeInAHundredUnitBoxHasTwoUnitModulesStartingAt21)
{
    auto element = AddToRoot("qr");
    QrView view(element);
    ASSERT_TRUE(view.Show(kVersion3));
    ASSERT_EQ(view.Code()->Version(), 3);
    Advance(16);
    const auto list = Record(*element);

    ASSERT_FALSE(list.Meshes.empty());
    float minX = 1e9F, minY = 1e9F, maxX = -1e9F, maxY = -1e9F;
    std::size_t quads = 0;
    for (const auto& command : list.Commands) {
        ASSERT_EQ(command.Kind, DrawKind::Mesh);
        const auto& mesh = list.Meshes[command.MeshIndex];
        // Each quad has its own four vertices and six indices, so a mesh of 400 vertices holds 100
        // quads and must carry 600 indices.
        ASSERT_EQ(mesh.Vertices.size() % 4, 0U);
        ASSERT_EQ(mesh.Indices.size(), mesh.Vertices.size() / 4 * 6);
        quads += mesh.Vertices.size() / 4;
        for (const auto& vertex : mesh.Vertices) {
            // The modules take the element's resolved text colour, so the sheet alone decides how
            // dark the symbol is.
            EXPECT_EQ(vertex.Tint, element->Resolved().Color());
            minX = std::min(minX, vertex.Position.X);
            minY = std::min(minY, vertex.Position.Y);
            maxX = std::max(maxX, vertex.Position.X);
            maxY = std::max(maxY, vertex.Position.Y);
        }
    }
    // The finders reach every edge of the symbol: 58 x 58 from 21 (13 of margin, 8 of quiet zone).
    EXPECT_FLOAT_EQ(minX, 21.0F);
    EXPECT_FLOAT_EQ(minY, 21.0F);
    EXPECT_FLOAT_EQ(maxX, 79.0F);
    EXPECT_FLOAT_EQ(maxY, 79.0F);
    // Horizontal runs are merged: far fewer quads than dark modules.
    int dark = 0;
    for (int y = 0; y < view.Code()->Size(); ++y)
        for (int x = 0; x < view.Code()->Size(); ++x)
            dark += view.Code()->IsDark(x, y) ? 1 : 0;
    EXPECT_LT(quads, static_cast<std::size_t>(dark) * 2 / 3);
    const auto& first = list.Meshes[0];
    // The two triangles share the diagonal from vertex 0 to vertex 2.
    EXPECT_EQ((std::array<uint16_t, 6>{first.Indices[0], first.Indices[1], first.Indices[2], first.Indices[3],
                                       first.Indices[4], first.Indices[5]}),
              (std::array<uint16_t, 6>{0, 1, 2, 2, 3, 0}));
}

// Show reports whether the text could be encoded, not whether it can be drawn: it succeeds here
// although not even one unit per module fits.
TEST_F(QrViewTest, ABoxNarrowerThanTheSymbolAndItsQuietZoneDrawsNothing)
{
    auto element = AddToRoot("narrow");
    QrView view(element);
    ASSERT_TRUE(view.Show(kVersion3));
    Advance(16);
    EXPECT_TRUE(Record(*element).IsEmpty());
}

TEST_F(QrViewTest, ClearAndAFailedShowLeaveTheElementBlank)
{
    auto element = AddToRoot("qr");
    QrView view(element);
    ASSERT_TRUE(view.Show("hello"));
    Advance(16);
    EXPECT_FALSE(Record(*element).IsEmpty());
    view.Clear();
    Advance(16);
    EXPECT_TRUE(Record(*element).IsEmpty());

    ASSERT_TRUE(view.Show("hello"));
    // An empty payload fails and also drops the code shown before it, so a stale symbol can't stay
    // on screen.
    EXPECT_FALSE(view.Show(""));
    EXPECT_FALSE(view.Code().has_value());
    EXPECT_TRUE(Record(*element).IsEmpty());
    // Without an element the view does nothing at all.
    QrView inert(nullptr);
    EXPECT_TRUE(inert.Show("hello"));
}

// Indices are 16-bit and can address 65536 vertices, so a large symbol has to be split once a mesh
// reaches its quad limit.
TEST_F(QrViewTest, ABigSymbolStaysWithinTheMeshIndexRange)
{
    auto element = AddToRoot("big");
    QrView view(element);
    // Alternating bytes break the runs up as much as a symbol allows.
    std::string payload;
    // At the medium level 2300 bytes exceed the 2213 of version 39 and fit the 2331 of version 40.
    // The bytes are not valid UTF-8, so Show must take them as they are.
    for (int i = 0; i < 2300; ++i)
        payload.push_back(i % 2 == 0 ? '\x55' : '\xAA');
    ASSERT_TRUE(view.Show(payload));
    ASSERT_EQ(view.Code()->Version(), 40);
    Advance(16);
    const auto list = Record(*element);
    ASSERT_FALSE(list.Meshes.empty());
    for (const auto& mesh : list.Meshes)
        EXPECT_LE(mesh.Vertices.size(), QrView::kMaxQuadsPerMesh * 4);
}

// Why names both the test and its PNG, so it has to be unique and usable in a file name.
struct DecodeRow
{
    const char* Why;
    std::string Payload;
};

class QrDecodeTest : public ::testing::TestWithParam<DecodeRow>
{
};

TEST_P(QrDecodeTest, AnOutsideDecoderReadsTheRenderedSymbolBack)
{
    Shell::KitTest::RasterScreen screen(720, 720);
    // The view draws only the dark modules. The light ones and the quiet zone come from the
    // element's white background, without which the decoder would have no contrast to work with.
    screen.UseSheet(".qr { width: 720px; height: 720px; background-color: #ffffff; color: #000000; }");
    auto element = std::make_shared<Platform::Ui::Element>();
    element->AddClass("qr");
    screen.Root().Add(element);
    QrView view(element);
    ASSERT_TRUE(view.Show(GetParam().Payload));
    // The frame has to be rendered before the surface is written, or the PNG would lack the
    // symbol.
    screen.Frame();
    const auto png =
        std::filesystem::path(::testing::TempDir()) / (std::string("qr-") + GetParam().Why + ".png");
    ASSERT_TRUE(screen.Surface().WritePng(png.string()));

    const auto read = Testing::DecodeQrPng(png);
    // Only the comparison depends on the decoder; encoding, rendering and writing the PNG have
    // been checked by this point even where the test is skipped.
    if (!read) GTEST_SKIP() << "zbarimg is not installed";
    EXPECT_EQ(*read, GetParam().Payload) << "version " << view.Code()->Version();
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, QrDecodeTest,
    ::testing::Values(DecodeRow{"v1_short", "DEP00000001"},
                      DecodeRow{"upi_link", "upi://pay?pa=zorvan@dev&am=500.0000&tr=DEP00000042&cu=INR"},
                      DecodeRow{"utf8_payee", "upi://pay?pa=caf\u00E9@bank&pn=Z\u00F6rvan \u20B9"},
                      DecodeRow{"v7_version_blocks", std::string(130, 'q')},
                      DecodeRow{"v15_many_blocks", "TRON:" + std::string(400, '7')},
                      DecodeRow{"v27", std::string(900, 'Z')}),
    TestNames::From(&DecodeRow::Why));

} // namespace
} // namespace Casino::Wallet
