import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { flipRun, multiplierOf, readCalls } from '../lib/games/headtail.js';
import { floatAt } from '../lib/games/fairness.js';
import { headTailFlip } from '../public/fair/games.js';

const SLUG = 'head_tail';

let server;
let base;
before(async () => {
  server = await startServer(['--feed-bot-ms', '0']);
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/head-tail', { body });
const bet = (p, calls, stake = '100.0000') =>
  api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake, selection: { calls } } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
const nonceOf = async (p) => (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce;

describe('heads or tails rules', () => {
  it('pays 2^n less three percent for a held run of n calls', () => {
    const table = [[1, 19400n], [2, 38800n], [3, 77600n], [10, 9932800n]];
    for (const [n, units] of table) assert.equal(multiplierOf(n), units, `${n} calls`);
  });

  it('flips in order and stops at the first miss', () => {
    const cases = [
      [['heads', 'heads', 'tails'], ['heads', 'tails', 'tails'], ['heads', 'tails']],
      [['tails'], ['heads'], ['heads']],
      [['heads', 'tails'], ['heads', 'tails', 'heads'], ['heads', 'tails']],
    ];
    for (const [calls, stream, flips] of cases) assert.deepEqual(flipRun(calls, (k) => stream[k]), flips, calls.join(','));
  });

  it('splits the float range evenly between the faces', () => {
    assert.equal(headTailFlip(0), 'heads');
    assert.equal(headTailFlip(0.4999999), 'heads');
    assert.equal(headTailFlip(0.5), 'tails');
    assert.equal(headTailFlip(0.9999999), 'tails');
  });

  it('reads a run of one to ten calls and nothing else', () => {
    assert.deepEqual(readCalls({ calls: ['tails', 'heads'] }), ['tails', 'heads']);
    const bad = [null, [], {}, { calls: [] }, { calls: 'heads' }, { calls: ['HEADS'] }, { calls: ['heads', 1] },
      { calls: Array(11).fill('heads') }];
    for (const selection of bad) assert.throws(() => readCalls(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
  });
});

describe('heads or tails bets', () => {
  it('publishes a price per run length that is what a held run pays', async () => {
    const { body } = await api(base, 'GET', `/games/${SLUG}/prices`);
    assert.equal(body.prices.published, true);
    const labels = body.prices.selections.map((s) => s.label);
    assert.deepEqual(labels, Array.from({ length: 10 }, (_, i) => `calls_${i + 1}`));
    const p = await newPlayer(base);
    await control({ nextFlips: ['tails', 'heads', 'tails'] });
    const r = await bet(p, ['tails', 'heads', 'tails'], '10.0000');
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.multiplier, body.prices.selections[2].maxMultiplier);
  });

  it('pays a held run and answers the result in the outcome', async () => {
    const p = await newPlayer(base);
    const before = await balanceOf(p);
    await control({ nextFlips: ['heads', 'tails', 'heads'] });
    const r = await bet(p, ['heads', 'tails', 'heads']);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.deepEqual(r.body.outcome, { calls: ['heads', 'tails', 'heads'], flips: ['heads', 'tails', 'heads'], won: true });
    assert.equal(r.body.status, 'won');
    assert.equal(r.body.multiplier, '7.7600');
    assert.equal(r.body.payout, '776.0000');
    assert.equal(Number(r.body.balance), Number(before) - 100 + 776);
    const feed = (await api(base, 'GET', '/feed/wins')).body.wins;
    assert.equal(feed[0].gameSlug, SLUG);
    assert.equal(feed[0].payout, '776.0000');
  });

  it('takes the stake of a broken run and shows the flips up to the miss', async () => {
    const p = await newPlayer(base);
    await control({ nextFlips: ['heads', 'tails', 'tails', 'tails', 'tails'] });
    const r = await bet(p, ['heads', 'heads', 'heads', 'heads', 'heads']);
    assert.equal(r.status, 200);
    assert.deepEqual(r.body.outcome, { calls: Array(5).fill('heads'), flips: ['heads', 'tails'], won: false });
    assert.equal(r.body.status, 'lost');
    assert.equal(r.body.payout, '0.0000');
  });

  it('pins one bet only: the knob is spent by the bet it scripted', async () => {
    const p = await newPlayer(base);
    await control({ nextFlips: ['tails'] });
    await bet(p, ['tails']);
    assert.deepEqual((await control({})).body, { nextFlips: null });
  });

  it('flips the bet stream when nothing is scripted, as the revealed seed recomputes', async () => {
    const p = await newPlayer(base);
    const nonce = await nonceOf(p);
    const calls = Array(10).fill('tails');
    const r = await bet(p, calls, '10.0000');
    assert.equal(r.status, 200);
    const { revealed } = (await api(base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
    const stream = (k) => headTailFlip(floatAt(revealed.serverSeed, revealed.clientSeed, nonce, k));
    assert.deepEqual(r.body.outcome.flips, flipRun(calls, stream));
  });

  it('records the run in the history as the client reads it', async () => {
    const p = await newPlayer(base);
    await control({ nextFlips: ['heads', 'heads'] });
    const r = await bet(p, ['heads', 'tails']);
    const rows = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    const row = rows.find((b) => b.betId === r.body.betId);
    assert.deepEqual(row.outcome, { calls: ['heads', 'tails'], flips: ['heads', 'heads'], won: false });
    assert.deepEqual(row.selection, { calls: ['heads', 'tails'] });
    assert.equal(row.status, 'lost');
    assert.ok(row.settledAt);
  });

  const refusals = [
    [{ stake: '100.0000', selection: { calls: [] } }, 400, 'invalid_selection', 'an empty run'],
    [{ stake: '100.0000', selection: { calls: Array(11).fill('heads') } }, 400, 'invalid_selection', 'eleven calls'],
    [{ stake: '100.0000', selection: { calls: ['Heads'] } }, 400, 'invalid_selection', 'a call in other case'],
    [{ stake: '100.0000' }, 400, 'invalid_selection', 'no selection'],
    [{ stake: '9.9900', selection: { calls: ['heads'] } }, 400, 'stake_out_of_range', 'a stake under the minimum'],
    [{ stake: '10000.0100', selection: { calls: ['heads'] } }, 400, 'stake_out_of_range', 'a stake over the cap'],
    [{ stake: 'ten', selection: { calls: ['heads'] } }, 400, 'validation_error', 'a stake that is no amount'],
    [{ stake: '2000.0000', selection: { calls: ['heads'] } }, 402, 'insufficient_funds', 'a stake above the balance'],
  ];
  for (const [body, status, error, why] of refusals) {
    it(`refuses ${why} as ${error}, taking no stake and spending no nonce`, async () => {
      const p = await newPlayer(base);
      const [balance, nonce] = [await balanceOf(p), await nonceOf(p)];
      const r = await api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body });
      assert.equal(r.status, status, JSON.stringify(r.body));
      assert.equal(r.body.error, error);
      if (error === 'stake_out_of_range') assert.match(r.body.message, /10\.00 to 10000\.00/);
      assert.equal(await balanceOf(p), balance);
      assert.equal(await nonceOf(p), nonce);
    });
  }

  it('plays in demo from the demo purse, with the same stake bounds', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    await control({ nextFlips: ['tails'] });
    const r = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000', selection: { calls: ['tails'] } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.deepEqual(r.body.outcome, { calls: ['tails'], flips: ['tails'], won: true });
    const low = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '1.0000', selection: { calls: ['tails'] } } });
    assert.equal(low.body.error, 'stake_out_of_range');
  });

});
