// Percentile dice ("dice_rolling"): one roll of 0.00 to 99.99, counted in hundredths (0..9999),
// against a line the player sets. "under" wins below the line, "over" above it; a roll on the
// line loses both ways. A win pays the true odds (10000 over the winning values) less one
// percent, cut to four decimals, and the published prices are those same multipliers keyed by
// the winning values ("under_49.99" is what "over 50.00" pays), so the screen's quote is the pay.

import { ApiError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { percentileRoll } from '../../public/fair/games.js';

export const SLUG = 'dice_rolling';
export const ROLLS = 10000;
export const RANGES = { under: { min: 1, max: 9500 }, over: { min: 499, max: 9998 } };
// Return to player: the true odds times this over 10000.
export const RTP_BASIS_POINTS = 9900n;

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** Hundredths as the wire writes them: 507 is "5.07". */
export const hundredthsText = (h) => `${Math.floor(h / 100)}.${String(h % 100).padStart(2, '0')}`;

/** The hundredths of a line text "d.dd" or "dd.dd"; null for anything else. */
export function parseHundredths(text) {
  if (typeof text !== 'string' || !/^\d{1,2}\.\d{2}$/.test(text)) return null;
  const [whole, cents] = text.split('.');
  return Number(whole) * 100 + Number(cents);
}

/** How many of the 10000 rolls win at this line. */
export const winningValues = (mode, target) => (mode === 'under' ? target : ROLLS - 1 - target);

/** Whether a roll wins at this line; the line itself never does. */
export const rollWins = (mode, target, roll) => (mode === 'under' ? roll < target : roll > target);

/** The multiplier units (four decimals, cut) a win with `winning` winning values pays. */
export const multiplierUnits = (winning) => (BigInt(ROLLS) * RTP_BASIS_POINTS) / BigInt(winning);

/** The published prices: one per count of winning values the two modes can make (1..9500). */
let published = null;
export function prices() {
  const most = RANGES.under.max;
  published ??= Array.from({ length: most }, (_, i) => {
    const winning = i + 1;
    return { label: `under_${hundredthsText(winning)}`, maxMultiplier: formatMultiplier(multiplierUnits(winning)) };
  });
  return published;
}

export class DiceRolling {
  constructor() {
    // Test control: the next roll in hundredths, taken once.
    this.nextRoll = null;
  }

  /** The selection read as {mode, target (hundredths)}; refuses before any stake is taken. */
  check(selection) {
    const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
    if (typeof sel.mode !== 'string' || !Object.hasOwn(RANGES, sel.mode)) throw invalidSelection('The mode is "under" or "over".');
    const range = RANGES[sel.mode];
    const target = parseHundredths(sel.target);
    if (target === null || target < range.min || target > range.max) {
      throw invalidSelection(`Rolling ${sel.mode} takes a line from ${hundredthsText(range.min)} to ${hundredthsText(range.max)}.`);
    }
    return { mode: sel.mode, target };
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const { mode, target } = this.check(bet.selection);
    const roll = this.nextRoll !== null ? this.nextRoll : percentileRoll(floatOf);
    this.nextRoll = null;
    const won = rollWins(mode, target, roll);
    const line = hundredthsText(target);
    bet.step = 1;
    bet.outcome = { mode, target: line, roll: hundredthsText(roll), r: roll, won };
    // The history rows carry the line and the roll the way the screen's history reader reads them.
    bet.view = { config: { mode, target: line }, outcome: { r: roll, won } };
    settle(won, won ? multiplierUnits(winningValues(mode, target)) : 0n);
  }
}
