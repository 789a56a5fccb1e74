/*
 * Runs DataDirectory::Default under a table of environment values and compares the path it
 * returns. An empty path means that no directory is available.
 */
#include "Platform/Store/DataDirectory.h"

#include "Platform/Store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::DataDirectory;
using Platform::Testing::ScopedEnvironment;

namespace StoreDataDirectoryTest {

struct EnvironmentCase
{
    const char* Why;
    // nullopt unsets the variable, a separate case from setting it to an empty string.
    std::optional<std::string> DataHome;
    std::optional<std::string> Home;
    std::string Expected;
};

const std::vector<EnvironmentCase> kCases = {
    {"XDG_DATA_HOME wins", "/data", "/home/p", "/data/zorvan-casino"},
    {"a relative XDG_DATA_HOME is ignored", "relative/data", "/home/p", "/home/p/.local/share/zorvan-casino"},
    {"an empty XDG_DATA_HOME is ignored", "", "/home/p", "/home/p/.local/share/zorvan-casino"},
    {"no XDG_DATA_HOME", std::nullopt, "/home/p", "/home/p/.local/share/zorvan-casino"},
    {"neither: no directory, values stay in memory", std::nullopt, std::nullopt, ""},
    {"a relative HOME is no home", std::nullopt, "home", ""},
};

TEST(DataDirectory, FollowsTheXdgRules)
{
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.Why);
        // Both guards last for one pass of the loop, so no row inherits values from the row
        // before, and the machine's own HOME does not reach the result.
        ScopedEnvironment dataHome("XDG_DATA_HOME", row.DataHome);
        ScopedEnvironment home("HOME", row.Home);
        EXPECT_EQ(DataDirectory::Default().string(), row.Expected);
    }
}

} // namespace StoreDataDirectoryTest
