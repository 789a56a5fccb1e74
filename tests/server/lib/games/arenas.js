// The fish-shooting arena on "/arena": a buy-in opens a session with credit, targets swim in and
// out, a shot costs bullet cost × power and may kill its target for target multiple × cost.

import { ApiError } from '../errors.js';
import { formatMoney, money } from '../money.js';
import { ARENA_LEVELS } from './catalogue.js';

const NS = '/arena';
const SLUG = 'fish_shooting';
const LANES = 6;
const TARGET_LIFE_SPAWNS = 8;
const MAX_KILL_CHANCE = 0.9;
const SPECIES = [
  ['angelfish', 2], ['clownfish', 3], ['pufferfish', 5], ['turtle', 8], ['swordfish', 12],
  ['manta_ray', 20], ['shark', 40], ['kraken', 80], ['golden_dragon', 200],
];

const refuse = (code, message) => new ApiError(409, code, message);

export class Arenas {
  constructor({ options, rng, state, hub }) {
    this.options = options;
    this.rng = rng;
    this.state = state;
    this.hub = hub;
    this.arenas = new Map();
  }

  stop() {
    for (const a of this.arenas.values()) clearInterval(a.spawner);
  }

  room(a) {
    return `arena:${a.id}`;
  }

  head(a) {
    return { arenaId: a.id, gameSlug: SLUG, level: a.def.level, at: new Date().toISOString(), version: a.version };
  }

  pushState(a, event) {
    this.hub.toRoom(NS, this.room(a), event, { ...this.head(a), arena: this.publicView(a) });
  }

  sessionOf(userId) {
    for (const a of this.arenas.values()) {
      const s = a.sessions.get(userId);
      if (s) return { arena: a, session: s };
    }
    return null;
  }

  find(arenaId) {
    const a = this.arenas.get(Number(arenaId));
    if (!a) throw refuse('arena_not_found', 'There is no such arena.');
    return a;
  }

  join(player, { gameSlug, level, displayName }) {
    const mine = this.sessionOf(player.id);
    if (mine) return this.personal(mine.arena, player.id);
    if (gameSlug !== SLUG) throw refuse('game_unavailable', 'That game has no arena.');
    const def = ARENA_LEVELS.find((l) => l.level === level);
    if (!def || !def.enabled) throw refuse('level_unavailable', 'That stake level is not open.');
    let a = [...this.arenas.values()].find((x) => x.def.level === level && x.seats.some((s) => !s.occupied));
    if (!a) a = this.create(def);
    const seat = a.seats.find((s) => !s.occupied);
    const buyIn = money(def.buyIn);
    this.state.applyToWallet(player, -buyIn, 'bet', { reason: 'bet', refType: 'arena', refId: a.id, gameSlug: SLUG, namespace: NS });
    Object.assign(seat, { occupied: true, isBot: false, displayName: displayName || player.displayName, connected: true, playing: true, userId: player.id });
    const session = {
      sessionId: this.state.nextId('arenaSession'),
      userId: player.id,
      seatIndex: seat.index,
      buyIn,
      credit: buyIn,
      wagered: 0n,
      won: 0n,
      shots: 0,
      kills: 0,
      nextShotAt: 0,
    };
    a.sessions.set(player.id, session);
    a.version += 1;
    if (!a.spawner) a.spawner = setInterval(() => this.tick(a), this.options.spawnMs);
    this.pushState(a, 'arena.joined');
    this.hub.toUser(NS, player.id, 'session.state', this.sessionJson(a, session));
    return this.personal(a, player.id);
  }

  create(def) {
    const a = {
      id: this.state.nextId('arena'),
      def,
      state: 'running',
      version: 1,
      seats: Array.from({ length: def.seats }, (_, index) => ({
        index, occupied: false, isBot: false, displayName: null, connected: false, playing: false, userId: null,
      })),
      targets: new Map(),
      sessions: new Map(),
      spawner: null,
      spawns: 0,
    };
    this.arenas.set(a.id, a);
    return a;
  }

  tick(a) {
    a.spawns += 1;
    const now = Date.now();
    const expired = [...a.targets.values()].filter((t) => t.expireAt <= now).map((t) => t.id);
    for (const id of expired) a.targets.delete(id);
    if (expired.length) this.hub.toRoom(NS, this.room(a), 'fish.expired', { arenaId: a.id, targetIds: expired });
    const spawned = [];
    for (let i = this.rng.int(1, 2); i > 0; i--) {
      const typeIndex = this.rng.int(0, SPECIES.length - 1);
      const [key, multiple] = SPECIES[typeIndex];
      const t = {
        id: this.state.nextId('target'),
        type: typeIndex + 1,
        key,
        multiple,
        spawnedAt: now,
        expireAt: now + this.options.spawnMs * TARGET_LIFE_SPAWNS,
        path: { lane: this.rng.int(0, LANES - 1), heading: this.rng.coin() ? 1 : -1 },
      };
      a.targets.set(t.id, t);
      spawned.push(t);
    }
    this.hub.toRoom(NS, this.room(a), 'fish.spawned', { arenaId: a.id, targets: spawned });
  }

  fire(player, { arenaId, targetId, power }) {
    const a = this.find(arenaId);
    const session = a.sessions.get(player.id);
    const base = { targetId: Number(targetId) || 0, targetType: 0, power: Number.isInteger(power) ? power : 0 };
    const uncharged = (reason) => ({
      result: {
        priced: false, reason, ...base, cost: '0.0000', killed: false, payout: '0.0000',
        credit: formatMoney(session ? session.credit : 0n), shots: session?.shots ?? 0, kills: session?.kills ?? 0,
      },
      view: this.personal(a, player.id),
    });
    if (!session) return uncharged('session_closed');
    if (!Number.isInteger(power) || power < 1 || power > a.def.maxPower) return uncharged('illegal_action');
    const now = Date.now();
    if (now < session.nextShotAt) return uncharged('too_fast');
    const cost = money(a.def.bulletCost) * BigInt(power);
    if (cost > session.credit) return uncharged('insufficient_credit');
    const target = a.targets.get(base.targetId);
    if (!target || target.expireAt <= now) return uncharged('target_gone');
    session.credit -= cost;
    session.wagered += cost;
    session.shots += 1;
    session.nextShotAt = now + this.options.shotCooldownMs;
    const killed = this.rng.coin(Math.min(MAX_KILL_CHANCE, 1 / target.multiple));
    let payout = 0n;
    if (killed) {
      const maxPayout = money(a.def.maxPayout);
      payout = cost * BigInt(target.multiple);
      if (payout > maxPayout) payout = maxPayout;
      session.credit += payout;
      session.won += payout;
      session.kills += 1;
      a.targets.delete(target.id);
      a.version += 1;
      this.hub.toRoom(NS, this.room(a), 'fish.killed', {
        ...this.head(a), targetId: target.id, seatIndex: session.seatIndex, targetType: target.type, multiple: target.multiple,
      });
    }
    const result = {
      priced: true,
      ...base,
      targetType: target.type,
      cost: formatMoney(cost),
      killed,
      payout: formatMoney(payout),
      credit: formatMoney(session.credit),
      shots: session.shots,
      kills: session.kills,
    };
    this.hub.toUser(NS, player.id, 'shot.result', { result });
    this.hub.toUser(NS, player.id, 'session.state', this.sessionJson(a, session));
    return { result, view: this.personal(a, player.id) };
  }

  leave(player) {
    const mine = this.sessionOf(player.id);
    if (!mine) throw refuse('arena_not_found', 'You have no session in an arena.');
    const { arena: a, session } = mine;
    a.sessions.delete(player.id);
    Object.assign(a.seats[session.seatIndex], { occupied: false, displayName: null, connected: false, playing: false, userId: null });
    a.version += 1;
    if (session.credit > 0n) {
      this.state.applyToWallet(player, session.credit, 'win', { reason: 'win', refType: 'arena', refId: a.id, gameSlug: SLUG, namespace: NS });
    }
    this.hub.toUser(NS, player.id, 'session.settled', {
      arenaId: a.id,
      sessionId: session.sessionId,
      reason: 'left',
      buyIn: formatMoney(session.buyIn),
      wagered: formatMoney(session.wagered),
      won: formatMoney(session.won),
      payout: formatMoney(session.credit),
      shots: session.shots,
      kills: session.kills,
    });
    this.pushState(a, 'arena.left');
    if (a.sessions.size === 0) {
      clearInterval(a.spawner);
      a.spawner = null;
    }
    return { payout: formatMoney(session.credit), arenaId: a.id };
  }

  resync(player, { arenaId }) {
    const mine = this.sessionOf(player.id);
    if (mine && (arenaId === undefined || arenaId === null || mine.arena.id === Number(arenaId))) {
      return this.personal(mine.arena, player.id);
    }
    // An arena without the player's session still answers, as a view without a session.
    if (arenaId !== undefined && arenaId !== null && this.arenas.has(Number(arenaId))) {
      return this.personal(this.arenas.get(Number(arenaId)), player.id);
    }
    throw refuse('arena_not_found', 'You have no session in an arena.');
  }

  watch({ arenaId }) {
    return this.publicView(this.find(arenaId));
  }

  presence(userId, connected) {
    const mine = this.sessionOf(userId);
    if (!mine) return;
    mine.arena.seats[mine.session.seatIndex].connected = connected;
    mine.arena.version += 1;
    this.pushState(mine.arena, 'arena.state');
  }

  sessionJson(a, s) {
    const now = Date.now();
    return {
      sessionId: s.sessionId,
      credit: formatMoney(s.credit),
      wagered: formatMoney(s.wagered),
      won: formatMoney(s.won),
      shots: s.shots,
      kills: s.kills,
      bulletCost: a.def.bulletCost,
      maxPower: a.def.maxPower,
      nextShotAt: new Date(Math.max(now, s.nextShotAt)).toISOString(),
      nextShotInMs: Math.max(0, s.nextShotAt - now),
    };
  }

  publicView(a) {
    return {
      arenaId: a.id,
      gameSlug: SLUG,
      level: a.def.level,
      state: a.state,
      version: a.version,
      bulletCost: a.def.bulletCost,
      maxPower: a.def.maxPower,
      seats: a.seats.map(({ userId, ...s }) => s),
      targets: [...a.targets.values()],
      serverTime: new Date().toISOString(),
    };
  }

  personal(a, userId) {
    const session = a.sessions.get(userId);
    return {
      arena: this.publicView(a),
      seatIndex: session ? session.seatIndex : null,
      session: session ? this.sessionJson(a, session) : null,
      at: new Date().toISOString(),
    };
  }
}
