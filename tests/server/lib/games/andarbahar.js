// Andar Bahar: the joker is cut from a 52-card deck by the round's provably-fair float 0; the other
// 51 cards are shuffled (Fisher-Yates, float i picks for place i) and dealt alternately onto andar
// (first) and bahar until a card matches the joker's rank. Every bet of the client's board is
// settled here; the client only shows what comes back.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { andarBaharDeal, andarBaharPiles } from '../../public/fair/games.js';

export const SLUG = 'andar_bahar';
// The most one player may have on one round, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;

// Payout multipliers in hundredths of the stake, including the stake itself. Andar is dealt
// first, so it wins slightly more often and pays slightly less.
export const PAYS = {
  andar: 190,
  bahar: 200,
  count_1_5: 350,
  count_6_10: 450,
  count_11_15: 550,
  count_16_25: 450,
  // The match falls on cards 26-35 in 2040 of the 20825 ways the joker's three rank-mates can
  // lie (9.80 %) and on 36-49 in 560 (2.69 %): 10x and 35x return 0.980 and 0.941.
  count_26_35: 1000,
  count_36_49: 3500,
};

const COUNT = /^count_(\d+)_(\d+)$/;

/** The outcome of a joker and the shuffled rest: both piles up to the match and its position. */
export const dealFrom = andarBaharPiles;

/** A test's scripted deal ({joker, cards}: the joker and the cards after it, dealt until the
 *  first of the joker's rank), or null when it is malformed or never matches. */
export function readScriptedDeal(deal) {
  const cardOk = (c) => c && Number.isInteger(c.rank) && c.rank >= 1 && c.rank <= 13 && ['s', 'h', 'd', 'c'].includes(c.suit);
  if (!deal || typeof deal !== 'object' || !cardOk(deal.joker) || !Array.isArray(deal.cards)) return null;
  if (!deal.cards.every(cardOk) || !deal.cards.some((c) => c.rank === deal.joker.rank)) return null;
  const copy = (c) => ({ rank: c.rank, suit: c.suit });
  return dealFrom(copy(deal.joker), deal.cards.map(copy));
}

/** How long the table stays drawn: the joker is cut and turned, then one card is dealt after
 *  another, and the winner is named a moment after the match. The settlement, and the balance it
 *  moves, comes only when every felt has shown the match. */
export function dealingMs(outcome, { dealCutMs, dealCardMs }) {
  return dealCutMs + dealCardMs * Math.max(outcome?.position ?? 0, 1);
}

/** The round's outcome from its seed. */
export function dealOf(roundId, serverSeed) {
  return andarBaharDeal(roundStream(SLUG, roundId, serverSeed));
}

/** A bet code of the board, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !Object.hasOwn(PAYS, selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** The payout multiplier of a bet code on an outcome, in hundredths (0 for a loss). */
export function paysOf(code, outcome) {
  if (code === 'andar' || code === 'bahar') return outcome.winner === code ? PAYS[code] : 0;
  const m = COUNT.exec(code);
  if (!m) return 0;
  const lo = Number(m[1]);
  const hi = Number(m[2]);
  return outcome.position >= lo && outcome.position <= hi ? PAYS[code] ?? 0 : 0;
}

/** Bot bets: mostly a side, now and then a count range. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.4) return 'andar';
  if (f < 0.8) return 'bahar';
  return rng.pick(['count_1_5', 'count_6_10', 'count_11_15', 'count_16_25']);
}
