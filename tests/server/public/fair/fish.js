// The fish arena's species and its kill rule, shared by the arena and the verifier page.
//
// A shot at a fish of multiple m, at a house edge of e basis points, kills when its float f is
// below (1 - e / 10000) / m, and then pays m times the shot's cost, whatever the power: the
// return of every species and power is (1 - e / 10000). The test is done on the float's 32-bit
// grid in exact integers, so the server and the page can never disagree at the boundary.

// `type` is the species' index in the client's table: clownfish first, kraken last.
export const FISH_SPECIES = [
  { type: 0, key: 'clownfish', name: 'CLOWNFISH', multiple: 2 },
  { type: 1, key: 'angelfish', name: 'ANGELFISH', multiple: 3 },
  { type: 2, key: 'pufferfish', name: 'PUFFERFISH', multiple: 5 },
  { type: 3, key: 'turtle', name: 'TURTLE', multiple: 8 },
  { type: 4, key: 'swordfish', name: 'SWORDFISH', multiple: 12 },
  { type: 5, key: 'manta_ray', name: 'MANTA RAY', multiple: 20 },
  { type: 6, key: 'shark', name: 'SHARK', multiple: 40 },
  { type: 7, key: 'golden_dragon', name: 'GOLDEN DRAGON', multiple: 100 },
  { type: 8, key: 'kraken', name: 'KRAKEN', multiple: 200 },
];

// The edge every arena level plays at (the levels' "edgeBps"; a test keeps the two equal).
export const FISH_EDGE_BPS = 300;

const GRID = 2n ** 32n;

export const speciesOfKey = (key) => FISH_SPECIES.find((s) => s.key === key) ?? null;

/** How many of the 2^32 grid floats kill a fish of `multiple` at `edgeBps`. */
export function killingFloats(multiple, edgeBps) {
  const per = BigInt(multiple) * 10000n;
  return (BigInt(10000 - edgeBps) * GRID + per - 1n) / per;
}

/** Whether the shot whose float is `float` kills a fish of `multiple` at `edgeBps`. */
export function killsFish(float, multiple, edgeBps) {
  const k = BigInt(Math.floor(float * 2 ** 32));
  return k * BigInt(multiple) * 10000n < BigInt(10000 - edgeBps) * GRID;
}

/** One shot's outcome from its draw: the float and, for every species, whether it kills. */
export function fishShot(floatOf, edgeBps = FISH_EDGE_BPS) {
  const float = floatOf(0);
  return {
    float,
    edgeBps,
    kills: FISH_SPECIES.map((s) => ({ key: s.key, name: s.name, multiple: s.multiple, killed: killsFish(float, s.multiple, edgeBps) })),
  };
}
