// Car Roulette's draw: one segment of the 48-segment ring from the round's float 0, and the car
// class the ring puts there. The server draws with this and the verifier page replays it.

export const CAR_ROULETTE_FLOATS = 1;

/** The class key of each segment, position 0 to 47. */
export const CAR_RING = [
  'suv', 'hatchback', 'coupe', 'sedan', 'suv', 'coupe', 'suv', 'hatchback',
  'limousine', 'convertible', 'sedan', 'convertible', 'sedan', 'hatchback', 'sedan', 'limousine',
  'coupe', 'limousine', 'hatchback', 'pickup', 'hatchback', 'coupe', 'convertible', 'hatchback',
  'suv', 'sedan', 'convertible', 'coupe', 'pickup', 'hatchback', 'sedan', 'convertible',
  'suv', 'hatchback', 'coupe', 'sedan', 'pickup', 'suv', 'hatchback', 'sedan',
  'hatchback', 'suv', 'hatchback', 'convertible', 'suv', 'supercar', 'pickup', 'hatchback',
];

/** The segment 0..47 of a float in [0, 1). */
export const segmentOfFloat = (f) => Math.min(CAR_RING.length - 1, Math.floor(f * CAR_RING.length));

/** The draw {position, car} of the float stream `floatOf`. */
export function carRouletteSpin(floatOf) {
  const position = segmentOfFloat(floatOf(0));
  return { position, car: CAR_RING[position] };
}
