// Seven Up Down: two dice from the round's provably-fair floats; the board's 23 bets settle on the
// total (below seven, seven, above seven, an exact total, its parity) or on doubles. The client
// holds no payout table: it shows the prices published here and the settlement that comes back.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { sevenUpDownRoll } from '../../public/fair/sevenupdown.js';

export const SLUG = 'seven_up_down';
// The most one player may have on one round, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;

// Payout multipliers in hundredths of the stake, the stake included. Each key's return is its
// ways out of 36 times this: down and up 15 x 2.30 = 0.958, seven 6 x 5.75 = 0.958.
const MAIN_PAYS = { down: 230, seven: 575, up: 230 };
// An exact total by its ways (1..6 out of 36): each pays a little under the fair 36 / ways.
const TOTAL_PAYS = { 1: 3400, 2: 1700, 3: 1150, 4: 850, 5: 680, 6: 570 };
const PARITY_PAYS = 190;
const ANY_DOUBLE_PAYS = 570;
const DOUBLE_PAYS = 3400;

/** The board's 23 keys in the client's board order. */
export const KEYS = [
  'down', 'seven', 'up',
  ...Array.from({ length: 11 }, (_, i) => `total_${i + 2}`),
  'odd', 'even', 'any_double',
  ...Array.from({ length: 6 }, (_, i) => `double_${i + 1}`),
];
const KEY_SET = new Set(KEYS);

/** The ways a total falls out of the 36 rolls of two dice. */
export const waysOfTotal = (n) => (n >= 2 && n <= 12 ? 6 - Math.abs(7 - n) : 0);

/** The roll of two floats in [0, 1). */
export const rollFromFloats = (f0, f1) => sevenUpDownRoll((i) => [f0, f1][i]);

/** The round's roll from its provably-fair floats 0 and 1. */
export function dealOf(roundId, serverSeed) {
  return sevenUpDownRoll(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted roll {dice: [a, b]} (faces 1..6) as an outcome, or null. */
export function readScriptedDeal(deal) {
  const dice = deal && typeof deal === 'object' ? deal.dice : null;
  if (!Array.isArray(dice) || dice.length !== 2 || !dice.every((d) => Number.isInteger(d) && d >= 1 && d <= 6)) return null;
  return { dice: [dice[0], dice[1]], total: dice[0] + dice[1], double: dice[0] === dice[1] };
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
  const { total, dice } = outcome;
  const isDouble = dice[0] === dice[1];
  switch (key) {
    case 'down':
      return total < 7 ? MAIN_PAYS.down : 0;
    case 'seven':
      return total === 7 ? MAIN_PAYS.seven : 0;
    case 'up':
      return total > 7 ? MAIN_PAYS.up : 0;
    case 'odd':
      return total % 2 === 1 ? PARITY_PAYS : 0;
    case 'even':
      return total % 2 === 0 ? PARITY_PAYS : 0;
    case 'any_double':
      return isDouble ? ANY_DOUBLE_PAYS : 0;
    default:
      break;
  }
  if (key.startsWith('total_')) {
    const n = Number(key.slice(6));
    return total === n ? TOTAL_PAYS[waysOfTotal(n)] : 0;
  }
  if (key.startsWith('double_')) {
    const face = Number(key.slice(7));
    return isDouble && dice[0] === face ? DOUBLE_PAYS : 0;
  }
  return 0;
}

/** The top multiplier of a key, as a wire text ("2.3000"). */
function topOf(key) {
  if (key in MAIN_PAYS) return MAIN_PAYS[key];
  if (key === 'odd' || key === 'even') return PARITY_PAYS;
  if (key === 'any_double') return ANY_DOUBLE_PAYS;
  if (key.startsWith('total_')) return TOTAL_PAYS[waysOfTotal(Number(key.slice(6)))];
  return DOUBLE_PAYS;
}

/** The published prices: one selection per board key, labelled with the key. */
export function prices() {
  return KEYS.map((key) => {
    const m = (topOf(key) / 100).toFixed(4);
    return { label: key, maxMultiplier: m, outcomes: [{ key, multiplier: m }] };
  });
}

/** Bot bets: mostly down or up, now and then the seven, a total or a double. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.38) return 'down';
  if (f < 0.76) return 'up';
  if (f < 0.88) return 'seven';
  return rng.pick(['total_7', 'total_2', 'total_12', 'odd', 'even', 'any_double', 'double_6']);
}
