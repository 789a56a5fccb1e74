// The one-shot games' outcomes from their float streams, shared by the server's game modules and
// the verifier page (games.js lists them in its GAMES), and the verifier's words for each.
// `floatOf(i)` is float i of the player's draw (stream.js); a game's `floats` is how many it reads.

// slug → {kind: "instant", name, floats, outcome(floatOf)}.
export const ONE_SHOT_FAIR = {};

// slug → (outcome) → [label, text] rows.
const ROWS = {};

/** The verifier's rows of a one-shot game's outcome; null for a slug that is not one. */
export function oneShotRows(slug, outcome) {
  const rows = ROWS[slug];
  return rows ? rows(outcome) : null;
}
