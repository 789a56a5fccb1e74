// Lucky Seven: one card from the round's provably-fair float 0; the zone is below, seven or above
// the seven. Every bet of the client's board is settled here; the client only shows what comes
// back. There is no refund: a seven loses both halves of the table.

import { ApiError } from '../errors.js';
import { money } from '../money.js';
import { roundStream } from './fairness.js';
import { luckySevenDeal, luckySevenZone } from '../../public/fair/games.js';

export const SLUG = 'lucky_seven';
// The most one player may have on one round, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;
// The seven pays the most, so a single bet on it is held lower than the table's own maximum.
export const SEVEN_CAP = '5000.0000';

// Payout multipliers in hundredths of the stake, including the stake itself.
export const PAYS = {
  below: 200,
  above: 200,
  // One card in 13: 12x returns 0.923 like the two halves (11x was 0.846).
  seven: 1200,
  red: 195,
  black: 195,
  odd: 180,
  even: 210,
  suit: 380,
};

/** The zone of a rank: below, seven or above the seven. */
export const zoneOf = luckySevenZone;

/** The round's outcome: the card from float 0 and its zone. */
export function dealOf(roundId, serverSeed) {
  return luckySevenDeal(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted card {rank 1..13, suit s|h|d|c} as an outcome, or null. */
export function readScriptedDeal(deal) {
  const c = deal?.card;
  if (!c || !Number.isInteger(c.rank) || c.rank < 1 || c.rank > 13 || !['s', 'h', 'd', 'c'].includes(c.suit)) return null;
  return { card: { rank: c.rank, suit: c.suit }, zone: luckySevenZone(c.rank) };
}

const CODE = /^(below|seven|above|red|black|odd|even|suit_[shdc])$/;

/** A bet code of the board, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !CODE.test(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** The payout multiplier of a bet code on an outcome, in hundredths (0 for a loss). */
export function paysOf(code, outcome) {
  const { card, zone } = outcome;
  const red = card.suit === 'h' || card.suit === 'd';
  switch (code) {
    case 'below':
    case 'seven':
    case 'above':
      return zone === code ? PAYS[code] : 0;
    case 'red':
      return red ? PAYS.red : 0;
    case 'black':
      return red ? 0 : PAYS.black;
    case 'odd':
      return card.rank % 2 === 1 ? PAYS.odd : 0;
    case 'even':
      return card.rank % 2 === 0 ? PAYS.even : 0;
    default:
      return code === `suit_${card.suit}` ? PAYS.suit : 0;
  }
}

/**
 * The seven's ceiling, per bet as the client reads it: a stake above SEVEN_CAP is refused, and
 * several bets within it may stand on one round. The text names the ceiling as its last
 * figure, ungrouped, since the client learns the ceiling from the last number in the message.
 */
export function checkStake(selection, stake) {
  if (selection !== 'seven' || stake <= money(SEVEN_CAP)) return;
  throw new ApiError(400, 'stake_out_of_range', `That bet takes at most ${Number(SEVEN_CAP).toFixed(2)}.`, {
    details: { maxStake: SEVEN_CAP, selection },
  });
}

/** The board's published prices: each bet's multiplier, stake included. */
export function prices() {
  const keys = ['below', 'seven', 'above', 'red', 'black', 'odd', 'even', 'suit_s', 'suit_h', 'suit_d', 'suit_c'];
  return keys.map((key) => {
    const m = (PAYS[key.startsWith('suit_') ? 'suit' : key] / 100).toFixed(4);
    return { label: key, maxMultiplier: m, outcomes: [{ key, multiplier: m }] };
  });
}

/** Bot bets: mostly the two halves, now and then the seven or a side bet. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.36) return 'below';
  if (f < 0.72) return 'above';
  if (f < 0.84) return 'seven';
  return rng.pick(['red', 'black', 'odd', 'even', 'suit_h', 'suit_s']);
}
