// The fish arena's engine on a manual clock: the species as the client indexes them, a shot's
// price and every refusal, the kill drawn from the player's seed pair at the edge's chance,
// spawns and expiry by the arena's time, the bots, and each way a session settles.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Arenas } from '../lib/games/arenas.js';
import { ARENA_LEVELS } from '../lib/games/catalogue.js';
import { floatAt, pinSeeds, seedsOf } from '../lib/games/fairness.js';
import { Hub } from '../lib/hub.js';
import { formatMoney, money } from '../lib/money.js';
import { parseOptions } from '../lib/options.js';
import { Rng } from '../lib/rng.js';
import { State } from '../lib/state.js';
import { FISH_EDGE_BPS, FISH_SPECIES, killsFish } from '../public/fair/fish.js';

const START = Date.UTC(2027, 0, 1, 12, 0, 0);
const SEED = 'fa'.repeat(32);

// One arena engine, its pushes recorded, bots and random spawns off unless a test wants them.
function world({ levels, balance = '1000.0000', bots = false, autoSpawn = false } = {}) {
  const options = parseOptions([]);
  const state = new State(options);
  const pushes = [];
  const hub = new Hub();
  hub.deliver = ({ room }, event, payload) => pushes.push({ room, event, payload });
  hub.release = ({ room }, left) => pushes.push({ room, event: 'parted', payload: left });
  let now = START;
  const arenas = new Arenas({ options, rng: new Rng(11), state, hub, clock: () => now, manual: true, ...(levels ? { levels } : {}) });
  arenas.controls.botsFire = bots;
  arenas.controls.autoSpawn = autoSpawn;
  let n = 0;
  const player = (b = balance) => {
    const p = state.createPlayer({ username: `fish${++n}`, password: 'secret123', balance: b });
    pinSeeds(p, SEED, `client${n}`);
    return p;
  };
  const species = (key) => FISH_SPECIES.find((s) => s.key === key);
  return {
    options, state, arenas, pushes, player,
    advance: (ms) => { now += ms; },
    now: () => now,
    arenaOf: (p) => arenas.sessionOf(p.id).arena,
    spawn: (a, key, extra = {}) => arenas.spawn(a, [{ species: species(key), lane: 0, heading: 1, ...extra }])[0],
    events: (name) => pushes.filter((x) => x.event === name).map((x) => x.payload),
    wallet: (p) => formatMoney(state.balance(p)),
  };
}

// The player's next shot float, as the arena will draw it.
const nextFloat = (p) => floatAt(seedsOf(p).serverSeed, seedsOf(p).clientSeed, seedsOf(p).nonce);

// Moves the player's nonce on to the first float that passes `test`.
function seekNonce(p, test) {
  const seeds = seedsOf(p);
  for (let i = 0; i < 5000; i++, seeds.nonce++) if (test(nextFloat(p))) return;
  throw new Error('no such float in 5000 nonces');
}

describe('fish species on the wire', () => {
  it('sends each species with the client\'s index as its type, its key and multiple', () => {
    const w = world();
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    const expected = [
      ['clownfish', 0, 2], ['angelfish', 1, 3], ['pufferfish', 2, 5], ['turtle', 3, 8], ['swordfish', 4, 12],
      ['manta_ray', 5, 20], ['shark', 6, 40], ['golden_dragon', 7, 100], ['kraken', 8, 200],
    ];
    const sent = expected.map(([key]) => w.spawn(a, key));
    assert.deepEqual(sent.map((t) => [t.key, t.type, t.multiple]), expected);
    const pushed = w.events('fish.spawned').flatMap((e) => e.targets);
    assert.deepEqual(pushed.map((t) => [t.key, t.type, t.multiple]), expected);
  });

  it('keeps every level at the edge the verifier page replays with', () => {
    assert.deepEqual(ARENA_LEVELS.map((l) => l.edgeBps), ARENA_LEVELS.map(() => FISH_EDGE_BPS));
  });
});

describe('a shot\'s price and refusals', () => {
  it('charges bullet cost × power and spends one nonce', () => {
    const w = world();
    const p = w.player();
    const joined = w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    assert.equal(joined.session.credit, '50.0000');
    assert.equal(w.wallet(p), '950.0000');
    const a = w.arenaOf(p);
    for (const [power, cost] of [[1, '0.1000'], [3, '0.3000'], [10, '1.0000']]) {
      const t = w.spawn(a, 'kraken');
      const before = seedsOf(p).nonce;
      const creditBefore = w.arenas.sessionOf(p.id).session.credit;
      const shot = w.arenas.fire(p, { arenaId: a.id, targetId: t.id, power }).result;
      assert.deepEqual([shot.priced, shot.cost, shot.power, shot.targetType], [true, cost, power, 8]);
      assert.equal(seedsOf(p).nonce, before + 1);
      const expected = creditBefore - money(cost) + (shot.killed ? money(cost) * 200n : 0n);
      assert.equal(shot.credit, formatMoney(expected));
      assert.deepEqual(shot.fairness, { algo: 'hmac-v1', clientSeed: seedsOf(p).clientSeed, seedHash: shot.fairness.seedHash, nonce: before });
      w.advance(w.options.shotCooldownMs);
    }
  });

  it('refuses a shot it cannot price, charging nothing and spending no nonce', () => {
    const capped = [{ ...ARENA_LEVELS[0], level: 'capped', maxPayout: '10.0000' }];
    const cases = [
      ['power 0', () => ({ power: 0 }), 'illegal_action'],
      ['power above the top', () => ({ power: 11 }), 'illegal_action'],
      ['a fractional power', () => ({ power: 2.5 }), 'illegal_action'],
      ['power as text', () => ({ power: '2' }), 'illegal_action'],
      ['a fish never seen', () => ({ targetId: 987654 }), 'target_gone'],
      ['a fish past its expiry', (s) => { s.advance(10000); return {}; }, 'target_gone'],
      ['a fish another cannon killed', (s) => { s.arenas.kill(s.a, s.t, 3); return {}; }, 'claimed_elsewhere'],
      ['credit below the cost', (s) => { s.arenas.sessionOf(s.p.id).session.credit = money('0.2000'); return { power: 3 }; }, 'insufficient_credit'],
      ['a second shot within the cooldown', (s) => { s.fire({ targetId: s.spawn('clownfish').id }); return {}; }, 'too_fast'],
      ['a payout over the level\'s cap on one shot', () => ({}), 'stake_too_large', 'capped'],
    ];
    for (const [name, arrange, reason, level = 'low'] of cases) {
      const w = world({ levels: [...ARENA_LEVELS, ...capped] });
      const p = w.player();
      w.arenas.join(p, { gameSlug: 'fish_shooting', level });
      const a = w.arenaOf(p);
      const t = w.spawn(a, 'kraken', { lifeMs: 5000 });
      const s = {
        ...w, p, a, t,
        spawn: (key) => w.spawn(a, key),
        fire: (extra) => w.arenas.fire(p, { arenaId: a.id, targetId: t.id, power: 1, ...extra }),
      };
      const overrides = arrange(s);
      const nonce = seedsOf(p).nonce;
      const credit = w.arenas.sessionOf(p.id).session.credit;
      const shot = w.arenas.fire(p, { arenaId: a.id, targetId: t.id, power: 1, ...overrides }).result;
      assert.deepEqual([shot.priced, shot.reason, shot.cost, shot.payout], [false, reason, '0.0000', '0.0000'], name);
      assert.equal(seedsOf(p).nonce, nonce, `${name}: no nonce spent`);
      assert.equal(shot.credit, formatMoney(credit), `${name}: nothing charged`);
    }
  });

  it('refuses a buy-in the wallet cannot cover, and a shot with no session or arena', () => {
    const w = world();
    const poor = w.player('10.0000');
    assert.throws(() => w.arenas.join(poor, { gameSlug: 'fish_shooting', level: 'low' }), { code: 'insufficient_funds' });
    assert.equal(w.wallet(poor), '10.0000');
    assert.equal(w.arenas.arenas.size, 0, 'no arena is left open for a refused buy-in');
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    const t = w.spawn(a, 'clownfish');
    const stranger = w.player();
    assert.equal(w.arenas.fire(stranger, { arenaId: a.id, targetId: t.id, power: 1 }).result.reason, 'session_closed');
    assert.throws(() => w.arenas.fire(p, { arenaId: 424242, targetId: t.id, power: 1 }), { code: 'arena_not_found' });
    for (const [body, code] of [[{ gameSlug: 'rummy', level: 'low' }, 'game_unavailable'], [{ gameSlug: 'fish_shooting', level: 'gold' }, 'level_unavailable']]) {
      assert.throws(() => w.arenas.join(stranger, body), { code });
    }
  });
});

describe('the kill', () => {
  it('kills below (1 - edge) / multiple of the player\'s seed float and pays multiple × cost', () => {
    for (const s of FISH_SPECIES) {
      const chance = (10000 - FISH_EDGE_BPS) / 10000 / s.multiple;
      // Both sides of the chance, and for the 2x fish the floats the old 1/multiple rule killed.
      const wanted = [
        ['a kill', (f) => f < chance, true],
        ['a miss', (f) => f >= chance, false],
        ...(s.multiple === 2 ? [['a miss between 0.97/2 and 1/2', (f) => f >= chance && f < 0.5, false]] : []),
      ];
      for (const [what, test, killed] of wanted) {
        const w = world();
        const p = w.player();
        w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'high' });
        const a = w.arenaOf(p);
        const t = w.spawn(a, s.key);
        seekNonce(p, test);
        const shot = w.arenas.fire(p, { arenaId: a.id, targetId: t.id, power: 2 }).result;
        assert.equal(shot.killed, killed, `${s.key}: ${what}`);
        assert.equal(shot.payout, killed ? formatMoney(money('2.0000') * BigInt(s.multiple)) : '0.0000', `${s.key}: ${what}`);
        assert.equal(a.targets.has(t.id), !killed, `${s.key}: a killed fish leaves the tank`);
        const kills = w.events('fish.killed');
        assert.deepEqual(kills.map((k) => [k.targetId, k.seatIndex, k.targetType, k.multiple]),
          killed ? [[t.id, 0, s.type, s.multiple]] : []);
      }
    }
  });

  it('decides at the exact grid boundary the same way for server and page', () => {
    // 0.97 / 2 of the 2^32 grid: float k/2^32 kills while k × 2 × 10000 < 9700 × 2^32.
    const edge = Math.ceil((9700 * 2 ** 32) / 20000);
    assert.equal(killsFish((edge - 1) / 2 ** 32, 2, 300), true);
    assert.equal(killsFish(edge / 2 ** 32, 2, 300), false);
  });
});

describe('fish on lanes, by the arena\'s time', () => {
  it('spawns at the arena\'s time and expires at spawn + life, not before', () => {
    const w = world();
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    const fish = w.arenas.spawn(a, [
      { species: FISH_SPECIES[0], lane: 0, heading: 1, lifeMs: 4000 },
      { species: FISH_SPECIES[6], lane: 5, heading: -1, lifeMs: 9000 },
    ]);
    assert.deepEqual(fish.map((t) => [t.spawnedAt, t.expireAt, t.path.lane, t.path.heading]),
      [[START, START + 4000, 0, 1], [START + 0, START + 9000, 5, -1]]);
    assert.equal(w.arenas.personal(a, p.id).arena.serverTime, new Date(START).toISOString());
    for (const [at, gone] of [[3999, []], [4000, [fish[0].id]], [8999, []], [9000, [fish[1].id]]]) {
      w.advance(START + at - w.now());
      w.pushes.length = 0;
      w.arenas.tick(a);
      assert.deepEqual(w.events('fish.expired').flatMap((e) => e.targetIds), gone, `at +${at} ms`);
      assert.equal(w.arenas.personal(a, p.id).arena.serverTime, new Date(START + at).toISOString());
    }
    assert.equal(a.targets.size, 0);
  });

  it('spawns random fish on lanes 0-5 heading either way, within the tank\'s cap', () => {
    const w = world({ autoSpawn: true });
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    const seen = [];
    for (let i = 0; i < 200; i++) {
      w.arenas.tick(a);
      assert.ok(a.targets.size <= 12, 'no more than twelve fish at once');
      w.advance(w.options.spawnMs);
      w.arenas.sessionOf(p.id).session.lastShotAt = w.now();
    }
    for (const e of w.events('fish.spawned')) seen.push(...e.targets);
    assert.ok(seen.length > 100);
    assert.deepEqual([...new Set(seen.map((t) => t.path.lane))].sort(), [0, 1, 2, 3, 4, 5]);
    assert.deepEqual([...new Set(seen.map((t) => t.path.heading))].sort(), [-1, 1]);
    for (const t of seen) {
      assert.deepEqual([t.key, t.multiple], [FISH_SPECIES[t.type].key, FISH_SPECIES[t.type].multiple]);
      assert.equal(t.expireAt - t.spawnedAt, w.options.spawnMs * 8);
    }
  });
});

describe('bots', () => {
  it('hold cannons, fire at the players\' fish and post their kills with their seat', () => {
    const w = world({ bots: true });
    const p = w.player();
    const joined = w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    assert.deepEqual(joined.arena.seats.map((s) => [s.index, s.occupied, s.isBot]),
      [[0, true, false], [1, false, false], [2, true, true], [3, true, true]]);
    const a = w.arenaOf(p);
    const fish = Array.from({ length: 40 }, () => w.spawn(a, 'clownfish', { lifeMs: 600000 }));
    for (let i = 0; i < 20; i++) w.arenas.tick(a);
    const kills = w.events('fish.killed');
    assert.ok(kills.length > 0, 'the bots killed something');
    assert.deepEqual([...new Set(kills.map((k) => k.seatIndex))].sort(), [2, 3]);
    const killed = fish.find((t) => kills.some((k) => k.targetId === t.id));
    assert.equal(w.arenas.fire(p, { arenaId: a.id, targetId: killed.id, power: 1 }).result.reason, 'claimed_elsewhere');
  });

  it('give a cannon up to a player when the free ones are taken', () => {
    const w = world();
    const players = [w.player(), w.player(), w.player(), w.player(), w.player()];
    const seats = players.map((p) => w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' }));
    assert.deepEqual(seats.map((v) => [v.arena.arenaId, v.seatIndex]), [[1, 0], [1, 1], [1, 2], [1, 3], [2, 0]]);
    assert.ok(seats[3].arena.seats.every((s) => s.occupied && !s.isBot));
  });
});

describe('settlement', () => {
  it('cashes out the credit to the wallet and tells the player', () => {
    const w = world();
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    w.arenas.controls.nextShots = [false, true];
    w.arenas.fire(p, { arenaId: a.id, targetId: w.spawn(a, 'clownfish').id, power: 5 });
    w.advance(100);
    w.arenas.fire(p, { arenaId: a.id, targetId: w.spawn(a, 'angelfish').id, power: 10 });
    // 50 - 0.5 - 1 + 3
    const { payout } = w.arenas.leave(p);
    assert.equal(payout, '51.5000');
    assert.equal(w.wallet(p), '1001.5000');
    assert.deepEqual(w.events('session.settled'), [{
      arenaId: a.id, sessionId: 1, reason: 'left', buyIn: '50.0000', wagered: '1.5000', won: '3.0000', payout: '51.5000', shots: 2, kills: 1,
    }]);
    assert.equal(a.seats[0].occupied, false);
    assert.throws(() => w.arenas.resync(p, {}), { code: 'arena_not_found' });
  });

  it('keeps the session when a leave is refused, and lets the next leave go', () => {
    const w = world();
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    w.arenas.controls.refuseLeave = 'arena_busy';
    assert.throws(() => w.arenas.leave(p), { code: 'arena_busy' });
    assert.equal(w.arenas.resync(p, {}).session.credit, '50.0000');
    assert.equal(w.wallet(p), '950.0000');
    assert.equal(w.arenas.leave(p).payout, '50.0000');
  });

  it('settles a session the arena ends, paying its credit', () => {
    const cases = [
      ['spent_out', (s) => { s.session.credit = money('0.0900'); s.tick(); }, '0.0900'],
      ['idle', (s) => { s.advance(120000); s.tick(); }, '50.0000'],
      ['disconnected', (s) => { s.arenas.presence(s.p.id, false); s.advance(30000); s.tick(); }, '50.0000'],
      ['arena_closed', (s) => { s.arenas.endSessions('arena_closed'); }, '50.0000'],
    ];
    for (const [reason, end, payout] of cases) {
      const w = world();
      const p = w.player();
      w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
      const a = w.arenaOf(p);
      end({ ...w, p, a, session: w.arenas.sessionOf(p.id).session, tick: () => w.arenas.tick(a) });
      const settled = w.events('session.settled');
      assert.deepEqual(settled.map((x) => [x.reason, x.payout, x.buyIn]), [[reason, payout, '50.0000']], reason);
      assert.equal(w.wallet(p), formatMoney(money('950.0000') + money(payout)), reason);
      assert.equal(w.arenas.sessionOf(p.id), null, reason);
      assert.equal(w.events('arena.left').length, 1, `${reason}: the tank hears of it`);
      assert.deepEqual(w.pushes.filter((x) => x.event === 'parted').map((x) => [x.room, x.payload]),
        [[`user:${p.id}`, `arena:${a.id}`]], `${reason}: the player leaves the tank's room`);
    }
  });

  it('brings no fish and fires no bot in the beat that settled the last session', () => {
    const w = world({ bots: true, autoSpawn: true });
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    w.spawn(a, 'clownfish');
    w.pushes.length = 0;
    w.advance(120000);
    w.arenas.tick(a);
    assert.deepEqual(w.events('session.settled').map((x) => x.reason), ['idle']);
    const after = w.pushes.slice(w.pushes.findIndex((x) => x.event === 'session.settled'));
    assert.deepEqual(after.filter((x) => x.event === 'fish.spawned' || x.event === 'fish.killed'), []);
  });

  it('keeps a session alive short of the idle and grace windows, and after a reconnect', () => {
    const w = world();
    const p = w.player();
    w.arenas.join(p, { gameSlug: 'fish_shooting', level: 'low' });
    const a = w.arenaOf(p);
    w.arenas.presence(p.id, false);
    w.advance(29999);
    w.arenas.tick(a);
    w.arenas.presence(p.id, true);
    w.advance(60000);
    w.arenas.tick(a);
    w.arenas.fire(p, { arenaId: a.id, targetId: w.spawn(a, 'kraken').id, power: 1 });
    w.advance(119999);
    w.arenas.tick(a);
    assert.deepEqual(w.events('session.settled'), []);
    assert.equal(a.seats[0].connected, true);
  });
});
