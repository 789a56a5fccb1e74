// Plinko ("plinko"): the player picks a board of 8, 12 or 16 peg rows and a risk, and drops one
// ball. Row i sends the ball right when floor(f_i x 2) is 1 (f_i the bet's float i), so the
// bucket is the number of right turns and bucket k of n rows is hit C(n, k) times in 2^n. Every
// board's paytable is symmetric; each pays something in every bucket.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier, money } from '../money.js';
import { PLINKO_ROWS, plinkoBits } from '../../public/fair/oneshot.js';

export const SLUG = 'plinko';
export const ROWS = PLINKO_ROWS;
export const RISKS = ['low', 'medium', 'high'];

// Each board's buckets from the left edge to the centre; the right half mirrors the left.
const HALF_TABLES = {
  8: {
    low: ['5.6', '2.1', '1.1', '1', '0.5'],
    medium: ['13', '3', '1.3', '0.7', '0.4'],
    high: ['29', '3.9', '1.5', '0.3', '0.2'],
  },
  12: {
    low: ['10', '3', '1.6', '1.4', '1.1', '1', '0.5'],
    medium: ['33', '11', '4', '2', '1.1', '0.6', '0.3'],
    high: ['170', '24', '8', '2', '0.7', '0.2', '0.2'],
  },
  16: {
    low: ['16', '9', '2', '1.4', '1.4', '1.2', '1.1', '1', '0.5'],
    medium: ['110', '41', '10', '5', '3', '1.5', '1', '0.5', '0.3'],
    high: ['1000', '130', '26', '9', '4', '2', '0.2', '0.2', '0.2'],
  },
};

/** The multiplier units (four decimals) of every bucket 0..rows of a board. */
export function paytable(rows, risk) {
  const half = HALF_TABLES[rows][risk].map((m) => money(m));
  return [...half, ...half.slice(0, rows / 2).reverse()];
}

/** A board's top bucket, in multiplier units. */
export const topOf = (rows, risk) => paytable(rows, risk).reduce((a, b) => (b > a ? b : a), 0n);

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The board of a selection {"rows": 8 | 12 | 16, "risk": "low" | "medium" | "high"}, or an
 *  invalid_selection refusal. */
export function readBoard(selection) {
  const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
  if (!ROWS.includes(sel.rows)) throw invalidSelection('Pick a board of 8, 12 or 16 rows.');
  if (!RISKS.includes(sel.risk)) throw invalidSelection('Pick a risk: "low", "medium" or "high".');
  return { rows: sel.rows, risk: sel.risk };
}

/** The ball's turns (1 right, 0 left), one per row, from the float of each row. */
export const bitsOf = (rows, floatOf) => plinkoBits(floatOf, rows);

/** A test's scripted turns {bits: [1 to 16 of 0 or 1]}, or a validation refusal. */
export function readScriptedBits(value) {
  const bits = value && typeof value === 'object' ? value.bits : undefined;
  if (!Array.isArray(bits) || bits.length < 1 || bits.length > 16 || !bits.every((b) => b === 0 || b === 1)) {
    throw validationError({ bits: ['1 to 16 turns, each 0 or 1.'] });
  }
  return { bits: [...bits] };
}

export class Plinko {
  check(selection) {
    return readBoard(selection);
  }

  /** The most a board can pay: its edge buckets. */
  maxMultiplier({ rows, risk }) {
    return topOf(rows, risk);
  }

  readNext(value) {
    return readScriptedBits(value);
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. Scripted
   *  turns replace the first drawn ones; a board longer than them draws the rest, a shorter one
   *  does not use the extra ones. */
  play(bet, floatOf, settle, scripted = null) {
    const { rows, risk } = this.check(bet.selection);
    const drawn = bitsOf(rows, floatOf);
    const bits = drawn.map((b, i) => (scripted && i < scripted.bits.length ? scripted.bits[i] : b));
    const bucket = bits.reduce((s, b) => s + b, 0);
    const multiplier = paytable(rows, risk)[bucket];
    bet.step = 1;
    bet.selection = { rows, risk };
    bet.outcome = { rows, risk, bits, bucket, multiplier: formatMultiplier(multiplier) };
    bet.view = {};
    settle(multiplier > 0n, multiplier);
  }

  prices() {
    return prices();
  }
}

/** The published prices, one selection per board ("8_low" ... "16_high"): the board, its top
 *  bucket and every bucket's multiplier by index. The catalogue row and /games/plinko/prices both
 *  serve these. */
export function prices() {
  return ROWS.flatMap((rows) =>
    RISKS.map((risk) => {
      const table = paytable(rows, risk);
      return {
        label: `${rows}_${risk}`,
        maxMultiplier: formatMultiplier(topOf(rows, risk)),
        selection: { rows, risk },
        outcomes: table.map((m, index) => ({ index, multiplier: formatMultiplier(m) })),
      };
    }));
}
