// Return to player of every bet of the one-shot games, worked out exactly from their own rules over
// the 2^32 float grid (rtp-kit.js): each row is held under 1.0 and at 0.9 or more.
// RTP_TABLE=1 prints the table as markdown (`RTP_TABLE=1 node test/rtp-oneshot.test.js`).

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { GRID, MAIN, buckets, holdsBounds, ratio, returnOf, rtpTable, tally } from './rtp-kit.js';
import { Plinko, RISKS as PLINKO_RISKS, ROWS as PLINKO_ROWS } from '../lib/games/plinko.js';
import { CUTS as DIAMONDS_CUTS, Diamonds, GEMS as DIAMONDS_GEMS } from '../lib/games/diamonds.js';
import { Cases, DRAWS as CASES_DRAWS, TIERS as CASES_TIERS } from '../lib/games/cases.js';
import { ONE_SHOT_GAMES } from '../lib/games/instant.js';
import { DRAWS as POOL_DRAWS, MARKETS as POOL_MARKETS, multiplierOf as poolMultiplier } from '../lib/games/poolnumber.js';
import { poolDraw } from '../public/fair/oneshot.js';
import { MAX_PICKS as NG_MAX_PICKS, multiplierOf as ngMultiplier } from '../lib/games/numberguess.js';
import { numberGuessDraw } from '../public/fair/oneshot.js';
import { Limbo, MAX_TARGET as LIMBO_MAX, MIN_TARGET as LIMBO_MIN, PRESET_TARGETS as LIMBO_PRESETS } from '../lib/games/limbo.js';
import { hundredthsText, limboPoint } from '../public/fair/oneshot.js';
import { MARKETS as RPS_MARKETS, settlementOf as rpsSettlement } from '../lib/games/rps.js';
import { RPS_THROWS, rpsHouseThrow, rpsRound } from '../public/fair/oneshot.js';

const rows = rtpTable();

/** Every tuple of `n` items from `items`. */
const tuples = (items, n) => (n === 0 ? [[]] : tuples(items, n - 1).flatMap((t) => items.map((x) => [...t, x])));

/** What a module's bet on `selection` settles on the floats `floats`: its outcome and multiplier
 *  in hundredths. */
function settleOn(game, selection, floats) {
  const bet = { selection };
  let hundredths = null;
  game.play(bet, (k) => {
    assert.ok(k >= 0 && k < floats.length, `float ${k} read`);
    return floats[k];
  }, (won, m) => { hundredths = won ? Number(m / 100n) : 0; });
  return { outcome: bet.outcome, hundredths };
}

describe('plinko, diamonds and cases returns', () => {
  it('plinko: every board over its 2^n equally likely paths', () => {
    // A turn is floor(f x 2): both halves of the grid hold 2^31 floats, so every path of n turns
    // is one in 2^n. Each path is played on the first float of each turn's half.
    const [left, right] = buckets(2);
    assert.equal(left.weight, right.weight);
    const game = new Plinko();
    for (const n of PLINKO_ROWS) {
      const paths = Array.from({ length: 2 ** n }, (_, p) => ({
        args: [Array.from({ length: n }, (_, i) => ((p >> i) & 1 ? right.first : left.first))],
        weight: 1n,
      }));
      for (const risk of PLINKO_RISKS) {
        const dist = tally(paths, (floats) => settleOn(game, { rows: n, risk }, floats));
        const { rtp, pays } = returnOf(dist, 2n ** BigInt(n), (o) => o.hundredths);
        rows.push({ game: 'plinko', bet: `${n} rows ${risk}`, pays, rtp, method: `exact, 2^${n} paths`, floor: MAIN });
      }
    }
    assert.equal(rows.filter((r) => r.game === 'plinko').length, 9);
  });

  it('diamonds: the hand over the 7^5 gem draws weighed on the float grid', () => {
    const cuts = buckets(DIAMONDS_CUTS);
    const inputs = [];
    for (let n = 0; n < DIAMONDS_CUTS ** DIAMONDS_GEMS; n++) {
      const gems = Array.from({ length: DIAMONDS_GEMS }, (_, i) => Math.floor(n / DIAMONDS_CUTS ** i) % DIAMONDS_CUTS);
      inputs.push({ args: [gems.map((g) => cuts[g].first)], weight: gems.reduce((w, g) => w * cuts[g].weight, 1n) });
    }
    const game = new Diamonds();
    const dist = tally(inputs, (floats) => ({ hundredths: settleOn(game, null, floats).hundredths }));
    const { rtp, pays } = returnOf(dist, GRID ** BigInt(DIAMONDS_GEMS), (o) => o.hundredths);
    rows.push({ game: 'diamonds', bet: 'stake', pays, rtp, method: 'exact, 7^5 draws on the grid', floor: MAIN });
  });

  it('cases: every tier over the 10,000 draws weighed on the float grid', () => {
    const draws = buckets(CASES_DRAWS);
    const game = new Cases();
    for (const tier of CASES_TIERS) {
      const inputs = draws.map((d) => ({ args: [[d.first]], weight: d.weight }));
      const dist = tally(inputs, (floats) => ({ hundredths: settleOn(game, { tier }, floats).hundredths }));
      const { rtp, pays } = returnOf(dist, GRID, (o) => o.hundredths);
      rows.push({ game: 'cases', bet: tier, pays, rtp, method: 'exact, 10,000 draws on the grid', floor: MAIN });
    }
  });

});

describe('rock-paper-scissors', () => {
  // Each house throw's share of the grid, read through the game's own thirds.
  const house = buckets(3).map((b) => ({ weight: b.weight, throw: rpsHouseThrow(() => b.first, 0) }));
  // The fair share of each market's return, worked by hand: wins (and classic's pushes) over the
  // round rows, times the pay.
  const byHand = { classic: (1.96 + 1) / 3, sudden_death: 2.91 / 3, tie_call: 2.91 / 3, bo3_win: (10 / 27) * 2.61, bo3_tie: (7 / 27) * 3.74 };

  for (const [market, { pays, rounds }] of Object.entries(RPS_MARKETS)) {
    it(`returns ${byHand[market].toFixed(4)} on ${market} whatever the player throws`, () => {
      let best = -1;
      for (const throws of tuples(RPS_THROWS, rounds)) {
        let sum = 0n;
        for (const hs of tuples(house, rounds)) {
          const weight = hs.reduce((w, h) => w * h.weight, 1n);
          sum += weight * rpsSettlement(market, throws.map((t, i) => rpsRound(t, hs[i].throw))).multiplier;
        }
        best = Math.max(best, ratio(sum, GRID ** BigInt(rounds) * 10000n));
      }
      rows.push({ game: 'rps', bet: market, pays: `${Number(pays) / 10000}x`, rtp: best, method: 'exact, best throw', floor: MAIN });
      assert.ok(Math.abs(best - byHand[market]) < 1e-8, `${market}: ${best}`);
    });
  }
});


describe('limbo', () => {
  // The draw only grows with the float, so the winning floats of a target are those from the
  // first one that reaches it: found by bisection over the 2^32 grid through the game's own draw.
  const drawAt = (k) => limboPoint(() => Number(k) / 2 ** 32);
  function winningFloats(target) {
    let lo = 0n;
    let hi = GRID;
    while (lo < hi) {
      const mid = (lo + hi) / 2n;
      if (drawAt(mid) >= target) hi = mid;
      else lo = mid + 1n;
    }
    return GRID - lo;
  }

  for (const target of [LIMBO_MIN, ...LIMBO_PRESETS, LIMBO_MAX]) {
    const text = hundredthsText(target);
    it(`returns about 0.99 on a ${text} target, paid the target`, () => {
      const wins = winningFloats(target);
      // The draw at the first winning float reaches the target and the one before does not.
      assert.ok(drawAt(GRID - wins) >= target && (wins === GRID || drawAt(GRID - wins - 1n) < target));
      const pays = new Limbo().maxMultiplier({ target });
      const rtp = ratio(wins * pays, GRID * 10000n);
      rows.push({ game: 'limbo', bet: `target ${text}`, pays: `${text}x`, rtp, method: 'exact, counted on the grid', floor: MAIN });
      // 0.99 / target of the floats win, less under one float's worth of the target.
      assert.ok(rtp <= 0.99 && 0.99 - rtp < (target / 100) / 2 ** 32 + 1e-12, `${text}: ${rtp}`);
    });
  }
});


describe('number guess', () => {
  // Each number's share of the grid through the game's own draw; the best k picks are the k
  // numbers the grid favours most.
  const weights = new Array(100).fill(0n);
  for (const b of buckets(100)) weights[numberGuessDraw(() => b.first)] += b.weight;
  const heaviest = [...weights].sort((a, b) => (a > b ? -1 : a < b ? 1 : 0));

  it('gives every number a hundredth of the grid, to a float', () => {
    assert.equal(weights.reduce((a, w) => a + w, 0n), GRID);
    for (const w of weights) assert.ok(w === GRID / 100n || w === GRID / 100n + 1n);
  });

  for (let k = 1; k <= NG_MAX_PICKS; k++) {
    it(`returns 0.98 less the cut on ${k} picks`, () => {
      const won = heaviest.slice(0, k).reduce((a, w) => a + w, 0n);
      const pays = ngMultiplier(k);
      const rtp = ratio(won * pays, GRID * 10000n);
      rows.push({ game: 'number_guess', bet: `${k} picks`, pays: `${Number(pays) / 10000}x`, rtp, method: 'exact, best picks', floor: MAIN });
      // k hundredths of the floats win 98 / k cut to four places, give or take a float a number.
      const byHand = (k / 100) * (Math.floor(980000 / k) / 10000);
      assert.ok(Math.abs(rtp - byHand) < 1e-6, `${k}: ${rtp} against ${byHand}`);
    });
  }
});


describe('pool number', () => {
  // Every ordered draw with its share of the grid: float i over the 12 - i balls left, through the
  // game's own partial shuffle.
  const places = [12, 11, 10].map((n) => buckets(n));
  const weighted = [];
  for (const a of places[0]) for (const b of places[1]) for (const c of places[2]) {
    const floats = [a.first, b.first, c.first];
    weighted.push({ args: [floats], weight: a.weight * b.weight * c.weight });
  }
  const dist = tally(weighted, (floats) => poolDraw((i) => floats[i]));
  const total = GRID ** 3n;
  // Every pick set of k numbers of 1..12.
  const pickSets = (k, from = 1) => (k === 0 ? [[]] : Array.from({ length: 12 - from + 1 }, (_, i) => from + i)
    .flatMap((n) => pickSets(k - 1, n + 1).map((rest) => [n, ...rest])));

  it('draws every one of the 220 sets of three, each as often to a float', () => {
    const bySet = new Map();
    for (const { outcome, weight } of dist) {
      const key = [...outcome].sort((x, y) => x - y).join(',');
      bySet.set(key, (bySet.get(key) ?? 0n) + weight);
    }
    assert.equal(bySet.size, POOL_DRAWS);
    const least = [...bySet.values()].reduce((a, b) => (a < b ? a : b));
    const most = [...bySet.values()].reduce((a, b) => (a > b ? a : b));
    assert.ok(ratio(most - least, total) < 1e-8);
  });

  for (const [market, { numbers, ways }] of Object.entries(POOL_MARKETS)) {
    it(`returns ${ways} / 220 of its pay on ${market}, whatever the numbers`, () => {
      const pays = poolMultiplier(market);
      let best = -1;
      for (const picks of pickSets(numbers)) {
        let won = 0n;
        for (const { outcome, weight } of dist) if (POOL_MARKETS[market].wins(picks, outcome)) won += weight;
        best = Math.max(best, ratio(won * pays, total * 10000n));
      }
      rows.push({ game: 'pool_number', bet: market, pays: `${Number(pays) / 10000}x`, rtp: best, method: 'exact, best numbers', floor: MAIN });
      const byHand = (ways / 220) * (Math.floor(21340 / ways) / 100);
      assert.ok(Math.abs(best - byHand) < 1e-7, `${market}: ${best} against ${byHand}`);
    });
  }
});

describe('every one-shot game', () => {
  it('has its returns worked out here, each under 1 and at 0.9 or more', () => {
    // rtp-instant.test.js leaves the registered one-shot games to this file.
    const worked = new Set(rows.map((r) => r.game));
    assert.deepEqual(Object.keys(ONE_SHOT_GAMES).filter((slug) => !worked.has(slug)), []);
    holdsBounds(rows);
  });
});
