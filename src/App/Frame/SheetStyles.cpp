/*
 * Loads two style sheets on first use, keeps them in a process-wide cache and adds them to roots
 * that lack them.
 */
#include "App/Frame/SheetStyles.h"

#include "Platform/Core/Log.h"
#include "Platform/Host/Resources.h"
#include "Platform/Ui/Style/StyleSheet.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Casino::App {

namespace {

using Sheets = std::vector<std::shared_ptr<const Platform::Ui::StyleSheet>>;

// No value means not loaded yet. An empty list means loaded with nothing found, which is not tried
// again until a reset.
std::optional<Sheets>& Cache()
{
    static std::optional<Sheets> cache;
    return cache;
}

} // namespace

const Sheets& SheetStyles::All()
{
    if (!Cache()) {
        Sheets loaded;
        for (std::string_view path : {kThemePath, kSheetsPath}) {
            if (auto sheet = Platform::Host::Resources::LoadStyleSheet(path))
                loaded.push_back(std::move(sheet));
            else
                Platform::Log::Warning("[app] the sheet style " + std::string(path) +
                                       " is missing; sheets show unstyled");
        }
        Cache() = std::move(loaded);
    }
    return *Cache();
}

void SheetStyles::AttachMissing(Platform::Ui::Element& root, const Sheets& sheets)
{
    for (const auto& sheet : sheets) {
        if (!sheet) continue;
        // Read anew on each pass, so a sheet listed twice is added once. The comparison is by
        // pointer, which works because the cache hands out the same objects.
        const auto& carried = root.StyleSheets();
        if (std::find(carried.begin(), carried.end(), sheet) == carried.end()) root.AddStyleSheet(sheet);
    }
}

// Destroys the cached list, so a reference obtained earlier from All() must not be used
// afterwards.
void SheetStyles::ResetForTests()
{
    Cache().reset();
}

} // namespace Casino::App
