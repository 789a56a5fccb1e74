// The game-show wheels from their float streams: the rims segment by segment, where each wheel
// lands, and what each bonus round draws. The server's show tables deal with these and the
// verifier page recomputes with them. Multipliers are returns per unit staked, the stake
// included; a bonus position pays what its bonus draws.

import { shuffle } from './cards.js';

const rows = (...lines) => lines.join(', ').split(', ');

// ---- The rims (index 0 first, each following index the next segment around) ----

export const CRAZY_TIME_RIM = rows(
  'n1, n1, n2, n1, n5, n1, n2, coin_flip, n10, n1',
  'n2, n1, n5, n1, cash_hunt, pachinko, n2, n1, n2, n5',
  'coin_flip, n10, n1, n2, n1, n1, n2, crazy_time, n5, n1',
  'n1, n2, n1, n1, coin_flip, n10, n5, n2, n1, n2',
  'n1, cash_hunt, pachinko, n5, n2, n1, n1, coin_flip, n10, n2',
  'n5, n1, n2, n1',
);

export const NEON_TIME_RIM = rows(
  'bazaar_dash, n1, n2, n1, n2, n1, n2, n1, n2, n1',
  'duel, n1, n2, n1, n2, bazaar_dash, n1, n5, n1, n2',
  'vault, n1, n5, n1, n2, n1, n5, n1, n2, n1',
  'bazaar_dash, n5, duel, n1, n10, n2, n5, n1, n10, n2',
  'vault, n5, n1, n10, n2, bazaar_dash, n5, n1, n10, n2',
  'duel, n5, n1, n10, n2, n5, n1, n10, n2, n5',
);

export const DREAM_CATCHER_RIM = rows(
  'x7, n1, n2, n1, n5, n2, n1, n10, n1, n2',
  'n1, n1, n5, n2, n20, n1, n2, n1, n1, n5',
  'n10, n2, n1, n2, n1, n2, n1, n40, x2, n5',
  'n1, n2, n1, n2, n10, n5, n1, n1, n2, n1',
  'n2, n20, n5, n1, n1, n2, n1, n10, n1, n2',
  'n5, n1, n2, n1',
);

/** The segment a float lands a rim of `size` on. */
export const segmentOf = (f, size) => Math.min(size - 1, Math.floor(f * size));

/** A multiset {value: count} laid out along `stride` (coprime to the total), so that equal
 *  values do not bunch on a board or a wheel. */
function spread(counts, stride) {
  const values = Object.entries(counts).flatMap(([v, n]) => Array(n).fill(Number(v)));
  const out = new Array(values.length);
  values.forEach((v, i) => { out[(i * stride) % values.length] = v; });
  return out;
}

const sorted = (counts) => Object.entries(counts).flatMap(([v, n]) => Array(n).fill(Number(v)));

// ---- Crazy Time ----

// Each side of the coin draws from these 20 buckets (mean 12.95); the coin picks which is paid.
export const COIN_FLIP_TABLE = sorted({ 5: 5, 8: 4, 10: 3, 12: 1, 15: 2, 20: 2, 25: 2, 40: 1 });
// The pachinko board's 100 equally likely slots (mean 25.85).
export const PACHINKO_SLOTS = spread({ 10: 35, 15: 25, 20: 18, 30: 10, 50: 6, 100: 4, 250: 2 }, 37);
// The 108 cash hunt targets before their shuffle (mean 25.93).
export const CASH_HUNT_TARGETS = sorted({ 10: 30, 15: 25, 20: 20, 30: 15, 50: 10, 75: 5, 100: 2, 200: 1 });
// The bonus wheel of the crazy time round (mean 51.48) and its three flappers' fixed offsets:
// one spin, each flapper reading its own segment of it.
export const CRAZY_TIME_WHEEL = spread({ 20: 16, 25: 13, 40: 10, 50: 9, 75: 6, 100: 5, 150: 3, 200: 2 }, 23);
export const FLAPPERS = ['green', 'blue', 'yellow'];
export const FLAPPER_OFFSETS = { green: 0, blue: 21, yellow: 42 };

// Float 0 lands the wheel; a bonus reads floats 1 onwards; cash hunt's shuffle takes floats 2 to 108.
const BONUS_FLOAT = 1;
const SHUFFLE_FLOAT = 2;
export const CRAZY_TIME_FLOATS = SHUFFLE_FLOAT + CASH_HUNT_TARGETS.length - 1;

const bucket = (table, f) => table[segmentOf(f, table.length)];
const from = (floatOf, first) => (k) => floatOf(first + k);

/** A coin between two sides, each side's multiplier from the same table. */
function coinBetween([a, b], table, floatOf) {
  const side = floatOf(BONUS_FLOAT) < 0.5 ? a : b;
  const values = { [a]: bucket(table, floatOf(BONUS_FLOAT + 1)), [b]: bucket(table, floatOf(BONUS_FLOAT + 2)) };
  return { side, ...values, multiplier: values[side] };
}

/** A slot of 100 on a fixed board. */
function slotOn(board, floatOf) {
  const slot = segmentOf(floatOf(BONUS_FLOAT), board.length);
  return { slot, multiplier: board[slot] };
}

/** Targets shuffled before the spin, and the one a player who picks nothing is given. */
function shuffledTargets(values, floatOf) {
  return { defaultIndex: segmentOf(floatOf(BONUS_FLOAT), values.length), targets: shuffle(values, from(floatOf, SHUFFLE_FLOAT)) };
}

/** What the crazy time bonus wheel gives each flapper: one spin to `offset`. */
export function flapperValues(offset) {
  return Object.fromEntries(FLAPPERS.map((fl) => [fl, CRAZY_TIME_WHEEL[(offset + FLAPPER_OFFSETS[fl]) % CRAZY_TIME_WHEEL.length]]));
}

/** The Crazy Time round: the landed segment and, on a bonus, what the bonus drew. */
export function crazyTimeDeal(floatOf) {
  const position = segmentOf(floatOf(0), CRAZY_TIME_RIM.length);
  const landed = CRAZY_TIME_RIM[position];
  let bonus = null;
  if (landed === 'coin_flip') bonus = { type: landed, ...coinBetween(['red', 'blue'], COIN_FLIP_TABLE, floatOf) };
  if (landed === 'pachinko') bonus = { type: landed, ...slotOn(PACHINKO_SLOTS, floatOf) };
  if (landed === 'cash_hunt') bonus = { type: landed, ...shuffledTargets(CASH_HUNT_TARGETS, floatOf) };
  if (landed === 'crazy_time') {
    const offset = segmentOf(floatOf(BONUS_FLOAT), CRAZY_TIME_WHEEL.length);
    bonus = { type: landed, offset, flappers: flapperValues(offset) };
  }
  return { position, landed, bonus };
}

// ---- Neon Time ----

// Each fighter draws from these 20 buckets (mean 19.15); the coin picks which is paid.
export const DUEL_TABLE = sorted({ 8: 4, 10: 4, 12: 3, 15: 3, 20: 2, 30: 2, 50: 1, 80: 1 });
// The vault dial's 100 equally likely slots (mean 28.85).
export const VAULT_SLOTS = spread({ 10: 30, 15: 25, 25: 18, 40: 12, 60: 8, 100: 5, 150: 2 }, 37);
// The 100 bazaar stalls before their shuffle (mean 14.40).
export const BAZAAR_STALLS = sorted({ 5: 30, 8: 25, 12: 20, 20: 12, 30: 7, 50: 4, 100: 2 });
export const NEON_TIME_FLOATS = SHUFFLE_FLOAT + BAZAAR_STALLS.length - 1;

/** The Neon Time round: the landed segment and, on a bonus, what the bonus drew. */
export function neonTimeDeal(floatOf) {
  const position = segmentOf(floatOf(0), NEON_TIME_RIM.length);
  const landed = NEON_TIME_RIM[position];
  let bonus = null;
  if (landed === 'duel') bonus = { type: landed, ...coinBetween(['left', 'right'], DUEL_TABLE, floatOf) };
  if (landed === 'vault') bonus = { type: landed, ...slotOn(VAULT_SLOTS, floatOf) };
  if (landed === 'bazaar_dash') {
    const { defaultIndex, targets } = shuffledTargets(BAZAAR_STALLS, floatOf);
    bonus = { type: landed, defaultIndex, stalls: targets };
  }
  return { position, landed, bonus };
}

// ---- Dream Catcher ----

export const DREAM_CATCHER_MULTIPLIERS = { x2: 2, x7: 7 };
// Two multipliers apply at most (x49 the ceiling); a further one is a plain re-spin.
export const DREAM_CATCHER_MAX_APPLIED = 2;
// Spin i reads float i. The last spin the stream holds lands on the numbers alone, so a round
// always ends; reaching it takes seven multipliers in a row, about once in 10^10 rounds.
export const DREAM_CATCHER_SPINS = 8;
const NUMBER_SEGMENTS = DREAM_CATCHER_RIM.flatMap((key, i) => (key in DREAM_CATCHER_MULTIPLIERS ? [] : [i]));

/** One Dream Catcher spin: any segment, or on the last spin a number segment. */
export function dreamCatcherSpin(f, last) {
  return last ? NUMBER_SEGMENTS[segmentOf(f, NUMBER_SEGMENTS.length)] : segmentOf(f, DREAM_CATCHER_RIM.length);
}

/** The chain of one round: spins until a number, the first two multipliers applied. */
export function dreamCatcherDeal(floatOf) {
  const positions = [];
  const applied = [];
  let chain = 1;
  for (let i = 0; i < DREAM_CATCHER_SPINS; i++) {
    const position = dreamCatcherSpin(floatOf(i), i === DREAM_CATCHER_SPINS - 1);
    const key = DREAM_CATCHER_RIM[position];
    positions.push(position);
    if (!(key in DREAM_CATCHER_MULTIPLIERS)) break;
    if (applied.length < DREAM_CATCHER_MAX_APPLIED) {
      applied.push(key);
      chain *= DREAM_CATCHER_MULTIPLIERS[key];
    }
  }
  const segments = positions.map((p) => DREAM_CATCHER_RIM[p]);
  return { positions, segments, number: segments.at(-1), applied, chain };
}

// ---- Colour Prediction ----

/** The colours a digit carries: the even ones red, the odd ones green, 0 and 5 violet too. */
export function digitColours(digit) {
  const colours = [digit % 2 === 0 ? 'red' : 'green'];
  if (digit === 0 || digit === 5) colours.push('violet');
  return colours;
}

/** The digit of float 0, its colours and its size (0 to 4 small, 5 to 9 big). */
export function colourPredictionDeal(floatOf) {
  const digit = segmentOf(floatOf(0), 10);
  return { digit, colors: digitColours(digit), size: digit < 5 ? 'small' : 'big' };
}
