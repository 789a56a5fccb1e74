#pragma once

namespace Casino::Client::Framework {

// Puts the game client kit in the places the layers below it ask through: the registry's game
// layer hooks (demo play, the provably-fair entry, the demo strip, balance trust, screen bands,
// the stage backdrop) and the REST client's demo routing. Called once at start, before the first
// game layer opens; a second call changes nothing.
class GameKit
{
public:
    static void Install();
    // Starts loading the demo catalogue with the application root's REST client, so the first
    // game opened can already play on demo credits. Nothing without a root; once loaded or while
    // loading, nothing.
    static void PrimeDemoCatalogue();
    // Empties the hooks again (tests).
    static void ResetForTests();
};

} // namespace Casino::Client::Framework
