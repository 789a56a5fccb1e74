// Spin Wheel's draw: one of 50 positions from the round's float 0, read through three rings of
// rising volatility. Each ring maps the position to a tier; the outcome names each ring's tier by
// its key ("<ring>_<tier index>"). The server draws with this and the verifier page replays it.

export const SPIN_WHEEL_FLOATS = 1;
export const SPIN_WHEEL_POSITIONS = 50;
export const SPIN_WHEEL_RINGS = ['calm', 'steady', 'wild'];

// Each ring's tier by wheel position, position 0 first.
export const SPIN_WHEEL_RIMS = {
  calm: [2, 1, 3, 2, 1, 2, 0, 2, 1, 3, 2, 1, 2, 4, 2, 1, 3, 2, 1, 2, 0, 2, 1, 5, 2,
    3, 1, 2, 1, 2, 0, 2, 3, 1, 2, 1, 4, 2, 1, 2, 0, 3, 2, 1, 2, 1, 3, 2, 0, 3],
  steady: [1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 0, 3, 0, 1, 0, 2, 0, 1, 0, 1, 0, 2, 0,
    4, 0, 1, 0, 1, 0, 2, 0, 1, 0, 1, 0, 0, 3, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0],
  wild: [1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0,
    3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0],
};

/** The three rings' tier keys at a position 0..49. */
export function spinWheelTiers(position) {
  return Object.fromEntries(SPIN_WHEEL_RINGS.map((ring) => [ring, `${ring}_${SPIN_WHEEL_RIMS[ring][position]}`]));
}

/** The outcome {position, tiers} of the float stream `floatOf`. */
export function spinWheelDraw(floatOf) {
  const position = Math.min(SPIN_WHEEL_POSITIONS - 1, Math.floor(floatOf(0) * SPIN_WHEEL_POSITIONS));
  return { position, tiers: spinWheelTiers(position) };
}
