// Return to player of every bet the four game shows take, worked out through the games' own
// dealing and settlement: the landing over every float bucket of the rim, each bonus over the
// buckets of the floats it reads (the coin's side and both sides' tables, the slot, the bonus
// wheel's spin for each flapper), Dream Catcher's chain over every sequence of spins, Colour
// Prediction over the ten digits. The shuffled targets (cash hunt, bazaar dash) are worked out
// for a uniform shuffle, with the float grid's bound on how far the real one can be from it.
// Every bet returns under 1; the numbers, Dream Catcher's and Colour Prediction's bets 0.9 or
// more; the bonus rounds at least what a real table's long shot returns. RTP_TABLE=1 prints the
// rows as markdown.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, ratio, rtpTable } from './rtp-kit.js';
import { roundStream } from '../lib/games/fairness.js';
import * as crazyTime from '../lib/games/crazytime.js';
import * as neonTime from '../lib/games/neontime.js';
import * as dreamCatcher from '../lib/games/dreamcatcher.js';
import * as colorPrediction from '../lib/games/colorprediction.js';
import {
  BAZAAR_STALLS, CASH_HUNT_TARGETS, DREAM_CATCHER_RIM, DREAM_CATCHER_SPINS, FLAPPERS, colourPredictionDeal, crazyTimeDeal,
  dreamCatcherDeal, neonTimeDeal,
} from '../public/fair/shows.js';

const TABLE = rtpTable();
// A bonus round is a long shot like the five-number bet of a double-zero wheel, 7 x 5/38 =
// 0.921, the least a real wheel offers.
const FLOOR_BONUS = 0.92;

/**
 * A bet's exact return when float i of the round falls in one of `floats[i]`'s buckets
 * ({weight, first}), the floats independent: every combination dealt by `deal` and paid by
 * `pays` (hundredths), weighted by its floats' share of 2^32 each.
 */
function exactReturn(floats, deal, pays) {
  let sum = 0n;
  const paid = new Set();
  const at = new Array(floats.length);
  (function walk(i, weight) {
    if (i === floats.length) {
      const h = pays(deal((k) => at[k]));
      if (h > 0) paid.add(h);
      sum += weight * BigInt(h);
      return;
    }
    for (const b of floats[i]) {
      at[i] = b.first;
      walk(i + 1, weight * b.weight);
    }
  })(0, 1n);
  return {
    rtp: ratio(sum, GRID ** BigInt(floats.length) * 100n),
    pays: [...paid].sort((a, b) => b - a).slice(0, 4).map((h) => `${h / 100}x`).join(', ') + (paid.size > 4 ? ', ...' : ''),
  };
}

/** The buckets of a rim's landing float that land on `key`; every other bucket pays nothing. */
const landingBuckets = (rim, key) => buckets(rim.length).filter((_, i) => rim[i] === key);
const mean = (values) => values.reduce((s, v) => s + v, 0) / values.length;

// A shuffle of m cards picks each card with a float, within m / 2^33 of uniform in total
// variation; over the whole shuffle the chance of any value at a given place moves by at most
// the sum, and the return by the top multiplier times it.
const shuffleBias = (cards) => Array.from({ length: cards - 1 }, (_, k) => cards - k).reduce((s, m) => s + m, 0) / 2 ** 33;

function moneyWheel({ game, rules, rim, deal, numbers, coin, slot, shuffled, wheel }) {
  const rows = [];
  const method = (what) => `exact: ${what}`;
  for (const key of numbers) {
    const r = exactReturn([landingBuckets(rim, key)], deal, (o) => rules.paysOf(key, o));
    rows.push({ game, bet: key, pays: r.pays, rtp: r.rtp, floor: MAIN, method: method('every float bucket of the landing') });
  }
  if (coin) {
    // The side from float 1 (two halves), each side's multiplier from its own table bucket.
    const r = exactReturn([landingBuckets(rim, coin), buckets(2), buckets(20), buckets(20)], deal, (o) => rules.paysOf(coin, o));
    rows.push({ game, bet: coin, pays: r.pays, rtp: r.rtp, floor: FLOOR_BONUS, method: method('the landing, the side and both sides\' table buckets') });
  }
  if (slot) {
    const r = exactReturn([landingBuckets(rim, slot), buckets(100)], deal, (o) => rules.paysOf(slot, o));
    rows.push({ game, bet: slot, pays: r.pays, rtp: r.rtp, floor: FLOOR_BONUS, method: method('the landing and each of the 100 slots\' buckets') });
  }
  if (wheel) {
    // One spin of the bonus wheel; each flapper reads its own segment of it.
    const each = FLAPPERS.map((flapper) => exactReturn([landingBuckets(rim, wheel.key), buckets(wheel.size)], deal,
      (o) => rules.paysOf({ position: wheel.key, pick: { kind: 'flapper', flapper } }, o)));
    const low = Math.min(...each.map((e) => e.rtp));
    const high = Math.max(...each.map((e) => e.rtp));
    rows.push({
      game, bet: `${wheel.key} (each flapper)`, pays: each[0].pays, rtp: low, floor: FLOOR_BONUS, method: method('the landing and each spin bucket, per flapper'),
      rtpText: `${low.toFixed(6)} to ${high.toFixed(6)}`, each,
    });
  }
  if (shuffled) {
    // Any place of a uniform shuffle holds each target alike, so every pick (and the assigned
    // one) returns the landing's chance times the targets' mean.
    const land = landingBuckets(rim, shuffled.key).reduce((s, b) => s + b.weight, 0n);
    const rtp = ratio(land, GRID) * mean(shuffled.values);
    const margin = ratio(land, GRID) * Math.max(...shuffled.values) * shuffleBias(shuffled.values.length);
    rows.push({
      game, bet: `${shuffled.key} (any pick)`, pays: `${Math.max(...shuffled.values)}x top`, rtp, margin, floor: FLOOR_BONUS,
      method: `exact for a uniform shuffle of ${shuffled.values.length}, ± ${margin.toExponential(1)} for the float grid`,
    });
  }
  return rows;
}

describe('Crazy Time', () => {
  const rows = moneyWheel({
    game: 'Crazy Time', rules: crazyTime, rim: crazyTime.RIM, deal: crazyTimeDeal, numbers: crazyTime.NUMBERS,
    coin: 'coin_flip', slot: 'pachinko', shuffled: { key: 'cash_hunt', values: CASH_HUNT_TARGETS }, wheel: { key: 'crazy_time', size: 64 },
  });
  TABLE.push(...rows);

  it('lands each of the 54 segments on one float bucket, as many segments a key as the board shows', () => {
    const landings = buckets(54).map((b) => crazyTimeDeal((i) => (i === 0 ? b.first : 0.5)));
    buckets(54).forEach((b, i) => assert.equal(crazyTimeDeal((k) => (k === 0 ? b.last : 0.5)).position, i));
    const count = (key) => landings.filter((o) => o.landed === key).length;
    assert.deepEqual(crazyTime.KEYS.map(count), [21, 13, 7, 4, 4, 2, 2, 1]);
  });

  it('pays a pick on the shuffled targets and the assigned target alike, on the seed\'s shuffle', () => {
    // The mean over many seeds of what target 0, target 107 and the assigned one pay stays
    // within four standard errors of the targets' mean.
    const ROUNDS = 3000;
    const m = mean(CASH_HUNT_TARGETS);
    const sd = Math.sqrt(mean(CASH_HUNT_TARGETS.map((v) => (v - m) ** 2)));
    const sums = [0, 0, 0];
    for (let round = 1; round <= ROUNDS; round++) {
      // The seed's own floats, with the landing held on cash hunt.
      const hunt = crazyTime.readScriptedLanding({ landed: 'cash_hunt' }).deal(roundStream(crazyTime.SLUG, round, 'c7'.repeat(32)));
      sums[0] += crazyTime.bonusMultiplier(hunt.bonus, { kind: 'index', index: 0 });
      sums[1] += crazyTime.bonusMultiplier(hunt.bonus, { kind: 'index', index: 107 });
      sums[2] += crazyTime.bonusMultiplier(hunt.bonus, null);
    }
    for (const s of sums) assert.ok(Math.abs(s / ROUNDS - m) < (4 * sd) / Math.sqrt(ROUNDS), `${s / ROUNDS} against ${m}`);
  });

  it('returns under 1 on every bet, 0.9 or more on the numbers and a long shot\'s figure on the bonuses', () => holdsBounds(rows));
});

describe('Neon Time', () => {
  const rows = moneyWheel({
    game: 'Neon Time', rules: neonTime, rim: neonTime.RIM, deal: neonTimeDeal, numbers: neonTime.NUMBERS,
    coin: 'duel', slot: 'vault', shuffled: { key: 'bazaar_dash', values: BAZAAR_STALLS },
  });
  TABLE.push(...rows);

  it('lands each of the 60 segments on one float bucket, as many segments a key as the board shows', () => {
    const landings = buckets(60).map((b) => neonTimeDeal((i) => (i === 0 ? b.first : 0.5)));
    assert.deepEqual(neonTime.KEYS.map((key) => landings.filter((o) => o.landed === key).length), [20, 15, 10, 6, 4, 3, 2]);
  });

  it('returns under 1 on every bet, 0.9 or more on the numbers and a long shot\'s figure on the bonuses', () => holdsBounds(rows));
});

describe('Dream Catcher', () => {
  // Every sequence of spins: spin i reads float i, a multiplier spins again, the last spin the
  // stream holds lands on the numbers alone. A path of L spins leaves 8 - L floats unread.
  const landing = buckets(54);
  const lastSpin = buckets(52);
  const paths = [];
  (function walk(floats, weight) {
    const i = floats.length;
    const last = i === DREAM_CATCHER_SPINS - 1;
    for (const b of last ? lastSpin : landing) {
      const at = [...floats, b.first];
      const o = dreamCatcherDeal((k) => at[k]);
      if (o.positions.length > at.length) walk(at, weight * b.weight);
      else paths.push({ outcome: o, weight: weight * b.weight * GRID ** BigInt(DREAM_CATCHER_SPINS - at.length) });
    }
  })([], 1n);
  const total = GRID ** BigInt(DREAM_CATCHER_SPINS);
  const rows = dreamCatcher.KEYS.map((key) => {
    let sum = 0n;
    for (const p of paths) sum += p.weight * BigInt(dreamCatcher.paysOf(key, p.outcome));
    return {
      game: 'Dream Catcher', bet: key, pays: `${dreamCatcher.ODDS[key] + 1}x, chained up to ${dreamCatcher.ODDS[key] * dreamCatcher.TOP_CHAIN + 1}x`,
      rtp: ratio(sum, total * 100n), floor: MAIN, method: 'exact: every sequence of spin buckets',
    };
  });
  TABLE.push(...rows);

  it('weighs every chain to a whole: a multiplier 2 in 54 a spin, at most two applied', () => {
    assert.equal(paths.reduce((s, p) => s + p.weight, 0n), total);
    const chance = (pred) => ratio(paths.filter((p) => pred(p.outcome)).reduce((s, p) => s + p.weight, 0n), total);
    assert.ok(Math.abs(chance((o) => o.positions.length === 1) - 52 / 54) < 1e-8);
    assert.ok(Math.abs(chance((o) => o.chain === 49) - (1 / 54) ** 2) < 1e-8);
    assert.ok(paths.every((p) => p.outcome.applied.length <= 2 && p.outcome.chain <= 49));
    // A third multiplier is a plain re-spin: the chain stays at the first two.
    const third = paths.find((p) => p.outcome.positions.length === 4);
    assert.equal(third.outcome.applied.length, 2);
    assert.equal(DREAM_CATCHER_RIM[third.outcome.positions[2]].startsWith('x'), true);
  });

  it('returns under 1 and 0.9 or more on every number', () => holdsBounds(rows));
});

describe('Colour Prediction', () => {
  const rows = colorPrediction.KEYS.map((key) => {
    const r = exactReturn([buckets(10)], colourPredictionDeal, (o) => colorPrediction.paysOf(key, o));
    return { game: 'Colour Prediction', bet: key, pays: r.pays, rtp: r.rtp, floor: MAIN, method: 'exact: all 2^32 floats' };
  });
  TABLE.push(...rows);

  it('draws each digit on one float bucket with the colours and size the board reads', () => {
    const digits = buckets(10).map((b) => colourPredictionDeal(() => b.first));
    assert.deepEqual(digits.map((o) => o.digit), [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
    assert.deepEqual(digits.filter((o) => o.colors.includes('violet')).map((o) => o.digit), [0, 5]);
    assert.deepEqual(digits.filter((o) => o.colors.includes('green')).map((o) => o.digit), [1, 3, 5, 7, 9]);
    assert.deepEqual(digits.filter((o) => o.size === 'small').map((o) => o.digit), [0, 1, 2, 3, 4]);
  });

  it('returns under 1 and 0.9 or more on every bet, 0.95 each', () => {
    holdsBounds(rows);
    for (const r of rows) assert.ok(Math.abs(r.rtp - 0.95) < 1e-8, r.bet);
  });
});
