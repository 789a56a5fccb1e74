import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { multiplierOf, prizeOf } from '../lib/games/cardfinding.js';
import { floatAt } from '../lib/games/fairness.js';

const SLUG = 'card_finding';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/card-finding', { body });
const bet = (p, selection, stake = '100.0000') =>
  api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake, selection } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('card finding prices', () => {
  it('pays the board odds less three percent, cut to four decimals', () => {
    assert.equal(multiplierOf(5, 2), 24250n); // 2.5 x 0.97
    assert.equal(multiplierOf(3, 2), 14550n);
    assert.equal(multiplierOf(52, 1), 504400n);
    assert.equal(multiplierOf(10, 3), 32333n); // 3.2333.. cut, not rounded
  });

  it('maps the whole float range onto the board', () => {
    assert.equal(prizeOf(0, 5), 0);
    assert.equal(prizeOf(0.9999999, 5), 4);
    assert.equal(prizeOf(0.4, 5), 2);
  });
});

describe('card finding bets', () => {
  it('pays a named prize and keeps the picks sorted in the outcome', async () => {
    const p = await newPlayer(base);
    const before = await balanceOf(p);
    await control({ nextPrize: 3 });
    const r = await bet(p, { layout: 5, picks: [3, 1] });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.deepEqual(r.body.outcome, { layout: 5, picks: [1, 3], prize: 3, won: true });
    assert.equal(r.body.status, 'won');
    assert.equal(r.body.multiplier, '2.4250');
    assert.equal(r.body.payout, '242.5000');
    assert.equal(Number(r.body.balance), Number(before) - 100 + 242.5);
  });

  it('takes the stake of a loss and shows where the prize was', async () => {
    const p = await newPlayer(base);
    await control({ nextPrize: 0 });
    const r = await bet(p, { layout: 3, picks: [2] });
    assert.equal(r.status, 200);
    assert.deepEqual(r.body.outcome, { layout: 3, picks: [2], prize: 0, won: false });
    assert.equal(r.body.status, 'lost');
    assert.equal(r.body.payout, '0.0000');
  });

  it('draws the prize from the bet stream when nothing is scripted', async () => {
    const p = await newPlayer(base);
    const { nonce } = (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body;
    const r = await bet(p, { layout: 52, picks: [0] });
    assert.equal(r.status, 200);
    const { revealed } = (await api(base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
    assert.equal(r.body.outcome.prize, prizeOf(floatAt(revealed.serverSeed, revealed.clientSeed, nonce, 0), 52));
  });

  const refusals = [
    [{ layout: 4, picks: [0] }, 'a board size that is not offered'],
    [{ layout: 5, picks: [] }, 'no named card'],
    [{ layout: 5, picks: [5] }, 'a position off the board'],
    [{ layout: 5, picks: [1, 1] }, 'a card named twice'],
    [{ layout: 3, picks: [0, 1, 2] }, 'every card named'],
    [null, 'no selection'],
  ];
  for (const [selection, why] of refusals) {
    it(`refuses ${why} as invalid_selection without taking the stake`, async () => {
      const p = await newPlayer(base);
      const before = await balanceOf(p);
      const r = await bet(p, selection);
      assert.equal(r.status, 400);
      assert.equal(r.body.error, 'invalid_selection');
      assert.equal(await balanceOf(p), before);
    });
  }

  it('refuses a stake above the balance as insufficient_funds', async () => {
    const p = await newPlayer(base);
    const r = await bet(p, { layout: 5, picks: [0] }, '9999.0000');
    assert.equal(r.status, 402);
    assert.equal(r.body.error, 'insufficient_funds');
  });

  it('plays in demo from the demo purse', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const r = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000', selection: { layout: 10, picks: [0, 1] } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.equal(r.body.outcome.layout, 10);
  });
});
