// Seated tables on "/seats" (rummy, ludo): join a table of a level, bots fill the empty seats
// after a hold, seats take turns, and after a fixed number of turns the table completes with a
// seeded winner. The moves themselves are opaque: the server logs them, it does not judge them.

import { ApiError } from '../errors.js';
import { formatMoney, money } from '../money.js';
import { SEATED_LEVELS } from './catalogue.js';

const NS = '/seats';
const LOG_SHOWN = 20;
const HAND_SIZE = 7;
const START_DELAY_MS = 100;
const BPS = 10000n;
const BOT_NAMES = ['Bot Arjun', 'Bot Diya', 'Bot Kiran', 'Bot Neel'];

const refuse = (code, message) => new ApiError(409, code, message);
const iso = (ms) => new Date(ms).toISOString();

export class Tables {
  constructor({ options, rng, state, hub }) {
    this.options = options;
    this.rng = rng;
    this.state = state;
    this.hub = hub;
    this.tables = new Map();
  }

  stop() {
    for (const t of this.tables.values()) clearTimeout(t.timer);
  }

  room(t) {
    return `table:${t.id}`;
  }

  push(t, event, payload) {
    this.hub.toRoom(NS, this.room(t), event, { tableId: t.id, ...payload });
  }

  /** The live table a player sits at, if any. */
  seatOf(userId) {
    for (const t of this.tables.values()) {
      if (t.state === 'COMPLETE') continue;
      const seat = t.seats.find((s) => s.userId === userId);
      if (seat) return { table: t, seat };
    }
    return null;
  }

  find(tableId) {
    const t = this.tables.get(Number(tableId));
    if (!t) throw refuse('table_not_found', 'There is no such table.');
    return t;
  }

  join(player, { gameSlug, level, displayName }) {
    const existing = this.seatOf(player.id);
    if (existing) return this.personal(existing.table, existing.seat);
    const levels = SEATED_LEVELS[gameSlug];
    if (!levels) throw refuse('game_unavailable', 'That game has no tables.');
    const def = levels.find((l) => l.level === level);
    if (!def || !def.enabled) throw refuse('level_unavailable', 'That stake level is not open.');
    let t = [...this.tables.values()].find((x) => x.slug === gameSlug && x.level === level && x.state === 'WAITING'
      && x.seats.some((s) => !s.occupied));
    if (!t) t = this.create(gameSlug, def);
    const seat = t.seats.find((s) => !s.occupied);
    this.state.applyToWallet(player, -t.buyIn, 'bet', {
      reason: 'bet', refType: 'table', refId: t.id, gameSlug, namespace: NS,
    });
    Object.assign(seat, {
      occupied: true, isBot: false, userId: player.id, connected: true, active: true,
      displayName: displayName || player.displayName,
    });
    t.version += 1;
    this.push(t, 'table.seated', { seatIndex: seat.index, isBot: false, displayName: seat.displayName, table: this.publicView(t) });
    this.push(t, 'table.state', { table: this.publicView(t) });
    return this.personal(t, seat);
  }

  create(slug, def) {
    const t = {
      id: this.state.nextId('table'),
      slug,
      level: def.level,
      state: 'WAITING',
      version: 1,
      buyIn: money(def.buyIn),
      rakeBps: def.rakeBps,
      seats: Array.from({ length: def.seats }, (_, index) => ({
        index, occupied: false, isBot: false, displayName: null, connected: false, active: false, userId: null,
      })),
      holdUntil: Date.now() + this.options.tableHoldMs,
      turn: null,
      turnNo: 0,
      log: [],
      result: null,
      timer: null,
    };
    this.tables.set(t.id, t);
    t.timer = setTimeout(() => this.fill(t), this.options.tableHoldMs);
    return t;
  }

  fill(t) {
    let names = 0;
    for (const seat of t.seats) {
      if (seat.occupied) continue;
      Object.assign(seat, { occupied: true, isBot: true, displayName: BOT_NAMES[names++ % BOT_NAMES.length], connected: true, active: true });
      t.version += 1;
      this.push(t, 'table.seated', { seatIndex: seat.index, isBot: true, displayName: seat.displayName, table: this.publicView(t) });
    }
    t.state = 'STARTING';
    t.version += 1;
    this.push(t, 'table.starting', { table: this.publicView(t) });
    t.timer = setTimeout(() => {
      t.state = 'IN_PROGRESS';
      t.version += 1;
      this.push(t, 'table.started', { table: this.publicView(t) });
      this.beginTurn(t, 0);
    }, START_DELAY_MS);
  }

  beginTurn(t, seatIndex) {
    t.turnNo += 1;
    const seat = t.seats[seatIndex];
    const wait = seat.isBot || !seat.connected ? this.options.botTurnMs : this.options.turnMs;
    t.turn = { seatIndex, turnNo: t.turnNo, deadlineAt: Date.now() + wait };
    t.version += 1;
    this.push(t, 'turn.begin', { seatIndex, turnNo: t.turnNo, deadlineAt: iso(t.turn.deadlineAt), deadlineInMs: wait });
    for (const s of t.seats) {
      if (!s.isBot && s.userId !== null) this.hub.toUser(NS, s.userId, 'seat.view', { tableId: t.id, view: this.gameView(t, s) });
    }
    // A bot or an absent player's turn plays itself; so does a player's when the deadline passes.
    t.timer = setTimeout(() => this.play(t, seatIndex, { type: 'auto' }, !seat.isBot), wait);
  }

  act(player, { tableId, action, turnNo }) {
    const t = this.find(tableId);
    const seat = t.seats.find((s) => s.userId === player.id);
    if (!seat) throw refuse('table_not_found', 'You are not at this table.');
    if (t.state !== 'IN_PROGRESS') throw refuse('invalid_state', 'The table is not in play.');
    if (t.turn.seatIndex !== seat.index) throw refuse('not_your_turn', 'It is not your turn.');
    if (turnNo !== undefined && turnNo !== null && turnNo !== t.turn.turnNo) throw refuse('stale_turn', 'That turn is over.');
    if (!action || typeof action !== 'object' || Array.isArray(action)) throw refuse('illegal_action', 'A move is a JSON object.');
    this.play(t, seat.index, action, false);
    return this.personal(t, seat);
  }

  play(t, seatIndex, action, auto) {
    clearTimeout(t.timer);
    const entry = { at: Date.now(), seatIndex, type: typeof action.type === 'string' ? action.type : 'move', detail: action };
    t.log.push(entry);
    t.version += 1;
    this.push(t, 'turn.played', { seatIndex, turnNo: t.turn.turnNo, auto, log: [entry], spectatorState: this.spectatorState(t) });
    if (t.turnNo >= this.options.tableTurns) this.complete(t);
    else this.beginTurn(t, (seatIndex + 1) % t.seats.length);
  }

  complete(t) {
    const pot = t.buyIn * BigInt(t.seats.length);
    const rake = (pot * BigInt(t.rakeBps)) / BPS;
    const winner = this.rng.int(0, t.seats.length - 1);
    const payouts = t.seats.map((s) => (s.index === winner ? pot - rake : 0n));
    t.state = 'COMPLETE';
    t.turn = null;
    t.version += 1;
    t.result = {
      reason: 'played_out',
      winners: [winner],
      pot: formatMoney(pot),
      rake: formatMoney(rake),
      payouts: payouts.map(formatMoney),
      detail: { turns: t.turnNo },
      endedAt: Date.now(),
    };
    for (const s of t.seats) {
      const player = s.userId !== null ? this.state.players.get(s.userId) : null;
      if (player && payouts[s.index] > 0n) {
        this.state.applyToWallet(player, payouts[s.index], 'win', { reason: 'win', refType: 'table', refId: t.id, gameSlug: t.slug, namespace: NS });
      }
    }
    this.push(t, 'table.complete', { table: this.publicView(t), result: t.result });
  }

  resync(player, { tableId }) {
    const mine = this.seatOf(player.id);
    if (!mine || (tableId !== undefined && tableId !== null && mine.table.id !== Number(tableId))) {
      throw refuse('table_not_found', 'You are not at a table.');
    }
    return this.personal(mine.table, mine.seat);
  }

  leave(player) {
    const mine = this.seatOf(player.id);
    if (!mine) return { left: false };
    const { table: t, seat } = mine;
    if (t.state === 'WAITING') {
      this.state.applyToWallet(player, t.buyIn, 'refund', { reason: 'refund', refType: 'table', refId: t.id, gameSlug: t.slug, namespace: NS });
      Object.assign(seat, { occupied: false, userId: null, displayName: null, connected: false, active: false });
    } else {
      // A seat left in play is kept by a bot, and its buy-in stays in the pot.
      Object.assign(seat, { isBot: true, userId: null, displayName: BOT_NAMES[seat.index % BOT_NAMES.length] });
    }
    t.version += 1;
    this.push(t, 'table.unseated', { seatIndex: seat.index, reason: 'left', table: this.publicView(t) });
    return { left: true, tableId: t.id };
  }

  watch({ tableId }) {
    return this.publicView(this.find(tableId));
  }

  presence(userId, connected) {
    const mine = this.seatOf(userId);
    if (!mine || mine.seat.connected === connected) return;
    mine.seat.connected = connected;
    mine.table.version += 1;
    this.push(mine.table, 'seat.presence', { seatIndex: mine.seat.index, connected });
  }

  spectatorState(t) {
    return { turns: t.turnNo, moves: t.log.length };
  }

  publicView(t) {
    const now = Date.now();
    return {
      tableId: t.id,
      gameSlug: t.slug,
      level: t.level,
      state: t.state,
      version: t.version,
      buyIn: formatMoney(t.buyIn),
      rakeBps: t.rakeBps,
      seats: t.seats.map(({ userId, ...s }) => s),
      holdUntil: iso(t.holdUntil),
      holdUntilInMs: Math.max(0, t.holdUntil - now),
      turn: t.turn && {
        seatIndex: t.turn.seatIndex,
        turnNo: t.turn.turnNo,
        deadlineAt: iso(t.turn.deadlineAt),
        deadlineInMs: Math.max(0, t.turn.deadlineAt - now),
      },
      spectatorState: this.spectatorState(t),
      log: t.log.slice(-LOG_SHOWN),
      result: t.result,
    };
  }

  gameView(t, seat) {
    return {
      you: { hand: Array.from({ length: HAND_SIZE }, (_, i) => `c${(seat.index * HAND_SIZE + i + t.turnNo) % 52}`) },
      table: this.spectatorState(t),
      opponents: t.seats.filter((s) => s.index !== seat.index).map((s) => ({ seatIndex: s.index, hidden: HAND_SIZE, publicState: {} })),
    };
  }

  personal(t, seat) {
    return {
      table: this.publicView(t),
      seatIndex: seat.index,
      you: this.gameView(t, seat),
      yourTurn: Boolean(t.turn && t.turn.seatIndex === seat.index),
      at: new Date().toISOString(),
    };
  }
}
