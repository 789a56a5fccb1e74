// The slot machines' return to player, exactly: every one of the 8000 stop combinations through
// the server's own evaluator (and, for the free spins, P(trigger) x spins x the boosted line
// expectation, enumerated the same way), both with the stops equally likely and weighted by how
// many of the 2^32 seed floats land each stop. Also: the evaluator's line prizes land exactly as
// often as the boards the screens print.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { GRID, buckets, holdsBounds, ratio, rtpTable } from './rtp-kit.js';
import { SLOTS_MACHINES, everyStops } from '../lib/games/slots.js';
import { MIX, evaluateLines, linePrize, scattered, triggers, windowOf } from '../public/fair/slots.js';

const rows = rtpTable();
const STOP_WEIGHTS = buckets(20).map((b) => b.weight);
const ALL = 8000n;

/** The machine's return as an exact fraction: the paid spin's lines and scatter, then the free
 *  spins; `weightOf(stops)` weighs a combination, out of `total`. */
function returnOf(machine, weightOf, total) {
  let paid = 0n;
  let lines = 0n;
  let trigger = 0n;
  for (const stops of everyStops()) {
    const w = weightOf(stops);
    const window = windowOf(machine, stops);
    const units = BigInt(evaluateLines(machine, window).units);
    lines += w * units;
    paid += w * (units + (scattered(machine, window) ? BigInt(machine.scatterUnits) : 0n));
    if (triggers(machine, window)) trigger += w;
  }
  const bonus = machine.bonus ? BigInt(machine.bonus.freeSpins * machine.bonus.spinMultiplier) : 0n;
  // E = paid / total + (trigger / total) x spins x boost x (lines / total), in units.
  const num = paid * total + trigger * bonus * lines;
  return { num, den: total * total * 10000n, trigger, lines };
}

const fair = () => 1n;
const grid = ([a, b, c]) => STOP_WEIGHTS[a] * STOP_WEIGHTS[b] * STOP_WEIGHTS[c];

// The boards the screens print: how many of the 8000 combinations put each prize on one line.
const BOARDS = {
  slots_lantern: { DIYA: 1, SEVEN: 26, BAR3: 26, BAR2: 63, BELL: 63, BAR1: 124, CHERRY: 215, [MIX]: 786 },
  slots_volt77: { VOLT: 1, SEVEN77: 26, SEVEN: 63, COIL: 63, BATTERY: 63, SPARK: 124, FUSE: 124, [MIX]: 1080 },
  slots_fruit_bazaar: { RUPEE: 1, MELON: 26, POMEGRANATE: 26, ORANGE: 63, GUAVA: 63, BANANA: 124, MANGO: 215, [MIX]: 1794 },
  slots_gems: { CROWN: 1, RUBY: 26, DIAMOND: 26, EMERALD: 63, SAPPHIRE: 124, PEARL: 124, AMBER: 124, [MIX]: 1824 },
  slots_cricket: { TROPHY: 1, SIXER: 26, BAT: 63, HELMET: 63, BALL: 63, STUMPS: 124, GLOVES: 124, [MIX]: 1416 },
  slots_diwali: { ROCKET: 1, ANAR: 26, CHAKRA: 26, PHULJHARI: 63, LADDU: 124, DIYA: 124, [MIX]: 1416 },
};
const ANY_PRIZE = { slots_lantern: 1304, slots_volt77: 1544, slots_fruit_bazaar: 2312, slots_gems: 2312, slots_cricket: 1880, slots_diwali: 1780 };

describe('slot machines return to player', () => {
  it('returns under 1 and at least 0.9 on every machine, by exact enumeration', () => {
    for (const slug of Object.keys(BOARDS)) {
      const machine = SLOTS_MACHINES[slug];
      const even = returnOf(machine, fair, ALL);
      const seeded = returnOf(machine, grid, GRID * GRID * GRID);
      const rtp = ratio(even.num, even.den);
      // The same figure from the board and the paytable alone: five lines, the scatter, and the
      // free spins' 0.6 of the line return (192/8000 x 5 spins x 5).
      const perLine = Object.entries(BOARDS[slug]).reduce((s, [category, ways]) => s + ways * machine.payUnits[category], 0);
      const lineShare = (5 * perLine) / 8000 / 10000;
      const fromBoard = lineShare * (machine.bonus ? 1.6 : 1) + (27 * machine.scatterUnits) / 8000 / 10000;
      assert.ok(Math.abs(rtp - fromBoard) < 1e-12, `${slug}: ${rtp} against the board's ${fromBoard}`);
      // The float grid splits 2^32 into 20 stops unevenly by one float: no measurable drift.
      assert.ok(Math.abs(ratio(seeded.num, seeded.den) - rtp) < 1e-8, `${slug} on the seed grid`);
      rows.push({ game: slug, bet: 'spin', pays: machine.bonus ? 'lines, scatter, free spins' : 'lines, scatter', rtp, method: 'all 8000 stops', floor: 0.9 });
      rows.push({ game: slug, bet: 'spin (seed grid)', pays: '', rtp: ratio(seeded.num, seeded.den), method: '2^32 float buckets', floor: 0.9 });
    }
    holdsBounds(rows);
  });

  it('pays Diwali\'s free spins as P(trigger) x 5 spins x the boosted line expectation', () => {
    const machine = SLOTS_MACHINES.slots_diwali;
    const { trigger, lines } = returnOf(machine, fair, ALL);
    assert.equal(trigger, 192n);
    let boosted = 0n;
    for (const stops of everyStops()) boosted += BigInt(evaluateLines(machine, windowOf(machine, stops), 5).units);
    assert.equal(boosted, 5n * lines, 'a free spin pays its lines five times over');
    // Its share of the return: 192/8000 x 5 x E[boosted lines].
    const share = ratio(192n * 5n * boosted, ALL * ALL * 10000n);
    const base = ratio(lines, ALL * 10000n);
    assert.ok(Math.abs(share - 0.6 * base) < 1e-12, `${share} against ${base}`);
  });
});

describe('slot machines frequency boards', () => {
  // One line's prize over all 8000 combinations: each reel's row shows every stop once.
  const boardOf = (machine, rowsOf = [1, 1, 1]) => {
    const counts = {};
    for (const stops of everyStops()) {
      const window = windowOf(machine, stops);
      const prize = linePrize(machine, rowsOf.map((row, reel) => window[reel][row]));
      if (prize) counts[prize.category] = (counts[prize.category] ?? 0) + 1;
    }
    return counts;
  };
  const sum = (counts) => Object.values(counts).reduce((a, b) => a + b, 0);

  it('lands every line prize as often as the boards say, on every payline', () => {
    for (const [slug, board] of Object.entries(BOARDS)) {
      const machine = SLOTS_MACHINES[slug];
      for (const rowsOf of [[1, 1, 1], [0, 0, 0], [2, 2, 2], [0, 1, 2], [2, 1, 0]]) {
        const counts = boardOf(machine, rowsOf);
        assert.deepEqual(counts, board, `${slug} on rows ${rowsOf}`);
        assert.equal(sum(counts), ANY_PRIZE[slug], `${slug}: any prize on one line`);
      }
    }
  });

  it('shows the scatter on 27 windows and Diwali\'s trigger on 192', () => {
    for (const machine of Object.values(SLOTS_MACHINES)) {
      let scatters = 0;
      let trigger = 0;
      for (const stops of everyStops()) {
        const window = windowOf(machine, stops);
        if (scattered(machine, window)) scatters += 1;
        if (triggers(machine, window)) trigger += 1;
      }
      assert.equal(scatters, 27, machine.slug);
      assert.equal(trigger, machine.bonus ? 192 : 0, machine.slug);
    }
  });
});
