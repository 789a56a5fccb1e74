// Return to player of every race bet, exact: the chance of each first and second place over every
// four-byte float the seed stream can give (place k takes runner i for the floats whose
// floor(f x W) falls in its band, W the weights left), times the price, as fractions; beside it
// the weighted-draw chance the prices were cut from. Every row returns under 1, win and place and
// each-way (a win and a place bet of one stake each) at 0.9 or more, a forecast at 0.89 or more.
// Then 20,000 seeded races, whose places must land as often as their chances say.

import assert from 'node:assert/strict';
import { after, describe, it } from 'node:test';

import { GRID, MAIN, buckets, holdsBounds, ratio, rtpTable } from './rtp-kit.js';
import * as horse from '../lib/games/horseracing.js';
import * as dog from '../lib/games/dogracing.js';
import { RATES, forecastChance, harvilleRows } from '../lib/games/racing.js';
import { MARGIN_WEIGHTS, bandOf, drawOrder } from '../public/fair/racing.js';
import { sha256 } from '../lib/games/fairness.js';

const FORECAST_FLOOR = 0.89;
const SAMPLE = 20000;

// Floats k / 2^32 with floor(f x total) in [lo, hi): ceil(r x 2^32 / total) is the first of band r.
const start = (r, total) => (BigInt(r) * GRID + BigInt(total) - 1n) / BigInt(total);
const floatsIn = (lo, hi, total) => start(hi, total) - start(lo, total);

/** Runner `number`'s band [lo, hi) among `left` (card order) and their weights' total. */
function bandAmong(left, number) {
  let lo = 0;
  for (const r of left) {
    if (r.number === number) return { lo, hi: lo + r.weight, total: left.reduce((s, x) => s + x.weight, 0) };
    lo += r.weight;
  }
  throw new RangeError(`runner ${number} is not left`);
}

/** The exact chances, over the float grid, of each runner first and of each ordered first two,
 *  as counts out of 2^32 and 2^64. */
function gridChances(card) {
  const first = new Map();
  const pair = new Map();
  for (const a of card) {
    const b1 = bandAmong(card, a.number);
    first.set(a.number, floatsIn(b1.lo, b1.hi, b1.total));
    const rest = card.filter((r) => r !== a);
    for (const b of rest) {
      const b2 = bandAmong(rest, b.number);
      pair.set(`${a.number}_${b.number}`, first.get(a.number) * floatsIn(b2.lo, b2.hi, b2.total));
    }
  }
  const second = (n) => card.filter((a) => a.number !== n).reduce((s, a) => s + pair.get(`${a.number}_${n}`), 0n);
  return { first, pair, second };
}

function rowsOf(game, mod) {
  const weights = mod.CARD.map((r) => r.weight);
  const harville = harvilleRows(weights);
  const grid = gridChances(mod.CARD);
  const G2 = GRID * GRID;
  const rows = [];
  const rtpOf = (h, num, den) => ratio(BigInt(h) * num, den * 100n);
  const exactOf = (h, chance) => ratio(BigInt(h) * chance.num, chance.den * 100n);
  for (const r of mod.CARD) {
    const win = mod.BOOK.win.get(r.number);
    const place = mod.BOOK.place.get(r.number);
    const winGrid = grid.first.get(r.number) * GRID;
    const placeGrid = winGrid + grid.second(r.number);
    const h = harville[r.number - 1];
    rows.push({ game, bet: `win_${r.number}`, pays: `${win / 100}x`, rtp: rtpOf(win, winGrid, G2), exact: exactOf(win, h.win), band: [0.94, RATES.win / 100], floor: MAIN });
    rows.push({ game, bet: `place_${r.number}`, pays: `${place / 100}x`, rtp: rtpOf(place, placeGrid, G2), exact: exactOf(place, h.place), band: [0.92, RATES.place / 100], floor: MAIN });
    // Two stakes: the win bet's return and the place bet's, over both.
    rows.push({
      game, bet: `each_way_${r.number}`, pays: `${win / 100}x + ${place / 100}x`,
      rtp: ratio(BigInt(win) * winGrid + BigInt(place) * placeGrid, G2 * 200n), exact: (exactOf(win, h.win) + exactOf(place, h.place)) / 2, band: [0.93, 0.94], floor: MAIN,
    });
  }
  for (const [key, price] of mod.BOOK.forecast) {
    const [a, b] = key.split('_').map(Number);
    rows.push({
      game, bet: `fc_${key}`, pays: `${price / 100}x`, rtp: rtpOf(price, grid.pair.get(key), G2),
      exact: exactOf(price, forecastChance(weights, a, b)), band: [FORECAST_FLOOR, RATES.forecast / 100], floor: FORECAST_FLOOR,
    });
  }
  return rows.map((r) => ({ ...r, method: 'exact, float grid' }));
}

for (const [game, mod] of [['Horse Racing', horse], ['Dog Racing', dog]]) {
  describe(`${game}, every bet over the float grid`, () => {
    const table = rtpTable();
    const rows = rowsOf(game, mod);
    table.push(...rows);
    const n = mod.CARD.length;

    it(`prices ${n} wins, ${n} places, ${n} each-ways and ${n * (n - 1)} forecasts`, () => {
      const count = (prefix) => rows.filter((r) => r.bet.startsWith(prefix)).length;
      assert.deepEqual([count('win_'), count('place_'), count('each_way_'), count('fc_')], [n, n, n, n * (n - 1)]);
    });

    it('draws each float bucket of a place to the runner whose band holds it, as the grid counts it', () => {
      const weights = mod.CARD.map((r) => r.weight);
      const total = weights.reduce((s, w) => s + w, 0);
      buckets(total).forEach((b, r) => {
        const owner = mod.CARD.find((x) => { const band = bandAmong(mod.CARD, x.number); return r >= band.lo && r < band.hi; }).number;
        assert.equal(drawOrder(weights, (i) => (i === 0 ? b.first : 0))[0], owner, `bucket ${r} first float`);
        assert.equal(drawOrder(weights, (i) => (i === 0 ? b.last : 0))[0], owner, `bucket ${r} last float`);
      });
      // Second place among the runners the winner left: the favourite gone, the bands close up.
      const rest = mod.CARD.slice(1);
      const left = total - mod.CARD[0].weight;
      buckets(left).forEach((b, r) => {
        const owner = rest.find((x) => { const band = bandAmong(rest, x.number); return r >= band.lo && r < band.hi; }).number;
        assert.equal(drawOrder(weights, (i) => (i === 0 ? 0 : i === 1 ? b.last : 0))[1], owner, `second place, bucket ${r}`);
      });
    });

    it('finds on the grid the chances the prices were cut from, to within a float', () => {
      for (const r of rows) assert.ok(Math.abs(r.rtp - r.exact) < 1e-8, `${r.bet}: ${r.rtp} against ${r.exact}`);
    });

    it('returns each market within what its price cut allows: win 0.94-0.95, place 0.92-0.93, forecast 0.89-0.90', () => {
      const off = rows.filter((r) => !(r.exact >= r.band[0] && r.exact <= r.band[1]));
      assert.deepEqual(off.map((r) => `${r.bet} ${r.exact}`), []);
    });

    it('returns under 1 on every bet, the main bets at 0.9 or more and a forecast at 0.89 or more', () => holdsBounds(rows));
  });
}

describe('20,000 seeded races against their chances', () => {
  // Within four standard errors of the chance, for every runner's win and place and every
  // margin of the first gap; the seed is fixed, so the sample is the same every run.
  const within = (seen, chance, what) => {
    const se = Math.sqrt((chance * (1 - chance)) / SAMPLE);
    assert.ok(Math.abs(seen / SAMPLE - chance) <= 4 * se, `${what}: ${seen / SAMPLE} against ${chance.toFixed(6)} (se ${se.toFixed(6)})`);
  };
  const frequencies = [];
  for (const mod of [horse, dog]) {
    it(`lands ${mod.SLUG}'s winners, placings and first margins as often as their chances`, () => {
      const seed = sha256(`${mod.SLUG} sample`);
      const wins = new Map();
      const places = new Map();
      const margins = new Map();
      for (let round = 1; round <= SAMPLE; round++) {
        const { order, margin } = mod.dealOf(round, seed);
        wins.set(order[0], (wins.get(order[0]) ?? 0) + 1);
        for (const n of order.slice(0, 2)) places.set(n, (places.get(n) ?? 0) + 1);
        margins.set(margin, (margins.get(margin) ?? 0) + 1);
      }
      for (const row of harvilleRows(mod.CARD.map((r) => r.weight))) {
        const win = Number(row.win.num) / Number(row.win.den);
        const place = Number(row.place.num) / Number(row.place.den);
        within(wins.get(row.runner) ?? 0, win, `win ${row.runner}`);
        within(places.get(row.runner) ?? 0, place, `place ${row.runner}`);
        frequencies.push([mod.SLUG, row.runner, (wins.get(row.runner) ?? 0) / SAMPLE, win, (places.get(row.runner) ?? 0) / SAMPLE, place]);
      }
      for (const [code, weight] of MARGIN_WEIGHTS) within(margins.get(code) ?? 0, weight / 100, `margin ${code}`);
      // A fixed margin table out of 100: about 12 in 100 first gaps are a photo finish.
      assert.equal(bandOf(MARGIN_WEIGHTS.map(([, w]) => w), 0.9999999), MARGIN_WEIGHTS.length - 1);
      assert.equal(MARGIN_WEIGHTS.reduce((s, [, w]) => s + w, 0), 100);
    });
  }
  // RTP_TABLE=1 prints the sample beside the chances.
  after(() => {
    if (process.env.RTP_TABLE !== '1') return;
    const lines = ['| game | runner | won | win chance | placed | place chance |', '|---|---|---|---|---|---|'];
    for (const [slug, n, w, wc, p, pc] of frequencies) lines.push(`| ${slug} | ${n} | ${w.toFixed(4)} | ${wc.toFixed(4)} | ${p.toFixed(4)} | ${pc.toFixed(4)} |`);
    console.log(lines.join('\n'));
  });
});
