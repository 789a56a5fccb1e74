// What the verifier page runs, given the HMAC: the floats of a round or a bet and the game's
// outcome from them.

import { floatsOf } from './stream.js';
import { GAMES, outcomeOf } from './games.js';

/** `{game, floats, outcome}` of a game, or null for a slug this server does not deal. A round's
 *  client seed is its slug and its nonce the round id; `play` is the players' part of a game
 *  that needs it (a Ludo table's seats, variant and moves). */
export async function recompute(hmac, slug, { serverSeed, clientSeed, nonce, roundId, play = null }) {
  const game = GAMES[slug];
  if (!game) return null;
  const floats = game.kind === 'round'
    ? await floatsOf(hmac, serverSeed, slug, roundId, game.floats)
    : await floatsOf(hmac, serverSeed, clientSeed, nonce, game.floats);
  return { game, floats, outcome: outcomeOf(slug, floats, play) };
}
