// Crypto up-or-down: the anchor price is read when betting closes and the settlement one horizon
// later (the locked phase), both from a walk seeded by the round's provably-fair stream
// (public/fair/crypto.js), so /verify.html replays the prices and the direction. Up and down
// each pay 1.95 with the stake; an exact tie (flat) and a void round ("NO PRICE") return every
// stake. The client only shows what comes back.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { CRYPTO_TICK_CENTS, centsText, cryptoTape } from '../../public/fair/crypto.js';

export const SLUG = 'crypto_prediction';
// The most one player may have on one round, both sides together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;
export const SOURCES = ['seeded walk'];

// Payout multipliers in hundredths of the stake, including the stake itself.
export const PAYS = {
  side: 195, // the side the price took
  returned: 100, // a flat or void round: the stake back
};

const SIDES = ['up', 'down'];
const SCRIPTS = ['up', 'down', 'flat', 'void'];

/** The tape of a round from its seed, without the times (what the verifier recomputes). */
export const tapeOf = (roundId, serverSeed) => cryptoTape(roundStream(SLUG, roundId, serverSeed));

/** The anchor is read at the lock, the settlement at the draw: the round's horizon. */
const timed = (r, tape) => ({ ...tape, anchorAt: r.locksAt, settleAt: r.drawsAt, sources: SOURCES });

/** The round's outcome at its draw: the seeded tape, or a test's scripted direction (taken once)
 *  on the round's own anchor. */
export function drawOf(r, pinned) {
  const seeded = tapeOf(r.id, r.serverSeed);
  if (!pinned) return timed(r, seeded);
  if (pinned.direction === 'void') {
    return timed(r, { status: 'void', symbol: seeded.symbol, anchorPrice: null, settlePrice: null, direction: null });
  }
  // A void seed still has an anchor to script from: its stream read as if the tape answered.
  const stream = roundStream(SLUG, r.id, r.serverSeed);
  const anchor = seeded.anchorPrice ?? cryptoTape((i) => (i === 0 ? 1 : stream(i))).anchorPrice;
  const cents = Math.round(Number(anchor) * 100);
  const ticks = { up: 3, down: -3, flat: 0 }[pinned.direction];
  return timed(r, {
    status: 'resolved', symbol: seeded.symbol, anchorPrice: anchor,
    settlePrice: centsText(cents + ticks * CRYPTO_TICK_CENTS), direction: pinned.direction,
  });
}

/** A test's scripted outcome {direction: up|down|flat|void}, or null. */
export function readScriptedDeal(deal) {
  if (!deal || typeof deal !== 'object' || !SCRIPTS.includes(deal.direction)) return null;
  return { direction: deal.direction };
}

/** A side, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (!SIDES.includes(selection)) throw new ApiError(400, 'invalid_selection', 'Choose Up or Down.');
  return selection;
}

/** What a side pays on an outcome, in hundredths with the stake (0 for a loss). */
export function paysOf(selection, outcome) {
  if (outcome.status !== 'resolved' || outcome.direction === 'flat') return PAYS.returned;
  return outcome.direction === selection ? PAYS.side : 0;
}

/** The published prices: either side at most its winning multiplier. */
export function prices() {
  return SIDES.map((key) => {
    const m = (PAYS.side / 100).toFixed(4);
    return { label: key, maxMultiplier: m, outcomes: [{ key, multiplier: m }] };
  });
}

/** Bot bets: either side alike. */
export function botSelection(rng) {
  return rng.next() < 0.5 ? 'up' : 'down';
}
