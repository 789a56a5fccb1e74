// Virtual football: the final score from the round's float 0, each goal's minute from floats
// 1-12 (public/fair/virtual.js, which the verifier page replays). Result, total, both-score and
// correct-score bets at the book's published prices; one player's return on a match is capped
// (lib/games/virtual.js), as the coupon tells him. Returns: test/rtp-virtual.test.js.

import { FOOTBALL, sportTable } from './virtual.js';

export const {
  SLUG, BOOK, dealOf, readScriptedDeal, readSelection, readStake, checkStake, paysOf, prices, botSelection,
} = sportTable(FOOTBALL);

// The match settles just after the draw and the next one waits while the screens replay this
// one goal by goal, so a new match never kicks off on the highlights.
export const restMs = (outcome, { matchReplayMs }) => matchReplayMs;
