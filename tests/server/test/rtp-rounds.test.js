// Return to player of every bet the shared-round tables take: crash, roulette, Dragon Tiger,
// Lucky Seven, Andar Bahar, Dediver Odave, both wheel tables and baccarat. Each figure is exact:
// the one- and two-card tables and the wheels over every four-byte float the seed stream can give
// (the server's own functions are fed each float bucket; the struck wheel's strikes worked out
// step by step over the buckets of every pick), Andar Bahar over every place the joker's three
// rank-mates can take in the shuffled 51 and baccarat over every sequence of card values (and of
// ranks for the pairs) off the eight-deck shoe (both dealt by the server's own rule), crash over
// its closed form checked float by float at every boundary. Every bet returns under 1; main bets 0.9 or more; side bets at least the
// figure of the comparable bet real tables offer (given per row). RTP_TABLE=1 prints the table
// as markdown on stdout: bare when this file is run with node, as "# " lines under node --test.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, ratio, returnOf, rtpTable, tally } from './rtp-kit.js';

import * as andarBahar from '../lib/games/andarbahar.js';
import * as baccarat from '../lib/games/baccarat.js';
import { BET_SETS } from '../lib/games/roulettebets.js';
import * as rouletteEu from '../lib/games/rouletteeu.js';
import * as rouletteVolt from '../lib/games/roulettevolt.js';
import { BACCARAT_CARDS, VOLT_LEVELS, VOLT_MAX_STRIKES, baccaratPlay, roulettePocket, voltStrikes } from '../public/fair/games.js';
import * as dediverOdave from '../lib/games/dediverodave.js';
import * as dragonTiger from '../lib/games/dragontiger.js';
import * as luckySeven from '../lib/games/luckyseven.js';
import { CRASH_CAP_HUNDREDTHS, crashCeiling, crashExitOf, crashPointOfFloat, roundFloat } from '../lib/games/fairness.js';
import { rouletteOutcomeOf, roulettePaysOf } from '../lib/games/rounds.js';
import { parseOptions } from '../lib/options.js';

const TABLE = rtpTable();

// Floors of side bets: what the comparable bet returns on the real tables that offer it.
// Big or small on one card at even money, the seven losing: 12/13 x 2 / 2 = 0.923.
const FLOOR_SIZE = 0.92;
// Odd at 0.75 to 1 (the seven odd: 7/13 x 1.75 = 0.942) or even at 1.05 to 1 (6/13 x 2.05 = 0.946).
const FLOOR_PARITY = 0.94;
// A suit at 2.75 to 1: 0.25 x 3.75 = 0.9375.
const FLOOR_SUIT = 0.93;
// A colour at 0.95 to 1 (0.5 x 1.95 = 0.975); a single-zero wheel's red returns 0.973.
const FLOOR_COLOUR = 0.97;
// A long shot on the deal's length is like the five-number bet of a double-zero wheel,
// 7 x 5/38 = 0.921, the least a real wheel offers.
const FLOOR_COUNT = 0.92;

describe('two-card tables from the eight-deck shoe', () => {
  const SHOE = 416;
  const first = buckets(SHOE);
  const second = buckets(SHOE - 1);
  const inputs = [];
  for (const a of first) for (const b of second) inputs.push({ args: [a.first, b.first], weight: a.weight * b.weight });
  const total = GRID * GRID;

  // The chances the two boards show on their cells, and the bet codes they stand for.
  const CHANCE_TEXTS = [
    { suffix: '', text: '46.27%' },
    { suffix: '_big', text: '46.15%' },
    { suffix: '_small', text: '46.15%' },
    { suffix: '_odd', text: '53.85%' },
    { suffix: '_even', text: '46.15%' },
    { suffix: '_suit_s', text: '25.00%' },
    { suffix: '_suit_h', text: '25.00%' },
    { suffix: '_suit_d', text: '25.00%' },
    { suffix: '_suit_c', text: '25.00%' },
  ];
  const sideFloor = (suffix) => (suffix.startsWith('_suit') ? FLOOR_SUIT : suffix === '_odd' || suffix === '_even' ? FLOOR_PARITY : FLOOR_SIZE);

  const TABLES = [
    { game: 'Dragon Tiger', rules: dragonTiger, sides: ['dragon', 'tiger'] },
    { game: 'Dediver Odave', rules: dediverOdave, sides: ['batter', 'bowler'] },
  ];
  for (const { game, rules, sides } of TABLES) {
    describe(game, () => {
      const dist = tally(inputs, rules.dealFromFloats);
      const codes = [
        ...[sides[0], 'tie', sides[1]].map((code) => ({ code, floor: MAIN, main: true })),
        ...sides.flatMap((side) => CHANCE_TEXTS.slice(1).map(({ suffix }) => ({ code: side + suffix, floor: sideFloor(suffix) }))),
      ];
      const rows = codes.map(({ code, floor }) => {
        const r = returnOf(dist, total, (o) => rules.paysOf(code, o));
        return { game, bet: code, pays: r.pays, rtp: r.rtp, floor, method: 'exact: all 2^64 float pairs', r };
      });
      TABLE.push(...rows);

      it('takes every float bucket as one card, the boundaries where floor(f x 416) and floor(f x 415) put them', () => {
        const card = (f0, f1, side) => JSON.stringify(rules.dealFromFloats(f0, f1)[side]);
        first.forEach((b, i) => {
          assert.equal(card(b.first, 0.5, sides[0]), card(b.last, 0.5, sides[0]), `first card bucket ${i}`);
          if (i > 0) assert.notEqual(card(first[i - 1].last, 0.5, sides[0]), card(b.first, 0.5, sides[0]));
        });
        second.forEach((b, j) => {
          assert.equal(card(0.5, b.first, sides[1]), card(0.5, b.last, sides[1]), `second card bucket ${j}`);
          if (j > 0) assert.notEqual(card(0.5, second[j - 1].last, sides[1]), card(0.5, b.first, sides[1]));
        });
        assert.equal(first.reduce((s, b) => s + b.weight, 0n), GRID);
        assert.equal(second.reduce((s, b) => s + b.weight, 0n), GRID);
        assert.equal(dist.reduce((s, d) => s + d.weight, 0n), total, 'the chances add up to 1');
      });

      it('deals the chances its board shows, and a tie at 31 in 415', () => {
        // 32 cards of each rank in the shoe: the second card matches the first in 31 of the 415 left.
        const tie = rows.find((r) => r.bet === 'tie').r.chance((o) => o.result === 'tie');
        assert.ok(Math.abs(tie - 31 / 415) < 1e-6, String(tie));
        assert.equal(`${(tie * 100).toFixed(2)}%`, '7.47%');
        for (const side of sides) {
          for (const { suffix, text } of CHANCE_TEXTS) {
            const row = rows.find((r) => r.bet === side + suffix);
            // A win pays more than the stake; a half back is no win.
            const p = row.r.chance((o) => rules.paysOf(row.bet, o) > 100);
            assert.equal(`${(p * 100).toFixed(2)}%`, text, row.bet);
          }
        }
      });

      it('returns under 1 on every bet, 0.9 or more on the main ones and a real table\'s figure on the side ones', () => holdsBounds(rows));
    });
  }
});

describe('Lucky Seven', () => {
  const cards = buckets(52);
  // The round's card is the card of its float 0 and its zone that card's (as the dealer does).
  const deal = (f) => {
    const card = dragonTiger.cardOf(f);
    return { card, zone: luckySeven.zoneOf(card.rank) };
  };
  const dist = tally(cards.map((b) => ({ args: [b.first], weight: b.weight })), deal);
  const BETS = [
    ...['below', 'seven', 'above'].map((code) => ({ code, floor: MAIN })),
    ...['red', 'black'].map((code) => ({ code, floor: FLOOR_COLOUR })),
    ...['odd', 'even'].map((code) => ({ code, floor: FLOOR_PARITY })),
    ...['suit_s', 'suit_h', 'suit_d', 'suit_c'].map((code) => ({ code, floor: FLOOR_SUIT })),
  ];
  const rows = BETS.map(({ code, floor }) => {
    const r = returnOf(dist, GRID, (o) => luckySeven.paysOf(code, o));
    return { game: 'Lucky Seven', bet: code, pays: r.pays, rtp: r.rtp, floor, method: 'exact: all 2^32 floats', r };
  });
  TABLE.push(...rows);

  it('turns the card the dealer turns, one card to each of the 52 float buckets', () => {
    for (let round = 1; round <= 50; round++) {
      const seed = (round * 104729).toString(16).padStart(64, 'c');
      assert.deepEqual(luckySeven.dealOf(round, seed), deal(roundFloat(luckySeven.SLUG, round, seed, 0)));
    }
    assert.equal(new Set(cards.map((b) => JSON.stringify(deal(b.first)))).size, 52);
    cards.forEach((b) => assert.deepEqual(deal(b.last), deal(b.first)));
    assert.equal(dist.reduce((s, d) => s + d.weight, 0n), GRID, 'the chances add up to 1');
    // A seven is 4 cards in 52.
    assert.ok(Math.abs(rows.find((r) => r.bet === 'seven').r.chance((o) => o.zone === 'seven') - 1 / 13) < 1e-8);
  });

  it('returns under 1 on every bet, 0.9 or more on the three zones and a real table\'s figure on the side ones', () => holdsBounds(rows));
});

describe('Andar Bahar', () => {
  // Which three of the 51 places after the joker hold its rank-mates decides the deal; under a
  // uniform shuffle each of the C(51, 3) choices is equally likely.
  const PLACES = 51;
  const joker = { rank: 7, suit: 'd' };
  const inputs = [];
  for (let a = 0; a < PLACES; a++) {
    for (let b = a + 1; b < PLACES; b++) {
      for (let c = b + 1; c < PLACES; c++) {
        const rest = Array.from({ length: PLACES }, (_, i) => (i === a || i === b || i === c ? { rank: 7, suit: 's' } : { rank: 1, suit: 'h' }));
        inputs.push({ args: [joker, rest], weight: 1n });
      }
    }
  }
  const total = BigInt(inputs.length);
  const dist = tally(inputs, (j, rest) => {
    const d = andarBahar.dealFrom(j, rest);
    return { position: d.position, winner: d.winner };
  });
  // The shuffle picks from m cards with a float: each card gets floor or ceil of 2^32 / m floats,
  // so its chance is within 2^-32 of 1/m and the pick within m / 2^33 of uniform in total
  // variation. Over the 50 picks (m = 51 down to 2) the deal is within 1325 / 2^33 of the
  // uniform one, and no bet's return moves by more than its top multiplier times that.
  const SHUFFLE_BIAS = 1325 / 2 ** 33;
  const codes = Object.keys(andarBahar.PAYS);
  const margin = (Math.max(...Object.values(andarBahar.PAYS)) / 100) * SHUFFLE_BIAS;
  const rows = codes.map((code) => {
    const r = returnOf(dist, total, (o) => andarBahar.paysOf(code, o));
    const main = code === 'andar' || code === 'bahar';
    return {
      game: 'Andar Bahar', bet: code, pays: r.pays, rtp: r.rtp, floor: main ? MAIN : FLOOR_COUNT, r, margin,
      method: `exact: all C(51,3) rank-mate places, ± ${margin.toExponential(1)} for the float grid`,
    };
  });
  TABLE.push(...rows);

  const binomial2 = (n) => (n * (n - 1)) / 2;
  it('deals the match on card n with chance C(51 - n, 2) / C(51, 3), the chances adding up to 1', () => {
    assert.equal(total, BigInt((51 * 50 * 49) / 6));
    const byPosition = new Map();
    for (const { outcome, weight } of dist) {
      byPosition.set(outcome.position, (byPosition.get(outcome.position) ?? 0n) + weight);
      assert.equal(outcome.winner, outcome.position % 2 === 1 ? 'andar' : 'bahar');
    }
    for (let n = 1; n <= 49; n++) assert.equal(byPosition.get(n), BigInt(binomial2(51 - n)), `card ${n}`);
    assert.equal([...byPosition.values()].reduce((s, w) => s + w, 0n), total);
    assert.equal(Math.max(...byPosition.keys()), 49);
  });

  it('agrees with the server\'s own dealer over 10,000 seeded rounds', () => {
    // Twelve cells: each count range, split by the winning pile. The chi-square bound is the
    // 0.999 quantile with 11 degrees of freedom.
    const ranges = codes.filter((c) => c.startsWith('count_')).map((c) => c.split('_').slice(1).map(Number));
    const cellOf = (o) => ranges.findIndex(([lo, hi]) => o.position >= lo && o.position <= hi) * 2 + (o.winner === 'andar' ? 0 : 1);
    const expected = new Array(12).fill(0);
    for (const { outcome, weight } of dist) expected[cellOf(outcome)] += Number(weight) / Number(total);
    const ROUNDS = 10000;
    const seen = new Array(12).fill(0);
    for (let round = 1; round <= ROUNDS; round++) seen[cellOf(andarBahar.dealOf(round, 'd0'.repeat(32)))] += 1;
    const chi2 = seen.reduce((s, o, i) => s + (o - ROUNDS * expected[i]) ** 2 / (ROUNDS * expected[i]), 0);
    assert.ok(chi2 < 31.26, `chi-square ${chi2.toFixed(2)} over ${JSON.stringify(seen)}`);
  });

  it('returns under 1 on every bet, 0.9 or more on the two piles and a real table\'s figure on the counts', () => holdsBounds(rows));
});

describe('roulette', () => {
  const pockets = buckets(37);
  const dist = tally(pockets.map((b) => ({ args: [b.first], weight: b.weight })), rouletteOutcomeOf);
  const row = (bet, selection) => {
    const r = returnOf(dist, GRID, (o) => roulettePaysOf(selection, o));
    return { game: 'Roulette', bet, pays: r.pays, rtp: r.rtp, floor: MAIN, method: 'exact: all 2^32 floats', r };
  };
  const straights = Array.from({ length: 37 }, (_, n) => row(`straight ${n}`, { kind: 'number', number: n }));
  const low = straights.reduce((a, b) => (b.rtp < a.rtp ? b : a));
  const high = straights.reduce((a, b) => (b.rtp > a.rtp ? b : a));
  const rows = [row('red', { kind: 'red' }), row('black', { kind: 'black' })];
  TABLE.push(...rows, { ...low, bet: 'straight (each of 0-36)', rtpText: `${low.rtp.toFixed(6)} to ${high.rtp.toFixed(6)}` });

  it('gives each of the 37 pockets one float bucket, 18 red and 18 black', () => {
    assert.equal(dist.length, 37);
    pockets.forEach((b) => assert.deepEqual(rouletteOutcomeOf(b.last), rouletteOutcomeOf(b.first)));
    assert.equal(dist.filter((d) => d.outcome.color === 'red').length, 18);
    assert.equal(dist.filter((d) => d.outcome.color === 'black').length, 18);
    assert.equal(dist.reduce((s, d) => s + d.weight, 0n), GRID, 'the chances add up to 1');
  });

  it('returns under 1 and 0.9 or more on every bet', () => {
    holdsBounds([...rows, ...straights]);
    // A single-zero wheel: 36/37 on every bet.
    for (const r of [...rows, ...straights]) assert.ok(Math.abs(r.rtp - 36 / 37) < 1e-7, r.bet);
  });
});

describe('crash', () => {
  // The point is floor(99 x 2^32 / (2^32 - k)) for the float k / 2^32, so it reaches x (in
  // hundredths, x >= 99) exactly for the top floor(99 x 2^32 / x) of the 2^32 floats.
  const reach = (x) => (99n * GRID) / BigInt(x);
  const S = (x) => ratio(reach(x), GRID);
  const ceiling = crashCeiling(parseOptions([]).crashFlightMs);
  // What a bet on target m (null: manual, never cashed) is paid at on a flight to p.
  const paidAt = (m, p) => (m !== null && m < p ? m : p >= ceiling ? p : 0);
  // A target below the ceiling is paid when the point passes it; one at the ceiling, and a bet
  // ridden to it, when the flight reaches it. A manual cash-out at c is paid exactly when the
  // point is above c, so the targets' figures are the manual ones too.
  const rtpOf = (m) => (m !== null && m < ceiling ? (m / 100) * S(m + 1) : (ceiling / 100) * S(ceiling));

  it('flies its default flight up to the cap the bet reply names', () => assert.equal(ceiling, CRASH_CAP_HUNDREDTHS));

  it('reaches each point from exactly the floats the closed form says, for every point up to the cap', () => {
    for (let x = 101; x <= CRASH_CAP_HUNDREDTHS; x++) {
      const k = GRID - reach(x);
      if (crashPointOfFloat(Number(k) / 2 ** 32) < x || crashPointOfFloat(Number(k - 1n) / 2 ** 32) >= x) assert.fail(`point ${x} from float ${k}`);
    }
    assert.equal(crashPointOfFloat(1 - 2 ** -32), CRASH_CAP_HUNDREDTHS);
    assert.ok(Math.abs(S(100) - 0.99) < 1e-9, 'the 1% that crash at 1.00 leave 0.99 for 1.00 or more');
  });

  it('settles a riding bet by the rule the figures assume', () => {
    const TARGETS = [101, 150, 99999, CRASH_CAP_HUNDREDTHS, null];
    const POINTS = [100, 101, 102, 150, 151, 99999, CRASH_CAP_HUNDREDTHS];
    for (const m of TARGETS) {
      for (const p of POINTS) assert.equal(crashExitOf(m, p, ceiling).hundredths, paidAt(m, p), `target ${m} at ${p}`);
    }
  });

  const targets = [];
  for (let m = 101; m <= CRASH_CAP_HUNDREDTHS; m++) targets.push({ m, rtp: rtpOf(m) });
  const SHOWN = [101, 150, 200, 300, 500, 1000, 5000, 99999, CRASH_CAP_HUNDREDTHS];
  const text = (m) => (m / 100).toFixed(2);
  const low = targets.reduce((a, b) => (b.rtp < a.rtp ? b : a));
  const high = targets.reduce((a, b) => (b.rtp > a.rtp ? b : a));
  const method = 'exact: closed form over all 2^32 floats';
  TABLE.push(
    ...SHOWN.map((m) => ({ game: 'Crash', bet: `auto cash-out ${text(m)}`, pays: `${text(m)}x`, rtp: rtpOf(m), floor: MAIN, method })),
    { game: 'Crash', bet: 'manual, ridden to the cap', pays: `${text(ceiling)}x (forced)`, rtp: rtpOf(null), floor: MAIN, method },
    {
      game: 'Crash', bet: `every target ${text(101)} to ${text(CRASH_CAP_HUNDREDTHS)}`, pays: 'the target', rtp: low.rtp, floor: MAIN, method,
      rtpText: `${low.rtp.toFixed(6)} (${text(low.m)}) to ${high.rtp.toFixed(6)} (${text(high.m)})`,
    },
  );

  it('returns under 1 and 0.9 or more on every target up to the cap, and on riding to it', () => {
    holdsBounds([...targets.map(({ m, rtp }) => ({ game: 'Crash', bet: text(m), rtp, floor: MAIN })), { game: 'Crash', bet: 'manual', rtp: rtpOf(null), floor: MAIN }]);
  });
});

describe('the wheel tables', () => {
  const pockets = buckets(37);
  const dist = tally(pockets.map((b) => ({ args: [b.first], weight: b.weight })), (f) => roulettePocket(() => f));
  const typeRows = (game, rules, strikes, types) => types.map((type) => {
    const each = BET_SETS[type].map((numbers) => returnOf(dist, GRID, (o) => rules.paysOf({ type, numbers }, { ...o, strikes })));
    const low = each.reduce((a, b) => (b.rtp < a.rtp ? b : a));
    const high = each.reduce((a, b) => (b.rtp > a.rtp ? b : a));
    return {
      game, bet: `${type} (${each.length} spot${each.length > 1 ? 's' : ''})`, pays: low.pays, rtp: low.rtp, high: high.rtp, floor: MAIN,
      method: 'exact: all 2^32 floats', rtpText: low.rtp.toFixed(6) === high.rtp.toFixed(6) ? undefined : `${low.rtp.toFixed(6)} to ${high.rtp.toFixed(6)}`,
    };
  });
  const TYPES = Object.keys(BET_SETS);
  const euRows = typeRows('European Roulette', rouletteEu, undefined, TYPES);
  // Every type but the straight pays the same whatever is struck: worked out with no strikes and
  // again with every pocket struck at the top level.
  const everyPocket = Array.from({ length: 37 }, (_, number) => ({ number, level: VOLT_LEVELS.at(-1) }));
  const voltRows = typeRows('Volt Roulette', rouletteVolt, [], TYPES.filter((t) => t !== 'straight'));
  const voltStruckRows = typeRows('Volt Roulette', rouletteVolt, everyPocket, TYPES.filter((t) => t !== 'straight'));

  // The struck wheel's straight on pocket n: the pocket comes from float 0 and the strikes from
  // floats 1 to 11, so the return is P(n) x E[what a straight on n pays | the strikes]. Pick i
  // swaps place i with place i + t (t the bucket of float 2 + i among 37 - i), so where pocket n
  // stands is all that matters: a walk over its place, weighted by the buckets, gives the chance
  // that pick i strikes it; the count (float 1) and the level (float 7 + i) are independent of it.
  const countBuckets = buckets(VOLT_MAX_STRIKES);
  const levelBuckets = buckets(VOLT_LEVELS.length);
  function struckChances(n) {
    let places = new Map([[n, 1n]]);
    const chances = [];
    let denominator = 1n;
    for (let i = 0; i < VOLT_MAX_STRIKES; i++) {
      const picks = buckets(37 - i);
      denominator *= GRID;
      const next = new Map();
      const add = (q, w) => next.set(q, (next.get(q) ?? 0n) + w);
      let struck = 0n;
      for (const [q, w] of places) {
        for (let t = 0; t < picks.length; t++) {
          const j = i + t;
          if (j === q) struck += w * picks[t].weight;
          else add(q === i ? j : q, w * picks[t].weight);
        }
      }
      // Struck at pick i, and the round has more than i strikes.
      const more = countBuckets.slice(i).reduce((sum, b) => sum + b.weight, 0n);
      chances.push({ struck: ratio(struck * more, denominator * GRID) });
      places = next;
    }
    return chances;
  }
  const straightRow = (n) => {
    const straight = { type: 'straight', numbers: [n] };
    const plain = rouletteVolt.paysOf(straight, { number: n, strikes: [] });
    let expected = 0;
    let struckAtAll = 0;
    for (const { struck } of struckChances(n)) {
      struckAtAll += struck;
      levelBuckets.forEach((b, k) => {
        expected += struck * ratio(b.weight, GRID) * rouletteVolt.paysOf(straight, { number: n, strikes: [{ number: n, level: VOLT_LEVELS[k] }] });
      });
    }
    expected += (1 - struckAtAll) * plain;
    return { n, struckAtAll, rtp: (ratio(pockets[n].weight, GRID) * expected) / 100 };
  };
  const straights = Array.from({ length: 37 }, (_, n) => straightRow(n));
  const lowStraight = straights.reduce((a, b) => (b.rtp < a.rtp ? b : a));
  const highStraight = straights.reduce((a, b) => (b.rtp > a.rtp ? b : a));
  const voltStraightRow = {
    game: 'Volt Roulette', bet: 'straight (each of 0-36)', pays: `30x, struck 30x the level (${[...new Set(VOLT_LEVELS)].join(', ')})`,
    rtp: lowStraight.rtp, floor: MAIN, method: 'exact: all 2^32 floats of the pocket, each pick and level bucket of the strikes',
    rtpText: lowStraight.rtp.toFixed(6) === highStraight.rtp.toFixed(6) ? undefined : `${lowStraight.rtp.toFixed(6)} to ${highStraight.rtp.toFixed(6)}`,
  };
  TABLE.push(...euRows, voltStraightRow, ...voltRows);

  it('returns 36/37 on every plain bet, every spot of every type, and 0.9 or more', () => {
    holdsBounds(euRows);
    for (const r of euRows) assert.ok(Math.abs(r.rtp - 36 / 37) < 1e-7 && Math.abs(r.high - 36 / 37) < 1e-7, r.bet);
  });

  it('pays the struck wheel\'s other bets as the plain wheel whatever is struck', () => {
    voltRows.forEach((r, i) => {
      assert.equal(r.rtp, voltStruckRows[i].rtp, r.bet);
      assert.equal(r.rtp, euRows.find((e) => e.bet === r.bet).rtp, r.bet);
    });
    holdsBounds(voltRows);
  });

  it('strikes by the buckets the walk assumes: the count, each pick and each level', () => {
    const at = (over) => (i) => over[i] ?? 0;
    countBuckets.forEach((b, t) => {
      for (const f of [b.first, b.last]) assert.equal(voltStrikes(at({ 1: f })).length, t + 1);
    });
    for (let i = 0; i < VOLT_MAX_STRIKES; i++) {
      // With the earlier picks at the bottom every place still holds its own pocket, so pick i
      // in bucket t strikes pocket i + t.
      buckets(37 - i).forEach((b, t) => {
        for (const f of [b.first, b.last]) assert.equal(voltStrikes(at({ 1: 0.99999, [2 + i]: f }))[i].number, i + t, `pick ${i} bucket ${t}`);
      });
      levelBuckets.forEach((b, k) => {
        for (const f of [b.first, b.last]) assert.equal(voltStrikes(at({ 1: 0.99999, [7 + i]: f }))[i].level, VOLT_LEVELS[k]);
      });
    }
    // Three pockets struck in 37 on average: the count's mean over the five buckets.
    const meanCount = countBuckets.reduce((s, b, t) => s + (t + 1) * ratio(b.weight, GRID), 0);
    for (const { struckAtAll } of straights) assert.ok(Math.abs(struckAtAll - meanCount / 37) < 1e-8);
  });

  it('keeps the struck straight under 1 and at 0.9 or more on every pocket', () => {
    holdsBounds(straights.map((s) => ({ game: 'Volt Roulette', bet: `straight ${s.n}`, rtp: s.rtp, floor: MAIN })));
  });
});

describe('baccarat', () => {
  // The shoe by point value: 128 tens and faces, 32 of each other value. A coup depends only on
  // the values until the rules are done, so every sequence of values is dealt by the game's own
  // rule and weighted by the cards left, brought to the common denominator 416 x ... x 411.
  const SHOE_CARDS = 416;
  const valueCounts = [128, ...Array(9).fill(32)];
  const valueCard = (v) => ({ rank: v === 0 ? 10 : v, suit: 's' });
  const falling = (from, count) => Array.from({ length: count }, (_, i) => BigInt(from - i)).reduce((a, b) => a * b, 1n);
  const total = falling(SHOE_CARDS, BACCARAT_CARDS);
  const coups = [];
  (function deal(values, counts, weight) {
    const outcome = values.length >= 4 ? baccaratPlay(values.map(valueCard)) : null;
    if (outcome) {
      coups.push({ outcome, weight: weight * falling(SHOE_CARDS - values.length, BACCARAT_CARDS - values.length) });
      return;
    }
    for (let v = 0; v < 10; v++) {
      if (counts[v] === 0) continue;
      const left = counts.slice();
      left[v] -= 1;
      deal([...values, v], left, weight * BigInt(counts[v]));
    }
  })([], valueCounts, 1n);

  // The pairs by rank over the first four cards (each rank 32 times in the shoe); the two cards
  // after them only make up the hand the rules may want and settle no pair.
  const pairCoups = [];
  for (let a = 1; a <= 13; a++) for (let b = 1; b <= 13; b++) for (let c = 1; c <= 13; c++) for (let d = 1; d <= 13; d++) {
    const seq = [a, b, c, d];
    let weight = 1n;
    const left = new Map();
    for (const r of seq) {
      const n = left.get(r) ?? 32;
      weight *= BigInt(n);
      left.set(r, n - 1);
    }
    pairCoups.push({ outcome: baccaratPlay([...seq.map((r) => ({ rank: r, suit: 's' })), valueCard(0), valueCard(0)]), weight: weight * falling(SHOE_CARDS - 4, 2) });
  }

  // The coup's six cards come off a shuffle whose picks are each within m / 2^33 of uniform in
  // total variation (m = 416 down to 411), as for Andar Bahar: a bet's figure moves by at most
  // its top return times their sum.
  const SHUFFLE_BIAS = [416, 415, 414, 413, 412, 411].reduce((s, m) => s + m, 0) / 2 ** 33;
  const SPOTS = [
    { code: 'player', dist: coups, floor: MAIN },
    { code: 'banker', dist: coups, floor: MAIN },
    // The usual 8 to 1 on a tie, 11 to 1 on a pair and 5 to 1 on either pair, as real tables pay.
    { code: 'tie', dist: coups, floor: 0.85 },
    { code: 'player_pair', dist: pairCoups, floor: 0.89 },
    { code: 'banker_pair', dist: pairCoups, floor: 0.89 },
    { code: 'either_pair', dist: pairCoups, floor: 0.86 },
  ];
  const rows = SPOTS.map(({ code, dist, floor }) => {
    const r = returnOf(dist, total, (o) => baccarat.paysOf(code, o));
    const margin = (baccarat.PAYS[code] / 100) * SHUFFLE_BIAS;
    return {
      game: 'Baccarat', bet: code, pays: r.pays, rtp: r.rtp, floor, r, margin,
      method: `exact: every value (pairs: rank) sequence off the 8-deck shoe, ± ${margin.toExponential(1)} for the float grid`,
    };
  });
  TABLE.push(...rows);

  it('weighs every way the shoe can deal to a whole, with the chances real tables quote', () => {
    assert.equal(coups.reduce((s, c) => s + c.weight, 0n), total);
    assert.equal(pairCoups.reduce((s, c) => s + c.weight, 0n), total);
    const chance = (dist, pred) => ratio(dist.filter((c) => pred(c.outcome)).reduce((s, c) => s + c.weight, 0n), total);
    // Eight decks: banker 45.86 %, player 44.62 %, tie 9.52 %; a pair is the second card taking
    // one of the 31 of the first card's rank left in the 415.
    assert.equal((chance(coups, (o) => o.result === 'banker') * 100).toFixed(2), '45.86');
    assert.equal((chance(coups, (o) => o.result === 'player') * 100).toFixed(2), '44.62');
    assert.equal((chance(coups, (o) => o.result === 'tie') * 100).toFixed(2), '9.52');
    assert.ok(Math.abs(chance(pairCoups, (o) => o.playerPair) - 31 / 415) < 1e-12);
  });

  it('returns under 1 on every spot, 0.9 or more on player and banker and the usual figure on the others', () => holdsBounds(rows));
});
