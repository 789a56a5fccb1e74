// Spin Wheel: the draw from the round's seed, each ring's pay by its tier, ring validation, the
// scripted draws (with and without a position on the wheel), the published prices, and whole
// rounds over "/rt": bots fill the table, a player's ring bets settle at their tiers, a late bet
// is refused, a held answer comes after the next open, and demo bets land in the demo history
// with their round ids.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { RINGS, TIER_PAYS, dealOf, drawOfFloat, paysAt, paysOf, prices, readScriptedDeal, readSelection } from '../lib/games/spinwheel.js';
import { SPIN_WHEEL_RIMS, spinWheelTiers } from '../public/fair/spinwheel.js';
import { outcomeOf } from '../public/fair/games.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'spin_wheel', '--guest-namespaces', '/rt', '--start-balance', '20000.0000',
  '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150', '--demo-session-limit', '0'];
const ROUND_BOUND_MS = 8000;
const at = (position) => ({ position, tiers: spinWheelTiers(position) });

describe('spin wheel rules', () => {
  it('draws one of 50 positions from float 0 with every ring\'s tier, the verifier\'s way', () => {
    assert.deepEqual(drawOfFloat(0), at(0));
    assert.deepEqual(drawOfFloat(0.999999), at(49));
    assert.deepEqual(drawOfFloat(0.47), at(23));
    assert.deepEqual(outcomeOf('spin_wheel', [0.5]), at(25));
    const a = dealOf(41, 'ab'.repeat(32));
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), a);
    assert.deepEqual(a.tiers, spinWheelTiers(a.position));
  });

  const PAYS = [
    { why: 'calm at its one top tier', ring: 'calm', o: at(23), pays: 350 },
    { why: 'calm under the stake', ring: 'calm', o: at(1), pays: 50 },
    { why: 'calm blank', ring: 'calm', o: at(6), pays: 0 },
    { why: 'steady top', ring: 'steady', o: at(25), pays: 750 },
    { why: 'steady blank', ring: 'steady', o: at(1), pays: 0 },
    { why: 'wild top', ring: 'wild', o: at(30), pays: 1500 },
    { why: 'wild 12x', ring: 'wild', o: at(25), pays: 1200 },
    { why: 'wild blank', ring: 'wild', o: at(29), pays: 0 },
    { why: 'the tier key pays, not the position', ring: 'wild', o: { position: 29, tiers: { calm: 'calm_0', steady: 'steady_0', wild: 'wild_2' } }, pays: 400 },
    { why: 'an outcome without a position pays its tiers', ring: 'steady', o: { tiers: { calm: 'calm_0', steady: 'steady_3', wild: 'wild_0' } }, pays: 300 },
    { why: 'a key of another ring pays nothing', ring: 'calm', o: { tiers: { calm: 'wild_1' } }, pays: 0 },
    { why: 'a tier past the ring pays nothing', ring: 'steady', o: { tiers: { steady: 'steady_5' } }, pays: 0 },
    { why: 'no outcome pays nothing', ring: 'calm', o: null, pays: 0 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${c.ring} (${c.why})`, () => assert.equal(paysOf(c.ring, c.o), c.pays));
  }

  it('pays each ring its tier at every position', () => {
    for (const ring of RINGS) {
      for (let p = 0; p < 50; p++) assert.equal(paysOf(ring, at(p)), TIER_PAYS[ring][SPIN_WHEEL_RIMS[ring][p]], `${ring} ${p}`);
      assert.equal(Array.from({ length: 50 }, (_, p) => paysAt(ring, p)).reduce((a, b) => a + b, 0), 4850, `${ring} adds to 48.50`);
    }
  });

  it('takes the three ring keys and refuses any other', () => {
    for (const ring of RINGS) assert.equal(readSelection(ring), ring);
    for (const bad of ['Calm', 'WILD', 'calm_1', '', null, 3, { ring: 'calm' }, ['wild']]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', JSON.stringify(bad));
    }
  });

  it('reads a scripted draw on the wheel, or one off it that names every tier', () => {
    assert.deepEqual(readScriptedDeal({ position: 13 }), at(13));
    const tiers = { calm: 'calm_5', steady: 'steady_4', wild: 'wild_4' };
    assert.deepEqual(readScriptedDeal({ tiers }), { tiers });
    assert.deepEqual(readScriptedDeal({ position: 77, tiers }), { position: 77, tiers });
    assert.deepEqual(readScriptedDeal({ position: 2, tiers }), { position: 2, tiers }, 'tiers given override the rim');
    for (const bad of [null, {}, [], { position: 50 }, { position: -1 }, { position: 1.5 }, { position: '3' },
      { tiers: { calm: 'calm_1', steady: 'steady_1' } }, { tiers: { ...tiers, wild: 'wild_9' } }, { tiers: { ...tiers, calm: 'steady_1' } }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });

  it('publishes each ring\'s maximum and every tier it lands on', () => {
    const published = prices();
    assert.deepEqual(published.map((p) => p.label), ['calm', 'steady', 'wild']);
    assert.deepEqual(published.map((p) => p.maxMultiplier), ['3.5000', '7.5000', '15.0000']);
    assert.deepEqual(published[1].outcomes, [
      { key: 'steady_0', multiplier: '0.0000' }, { key: 'steady_1', multiplier: '1.5000' }, { key: 'steady_2', multiplier: '2.0000' },
      { key: 'steady_3', multiplier: '3.0000' }, { key: 'steady_4', multiplier: '7.5000' }]);
  });
});

describe('spin wheel rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  const subscribed = async (token) => {
    const s = connect(server.base, '/rt', token);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'spin_wheel' });
    assert.equal(ack.ok, true, JSON.stringify(ack));
    return s;
  };

  it('publishes the prices on its route', async () => {
    const r = await api(server.base, 'GET', '/games/spin_wheel/prices');
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    assert.deepEqual(r.body.prices.selections, prices());
  });

  it('opens with its limits, settles every ring by its tier and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'sw');
    const s = await subscribed(player.accessToken);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'spin_wheel');
    assert.deepEqual([open.minStake, open.maxStake], ['10.0000', '5000.0000']);
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/spin_wheel/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    for (const selection of ['calm', 'steady', 'wild', 'wild']) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('Calm')).body.error, 'invalid_selection');
    assert.equal((await place('calm', '5.0000')).status, 400, 'below the minimum');
    assert.equal((await place('calm', '5000.0100')).status, 400, 'above the maximum');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.deepEqual(drawn.outcome.tiers, spinWheelTiers(drawn.outcome.position));
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, 4);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }
    const proof = await api(server.base, 'GET', `/games/spin_wheel/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('draws a scripted draw once, also one without a position, then from the seed again', async () => {
    const bad = await api(server.base, 'POST', '/__control/spin-wheel', { body: { nextDeal: { position: 50 } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'swdeal');
    const s = await subscribed(player.accessToken);
    const tiers = { calm: 'calm_5', steady: 'steady_0', wild: 'wild_4' };
    // Pinned once the round opened, so its own draw takes the script and not an earlier round's.
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'spin_wheel');
    const set = await api(server.base, 'POST', '/__control/spin-wheel', { body: { nextDeal: { tiers } } });
    assert.equal(set.status, 200);
    const r = await api(server.base, 'POST', '/games/spin_wheel/bet', { token: player.accessToken, body: { stake: '10.0000', selection: 'wild', roundId: open.roundId } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.deepEqual(scripted.outcome, { tiers });
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets[0].payout, '150.0000', 'a draw off the wheel still pays by its tiers');
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/spin_wheel/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('refuses a bet that arrives after the lock', async () => {
    const player = await newPlayer(server.base, 'swlate');
    const s = await subscribed(player.accessToken);
    const locked = await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.gameSlug === 'spin_wheel');
    const r = await api(server.base, 'POST', '/games/spin_wheel/bet', { token: player.accessToken, body: { stake: '10.0000', selection: 'calm' } });
    assert.equal(r.status, 409);
    assert.equal(r.body.error, 'invalid_state');
    assert.ok(locked.roundId > 0);
    s.close();
  });

  it('holds a bet\'s answer until the next round opens, the bet booked on its own round', async () => {
    const player = await newPlayer(server.base, 'swhold');
    const s = await subscribed(player.accessToken);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'spin_wheel');
    const set = await api(server.base, 'POST', '/__control/round-table', { body: { slug: 'spin_wheel', holdBetAck: true } });
    assert.equal(set.body.holdBetAck, true);
    const answer = await api(server.base, 'POST', '/games/spin_wheel/bet', {
      token: player.accessToken, body: { stake: '10.0000', selection: 'steady', roundId: open.roundId },
    });
    const now = await api(server.base, 'POST', '/__control/spin-wheel', { body: {} });
    assert.ok(now.body.roundId > open.roundId, 'the answer came after the next round opened');
    assert.equal(answer.status, 200);
    assert.equal(answer.body.roundId, open.roundId);
    s.close();
  });

  it('fills the table with named bots whose bets raise the count', async () => {
    const s = await subscribed();
    const bet = await nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'spin_wheel');
    assert.ok(bet.betCount >= 1);
    assert.ok(bet.displayName, 'a bot is named on the table');
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'spin_wheel' });
    assert.ok(ack.betCount >= 1);
    assert.ok(ack.bets.every((b) => b.displayName), 'the snapshot names its bettors');
    s.close();
  });

  it('settles demo bets into the demo history with their round ids', async () => {
    const open0 = await api(server.base, 'POST', '/demo/session', { body: {} });
    assert.equal(open0.status, 201);
    const headers = { 'x-demo-session': open0.body.sessionId };
    const s = await subscribed();
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'spin_wheel');
    for (const selection of ['calm', 'wild']) {
      const r = await api(server.base, 'POST', '/demo/games/spin_wheel/bet', { headers, body: { stake: '20.0000', selection, roundId: open.roundId } });
      assert.equal(r.status, 200, JSON.stringify(r.body));
    }
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const history = await api(server.base, 'GET', '/demo/bets', { headers });
    const mine = history.body.bets.filter((b) => b.gameSlug === 'spin_wheel');
    assert.equal(mine.length, 2);
    for (const bet of mine) {
      assert.equal(bet.roundId, open.roundId);
      assert.equal(bet.payout, (20 * paysOf(bet.selection, settled.outcome) / 100).toFixed(4), bet.selection);
      assert.ok(['won', 'lost'].includes(bet.status));
    }
    s.close();
  });
});
