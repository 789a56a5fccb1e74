// Dediver Odave: an over dealt from an eight-deck shoe, one card to the batter (float 0) and one
// to the bowler (float 1, from the 415 cards left). The higher rank takes the over, ace low;
// equal ranks are a tie. The shoe is why the board's stored chances read 46.27% and 7.47%.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { SHOE } from './shoe.js';
import { dediverOdaveDeal, overResult } from '../../public/fair/games.js';

export const SLUG = 'dediver_odave';
// The board calls a round an over, and so do the server's refusals for this table.
export const ROUND_WORD = 'over';
// The most one player may put on one over, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;

export { SHOE };
const SUITS = ['s', 'h', 'd', 'c'];
const SEVEN = 7;

// Payout multipliers in hundredths of the stake, the stake included.
export const PAYS = {
  side: 200, // the batter or the bowler takes the over
  sideOnTie: 50, // a main side bet on a tied over: half back
  // A tie comes 31 times in 415 from the shoe: 12.5x returns 0.934 (12x was 0.896).
  tie: 1250,
  size: 200, // big (8..K) or small (A..6)
  sizeOnSeven: 50, // big or small on a seven: half back
  odd: 180,
  even: 205,
  suit: 380,
};

/** The over of two floats in [0, 1): the batter's card from the full shoe, the bowler's from the rest. */
export function dealFromFloats(f0, f1) {
  return dediverOdaveDeal((i) => [f0, f1][i]);
}

const SUIT_LETTERS = new Set(SUITS);

/** A test's scripted over ({batter, bowler} cards) with its winner, or null for a malformed one. */
export function readScriptedDeal(deal) {
  const cardOk = (c) => c && Number.isInteger(c.rank) && c.rank >= 1 && c.rank <= 13 && SUIT_LETTERS.has(c.suit);
  if (!deal || typeof deal !== 'object' || !cardOk(deal.batter) || !cardOk(deal.bowler)) return null;
  const batter = { rank: deal.batter.rank, suit: deal.batter.suit };
  const bowler = { rank: deal.bowler.rank, suit: deal.bowler.suit };
  return { batter, bowler, result: overResult(batter, bowler) };
}

/** The over's two cards and its winner, from the round's provably-fair floats. */
export function dealOf(roundId, serverSeed) {
  return dediverOdaveDeal(roundStream(SLUG, roundId, serverSeed));
}

const CODE = /^(batter|bowler|tie)$|^(batter|bowler)_(big|small|odd|even|suit_[shdc])$/;

/** A bet code of the board, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !CODE.test(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** What a side bet on one card pays, in hundredths. */
function cardBetPays(kind, letter, { rank, suit }) {
  if (kind === 'big' || kind === 'small') {
    if (rank === SEVEN) return PAYS.sizeOnSeven;
    return (rank > SEVEN) === (kind === 'big') ? PAYS.size : 0;
  }
  if (kind === 'odd') return rank % 2 === 1 ? PAYS.odd : 0;
  if (kind === 'even') return rank % 2 === 0 ? PAYS.even : 0;
  return suit === letter ? PAYS.suit : 0;
}

/** The payout multiplier of a bet code on an over, in hundredths (0 for a loss). */
export function paysOf(code, outcome) {
  const { result } = outcome;
  if (code === 'tie') return result === 'tie' ? PAYS.tie : 0;
  if (code === 'batter' || code === 'bowler') {
    if (result === 'tie') return PAYS.sideOnTie;
    return result === code ? PAYS.side : 0;
  }
  const [side, kind, letter] = code.split('_');
  return cardBetPays(kind, letter, outcome[side]);
}

/** Bots back the two sides mostly, with the odd tie or card bet. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.4) return 'batter';
  if (f < 0.8) return 'bowler';
  if (f < 0.9) return 'tie';
  return rng.pick(['batter_big', 'bowler_odd', 'batter_suit_s', 'bowler_suit_d']);
}
