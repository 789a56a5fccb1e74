// Jackpot 3 Patti ("jackpot_3patti"): one bought three-card hand, dealt from the bet's shuffled
// deck and paid by its category at once. The top prize is three aces.

import { rankHand } from './teenpatti.js';
import { jackpotHand } from '../../public/fair/games.js';

export const SLUG = 'jackpot_3patti';

// What each category returns per unit of stake (stake included); high card returns nothing. The
// pays fall with the board's ranking, so a trail never pays less than the pure sequence under it.
export const PAYTABLE = {
  aaa: 201n,
  trail: 41n,
  pure_sequence: 31n,
  sequence: 7n,
  colour: 4n,
  pair: 2n,
  high_card: 0n,
};

/** The category of a three-card hand in this game's vocabulary (three aces stand apart). */
export function categoryOf(cards) {
  if (cards.every((c) => c[0] === 'A')) return 'aaa';
  return rankHand(cards).category;
}

export class Jackpot3Patti {
  constructor() {
    // Test controls: the next hand, taken once.
    this.nextHand = null;
  }

  /** Deals and settles the bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const cards = this.nextHand ?? jackpotHand(floatOf);
    this.nextHand = null;
    const category = categoryOf(cards);
    const pays = PAYTABLE[category];
    bet.step = 1;
    bet.outcome = { cards, category, payoutKey: pays > 0n ? category : null, won: pays > 0n };
    bet.view = { cards };
    settle(pays > 0n, pays * 10000n);
  }
}
