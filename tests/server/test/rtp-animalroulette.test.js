// Return to player of every Animal Roulette bet, exact: the drawn segment over every four-byte
// float the seed stream can give (the sixty float buckets, weighted by how many floats each
// holds). Every animal and group bet returns under 1 and at least 0.9: all of them are main bets.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, returnOf, tally } from './rtp-kit.js';

import * as animalRoulette from '../lib/games/animalroulette.js';
import { roundFloat } from '../lib/games/fairness.js';
import { ANIMAL_RING } from '../public/fair/animal.js';

describe('animal roulette, every float bucket', () => {
  const segments = buckets(ANIMAL_RING.length);
  const dist = tally(segments.map((b) => ({ args: [b.first], weight: b.weight })), animalRoulette.drawFromFloat);
  const rows = animalRoulette.KEYS.map((key) => {
    const r = returnOf(dist, GRID, (o) => animalRoulette.paysOf(key, o));
    return { game: 'Animal Roulette', bet: key, pays: r.pays, rtp: r.rtp, floor: MAIN, r };
  });

  it('draws each segment from one sixtieth of float 0, the same as the server draws', () => {
    for (let round = 1; round <= 50; round++) {
      const seed = (round * 7919).toString(16).padStart(64, 'a');
      assert.deepEqual(animalRoulette.dealOf(round, seed), animalRoulette.drawFromFloat(roundFloat(animalRoulette.SLUG, round, seed, 0)));
    }
    assert.equal(dist.length, 60, 'every segment once');
    segments.forEach((b, i) => {
      assert.equal(animalRoulette.drawFromFloat(b.first).position, i);
      assert.equal(animalRoulette.drawFromFloat(b.last).position, i);
    });
    assert.equal(dist.reduce((s, d) => s + d.weight, 0n), GRID, 'the chances add up to 1');
    const lion = rows.find((r) => r.bet === 'lion').r.chance((o) => o.animal === 'lion');
    assert.ok(Math.abs(lion - 1 / 60) < 1e-8);
  });

  it('returns under 1 and 0.9 or more on every animal and group', () => holdsBounds(rows));

  it('publishes each key\'s price as the multiplier it settles at', () => {
    const published = new Map(animalRoulette.prices().map((p) => [p.label, p.maxMultiplier]));
    assert.deepEqual([...published.keys()], animalRoulette.KEYS);
    for (const row of rows) assert.equal(`${Number(published.get(row.bet))}x`, row.pays, row.bet);
  });
});
