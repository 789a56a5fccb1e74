// Seven Up Down: the roll from the round's seed, every key's payout, bet validation, the published
// prices and the round-total cap, and whole rounds over "/rt": a player's bets settle at the
// rules' payouts, a scripted roll is drawn once, and the published proof replays to the dice.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { KEYS, dealOf, paysOf, readScriptedDeal, readSelection, rollFromFloats, waysOfTotal } from '../lib/games/sevenupdown.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'seven_up_down', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;

const roll = (a, b) => ({ dice: [a, b], total: a + b, double: a === b });

describe('seven up down rules', () => {
  it('rolls a face per sixth of each float and names the total and the double', () => {
    assert.deepEqual(rollFromFloats(0, 0.999999999), roll(1, 6));
    assert.deepEqual(rollFromFloats(0.5, 0.5), roll(4, 4));
    assert.deepEqual(rollFromFloats(1 / 6, 5 / 6 - 1e-9), roll(2, 5));
    const a = dealOf(41, 'ab'.repeat(32));
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), a);
  });

  it('offers the 23 keys of the board in its order', () => {
    assert.equal(KEYS.length, 23);
    assert.equal(KEYS[8], 'total_7', 'the ninth: down, seven, up, then the totals from 2');
    assert.equal(KEYS[22], 'double_6');
    assert.deepEqual([2, 7, 12, 1, 13].map(waysOfTotal), [1, 6, 1, 0, 0]);
  });

  const PAYS = [
    { why: 'down below seven', key: 'down', o: roll(2, 4), pays: 230 },
    { why: 'down loses on the seven', key: 'down', o: roll(3, 4), pays: 0 },
    { why: 'seven on seven', key: 'seven', o: roll(1, 6), pays: 575 },
    { why: 'up above seven', key: 'up', o: roll(6, 6), pays: 230 },
    { why: 'up loses on the seven', key: 'up', o: roll(5, 2), pays: 0 },
    { why: 'a total of two, one way', key: 'total_2', o: roll(1, 1), pays: 3400 },
    { why: 'a total of seven, six ways', key: 'total_7', o: roll(2, 5), pays: 570 },
    { why: 'a total of nine, four ways', key: 'total_9', o: roll(4, 5), pays: 850 },
    { why: 'another total loses', key: 'total_9', o: roll(4, 4), pays: 0 },
    { why: 'odd on eleven', key: 'odd', o: roll(5, 6), pays: 190 },
    { why: 'even on a double', key: 'even', o: roll(3, 3), pays: 190 },
    { why: 'any double', key: 'any_double', o: roll(2, 2), pays: 570 },
    { why: 'any double loses on two faces', key: 'any_double', o: roll(2, 3), pays: 0 },
    { why: 'the named double', key: 'double_6', o: roll(6, 6), pays: 3400 },
    { why: 'another double', key: 'double_6', o: roll(5, 5), pays: 0 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${c.key} (${c.why})`, () => assert.equal(paysOf(c.key, c.o), c.pays));
  }

  it('takes the board keys and refuses any other', () => {
    for (const key of KEYS) assert.equal(readSelection(key), key);
    for (const bad of ['Down', 'total_1', 'total_13', 'double_7', 'total_07', '', null, { key: 'up' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });

  it('reads a scripted roll of two faces and nothing else', () => {
    assert.deepEqual(readScriptedDeal({ dice: [6, 6] }), roll(6, 6));
    for (const bad of [null, {}, { dice: [0, 3] }, { dice: [7, 1] }, { dice: [1] }, { dice: [1, 2, 3] }, { dice: ['1', 2] }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });
});

describe('seven up down rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('publishes a price for every key', async () => {
    const r = await api(server.base, 'GET', '/games/seven_up_down/prices');
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    const labels = r.body.prices.selections.map((s) => s.label);
    assert.deepEqual(labels, KEYS);
    assert.equal(r.body.prices.selections.find((s) => s.label === 'seven').maxMultiplier, '5.7500');
  });

  it('settles the player at the rules and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'sud');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'seven_up_down' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'seven_up_down');
    assert.equal(open.minStake, '10.0000');
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/seven_up_down/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const bets = ['down', 'seven', 'up', 'total_7', 'odd', 'any_double'];
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('total_13')).body.error, 'invalid_selection');
    assert.equal((await place('up', '5.0000')).status, 400, 'below the table minimum');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }
    const proof = await api(server.base, 'GET', `/games/seven_up_down/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('draws a scripted roll once, then rolls from the seed again', async () => {
    const bad = await api(server.base, 'POST', '/__control/seven-up-down', { body: { nextDeal: { dice: [7, 1] } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'sudroll');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'seven_up_down' });
    const set = await api(server.base, 'POST', '/__control/seven-up-down', { body: { nextDeal: { dice: [3, 4] } } });
    assert.equal(set.status, 200);
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'seven_up_down');
    assert.deepEqual(scripted.outcome, roll(3, 4));
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/seven_up_down/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('caps one player\'s bets on a round at 150000 together', async () => {
    const player = await newPlayer(server.base, 'sudcap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'seven_up_down' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'seven_up_down');
    const place = (stake) =>
      api(server.base, 'POST', '/games/seven_up_down/bet', { token: player.accessToken, body: { stake, selection: 'up', roundId: open.roundId } });
    for (let i = 0; i < 3; i++) assert.equal((await place('50000.0000')).status, 200);
    const over = await place('10.0000');
    assert.equal(over.status, 400);
    assert.equal(over.body.error, 'stake_out_of_range');
    s.close();
  });
});

describe('seven up down late answers', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('takes a held bet at once and answers it after the next round opens', async () => {
    const player = await newPlayer(server.base, 'sudlate');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'seven_up_down' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'seven_up_down');
    const held = await api(server.base, 'POST', '/__control/seven-up-down', { body: { holdBetAck: true } });
    assert.equal(held.body.holdBetAck, true);
    const r = await api(server.base, 'POST', '/games/seven_up_down/bet', { token: player.accessToken, body: { stake: '20.0000', selection: 'up', roundId: open.roundId } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.roundId, open.roundId, 'the answer names the round the bet joined');
    const now = await api(server.base, 'POST', '/__control/seven-up-down', { body: {} });
    assert.ok(now.body.roundId > open.roundId, 'answered once the next round had opened');
    assert.equal(now.body.phase, 'open');
    const next = await api(server.base, 'POST', '/games/seven_up_down/bet', { token: player.accessToken, body: { stake: '20.0000', selection: 'up' } });
    assert.equal(next.status, 200, 'taken once: the next answer comes at once');
    s.close();
  });
});
