// The fish arena through the running server: what "/__control/arena" scripts (fish, shot
// outcomes, held acknowledgements, a refused leave, an ended session, a dropped link) as a
// client meets it on "/arena", and real shots replayed by the verifier page's own modules from
// the revealed seed.

import assert from 'node:assert/strict';
import { webcrypto } from 'node:crypto';
import { after, before, beforeEach, describe, it } from 'node:test';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';
import { subtleHmac } from '../public/fair/stream.js';
import { recompute } from '../public/fair/verify.js';
import { outcomeRows } from '../public/fair/show.js';

const hmac = subtleHmac(webcrypto.subtle);

let server;
const sockets = [];
before(async () => {
  // Ticks far apart: the fish in the tank are the ones a test puts there.
  server = await startServer(['--spawn-ms', '60000', '--shot-cooldown-ms', '0']);
});
after(async () => {
  for (const s of sockets) s.close();
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(server.base, 'POST', '/__control/arena', { body });
beforeEach(async () => {
  assert.equal((await control({ reset: true, autoSpawn: false, botsFire: false })).status, 200);
});

async function player(name) {
  const p = await newPlayer(server.base, name);
  const s = connect(server.base, '/arena', p.accessToken);
  sockets.push(s);
  await connected(s);
  const call = (event, body = {}) => s.timeout(3000).emitWithAck(event, body);
  return { ...p, s, call };
}

async function joined(name) {
  const me = await player(name);
  const view = await me.call('arena.join', { gameSlug: 'fish_shooting', level: 'low' });
  assert.equal(view.ok, true, JSON.stringify(view));
  return { ...me, view: view.data, arenaId: view.data.arena.arenaId };
}

const spawn = async (arenaId, fish) => {
  const r = await control({ arenaId, spawn: fish });
  assert.equal(r.status, 200, JSON.stringify(r.body));
  return r.body.spawned;
};

describe('the arena control', () => {
  it('scripts the fish of the next arena and the next shots\' outcomes', async () => {
    const scripted = await control({ spawn: [{ key: 'kraken', lane: 4, heading: -1, lifeMs: 50000 }, { key: 'clownfish' }], nextShots: [true, false] });
    assert.deepEqual([scripted.body.pendingSpawns, scripted.body.nextShots], [2, [true, false]]);
    const me = await joined('scripted');
    const targets = me.view.arena.targets;
    assert.deepEqual(targets.map((t) => [t.key, t.type, t.multiple, t.path.lane, t.path.heading]), [['kraken', 8, 200, 4, -1], ['clownfish', 0, 2, 0, 1]]);
    assert.equal(targets[0].expireAt - targets[0].spawnedAt, 50000);
    assert.equal(Date.parse(me.view.arena.serverTime) >= targets[0].spawnedAt, true, 'the view carries the server\'s time');
    const killed = nextEvent(me.s, 'fish.killed');
    const hit = await me.call('arena.fire', { arenaId: me.arenaId, targetId: targets[0].id, power: 1 });
    assert.deepEqual([hit.data.result.killed, hit.data.result.payout, hit.data.result.scripted], [true, '20.0000', true]);
    assert.deepEqual(await killed.then((k) => [k.targetId, k.seatIndex, k.targetType, k.multiple]), [targets[0].id, me.view.seatIndex, 8, 200]);
    const miss = await me.call('arena.fire', { arenaId: me.arenaId, targetId: targets[1].id, power: 1 });
    assert.equal(miss.data.result.killed, false);
    assert.equal((await me.call('arena.leave')).data.payout, '69.8000');
  });

  it('refuses a body it cannot use, changing nothing', async () => {
    const cases = [
      [{ spawn: [{ key: 'whale' }] }, 'spawn'],
      [{ spawn: [{ key: 'shark', lane: 6 }] }, 'spawn'],
      [{ spawn: [{ key: 'shark', heading: 0 }] }, 'spawn'],
      [{ spawn: { key: 'shark' } }, 'spawn'],
      [{ nextShots: [1] }, 'nextShots'],
      [{ holdAckMs: -1 }, 'holdAckMs'],
      [{ holdAckEvent: 'arena.dance' }, 'holdAckEvent'],
      [{ refuseLeave: 'Not A Code' }, 'refuseLeave'],
      [{ endSession: 'left' }, 'endSession'],
      [{ dropAfter: { event: 'round.open' } }, 'dropAfter'],
      [{ botsFire: 'yes', holdAckMs: 100 }, 'botsFire'],
    ];
    for (const [body, field] of cases) {
      const r = await control(body);
      assert.equal(r.status, 400, JSON.stringify(body));
      assert.deepEqual(Object.keys(r.body.issues.fieldErrors), [field], JSON.stringify(body));
    }
    const unchanged = (await control({})).body;
    assert.deepEqual([unchanged.holdAckMs, unchanged.botsFire, unchanged.nextShots], [0, false, []]);
    assert.equal((await control({ arenaId: 987654 })).status, 409);
  });

  it('holds an acknowledgement while the shot itself is played at once', async () => {
    const me = await joined('held');
    const [fish] = await spawn(me.arenaId, [{ key: 'turtle', lifeMs: 50000 }]);
    await control({ holdAckMs: 300, holdAckEvent: 'arena.fire' });
    const order = [];
    me.s.once('shot.result', () => order.push('shot pushed'));
    const fired = me.call('arena.fire', { arenaId: me.arenaId, targetId: fish.id, power: 1 }).then((ack) => { order.push('fire answered'); return ack; });
    // A call sent after the shot, not held, overtakes its answer; the shot is already in it.
    const view = await me.call('arena.resync', { arenaId: me.arenaId });
    order.push('resync answered');
    assert.equal(view.data.session.shots, 1);
    assert.equal((await fired).data.result.priced, true);
    assert.deepEqual(order, ['shot pushed', 'resync answered', 'fire answered']);
    await control({ holdAckMs: 0 });
    await me.call('arena.leave');
  });

  it('refuses one leave and keeps the session, then lets it go', async () => {
    const me = await joined('refused');
    await control({ refuseLeave: 'arena_busy' });
    const refused = await me.call('arena.leave');
    assert.deepEqual([refused.ok, refused.error, typeof refused.message], [false, 'arena_busy', 'string']);
    const still = await me.call('arena.resync', { arenaId: me.arenaId });
    assert.equal(still.data.session.credit, '50.0000');
    const left = await me.call('arena.leave');
    assert.deepEqual([left.ok, left.data.payout], [true, '50.0000']);
  });

  it('ends a session for the arena and settles it to the wallet', async () => {
    const me = await joined('ended');
    const settled = nextEvent(me.s, 'session.settled');
    const paid = nextEvent(me.s, 'balance.changed');
    const r = await control({ endSession: 'arena_closed', arenaId: me.arenaId });
    assert.equal(r.body.settled.find((x) => x.sessionId === me.view.session.sessionId)?.reason, 'arena_closed');
    assert.deepEqual(await settled.then((x) => [x.reason, x.payout, x.buyIn]), ['arena_closed', '50.0000', '50.0000']);
    assert.equal((await paid).delta, '50.0000');
    const gone = await me.call('arena.resync', {});
    assert.deepEqual([gone.ok, gone.error], [false, 'arena_not_found']);
    const wallet = await api(server.base, 'GET', '/wallet/balance', { token: me.accessToken });
    assert.equal(wallet.body.balance, (await paid).balance);
  });

  it('sends no more of the tank to a player whose session the arena ended', async () => {
    const gone = await joined('idled');
    const stays = await player('watcher');
    assert.equal((await stays.call('arena.watch', { arenaId: gone.arenaId })).ok, true);
    const settled = nextEvent(gone.s, 'session.settled');
    const r = await control({ endSession: 'idle', arenaId: gone.arenaId });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    await settled;
    const seen = [];
    gone.s.on('fish.spawned', (e) => seen.push(e));
    const reached = nextEvent(stays.s, 'fish.spawned');
    await spawn(gone.arenaId, [{ key: 'shark', lifeMs: 50000 }]);
    await reached;
    // One more round trip on the settled player's link, so a push meant for it has arrived.
    await gone.call('arena.resync', {});
    assert.deepEqual(seen, []);
  });

  it('drops the link just after a named push', async () => {
    const me = await joined('dropped');
    const [fish] = await spawn(me.arenaId, [{ key: 'shark', lifeMs: 50000 }]);
    await control({ nextShots: [true], dropAfter: { event: 'fish.killed' } });
    const order = [];
    me.s.on('fish.killed', () => order.push('killed'));
    const gone = new Promise((resolve) => me.s.once('disconnect', () => { order.push('dropped'); resolve(); }));
    me.s.emit('arena.fire', { arenaId: me.arenaId, targetId: fish.id, power: 1 }, () => {});
    await gone;
    assert.deepEqual(order, ['killed', 'dropped']);
    // The session outlives the link, as a reconnecting client expects.
    const again = connect(server.base, '/arena', me.accessToken);
    sockets.push(again);
    await connected(again);
    const resynced = await again.timeout(3000).emitWithAck('arena.resync', { arenaId: me.arenaId });
    assert.equal(resynced.data.session.kills, 1);
    await again.timeout(3000).emitWithAck('arena.leave', {});
  });
});

describe('the verifier replays arena shots', () => {
  it('recomputes each real shot from the revealed seed, species by species', async () => {
    const me = await joined('verified');
    const seeds = (await api(server.base, 'GET', '/fairness/seeds', { token: me.accessToken })).body;
    const keys = ['clownfish', 'angelfish', 'pufferfish', 'turtle', 'swordfish', 'manta_ray', 'shark', 'golden_dragon', 'kraken'];
    const fish = await spawn(me.arenaId, [...keys, ...keys].map((key) => ({ key, lifeMs: 50000 })));
    const shots = [];
    for (const t of fish) {
      const r = await me.call('arena.fire', { arenaId: me.arenaId, targetId: t.id, power: 1 });
      assert.equal(r.data.result.priced, true, JSON.stringify(r.data.result));
      shots.push({ key: t.key, result: r.data.result });
    }
    await me.call('arena.leave');
    const { revealed } = (await api(server.base, 'POST', '/fairness/seeds/rotate', { token: me.accessToken, body: {} })).body;
    assert.equal(revealed.serverSeedHash, seeds.serverSeedHash);
    assert.deepEqual(shots.map((x) => x.result.fairness.nonce), shots.map((_, i) => seeds.nonce + i), 'one nonce a shot, in order');
    for (const { key, result } of shots) {
      assert.equal(result.fairness.seedHash, seeds.serverSeedHash);
      const done = await recompute(hmac, 'fish_shooting', { serverSeed: revealed.serverSeed, clientSeed: result.fairness.clientSeed, nonce: result.fairness.nonce });
      const replayed = done.outcome.kills.find((k) => k.key === key);
      assert.equal(replayed.killed, result.killed, `${key} at nonce ${result.fairness.nonce}`);
      const rows = outcomeRows('fish_shooting', done.outcome);
      assert.equal(rows.length, 1 + keys.length);
      assert.ok(rows.some(([label, said]) => label.startsWith(replayed.name) && said === (result.killed ? 'killed' : 'missed')));
    }
  });
});
