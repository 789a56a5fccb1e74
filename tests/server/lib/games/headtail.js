// Heads or tails ("head_tail"): the player calls a run of 1 to 10 coin flips and stakes the whole
// run on it. Flip k is the bet's float k of its draw; the coins are flipped in order and stop at
// the first miss, so a lost run shows the flips up to the one that broke it. A held run of n calls
// pays 2^n less the house edge.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { HEAD_TAIL_MAX_CALLS, headTailFlip } from '../../public/fair/games.js';

export const SLUG = 'head_tail';
export const MAX_CALLS = HEAD_TAIL_MAX_CALLS;
export const CALLS = ['heads', 'tails'];
// Return to player: the fair price 2^n times this.
export const RTP_BASIS_POINTS = 9700n;

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The multiplier units (four decimals) a held run of `n` calls pays. */
export function multiplierOf(n) {
  return (1n << BigInt(n)) * RTP_BASIS_POINTS;
}

/** The calls of a selection {"calls": [...]}, or an invalid_selection refusal. */
export function readCalls(selection) {
  const calls = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection.calls : undefined;
  if (!Array.isArray(calls) || calls.length < 1 || calls.length > MAX_CALLS) {
    throw invalidSelection(`Call a run of 1 to ${MAX_CALLS} flips.`);
  }
  if (!calls.every((c) => CALLS.includes(c))) throw invalidSelection('Each call is "heads" or "tails".');
  return [...calls];
}

/** The flips of a run: in order from the stream (or the scripted ones first), stopping at the
 *  first miss. */
export function flipRun(calls, flipAt) {
  const flips = [];
  for (let k = 0; k < calls.length; k++) {
    flips.push(flipAt(k));
    if (flips[k] !== calls[k]) break;
  }
  return flips;
}

/** A test's scripted flips (1 to 10 of "heads"/"tails"), or a validation refusal. */
export function readScriptedFlips(value) {
  if (!Array.isArray(value) || value.length < 1 || value.length > MAX_CALLS || !value.every((c) => CALLS.includes(c))) {
    throw validationError({ nextFlips: [`1 to ${MAX_CALLS} flips, each "heads" or "tails", or null.`] });
  }
  return [...value];
}

export class HeadTail {
  constructor() {
    // Test control: the next bet's flips, taken once; flips past the scripted ones come from the
    // stream as usual.
    this.nextFlips = null;
  }

  check(selection) {
    return readCalls(selection);
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const calls = this.check(bet.selection);
    const scripted = this.nextFlips;
    this.nextFlips = null;
    const flips = flipRun(calls, (k) => (scripted && k < scripted.length ? scripted[k] : headTailFlip(floatOf(k))));
    const won = flips.length === calls.length && flips.every((f, k) => f === calls[k]);
    bet.step = 1;
    bet.selection = { calls };
    bet.outcome = { calls, flips, won };
    bet.view = {};
    settle(won, won ? multiplierOf(calls.length) : 0n);
  }
}

/** The published prices: one selection per run length, "calls_1" to "calls_10". */
export function prices() {
  return Array.from({ length: MAX_CALLS }, (_, i) => {
    const m = formatMultiplier(multiplierOf(i + 1));
    return { label: `calls_${i + 1}`, maxMultiplier: m, outcomes: [{ key: `calls_${i + 1}`, multiplier: m }] };
  });
}
