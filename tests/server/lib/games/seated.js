// Seated tables on "/seats" and the practice tables: levels with buy-ins and rake, seats held for
// players and then filled by house bots, buy-ins taken at the deal, timed turns ("turnNo"), a
// version on every change, presence, and the pot settled less the rake. The game itself is a
// rules module handed in by slug (see README "Rummy" for what it must give); this file knows no
// game's rules.
//
// Each table's deal reads the float stream of its own seed (client seed = the slug, nonce = the
// table id), a link of the slug's hash chain whose commitment is published before any table runs;
// the seed's hash is in the table view from the start and the seed in the result.
//
// A practice table is "lazy": it runs no timers. Bots play at once, and whatever is due (a
// player's expired turn included) is played out when the next request for the table comes.

import { ApiError } from '../errors.js';
import { formatMoney, money } from '../money.js';
import { SEATED_LEVELS } from './catalogue.js';
import { ALGO, HashChain, roundStream } from './fairness.js';

const NS = '/seats';
const LOG_SHOWN = 20;
const START_DELAY_MS = 100;
const TABLES_KEPT = 200;
const BPS = 10000n;
const BOT_NAMES = ['Bot Arjun', 'Bot Diya', 'Bot Kiran', 'Bot Neel', 'Bot Meera', 'Bot Ravi'];

const refuse = (code, message, status = 409) => new ApiError(status, code, message);
const iso = (ms) => new Date(ms).toISOString();
const REAL_CLOCK = { now: () => Date.now(), setTimeout: (fn, ms) => setTimeout(fn, ms), clearTimeout: (t) => clearTimeout(t) };

export class SeatedTables {
  /** games: slug -> rules module; lastLink: the end link of each new seed chain. */
  constructor({ options, state, hub, games, lastLink, clock = REAL_CLOCK, levels = SEATED_LEVELS }) {
    this.options = options;
    this.state = state;
    this.hub = hub;
    this.games = games;
    this.lastLink = lastLink;
    this.clock = clock;
    this.levels = levels;
    this.tables = new Map();
    this.chains = new Map();
    this.nextPractice = 1;
    // Test controls (lib/routes/seatcontrol.js): the next deal of a slug (taken once), a hold on
    // every "/seats" acknowledgement, the next leave refused with a code, a turn clock, and
    // callbacks run once after an event of a slug went out.
    this.nextDeck = new Map();
    this.holdAckMs = 0;
    this.refuseLeave = null;
    this.turnMsOverride = null;
    this.eventWaiters = [];
  }

  stop() {
    for (const t of this.tables.values()) this.clock.clearTimeout(t.timer);
  }

  /** Whether a slug's rules offer practice tables. */
  takesDemo(slug) {
    return Boolean(this.games[slug]?.practice);
  }

  /** The realtime tables not yet settled, oldest first: what a test waits on (a table dealt). */
  liveTables() {
    return [...this.tables.values()].filter((t) => !t.lazy && t.state !== 'COMPLETE').map((t) => ({
      tableId: t.id, gameSlug: t.slug, level: t.level, state: t.state, players: t.seats.filter((s) => s.occupied && !s.isBot).length,
      turnNo: t.turn?.turnNo ?? null, turnSeat: t.turn?.seatIndex ?? null,
    }));
  }

  // ---- Seeds ----

  chainOf(slug) {
    let chain = this.chains.get(slug);
    if (!chain || chain.exhausted) {
      chain = new HashChain({ gameSlug: slug, chainId: this.state.nextId('chain'), lastLink: this.lastLink() });
      this.chains.set(slug, chain);
    }
    return chain;
  }

  /** The chain a slug's tables draw their seeds from (published before they run). */
  chainRecord(slug) {
    return this.games[slug] ? this.chainOf(slug).record : null;
  }

  /** A completed table's proof, null for an unknown one. */
  tableFairness(slug, tableId) {
    const t = this.tables.get(String(tableId));
    if (!t || t.slug !== slug) return null;
    if (t.state !== 'COMPLETE') throw refuse('invalid_state', 'The table is not settled yet.');
    return { roundId: t.id, gameSlug: t.slug, ...this.revealed(t), context: `${t.slug}:${t.id}` };
  }

  revealed(t) {
    const f = t.fairness;
    return { algo: ALGO, serverSeed: f.serverSeed, seedHash: f.seedHash, chainId: f.chainId, chainIndex: f.chainIndex, commitment: f.commitment, scripted: f.scripted };
  }

  // ---- Pushes ----

  push(t, event, payload) {
    if (!t.lazy) this.hub.toRoom(NS, `table:${t.id}`, event, { tableId: t.id, ...payload });
    const due = this.eventWaiters.filter((w) => w.event === event && w.slug === t.slug && !t.lazy
      && (w.seatIndex === null || payload.seatIndex === w.seatIndex));
    this.eventWaiters = this.eventWaiters.filter((w) => !due.includes(w));
    for (const w of due) w.run(t);
  }

  /** Runs `run` once just after the next `event` of a table of `slug` went out (of that seat,
   *  when a seat index is given). */
  afterEvent(slug, event, run, seatIndex = null) {
    this.eventWaiters.push({ slug, event, run, seatIndex });
  }

  note(t, seatIndex, type, detail = {}) {
    const e = { at: this.clock.now(), seatIndex, type, detail };
    t.log.push(e);
    if (t.lazy) t.pending.push(e);
    return e;
  }

  pushViews(t) {
    if (t.lazy) return;
    for (const s of t.seats) {
      if (!s.isBot && s.userId !== null) this.hub.toUser(NS, s.userId, 'seat.view', { tableId: t.id, view: this.gameView(t, s) });
    }
  }

  // ---- Timers: one thing is due per table ----

  due(t, delayMs, run) {
    this.clock.clearTimeout(t.timer);
    t.timer = null;
    t.dueAt = this.clock.now() + delayMs;
    t.dueRun = run;
    if (!t.lazy) {
      t.timer = this.clock.setTimeout(() => {
        if (t.dueRun !== run) return;
        t.dueRun = null;
        run();
      }, delayMs);
    }
  }

  /** A practice table plays out whatever is due by now. */
  advance(t) {
    for (let guard = 0; guard < 10000 && t.dueRun && t.dueAt <= this.clock.now(); guard++) {
      const run = t.dueRun;
      t.dueRun = null;
      run();
    }
  }

  // ---- Seating ----

  seatOf(userId) {
    for (const t of this.tables.values()) {
      if (t.state === 'COMPLETE' || t.lazy) continue;
      const seat = t.seats.find((s) => s.userId === userId);
      if (seat) return { table: t, seat };
    }
    return null;
  }

  find(tableId) {
    const t = this.tables.get(String(tableId));
    if (!t || t.lazy) throw refuse('table_not_found', 'There is no such table.');
    return t;
  }

  levelOf(gameSlug, level) {
    const levels = this.levels[gameSlug];
    if (!levels || !this.games[gameSlug]) throw refuse('game_unavailable', 'That game has no tables.');
    const def = levels.find((l) => l.level === level);
    if (!def || def.enabled === false) throw refuse('level_unavailable', 'That stake level is not open.');
    return def;
  }

  join(player, { gameSlug, level, displayName }) {
    const existing = this.seatOf(player.id);
    if (existing) return this.personal(existing.table, existing.seat);
    const def = this.levelOf(gameSlug, level);
    const open = (state, free) => [...this.tables.values()].find((x) => !x.lazy && x.slug === gameSlug && x.level === level
      && x.state === state && x.seats.some(free));
    const t = open('WAITING', (s) => !s.occupied) ?? open('STARTING', (s) => s.isBot) ?? this.create(gameSlug, def);
    let seat = t.seats.find((s) => !s.occupied);
    if (!seat) {
      // Before the deal a bot gives its seat up to a player.
      seat = t.seats.find((s) => s.isBot);
      t.version += 1;
      this.push(t, 'table.unseated', { seatIndex: seat.index, reason: 'yielded_to_human', table: this.publicView(t) });
    }
    const taken = seat.isBot;
    Object.assign(seat, {
      occupied: true, isBot: false, userId: player.id, connected: true, active: true,
      displayName: displayName || player.displayName,
      purse: this.walletOf(player, t),
    });
    this.note(t, seat.index, taken ? 'seat.taken_from_bot' : 'seat.joined');
    t.version += 1;
    this.push(t, 'table.seated', { seatIndex: seat.index, isBot: false, displayName: seat.displayName, table: this.publicView(t) });
    this.push(t, 'table.state', { table: this.publicView(t) });
    return this.personal(t, seat);
  }

  walletOf(player, t) {
    const ref = { refType: 'table', refId: t.id, gameSlug: t.slug, namespace: NS };
    return { apply: (delta, kind) => this.state.applyToWallet(player, delta, kind, { ...ref, reason: kind }) };
  }

  create(slug, def, { lazy = false, id = null } = {}) {
    const link = this.chainOf(slug).next();
    const chain = this.chainOf(slug).record;
    const now = this.clock.now();
    const hold = lazy ? 0 : this.options.tableHoldMs;
    const t = {
      id: id ?? this.state.nextId('table'),
      slug,
      game: this.games[slug],
      level: def.level,
      def,
      lazy,
      state: 'WAITING',
      version: 1,
      buyIn: money(def.buyIn),
      rakeBps: def.rakeBps,
      minSeats: def.minSeats ?? def.seats,
      seats: Array.from({ length: def.seats }, (_, index) => ({
        index, occupied: false, isBot: false, displayName: null, connected: false, active: false, userId: null, purse: null, paid: false,
      })),
      holdUntil: now + hold,
      turn: null,
      turnNo: 0,
      turnMs: this.turnMsOverride ?? this.options.turnMs,
      log: [],
      pending: [],
      result: null,
      hand: null,
      floatOf: null,
      pot: 0n,
      timer: null,
      dueRun: null,
      dueAt: 0,
      fairness: {
        serverSeed: link.serverSeed, seedHash: link.seedHash, chainId: chain.chainId, chainIndex: link.chainIndex,
        commitment: chain.commitment, scripted: false,
      },
    };
    this.tables.set(String(t.id), t);
    this.prune();
    this.due(t, hold, () => this.fill(t));
    return t;
  }

  prune() {
    if (this.tables.size <= TABLES_KEPT) return;
    for (const [key, t] of this.tables) {
      if (this.tables.size <= TABLES_KEPT) break;
      if (t.state === 'COMPLETE') this.tables.delete(key);
    }
  }

  botName(t, seat) {
    const used = new Set(t.seats.map((s) => s.displayName));
    return BOT_NAMES.find((n) => !used.has(n)) ?? BOT_NAMES[seat.index % BOT_NAMES.length];
  }

  seatBot(t, seat) {
    Object.assign(seat, { occupied: true, isBot: true, userId: null, purse: null, connected: true, active: true, displayName: this.botName(t, seat) });
  }

  fill(t) {
    for (const seat of t.seats) {
      if (seat.occupied) continue;
      this.seatBot(t, seat);
      this.note(t, seat.index, 'seat.bot_filled');
      t.version += 1;
      this.push(t, 'table.seated', { seatIndex: seat.index, isBot: true, displayName: seat.displayName, table: this.publicView(t) });
    }
    t.state = 'STARTING';
    t.version += 1;
    this.note(t, -1, 'table.starting');
    this.push(t, 'table.starting', { table: this.publicView(t) });
    this.due(t, t.lazy ? 0 : START_DELAY_MS, () => this.deal(t));
  }

  /** The buy-ins are taken here, as the cards go out; a seat that cannot cover one is unseated
   *  and its place given to a bot. With no player left the table ends without a hand. */
  deal(t) {
    for (const seat of t.seats) {
      if (seat.isBot || !seat.purse) continue;
      try {
        seat.purse.apply(-t.buyIn, 'bet');
        seat.paid = true;
      } catch (err) {
        if (!(err instanceof ApiError)) throw err;
        this.seatBot(t, seat);
        t.version += 1;
        this.note(t, seat.index, 'seat.left', { reason: 'insufficient_funds' });
        this.push(t, 'table.unseated', { seatIndex: seat.index, reason: 'insufficient_funds', table: this.publicView(t) });
      }
    }
    if (!t.seats.some((s) => !s.isBot)) {
      this.complete(t, null);
      return;
    }
    t.pot = t.buyIn * BigInt(t.seats.length);
    const pinned = this.nextDeck.get(t.slug) ?? null;
    this.nextDeck.delete(t.slug);
    t.fairness.scripted = pinned !== null;
    t.floatOf = roundStream(t.slug, t.id, t.fairness.serverSeed);
    t.hand = t.game.deal({ seats: t.seats.length, floatOf: t.floatOf, order: pinned, level: t.def });
    t.state = 'IN_PROGRESS';
    t.version += 1;
    this.note(t, -1, 'table.started');
    this.push(t, 'table.started', { table: this.publicView(t) });
    this.beginTurn(t);
  }

  turnWait(t, seat) {
    if (seat.isBot) return t.lazy ? 0 : this.options.botTurnMs;
    // An absent player's seat is kept, on a shorter clock.
    if (!seat.connected) return Math.min(t.turnMs, Math.max(this.options.botTurnMs, Math.floor(t.turnMs / 3)));
    return t.turnMs;
  }

  beginTurn(t) {
    const seatIndex = t.game.turnSeat(t.hand);
    t.turnNo += 1;
    const seat = t.seats[seatIndex];
    const wait = this.turnWait(t, seat);
    const now = this.clock.now();
    t.turn = { seatIndex, turnNo: t.turnNo, deadlineAt: now + wait };
    t.version += 1;
    this.push(t, 'turn.begin', { seatIndex, turnNo: t.turnNo, deadlineAt: iso(t.turn.deadlineAt), deadlineInMs: wait });
    this.pushViews(t);
    const turnNo = t.turnNo;
    this.due(t, wait, () => this.autoTurn(t, turnNo));
  }

  /** A bot's turn, or a player's left to its deadline: the bot policy plays it to its end. */
  autoTurn(t, turnNo) {
    if (t.state !== 'IN_PROGRESS' || !t.turn || t.turn.turnNo !== turnNo) return;
    const seatIndex = t.turn.seatIndex;
    const auto = !t.seats[seatIndex].isBot;
    for (let guard = 0; guard < 8 && t.turn && t.turn.turnNo === turnNo && t.state === 'IN_PROGRESS'; guard++) {
      this.play(t, seatIndex, t.game.botMove(t.hand, seatIndex, t.floatOf), auto);
    }
  }

  play(t, seatIndex, action, auto) {
    const { log, turnOver } = t.game.act(t.hand, seatIndex, action, t.floatOf);
    const turnNo = t.turn.turnNo;
    const human = t.seats.find((s) => !s.isBot);
    const shown = log.map((e) => {
      const entry = { at: this.clock.now(), seatIndex: e.seatIndex, type: e.type, detail: e.detail };
      t.log.push(entry);
      // The practice player's own closed draw is theirs to read in the reply.
      if (t.lazy) t.pending.push(e.secret && human && e.seatIndex === human.index ? { ...entry, detail: { ...e.detail, ...e.secret } } : entry);
      return entry;
    });
    t.version += 1;
    this.push(t, 'turn.played', { seatIndex, turnNo, auto, log: shown, spectatorState: t.game.board(t.hand) });
    this.pushViews(t);
    if (t.game.result(t.hand)) this.complete(t, t.game.result(t.hand));
    else if (turnOver) this.beginTurn(t);
  }

  act(player, { tableId, action, turnNo }) {
    const t = this.find(tableId);
    const seat = t.seats.find((s) => s.userId === player.id && !s.isBot);
    if (!seat) throw refuse('table_not_found', 'You are not at this table.');
    this.move(t, seat, action, turnNo);
    return this.personal(t, seat);
  }

  move(t, seat, action, turnNo) {
    // While the buy-ins are taken and the cards go out a move is early, not wrong.
    if (t.state === 'STARTING') throw refuse('table_busy', 'The cards are being dealt. Try that again.');
    if (t.state !== 'IN_PROGRESS') throw refuse('invalid_state', 'The table is not in play.');
    if (t.turn.seatIndex !== seat.index) throw refuse('not_your_turn', 'It is not your turn.');
    if (turnNo !== undefined && turnNo !== null && turnNo !== t.turn.turnNo) throw refuse('stale_turn', 'That turn is over.');
    if (!action || typeof action !== 'object' || Array.isArray(action)) throw refuse('illegal_action', 'A move is a JSON object.');
    this.play(t, seat.index, action, false);
  }

  /** Settles the pot less the rake among the winners (the first winner takes an odd unit); a
   *  table that never dealt settles nothing. */
  complete(t, outcome) {
    this.clock.clearTimeout(t.timer);
    t.dueRun = null;
    const n = t.seats.length;
    const payouts = Array(n).fill(0n);
    let rake = 0n;
    const winners = outcome ? outcome.winners : [];
    if (outcome && winners.length > 0) {
      rake = (t.pot * BigInt(t.rakeBps)) / BPS;
      const share = (t.pot - rake) / BigInt(winners.length);
      const odd = t.pot - rake - share * BigInt(winners.length);
      winners.forEach((w, i) => { payouts[w] = share + (i === 0 ? odd : 0n); });
    }
    t.state = 'COMPLETE';
    t.turn = null;
    t.version += 1;
    t.result = {
      reason: outcome ? 'played_out' : 'walkover',
      winners,
      pot: formatMoney(outcome ? t.pot : 0n),
      rake: formatMoney(rake),
      payouts: payouts.map(formatMoney),
      detail: {
        reason: outcome ? outcome.reason : 'walkover',
        reveal: outcome ? outcome.reveal : [],
        scores: outcome ? outcome.scores : Array(n).fill(null),
        // What else a game needs to replay the hand from its seed (Ludo: the dice and moves).
        ...(outcome?.detail ?? {}),
        fairness: this.revealed(t),
      },
      endedAt: this.clock.now(),
    };
    for (const s of t.seats) {
      if (!s.isBot && s.purse && s.paid && payouts[s.index] > 0n) s.purse.apply(payouts[s.index], 'win');
    }
    // A seat a player left mid-hand is the house's now; its winnings go to nobody.
    this.note(t, -1, 'table.complete');
    this.push(t, 'table.complete', { table: this.publicView(t), result: t.result });
  }

  resync(player, { tableId }) {
    const mine = this.seatOf(player.id);
    if (!mine || (tableId !== undefined && tableId !== null && String(mine.table.id) !== String(tableId))) {
      throw refuse('table_not_found', 'You are not at a table.');
    }
    return this.personal(mine.table, mine.seat);
  }

  leave(player) {
    const mine = this.seatOf(player.id);
    if (!mine) return { left: false };
    if (this.refuseLeave) {
      const code = this.refuseLeave;
      this.refuseLeave = null;
      throw refuse(code, 'The table keeps your seat for now. Try again in a moment.');
    }
    this.unseat(mine.table, mine.seat);
    return { left: true, tableId: mine.table.id };
  }

  unseat(t, seat) {
    if (t.state === 'WAITING') {
      // Nothing was taken yet: the seat is simply free again.
      Object.assign(seat, { occupied: false, isBot: false, userId: null, purse: null, displayName: null, connected: false, active: false });
    } else if (t.state === 'STARTING') {
      // Nothing was taken yet either, but the table is full: a bot deals in.
      this.seatBot(t, seat);
    } else {
      // A seat left in play is kept by a bot, and its buy-in stays in the pot.
      Object.assign(seat, { isBot: true, userId: null, purse: null, displayName: this.botName(t, seat) });
    }
    this.note(t, seat.index, 'seat.left');
    t.version += 1;
    this.push(t, 'table.unseated', { seatIndex: seat.index, reason: 'left', table: this.publicView(t) });
    if ((t.state === 'WAITING' || t.state === 'STARTING') && !t.seats.some((s) => s.occupied && !s.isBot)) {
      // Nobody left to play for: the table closes without a hand.
      this.complete(t, null);
    } else if (t.state === 'IN_PROGRESS' && t.turn && t.turn.seatIndex === seat.index) {
      const turnNo = t.turn.turnNo;
      this.due(t, this.turnWait(t, seat), () => this.autoTurn(t, turnNo));
    }
  }

  watch({ tableId }) {
    return this.publicView(this.find(tableId));
  }

  presence(userId, connected) {
    const mine = this.seatOf(userId);
    if (!mine || mine.seat.connected === connected) return;
    mine.seat.connected = connected;
    mine.table.version += 1;
    this.push(mine.table, 'seat.presence', { seatIndex: mine.seat.index, connected, version: mine.table.version });
  }

  // ---- Practice tables ----

  /** The session's practice table of a slug: its latest one, unless it left it. */
  practiceOf(session, slug) {
    const id = session.seated?.[slug];
    return id ? this.tables.get(id) ?? null : null;
  }

  practiceTable(session, tableId) {
    const t = this.tables.get(String(tableId));
    if (!t || !t.lazy || t.demoSession !== session.id) throw refuse('table_not_found', 'There is no such practice table.', 404);
    this.advance(t);
    return t;
  }

  joinPractice(session, purse, { gameSlug, level }) {
    const current = this.practiceOf(session, gameSlug);
    if (current && current.state !== 'COMPLETE') {
      this.advance(current);
      return current;
    }
    const def = this.levelOf(gameSlug, level);
    if (purse.balance() < money(def.buyIn)) {
      throw new ApiError(402, 'demo_credits_exhausted', 'The practice credits are used up.', { details: { credits: formatMoney(purse.balance()) } });
    }
    const t = this.create(gameSlug, def, { lazy: true, id: `pt_${this.nextPractice++}` });
    t.demoSession = session.id;
    Object.assign(t.seats[0], { occupied: true, isBot: false, userId: null, connected: true, active: true, displayName: 'You', purse });
    this.note(t, 0, 'seat.joined');
    session.seated = { ...(session.seated ?? {}), [gameSlug]: t.id };
    this.advance(t);
    return t;
  }

  actPractice(t, { action, turnNo }) {
    const seat = t.seats.find((s) => !s.isBot && s.purse);
    if (!seat) throw refuse('table_not_found', 'You are not at this table.', 404);
    this.move(t, seat, action, turnNo);
    this.advance(t);
  }

  leavePractice(session, t) {
    const seat = t.seats.find((s) => !s.isBot && s.purse);
    if (seat && t.state !== 'COMPLETE') {
      this.unseat(t, seat);
      // Nobody watches a practice table: its bots finish the hand at once.
      for (let guard = 0; guard < 10000 && t.dueRun; guard++) {
        const run = t.dueRun;
        t.dueRun = null;
        run();
      }
    }
    if (session.seated) delete session.seated[t.slug];
  }

  /** A practice reply's table part; "events" are the log entries since the last reply. */
  practiceReply(t) {
    const seat = t.seats.find((s) => !s.isBot && s.purse) ?? t.seats[0];
    const events = t.pending;
    t.pending = [];
    return { ...this.personal(t, seat), events };
  }

  // ---- Views ----

  publicView(t) {
    const now = this.clock.now();
    return {
      tableId: t.id,
      gameSlug: t.slug,
      level: t.level,
      state: t.state,
      version: t.version,
      buyIn: formatMoney(t.buyIn),
      rakeBps: t.rakeBps,
      seats: t.seats.map(({ index, occupied, isBot, displayName, connected, active }) => ({ index, occupied, isBot, displayName, connected, active })),
      holdUntil: iso(t.holdUntil),
      holdUntilInMs: Math.max(0, t.holdUntil - now),
      turn: t.turn && {
        seatIndex: t.turn.seatIndex,
        turnNo: t.turn.turnNo,
        deadlineAt: iso(t.turn.deadlineAt),
        deadlineInMs: Math.max(0, t.turn.deadlineAt - now),
      },
      spectatorState: t.hand ? t.game.board(t.hand) : null,
      log: t.log.slice(-LOG_SHOWN),
      result: t.result,
      fairness: { algo: ALGO, seedHash: t.fairness.seedHash, chainId: t.fairness.chainId, chainIndex: t.fairness.chainIndex, commitment: t.fairness.commitment },
    };
  }

  gameView(t, seat) {
    if (!t.hand) return { you: null, table: null, opponents: [] };
    return {
      you: t.game.you(t.hand, seat.index),
      table: t.game.board(t.hand),
      opponents: t.seats.filter((s) => s.index !== seat.index).map((s) => ({
        seatIndex: s.index, hidden: t.game.hiddenCount(t.hand, s.index), publicState: t.game.publicState(t.hand, s.index),
      })),
    };
  }

  personal(t, seat) {
    return {
      table: this.publicView(t),
      seatIndex: seat.index,
      you: this.gameView(t, seat),
      yourTurn: Boolean(t.turn && t.turn.seatIndex === seat.index),
      at: iso(this.clock.now()),
    };
  }
}
