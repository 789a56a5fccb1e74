// Car Roulette: the ring and the draw from the round's seed, every class's payout, bet validation,
// the published prices, and whole rounds over "/rt": bots bet under display names, a player's
// bets settle at the published multipliers, a bet after the lock is refused, a scripted draw
// (with or without a position) is drawn once, and demo bets carry their round.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { KEYS, PAYS, RING, dealOf, paysOf, readScriptedDeal, readSelection, segmentsOf, spinFromFloat } from '../lib/games/carroulette.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'car_roulette', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;

describe('car roulette rules', () => {
  it('holds each class on as many segments as its count, the supercar once at 45', () => {
    assert.equal(RING.length, 48);
    assert.deepEqual(KEYS.map(segmentsOf), [12, 8, 8, 6, 6, 4, 3, 1]);
    assert.equal(RING.indexOf('supercar'), 45);
    assert.deepEqual(RING.flatMap((k, i) => (k === 'limousine' ? [i] : [])), [8, 15, 17]);
  });

  it('draws a segment per 48th of the float and names its car', () => {
    assert.deepEqual(spinFromFloat(0), { position: 0, car: 'suv' });
    assert.deepEqual(spinFromFloat(45.5 / 48), { position: 45, car: 'supercar' });
    assert.deepEqual(spinFromFloat(0.999999999), { position: 47, car: 'hatchback' });
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), dealOf(41, 'ab'.repeat(32)));
  });

  const CASES = [
    { why: 'the drawn class wins its multiplier', key: 'sedan', o: { position: 3, car: 'sedan' }, pays: 570 },
    { why: 'another class loses', key: 'suv', o: { position: 3, car: 'sedan' }, pays: 0 },
    { why: 'the supercar pays the most', key: 'supercar', o: { position: 45, car: 'supercar' }, pays: 4560 },
    { why: 'a draw without a position settles on its car', key: 'limousine', o: { car: 'limousine' }, pays: 1520 },
    { why: 'the hatchback pays the least', key: 'hatchback', o: { position: 1, car: 'hatchback' }, pays: 380 },
  ];
  for (const c of CASES) {
    it(`pays ${c.pays} hundredths on ${c.key} (${c.why})`, () => assert.equal(paysOf(c.key, c.o), c.pays));
  }

  it('pays each class its fair share less five percent', () => {
    for (const key of KEYS) assert.equal(PAYS[key] * segmentsOf(key), 95 * 48, key);
  });

  it('takes the eight class keys and refuses any other', () => {
    for (const key of KEYS) assert.equal(readSelection(key), key);
    for (const bad of ['Sedan', 'truck', '', null, 3, { car: 'sedan' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });

  it('reads a scripted segment or a car alone, and nothing else', () => {
    assert.deepEqual(readScriptedDeal({ position: 8 }), { position: 8, car: 'limousine' });
    assert.deepEqual(readScriptedDeal({ car: 'supercar' }), { car: 'supercar' }, 'an outcome without a position');
    for (const bad of [null, {}, { position: 48 }, { position: -1 }, { position: '3' }, { car: 'truck' }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });
});

describe('car roulette rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('publishes a price for every class', async () => {
    const r = await api(server.base, 'GET', '/games/car_roulette/prices');
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    assert.deepEqual(r.body.prices.selections.map((s) => s.label), KEYS);
    assert.equal(r.body.prices.selections.find((s) => s.label === 'supercar').outcomes[0].multiplier, '45.6000');
  });

  it('settles the player at the published multipliers, shows bots by name and refuses a late bet', async () => {
    const player = await newPlayer(server.base, 'car');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'car_roulette' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'car_roulette');
    assert.equal(open.minStake, '10.0000');
    assert.equal(open.maxStake, '5000.0000');
    const botBet = await nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && e.userId === undefined);
    assert.ok(botBet.displayName.length > 0, 'a bot bets under a display name');
    assert.ok(botBet.betCount >= 1);
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/car_roulette/bet', { token: player.accessToken, body: { stake, selection } });
    for (const selection of ['sedan', 'sedan', 'hatchback', 'supercar']) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('truck')).body.error, 'invalid_selection');
    assert.equal((await place('sedan', '5.0000')).status, 400, 'below the table minimum');

    await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const late = await place('sedan');
    assert.equal(late.status, 409);
    assert.equal(late.body.error, 'invalid_state');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.car, RING[drawn.outcome.position]);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, 4);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }
    const proof = await api(server.base, 'GET', `/games/car_roulette/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('lists the round\'s bets with their names in a late subscriber\'s answer', async () => {
    const player = await newPlayer(server.base, 'carlate');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'car_roulette' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'car_roulette');
    await nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const again = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'car_roulette' });
    assert.ok(again.betCount >= 1);
    assert.ok(again.bets.some((b) => typeof b.displayName === 'string' && b.displayName.length > 0));
    s.close();
  });

  it('draws a scripted segment once, and a car without a position when asked', async () => {
    const bad = await api(server.base, 'POST', '/__control/car-roulette', { body: { nextDeal: { position: 48 } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'carpin');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'car_roulette' });
    assert.equal((await api(server.base, 'POST', '/__control/car-roulette', { body: { nextDeal: { position: 45 } } })).status, 200);
    const pinned = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'car_roulette');
    assert.deepEqual(pinned.outcome, { position: 45, car: 'supercar' });
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > pinned.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/car_roulette/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');

    await api(server.base, 'POST', '/__control/car-roulette', { body: { nextDeal: { car: 'pickup' } } });
    const bare = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > next.roundId);
    assert.deepEqual(bare.outcome, { car: 'pickup' });
    s.close();
  });
});

describe('car roulette demo play', () => {
  let server;
  before(async () => {
    server = await startServer([...ROUND_ARGS, '--guest-namespaces', '/rt', '--card-bots', '0', '--demo-session-limit', '0']);
  });
  after(() => server.stop());

  it('settles practice bets into the demo history with their round ids', async () => {
    const open0 = await api(server.base, 'POST', '/demo/session', { body: {} });
    assert.equal(open0.status, 201);
    const headers = { 'x-demo-session': open0.body.sessionId };
    const s = connect(server.base, '/rt');
    await connected(s);
    assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'car_roulette' })).ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'car_roulette');
    for (const selection of ['suv', 'hatchback']) {
      const r = await api(server.base, 'POST', '/demo/games/car_roulette/bet', { headers, body: { stake: '20.0000', selection } });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const history = await api(server.base, 'GET', '/demo/bets', { headers });
    const mine = history.body.bets.filter((b) => b.gameSlug === 'car_roulette');
    assert.equal(mine.length, 2);
    for (const bet of mine) {
      assert.equal(bet.roundId, open.roundId);
      assert.ok(bet.settledAt, 'settled before the room hears of it');
      assert.equal(bet.payout, (20 * paysOf(bet.selection, settled.outcome) / 100).toFixed(4), bet.selection);
    }
    s.close();
  });
});
