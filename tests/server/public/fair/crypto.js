// The price rounds' tape: a seeded walk, no outside feed. Float 0 decides whether the tape
// answered at all (a void round, every stake back), float 1 the anchor price, floats 2.. one step
// each (down a tick, level or up a tick); the settlement is the anchor plus the steps. Prices are
// whole cents, written with two decimals, and the direction is the sign of the sum.

export const CRYPTO_SYMBOL = 'BTC/USDT';
export const CRYPTO_STEPS = 12;
export const CRYPTO_FLOATS = 2 + CRYPTO_STEPS;
// Under this float 0 the tape gives no price: the round is void.
export const CRYPTO_VOID_BELOW = 0.03;
// A step falls a tick on the lowest 36% of the floats and rises one on the highest 36%, counted
// in whole grid points of the stream's 2^32 floats so that both sides hold exactly as many.
const GRID = 2 ** 32;
export const CRYPTO_STEP_POINTS = Math.round(0.36 * GRID);
export const CRYPTO_TICK_CENTS = 735;
// Anchors keep to a narrow band, so the tape reads as one market from round to round.
const ANCHOR_FLOOR_CENTS = 6_400_000;
const ANCHOR_SPREAD_CENTS = 15_000;

/** Whole cents as a price text: 6423150 is "64231.50". */
export const centsText = (cents) => `${Math.floor(cents / 100)}.${String(cents % 100).padStart(2, '0')}`;

/** The direction of a walk's sum of ticks. */
export const directionOf = (ticks) => (ticks > 0 ? 'up' : ticks < 0 ? 'down' : 'flat');

/** A step of the walk from its float: -1, 0 or +1 tick. */
export function stepOf(f) {
  const k = Math.floor(f * GRID);
  return k < CRYPTO_STEP_POINTS ? -1 : k >= GRID - CRYPTO_STEP_POINTS ? 1 : 0;
}

/** The round's tape from its floats: {status, symbol, anchorPrice, settlePrice, direction}. */
export function cryptoTape(floatOf) {
  if (floatOf(0) < CRYPTO_VOID_BELOW) {
    return { status: 'void', symbol: CRYPTO_SYMBOL, anchorPrice: null, settlePrice: null, direction: null };
  }
  const anchor = ANCHOR_FLOOR_CENTS + Math.floor(floatOf(1) * ANCHOR_SPREAD_CENTS);
  let ticks = 0;
  for (let i = 0; i < CRYPTO_STEPS; i++) ticks += stepOf(floatOf(2 + i));
  return {
    status: 'resolved',
    symbol: CRYPTO_SYMBOL,
    anchorPrice: centsText(anchor),
    settlePrice: centsText(anchor + ticks * CRYPTO_TICK_CENTS),
    direction: directionOf(ticks),
  };
}
