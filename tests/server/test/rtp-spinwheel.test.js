// Return to player of every Spin Wheel ring, exact: the drawn position over every four-byte float
// the seed stream can give (the 50 float buckets, weighted by how many floats each holds). Each
// ring's 50 multipliers add up to 48.50, so every ring returns about 0.97: under 1, 0.9 or more.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, returnOf, rtpTable, tally } from './rtp-kit.js';

import * as spinWheel from '../lib/games/spinwheel.js';
import { roundFloat } from '../lib/games/fairness.js';

describe('spin wheel, every float bucket', () => {
  const positions = buckets(50);
  const dist = tally(positions.map((b) => ({ args: [b.first], weight: b.weight })), spinWheel.drawOfFloat);
  const table = rtpTable();
  const rows = spinWheel.RINGS.map((ring) => {
    const r = returnOf(dist, GRID, (o) => spinWheel.paysOf(ring, o));
    const row = { game: 'Spin Wheel', bet: ring, pays: r.pays, rtp: r.rtp, floor: MAIN, method: 'exact', r };
    table.push(row);
    return row;
  });

  it('draws each position from its own bucket of floats, the same as the server draws', () => {
    for (let round = 1; round <= 50; round++) {
      const seed = (round * 104729).toString(16).padStart(64, 'e');
      assert.deepEqual(spinWheel.dealOf(round, seed), spinWheel.drawOfFloat(roundFloat(spinWheel.SLUG, round, seed, 0)));
    }
    assert.equal(dist.length, 50, 'every position once');
    positions.forEach((b, p) => {
      assert.equal(spinWheel.drawOfFloat(b.first).position, p);
      assert.equal(spinWheel.drawOfFloat(b.last).position, p);
    });
    assert.equal(dist.reduce((s, d) => s + d.weight, 0n), GRID, 'the chances add up to 1');
  });

  it('returns under 1 and 0.9 or more on every ring', () => {
    holdsBounds(rows);
    for (const row of rows) assert.ok(Math.abs(row.rtp - 0.97) < 1e-6, `${row.bet}: ${row.rtp}`);
  });

  it('publishes each ring\'s top multiplier as the most it settles at', () => {
    const published = new Map(spinWheel.prices().map((p) => [p.label, p.maxMultiplier]));
    for (const row of rows) assert.equal(`${Number(published.get(row.bet))}x`, row.pays.split(', ')[0], row.bet);
  });
});
