// Number Guess ("number_guess"): the player picks 1 to 95 distinct numbers of 0..99 and one number
// is drawn from float 0 (public/fair/oneshot.js). A drawn pick pays 98 / k for k picks, cut to
// four decimals (5 picks 19.6000, 3 picks 32.6666), so each pick count returns 0.98 less the cut.
// Selection {"picks": [...]}; the reply echoes the picks sorted.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { NUMBER_GUESS_CELLS, numberGuessDraw } from '../../public/fair/oneshot.js';

export const SLUG = 'number_guess';
export const MAX_PICKS = 95;
// Return to player: 98 over the count of picks, in multiplier units (four decimals).
const PAY_UNITS = 980000n;

const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The multiplier units a drawn pick pays with `k` picks: 98 / k cut to four decimals. */
export const multiplierOf = (k) => PAY_UNITS / BigInt(k);

/** The picks, sorted; an invalid_selection for anything but 1 to 95 distinct whole numbers 0..99. */
export function readPicks(selection) {
  const picks = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection.picks : undefined;
  if (!Array.isArray(picks) || picks.length < 1 || picks.length > MAX_PICKS) throw invalidSelection(`Pick 1 to ${MAX_PICKS} numbers.`);
  if (!picks.every((n) => Number.isInteger(n) && n >= 0 && n < NUMBER_GUESS_CELLS)) throw invalidSelection('Each pick is a whole number from 0 to 99.');
  if (new Set(picks).size !== picks.length) throw invalidSelection('Each number may be picked once.');
  return [...picks].sort((a, b) => a - b);
}

/** A test's scripted draw {d}, 0 to 99. */
export function readNext(value) {
  const d = value && typeof value === 'object' && !Array.isArray(value) ? value.d : undefined;
  if (!Number.isInteger(d) || d < 0 || d >= NUMBER_GUESS_CELLS) throw validationError({ next: ['{"d": a number from 0 to 99}.'] });
  return { d };
}

export class NumberGuess {
  constructor() {
    this.next = null;
  }

  check(selection) {
    return { picks: readPicks(selection) };
  }

  maxMultiplier({ picks }) {
    return multiplierOf(picks.length);
  }

  readNext(value) {
    return readNext(value);
  }

  play(bet, floatOf, settle, scripted) {
    const { picks } = this.check(bet.selection);
    const d = scripted ? scripted.d : numberGuessDraw(floatOf);
    const won = picks.includes(d);
    bet.step = 1;
    bet.selection = { picks };
    bet.outcome = { picks, d, won };
    bet.view = {};
    settle(won, won ? multiplierOf(picks.length) : 0n);
  }

  /** One price per pick count, "picks_1" to "picks_95". */
  prices() {
    return Array.from({ length: MAX_PICKS }, (_, i) => {
      const m = formatMultiplier(multiplierOf(i + 1));
      return { label: `picks_${i + 1}`, maxMultiplier: m, outcomes: [{ key: `picks_${i + 1}`, multiplier: m }] };
    });
  }
}
