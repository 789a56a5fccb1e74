// Cases ("cases"): the player picks a tier and opens its case. The draw r = floor(f_0 x 10000)
// (f_0 the bet's first float) falls in one row of the tier's prize table: the rows cover r from 0
// upwards, each as wide as the number of draws it holds, so a row of width w pays on w draws in
// 10,000. Bronze pays often and small, silver less often and more, gold mostly nothing and,
// rarely, the game's biggest prize.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier, money } from '../money.js';
import { CASES_DRAWS, CASES_TABLES, casesDraw, casesRow } from '../../public/fair/oneshot.js';

export const SLUG = 'cases';
export const DRAWS = CASES_DRAWS;
export const TIERS = ['bronze', 'silver', 'gold'];

const TABLES = CASES_TABLES;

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
export const drawOf = casesDraw;

/** The 0-based row of a tier's table that holds draw r. */
export const prizeIndexOf = casesRow;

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
