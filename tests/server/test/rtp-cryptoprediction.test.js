// Return to player of crypto up-or-down, exactly: the void float and each of the twelve walk
// steps over every four-byte float the seed stream can give (the class boundaries found on the
// server's own step function), the walk's sum enumerated tick by tick. Up and down each return
// under 1 and 0.9 or more; flat and void rounds give the stake back, which the figure counts.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, holdsBounds, returnOf, rtpTable } from './rtp-kit.js';
import * as crypto from '../lib/games/cryptoprediction.js';
import { CRYPTO_STEPS, CRYPTO_VOID_BELOW, cryptoTape, stepOf } from '../public/fair/crypto.js';

const TABLE = rtpTable();

// How many of the 2^32 floats k / 2^32 lie below the first float where `inClass` stops holding,
// found by bisection on the function itself (it holds on a prefix of the floats).
function prefixCount(inClass) {
  let lo = 0n;
  let hi = GRID;
  while (lo < hi) {
    const mid = (lo + hi) / 2n;
    if (inClass(Number(mid) / 2 ** 32)) lo = mid + 1n;
    else hi = mid;
  }
  return lo;
}

describe('crypto up-or-down', () => {
  const voidWeight = prefixCount((f) => f < CRYPTO_VOID_BELOW);
  const down = prefixCount((f) => stepOf(f) === -1);
  const notUp = prefixCount((f) => stepOf(f) !== 1);
  const weights = { [-1]: down, 0: notUp - down, 1: GRID - notUp };

  // The walk's sum after every step, as weights out of GRID^steps.
  let sums = new Map([[0, 1n]]);
  for (let i = 0; i < CRYPTO_STEPS; i++) {
    const next = new Map();
    for (const [sum, w] of sums) for (const step of [-1, 0, 1]) next.set(sum + step, (next.get(sum + step) ?? 0n) + w * weights[step]);
    sums = next;
  }
  const walkTotal = GRID ** BigInt(CRYPTO_STEPS);
  const byDirection = { up: 0n, down: 0n, flat: 0n };
  for (const [sum, w] of sums) byDirection[sum > 0 ? 'up' : sum < 0 ? 'down' : 'flat'] += w;
  const dist = [
    { outcome: { status: 'void', direction: null }, weight: voidWeight * walkTotal },
    ...Object.entries(byDirection).map(([direction, w]) => ({ outcome: { status: 'resolved', direction }, weight: (GRID - voidWeight) * w })),
  ];
  const total = GRID * walkTotal;
  const rows = ['up', 'down'].map((side) => {
    const { rtp, pays } = returnOf(dist, total, (o) => crypto.paysOf(side, o));
    return { game: 'Crypto Prediction', bet: side, pays, rtp, method: 'exact (void float, 12 steps of 2^32 floats)', floor: MAIN };
  });
  TABLE.push(...rows);

  it('steps down, level and up in the three classes the enumeration counts', () => {
    const at = (k) => Number(k) / 2 ** 32;
    assert.equal(stepOf(at(down - 1n)), -1);
    assert.equal(stepOf(at(down)), 0);
    assert.equal(stepOf(at(notUp - 1n)), 0);
    assert.equal(stepOf(at(notUp)), 1);
    assert.equal(cryptoTape(() => at(voidWeight - 1n)).status, 'void');
    // The tape's direction is the sign of the steps' sum, whatever the anchor.
    const walk = (steps) => (i) => (i === 0 ? 0.5 : i === 1 ? 0.9 : at(steps[i - 2] === -1 ? 0n : steps[i - 2] === 0 ? down : notUp));
    const tape = (steps) => cryptoTape(walk(steps));
    assert.equal(tape([1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0]).direction, 'up');
    assert.equal(tape([1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0]).direction, 'down');
    assert.equal(tape([1, -1, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0]).direction, 'flat');
  });

  it('gives up and down the same chance, so neither side is the better bet', () => {
    assert.equal(byDirection.up, byDirection.down);
    assert.ok(byDirection.flat > 0n);
  });

  it('returns under 1 and 0.9 or more on either side, the flat and void rounds counted as stakes back', () => holdsBounds(rows));
});
