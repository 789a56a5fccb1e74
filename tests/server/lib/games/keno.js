// Keno: 20 different numbers of 1 to 80 called per round from the provably-fair floats
// (public/fair/keno.js); a ticket of 1 to 10 picks pays by its pick count and hits at the table
// below, the one the client shows. Each pick count's return over every draw is in
// test/rtp-keno.test.js.

import { ApiError, validationError } from '../errors.js';
import { roundStream } from './fairness.js';
import { readTableStake } from './stakes.js';
import { formatMoney, money } from '../money.js';
import { KENO_BALLS, KENO_NUMBERS, kenoDraw } from '../../public/fair/keno.js';

export const SLUG = 'keno';
export const MAX_PICKS = 10;

// Payout multipliers in hundredths of the stake, stake included, by picks then hits (row p has
// p + 1 cells). One hit on a 2-spot returns the stake.
export const PAYTABLE = [
  [0],
  [0, 388],
  [0, 100, 982],
  [0, 0, 399, 3000],
  [0, 0, 149, 800, 10000],
  [0, 0, 0, 666, 1800, 30000],
  [0, 0, 0, 427, 600, 5000, 70000],
  [0, 0, 0, 228, 400, 2500, 15000, 150000],
  [0, 0, 0, 0, 706, 1000, 6000, 35000, 300000],
  [0, 0, 0, 0, 403, 600, 3000, 18000, 100000, 500000],
  [0, 0, 0, 0, 0, 845, 2500, 10000, 50000, 300000, 1000000],
];

// The largest stake of a ticket by its pick count: the dearer the top prize, the lower the cap.
export const MAX_STAKES = ['0', '50000', '20000', '6500', '2000', '650', '280', '130', '60', '40', '20'].map((s) => `${s}.0000`);

const PICKS_SHAPE = `A ticket {picks: [...]}: 1 to ${MAX_PICKS} different whole numbers of 1 to ${KENO_NUMBERS}.`;

/** The round stays drawn while the client calls its twenty balls, so none is cut by the next open. */
export function dealingMs(outcome, { kenoCallMs }) {
  return kenoCallMs;
}

/** The round's draw from its provably-fair floats 0 to 19. */
export function dealOf(roundId, serverSeed) {
  return kenoDraw(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted draw {drawn: [20 different numbers 1..80]} as an outcome, or null. */
export function readScriptedDeal(deal) {
  const drawn = deal && typeof deal === 'object' ? deal.drawn : null;
  if (!Array.isArray(drawn) || drawn.length !== KENO_BALLS) return null;
  if (!drawn.every((n) => Number.isInteger(n) && n >= 1 && n <= KENO_NUMBERS)) return null;
  if (new Set(drawn).size !== KENO_BALLS) return null;
  return { drawn: [...drawn] };
}

/** The ticket's picks, or a validation_error: a wrong ticket is the player's input to fix. */
export function readSelection(selection) {
  const picks = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection.picks : null;
  const fine = Array.isArray(picks) && picks.length >= 1 && picks.length <= MAX_PICKS &&
    picks.every((n) => Number.isInteger(n) && n >= 1 && n <= KENO_NUMBERS) && new Set(picks).size === picks.length;
  if (!fine) throw validationError({ selection: [PICKS_SHAPE] });
  return picks;
}

/** A stake within the game's bounds (stake_out_of_range naming them otherwise). */
export const readStake = readTableStake;

/** The pick count's own cap: a 10-spot takes at most 20. */
export function checkStake(selection, stake) {
  const picks = readSelection(selection);
  const cap = MAX_STAKES[picks.length];
  if (stake > money(cap)) {
    throw new ApiError(400, 'stake_out_of_range', `A ${picks.length}-spot ticket takes at most ${cap.slice(0, -2)}.`, {
      details: { picks: picks.length, maxStake: formatMoney(money(cap)) },
    });
  }
}

/** How many of the picks were drawn. */
export function hitsOf(picks, outcome) {
  const drawn = new Set(outcome.drawn);
  return picks.filter((n) => drawn.has(n)).length;
}

/** The payout multiplier of a ticket on a draw, in hundredths (0 for a loss). */
export function paysOf(selection, outcome) {
  const picks = readSelection(selection);
  return PAYTABLE[picks.length][hitsOf(picks, outcome)];
}

/** Every paying cell as a rung "k<picks>_h<hits>", one selection per pick count, as GET
 *  /games/keno/prices publishes them. */
export function prices() {
  const text = (h) => (h / 100).toFixed(4);
  return PAYTABLE.slice(1).map((row, i) => {
    const picks = i + 1;
    const outcomes = row.flatMap((h, hits) => (h > 0 ? [{ key: `k${picks}_h${hits}`, multiplier: text(h) }] : []));
    return { label: `spot_${picks}`, maxMultiplier: text(row[picks]), outcomes };
  });
}

/** Bot tickets: mostly 3 to 6 picks, now and then a single number or a full ten. */
export function botSelection(rng) {
  const f = rng.next();
  const count = f < 0.1 ? 1 : f < 0.9 ? 3 + Math.floor(rng.next() * 4) : MAX_PICKS;
  const picks = new Set();
  while (picks.size < count) picks.add(1 + Math.floor(rng.next() * KENO_NUMBERS));
  return { picks: [...picks].sort((a, b) => a - b) };
}
