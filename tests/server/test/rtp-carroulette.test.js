// Return to player of every Car Roulette class, exact: the drawn segment over every four-byte
// float the seed stream can give (the 48 float buckets, weighted by how many floats each holds).
// Every class returns under 1 and at least 0.9: its segment share times its multiplier.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, returnOf, rtpTable, tally } from './rtp-kit.js';

import * as carRoulette from '../lib/games/carroulette.js';
import { roundFloat } from '../lib/games/fairness.js';

describe('car roulette, every float bucket of the draw', () => {
  const segments = buckets(48);
  const dist = tally(segments.map((b) => ({ args: [b.first], weight: b.weight })), carRoulette.spinFromFloat);
  const table = rtpTable();
  const rows = carRoulette.KEYS.map((key) => {
    const r = returnOf(dist, GRID, (o) => carRoulette.paysOf(key, o));
    return { game: 'Car Roulette', bet: key, pays: r.pays, rtp: r.rtp, floor: MAIN, method: 'exact, 48 buckets', r };
  });
  table.push(...rows);

  it('draws each segment from float 0, one per 48th, the same as the server draws', () => {
    for (let round = 1; round <= 50; round++) {
      const seed = (round * 7919).toString(16).padStart(64, 'c');
      assert.deepEqual(carRoulette.dealOf(round, seed), carRoulette.spinFromFloat(roundFloat(carRoulette.SLUG, round, seed, 0)));
    }
    assert.equal(dist.length, 48, 'every segment once');
    segments.forEach((b, i) => {
      assert.equal(carRoulette.spinFromFloat(b.first).position, i);
      assert.equal(carRoulette.spinFromFloat(b.last).position, i);
    });
  });

  it('wins each class on its share of the ring', () => {
    for (const row of rows) {
      const share = row.r.chance((o) => o.car === row.bet);
      assert.ok(Math.abs(share - carRoulette.segmentsOf(row.bet) / 48) < 1e-8, row.bet);
    }
  });

  it('returns under 1 and 0.9 or more on every class', () => holdsBounds(rows));

  it('publishes each class at the multiplier it settles at', () => {
    const published = new Map(carRoulette.prices().map((p) => [p.label, p.maxMultiplier]));
    assert.deepEqual([...published.keys()], carRoulette.KEYS);
    for (const row of rows) assert.equal(`${Number(published.get(row.bet))}x`, row.pays, row.bet);
  });
});
