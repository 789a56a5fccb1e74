import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { SEQUENCE_LENGTH, cardOf, sequenceOf, stepUnits, winningRanks } from '../lib/games/hilo.js';
import { floatAt } from '../lib/games/fairness.js';

const SLUG = 'hilo';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/hilo', { body });
const bet = (p, stake = '100.0000') => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake } });
const act = (p, betId, action) => api(base, 'POST', `/games/${SLUG}/action`, { token: p.accessToken, body: { betId, action } });
const call = (p, betId, c) => act(p, betId, { type: 'call', call: c });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
// Cards by rank and suit index (spades, hearts, diamonds, clubs).
const c = (rank, suit = 0) => ({ rank, suit });

describe('hi-lo rules', () => {
  it('counts the winning ranks ace low and offers neither sure call', () => {
    assert.equal(winningRanks('hi', 2), 12);
    assert.equal(winningRanks('hi', 1), 0);
    assert.equal(winningRanks('lo', 13), 0);
    assert.equal(winningRanks('lo', 12), 12);
    assert.equal(winningRanks('same', 7), 1);
    assert.equal(winningRanks('skip', 7), 0);
  });

  it('prices a call at 0.99 x 13 over its winning ranks, cut to four decimals', () => {
    assert.equal(stepUnits('hi', 7), 18385n); // 7 ranks: 1.8385..
    assert.equal(stepUnits('same', 5), 128700n);
    assert.equal(stepUnits('lo', 12), 10725n);
    assert.equal(stepUnits('skip', 5), 10000n);
  });

  it('numbers the cards suit by suit and draws the sequence from the stream', () => {
    assert.deepEqual(cardOf(0), { code: 0, rank: 1, suit: 0, label: 'As' });
    assert.deepEqual(cardOf(22), { code: 22, rank: 10, suit: 1, label: '10h' });
    assert.deepEqual(cardOf(51), { code: 51, rank: 13, suit: 3, label: 'Kc' });
    const seq = sequenceOf((k) => floatAt('seed', 'client', 3, k));
    assert.equal(seq.length, SEQUENCE_LENGTH);
    assert.equal(seq[4].code, Math.floor(floatAt('seed', 'client', 3, 4) * 52));
  });
});

describe('hi-lo chains', () => {
  it('banks a chain of right calls at the product of their prices', async () => {
    const p = await newPlayer(base);
    const start = Number(await balanceOf(p));
    await control({ nextSequence: [c(7), c(9, 1), c(3, 2), c(3, 3)] });
    const r = await bet(p);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.status, 'open');
    assert.equal(r.body.multiplier, null);
    assert.deepEqual(r.body.view.currentCard, { code: 6, rank: 7, suit: 0, label: '7s' });
    assert.equal(r.body.view.cardsRemaining, 3);
    assert.equal(r.body.view.sequence, undefined, 'the sequence stays sealed while the chain is open');
    const hi = r.body.view.offers.find((o) => o.call === 'hi');
    assert.deepEqual(hi, { call: 'hi', offered: true, stepMultiplier: '1.8385', nextMultiplier: '1.8385', capBlocked: false });

    const one = await call(p, r.body.betId, 'hi');
    assert.equal(one.body.status, 'open');
    assert.equal(one.body.step, 1);
    assert.equal(one.body.multiplier, '1.8385');
    assert.deepEqual(one.body.view.history.at(-1), { call: 'hi', card: cardOf(13 + 8), correct: true });

    const two = await call(p, r.body.betId, 'lo'); // 9 then 3: lo wins on 9 ranks, 1.43x, product cut
    assert.equal(two.body.multiplier, '2.6290');
    const out = await act(p, r.body.betId, { type: 'cashout' });
    assert.equal(out.body.status, 'won');
    assert.equal(out.body.forced, false);
    assert.equal(out.body.payout, '262.9000');
    assert.equal(out.body.view.sequence.length, 4, 'the settled view discloses the sequence');
    assert.equal(Number(out.body.balance), start - 100 + 262.9);
  });

  it('busts a wrong call and closes a chain that reaches the last card', async () => {
    const p = await newPlayer(base);
    await control({ nextSequence: [c(7), c(2)] });
    const lost = await bet(p);
    const bust = await call(p, lost.body.betId, 'hi');
    assert.equal(bust.body.status, 'lost');
    assert.equal(bust.body.view.bust, true);
    assert.equal(bust.body.payout, '0.0000');
    assert.equal(bust.body.view.history[0].correct, false);

    await control({ nextSequence: [c(7), c(7, 1)] });
    const last = await bet(p);
    const closed = await call(p, last.body.betId, 'same');
    assert.equal(closed.body.status, 'won');
    assert.equal(closed.body.forced, true);
    assert.equal(closed.body.multiplier, '12.8700');
  });

  it('skips without risk and returns the stake of a chain of skips only', async () => {
    const p = await newPlayer(base);
    const start = await balanceOf(p);
    await control({ nextSequence: [c(7), c(8), c(9)] });
    const r = await bet(p);
    const skip = await call(p, r.body.betId, 'skip');
    assert.equal(skip.body.status, 'open');
    assert.equal(skip.body.step, 0);
    assert.equal(skip.body.view.history[0].call, 'skip');
    const end = await call(p, r.body.betId, 'skip');
    assert.equal(end.body.status, 'void');
    assert.equal(await balanceOf(p), start);
  });

  const refusals = [
    { why: 'hi on an ace', seq: [c(1), c(5)], action: { type: 'call', call: 'hi' }, status: 400, code: 'validation_error' },
    { why: 'an unknown call', seq: [c(5), c(5)], action: { type: 'call', call: 'HI' }, status: 400, code: 'validation_error' },
    { why: 'a cash-out before any call', seq: [c(5), c(5)], action: { type: 'cashout' }, status: 409, code: 'invalid_state' },
  ];
  for (const row of refusals) {
    it(`refuses ${row.why} and keeps the chain open`, async () => {
      const p = await newPlayer(base);
      await control({ nextSequence: row.seq });
      const r = await bet(p);
      const refused = await act(p, r.body.betId, row.action);
      assert.equal(refused.status, row.status);
      assert.equal(refused.body.error, row.code);
      const read = await api(base, 'GET', `/games/${SLUG}/bets/${r.body.betId}`, { token: p.accessToken });
      assert.equal(read.body.status, 'open');
    });
  }

  it('blocks a call whose payout would pass the win cap', async () => {
    const p = await newPlayer(base);
    await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', balance: '20000.0000' } });
    await control({ nextSequence: [c(7), c(7)] });
    const r = await bet(p, '10000.0000');
    const same = r.body.view.offers.find((o) => o.call === 'same');
    assert.equal(same.capBlocked, true);
    assert.equal(r.body.view.offers.find((o) => o.call === 'hi').capBlocked, false);
    const refused = await call(p, r.body.betId, 'same');
    assert.equal(refused.status, 400);
    assert.equal(refused.body.error, 'max_win_exceeded');
  });

  it('keeps an open chain: a second bet is refused naming it, and history shows it open', async () => {
    const p = await newPlayer(base);
    const first = await bet(p);
    const before = await balanceOf(p);
    const second = await bet(p);
    assert.equal(second.status, 409);
    assert.equal(second.body.error, 'bet_already_open');
    assert.equal(second.body.details.betId, first.body.betId);
    assert.equal(await balanceOf(p), before, 'a refused bet takes no stake');
    const history = await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken });
    assert.equal(history.body.bets[0].status, 'open');
    assert.equal(history.body.bets[0].betId, first.body.betId);
  });

  it('voids an open chain on the control and returns its stake', async () => {
    const p = await newPlayer(base);
    const start = await balanceOf(p);
    const r = await bet(p);
    await control({ voidBet: r.body.betId });
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${r.body.betId}`, { token: p.accessToken });
    assert.equal(read.body.status, 'void');
    assert.equal(await balanceOf(p), start);
  });

  it('plays in demo and refuses a second demo chain with its demo id', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const r = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000' } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.equal(r.body.status, 'open');
    const again = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000' } });
    assert.equal(again.status, 409);
    assert.equal(again.body.error, 'demo_bet_already_open');
    assert.equal(again.body.details.betId, r.body.betId);
  });
});
