// The single-zero layout both wheel tables take bets on: every bet type by its wire name, the
// number sets it may cover, and what it returns. A selection is {"type": wire name, "numbers":
// [...]}; its numbers must be one of the type's sets (in any order), so a bet always covers
// exactly what its type says and is paid at that type's odds.

import { ApiError } from '../errors.js';

export const RED_POCKETS = new Set([1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]);

// The felt: 12 rows of 3, row r holding r x 3 + 1 to r x 3 + 3; the zero beside row 0.
const at = (row, column) => row * 3 + column + 1;
const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);
const oneToThirtySix = range(1, 36);

function layoutSets() {
  const split = [[0, 1], [0, 2], [0, 3]];
  const corner = [];
  for (let r = 0; r < 12; r++) {
    for (let c = 0; c < 3; c++) {
      if (c < 2) split.push([at(r, c), at(r, c + 1)]);
      if (r < 11) split.push([at(r, c), at(r + 1, c)]);
      if (c < 2 && r < 11) corner.push([at(r, c), at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)]);
    }
  }
  return {
    straight: range(0, 36).map((n) => [n]),
    split,
    street: range(0, 11).map((r) => [at(r, 0), at(r, 1), at(r, 2)]),
    trio: [[0, 1, 2], [0, 2, 3]],
    corner,
    basket: [[0, 1, 2, 3]],
    line: range(0, 10).map((r) => range(at(r, 0), at(r, 0) + 5)),
    column: range(0, 2).map((c) => range(0, 11).map((i) => c + 1 + 3 * i)),
    dozen: range(0, 2).map((d) => range(12 * d + 1, 12 * d + 12)),
    red: [oneToThirtySix.filter((n) => RED_POCKETS.has(n))],
    black: [oneToThirtySix.filter((n) => !RED_POCKETS.has(n))],
    odd: [oneToThirtySix.filter((n) => n % 2 === 1)],
    even: [oneToThirtySix.filter((n) => n % 2 === 0)],
    low: [range(1, 18)],
    high: [range(19, 36)],
  };
}

/** Every bet type's number sets, ascending within each set. */
export const BET_SETS = layoutSets();

// Returns in hundredths of the stake, the stake included: 35 to 1 down to 1 to 1.
export const PAYS = {
  straight: 3600,
  split: 1800,
  street: 1200,
  trio: 1200,
  corner: 900,
  basket: 900,
  line: 600,
  column: 300,
  dozen: 300,
  red: 200,
  black: 200,
  odd: 200,
  even: 200,
  low: 200,
  high: 200,
};

const keyOfNumbers = (numbers) => [...numbers].sort((a, b) => a - b).join(',');
const SET_KEYS = new Map(Object.entries(BET_SETS).map(([type, sets]) => [type, new Set(sets.map(keyOfNumbers))]));

const refusal = () => new ApiError(400, 'invalid_selection', 'That is not a bet on this layout.');

/** A selection as the table reads it, {type, numbers (ascending)}, or an invalid_selection. */
export function readSelection(selection) {
  if (!selection || typeof selection !== 'object' || Array.isArray(selection)) throw refusal();
  const { type, numbers } = selection;
  if (typeof type !== 'string' || !SET_KEYS.has(type) || !Array.isArray(numbers)) throw refusal();
  if (!numbers.every((n) => Number.isInteger(n))) throw refusal();
  const key = keyOfNumbers(numbers);
  if (!SET_KEYS.get(type).has(key)) throw refusal();
  return { type, numbers: [...numbers].sort((a, b) => a - b) };
}

/** The spot a selection stands on: its type and its numbers in any order. */
export function spotOf(selection) {
  const { type, numbers } = readSelection(selection);
  return `${type}:${numbers.join(',')}`;
}

/** Whether a selection covers the drawn pocket. */
export function covers(selection, number) {
  return readSelection(selection).numbers.includes(number);
}

/** What a selection returns on a pocket, in hundredths (0 for a loss). */
export function paysOf(selection, outcome) {
  const sel = readSelection(selection);
  return sel.numbers.includes(outcome.number) ? PAYS[sel.type] : 0;
}

/** A bot's bet: mostly the even chances and straights, now and then a dozen or a split. */
export function botSelection(rng) {
  const f = rng.next();
  const pick = (type) => {
    const sets = BET_SETS[type];
    return { type, numbers: sets[Math.floor(rng.next() * sets.length)] };
  };
  if (f < 0.25) return pick('red');
  if (f < 0.5) return pick('black');
  if (f < 0.75) return pick('straight');
  if (f < 0.9) return pick('dozen');
  return pick('split');
}

/** The published multiplier of every bet type. */
export function pricesOf(pays) {
  return Object.entries(pays).map(([key, hundredths]) => {
    const multiplier = (hundredths / 100).toFixed(4);
    return { label: key, maxMultiplier: multiplier, outcomes: [{ key, multiplier }] };
  });
}
