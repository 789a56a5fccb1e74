#include "Models/SeatedLevels.h"

namespace Casino::Models {

std::vector<SeatedLevel> SeatedLevels::Of(const GameSummary* entry)
{
    std::vector<SeatedLevel> levels;
    if (entry == nullptr) return levels;
    const Net::JsonValue list = entry->Extra["levels"];
    if (!list.IsArray() || list.Count() == 0) return levels;
    levels.reserve(static_cast<std::size_t>(list.Count()));
    for (const Net::JsonValue& element : list.GetItems()) {
        SeatedLevel level = SeatedLevel::FromJson(element);
        if (level.Level && !level.Level->empty()) levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<SeatedLevel> SeatedLevels::For(std::span<const GameSummary> catalogue, std::string_view slug)
{
    if (slug.empty()) return {};
    for (const GameSummary& entry : catalogue) {
        if (entry.Slug == slug) return Of(&entry);
    }
    return {};
}

} // namespace Casino::Models
