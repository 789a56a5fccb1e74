// The one-shot games' outcomes from their float streams, shared by the server's game modules and
// the verifier page (games.js lists them in its GAMES), and the verifier's words for each.
// `floatOf(i)` is float i of the player's draw (stream.js); a game's `floats` is how many it reads.

// Plinko: row i turns the ball right (1) when floor(f_i x 2) is 1; the bucket is the count of right
// turns. A board of n rows reads the first n floats.
export const PLINKO_ROWS = [8, 12, 16];
export const plinkoBits = (floatOf, rows) => Array.from({ length: rows }, (_, i) => Math.floor(floatOf(i) * 2));

// Diamonds: five gems of seven cuts, gem i = floor(f_i x 7), named by their repeats.
export const DIAMONDS_GEMS = 5;
export const DIAMONDS_CUTS = 7;
const DIAMONDS_HANDS = {
  5: 'five_kind', '4,1': 'four_kind', '3,2': 'full_house', '3,1,1': 'three_kind', '2,2,1': 'two_pair', '2,1,1,1': 'one_pair', '1,1,1,1,1': 'all_distinct',
};
export const diamondsGems = (floatOf) => Array.from({ length: DIAMONDS_GEMS }, (_, i) => Math.floor(floatOf(i) * DIAMONDS_CUTS));
export function diamondsHand(gems) {
  const counts = new Map();
  for (const g of gems) counts.set(g, (counts.get(g) ?? 0) + 1);
  return DIAMONDS_HANDS[[...counts.values()].sort((a, b) => b - a).join(',')];
}

// Cases: the draw r = floor(f_0 x 10000) falls in one row of the tier's prize table. Each tier's
// rows as [width in draws, multiplier], in the order they cover r from 0; widths add up to 10,000.
export const CASES_DRAWS = 10000;
export const CASES_TABLES = {
  bronze: [[2200, '0'], [2100, '0.5'], [2500, '1'], [1900, '1.5'], [800, '2'], [400, '3'], [100, '5']],
  silver: [[4700, '0'], [1400, '0.5'], [1500, '1'], [1300, '2'], [700, '3'], [300, '5'], [80, '10'], [20, '25']],
  gold: [[7225, '0'], [1000, '1'], [1000, '2'], [500, '4'], [200, '8'], [65, '20'], [8, '100'], [2, '500']],
};
export const casesDraw = (floatOf) => Math.floor(floatOf(0) * CASES_DRAWS);
/** The 0-based row of a tier's table that holds draw r. */
export function casesRow(tier, r) {
  let end = 0;
  const rows = CASES_TABLES[tier];
  for (let i = 0; i < rows.length; i++) {
    end += rows[i][0];
    if (r < end) return i;
  }
  throw new RangeError(`draw ${r} is outside 0..${CASES_DRAWS - 1}`);
}

// ---- Rock-paper-scissors ("rps") ----

export const RPS_THROWS = ['rock', 'paper', 'scissors'];
// Best of three plays three rounds whatever the first two gave.
export const RPS_ROUNDS = 3;

/** The house's throw of round i: float i in thirds. */
export const rpsHouseThrow = (floatOf, i) => RPS_THROWS[Math.min(2, Math.floor(floatOf(i) * 3))];

/** "win", "loss" or "tie" of the player's throw against the house's: each beats the one before it. */
export function rpsRound(player, house) {
  const p = RPS_THROWS.indexOf(player);
  const h = RPS_THROWS.indexOf(house);
  if (p === h) return 'tie';
  return (p - h + 3) % 3 === 1 ? 'win' : 'loss';
}

// ---- Limbo ("limbo") ----

const TWO32 = 2n ** 32n;
// The drawn multiplier in hundredths: 1.00 at least, 1,000,000.00 at most.
export const LIMBO_FLOOR = 100;
export const LIMBO_CAP = 100000000;

/** Hundredths as two-decimal text: 347 is "3.47". */
export const hundredthsText = (h) => `${Math.floor(h / 100)}.${String(h % 100).padStart(2, '0')}`;

/** Limbo's multiplier in hundredths from float 0, f = k / 2^32: floor(0.99 / (1 - f) x 100),
 *  counted in whole numbers (99 x 2^32 / (2^32 - k)) so no rounding of the float decides it. */
export function limboPoint(floatOf) {
  const k = BigInt(Math.floor(floatOf(0) * 2 ** 32));
  const h = Number((99n * TWO32) / (TWO32 - k));
  return Math.min(LIMBO_CAP, Math.max(LIMBO_FLOOR, h));
}

// ---- Number Guess ("number_guess") ----

export const NUMBER_GUESS_CELLS = 100;

/** The number drawn, 0 to 99, from float 0. */
export const numberGuessDraw = (floatOf) => Math.min(NUMBER_GUESS_CELLS - 1, Math.floor(floatOf(0) * NUMBER_GUESS_CELLS));

// ---- Pool Number ("pool_number") ----

export const POOL_BALLS = 12;
export const POOL_DRAWN = 3;

/** Three different balls of 1..12 in draw order: a front-to-back Fisher-Yates stopped after three
 *  places, place i taking float i over the 12 - i balls left. */
export function poolDraw(floatOf) {
  const pool = Array.from({ length: POOL_BALLS }, (_, i) => i + 1);
  for (let i = 0; i < POOL_DRAWN; i++) {
    const left = POOL_BALLS - i;
    const j = i + Math.min(left - 1, Math.floor(floatOf(i) * left));
    [pool[i], pool[j]] = [pool[j], pool[i]];
  }
  return pool.slice(0, POOL_DRAWN);
}

// slug → {kind: "instant", name, floats, outcome(floatOf)}.
export const ONE_SHOT_FAIR = {
  plinko: {
    kind: 'instant', name: 'Plinko', floats: 16,
    outcome: (f) => {
      const bits = plinkoBits(f, 16);
      const buckets = Object.fromEntries(PLINKO_ROWS.map((n) => [n, bits.slice(0, n).reduce((s, b) => s + b, 0)]));
      return { bits, buckets };
    },
  },
  diamonds: {
    kind: 'instant', name: 'Diamonds', floats: DIAMONDS_GEMS,
    outcome: (f) => {
      const gems = diamondsGems(f);
      return { gems, hand: diamondsHand(gems) };
    },
  },
  cases: {
    kind: 'instant', name: 'Cases', floats: 1,
    outcome: (f) => {
      const r = casesDraw(f);
      return { r, rows: Object.fromEntries(Object.keys(CASES_TABLES).map((tier) => [tier, casesRow(tier, r)])) };
    },
  },
  rps: {
    kind: 'instant', name: 'Rock Paper Scissors', floats: RPS_ROUNDS,
    outcome: (f) => ({ houseThrows: Array.from({ length: RPS_ROUNDS }, (_, i) => rpsHouseThrow(f, i)) }),
  },
  limbo: { kind: 'instant', name: 'Limbo', floats: 1, outcome: (f) => ({ x: hundredthsText(limboPoint(f)) }) },
  number_guess: { kind: 'instant', name: 'Number Guess', floats: 1, outcome: (f) => ({ d: numberGuessDraw(f) }) },
  pool_number: { kind: 'instant', name: 'Pool Number', floats: POOL_DRAWN, outcome: (f) => ({ drawn: poolDraw(f) }) },
};

// slug → (outcome) → [label, text] rows.
const ROWS = {
  plinko: (o) => [['Turns (1 is right)', o.bits.join('')],
    ...PLINKO_ROWS.map((n) => [`Bucket on ${n} rows`, `${o.buckets[n]} (the first ${n} turns)`])],
  diamonds: (o) => [['Gems', o.gems.join(', ')], ['Hand', o.hand.replace('_', ' ')]],
  cases: (o) => [['Draw', `${o.r} of 0-${CASES_DRAWS - 1}`],
    ...Object.entries(o.rows).map(([tier, row]) => [`${tier[0].toUpperCase()}${tier.slice(1)} prize row`, `${row + 1} (${CASES_TABLES[tier][row][1]}x)`])],
  rps: (o) => [['House throws, round by round (a one-round market plays the first)', o.houseThrows.join(' ')]],
  pool_number: (o) => [['Balls drawn, in order', `${o.drawn.join(' ')} (total ${o.drawn.reduce((a, b) => a + b, 0)})`]],
  number_guess: (o) => [['Number drawn (0-99)', String(o.d).padStart(2, '0')]],
  limbo: (o) => [['Multiplier drawn (a bet wins when it reaches the target)', `${o.x}x`]],
};

/** The verifier's rows of a one-shot game's outcome; null for a slug that is not one. */
export function oneShotRows(slug, outcome) {
  const rows = ROWS[slug];
  return rows ? rows(outcome) : null;
}
