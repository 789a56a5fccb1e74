// Horse racing: eight runners on a fixed card, the finishing order drawn by their win weights
// from the round's floats 0-6 and a margin for each gap from floats 7-13 (public/fair/racing.js,
// which the verifier page replays). Win, place and forecast bets at the card's published prices;
// an each-way bet is a win and a place bet of one stake each. Returns: test/rtp-racing.test.js.

import { HORSE_CARD, horseRace } from '../../public/fair/racing.js';
import { raceTable } from './racing.js';

export const {
  SLUG, CARD, BOOK, dealOf, readScriptedDeal, readSelection, readStake, paysOf, prices, botSelection, dealingMs,
} = raceTable({ slug: 'horse_racing', card: HORSE_CARD, race: horseRace });
