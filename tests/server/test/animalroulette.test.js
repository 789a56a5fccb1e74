// Animal Roulette: the draw from the round's seed, every key's payout, bet validation, scripted
// draws and the published prices, and whole rounds over "/rt": bots bet under display names, a
// player's bets settle at the rules' payouts, a late bet is refused, a scripted draw is taken once
// (also one without a position) and the published proof replays to the segment.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { KEYS, dealOf, paysOf, readScriptedDeal, readSelection, drawFromFloat } from '../lib/games/animalroulette.js';
import { ANIMAL_GROUP, ANIMAL_RING } from '../public/fair/animal.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'animal_roulette', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150',
  '--drawn-ms', '100', '--settled-ms', '150', '--card-bots', '3'];
const ROUND_BOUND_MS = 8000;

describe('animal roulette rules', () => {
  it('holds twenty segments a group and the counts of the table', () => {
    const count = (pred) => ANIMAL_RING.filter(pred).length;
    assert.deepEqual(['birds', 'grazers', 'hunters'].map((g) => count((a) => ANIMAL_GROUP[a] === g)), [20, 20, 20]);
    assert.deepEqual(['rabbit', 'deer', 'fox', 'panther', 'eagle', 'lion'].map((a) => count((k) => k === a)), [12, 6, 5, 4, 2, 1]);
  });

  it('draws a segment per sixtieth of the float with the ring\'s animal and its group', () => {
    assert.deepEqual(drawFromFloat(0), { position: 0, animal: 'rabbit', group: 'grazers' });
    assert.deepEqual(drawFromFloat(30.5 / 60), { position: 30, animal: 'lion', group: 'hunters' });
    assert.deepEqual(drawFromFloat(0.9999999999), { position: 59, animal: 'pigeon', group: 'birds' });
    assert.deepEqual(dealOf(41, 'cd'.repeat(32)), dealOf(41, 'cd'.repeat(32)));
  });

  const PAYS = [
    { why: 'a common animal', key: 'rabbit', o: { animal: 'rabbit', group: 'grazers' }, pays: 480 },
    { why: 'its group', key: 'grazers', o: { animal: 'rabbit', group: 'grazers' }, pays: 290 },
    { why: 'another group loses', key: 'birds', o: { animal: 'rabbit', group: 'grazers' }, pays: 0 },
    { why: 'a neighbour loses', key: 'pigeon', o: { animal: 'rabbit', group: 'grazers' }, pays: 0 },
    { why: 'the fox', key: 'fox', o: { animal: 'fox', group: 'hunters' }, pays: 1150 },
    { why: 'a rare animal', key: 'tiger', o: { animal: 'tiger', group: 'hunters' }, pays: 5760 },
    { why: 'a draw without a position still settles', key: 'hunters', o: { animal: 'lion', group: 'hunters' }, pays: 290 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${c.key} (${c.why})`, () => assert.equal(paysOf(c.key, c.o), c.pays));
  }

  it('takes the fifteen keys and refuses any other', () => {
    assert.equal(KEYS.length, 15);
    for (const key of KEYS) assert.equal(readSelection(key), key);
    for (const bad of ['Rabbit', 'cat', '', null, 7, { animal: 'rabbit' }, ['rabbit']]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });

  it('reads a scripted segment, or an animal alone, and nothing else', () => {
    assert.deepEqual(readScriptedDeal({ position: 31 }), { position: 31, animal: 'tiger', group: 'hunters' });
    assert.deepEqual(readScriptedDeal({ animal: 'eagle' }), { animal: 'eagle', group: 'birds' });
    for (const bad of [null, {}, { position: 60 }, { position: -1 }, { position: '3' }, { position: 1.5 }, { animal: 'cat' }, { animal: 'birds' }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });
});

describe('animal roulette rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('publishes a price for every key and is enabled in the lobby', async () => {
    const r = await api(server.base, 'GET', '/games/animal_roulette/prices');
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    assert.deepEqual(r.body.prices.selections.map((s) => s.label), KEYS);
    const prices = new Map(r.body.prices.selections.map((s) => [s.label, s.outcomes[0].multiplier]));
    assert.deepEqual(['rabbit', 'lion', 'hunters'].map((k) => prices.get(k)), ['4.8000', '57.6000', '2.9000']);
    const games = (await api(server.base, 'GET', '/games')).body;
    const listed = (Array.isArray(games) ? games : games.games).find((g) => g.slug === 'animal_roulette');
    assert.equal(listed.enabled, true);
  });

  it('settles the player at the rules, refuses a late bet and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'animal');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'animal_roulette' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'animal_roulette');
    assert.deepEqual([open.minStake, open.maxStake], ['10.0000', '5000.0000']);
    const botBet = nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && e.userId === undefined);
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/animal_roulette/bet', { token: player.accessToken, body: { stake, selection } });
    const bets = ['rabbit', 'grazers', 'lion', 'birds'];
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('cat')).body.error, 'invalid_selection');
    assert.equal((await place('rabbit', '5.0000')).status, 400, 'below the table minimum');
    const bot = await botBet;
    assert.ok(bot.displayName.length > 0, 'a bot bets under a display name');
    assert.ok(bot.betCount >= 1);

    await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const late = await place('rabbit');
    assert.equal(late.status, 409);
    assert.equal(late.body.error, 'invalid_state');
    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.animal, ANIMAL_RING[drawn.outcome.position]);
    assert.equal(drawn.outcome.group, ANIMAL_GROUP[drawn.outcome.animal]);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }
    const proof = await api(server.base, 'GET', `/games/animal_roulette/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('draws a scripted segment once, and an animal without a position when asked', async () => {
    const bad = await api(server.base, 'POST', '/__control/animal-roulette', { body: { nextDeal: { position: 60 } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'animalpin');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'animal_roulette' });
    const set = await api(server.base, 'POST', '/__control/animal-roulette', { body: { nextDeal: { position: 30 } } });
    assert.equal(set.status, 200);
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'animal_roulette');
    assert.deepEqual(scripted.outcome, { position: 30, animal: 'lion', group: 'hunters' });
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/animal_roulette/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');

    await api(server.base, 'POST', '/__control/animal-roulette', { body: { nextDeal: { animal: 'eagle' } } });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId > next.roundId);
    const placed = await api(server.base, 'POST', '/games/animal_roulette/bet', { token: player.accessToken, body: { stake: '10.0000', selection: 'eagle' } });
    assert.equal(placed.status, 200);
    const noPosition = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.deepEqual(noPosition.outcome, { animal: 'eagle', group: 'birds' });
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets[0].payout, '288.0000');
    s.close();
  });

  it('keeps the round id on a demo bet\'s history row', async () => {
    const session = (await api(server.base, 'POST', '/demo/session', { body: {} })).body;
    const headers = { 'x-demo-session': session.sessionId };
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'animal_roulette' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'animal_roulette');
    const placed = await api(server.base, 'POST', '/demo/games/animal_roulette/bet', { headers, body: { stake: '10.0000', selection: 'hunters' } });
    assert.equal(placed.status, 200, JSON.stringify(placed.body));
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const history = (await api(server.base, 'GET', '/demo/bets', { headers })).body;
    const row = history.bets.find((b) => b.betId === placed.body.betId);
    assert.equal(row.gameSlug, 'animal_roulette');
    assert.equal(row.roundId, open.roundId);
    assert.ok(['won', 'lost'].includes(row.status));
    s.close();
  });
});
