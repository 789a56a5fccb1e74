import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import {
  DiceRolling, hundredthsText, multiplierUnits, parseHundredths, prices, rollWins, winningValues,
} from '../lib/games/dicerolling.js';
import { floatAt } from '../lib/games/fairness.js';
import { percentileRoll } from '../public/fair/games.js';

const SLUG = 'dice_rolling';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const pin = (nextRoll) => api(base, 'POST', '/__control/dice-rolling', { body: { nextRoll } });
const bet = (p, selection, stake = '100.0000') =>
  api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake, selection } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
const nonceOf = async (p) => (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce;

describe('percentile dice lines and prices', () => {
  it('counts the winning values of a strict line both ways', () => {
    const cases = [
      ['under', 5000, 5000], ['over', 5000, 4999], ['under', 1, 1], ['under', 9500, 9500],
      ['over', 499, 9500], ['over', 9998, 1],
    ];
    for (const [mode, target, winning] of cases) assert.equal(winningValues(mode, target), winning, `${mode} ${target}`);
    // The line itself loses in both modes.
    assert.equal(rollWins('under', 5000, 5000), false);
    assert.equal(rollWins('over', 5000, 5000), false);
    assert.equal(rollWins('under', 5000, 4999), true);
    assert.equal(rollWins('over', 5000, 5001), true);
  });

  it('pays the true odds less one percent, cut to four decimals', () => {
    const cases = [[5000, 19800n], [4999, 19803n], [1, 99000000n], [9500, 10421n], [3, 33000000n], [7, 14142857n]];
    for (const [winning, units] of cases) assert.equal(multiplierUnits(winning), units, `${winning} winning values`);
  });

  it('publishes the price of every count of winning values under its "under_" key', async () => {
    const published = prices();
    assert.equal(published.length, 9500);
    const byLabel = new Map(published.map((s) => [s.label, s.maxMultiplier]));
    assert.equal(byLabel.get('under_50.00'), '1.9800');
    assert.equal(byLabel.get('under_49.99'), '1.9803');
    assert.equal(byLabel.get('under_0.01'), '9900.0000');
    assert.equal(byLabel.get('under_95.00'), '1.0421');
    assert.equal(byLabel.has('under_95.01'), false);
    const reply = (await api(base, 'GET', `/games/${SLUG}/prices`)).body;
    assert.equal(reply.prices.published, true);
    assert.deepEqual(reply.prices.selections, published);
  });

  it('reads line texts of one or two whole digits and two decimals only', () => {
    const cases = [['50.00', 5000], ['0.07', 7], ['5.07', 507], ['99.98', 9998], ['100.00', null], ['5.5', null],
      ['.50', null], ['-1.00', null], [' 5.00', null], [50, null], [null, null]];
    for (const [text, hundredths] of cases) assert.equal(parseHundredths(text), hundredths, String(text));
    assert.equal(hundredthsText(7), '0.07');
    assert.equal(hundredthsText(9999), '99.99');
  });

  it('refuses a line outside its mode or a mode it does not know', () => {
    const game = new DiceRolling();
    const refused = [
      { mode: 'under', target: '0.00' }, { mode: 'under', target: '95.01' }, { mode: 'over', target: '4.98' },
      { mode: 'over', target: '99.99' }, { mode: 'sideways', target: '50.00' }, { mode: 'constructor', target: '50.00' },
      { mode: 'under', target: 50 }, null, [],
    ];
    for (const selection of refused) {
      assert.throws(() => game.check(selection), (e) => e.code === 'invalid_selection', JSON.stringify(selection));
    }
    assert.deepEqual(game.check({ mode: 'over', target: '4.99' }), { mode: 'over', target: 499 });
    assert.deepEqual(game.check({ mode: 'under', target: '95.00' }), { mode: 'under', target: 9500 });
  });

  it('rolls float 0 of the bet onto the 10000 hundredths', () => {
    for (const [float, roll] of [[0, 0], [0.37425, 3742], [0.99999999, 9999]]) assert.equal(percentileRoll(() => float), roll);
  });
});

describe('percentile dice bets', () => {
  it('settles a pinned win and a pinned loss in the reply, with the result in "outcome"', async () => {
    const p = await newPlayer(base, 'drsettle');
    const start = await balanceOf(p);
    const cases = [
      // mode, line, pinned roll, won, multiplier, payout on 100
      ['under', '50.00', 4679, true, '1.9800', '198.0000'],
      ['over', '50.00', 5000, false, '0.0000', '0.0000'],
      ['over', '50.00', 5001, true, '1.9803', '198.0300'],
      ['under', '0.01', 0, true, '9900.0000', '990000.0000'],
    ];
    let expected = Number(start);
    for (const [mode, target, roll, won, multiplier, payout] of cases) {
      assert.equal((await pin(roll)).status, 200);
      const r = await bet(p, { mode, target });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.status, won ? 'won' : 'lost');
      assert.deepEqual(r.body.outcome, { mode, target, roll: hundredthsText(roll), r: roll, won });
      assert.equal(r.body.multiplier ?? '0.0000', multiplier);
      assert.equal(r.body.payout, payout);
      expected += Number(payout) - 100;
      assert.equal(Number(r.body.balance), expected);
    }
    assert.equal(Number(await balanceOf(p)), expected);
  });

  it('takes a pinned roll once; the next comes from the bet\'s provably-fair float', async () => {
    const p = await newPlayer(base, 'drfair');
    await pin(1234);
    const pinned = await bet(p, { mode: 'under', target: '50.00' });
    assert.equal(pinned.body.outcome.r, 1234);
    const free = await bet(p, { mode: 'under', target: '50.00' });
    assert.equal((await pin(undefined)).body.nextRoll, null);
    const { revealed } = (await api(base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
    const fromSeed = percentileRoll((k) => floatAt(revealed.serverSeed, revealed.clientSeed, free.body.fairness.nonce, k));
    assert.equal(free.body.outcome.r, fromSeed);
    assert.equal(free.body.fairness.nonce, 1);
  });

  it('refuses a stake outside the table with stake_out_of_range naming the cap, spending nothing', async () => {
    const p = await newPlayer(base, 'drstake');
    const start = await balanceOf(p);
    const nonce = await nonceOf(p);
    for (const stake of ['10000.0100', '9.9900']) {
      const r = await bet(p, { mode: 'under', target: '50.00' }, stake);
      assert.equal(r.status, 400);
      assert.equal(r.body.error, 'stake_out_of_range');
      assert.match(r.body.message, /10000\.00/);
      assert.equal(r.body.details.maxStake, '10000.0000');
    }
    const bad = await bet(p, { mode: 'over', target: '99.99' });
    assert.equal(bad.body.error, 'invalid_selection');
    assert.equal(await balanceOf(p), start);
    assert.equal(await nonceOf(p), nonce, 'a refused bet spends no nonce');
    const rows = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    assert.deepEqual(rows, []);
  });

  it('lists the catalogue row with its bounds', async () => {
    const row = (await api(base, 'GET', '/games')).body.games.find((g) => g.slug === SLUG);
    assert.equal(row.kind, 'instant');
    assert.equal(row.enabled, true);
    assert.equal(row.minStake, '10.0000');
    assert.equal(row.maxStake, '10000.0000');
  });

  it('keeps history rows whose selection carries the view with config and outcome', async () => {
    const p = await newPlayer(base, 'drhistory');
    await pin(250);
    const won = await bet(p, { mode: 'under', target: '5.07' });
    await pin(9999);
    const lost = await bet(p, { mode: 'under', target: '95.00' });
    const rows = (await api(base, 'GET', `/games/${SLUG}/history?limit=12`, { token: p.accessToken })).body.bets;
    assert.deepEqual(rows.map((row) => row.betId), [lost.body.betId, won.body.betId]);
    const [last, first] = rows;
    assert.equal(first.status, 'won');
    assert.equal(first.multiplier, '19.5266');
    assert.deepEqual(first.selection.view, { config: { mode: 'under', target: '5.07' }, outcome: { r: 250, won: true } });
    assert.equal(first.selection.mode, 'under');
    assert.equal(last.status, 'lost');
    assert.deepEqual(last.selection.view.outcome, { r: 9999, won: false });
  });

  it('puts a player\'s win in the wins feed', async () => {
    const p = await newPlayer(base, 'drfeed');
    await pin(10);
    const r = await bet(p, { mode: 'under', target: '50.00' });
    const wins = (await api(base, 'GET', '/feed/wins')).body.wins;
    const ours = wins.find((w) => w.gameSlug === SLUG && w.payout === r.body.payout);
    assert.ok(ours, JSON.stringify(wins.slice(0, 3)));
    assert.equal(ours.multiplier, '1.9800');
  });

  it('plays in demo on the same table bounds', async () => {
    const session = (await api(base, 'POST', '/demo/session', { body: {} })).body;
    const headers = { 'x-demo-session': session.sessionId };
    await pin(9000);
    const r = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000', selection: { mode: 'over', target: '50.00' } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.equal(r.body.status, 'won');
    assert.equal(r.body.outcome.r, 9000);
    const refused = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '20000.0000', selection: { mode: 'over', target: '50.00' } } });
    assert.equal(refused.body.error, 'stake_out_of_range');
  });

  it('holds a bet reply past the beat through the fault control and still books it', async () => {
    const p = await newPlayer(base, 'drhold');
    const fault = await api(base, 'POST', '/__control/fault', { body: { method: 'POST', path: `/games/${SLUG}/bet`, delayMs: 300 } });
    assert.equal(fault.status, 200);
    await pin(100);
    const r = await bet(p, { mode: 'under', target: '50.00' });
    assert.equal(r.body.status, 'won');
    assert.equal((await api(base, 'POST', '/__control/faults/clear')).body.cleared, 0, 'the held reply took the fault');
  });
});
