#pragma once

#include "Models/SeatedLevel.h"
#include "Platform/Async/Lifetime.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net {
class ApiClient;
}

namespace Casino::Client::Framework {

// The stake levels of a seated game, read from the game catalogue for a screen's lobby. The
// answer comes on the main thread and never once the watch has ended, so a screen that went
// meanwhile hears nothing.
class SeatedLevelsRead
{
public:
    using LevelsHandler = std::function<void(std::vector<Models::SeatedLevel>)>;
    // The failure's message (empty when it had none).
    using FailureHandler = std::function<void(const std::string&)>;

    // A lobby's note in place of the levels.
    using NoteHandler = std::function<void(std::string_view)>;

    static constexpr std::string_view kNoCatalogueNote = "Stake levels load with the game catalogue.";
    static constexpr std::string_view kUnavailableNote = "Stake levels are unavailable right now.";

    // The slug's levels in catalogue order (none when the slug is not listed or lists none).
    static void Start(std::shared_ptr<Net::ApiClient> api, std::string_view slug,
                      Platform::LifetimeWatch alive, LevelsHandler onLevels, FailureHandler onFailure);
    // As Start, for a lobby: without a REST client the note says the levels come with the
    // catalogue, at once; a failed read is logged after the tag ("[games] ludo: ") and noted as unavailable.
    static void Load(std::shared_ptr<Net::ApiClient> api, std::string_view slug,
                     Platform::LifetimeWatch alive, LevelsHandler onLevels, NoteHandler onNote,
                     std::string_view logTag);
};

} // namespace Casino::Client::Framework
