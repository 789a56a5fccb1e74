// Sic Bo: three dice by the round's provably-fair floats (public/fair/sicbo.js). Every key of the
// client's board (52) is settled here at the pay table below; the client only shows what comes back.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { sicBoOutcome, sicBoRoll } from '../../public/fair/sicbo.js';

export const SLUG = 'sic_bo';
// The most one player may have on one round, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;

// Payout multipliers in hundredths of the stake, stake included, as the tables pay. Each key's
// return over the 216 rolls is in test/rtp-sicbo.test.js.
const TOTAL_PAYS = { 4: 6100, 5: 3100, 6: 1800, 7: 1300, 8: 900, 9: 700, 10: 700 };
export const PAYS = {
  small: 200, // 4..10, lost on any triple
  big: 200, // 11..17, lost on any triple
  odd: 200, // lost on any triple
  even: 200,
  any_triple: 3100,
  triple: 18100, // one named triple
  double: 1200, // at least two of one face
  combo: 600, // two named faces
  // A single face: once, twice or three times among the dice.
  face: [0, 200, 300, 400],
  // Totals pay alike from both ends: 17 as 4, 16 as 5, ...
  total: Object.fromEntries(Array.from({ length: 14 }, (_, i) => i + 4).map((t) => [t, TOTAL_PAYS[Math.min(t, 21 - t)]])),
};

const KEYS = [
  'small', 'any_triple', 'big', 'odd', 'even',
  ...Array.from({ length: 14 }, (_, i) => `total_${i + 4}`),
  ...[1, 2, 3, 4, 5, 6].map((f) => `triple_${f}`),
  ...[1, 2, 3, 4, 5, 6].map((f) => `double_${f}`),
  ...[1, 2, 3, 4, 5, 6].flatMap((a) => [1, 2, 3, 4, 5, 6].filter((b) => b > a).map((b) => `combo_${a}_${b}`)),
  ...[1, 2, 3, 4, 5, 6].map((f) => `face_${f}`),
];
export const BOARD_KEYS = Object.freeze(KEYS);
const KEY_SET = new Set(KEYS);

/** The round's roll from its provably-fair floats 0, 1 and 2. */
export function dealOf(roundId, serverSeed) {
  return sicBoRoll(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted roll {dice: [a, b, c]} (faces 1..6) as an outcome, or null. */
export function readScriptedDeal(deal) {
  const dice = deal && typeof deal === 'object' ? deal.dice : null;
  if (!Array.isArray(dice) || dice.length !== 3 || !dice.every((d) => Number.isInteger(d) && d >= 1 && d <= 6)) return null;
  return sicBoOutcome(dice);
}

/** A key of the board, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !KEY_SET.has(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** The payout multiplier of a key on a roll, in hundredths (0 for a loss). */
export function paysOf(key, outcome) {
  const { dice, total, triple } = outcome;
  const count = (face) => dice.filter((d) => d === face).length;
  switch (key) {
    case 'small':
      return !triple && total <= 10 ? PAYS.small : 0;
    case 'big':
      return !triple && total >= 11 ? PAYS.big : 0;
    case 'odd':
      return !triple && total % 2 === 1 ? PAYS.odd : 0;
    case 'even':
      return !triple && total % 2 === 0 ? PAYS.even : 0;
    case 'any_triple':
      return triple ? PAYS.any_triple : 0;
    default:
      break;
  }
  const [kind, a, b] = key.split('_');
  const n = Number(a);
  switch (kind) {
    case 'total':
      return total === n ? PAYS.total[n] : 0;
    case 'triple':
      return triple && dice[0] === n ? PAYS.triple : 0;
    case 'double':
      return count(n) >= 2 ? PAYS.double : 0;
    case 'combo':
      return count(n) >= 1 && count(Number(b)) >= 1 ? PAYS.combo : 0;
    case 'face':
      return PAYS.face[count(n)];
    default:
      return 0;
  }
}

/** The most each key can pay, as GET /games/sic_bo/prices publishes it. */
export function prices() {
  const most = (key) => {
    if (KEY_SET.has(key) && PAYS[key] !== undefined) return PAYS[key];
    const [kind, n] = key.split('_');
    if (kind === 'total') return PAYS.total[Number(n)];
    if (kind === 'face') return PAYS.face[3];
    return PAYS[kind];
  };
  return KEYS.map((key) => {
    const multiplier = (most(key) / 100).toFixed(4);
    return { label: key, maxMultiplier: multiplier, outcomes: [{ key, multiplier }] };
  });
}

/** Bot bets: mostly the even-money bets, now and then a total, a triple or a face. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.7) return rng.pick(['small', 'big', 'odd', 'even']);
  if (f < 0.85) return rng.pick(['total_9', 'total_10', 'total_11', 'total_12']);
  if (f < 0.92) return rng.pick(['any_triple', 'triple_6', 'double_3']);
  return rng.pick(['face_1', 'face_6', 'combo_2_5']);
}
