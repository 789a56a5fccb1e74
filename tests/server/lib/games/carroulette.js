// Car Roulette: a 48-segment wheel of eight car classes, the more common the more segments. The
// round draws one segment from its provably-fair float; every bet on that segment's class wins
// at the class's published multiplier. The client holds no payout table.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { CAR_RING, carRouletteSpin } from '../../public/fair/carroulette.js';

export { wheelLandingMs as dealingMs } from './wheelland.js';
export const SLUG = 'car_roulette';

/** The classes in the client's board order. */
export const KEYS = ['hatchback', 'sedan', 'suv', 'coupe', 'convertible', 'pickup', 'limousine', 'supercar'];
const KEY_SET = new Set(KEYS);

// Payout multipliers in hundredths of the stake, the stake included: each class returns its
// segments out of 48 times this, 0.95 for every class (12/48 x 3.80, 8/48 x 5.70, ... 1/48 x 45.60).
export const PAYS = {
  hatchback: 380, sedan: 570, suv: 570, coupe: 760, convertible: 760, pickup: 1140, limousine: 1520, supercar: 4560,
};

export { CAR_RING as RING };

/** The segments each class holds on the ring. */
export const segmentsOf = (key) => CAR_RING.filter((k) => k === key).length;

/** The draw of a float in [0, 1). */
export const spinFromFloat = (f) => carRouletteSpin(() => f);

/** The round's draw from its provably-fair float 0. */
export function dealOf(roundId, serverSeed) {
  return carRouletteSpin(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted draw: {position 0..47} (the ring names the car), or {car} alone, an outcome
 *  without a position; else null. */
export function readScriptedDeal(deal) {
  if (!deal || typeof deal !== 'object') return null;
  if (deal.position === undefined) return KEY_SET.has(deal.car) ? { car: deal.car } : null;
  if (!Number.isInteger(deal.position) || deal.position < 0 || deal.position >= CAR_RING.length) return null;
  return { position: deal.position, car: CAR_RING[deal.position] };
}

/** A class key, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !KEY_SET.has(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** The payout multiplier of a class on a draw, in hundredths (0 for a loss). */
export function paysOf(key, outcome) {
  return outcome && outcome.car === key ? PAYS[key] ?? 0 : 0;
}

/** The published prices: one selection per class, labelled with its key. */
export function prices() {
  return KEYS.map((key) => {
    const m = (PAYS[key] / 100).toFixed(4);
    return { label: key, maxMultiplier: m, outcomes: [{ key, multiplier: m }] };
  });
}

/** Bot bets: the common cars most, now and then a long shot. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.3) return 'hatchback';
  if (f < 0.5) return 'sedan';
  if (f < 0.7) return 'suv';
  return rng.pick(['coupe', 'convertible', 'pickup', 'limousine', 'supercar']);
}
