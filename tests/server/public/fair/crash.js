// The crash curve and the crash point of a float, shared by the server and the verifier page.
// Multipliers are whole hundredths (2.35x is 235).

// m(t) = e^(0.0002 t) after t ms of flight, shown floored to the hundredth.
export const CURVE_RATE_PER_MS = 0.0002;
export const CRASH_HOUSE_EDGE = 0.01;
export const CRASH_CAP_HUNDREDTHS = 100000;

/** The multiplier shown after `ms` of flight, in hundredths (never below 100). */
export function curveAt(ms) {
  if (ms <= 0) return 100;
  return Math.max(100, Math.floor(Math.exp(CURVE_RATE_PER_MS * ms) * 100));
}

/** The first whole millisecond at which the curve shows `hundredths` or more. */
export function msToReach(hundredths) {
  if (hundredths <= 100) return 0;
  let t = Math.max(0, Math.floor(Math.log(hundredths / 100) / CURVE_RATE_PER_MS) - 1);
  while (curveAt(t) < hundredths) t++;
  return t;
}

/** The crash point (hundredths) of a uniform float: (1 - edge) / (1 - f), floored, 1.00 to the cap. */
export function crashPointOfFloat(f) {
  // In whole 2^-32 steps (the stream's floats are four bytes), so the floor is exact.
  const steps = BigInt(Math.round(f * 2 ** 32));
  const raw = Number((BigInt(Math.round(100 * (1 - CRASH_HOUSE_EDGE))) * 2n ** 32n) / (2n ** 32n - steps));
  return Math.min(CRASH_CAP_HUNDREDTHS, Math.max(100, raw));
}

/** A flight long enough for the curve to reach the cap: the server's longest flight unless told. */
export const FULL_FLIGHT_MS = msToReach(CRASH_CAP_HUNDREDTHS);

/** The point a flight shows: the drawn point, or what the curve shows when the longest flight
 *  ends first. */
export function flownPoint(point, longestFlightMs) {
  return msToReach(point) > longestFlightMs ? curveAt(longestFlightMs) : point;
}
