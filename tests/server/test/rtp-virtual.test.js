// Return to player of every virtual sports bet, exact over every four-byte float the seed stream
// can give: each delivery, raid kind and wicket method is a band of floor(f x 100), the football
// score a band of floor(f x 10000), and the draws themselves (public/fair/virtual.js) are walked
// over those bands (every way an innings can go, the duel raid by raid, every score), so the
// chances are counts of floats, not a sample. Beside each row, the model's exact chance the price
// was cut from, which must also be the chance the screens show. Every row returns under 1, the
// main bets at 0.9 or more and the side bets at 0.89 or more. Then 20,000 seeded matches a sport,
// whose every selection must land as often as its chance says.

import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, ratio, rtpTable } from './rtp-kit.js';
import { CRICKET, FOOTBALL, KABADDI, RATES, decimalText, sportTable } from '../lib/games/virtual.js';
import { sha256 } from '../lib/games/fairness.js';
import {
  DELIVERY_OUTCOMES, DELIVERY_WEIGHTS, INNINGS_BALLS, KABADDI_FLOATS, METHOD_KEYS, METHOD_WEIGHTS, RAID_LAW, SCORE_WEIGHTS,
  afterRaid, cricketMatch, cricketOutcome, duelOver, footballMatch, inningsCodes, kabaddiDuel,
} from '../public/fair/virtual.js';

const SIDE_FLOOR = 0.89;
const SAMPLE = 20000;

/** Each band of `weights` (out of their sum) on the grid: its floats, its first and last float,
 *  and the buckets it spans. */
function bandsOf(weights) {
  const all = buckets(weights.reduce((s, w) => s + w, 0));
  let lo = 0;
  return weights.map((w) => {
    const span = all.slice(lo, lo + w);
    lo += w;
    return { weight: span.reduce((s, b) => s + b.weight, 0n), first: span[0].first, last: span[span.length - 1].last, from: lo - w, to: lo };
  });
}

// ---- The grid, walked through the draws ----

const NEED = Symbol('another float');

/** Every way one innings can go on the grid, through the draw itself: a float is asked for only
 *  when the innings goes on, so each path weighs its bands' floats and 2^32 for each ball not
 *  bowled. Merged by runs, whether a six was hit, whether a wicket fell; and the balls bowled. */
function inningsOnGrid() {
  const bands = bandsOf(DELIVERY_WEIGHTS);
  const merged = new Map();
  const lengths = new Set();
  const walk = (path) => {
    let codes;
    try {
      codes = inningsCodes((i) => (i < path.length ? bands[path[i]].first : (() => { throw NEED; })()), 0);
    } catch (e) {
      if (e !== NEED) throw e;
      bands.forEach((_, b) => walk([...path, b]));
      return;
    }
    lengths.add(codes.length);
    const innings = cricketOutcome(codes, [], ['caught', 'caught']).innings[0];
    const weight = path.reduce((w, b) => w * bands[b].weight, GRID ** BigInt(INNINGS_BALLS - path.length));
    const facts = { runs: innings.runs, six: codes.includes('6'), wicket: innings.wickets > 0 };
    const key = JSON.stringify(facts);
    const seen = merged.get(key);
    if (seen) seen.weight += weight;
    else merged.set(key, { facts, weight });
  };
  walk([]);
  return { rows: [...merged.values()], lengths };
}

/** A cricket match on the grid: two innings on floats of their own, then the first wicket's method
 *  from float 12 when any wicket fell. Out of 2^(32 x 13). */
function cricketOnGrid() {
  const innings = inningsOnGrid();
  const methods = bandsOf(METHOD_WEIGHTS);
  const dist = [];
  for (const a of innings.rows) {
    for (const b of innings.rows) {
      const runs = [a.facts.runs, b.facts.runs];
      const six = a.facts.six || b.facts.six;
      const weight = a.weight * b.weight;
      if (!a.facts.wicket && !b.facts.wicket) dist.push({ outcome: { runs, six, method: 'none' }, weight: weight * GRID });
      else METHOD_KEYS.forEach((method, i) => dist.push({ outcome: { runs, six, method }, weight: weight * methods[i].weight }));
    }
  }
  return { dist, total: GRID ** 13n, lengths: innings.lengths };
}

/** A kabaddi duel on the grid, raid by raid through the draw's own scoring: out of
 *  2^(32 x 19), a duel over early counting every float it leaves unread. */
function kabaddiOnGrid() {
  const bands = bandsOf(RAID_LAW.map((k) => k.weight));
  let live = [{ score: { a: 0, b: 0 }, first: null, superRaid: false, weight: 1n }];
  const dist = [];
  for (let raid = 0; live.length > 0; raid++) {
    const next = new Map();
    for (const s of live) {
      RAID_LAW.forEach((kind, i) => {
        const score = afterRaid(s.score, raid, kind);
        const row = { score, first: s.first ?? kind.event, superRaid: s.superRaid || kind.event === 'super_raid', weight: s.weight * bands[i].weight };
        if (duelOver(score)) {
          dist.push({ outcome: { score: [score.a, score.b], raids: raid + 1, first: row.first, superRaid: row.superRaid }, weight: row.weight * GRID ** BigInt(KABADDI_FLOATS - raid - 1) });
          return;
        }
        const key = JSON.stringify([score, row.first, row.superRaid]);
        const seen = next.get(key);
        if (seen) seen.weight += row.weight;
        else next.set(key, row);
      });
    }
    live = [...next.values()];
  }
  return { dist, total: GRID ** BigInt(KABADDI_FLOATS) };
}

/** A football match on the grid: every bucket of float 0 through the draw. Out of 2^32. */
function footballOnGrid() {
  const dist = buckets(10000).map((b) => {
    const o = footballMatch((i) => (i === 0 ? b.first : 0));
    return { outcome: { home: o.home, away: o.away }, weight: b.weight };
  });
  return { dist, total: GRID };
}

const GRIDS = [[CRICKET, 'Virtual Cricket', cricketOnGrid()], [KABADDI, 'Virtual Kabaddi', kabaddiOnGrid()], [FOOTBALL, 'Virtual Football', footballOnGrid()]];

function rowsOf(sport, game, { dist, total }) {
  return sport.book.rows.map((r) => {
    const won = dist.reduce((s, d) => (r.wins(d.outcome) ? s + d.weight : s), 0n);
    return {
      game, bet: r.key, pays: `${r.hundredths / 100}x`, main: r.main,
      rtp: ratio(BigInt(r.hundredths) * won, total * 100n),
      gridChance: ratio(won, total), chance: Number(r.chance.num) / Number(r.chance.den),
      exact: ratio(BigInt(r.hundredths) * r.chance.num, r.chance.den * 100n),
      band: r.main ? [0.94, RATES.main / 100] : [SIDE_FLOOR, RATES.side / 100],
      floor: r.main ? MAIN : SIDE_FLOOR, method: 'exact, float grid',
    };
  });
}

// The chances the screens show beside each selection, as their boards list them: cricket's to
// ten decimals, kabaddi's to eight (its first-raid chances are the raid weights).
const CRICKET_SHOWN = {
  result_a: '0.4719756118', result_b: '0.4719756118', result_tie: '0.0560487764',
  total_over_145: '0.7866561851', total_under_145: '0.2133438149', total_over_185: '0.5833153811', total_under_185: '0.4166846189',
  total_over_225: '0.3664071532', total_under_225: '0.6335928468', total_over_265: '0.1921116623', total_under_265: '0.8078883377',
  a_band_0_6: '0.2472393586', a_band_7_10: '0.3061534377', a_band_11_15: '0.2983701218', a_band_16_plus: '0.1482370818',
  b_band_0_6: '0.2472393586', b_band_7_10: '0.3061534377', b_band_11_15: '0.2983701218', b_band_16_plus: '0.1482370818',
  wkt_caught: '0.2616316661', wkt_bowled: '0.1453509256', wkt_lbw: '0.0697684443', wkt_run_out: '0.0581403703',
  wkt_stumped: '0.0465122962', wkt_none: '0.4185962975', six_yes: '0.7769139673', six_no: '0.2230860327',
};
const KABADDI_SHOWN = {
  winner_a: '0.51485732', winner_b: '0.48514268', margin_1_3: '0.39553212', margin_4_6: '0.38585922', margin_7_plus: '0.21860866',
  raids_under_115: '0.48175661', raids_over_115: '0.51824339', raids_under_135: '0.78918710', raids_over_135: '0.21081290',
  first_touch: '0.38000000', first_tackle: '0.30000000', first_bonus: '0.14000000', first_super_tackle: '0.10000000',
  first_super_raid: '0.08000000', super_yes: '0.65192416', super_no: '0.34807584',
};
// Football's are sums of its weight table, out of 10,000.
const FOOTBALL_SHOWN = {
  result_home: '0.3800', result_draw: '0.2400', result_away: '0.3800', total_over_25: '0.4870', total_under_25: '0.5130',
  btts_yes: '0.5360', btts_no: '0.4640', cs_0_0: '0.0742', cs_1_1: '0.1200', cs_2_1: '0.0938', cs_6_6: '0.0001',
};

describe('the chances the screens show are the model the prices are cut from', () => {
  for (const [sport, shown, places] of [[CRICKET, CRICKET_SHOWN, 10], [KABADDI, KABADDI_SHOWN, 8], [FOOTBALL, FOOTBALL_SHOWN, 4]]) {
    it(`${sport.slug}: ${Object.keys(shown).length} chances to ${places} decimals`, () => {
      const ours = Object.fromEntries(Object.keys(shown).map((key) => [key, decimalText(sport.book.byKey.get(key).chance, places)]));
      assert.deepEqual(ours, shown);
    });
  }

  it('weighs football scores on a symmetric table out of 10,000', () => {
    assert.equal(SCORE_WEIGHTS.flat().reduce((s, w) => s + w, 0), 10000);
    SCORE_WEIGHTS.forEach((row, h) => row.forEach((w, a) => assert.equal(w, SCORE_WEIGHTS[a][h], `${h}-${a}`)));
  });

  it('bowls an innings in 2 to 6 balls, and runs a duel in 4 to 19 raids, 11.55 on average', () => {
    assert.deepEqual([...GRIDS[0][2].lengths].sort(), [2, 3, 4, 5, 6]);
    const { dist, total } = GRIDS[1][2];
    const raids = dist.map((d) => d.outcome.raids);
    assert.deepEqual([Math.min(...raids), Math.max(...raids)], [4, 19]);
    const mean = ratio(dist.reduce((s, d) => s + d.weight * BigInt(d.outcome.raids), 0n), total);
    assert.equal(mean.toFixed(2), '11.55');
    assert.equal(mean.toFixed(1), '11.6', 'the duel card says "average 11.6"');
  });
});

describe('each float band draws what its weight says', () => {
  const cached = new Map();
  const ownerOf = (weights, r) => {
    if (!cached.has(weights)) cached.set(weights, bandsOf(weights));
    return cached.get(weights).findIndex((b) => r >= b.from && r < b.to);
  };
  const raidWeights = RAID_LAW.map((k) => k.weight);
  const wicketBall = bandsOf(DELIVERY_WEIGHTS)[6].first;

  it('a delivery, a wicket\'s method and a raid kind: both ends of every bucket of 100', () => {
    buckets(100).forEach((b, r) => {
      for (const f of [b.first, b.last]) {
        assert.equal(inningsCodes(() => f, 0)[0], DELIVERY_OUTCOMES[ownerOf(DELIVERY_WEIGHTS, r)], `delivery bucket ${r}`);
        // Two wickets in the first innings, so float 12 gives the first one's method.
        const wickets = (i) => (i === 12 ? f : i < 6 ? wicketBall : 0);
        assert.equal(cricketMatch(wickets).firstWicketMethod, METHOD_KEYS[ownerOf(METHOD_WEIGHTS, r)], `method bucket ${r}`);
        const first = kabaddiDuel((i) => (i === 0 ? f : 0.99)).raids[0].event;
        assert.equal(first, RAID_LAW[ownerOf(raidWeights, r)].event, `raid bucket ${r}`);
      }
    });
  });

  it('a football score: both ends of every bucket of 10,000', () => {
    const flat = SCORE_WEIGHTS.flat();
    buckets(10000).forEach((b, r) => {
      const cell = ownerOf(flat, r);
      for (const f of [b.first, b.last]) {
        const o = footballMatch((i) => (i === 0 ? f : 0));
        assert.deepEqual([o.home, o.away], [Math.floor(cell / 7), cell % 7], `score bucket ${r}`);
      }
    });
  });
});

for (const [sport, game, grid] of GRIDS) {
  describe(`${game}, every bet over the float grid`, () => {
    const table = rtpTable();
    const rows = rowsOf(sport, game, grid);
    table.push(...rows);

    it('finds on the grid the chances the prices were cut from, to within a float', () => {
      for (const r of rows) assert.ok(Math.abs(r.gridChance - r.chance) < 1e-8, `${r.bet}: ${r.gridChance} against ${r.chance}`);
    });

    it('returns each market within what its price cut allows: main 0.94-0.95, side 0.89-0.90', () => {
      const off = rows.filter((r) => !(r.exact >= r.band[0] && r.exact <= r.band[1]));
      assert.deepEqual(off.map((r) => `${r.bet} ${r.exact}`), []);
    });

    it('returns under 1 on every bet, the main bets at 0.9 or more and the side bets at 0.89 or more', () => holdsBounds(rows));
  });
}

describe('20,000 seeded matches a sport against their chances', () => {
  const frequencies = [];
  for (const sport of [CRICKET, KABADDI, FOOTBALL]) {
    it(`lands every ${sport.slug} selection within four standard errors of its chance`, () => {
      const { dealOf } = sportTable(sport);
      const seed = sha256(`${sport.slug} sample`);
      const landed = new Map(sport.book.rows.map((r) => [r.key, 0]));
      for (let round = 1; round <= SAMPLE; round++) {
        const facts = sport.facts(dealOf(round, seed));
        for (const r of sport.book.rows) if (r.wins(facts)) landed.set(r.key, landed.get(r.key) + 1);
      }
      const off = [];
      for (const r of sport.book.rows) {
        const chance = Number(r.chance.num) / Number(r.chance.den);
        const seen = landed.get(r.key) / SAMPLE;
        const se = Math.sqrt((chance * (1 - chance)) / SAMPLE);
        if (Math.abs(seen - chance) > 4 * se) off.push(`${r.key}: ${seen} against ${chance.toFixed(6)} (se ${se.toFixed(6)})`);
        frequencies.push([sport.slug, r.key, seen, chance]);
      }
      assert.deepEqual(off, []);
    });
  }
  // RTP_TABLE=1 prints the sample beside the chances.
  after(() => {
    if (process.env.RTP_TABLE !== '1') return;
    const lines = ['| game | selection | landed | chance |', '|---|---|---|---|'];
    for (const [slug, key, seen, chance] of frequencies) lines.push(`| ${slug} | ${key} | ${seen.toFixed(4)} | ${chance.toFixed(4)} |`);
    console.log(lines.join('\n'));
  });
});
