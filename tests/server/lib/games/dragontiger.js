// Dragon Tiger: one card to each side from an eight-deck shoe by the round's provably-fair floats,
// the higher rank wins (ace low), equal ranks tie. Every bet of the client's board is settled here; the client only
// shows what comes back.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { cardOfFloat } from '../../public/fair/cards.js';
import { dragonTigerDeal } from '../../public/fair/games.js';

export const SLUG = 'dragon_tiger';
// The most one player may have on one round, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;

const SEVEN = 7;

// Payout multipliers in hundredths of the stake, including the stake itself.
const PAYS = {
  side: 200, // dragon or tiger wins
  sideOnTie: 50, // dragon or tiger when the round ties: half back
  // A tie comes 31 times in 415 from the shoe: 12.5x returns 0.934, a main bet's share.
  tie: 1250,
  big: 200,
  small: 200,
  sizeOnSeven: 50, // big or small on a seven: half back
  odd: 175,
  even: 210,
  suit: 380,
};

/** The card of a float in [0, 1): one of 52, as rank 1..13 and a suit letter. */
export const cardOf = cardOfFloat;

/** The deal of two floats in [0, 1): the Dragon card from the full shoe, the Tiger card from the rest. */
export function dealFromFloats(f0, f1) {
  return dragonTigerDeal((i) => [f0, f1][i]);
}

/** The round's outcome from its provably-fair floats 0 (Dragon) and 1 (Tiger). */
export function dealOf(roundId, serverSeed) {
  return dragonTigerDeal(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted deal {dragon, tiger} (each {rank 1..13, suit s|h|d|c}) as an outcome, or null. */
export function readScriptedDeal(deal) {
  const cardOk = (c) => c && Number.isInteger(c.rank) && c.rank >= 1 && c.rank <= 13 && ['s', 'h', 'd', 'c'].includes(c.suit);
  if (!deal || typeof deal !== 'object' || !cardOk(deal.dragon) || !cardOk(deal.tiger)) return null;
  const dragon = { rank: deal.dragon.rank, suit: deal.dragon.suit };
  const tiger = { rank: deal.tiger.rank, suit: deal.tiger.suit };
  const result = dragon.rank > tiger.rank ? 'dragon' : tiger.rank > dragon.rank ? 'tiger' : 'tie';
  return { dragon, tiger, result };
}

const CODE = /^(dragon|tiger|tie)$|^(dragon|tiger)_(big|small|odd|even|suit_[shdc])$/;

/** A bet code of the board, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !CODE.test(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** The payout multiplier of a bet code on an outcome, in hundredths (0 for a loss). */
export function paysOf(code, outcome) {
  const { result } = outcome;
  if (code === 'tie') return result === 'tie' ? PAYS.tie : 0;
  if (code === 'dragon' || code === 'tiger') {
    if (result === 'tie') return PAYS.sideOnTie;
    return result === code ? PAYS.side : 0;
  }
  const [side, kind, letter] = code.split('_');
  const { rank, suit } = outcome[side];
  switch (kind) {
    case 'big':
    case 'small':
      if (rank === SEVEN) return PAYS.sizeOnSeven;
      return (kind === 'big') === rank > SEVEN ? PAYS[kind] : 0;
    case 'odd':
      return rank % 2 === 1 ? PAYS.odd : 0;
    case 'even':
      return rank % 2 === 0 ? PAYS.even : 0;
    case 'suit':
      return suit === letter ? PAYS.suit : 0;
    default:
      return 0;
  }
}

/** Bot bets: mostly on the two sides, now and then a tie or a side bet. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.42) return 'dragon';
  if (f < 0.84) return 'tiger';
  if (f < 0.92) return 'tie';
  return rng.pick(['dragon_big', 'tiger_small', 'dragon_odd', 'tiger_suit_h']);
}
