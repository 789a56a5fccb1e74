// Sic Bo: the roll from the round's seed, every kind of key's payout, bet validation and the
// round-total cap, the published prices, and whole rounds over "/rt": bots fill the table, a
// player's bets settle at the pay table, a scripted roll is taken once and the published proof
// replays to the dice.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { BOARD_KEYS, dealOf, paysOf, readScriptedDeal, readSelection } from '../lib/games/sicbo.js';
import { sicBoOutcome } from '../public/fair/sicbo.js';
import { outcomeOf } from '../public/fair/games.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'sic_bo', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;
const roll = (a, b, c) => sicBoOutcome([a, b, c]);

describe('sic bo rules', () => {
  it('rolls the same dice for the same seed, the verifier\'s way', () => {
    const a = dealOf(41, 'ab'.repeat(32));
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), a);
    assert.equal(a.total, a.dice[0] + a.dice[1] + a.dice[2]);
    assert.deepEqual(outcomeOf('sic_bo', [0.1, 0.5, 0.99]), roll(1, 4, 6));
  });

  const PAYS = [
    { why: 'small on ten', key: 'small', o: roll(2, 3, 5), pays: 200 },
    { why: 'small loses on a small triple', key: 'small', o: roll(2, 2, 2), pays: 0 },
    { why: 'big on eleven', key: 'big', o: roll(6, 4, 1), pays: 200 },
    { why: 'big loses on a big triple', key: 'big', o: roll(5, 5, 5), pays: 0 },
    { why: 'odd on eleven', key: 'odd', o: roll(6, 4, 1), pays: 200 },
    { why: 'even loses on a triple', key: 'even', o: roll(4, 4, 4), pays: 0 },
    { why: 'any triple', key: 'any_triple', o: roll(3, 3, 3), pays: 3100 },
    { why: 'the named triple', key: 'triple_3', o: roll(3, 3, 3), pays: 18100 },
    { why: 'another triple', key: 'triple_4', o: roll(3, 3, 3), pays: 0 },
    { why: 'a pair inside a triple', key: 'double_3', o: roll(3, 3, 3), pays: 1200 },
    { why: 'a pair', key: 'double_6', o: roll(6, 1, 6), pays: 1200 },
    { why: 'no pair', key: 'double_6', o: roll(6, 1, 5), pays: 0 },
    { why: 'a combo in any order', key: 'combo_2_5', o: roll(5, 1, 2), pays: 600 },
    { why: 'half a combo', key: 'combo_2_5', o: roll(5, 5, 1), pays: 0 },
    { why: 'one face once', key: 'face_4', o: roll(4, 1, 2), pays: 200 },
    { why: 'one face twice', key: 'face_4', o: roll(4, 1, 4), pays: 300 },
    { why: 'one face three times', key: 'face_4', o: roll(4, 4, 4), pays: 400 },
    { why: 'a face not shown', key: 'face_4', o: roll(1, 2, 3), pays: 0 },
    { why: 'total four', key: 'total_4', o: roll(1, 1, 2), pays: 6100 },
    { why: 'total seventeen pays as four', key: 'total_17', o: roll(6, 6, 5), pays: 6100 },
    { why: 'total ten', key: 'total_10', o: roll(1, 4, 5), pays: 700 },
    { why: 'a total counts its triple', key: 'total_9', o: roll(3, 3, 3), pays: 700 },
    { why: 'another total', key: 'total_11', o: roll(1, 4, 5), pays: 0 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${c.key} (${c.why})`, () => assert.equal(paysOf(c.key, c.o), c.pays));
  }

  it('takes the 52 board keys and refuses any other', () => {
    for (const key of BOARD_KEYS) assert.equal(readSelection(key), key);
    for (const bad of ['total_3', 'total_18', 'combo_1_1', 'combo_2_1', 'face_7', 'SMALL', '', null, { key: 'small' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });

  it('reads a scripted roll of three faces only', () => {
    assert.deepEqual(readScriptedDeal({ dice: [6, 6, 6] }), { dice: [6, 6, 6], total: 18, triple: true });
    for (const bad of [null, {}, { dice: [1, 2] }, { dice: [0, 2, 3] }, { dice: [1, 2, 7] }, { dice: [1.5, 2, 3] }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });
});

describe('sic bo rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('publishes every key\'s highest multiplier', async () => {
    const r = await api(server.base, 'GET', '/games/sic_bo/prices');
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    const byLabel = Object.fromEntries(r.body.prices.selections.map((s) => [s.label, s.maxMultiplier]));
    assert.equal(Object.keys(byLabel).length, 52);
    assert.equal(byLabel.small, '2.0000');
    assert.equal(byLabel.triple_6, '181.0000');
    assert.equal(byLabel.face_1, '4.0000');
    assert.equal(byLabel.total_16, '31.0000');
  });

  it('opens with the table limits, settles the player at the pay table and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'sb');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'sic_bo' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'sic_bo');
    assert.equal(open.minStake, '10.0000');
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/sic_bo/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const bets = ['small', 'big', 'any_triple', 'total_10', 'double_2', 'combo_1_6', 'face_3'];
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('total_3')).body.error, 'invalid_selection');
    assert.equal((await place('small', '5.0000')).status, 400, 'below the table minimum');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.dice.length, 3);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }
    const proof = await api(server.base, 'GET', `/games/sic_bo/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('rolls a scripted roll once, then from the seed again', async () => {
    const bad = await api(server.base, 'POST', '/__control/sic-bo', { body: { nextDeal: { dice: [1, 2] } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'sbdeal');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'sic_bo' });
    const set = await api(server.base, 'POST', '/__control/sic-bo', { body: { nextDeal: { dice: [6, 6, 6] } } });
    assert.equal(set.status, 200);
    assert.equal(set.body.nextDeal.triple, true);
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'sic_bo');
    assert.deepEqual(scripted.outcome, roll(6, 6, 6));
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/sic_bo/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('holds a bet\'s answer until the next round opens, the bet booked on its own round', async () => {
    const player = await newPlayer(server.base, 'sblate');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'sic_bo' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'sic_bo');
    const set = await api(server.base, 'POST', '/__control/sic-bo', { body: { holdBetAnswer: true } });
    assert.equal(set.body.holdBetAnswer, true);
    const answer = await api(server.base, 'POST', '/games/sic_bo/bet', {
      token: player.accessToken, body: { stake: '10.0000', selection: 'odd', roundId: open.roundId },
    });
    const now = await api(server.base, 'POST', '/__control/sic-bo', { body: {} });
    assert.ok(now.body.roundId > open.roundId, 'the answer came after the next round opened');
    assert.equal(now.body.holdBetAnswer, false, 'taken once');
    assert.equal(answer.status, 200);
    assert.equal(answer.body.roundId, open.roundId);
    s.close();
  });

  it('drops every link just after the next draw when asked', async () => {
    const bad = await api(server.base, 'POST', '/__control/sic-bo', { body: { dropMidRoll: 'yes' } });
    assert.equal(bad.status, 400);
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'sic_bo' });
    const armed = await api(server.base, 'POST', '/__control/sic-bo', { body: { dropMidRoll: true } });
    assert.equal(armed.body.dropArmed, true);
    const dropped = new Promise((resolve) => s.once('disconnect', resolve));
    await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'sic_bo');
    await dropped;
    s.close();
  });

  it('caps one player\'s bets on a round at 150000 together', async () => {
    const player = await newPlayer(server.base, 'sbcap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'sic_bo' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'sic_bo');
    const place = (stake, selection = 'big') =>
      api(server.base, 'POST', '/games/sic_bo/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    for (const key of ['big', 'small', 'odd']) assert.equal((await place('50000.0000', key)).status, 200);
    const over = await place('10.0000', 'even');
    assert.equal(over.status, 400);
    assert.equal(over.body.error, 'stake_out_of_range');
    s.close();
  });

  it('fills the table with bots whose bets raise the count', async () => {
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'sic_bo' });
    const bet = await nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'sic_bo');
    assert.ok(bet.betCount >= 1);
    assert.ok(bet.displayName, 'a bot is named on the table');
    assert.ok(!('userId' in bet) || bet.userId === undefined, 'a bot is nobody\'s own bet');
    s.close();
  });
});
