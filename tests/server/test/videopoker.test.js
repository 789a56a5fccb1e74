import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { categoryOf, drawFrom, PAYTABLE } from '../lib/games/videopoker.js';
import { floatAt } from '../lib/games/fairness.js';
import { freshDeck, shuffle } from '../lib/games/teenpatti.js';

const SLUG = 'video_poker_jb';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/video-poker', { body });
const deal = (p, stake = '20.0000') => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake } });
const draw = (p, betId, holds) =>
  api(base, 'POST', `/games/${SLUG}/action`, { token: p.accessToken, body: { betId, action: { type: 'draw', holds } } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('video poker hand rankings', () => {
  const cases = [
    [['As', 'Ks', 'Qs', 'Js', 'Ts'], 'royal_flush'],
    [['9h', 'Kh', 'Qh', 'Jh', 'Th'], 'straight_flush'],
    [['Ad', '2d', '3d', '4d', '5d'], 'straight_flush'],
    [['7s', '7h', '7d', '7c', '2s'], 'four_of_a_kind'],
    [['7s', '7h', '7d', '2c', '2s'], 'full_house'],
    [['2c', '8c', 'Tc', 'Jc', 'Ac'], 'flush'],
    [['Ac', '2d', '3s', '4h', '5c'], 'straight'],
    [['Tc', 'Jd', 'Qs', 'Kh', 'Ac'], 'straight'],
    [['Qc', 'Kd', 'As', '2h', '3c'], 'nothing'],
    [['9c', '9d', '9s', 'Kh', '2c'], 'three_of_a_kind'],
    [['9c', '9d', '4s', '4h', 'Ac'], 'two_pair'],
    [['Jc', 'Jd', '4s', '8h', 'Ac'], 'jacks_or_better'],
    [['Ac', 'Ad', '4s', '8h', '2c'], 'jacks_or_better'],
    [['Tc', 'Td', '4s', '8h', 'Ac'], 'nothing'],
    [['2c', '5d', '9s', 'Jh', 'Kc'], 'nothing'],
  ];
  for (const [codes, category] of cases) {
    it(`${codes.join(' ')} is ${category}`, () => assert.equal(categoryOf(codes), category));
  }

  it('pays the 9/6 table per unit staked, a pair of jacks giving the stake back', () => {
    assert.deepEqual(Object.values(PAYTABLE), [800n, 50n, 25n, 9n, 6n, 4n, 3n, 2n, 1n]);
  });

  it('replaces the discards from the pile in order and keeps the held cards in their slots', () => {
    const dealt = ['As', 'Kd', '4c', 'Ah', '9s'];
    const pile = ['2c', '3c', '4d', '5d', '6d'];
    assert.deepEqual(drawFrom(dealt, pile, [true, false, false, true, false]), {
      drawn: ['2c', '3c', '4d'],
      final: ['As', '2c', '3c', 'Ah', '4d'],
    });
    assert.deepEqual(drawFrom(dealt, pile, [true, true, true, true, true]).drawn, []);
  });

  it('deals from the bet stream: the same seeds give the same ten cards', () => {
    const floats = (k) => floatAt('server-seed', 'client-seed', 3, k);
    assert.deepEqual(shuffle(freshDeck(), floats).slice(0, 10), shuffle(freshDeck(), floats).slice(0, 10));
  });
});

describe('video poker bets', () => {
  it('deals five cards with the dealt category and keeps the pile sealed until the draw', async () => {
    const p = await newPlayer(base, 'vp_deal');
    const r = await deal(p);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.status, 'open');
    assert.equal(r.body.balance, '980.0000');
    const v = r.body.view;
    assert.equal(v.phase, 'holding');
    assert.equal(v.variant, '9/6');
    assert.equal(v.dealt.length, 5);
    assert.equal(v.dealtCategory, categoryOf(v.dealt));
    assert.deepEqual(v.holds, [false, false, false, false, false]);
    assert.equal(v.drawPile, undefined, 'the replacements are not shown before the draw');
    assert.equal(r.body.fairness.algo, 'hmac-v1');
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${r.body.betId}`, { token: p.accessToken });
    assert.deepEqual(read.body.view, v);
    const history = await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken });
    assert.equal(history.body.bets[0].status, 'open');
    assert.equal(history.body.bets[0].betId, r.body.betId);
  });

  // [why, dealt, pile, holds, final category, status, balance after]
  const hands = [
    ['holding a pair of kings and drawing a third pays three of a kind', ['Kh', 'Kd', '4c', '7s', '9d'],
      ['Ks', '2c', '3d', '8h', 'Tc'], [true, true, false, false, false], 'three_of_a_kind', 'won', '1040.0000'],
    ['a pair of jacks gives the stake back', ['Jh', 'Jd', '4c', '7s', '9d'], ['2s', '3c', '5d', '8h', 'Tc'],
      [true, true, false, false, false], 'jacks_or_better', 'won', '1000.0000'],
    ['breaking a dealt flush and missing loses the stake', ['2h', '5h', '8h', 'Jh', 'Kh'], ['2s', '3c', '6d', '9c', 'Tc'],
      [false, false, false, false, false], 'nothing', 'lost', '980.0000'],
    ['standing on a dealt full house pays it', ['Qh', 'Qd', 'Qc', '3s', '3d'], ['2s', '4c', '6d', '8h', 'Tc'],
      [true, true, true, true, true], 'full_house', 'won', '1160.0000'],
  ];
  for (const [why, dealt, pile, holds, category, status, balance] of hands) {
    it(why, async () => {
      const p = await newPlayer(base, 'vp_hand');
      assert.equal((await control({ nextDeal: { dealt, pile } })).status, 200);
      const d = (await deal(p)).body;
      assert.deepEqual(d.view.dealt, dealt);
      const r = await draw(p, d.betId, holds);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const v = r.body.view;
      assert.equal(v.phase, 'settled');
      assert.deepEqual(v.holds, holds);
      assert.deepEqual(v.drawPile, pile, 'the pile is shown whole once settled');
      assert.deepEqual(v.final, drawFrom(dealt, pile, holds).final);
      assert.equal(v.category, category);
      assert.equal(v.payoutKey, status === 'won' ? category : null);
      assert.equal(r.body.status, status);
      assert.equal(r.body.multiplier, `${PAYTABLE[category] ?? 0n}.0000`);
      assert.equal(r.body.balance, balance);
      assert.equal(await balanceOf(p), balance);
      const row = (await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken })).body.bets[0];
      assert.deepEqual(row.selection.view, v, 'the history row holds the final view');
      assert.ok(row.settledAt);
    });
  }

  it('refuses a second deal while a hand is open, naming it, and deals again once it is drawn', async () => {
    const p = await newPlayer(base, 'vp_open');
    const first = (await deal(p)).body;
    const second = await deal(p);
    assert.equal(second.status, 409);
    assert.equal(second.body.error, 'bet_already_open');
    assert.deepEqual(second.body.details, { betId: first.betId });
    assert.equal(await balanceOf(p), '980.0000', 'the refused deal took no stake');
    assert.equal((await draw(p, first.betId, [false, false, false, false, false])).status, 200);
    assert.equal((await deal(p)).status, 200);
  });

  it('refuses a bad draw, a second draw and a stake outside the limits', async () => {
    const p = await newPlayer(base, 'vp_refuse');
    const d = (await deal(p)).body;
    assert.equal((await draw(p, d.betId, [true, false])).body.error, 'validation_error');
    const odd = await api(base, 'POST', `/games/${SLUG}/action`, { token: p.accessToken, body: { betId: d.betId, action: { type: 'hold' } } });
    assert.equal(odd.body.error, 'validation_error');
    assert.equal((await draw(p, d.betId, [true, true, true, true, true])).status, 200);
    const again = await draw(p, d.betId, [true, true, true, true, true]);
    assert.equal(again.status, 409);
    assert.equal(again.body.error, 'invalid_state');
    assert.equal((await deal(p, '0.5000')).body.error, 'validation_error', 'below the minimum');
    assert.equal((await deal(p, '5001.0000')).body.error, 'validation_error', 'above the maximum');
  });

  it('voids an open hand with its stake returned', async () => {
    const p = await newPlayer(base, 'vp_void');
    const d = (await deal(p)).body;
    assert.equal((await control({ voidBet: d.betId })).status, 200);
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${d.betId}`, { token: p.accessToken });
    assert.equal(read.body.status, 'void');
    assert.equal(read.body.payout, '20.0000');
    assert.equal(await balanceOf(p), '1000.0000');
    assert.equal((await control({ nextDeal: { dealt: ['As'], pile: [] } })).body.error, 'validation_error');
  });

  it('refuses a second demo hand with the demo code and the open bet id', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const first = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '20.0000' } });
    assert.equal(first.status, 200, JSON.stringify(first.body));
    assert.match(first.body.betId, /^demo_bet_/);
    const second = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '20.0000' } });
    assert.equal(second.status, 409);
    assert.equal(second.body.error, 'demo_bet_already_open');
    assert.deepEqual(second.body.details, { betId: first.body.betId });
    const drawn = await api(base, 'POST', `/demo/games/${SLUG}/action`,
      { headers, body: { betId: first.body.betId, action: { type: 'draw', holds: [true, true, true, true, true] } } });
    assert.equal(drawn.status, 200, JSON.stringify(drawn.body));
    assert.equal(drawn.body.view.phase, 'settled');
  });
});
