import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { api } from './helpers.js';
import { readNext, readTarget } from '../lib/games/limbo.js';
import { hundredthsText, limboPoint } from '../public/fair/oneshot.js';
import { outcomeRows } from '../public/fair/show.js';
import {
  balanceOf, bet, betAndReplay, control, nonceOf, oneShotServer, player, refusalsSpendNothing,
} from './oneshot-kit.js';

const SLUG = 'limbo';
const s = oneShotServer();
const TWO32 = 2 ** 32;

describe('limbo rules', () => {
  it('draws floor(99 x 2^32 / (2^32 - k)) hundredths from float k / 2^32, between 1.00 and 1,000,000.00', () => {
    // Worked in whole numbers: 0.75 is k = 3 x 2^30, so 99 x 4 = 396; 0.9 is k = 3865470566 and
    // 99 x 2^32 / 429496730 is 989.99...; 2^13 left below 1 gives 99 x 2^19.
    const cases = [
      [0, '1.00'], [0.01, '1.00'], [0.5, '1.98'], [0.75, '3.96'], [0.9, '9.89'],
      [(TWO32 - 2 ** 13) / TWO32, '519045.12'], [(TWO32 - 2 ** 12) / TWO32, '1000000.00'], [(TWO32 - 1) / TWO32, '1000000.00'],
    ];
    for (const [f, x] of cases) assert.equal(hundredthsText(limboPoint(() => f)), x, String(f));
  });

  it('reads a target of two decimals as text, 1.01 to 9700.00, and nothing else', () => {
    const good = [['1.01', 101], ['2.00', 200], ['9700.00', 970000], ['123.45', 12345]];
    for (const [target, h] of good) assert.equal(readTarget({ target }), h, target);
    const bad = [null, {}, { target: 2 }, { target: '2' }, { target: '2.5' }, { target: '2.345' }, { target: '1.00' },
      { target: '9700.01' }, { target: '-2.00' }, { target: ' 2.00' }, { target: '2,00' }];
    for (const selection of bad) assert.throws(() => readTarget(selection), { code: 'validation_error' }, JSON.stringify(selection));
  });

  it('reads a scripted draw as text or a number of two decimals at most', () => {
    const good = [[{ x: '2.00' }, '2.00'], [{ x: 3.5 }, '3.50'], [{ x: 1 }, '1.00'], [{ x: '1000000.00' }, '1000000.00']];
    for (const [next, x] of good) assert.deepEqual(readNext(next), { x }, JSON.stringify(next));
    for (const bad of [{}, { x: '0.99' }, { x: 0.5 }, { x: '2.345' }, { x: 2.345 }, { x: '1000000.01' }, { x: 'high' }]) {
      assert.throws(() => readNext(bad), { code: 'validation_error' }, JSON.stringify(bad));
    }
  });
});

describe('limbo bets', () => {
  it('publishes the five preset targets, each paying itself', async () => {
    const { body } = await api(s.base, 'GET', `/games/${SLUG}/prices`);
    assert.equal(body.prices.published, true);
    assert.deepEqual(body.prices.selections.map((sel) => [sel.label, sel.maxMultiplier]), [
      ['target_1.50', '1.5000'], ['target_2.00', '2.0000'], ['target_5.00', '5.0000'], ['target_10.00', '10.0000'], ['target_50.00', '50.0000'],
    ]);
  });

  // [target, scripted x, won, multiplier, payout of 100]
  const plays = [
    ['2.00', '2.00', true, '2.0000', '200.0000'],
    ['2.00', '1.99', false, '0.0000', '0.0000'],
    ['1.01', '1.00', false, '0.0000', '0.0000'],
    ['1.01', '1000000.00', true, '1.0100', '101.0000'],
    ['9.87', '9.88', true, '9.8700', '987.0000'],
  ];
  for (const [target, x, won, multiplier, payout] of plays) {
    it(`${won ? 'pays' : 'takes'} a ${target} target when ${x} is drawn`, async () => {
      const p = await player(s);
      const before = Number(await balanceOf(s, p));
      await control(s, { slug: SLUG, next: { x } });
      const r = await bet(s, p, SLUG, { stake: '100.0000', selection: { target } });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.deepEqual(r.body.outcome, { target, x, won });
      assert.equal(r.body.status, won ? 'won' : 'lost');
      assert.equal(r.body.multiplier, multiplier);
      assert.equal(r.body.payout, payout);
      assert.equal(Number(r.body.balance), before - 100 + Number(payout));
    });
  }

  it('draws from the bet stream, as the revealed seed replays it', async () => {
    for (const target of ['1.01', '1.50', '3.00']) {
      const { reply, replay } = await betAndReplay(s, SLUG, { stake: '10.0000', selection: { target } });
      assert.equal(reply.outcome.x, replay.outcome.x);
      assert.equal(reply.outcome.won, Number(replay.outcome.x) >= Number(target));
      assert.deepEqual(outcomeRows(SLUG, replay.outcome), [['Multiplier drawn (a bet wins when it reaches the target)', `${replay.outcome.x}x`]]);
    }
  });

  it('takes a bet that could win exactly up to the cap and refuses one a unit of stake more', async () => {
    // 10.3092 x 9700 = 99999.2400; 10.3093 x 9700 = 100000.2100.
    const p = await player(s);
    await control(s, { slug: SLUG, next: { x: '1.00' } });
    const taken = await bet(s, p, SLUG, { stake: '10.3092', selection: { target: '9700.00' } });
    assert.equal(taken.status, 200, JSON.stringify(taken.body));
    assert.equal(taken.body.status, 'lost');
    const [balance, nonce] = [await balanceOf(s, p), await nonceOf(s, p)];
    const refused = await bet(s, p, SLUG, { stake: '10.3093', selection: { target: '9700.00' } });
    assert.equal(refused.status, 400);
    assert.equal(refused.body.error, 'max_win_exceeded');
    assert.equal(refused.body.details.maxPayout, '100000.0000');
    assert.equal(await balanceOf(s, p), balance);
    assert.equal(await nonceOf(s, p), nonce);
  });

  it('records the bet in the history as the client reads it', async () => {
    const p = await player(s);
    await control(s, { slug: SLUG, next: { x: 4.2 } });
    const r = await bet(s, p, SLUG, { stake: '10.0000', selection: { target: '4.00' } });
    const rows = (await api(s.base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    const row = rows.find((b) => b.betId === r.body.betId);
    assert.deepEqual(row.outcome, { target: '4.00', x: '4.20', won: true });
    assert.deepEqual(row.selection, { target: '4.00' });
    assert.equal(row.payout, '40.0000');
  });

  refusalsSpendNothing(s, SLUG, [
    [{ stake: '100.0000', selection: { target: 2 } }, 400, 'validation_error', 'a target sent as a number'],
    [{ stake: '100.0000', selection: { target: '1.00' } }, 400, 'validation_error', 'a target under 1.01'],
    [{ stake: '100.0000', selection: { target: '9700.01' } }, 400, 'validation_error', 'a target over 9700.00'],
    [{ stake: '100.0000', selection: { target: '2.5' } }, 400, 'validation_error', 'a target of one decimal'],
    [{ stake: '100.0000' }, 400, 'validation_error', 'no selection'],
    [{ stake: '20.0000', selection: { target: '9700.00' } }, 400, 'max_win_exceeded', 'a win past the cap'],
    [{ stake: '5.0000', selection: { target: '2.00' } }, 400, 'stake_out_of_range', 'a stake under 10.0000'],
    [{ stake: '2000.0000', selection: { target: '2.00' } }, 402, 'insufficient_funds', 'a stake over the balance'],
  ]);

  it('refuses a scripted draw it cannot read', async () => {
    const r = await control(s, { slug: SLUG, next: { x: '0.50' } });
    assert.equal(r.status, 400);
    assert.deepEqual(Object.keys(r.body.issues.fieldErrors), ['next']);
  });
});
