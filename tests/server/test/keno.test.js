// Keno: the draw from the round's seed, tickets and their stake caps, the published rungs, and whole
// rounds over "/rt": bots fill the room, a player's tickets settle at the pay table, a late ticket
// is refused, a scripted draw is taken once (or reaches the room only with the settlement), a
// practice ticket's demo history row names its round, and the proof replays to the draw.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { PAYTABLE, checkStake, dealOf, hitsOf, paysOf, readScriptedDeal, readSelection } from '../lib/games/keno.js';
import { KENO_BALLS, kenoDraw } from '../public/fair/keno.js';
import { outcomeOf } from '../public/fair/games.js';
import { money } from '../lib/money.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'keno', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150',
  '--drawn-ms', '100', '--settled-ms', '150', '--guest-namespaces', '/rt', '--demo-session-limit', '0'];
const ROUND_BOUND_MS = 8000;
const TWENTY = Array.from({ length: 20 }, (_, i) => i + 1);

describe('keno rules', () => {
  it('draws 20 different numbers of 1 to 80 the same way for the same seed, the verifier\'s way', () => {
    const a = dealOf(41, 'ab'.repeat(32));
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), a);
    assert.equal(a.drawn.length, KENO_BALLS);
    assert.equal(new Set(a.drawn).size, KENO_BALLS);
    assert.ok(a.drawn.every((n) => n >= 1 && n <= 80));
    assert.notDeepEqual(dealOf(42, 'ab'.repeat(32)), a);
    // Float 0 picks among all 80, float 19 among the 61 left.
    assert.deepEqual(kenoDraw(() => 0).drawn, TWENTY);
    assert.equal(kenoDraw(() => 0.999999999).drawn[0], 80);
    assert.deepEqual(outcomeOf('keno', Array(20).fill(0)), { drawn: TWENTY });
  });

  const TICKETS = [
    { why: 'a 1-spot hit', picks: [5], pays: 388 },
    { why: 'a 1-spot miss', picks: [50], pays: 0 },
    { why: 'one hit on a 2-spot returns the stake', picks: [1, 50], pays: 100 },
    { why: 'a 4-spot with two hits', picks: [2, 3, 60, 70], pays: 149 },
    { why: 'ten of ten', picks: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], pays: 1000000 },
    { why: 'four of ten pays nothing', picks: [1, 2, 3, 4, 41, 42, 43, 44, 45, 46], pays: 0 },
    { why: 'order does not matter', picks: [20, 19, 18], pays: 3000 },
  ];
  for (const t of TICKETS) {
    it(`pays ${t.pays} hundredths: ${t.why}`, () => assert.equal(paysOf({ picks: t.picks }, { drawn: TWENTY }), t.pays));
  }

  it('counts hits against the draw', () => assert.equal(hitsOf([1, 21, 2], { drawn: TWENTY }), 2));

  it('takes 1 to 10 different numbers of 1 to 80 and refuses any other ticket as a validation error', () => {
    assert.deepEqual(readSelection({ picks: [80, 1] }), [80, 1]);
    for (const bad of [null, 'keno', [1, 2], {}, { picks: [] }, { picks: Array.from({ length: 11 }, (_, i) => i + 1) },
      { picks: [0] }, { picks: [81] }, { picks: [3, 3] }, { picks: [1.5] }, { picks: ['7'] }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'validation_error', JSON.stringify(bad));
    }
  });

  it('caps a ticket\'s stake by its pick count', () => {
    const CAPS = [[1, '50000.0000'], [3, '6500.0000'], [8, '60.0000'], [10, '20.0000']];
    for (const [count, cap] of CAPS) {
      const picks = { picks: Array.from({ length: count }, (_, i) => i + 1) };
      assert.doesNotThrow(() => checkStake(picks, money(cap)), `${count} at the cap`);
      assert.throws(() => checkStake(picks, money(cap) + 1n), (e) => e.code === 'stake_out_of_range', `${count} over the cap`);
    }
  });

  it('reads a scripted draw of 20 different numbers only', () => {
    assert.deepEqual(readScriptedDeal({ drawn: TWENTY }), { drawn: TWENTY });
    for (const bad of [null, {}, { drawn: TWENTY.slice(1) }, { drawn: [...TWENTY.slice(1), 2] }, { drawn: [...TWENTY.slice(1), 81] }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });
});

describe('keno rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('publishes every paying cell as a rung and each pick count\'s top', async () => {
    const r = await api(server.base, 'GET', '/games/keno/prices');
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    const selections = r.body.prices.selections;
    assert.equal(selections.length, 10);
    const rungs = Object.fromEntries(selections.flatMap((s) => s.outcomes.map((o) => [o.key, o.multiplier])));
    assert.equal(rungs.k2_h1, '1.0000');
    assert.equal(rungs.k10_h10, '10000.0000');
    assert.equal(rungs.k4_h2, '1.4900');
    assert.equal(rungs.k4_h1, undefined, 'a cell that pays nothing is not published');
    const paying = PAYTABLE.slice(1).flat().filter((h) => h > 0).length;
    assert.equal(Object.keys(rungs).length, paying);
    assert.equal(selections.find((s) => s.label === 'spot_3').maxMultiplier, '30.0000');
  });

  it('opens with its limits, settles tickets at the pay table, refuses a late one and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'kn');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'keno' })).ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'keno');
    assert.deepEqual([open.minStake, open.maxStake], ['10.0000', '50000.0000']);
    const place = (picks, stake = '20.0000') =>
      api(server.base, 'POST', '/games/keno/bet', { token: player.accessToken, body: { stake, selection: { picks }, roundId: open.roundId } });
    const tickets = [[7], [1, 2, 3, 4, 5], [11, 22, 33, 44, 55, 66, 77, 78, 79, 80]];
    for (const picks of tickets) {
      const r = await place(picks);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.deepEqual(r.body.selection, { picks });
    }
    assert.equal((await place([1, 1])).body.error, 'validation_error');
    assert.equal((await place([1], '5.0000')).body.error, 'stake_out_of_range', 'below the minimum');
    assert.equal((await place(TWENTY.slice(0, 10), '20.0100')).body.error, 'stake_out_of_range', 'above the 10-spot cap');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.drawn.length, 20);
    const late = await place([9]);
    assert.deepEqual([late.status, late.body.error], [409, 'invalid_state']);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.deepEqual(mine.outcome, drawn.outcome);
    assert.equal(mine.bets.length, tickets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), JSON.stringify(bet.selection));
      assert.equal(bet.won, pays > 0);
    }
    const proof = await api(server.base, 'GET', `/games/keno/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('draws a scripted draw once, and can leave its push out so the room learns it from the settlement', async () => {
    const bad = await api(server.base, 'POST', '/__control/keno', { body: { nextDeal: { drawn: [1, 2] } } });
    assert.equal(bad.status, 400);
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'keno' });
    const drawnPushes = [];
    s.on('round.drawn', (e) => drawnPushes.push(e.roundId));
    const set = await api(server.base, 'POST', '/__control/keno', { body: { nextDeal: { drawn: TWENTY }, skipDrawnPush: true } });
    assert.deepEqual([set.status, set.body.skipDrawnPush], [200, true]);
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.gameSlug === 'keno' && e.outcome?.drawn?.[0] === 1);
    assert.deepEqual(settled.outcome, { drawn: TWENTY });
    assert.ok(!drawnPushes.includes(settled.roundId), 'the draw went out with the settlement only');
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > settled.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/keno/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('keeps a practice ticket in the demo history under its round', async () => {
    const session = await api(server.base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': session.body.sessionId };
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'keno' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'keno');
    const r = await api(server.base, 'POST', '/demo/games/keno/bet', { headers, body: { stake: '10.0000', selection: { picks: [4, 8] }, roundId: open.roundId } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const history = await api(server.base, 'GET', '/demo/bets', { headers });
    const row = history.body.bets.find((b) => b.betId === r.body.betId);
    assert.equal(row.roundId, open.roundId);
    assert.deepEqual(row.selection, { picks: [4, 8] });
    assert.equal(row.payout, (10 * paysOf(row.selection, settled.outcome) / 100).toFixed(4));
    s.close();
  });

  it('fills the room with named bots whose tickets raise the count', async () => {
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'keno' });
    const bet = await nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'keno');
    assert.ok(bet.betCount >= 1);
    assert.ok(bet.displayName);
    s.close();
  });
});
