// Spin Wheel: one of 50 positions per round from the round's provably-fair float
// (public/fair/spinwheel.js); a bet names a ring ("calm", "steady", "wild") and pays the
// multiplier of that ring's tier at the drawn position. Every ring's 50 multipliers add up to
// 48.50, so each returns 0.97 (test/rtp-spinwheel.test.js).

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { SPIN_WHEEL_POSITIONS, SPIN_WHEEL_RIMS, SPIN_WHEEL_RINGS, spinWheelDraw, spinWheelTiers } from '../../public/fair/spinwheel.js';

export { wheelLandingMs as dealingMs } from './wheelland.js';
export const SLUG = 'spin_wheel';
export const RINGS = SPIN_WHEEL_RINGS;
const RING_SET = new Set(RINGS);

// Each ring's tier multipliers in hundredths of the stake, the stake included, by tier index.
export const TIER_PAYS = {
  calm: [0, 50, 110, 150, 200, 350],
  steady: [0, 150, 200, 300, 750],
  wild: [0, 190, 400, 1200, 1500],
};

/** The round's draw from its provably-fair float 0. */
export function dealOf(roundId, serverSeed) {
  return spinWheelDraw(roundStream(SLUG, roundId, serverSeed));
}

/** The draw of one float in [0, 1). */
export const drawOfFloat = (f) => spinWheelDraw(() => f);

const tierKeyOf = (ring, key) => {
  if (typeof key !== 'string') return null;
  const m = /^([a-z]+)_(\d+)$/.exec(key);
  return m && m[1] === ring && Number(m[2]) < TIER_PAYS[ring].length ? key : null;
};

/**
 * A test's scripted draw, or null when it is not one: {position: 0..49} (its tiers follow from the
 * rims), or an outcome without a position on the wheel (missing, null or any other integer) that
 * names every ring's tier {tiers: {calm: "calm_2", steady: ..., wild: ...}}.
 */
export function readScriptedDeal(deal) {
  if (!deal || typeof deal !== 'object' || Array.isArray(deal)) return null;
  const { position, tiers } = deal;
  if (Number.isInteger(position) && position >= 0 && position < SPIN_WHEEL_POSITIONS && tiers === undefined) {
    return { position, tiers: spinWheelTiers(position) };
  }
  if (position !== undefined && position !== null && !Number.isInteger(position)) return null;
  if (!tiers || typeof tiers !== 'object') return null;
  const named = Object.fromEntries(RINGS.map((ring) => [ring, tierKeyOf(ring, tiers[ring])]));
  if (RINGS.some((ring) => named[ring] === null)) return null;
  return position === undefined || position === null ? { tiers: named } : { position, tiers: named };
}

/** A ring key, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !RING_SET.has(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this wheel.');
  }
  return selection;
}

/** The payout multiplier of a ring on a draw, in hundredths (0 for a loss): its tier's. */
export function paysOf(ring, outcome) {
  const key = tierKeyOf(ring, outcome?.tiers?.[ring]);
  if (key === null) return 0;
  return TIER_PAYS[ring][Number(key.slice(ring.length + 1))];
}

/** Each ring's multiplier at a position 0..49, in hundredths. */
export const paysAt = (ring, position) => TIER_PAYS[ring][SPIN_WHEEL_RIMS[ring][position]];

const wire = (h) => (h / 100).toFixed(4);

/** The published prices: per ring its top multiplier and every tier it can land on. */
export function prices() {
  return RINGS.map((ring) => ({
    label: ring,
    maxMultiplier: wire(Math.max(...TIER_PAYS[ring])),
    outcomes: TIER_PAYS[ring].map((h, tier) => ({ key: `${ring}_${tier}`, multiplier: wire(h) })),
  }));
}

/** Bot bets: mostly calm and steady, now and then wild. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.45) return 'calm';
  if (f < 0.8) return 'steady';
  return 'wild';
}
