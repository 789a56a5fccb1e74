// Virtual cricket: one six-ball innings a side from the round's floats 0-11, the wickets' methods
// from floats 12-15 (public/fair/virtual.js, which the verifier page replays). Result, total,
// runs-band, first-wicket and six bets at the book's published prices, one player's return on a
// match capped (lib/games/virtual.js). Returns: test/rtp-virtual.test.js.

import { CRICKET, sportTable } from './virtual.js';

export const {
  SLUG, BOOK, dealOf, readScriptedDeal, readSelection, readStake, checkStake, paysOf, prices, botSelection,
} = sportTable(CRICKET);

// The match settles just after the draw and the next one waits while the screens replay this
// one ball by ball, so the reveal's budget (the settlement's nextRoundInMs) fits a whole over.
export const restMs = (outcome, { matchReplayMs }) => matchReplayMs;
