// Casino dice ("casino_dice"): two six-sided dice from the bet's first two floats and one market
// named in the selection. A market pays its true odds over the 36 ordered pairs (36 / ways) less
// the house edge, cut to four decimals; the published prices are those multipliers, keyed as the
// board names them ("odd", "total_7", "face_3", "specific_double_6").

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { casinoDicePair } from '../../public/fair/games.js';

export const SLUG = 'casino_dice';
// Return to player of the true odds: 97 %.
export const RTP_BASIS_POINTS = 9700n;
export const FACES = [1, 2, 3, 4, 5, 6];
export const TOTALS = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12];

const SIMPLE = {
  odd: (d1, d2) => (d1 + d2) % 2 === 1,
  even: (d1, d2) => (d1 + d2) % 2 === 0,
  under_7: (d1, d2) => d1 + d2 < 7,
  over_7: (d1, d2) => d1 + d2 > 7,
  exactly_7: (d1, d2) => d1 + d2 === 7,
  any_double: (d1, d2) => d1 === d2,
};

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** Every market the game takes, in the board's order: {market, total?, face?, key}. */
export const MARKETS = [
  ...Object.keys(SIMPLE).map((market) => ({ market, key: market })),
  ...TOTALS.map((total) => ({ market: 'total', total, key: `total_${total}` })),
  ...FACES.map((face) => ({ market: 'face', face, key: `face_${face}` })),
  ...FACES.map((face) => ({ market: 'specific_double', face, key: `specific_double_${face}` })),
];

/** Whether the pair wins the checked selection. */
export function wins(sel, d1, d2) {
  if (SIMPLE[sel.market]) return SIMPLE[sel.market](d1, d2);
  if (sel.market === 'total') return d1 + d2 === sel.total;
  if (sel.market === 'face') return d1 === sel.face || d2 === sel.face;
  return d1 === sel.face && d2 === sel.face;
}

/** How many of the 36 ordered pairs win the selection. */
export function waysOf(sel) {
  let ways = 0;
  for (const d1 of FACES) for (const d2 of FACES) if (wins(sel, d1, d2)) ways++;
  return ways;
}

/** The multiplier units (four decimals, cut) a win of the selection pays. */
export const multiplierOf = (sel) => (36n * RTP_BASIS_POINTS) / BigInt(waysOf(sel));

/** The selection read as {market, total} or {market, face} or {market}; refuses before any stake
 *  is taken. */
export function check(selection) {
  const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
  const { market } = sel;
  if (SIMPLE[market]) return { market };
  if (market === 'total') {
    if (!TOTALS.includes(sel.total)) throw invalidSelection('A total is a whole number from 2 to 12.');
    return { market, total: sel.total };
  }
  if (market === 'face' || market === 'specific_double') {
    if (!FACES.includes(sel.face)) throw invalidSelection('A face is a whole number from 1 to 6.');
    return { market, face: sel.face };
  }
  throw invalidSelection(`The markets are ${[...Object.keys(SIMPLE), 'total', 'face', 'specific_double'].join(', ')}.`);
}

/** The published prices: one selection per market, labelled by its price key. */
export function prices() {
  return MARKETS.map(({ key, ...sel }) => {
    const m = formatMultiplier(multiplierOf(sel));
    return { label: key, maxMultiplier: m, outcomes: [{ key, multiplier: m }] };
  });
}

/** A pinned pair {d1, d2} for the test control, or null when it is not one. */
export function readPinnedPair(value) {
  if (!value || typeof value !== 'object' || Array.isArray(value)) return null;
  const { d1, d2 } = value;
  return FACES.includes(d1) && FACES.includes(d2) ? { d1, d2 } : null;
}

export class CasinoDice {
  constructor() {
    // Test control: the next bet's dice, taken once.
    this.nextDice = null;
  }

  check(selection) {
    return check(selection);
  }

  /** Rolls and settles the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const sel = check(bet.selection);
    const { d1, d2 } = this.nextDice ?? casinoDicePair(floatOf);
    this.nextDice = null;
    const won = wins(sel, d1, d2);
    bet.step = 1;
    bet.outcome = { d1, d2, total: d1 + d2, market: sel.market, won, selection: sel };
    bet.view = { d1, d2 };
    settle(won, won ? multiplierOf(sel) : 0n);
  }
}

/** The control's body read: {nextDice: {d1, d2} | null}. */
export function readControl(body, game) {
  const b = body && typeof body === 'object' ? body : {};
  if (b.nextDice !== undefined) {
    const pair = b.nextDice === null ? null : readPinnedPair(b.nextDice);
    if (b.nextDice !== null && pair === null) throw validationError({ nextDice: ['Two faces {d1, d2}, each 1 to 6, or null.'] });
    game.nextDice = pair;
  }
  return { nextDice: game.nextDice };
}
