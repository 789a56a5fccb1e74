/*
 * Turns the "levels" member of a catalogue entry into a list of keyed stake levels; the look-up by
 * slug only finds the entry and leaves the reading to the other method.
 */
#include "Models/SeatedLevels.h"

#include "Models/RecordReading.h"

namespace Casino::Models {

std::vector<SeatedLevel> SeatedLevels::Of(const GameSummary* entry)
{
    if (entry == nullptr) return {};
    std::vector<SeatedLevel> levels =
        Reading::List<SeatedLevel>(entry->Extra["levels"], &SeatedLevel::FromJson);
    // Presence is tested before content, because the key is optional and must not be dereferenced
    // when unset.
    std::erase_if(levels, [](const SeatedLevel& level) { return !level.Level || level.Level->empty(); });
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
