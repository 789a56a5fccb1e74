// Cases ("cases"): the player picks a tier and opens its case. The draw r = floor(f_0 x 10000)
// (f_0 the bet's first float) falls in one row of the tier's prize table: the rows cover r from 0
// upwards, each as wide as the number of draws it holds, so a row of width w pays on w draws in
// 10,000. Bronze pays often and small, silver less often and more, gold mostly nothing and,
// rarely, the game's biggest prize.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier, money } from '../money.js';

export const SLUG = 'cases';
export const DRAWS = 10000;
export const TIERS = ['bronze', 'silver', 'gold'];

// Each tier's rows as [width in draws, multiplier], in the order they cover r; widths add up to
// 10,000.
const TABLES = {
  bronze: [[2200, '0'], [2100, '0.5'], [2500, '1'], [1900, '1.5'], [800, '2'], [400, '3'], [100, '5']],
  silver: [[4700, '0'], [1400, '0.5'], [1500, '1'], [1300, '2'], [700, '3'], [300, '5'], [80, '10'], [20, '25']],
  gold: [[7225, '0'], [1000, '1'], [1000, '2'], [500, '4'], [200, '8'], [65, '20'], [8, '100'], [2, '500']],
};

/** A tier's prize table: [{width, multiplier units}] in the order the rows cover r. */
export function prizeTable(tier) {
  return TABLES[tier].map(([width, m]) => ({ width, multiplier: money(m) }));
}

/** A tier's top prize in multiplier units. */
export function topOf(tier) {
  return prizeTable(tier).reduce((a, row) => (row.multiplier > a ? row.multiplier : a), 0n);
}

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The tier of a selection {"tier": "bronze" | "silver" | "gold"}, or an invalid_selection. */
export function readTier(selection) {
  const tier = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection.tier : undefined;
  if (!TIERS.includes(tier)) throw invalidSelection('Pick a case: "bronze", "silver" or "gold".');
  return tier;
}

/** The draw from the first float. */
export const drawOf = (floatOf) => Math.floor(floatOf(0) * DRAWS);

/** The 0-based row of a tier's table that holds draw r. */
export function prizeIndexOf(tier, r) {
  let end = 0;
  const rows = TABLES[tier];
  for (let i = 0; i < rows.length; i++) {
    end += rows[i][0];
    if (r < end) return i;
  }
  throw new RangeError(`draw ${r} is outside 0..${DRAWS - 1}`);
}

/** A test's scripted draw {r: 0..9999}, or a validation refusal. */
export function readScriptedDraw(value) {
  const r = value && typeof value === 'object' ? value.r : undefined;
  if (!Number.isInteger(r) || r < 0 || r >= DRAWS) throw validationError({ r: [`A whole number 0 to ${DRAWS - 1}.`] });
  return { r };
}

export class Cases {
  check(selection) {
    return readTier(selection);
  }

  /** The most a tier can pay: its top row. */
  maxMultiplier(tier) {
    return topOf(tier);
  }

  readNext(value) {
    return readScriptedDraw(value);
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle, scripted = null) {
    const tier = this.check(bet.selection);
    const r = scripted ? scripted.r : drawOf(floatOf);
    const prizeIndex = prizeIndexOf(tier, r);
    const multiplier = prizeTable(tier)[prizeIndex].multiplier;
    bet.step = 1;
    bet.selection = { tier };
    bet.outcome = { tier, r, prizeIndex };
    bet.view = {};
    settle(multiplier > 0n, multiplier);
  }

  prices() {
    return prices();
  }
}

/** The published prices: one selection per tier, its top prize and every row's pay by row. */
export function prices() {
  return TIERS.map((tier) => ({
    label: tier,
    maxMultiplier: formatMultiplier(topOf(tier)),
    outcomes: prizeTable(tier).map((row, index) => ({ key: `row_${index + 1}`, width: row.width, multiplier: formatMultiplier(row.multiplier) })),
  }));
}
