import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { CUTS, Diamonds, HANDS, gemsOf, handOf, paysOf, prices } from '../lib/games/diamonds.js';
import { formatMoney, formatMultiplier, money, multiply } from '../lib/money.js';
import { api, newPlayer, startServer } from './helpers.js';
import { buckets, ratio } from './rtp-kit.js';

const SLUG = 'diamonds';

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

/** Every ordered draw of five gems over the seven cuts. */
function* everyDraw() {
  for (let n = 0; n < CUTS ** 5; n++) {
    const gems = [];
    for (let i = 0, v = n; i < 5; i++, v = Math.floor(v / CUTS)) gems.push(v % CUTS);
    yield gems;
  }
}

function play(game, selection, floats, scripted = null) {
  const bet = { selection };
  let settled = null;
  game.play(bet, (k) => {
    assert.ok(k >= 0 && k < floats.length, `float ${k} read`);
    return floats[k];
  }, (won, m) => { settled = { won, m }; }, scripted);
  return { bet, settled };
}

describe('diamonds hands', () => {
  it('names each of the 16,807 draws with the count of ways worked by hand', () => {
    const ways = {
      five_kind: 7, // the cut
      four_kind: 7 * 6 * 5, // the four's cut, the odd cut, the odd gem's place
      full_house: 7 * 6 * 10, // the three's cut, the pair's cut, C(5, 2) places of the pair
      three_kind: 7 * 15 * 20, // the three's cut, C(6, 2) odd cuts, 5! / 3! placings
      two_pair: 21 * 5 * 30, // C(7, 2) pair cuts, the odd cut, 5! / (2! 2!) placings
      one_pair: 7 * 20 * 60, // the pair's cut, C(6, 3) odd cuts, 5! / 2! placings
      all_distinct: 7 * 6 * 5 * 4 * 3,
    };
    const counts = Object.fromEntries(HANDS.map((h) => [h.key, 0]));
    for (const gems of everyDraw()) counts[handOf(gems)] += 1;
    assert.deepEqual(counts, ways);
  });

  it('returns 16450 / 16807 over the draws, and just under it over the float grid', () => {
    let paid = 0n;
    let grid = 0n;
    // floor(f x 7) does not split 2^32 evenly: weigh each draw by its gems' float counts.
    const weights = buckets(CUTS).map((b) => b.weight);
    for (const gems of everyDraw()) {
      const m = paysOf(handOf(gems));
      paid += m;
      grid += gems.reduce((w, g) => w * weights[g], 1n) * m;
    }
    assert.equal(paid, 16450n * 10000n);
    const gridRtp = ratio(grid, (2n ** 32n) ** 5n * 10000n);
    assert.ok(gridRtp >= 0.9 && gridRtp < 1, `${gridRtp}`);
    assert.ok(Math.abs(gridRtp - 16450 / 16807) < 1e-6, `${gridRtp}`);
  });

  it('names hands from the gems\' repeats whatever their order', () => {
    const cases = [
      [[3, 3, 3, 3, 3], 'five_kind'], [[0, 6, 0, 0, 0], 'four_kind'], [[1, 2, 1, 2, 1], 'full_house'],
      [[5, 4, 5, 6, 5], 'three_kind'], [[2, 0, 0, 4, 2], 'two_pair'], [[6, 5, 4, 3, 6], 'one_pair'],
      [[0, 1, 2, 3, 4], 'all_distinct'], [[6, 2, 4, 0, 5], 'all_distinct'],
    ];
    for (const [gems, hand] of cases) assert.equal(handOf(gems), hand, gems.join(','));
  });
});

describe('diamonds bets', () => {
  it('cuts each of the first five floats into seven equal gems', () => {
    const cases = [
      [[0, 1 / 7 - 1e-9, 1 / 7, 0.5, 0.9999999], [0, 0, 1, 3, 6]],
      [[6 / 7, 6 / 7 - 1e-9, 2 / 7, 3 / 7 + 1e-9, 5 / 7], [6, 5, 2, 3, 5]],
    ];
    for (const [floats, gems] of cases) assert.deepEqual(gemsOf((k) => floats[k]), gems);
  });

  it('settles the hand\'s pay: won when it pays anything, two pair at the stake back', () => {
    const at = (g) => (g + 0.5) / CUTS;
    const cases = [
      [[4, 4, 4, 4, 4], 'five_kind', '100', true],
      [[1, 2, 1, 2, 1], 'full_house', '6', true],
      [[2, 0, 0, 4, 2], 'two_pair', '1', true],
      [[6, 5, 4, 3, 6], 'one_pair', '0', false],
      [[0, 1, 2, 3, 4], 'all_distinct', '0', false],
    ];
    for (const [gems, hand, pays, won] of cases) {
      const { bet, settled } = play(new Diamonds(), undefined, gems.map(at));
      assert.deepEqual(bet.outcome, { gems, hand });
      assert.deepEqual(settled, { won, m: money(pays) }, hand);
    }
  });

  it('takes no selection and names five of a kind as the most a bet can pay', () => {
    const game = new Diamonds();
    for (const selection of [undefined, null, {}]) assert.equal(game.check(selection), null);
    for (const selection of [{ tier: 'gold' }, [], 'five_kind', 3]) {
      assert.throws(() => game.check(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
    }
    assert.equal(game.maxMultiplier(null), paysOf('five_kind'));
    assert.ok(HANDS.every((h) => paysOf(h.key) <= game.maxMultiplier(null)));
  });

  it('plays scripted gems in place of the drawn ones and refuses any that are not five cuts', () => {
    const game = new Diamonds();
    const next = game.readNext({ gems: [2, 2, 2, 5, 5] });
    const { bet, settled } = play(game, null, [0, 0.2, 0.4, 0.6, 0.8], next);
    assert.deepEqual(bet.outcome, { gems: [2, 2, 2, 5, 5], hand: 'full_house' });
    assert.deepEqual(settled, { won: true, m: money('6') });
    const bad = [undefined, {}, { gems: [1, 2, 3, 4] }, { gems: [1, 2, 3, 4, 7] }, { gems: [1, 2, 3, 4, -1] }, { gems: [1, 2, 3, 4, 1.5] }, { gems: '12345' }];
    for (const value of bad) assert.throws(() => game.readNext(value), { code: 'validation_error' }, JSON.stringify(value));
  });

  it('publishes the top pay as the "hand" price and every hand\'s pay', () => {
    const [entry, ...rest] = prices();
    assert.equal(rest.length, 0);
    assert.equal(entry.label, 'hand');
    assert.deepEqual(entry.outcomes.map((o) => o.key), ['five_kind', 'four_kind', 'full_house', 'three_kind', 'two_pair', 'one_pair', 'all_distinct']);
    assert.deepEqual(entry.outcomes.map((o) => o.multiplier), ['100', '8', '6', '4', '1', '0', '0'].map((m) => formatMultiplier(money(m))));
    assert.equal(entry.maxMultiplier, '100.0000');
  });
});

describe('diamonds bets over the server', () => {
  it('settles scripted gems by their hand, the stake alone in the request', async () => {
    const p = await newPlayer(base, 'diamonds');
    const cases = [
      [[5, 5, 5, 5, 5], 'five_kind', 'won'],
      [[3, 1, 3, 1, 0], 'two_pair', 'won'],
      [[0, 1, 2, 3, 0], 'one_pair', 'lost'],
    ];
    for (const [gems, hand, status] of cases) {
      const before = await balanceOf(p);
      assert.equal((await control({ next: { gems } })).status, 200);
      const r = await betOn(p, { stake: '10.0000' });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const m = paysOf(hand);
      assert.deepEqual(r.body.outcome, { gems, hand });
      assert.equal(r.body.status, status, hand);
      assert.equal(r.body.payout, formatMoney(multiply(money('10'), m)), hand);
      assert.equal(money(r.body.balance), before - money('10') + multiply(money('10'), m), hand);
    }
    const prices = (await api(base, 'GET', `/games/${SLUG}/prices`)).body.prices;
    assert.equal(prices.selections.find((s) => s.label === 'hand').maxMultiplier, formatMultiplier(paysOf('five_kind')));
  });

  it('refuses a selection or a stake past the cap at 100x without spending a nonce', async () => {
    const p = await newPlayer(base, 'diamondscap');
    const [balance, nonce] = [await balanceOf(p), await nonceOf(p)];
    const cases = [
      [{ stake: '10.0000', selection: { hand: 'five_kind' } }, 'invalid_selection'],
      [{ stake: '1000.0001' }, 'max_win_exceeded'],
    ];
    for (const [body, code] of cases) assert.equal((await betOn(p, body)).body.error, code, JSON.stringify(body));
    assert.equal(await balanceOf(p), balance);
    assert.equal(await nonceOf(p), nonce);
  });
});
