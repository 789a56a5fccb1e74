#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The engine skips what it cannot read and only logs it, so a rule the app ships could vanish
// from a screen with nothing failing: every sheet under UI/ must parse without a word.
TEST(ShippedSheets, EveryStyleSheetParsesWithoutASkippedRuleOrDeclaration)
{
    const auto root = Platform::Host::Resources::Root();
    ASSERT_TRUE(root) << "no assets folder (CASINO_ASSETS_DIR)";
    std::vector<std::filesystem::path> sheets;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*root / "UI"))
        if (entry.is_regular_file() && entry.path().extension() == ".css") sheets.push_back(entry.path());
    std::sort(sheets.begin(), sheets.end());
    ASSERT_GT(sheets.size(), 20u) << "the UI folder holds the app's sheets";
    for (const auto& path : sheets) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Platform::LogCapture capture;
        const auto sheet = Platform::Ui::StyleSheet::Parse(text.str(), path.filename().string());
        ASSERT_NE(sheet, nullptr) << path;
        for (const auto& line : capture.Lines())
            ADD_FAILURE() << path.lexically_relative(*root).string() << ": " << line.Text;
    }
}

} // namespace
