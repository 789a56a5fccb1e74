// The six slot machines: three reels spinning one 20-stop strip each, three rows, five paylines.
// A spin's stops come from its floats (reel r of spin k reads float 3k + r), its window off the
// strips and its pay off the machine's paytable, so the verifier page replays a bet from its seed
// to the very lines, scatter, free spins and multiplier the server paid. Multipliers are counted
// in ten-thousandths of the whole stake (units) and written with four decimals.

export const REELS = 3;
export const ROWS = 3;
export const STRIP_LENGTH = 20;
// Row shown on reels 0, 1 and 2 (row 0 is the top).
export const PAYLINES = [[1, 1, 1], [0, 0, 0], [2, 2, 2], [0, 1, 2], [2, 1, 0]];
export const MIX = 'MIX';

const u = (text) => Math.round(Number(text) * 10000);

// Each machine: its strip, its wild (also the scatter), the three symbols of the mixed-group
// prize, and what each prize pays per 1 staked on the whole spin. A pure triple always pays more
// than the mixed group, and the all-wild line more than anything, so "the highest prize a line
// qualifies for" counts each line exactly once, as the frequency boards do.
const MACHINE_LIST = [
  {
    slug: 'slots_lantern',
    id: null,
    title: 'LANTERN',
    strip: ['CHERRY', 'BAR1', 'BELL', 'CHERRY', 'BAR2', 'BAR1', 'SEVEN', 'CHERRY', 'BELL', 'BAR3',
      'BAR1', 'CHERRY', 'BAR2', 'DIYA', 'BAR1', 'SEVEN', 'CHERRY', 'BELL', 'BAR2', 'BAR3'],
    wild: 'DIYA',
    group: ['BAR1', 'BAR2', 'BAR3'],
    mixKey: 'bars_any',
    pays: { DIYA: '100', SEVEN: '10', BAR3: '6', BAR2: '4', BELL: '3', BAR1: '2', CHERRY: '1', MIX: '0.1' },
    scatter: '10',
    bonus: null,
  },
  {
    slug: 'slots_volt77',
    id: 'volt77',
    title: 'VOLT 77',
    strip: ['FUSE', 'SPARK', 'SEVEN', 'BATTERY', 'FUSE', 'COIL', 'SEVEN77', 'SPARK', 'BATTERY', 'SEVEN',
      'FUSE', 'COIL', 'SPARK', 'VOLT', 'FUSE', 'SEVEN', 'BATTERY', 'SEVEN77', 'COIL', 'SPARK'],
    wild: 'VOLT',
    group: ['COIL', 'BATTERY', 'SPARK'],
    mixKey: 'mix3',
    pays: { VOLT: '100', SEVEN77: '10', SEVEN: '5', COIL: '2', BATTERY: '2', SPARK: '1', FUSE: '1.5', MIX: '0.2' },
    scatter: '10',
    bonus: null,
  },
  {
    slug: 'slots_fruit_bazaar',
    id: 'fruit_bazaar',
    title: 'FRUIT BAZAAR',
    strip: ['MANGO', 'BANANA', 'ORANGE', 'MANGO', 'GUAVA', 'BANANA', 'POMEGRANATE', 'MANGO', 'ORANGE', 'MELON',
      'BANANA', 'GUAVA', 'MANGO', 'RUPEE', 'BANANA', 'MELON', 'MANGO', 'GUAVA', 'ORANGE', 'POMEGRANATE'],
    wild: 'RUPEE',
    group: ['MANGO', 'BANANA', 'GUAVA'],
    mixKey: 'mix3',
    pays: { RUPEE: '100', MELON: '10', POMEGRANATE: '8', ORANGE: '3', GUAVA: '2', BANANA: '1', MANGO: '0.5', MIX: '0.2' },
    scatter: '10',
    bonus: null,
  },
  {
    slug: 'slots_gems',
    id: 'gems',
    title: "RANI'S JEWELS",
    strip: ['AMBER', 'SAPPHIRE', 'EMERALD', 'PEARL', 'RUBY', 'SAPPHIRE', 'AMBER', 'DIAMOND', 'PEARL', 'EMERALD',
      'SAPPHIRE', 'AMBER', 'PEARL', 'CROWN', 'SAPPHIRE', 'RUBY', 'AMBER', 'EMERALD', 'PEARL', 'DIAMOND'],
    wild: 'CROWN',
    group: ['SAPPHIRE', 'PEARL', 'AMBER'],
    mixKey: 'mix3',
    pays: { CROWN: '100', RUBY: '10', DIAMOND: '8', EMERALD: '3', SAPPHIRE: '1', PEARL: '1', AMBER: '0.8', MIX: '0.2' },
    scatter: '10',
    bonus: null,
  },
  {
    slug: 'slots_cricket',
    id: 'cricket',
    title: 'SUPER OVER SPINS',
    strip: ['GLOVES', 'STUMPS', 'BAT', 'BALL', 'HELMET', 'GLOVES', 'SIXER', 'STUMPS', 'BAT', 'BALL',
      'GLOVES', 'HELMET', 'STUMPS', 'TROPHY', 'GLOVES', 'SIXER', 'BAT', 'BALL', 'HELMET', 'STUMPS'],
    wild: 'TROPHY',
    group: ['BALL', 'STUMPS', 'GLOVES'],
    mixKey: 'mix3',
    pays: { TROPHY: '100', SIXER: '10', BAT: '4', HELMET: '3', BALL: '2', STUMPS: '1', GLOVES: '1', MIX: '0.2' },
    scatter: '10',
    bonus: null,
  },
  {
    slug: 'slots_diwali',
    id: 'diwali',
    title: 'DIWALI ROCKETS',
    strip: ['DIYA', 'LADDU', 'PHULJHARI', 'CRACKER', 'DIYA', 'LADDU', 'ANAR', 'CRACKER', 'PHULJHARI', 'DIYA',
      'LADDU', 'CHAKRA', 'CRACKER', 'ROCKET', 'LADDU', 'DIYA', 'ANAR', 'PHULJHARI', 'CRACKER', 'CHAKRA'],
    wild: 'ROCKET',
    group: ['PHULJHARI', 'LADDU', 'DIYA'],
    mixKey: 'mix3',
    // The cracker pays nothing on a line: it only opens the free spins.
    pays: { ROCKET: '50', ANAR: '6', CHAKRA: '5', PHULJHARI: '2', LADDU: '1', DIYA: '1', MIX: '0.15' },
    scatter: '10',
    // A reel rule "row1" wants the symbol on the middle row, "any" anywhere in the reel's window.
    bonus: { symbol: 'CRACKER', reelRules: ['row1', 'any', 'row1'], freeSpins: 5, spinMultiplier: 5 },
  },
];

export const SLOTS_MACHINES = Object.fromEntries(MACHINE_LIST.map((m) => [m.slug, Object.freeze({
  ...m,
  payUnits: Object.fromEntries(Object.entries(m.pays).map(([k, v]) => [k, u(v)])),
  scatterUnits: u(m.scatter),
})]));
export const SLOTS_SLUGS = Object.keys(SLOTS_MACHINES);

/** Units as the wire writes a multiplier: 15000 is "1.5000". */
export const unitsText = (units) => `${Math.floor(units / 10000)}.${String(units % 10000).padStart(4, '0')}`;

/** The prize key of a line: the wild's triple is "w3", a symbol's "seven3" (or "bar3_3" when its
 *  key ends in a digit), the mixed group the machine's own key. */
export function prizeKey(machine, category) {
  if (category === MIX) return machine.mixKey;
  if (category === machine.wild) return 'w3';
  const lower = category.toLowerCase();
  return /\d$/.test(lower) ? `${lower}_3` : `${lower}3`;
}

/** The stop a float lands: 0 to 19. */
export const stopOf = (f) => Math.min(STRIP_LENGTH - 1, Math.floor(f * STRIP_LENGTH));

/** The window of three stops: window[reel][row], a stop s showing strip entries s, s+1, s+2. */
export const windowOf = (machine, stops) =>
  stops.map((s) => Array.from({ length: ROWS }, (_, row) => machine.strip[(s + row) % STRIP_LENGTH]));

/** The one prize three symbols on a line earn, as {category, units}, or null. Three wilds are the
 *  wild's own prize; otherwise the wild stands in for any symbol, and of the triple and the mixed
 *  group the line qualifies for it is paid the higher. */
export function linePrize(machine, symbols) {
  const { wild, payUnits } = machine;
  if (symbols.every((s) => s === wild)) return { category: wild, units: payUnits[wild] };
  const candidates = [];
  const own = symbols.find((s) => s !== wild);
  if (Object.hasOwn(payUnits, own) && own !== MIX && symbols.every((s) => s === own || s === wild)) {
    candidates.push({ category: own, units: payUnits[own] });
  }
  if (symbols.every((s) => s === wild || machine.group.includes(s))) candidates.push({ category: MIX, units: payUnits[MIX] });
  return candidates.reduce((best, c) => (best === null || c.units > best.units ? c : best), null);
}

/** Whether the wild shows somewhere on every reel. */
export const scattered = (machine, window) => window.every((column) => column.includes(machine.wild));

/** Whether the window opens the free spins: each reel's rule met by the bonus symbol. */
export function triggers(machine, window) {
  const { bonus } = machine;
  if (!bonus) return false;
  return bonus.reelRules.every((rule, reel) => (rule === 'row1' ? window[reel][1] === bonus.symbol : window[reel].includes(bonus.symbol)));
}

/** The winning lines of a window, each paying `boost` times its prize, and their units. */
export function evaluateLines(machine, window, boost = 1) {
  const lines = [];
  let units = 0;
  PAYLINES.forEach((rows, line) => {
    const symbols = rows.map((row, reel) => window[reel][row]);
    const prize = linePrize(machine, symbols);
    if (!prize) return;
    const paid = prize.units * boost;
    units += paid;
    lines.push({ line, rows: [...rows], symbols, category: prize.category, key: prizeKey(machine, prize.category), multiplier: unitsText(paid) });
  });
  return { lines, units };
}

/** How many floats a spin of the machine reads: its stops and, with a bonus, every free spin's. */
export const slotsFloats = (machine) => REELS * (1 + (machine.bonus ? machine.bonus.freeSpins : 0));

/** Spin k's stops drawn from the float stream. */
export const drawnStops = (floatOf) => (k) => Array.from({ length: REELS }, (_, r) => stopOf(floatOf(REELS * k + r)));

/** A whole spin: `stopsOf(k)` gives the stops of spin k (0 the paid spin, 1.. the free spins);
 *  `freeSpins` overrides how many free spins a trigger plays. The multiplier is the lines, the
 *  scatter (paid spin only) and the free spins together. */
export function slotsOutcome(machine, stopsOf, { freeSpins = machine.bonus?.freeSpins } = {}) {
  const stops = stopsOf(0);
  const window = windowOf(machine, stops);
  const base = evaluateLines(machine, window);
  const scatter = scattered(machine, window) ? { symbol: machine.wild, multiplier: unitsText(machine.scatterUnits) } : null;
  let units = base.units + (scatter ? machine.scatterUnits : 0);
  const outcome = {};
  if (machine.id) outcome.machine = machine.id;
  Object.assign(outcome, { stops, window, lines: base.lines, scatter });
  if (machine.id) {
    let bonus = null;
    if (machine.bonus) {
      bonus = { triggered: false };
      if (triggers(machine, window)) {
        const { symbol, spinMultiplier } = machine.bonus;
        let bonusUnits = 0;
        const spins = Array.from({ length: freeSpins }, (_, i) => {
          const freeStops = stopsOf(i + 1);
          const freeWindow = windowOf(machine, freeStops);
          const free = evaluateLines(machine, freeWindow, spinMultiplier);
          bonusUnits += free.units;
          return { stops: freeStops, window: freeWindow, lines: free.lines, multiplier: unitsText(free.units) };
        });
        units += bonusUnits;
        bonus = { triggered: true, symbol, freeSpins, spinMultiplier: unitsText(spinMultiplier * 10000), spins, multiplier: unitsText(bonusUnits) };
      }
    }
    outcome.bonus = bonus;
  }
  outcome.multiplier = unitsText(units);
  return outcome;
}

/** The spin a seed's floats play, as the verifier page replays it. */
export const slotsSpin = (slug) => (floatOf) => slotsOutcome(SLOTS_MACHINES[slug], drawnStops(floatOf));
