// Virtual kabaddi: a duel of raids, float k the kind of raid k + 1, the sides raiding in turn
// until one has ten points (public/fair/virtual.js, which the verifier page replays). Winner,
// margin, raid-count, first-raid and super-raid bets at the book's published prices, one
// player's return on a match capped (lib/games/virtual.js). Returns: test/rtp-virtual.test.js.

import { KABADDI, sportTable } from './virtual.js';

export const {
  SLUG, BOOK, dealOf, readScriptedDeal, readSelection, readStake, checkStake, paysOf, prices, botSelection,
} = sportTable(KABADDI);

// The duel settles just after the draw and the next one waits while the screens replay this one
// raid by raid, so a new duel never opens on a replay.
export const restMs = (outcome, { matchReplayMs }) => matchReplayMs;
