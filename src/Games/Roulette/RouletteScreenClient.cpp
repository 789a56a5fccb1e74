#include "Games/Roulette/RouletteLiveClient.h"
#include "Games/Roulette/RouletteScreen.h"

#include "Platform/Core/Log.h"

namespace Casino::Games::Roulette {

std::shared_ptr<IRouletteClient> RouletteScreen::MakeClient(const Client::Framework::GameContext& context)
{
    // The client needs both transports; a context without them (no application root yet) has
    // no table to follow.
    if (!context.Api || !context.Socket || context.Clock == nullptr) {
        Platform::Log::Warning("roulette_eu: no live transport \u2014 the table stays closed.");
        return nullptr;
    }
    return std::make_shared<RouletteLiveClient>(context);
}

} // namespace Casino::Games::Roulette
