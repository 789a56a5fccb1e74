import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { Cases, DRAWS, TIERS, drawOf, prices, prizeIndexOf, prizeTable, readTier, topOf } from '../lib/games/cases.js';
import { formatMoney, formatMultiplier, money, multiply } from '../lib/money.js';
import { api, newPlayer, startServer } from './helpers.js';
import { buckets, ratio } from './rtp-kit.js';

const SLUG = 'cases';

let server;
let base;
before(async () => {
  server = await startServer(['--feed-bot-ms', '0', '--start-balance', '5000.0000']);
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/one-shot', { body: { slug: SLUG, ...body } });
const betOn = (p, body) => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body });
const balanceOf = async (p) => money((await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance);
const nonceOf = async (p) => (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce;

function play(game, selection, floats, scripted = null) {
  const bet = { selection };
  let settled = null;
  game.play(bet, (k) => {
    assert.ok(k >= 0 && k < floats.length, `float ${k} read`);
    return floats[k];
  }, (won, m) => { settled = { won, m }; }, scripted);
  return { bet, settled };
}

/** What each draw r of a tier pays, played through the game with r scripted. */
function paysByDraw(tier) {
  const game = new Cases();
  return Array.from({ length: DRAWS }, (_, r) => play(game, { tier }, [], game.readNext({ r })).settled.m);
}

describe('cases prize tables', () => {
  it('returns exactly 0.97 in every tier over the 10,000 draws, and under 1 over the float grid', () => {
    const weights = buckets(DRAWS).map((b) => b.weight);
    for (const tier of TIERS) {
      const pays = paysByDraw(tier);
      const paid = pays.reduce((s, m) => s + m, 0n);
      assert.equal(paid * 100n, 97n * BigInt(DRAWS) * 10000n, `${tier}: ${Number(paid) / DRAWS / 10000}`);
      const grid = ratio(pays.reduce((s, m, r) => s + m * weights[r], 0n), 2n ** 32n * 10000n);
      assert.ok(grid >= 0.9 && grid < 1 && Math.abs(grid - 0.97) < 1e-4, `${tier} over the grid: ${grid}`);
    }
  });

  it('pays bronze often and small, gold seldom and the most, silver between', () => {
    const share = (pays, keep) => pays.filter(keep).length / DRAWS;
    const [bronze, silver, gold] = TIERS.map(paysByDraw);
    const top = (pays) => pays.reduce((a, b) => (b > a ? b : a));
    assert.ok(top(bronze) <= money('5'), 'bronze top');
    assert.ok(share(bronze, (m) => m > 0n) >= 0.7, 'bronze pays on 70 % or more');
    assert.ok(share(gold, (m) => m === 0n) >= 0.6, 'gold is empty on 60 % or more');
    assert.ok(top(gold) >= money('100'), 'gold top');
    assert.ok(top(bronze) < top(silver) && top(silver) < top(gold), 'tops rise with the tier');
    const empty = [bronze, silver, gold].map((p) => share(p, (m) => m === 0n));
    assert.ok(empty[0] < empty[1] && empty[1] < empty[2], `empty shares ${empty}`);
  });

  it('finds the row of a draw at the edges of the rows', () => {
    const cases = [
      ['bronze', 0, 0], ['bronze', 2199, 0], ['bronze', 2200, 1], ['bronze', 4299, 1], ['bronze', 4300, 2],
      ['bronze', 9899, 5], ['bronze', 9900, 6], ['bronze', 9999, 6],
      ['silver', 4699, 0], ['silver', 4700, 1], ['silver', 9979, 6], ['silver', 9980, 7],
      ['gold', 7224, 0], ['gold', 7225, 1], ['gold', 9989, 5], ['gold', 9990, 6], ['gold', 9997, 6], ['gold', 9998, 7],
    ];
    for (const [tier, r, row] of cases) assert.equal(prizeIndexOf(tier, r), row, `${tier} r ${r}`);
    assert.throws(() => prizeIndexOf('gold', DRAWS), RangeError);
    // Every row holds the draws of its width.
    for (const tier of TIERS) {
      const widths = prizeTable(tier).map(() => 0);
      for (let r = 0; r < DRAWS; r++) widths[prizeIndexOf(tier, r)] += 1;
      assert.deepEqual(widths, prizeTable(tier).map((row) => row.width), tier);
    }
  });
});

describe('cases bets', () => {
  it('draws r from the first float and settles its row: won when it pays anything', () => {
    const cases = [
      ['bronze', 0, 0, 0, '0', false],
      ['bronze', 0.44, 4400, 2, '1', true],
      ['bronze', 0.99999, 9999, 6, '5', true],
      ['silver', 0.5, 5000, 1, '0.5', true],
      ['gold', 0.9998, 9998, 7, '500', true],
      ['gold', 0.72249999, 7224, 0, '0', false],
    ];
    for (const [tier, f, r, prizeIndex, pays, won] of cases) {
      assert.equal(drawOf(() => f), r);
      const { bet, settled } = play(new Cases(), { tier }, [f]);
      assert.deepEqual(bet.outcome, { tier, r, prizeIndex }, `${tier} ${f}`);
      assert.deepEqual(settled, { won, m: money(pays) }, `${tier} ${f}`);
    }
  });

  it('reads a tier and nothing else', () => {
    assert.equal(readTier({ tier: 'silver' }), 'silver');
    const bad = [null, undefined, [], 'gold', {}, { tier: 'Gold' }, { tier: 'platinum' }, { tier: 2 }];
    for (const selection of bad) assert.throws(() => readTier(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
  });

  it('names the top row as the most a tier can pay, and refuses a scripted draw outside 0..9999', () => {
    const game = new Cases();
    for (const tier of TIERS) {
      const top = game.maxMultiplier(game.check({ tier }));
      assert.equal(top, topOf(tier));
      assert.ok(prizeTable(tier).every((row) => row.multiplier <= top), tier);
    }
    for (const next of [undefined, {}, { r: -1 }, { r: 10000 }, { r: 1.5 }, { r: '5' }]) {
      assert.throws(() => game.readNext(next), { code: 'validation_error' }, JSON.stringify(next));
    }
  });

  it('publishes each tier by its key with its top prize, and every row\'s pay as it is paid', () => {
    const published = prices();
    assert.deepEqual(published.map((s) => s.label), ['bronze', 'silver', 'gold']);
    for (const entry of published) {
      const pays = paysByDraw(entry.label);
      assert.equal(money(entry.maxMultiplier), pays.reduce((a, b) => (b > a ? b : a)), entry.label);
      let r = 0;
      for (const outcome of entry.outcomes) {
        assert.equal(pays[r], money(outcome.multiplier), `${entry.label} ${outcome.key}`);
        r += outcome.width;
      }
      assert.equal(r, DRAWS);
    }
  });
});

describe('cases bets over the server', () => {
  it('opens a scripted draw\'s row of the chosen tier and pays it', async () => {
    const p = await newPlayer(base, 'cases');
    const cases = [['bronze', 4300, 2, 'won'], ['silver', 4699, 0, 'lost'], ['gold', 9998, 7, 'won'], ['silver', 5000, 1, 'won']];
    for (const [tier, r, prizeIndex, status] of cases) {
      const before = await balanceOf(p);
      assert.equal((await control({ next: { r } })).status, 200);
      const reply = await betOn(p, { stake: '10.0000', selection: { tier } });
      assert.equal(reply.status, 200, JSON.stringify(reply.body));
      const m = prizeTable(tier)[prizeIndex].multiplier;
      assert.deepEqual(reply.body.outcome, { tier, r, prizeIndex });
      assert.equal(reply.body.status, status, `${tier} ${r}`);
      assert.equal(reply.body.multiplier, formatMultiplier(m));
      assert.equal(reply.body.payout, formatMoney(multiply(money('10'), m)));
      assert.equal(money(reply.body.balance), before - money('10') + multiply(money('10'), m), `${tier} ${r}`);
    }
    const prices = (await api(base, 'GET', `/games/${SLUG}/prices`)).body.prices;
    assert.deepEqual(prices.selections.map((s) => [s.label, s.maxMultiplier]), TIERS.map((t) => [t, formatMultiplier(topOf(t))]));
  });

  it('refuses a tier it does not have, or a gold stake its top prize would pay over the cap', async () => {
    const p = await newPlayer(base, 'casescap');
    const [balance, nonce] = [await balanceOf(p), await nonceOf(p)];
    const cases = [
      [{ stake: '10.0000', selection: { tier: 'platinum' } }, 'invalid_selection'],
      [{ stake: '10.0000' }, 'invalid_selection'],
      // 500x: 200.0000 may win the 100,000.0000 cap, a unit more may not.
      [{ stake: '200.0001', selection: { tier: 'gold' } }, 'max_win_exceeded'],
    ];
    for (const [body, code] of cases) assert.equal((await betOn(p, body)).body.error, code, JSON.stringify(body));
    assert.equal(await balanceOf(p), balance);
    assert.equal(await nonceOf(p), nonce);
    assert.equal((await betOn(p, { stake: '200.0000', selection: { tier: 'gold' } })).status, 200);
  });
});
