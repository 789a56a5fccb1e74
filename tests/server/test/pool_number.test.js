import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { api } from './helpers.js';
import { MARKETS, multiplierOf, readNext, readSelection } from '../lib/games/poolnumber.js';
import { formatMultiplier } from '../lib/money.js';
import { poolDraw } from '../public/fair/oneshot.js';
import { outcomeRows } from '../public/fair/show.js';
import {
  balanceOf, bet, betAndReplay, control, nonceOf, oneShotServer, player, refusalsSpendNothing,
} from './oneshot-kit.js';

const SLUG = 'pool_number';
const s = oneShotServer();

// Every unordered draw of three balls of 1..12, by the test's own loops.
const DRAWS = [];
for (let a = 1; a <= 12; a++) for (let b = a + 1; b <= 12; b++) for (let c = b + 1; c <= 12; c++) DRAWS.push([a, b, c]);

describe('pool number rules', () => {
  it('wins each market on as many of the 220 draws as the market board says', () => {
    // The board's counts: 220 - C(9,3) = 136 for any of three, C(11,2) = 55 for one number, ...
    const board = {
      any_three: 136, majority_odd: 110, high_sum: 110, low_sum: 110, any_two: 100, single: 55, same_parity: 40,
      exactly_two: 27, very_high_sum: 23, very_low_sum: 23, all_odd: 20, all_even: 20, pair: 10, straight: 1,
    };
    assert.equal(DRAWS.length, 220);
    const mine = { 0: [], 1: [5], 2: [5, 8], 3: [2, 5, 8] };
    for (const [market, ways] of Object.entries(board)) {
      const numbers = mine[MARKETS[market].numbers];
      assert.equal(DRAWS.filter((d) => MARKETS[market].wins(numbers, d)).length, ways, market);
      assert.equal(MARKETS[market].ways, ways, `${market}'s own count`);
    }
  });

  it('pays 0.97 x 220 / ways cut to cents', () => {
    // 21340 / 136 = 156.9..., 21340 / 27 = 790.3..., 21340 / 23 = 927.8...
    const cases = [['straight', '213.4000'], ['pair', '21.3400'], ['any_three', '1.5600'], ['majority_odd', '1.9400'],
      ['exactly_two', '7.9000'], ['very_low_sum', '9.2700'], ['all_even', '10.6700'], ['same_parity', '5.3300']];
    for (const [market, m] of cases) assert.equal(formatMultiplier(multiplierOf(market)), m, market);
  });

  it('draws three different balls by a partial shuffle, place i from float i over the balls left', () => {
    // Float 0 picks among 12, float 1 among the 11 after it, float 2 among 10: floor(f x n)
    // places on from the front, swapping.
    const cases = [
      [[0, 0, 0], [1, 2, 3]],
      // The last place each time: 12 swaps with 1, then 1 (now last) is taken, then 2 (swapped there).
      [[0.99, 0.99, 0.99], [12, 1, 2]],
      // 0.5 x 12 = 6: place 6 (ball 7) swaps to the front, leaving 7 2 3 4 5 6 1 8 ...; 0.5 x 11 = 5.5:
      // place 1 + 5 = 6 now holds ball 1; 0.5 x 10 = 5: place 2 + 5 = 7 holds ball 8.
      [[0.5, 0.5, 0.5], [7, 1, 8]],
    ];
    for (const [floats, drawn] of cases) assert.deepEqual(poolDraw((i) => floats[i]), drawn, floats.join(','));
  });

  it('reads exactly the market\'s count of distinct numbers 1..12, and nothing else', () => {
    assert.deepEqual(readSelection({ market: 'exactly_two', numbers: [9, 2, 5] }), { market: 'exactly_two', numbers: [2, 5, 9] });
    assert.deepEqual(readSelection({ market: 'high_sum' }), { market: 'high_sum', numbers: [] });
    assert.deepEqual(readSelection({ market: 'all_odd', numbers: [] }), { market: 'all_odd', numbers: [] });
    const bad = [null, {}, { market: 'lucky' }, { market: 'single' }, { market: 'single', numbers: [3, 4] }, { market: 'single', numbers: [0] },
      { market: 'single', numbers: [13] }, { market: 'pair', numbers: [4, 4] }, { market: 'straight', numbers: [1, 2] },
      { market: 'high_sum', numbers: [7] }, { market: 'single', numbers: ['7'] }, { market: 'single', numbers: 7 }];
    for (const selection of bad) assert.throws(() => readSelection(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
  });

  it('reads the scripted draw: three different balls 1..12', () => {
    assert.deepEqual(readNext({ drawn: [12, 1, 6] }), { drawn: [12, 1, 6] });
    for (const bad of [{}, { drawn: [1, 2] }, { drawn: [1, 2, 2] }, { drawn: [0, 1, 2] }, { drawn: [1, 2, 13] }, { drawn: [1, 2, 3, 4] }]) {
      assert.throws(() => readNext(bad), { code: 'validation_error' }, JSON.stringify(bad));
    }
  });
});

describe('pool number bets', () => {
  it('publishes each market with what it pays', async () => {
    const { body } = await api(s.base, 'GET', `/games/${SLUG}/prices`);
    assert.equal(body.prices.published, true);
    assert.deepEqual(body.prices.selections.map((sel) => sel.label), Object.keys(MARKETS));
    const straight = body.prices.selections.find((sel) => sel.label === 'straight');
    assert.equal(straight.maxMultiplier, '213.4000');
  });

  // [market, numbers, drawn, won, multiplier, payout of 100]
  const plays = [
    ['single', [7], [3, 7, 11], true, '3.8800', '388.0000'],
    ['single', [7], [3, 8, 11], false, '0.0000', '0.0000'],
    ['straight', [4, 2, 9], [9, 4, 2], true, '213.4000', '21340.0000'],
    ['exactly_two', [1, 2, 3], [1, 2, 3], false, '0.0000', '0.0000'],
    ['exactly_two', [1, 2, 3], [3, 12, 1], true, '7.9000', '790.0000'],
    ['high_sum', [], [12, 7, 1], true, '1.9400', '194.0000'],
    ['low_sum', [], [12, 7, 1], false, '0.0000', '0.0000'],
    ['majority_odd', [], [2, 5, 9], true, '1.9400', '194.0000'],
    ['same_parity', [], [2, 4, 12], true, '5.3300', '533.0000'],
    ['very_low_sum', [], [1, 2, 9], true, '9.2700', '927.0000'],
    ['very_low_sum', [], [1, 2, 10], false, '0.0000', '0.0000'],
  ];
  for (const [market, numbers, drawn, won, multiplier, payout] of plays) {
    it(`settles ${market} ${numbers.join(',')} on a draw of ${drawn.join(',')}`, async () => {
      const p = await player(s);
      const before = Number(await balanceOf(s, p));
      await control(s, { slug: SLUG, next: { drawn } });
      const selection = numbers.length ? { market, numbers } : { market };
      const r = await bet(s, p, SLUG, { stake: '100.0000', selection });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.deepEqual(r.body.outcome, { market, numbers: [...numbers].sort((a, b) => a - b), drawn, won });
      assert.equal(r.body.status, won ? 'won' : 'lost');
      assert.equal(r.body.multiplier, multiplier);
      assert.equal(r.body.payout, payout);
      assert.equal(Number(r.body.balance), before - 100 + Number(payout));
    });
  }

  it('draws from the bet stream, as the revealed seed replays it', async () => {
    const { reply, replay } = await betAndReplay(s, SLUG, { stake: '10.0000', selection: { market: 'any_three', numbers: [1, 6, 11] } });
    assert.deepEqual(reply.outcome.drawn, replay.outcome.drawn);
    assert.equal(new Set(replay.outcome.drawn).size, 3);
    assert.equal(reply.outcome.won, replay.outcome.drawn.some((b) => [1, 6, 11].includes(b)));
    assert.deepEqual(outcomeRows(SLUG, { drawn: [12, 3, 7] }), [['Balls drawn, in order', '12 3 7 (total 22)']]);
  });

  it('takes a straight up to the win cap and refuses a unit of stake more', async () => {
    // 213.40 x 468.6035 = 99999.9869; 213.40 x 468.6036 = 100000.0082.
    const p = await player(s);
    await control(s, { slug: SLUG, next: { drawn: [10, 11, 12] } });
    const taken = await bet(s, p, SLUG, { stake: '468.6035', selection: { market: 'straight', numbers: [1, 2, 3] } });
    assert.equal(taken.status, 200, JSON.stringify(taken.body));
    const [balance, nonce] = [await balanceOf(s, p), await nonceOf(s, p)];
    const over = await bet(s, p, SLUG, { stake: '468.6036', selection: { market: 'straight', numbers: [1, 2, 3] } });
    assert.equal(over.body.error, 'max_win_exceeded');
    assert.equal(await balanceOf(s, p), balance);
    assert.equal(await nonceOf(s, p), nonce);
  });

  it('records the bet in the history as the client reads it', async () => {
    const p = await player(s);
    await control(s, { slug: SLUG, next: { drawn: [5, 6, 7] } });
    const r = await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'pair', numbers: [7, 5] } });
    const rows = (await api(s.base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    const row = rows.find((b) => b.betId === r.body.betId);
    assert.deepEqual(row.outcome, { market: 'pair', numbers: [5, 7], drawn: [5, 6, 7], won: true });
    assert.deepEqual(row.selection, { market: 'pair', numbers: [5, 7] });
    assert.equal(row.payout, '213.4000');
  });

  refusalsSpendNothing(s, SLUG, [
    [{ stake: '100.0000', selection: { market: 'single' } }, 400, 'invalid_selection', 'a single without its number'],
    [{ stake: '100.0000', selection: { market: 'pair', numbers: [3, 3] } }, 400, 'invalid_selection', 'a number picked twice'],
    [{ stake: '100.0000', selection: { market: 'high_sum', numbers: [3] } }, 400, 'invalid_selection', 'a number on a sum market'],
    [{ stake: '100.0000', selection: { market: 'any_two', numbers: [3, 13] } }, 400, 'invalid_selection', 'a ball past 12'],
    [{ stake: '100.0000' }, 400, 'invalid_selection', 'no selection'],
    [{ stake: '500.0000', selection: { market: 'straight', numbers: [1, 2, 3] } }, 400, 'max_win_exceeded', 'a straight past the cap'],
    [{ stake: '9.9999', selection: { market: 'high_sum' } }, 400, 'stake_out_of_range', 'a stake under 10.0000'],
    [{ stake: '2000.0000', selection: { market: 'high_sum' } }, 402, 'insufficient_funds', 'a stake over the balance'],
  ]);

  it('refuses a scripted draw it cannot read', async () => {
    const r = await control(s, { slug: SLUG, next: { drawn: [1, 1, 2] } });
    assert.equal(r.status, 400);
    assert.deepEqual(Object.keys(r.body.issues.fieldErrors), ['next']);
  });
});
