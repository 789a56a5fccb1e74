// The fish-shooting arena on "/arena": a buy-in opens a session with credit at one of the tank's
// cannons; fish of the nine species swim in on lanes and expire; a shot costs bullet cost ×
// power and kills with the chance public/fair/fish.js gives, drawn from the player's seed pair,
// paying the species' multiple × cost. Bots hold the other cannons and fire at the same fish.
// A session ends when the player cashes out, or when the arena settles it (spent out, idle,
// away past the grace window, the arena closed), and its credit goes to the wallet.
//
// Every time the arena shows (spawnedAt, expireAt, serverTime, nextShotAt) is its clock's, so a
// client places the fish by the server's time, not its own.

import { ApiError, validationError } from '../errors.js';
import { formatMoney, money } from '../money.js';
import { ARENA_LEVELS } from './catalogue.js';
import { drawRecord, floatAt, peekDraw, spendDraw } from './fairness.js';
import { FISH_SPECIES, killsFish, speciesOfKey } from '../../public/fair/fish.js';

const NS = '/arena';
const SLUG = 'fish_shooting';
export const LANES = 6;
// A fish lives this many spawn intervals unless a script says otherwise.
const LIFE_SPAWNS = 8;
// No more fish than this swim at once, so an unattended tank does not fill up.
const MAX_TARGETS = 12;
// How often a spawned fish is of each species: small fish often, bosses rarely. The return does
// not depend on it (each shot returns 1 - edge whatever it aims at).
const SPAWN_WEIGHTS = [30, 24, 18, 12, 8, 4, 2, 1, 1];
// A bot fires on a tick with this chance.
const BOT_FIRE_CHANCE = 0.5;
// A killed fish's id is remembered this long, so a late shot at it reads "claimed_elsewhere".
const KILL_MEMORY_MS = 30000;
export const IDLE_MS = 120000;
export const GRACE_MS = 30000;
export const END_REASONS = ['spent_out', 'idle', 'disconnected', 'arena_closed', 'state_lost'];

const refuse = (code, message) => new ApiError(409, code, message);

/** A scripted spawn of the arena control, checked: [{key, lane, heading, lifeMs}]. */
export function readScriptedSpawns(list) {
  const shape = '[{key: a species key, lane: 0..5, heading: 1 or -1, lifeMs: 1 or more}].';
  if (!Array.isArray(list)) throw validationError({ spawn: [shape] });
  return list.map((f) => {
    const species = f && typeof f === 'object' ? speciesOfKey(f.key) : null;
    const lane = f?.lane ?? 0;
    const heading = f?.heading ?? 1;
    const lifeMs = f?.lifeMs;
    if (!species || !Number.isInteger(lane) || lane < 0 || lane >= LANES || (heading !== 1 && heading !== -1)
      || (lifeMs !== undefined && (!Number.isInteger(lifeMs) || lifeMs < 1))) {
      throw validationError({ spawn: [shape] });
    }
    return { species, lane, heading, lifeMs };
  });
}

export class Arenas {
  /** `clock` gives the arena's time in Unix ms; `manual` leaves the ticks to the caller (tests). */
  constructor({ options, rng, state, hub, clock = Date.now, manual = false, levels = ARENA_LEVELS }) {
    this.options = options;
    this.levels = levels;
    this.rng = rng;
    this.state = state;
    this.hub = hub;
    this.clock = clock;
    this.manual = manual;
    this.arenas = new Map();
    this.controls = this.freshControls();
  }

  /** What tests may script (lib/routes/arenacontrol.js). */
  freshControls() {
    return {
      autoSpawn: true,
      botsFire: true,
      pendingSpawns: [],
      nextShots: [],
      holdAckMs: 0,
      holdAckEvent: null,
      refuseLeave: null,
      idleMs: IDLE_MS,
      graceMs: GRACE_MS,
      after: new Map(),
    };
  }

  stop() {
    for (const a of this.arenas.values()) clearInterval(a.spawner);
  }

  room(a) {
    return `arena:${a.id}`;
  }

  head(a) {
    return { arenaId: a.id, gameSlug: SLUG, level: a.def.level, at: new Date(this.clock()).toISOString(), version: a.version };
  }

  /** Every push goes through here, so a test can drop the link just after a named one. */
  push(target, event, payload) {
    if (target.userId !== undefined) this.hub.toUser(NS, target.userId, event, payload);
    else this.hub.toRoom(NS, target.room, event, payload);
    const armed = this.controls.after.get(event);
    if (armed) {
      this.controls.after.delete(event);
      armed();
    }
  }

  pushState(a, event) {
    this.push({ room: this.room(a) }, event, { ...this.head(a), arena: this.publicView(a) });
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
    const def = this.levels.find((l) => l.level === level);
    if (!def || !def.enabled) throw refuse('level_unavailable', 'That stake level is not open.');
    const buyIn = money(def.buyIn);
    // The buy-in is taken before a seat is given, so a player who cannot cover it is left as they were.
    const open = (x) => x.def.level === level && x.state === 'running' && x.seats.some((s) => !s.occupied || s.isBot);
    const found = [...this.arenas.values()].find(open);
    const a = found ?? this.create(def);
    try {
      this.state.applyToWallet(player, -buyIn, 'bet', { reason: 'bet', refType: 'arena', refId: a.id, gameSlug: SLUG, namespace: NS });
    } catch (err) {
      if (!found) this.arenas.delete(a.id);
      throw err;
    }
    // A free cannon first; else a bot gives its cannon up to the player.
    const seat = a.seats.find((s) => !s.occupied) ?? a.seats.find((s) => s.isBot);
    const now = this.clock();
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
      lastShotAt: now,
      awaySince: null,
    };
    a.sessions.set(player.id, session);
    a.version += 1;
    if (!a.spawner && !this.manual) a.spawner = setInterval(() => this.tick(a), this.options.spawnMs);
    this.pushState(a, 'arena.joined');
    this.push({ userId: player.id }, 'session.state', this.sessionJson(a, session));
    return this.personal(a, player.id);
  }

  create(def) {
    const bots = Math.floor(def.seats / 2);
    const a = {
      id: this.state.nextId('arena'),
      def,
      state: 'running',
      version: 1,
      // The last cannons start with bots, so a lone player never shoots in an empty tank.
      seats: Array.from({ length: def.seats }, (_, index) => {
        const bot = index >= def.seats - bots;
        return {
          index, occupied: bot, isBot: bot, displayName: bot ? `Bot ${index + 1}` : null, connected: bot, playing: bot, userId: null,
        };
      }),
      targets: new Map(),
      killed: new Map(),
      sessions: new Map(),
      spawner: null,
    };
    this.arenas.set(a.id, a);
    const scripted = this.controls.pendingSpawns.splice(0);
    if (scripted.length) this.spawn(a, scripted);
    return a;
  }

  running() {
    return [...this.arenas.values()].filter((a) => a.state === 'running');
  }

  /** Puts fish into the tank at the arena's time: [{species, lane, heading, lifeMs?}]. */
  spawn(a, fish) {
    const now = this.clock();
    const spawned = fish.map(({ species, lane, heading, lifeMs }) => {
      const t = {
        id: this.state.nextId('target'),
        type: species.type,
        key: species.key,
        multiple: species.multiple,
        spawnedAt: now,
        expireAt: now + (lifeMs ?? this.options.spawnMs * LIFE_SPAWNS),
        path: { lane, heading },
      };
      a.targets.set(t.id, t);
      return t;
    });
    if (spawned.length) this.push({ room: this.room(a) }, 'fish.spawned', { ...this.head(a), targets: spawned });
    return spawned;
  }

  randomSpecies() {
    const total = SPAWN_WEIGHTS.reduce((s, w) => s + w, 0);
    let r = this.rng.next() * total;
    for (let i = 0; i < SPAWN_WEIGHTS.length; i++) {
      r -= SPAWN_WEIGHTS[i];
      if (r < 0) return FISH_SPECIES[i];
    }
    return FISH_SPECIES[0];
  }

  /** One beat of an arena: fish expire, sessions due to end are settled, bots fire, fish come. */
  tick(a) {
    const now = this.clock();
    const expired = [...a.targets.values()].filter((t) => t.expireAt <= now).map((t) => t.id);
    for (const id of expired) a.targets.delete(id);
    for (const [id, at] of a.killed) if (now - at.at > KILL_MEMORY_MS) a.killed.delete(id);
    if (expired.length) this.push({ room: this.room(a) }, 'fish.expired', { ...this.head(a), targetIds: expired });
    for (const s of [...a.sessions.values()]) {
      const reason = this.dueToEnd(a, s, now);
      if (reason) this.settle(a, s, reason);
    }
    // A beat that settled the last session ends the tank's play: no fish come that none can see.
    if (a.state !== 'running' || a.sessions.size === 0) return;
    if (this.controls.botsFire) this.botsFire(a);
    if (this.controls.autoSpawn && a.targets.size < MAX_TARGETS) {
      const count = Math.min(MAX_TARGETS - a.targets.size, this.rng.int(1, 2));
      this.spawn(a, Array.from({ length: count }, () => ({
        species: this.randomSpecies(), lane: this.rng.int(0, LANES - 1), heading: this.rng.coin() ? 1 : -1,
      })));
    }
  }

  // FIXME: a shot that leaves less than one bullet settles "spent_out" only at the next beat (up
  // to --spawn-ms later), not right after its answer.
  dueToEnd(a, s, now) {
    if (s.credit < money(a.def.bulletCost)) return 'spent_out';
    if (s.awaySince !== null && now - s.awaySince >= this.controls.graceMs) return 'disconnected';
    if (now - s.lastShotAt >= this.controls.idleMs) return 'idle';
    return null;
  }

  /** The bots aim at the fish the players see. Their shots move no money, so their kills come
   *  from the run's generator, at the players' own chance. */
  botsFire(a) {
    for (const seat of a.seats) {
      if (!seat.isBot || a.targets.size === 0 || !this.rng.coin(BOT_FIRE_CHANCE)) continue;
      const target = this.rng.pick([...a.targets.values()]);
      if (killsFish(this.rng.next(), target.multiple, a.def.edgeBps)) this.kill(a, target, seat.index);
    }
  }

  kill(a, target, seatIndex) {
    a.targets.delete(target.id);
    a.killed.set(target.id, { seatIndex, at: this.clock() });
    a.version += 1;
    this.push({ room: this.room(a) }, 'fish.killed', {
      ...this.head(a), targetId: target.id, seatIndex, targetType: target.type, key: target.key, multiple: target.multiple,
    });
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
    const now = this.clock();
    if (now < session.nextShotAt) return uncharged('too_fast');
    const cost = money(a.def.bulletCost) * BigInt(power);
    if (cost > session.credit) return uncharged('insufficient_credit');
    const target = a.targets.get(base.targetId);
    if (!target || target.expireAt <= now) return uncharged(a.killed.has(base.targetId) ? 'claimed_elsewhere' : 'target_gone');
    base.targetType = target.type;
    // The level's cap on one shot's payout is a refusal, never a smaller payout.
    if (cost * BigInt(target.multiple) > money(a.def.maxPayout)) return uncharged('stake_too_large');

    const scripted = this.controls.nextShots.length ? this.controls.nextShots.shift() : null;
    let killed;
    let fairness = null;
    if (scripted === null) {
      const draw = peekDraw(player);
      killed = killsFish(floatAt(draw.serverSeed, draw.clientSeed, draw.nonce), target.multiple, a.def.edgeBps);
      spendDraw(player, draw);
      fairness = drawRecord(draw);
    } else {
      // A test's scripted shot spends no nonce, so the player's real shots still replay in order.
      killed = scripted;
    }
    session.credit -= cost;
    session.wagered += cost;
    session.shots += 1;
    session.lastShotAt = now;
    session.nextShotAt = now + this.options.shotCooldownMs;
    let payout = 0n;
    if (killed) {
      payout = cost * BigInt(target.multiple);
      session.credit += payout;
      session.won += payout;
      session.kills += 1;
      this.kill(a, target, session.seatIndex);
    }
    const result = {
      priced: true,
      ...base,
      multiple: target.multiple,
      cost: formatMoney(cost),
      killed,
      payout: formatMoney(payout),
      credit: formatMoney(session.credit),
      shots: session.shots,
      kills: session.kills,
      fairness,
      scripted: scripted !== null,
    };
    this.push({ userId: player.id }, 'shot.result', { ...this.head(a), result });
    this.push({ userId: player.id }, 'session.state', this.sessionJson(a, session));
    return { result, view: this.personal(a, player.id) };
  }

  /** Ends a session: the seat is freed, the credit paid to the wallet, the settlement sent. */
  settle(a, session, reason) {
    a.sessions.delete(session.userId);
    Object.assign(a.seats[session.seatIndex], { occupied: false, displayName: null, connected: false, playing: false, userId: null });
    a.version += 1;
    const player = this.state.players.get(session.userId);
    if (session.credit > 0n && player) {
      this.state.applyToWallet(player, session.credit, 'win', { reason: 'win', refType: 'arena', refId: a.id, gameSlug: SLUG, namespace: NS });
    }
    const settlement = {
      arenaId: a.id,
      sessionId: session.sessionId,
      reason,
      buyIn: formatMoney(session.buyIn),
      wagered: formatMoney(session.wagered),
      won: formatMoney(session.won),
      payout: formatMoney(session.credit),
      shots: session.shots,
      kills: session.kills,
    };
    this.push({ userId: session.userId }, 'session.settled', settlement);
    // Out of the tank's room too: a settled player's screen must not fill with fish from it.
    this.hub.partUser(NS, session.userId, this.room(a));
    this.pushState(a, 'arena.left');
    if (a.sessions.size === 0) {
      clearInterval(a.spawner);
      a.spawner = null;
    }
    return settlement;
  }

  leave(player) {
    const mine = this.sessionOf(player.id);
    if (!mine) throw refuse('arena_not_found', 'You have no session in an arena.');
    const refusal = this.controls.refuseLeave;
    if (refusal) {
      this.controls.refuseLeave = null;
      throw refuse(refusal, 'The arena did not let the session go. Try again.');
    }
    const settlement = this.settle(mine.arena, mine.session, 'left');
    return { payout: settlement.payout, arenaId: mine.arena.id };
  }

  /** The test control's ending: every session of the arena (or of every arena) with `reason`;
   *  "arena_closed" closes the arena as well. */
  endSessions(reason, arenaId) {
    const arenas = arenaId === undefined ? [...this.arenas.values()] : [this.find(arenaId)];
    const settled = [];
    for (const a of arenas) {
      for (const s of [...a.sessions.values()]) settled.push(this.settle(a, s, reason));
      if (reason === 'arena_closed') {
        a.state = 'closed';
        clearInterval(a.spawner);
        a.spawner = null;
        this.arenas.delete(a.id);
      }
    }
    return settled;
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
    mine.session.awaySince = connected ? null : this.clock();
    mine.arena.version += 1;
    this.pushState(mine.arena, 'arena.state');
  }

  sessionJson(a, s) {
    const now = this.clock();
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
      edgeBps: a.def.edgeBps,
      maxPayout: a.def.maxPayout,
      seats: a.seats.map(({ userId, ...s }) => s),
      targets: [...a.targets.values()],
      serverTime: new Date(this.clock()).toISOString(),
    };
  }

  personal(a, userId) {
    const session = a.sessions.get(userId);
    return {
      arena: this.publicView(a),
      seatIndex: session ? session.seatIndex : null,
      session: session ? this.sessionJson(a, session) : null,
      at: new Date(this.clock()).toISOString(),
    };
  }
}
