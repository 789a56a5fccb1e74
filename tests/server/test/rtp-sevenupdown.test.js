// Return to player of every Seven Up Down bet, exact: the two dice over every pair of four-byte
// floats the seed stream can give (the six float buckets of each die, weighted by how many floats
// each holds). Every bet returns under 1; down, seven and up 0.9 or more; the totals, parity and
// doubles at least what the comparable bets of real dice tables return (given per row).

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, returnOf, tally } from './rtp-kit.js';

import * as sevenUpDown from '../lib/games/sevenupdown.js';
import { roundFloat } from '../lib/games/fairness.js';

// An exact total on a dice table pays about 30 to 1 on a two or twelve (0.861 at 31x); ours pays
// more, so the floor is the figure of the better tables, 0.93.
const FLOOR_TOTAL = 0.93;
// Odd or even at 0.9 to 1: 0.5 x 1.9 = 0.95.
const FLOOR_PARITY = 0.94;
// Any double at 4.7 to 1 (6/36 x 5.7 = 0.95); one named double at 33 to 1 (34/36 = 0.944).
const FLOOR_DOUBLE = 0.93;

describe('seven up down, every pair of float buckets', () => {
  const die = buckets(6);
  const inputs = [];
  for (const a of die) for (const b of die) inputs.push({ args: [a.first, b.first], weight: a.weight * b.weight });
  const dist = tally(inputs, sevenUpDown.rollFromFloats);
  const total = GRID * GRID;
  const floorOf = (key) => {
    if (['down', 'seven', 'up'].includes(key)) return MAIN;
    if (key.startsWith('total_')) return FLOOR_TOTAL;
    if (key === 'odd' || key === 'even') return FLOOR_PARITY;
    return FLOOR_DOUBLE;
  };
  const rows = sevenUpDown.KEYS.map((key) => {
    const r = returnOf(dist, total, (o) => sevenUpDown.paysOf(key, o));
    return { game: 'Seven Up Down', bet: key, pays: r.pays, rtp: r.rtp, floor: floorOf(key), r };
  });

  it('rolls each die from its own float, one face per sixth, the same as the server rolls', () => {
    for (let round = 1; round <= 50; round++) {
      const seed = (round * 104729).toString(16).padStart(64, 'd');
      const floats = [0, 1].map((i) => roundFloat(sevenUpDown.SLUG, round, seed, i));
      assert.deepEqual(sevenUpDown.dealOf(round, seed), sevenUpDown.rollFromFloats(...floats));
    }
    assert.equal(dist.length, 36, 'every pair of faces once');
    die.forEach((b) => assert.deepEqual(sevenUpDown.rollFromFloats(b.last, b.last), sevenUpDown.rollFromFloats(b.first, b.first)));
    assert.equal(dist.reduce((s, d) => s + d.weight, 0n), total, 'the chances add up to 1');
    const seven = rows.find((r) => r.bet === 'seven').r.chance((o) => o.total === 7);
    assert.ok(Math.abs(seven - 1 / 6) < 1e-8);
  });

  it('returns under 1 on every key, 0.9 or more on down, seven and up', () => holdsBounds(rows));

  it('publishes each key\'s price as the multiplier it settles at', () => {
    const published = new Map(sevenUpDown.prices().map((p) => [p.label, p.maxMultiplier]));
    assert.deepEqual([...published.keys()], sevenUpDown.KEYS);
    for (const row of rows) assert.equal(`${Number(published.get(row.bet))}x`, row.pays, row.bet);
  });
});
