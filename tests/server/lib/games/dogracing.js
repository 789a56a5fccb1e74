// Greyhound racing: six traps on a fixed card, the finishing order drawn by their win weights
// from the round's floats 0-4 and a margin for each gap from floats 5-9 (public/fair/racing.js,
// which the verifier page replays). Win, place and forecast bets at the card's published
// prices. Returns: test/rtp-racing.test.js.

import { DOG_CARD, dogRace } from '../../public/fair/racing.js';
import { raceTable } from './racing.js';

export const {
  SLUG, CARD, BOOK, dealOf, readScriptedDeal, readSelection, readStake, paysOf, prices, botSelection, dealingMs,
} = raceTable({ slug: 'dog_racing', card: DOG_CARD, race: dogRace });
