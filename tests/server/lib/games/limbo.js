// Limbo ("limbo"): the player names a target multiplier, 1.01 to 9700.00, and one multiplier is
// drawn from float 0 (public/fair/oneshot.js): x = floor(0.99 / (1 - f) x 100) / 100, at least 1.00
// and at most 1,000,000.00. The bet wins when x reaches the target and pays the target, so a
// target t wins with chance 0.99 / t (less the grid's rounding) and returns at most 0.99.
// Selection {"target": "2.00"}: two decimals, as text; anything else is a validation_error.

import { validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { LIMBO_CAP, LIMBO_FLOOR, hundredthsText, limboPoint } from '../../public/fair/oneshot.js';

export const SLUG = 'limbo';
export const MIN_TARGET = 101;
export const MAX_TARGET = 970000;
// The targets the screen offers at a touch publish their price; no other target does.
export const PRESET_TARGETS = [150, 200, 500, 1000, 5000];

/** Hundredths of a two-decimal text ("2.00" is 200); null for anything else. */
export function parseHundredths(text) {
  if (typeof text !== 'string' || !/^\d{1,7}\.\d{2}$/.test(text)) return null;
  const [whole, cents] = text.split('.');
  return Number(whole) * 100 + Number(cents);
}

/** Multiplier units (four decimals) of hundredths. */
export const unitsOf = (h) => BigInt(h) * 100n;

/** The target in hundredths; a validation_error for anything but a two-decimal text in range. */
export function readTarget(selection) {
  const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
  const target = parseHundredths(sel.target);
  if (target === null || target < MIN_TARGET || target > MAX_TARGET) {
    throw validationError({ target: [`A target from ${hundredthsText(MIN_TARGET)} to ${hundredthsText(MAX_TARGET)}, as text with two decimals.`] });
  }
  return target;
}

/** A test's scripted draw {x}: "d.dd" text or a number of at most two decimals, 1.00 to 1,000,000.00. */
export function readNext(value) {
  const raw = value && typeof value === 'object' && !Array.isArray(value) ? value.x : undefined;
  const h = typeof raw === 'number' && Number.isFinite(raw) ? parseHundredths(raw.toFixed(2)) : parseHundredths(raw);
  const exact = typeof raw !== 'number' || Math.abs(raw * 100 - Math.round(raw * 100)) < 1e-6;
  if (h === null || !exact || h < LIMBO_FLOOR || h > LIMBO_CAP) {
    throw validationError({ next: [`{"x": a multiplier from 1.00 to ${hundredthsText(LIMBO_CAP)}, two decimals at most}.`] });
  }
  return { x: hundredthsText(h) };
}

export class Limbo {
  constructor() {
    this.next = null;
  }

  check(selection) {
    return { target: readTarget(selection) };
  }

  maxMultiplier({ target }) {
    return unitsOf(target);
  }

  readNext(value) {
    return readNext(value);
  }

  play(bet, floatOf, settle, scripted) {
    const { target } = this.check(bet.selection);
    const x = scripted ? parseHundredths(scripted.x) : limboPoint(floatOf);
    const won = x >= target;
    bet.step = 1;
    bet.selection = { target: hundredthsText(target) };
    bet.outcome = { target: hundredthsText(target), x: hundredthsText(x), won };
    bet.view = {};
    settle(won, won ? unitsOf(target) : 0n);
  }

  /** The preset targets' prices, "target_1.50" and so on: a win pays the target. */
  prices() {
    return PRESET_TARGETS.map((t) => {
      const m = formatMultiplier(unitsOf(t));
      return { label: `target_${hundredthsText(t)}`, maxMultiplier: m, outcomes: [{ key: 'win', multiplier: m }] };
    });
  }
}
