// Timed shared rounds: open (bets taken) -> locked (the crash flight) -> drawn -> settled, then
// the next round. Each phase is pushed to the game's "/rt" room; a bettor also gets a personal
// settlement and balance changes.

import { ApiError, invalidState, notFound } from '../errors.js';
import { formatMoney, formatMultiplier, multiplierUnits, multiply } from '../money.js';
import { readStake } from './stakes.js';
import { ALGO, HashChain, roundFloat } from './fairness.js';

const RT = '/rt';
const ROUND_HISTORY = 200;
const CRASH_CAP = '1000.0000';
const RED = new Set([1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]);
// The crash multiplier grows by one every second of flight.
const CRASH_GROWTH_PER_MS = 1 / 1000;

const iso = (ms) => new Date(ms).toISOString();

export class RoundGame {
  constructor({ game, options, rng, state, feed, hub, bets }) {
    this.game = game;
    this.slug = game.slug;
    this.options = options;
    this.rng = rng;
    this.state = state;
    this.feed = feed;
    this.hub = hub;
    this.bets = bets;
    this.round = null;
    this.timer = null;
    this.history = new Map();
    this.newChain();
  }

  start() {
    this.openRound();
  }

  // The seeds of the rounds to come, committed to before the first of them runs.
  newChain() {
    this.hashChain = new HashChain({ gameSlug: this.slug, chainId: this.state.nextId('chain'), lastLink: this.rng.hex(32) });
    this.chain = this.hashChain.record;
  }

  stop() {
    clearTimeout(this.timer);
    this.timer = null;
  }

  // Timers may fire a millisecond early; a phase never starts before the instant announced for it.
  schedule(fn, atMs) {
    const run = () => {
      const left = atMs - Date.now();
      if (left > 0) this.timer = setTimeout(run, left);
      else fn();
    };
    this.timer = setTimeout(run, Math.max(0, atMs - Date.now()));
  }

  room() {
    return `game:${this.slug}`;
  }

  push(event, payload) {
    this.hub.toRoom(RT, this.room(), event, payload);
  }

  openRound() {
    const o = this.options;
    const now = Date.now();
    if (this.hashChain.exhausted) this.newChain();
    const link = this.hashChain.next();
    const r = {
      id: this.state.nextId('round'),
      slug: this.slug,
      phase: 'open',
      opensAt: now,
      locksAt: now + o.openMs,
      drawsAt: now + o.openMs + o.lockedMs,
      endsAt: now + o.openMs + o.lockedMs + o.drawnMs,
      nextRoundAt: now + o.openMs + o.lockedMs + o.drawnMs + o.settledMs,
      lockedAt: null,
      outcome: null,
      bets: [],
      cashouts: [],
      serverSeed: link.serverSeed,
      seedHash: link.seedHash,
      chainId: this.chain.chainId,
      chainIndex: link.chainIndex,
      commitment: this.chain.commitment,
      crashPoint: null,
    };
    if (this.slug === 'crash') {
      const flightMax = 1 + o.lockedMs * CRASH_GROWTH_PER_MS;
      r.crashPoint = 1.01 + roundFloat(this.slug, r.id, r.serverSeed) * Math.max(0, flightMax - 1.01);
    }
    this.round = r;
    this.history.set(r.id, r);
    if (this.history.size > ROUND_HISTORY) this.history.delete(this.history.keys().next().value);
    this.push('round.open', {
      ...this.head(r),
      opensAt: iso(r.opensAt),
      locksAt: iso(r.locksAt),
      locksInMs: Math.max(0, r.locksAt - now),
      drawsAt: iso(r.drawsAt),
      drawsInMs: Math.max(0, r.drawsAt - now),
      minStake: this.game.minStake,
      maxStake: this.game.maxStake,
      fairness: { seedHash: r.seedHash, chainId: r.chainId, chainIndex: r.chainIndex },
    });
    this.schedule(() => this.lock(), r.locksAt);
  }

  head(r) {
    return { roundId: r.id, gameSlug: this.slug, at: new Date().toISOString() };
  }

  lock() {
    const r = this.round;
    r.phase = 'locked';
    r.lockedAt = Date.now();
    this.push('round.locked', { ...this.head(r), drawsAt: iso(r.drawsAt), drawsInMs: Math.max(0, r.drawsAt - Date.now()) });
    this.schedule(() => this.draw(), r.drawsAt);
  }

  draw() {
    const r = this.round;
    r.phase = 'drawn';
    if (this.slug === 'crash') {
      r.outcome = { crashPoint: r.crashPoint.toFixed(4) };
    } else {
      const number = Math.floor(roundFloat(this.slug, r.id, r.serverSeed) * 37);
      r.outcome = { number, color: number === 0 ? 'green' : RED.has(number) ? 'red' : 'black' };
    }
    this.push('round.drawn', { ...this.head(r), outcome: r.outcome });
    this.schedule(() => this.settle(), r.endsAt);
  }

  settle() {
    const r = this.round;
    r.phase = 'settled';
    const byUser = new Map();
    for (const bet of r.bets) {
      if (bet.status === 'open') this.settleBet(bet, r);
      if (!byUser.has(bet.userId)) byUser.set(bet.userId, []);
      byUser.get(bet.userId).push(bet);
    }
    const now = Date.now();
    const common = {
      ...this.head(r),
      outcome: r.outcome,
      betCount: r.bets.length,
      nextRoundAt: iso(r.nextRoundAt),
      nextRoundInMs: Math.max(0, r.nextRoundAt - now),
      fairness: this.fairnessOf(r),
    };
    this.push('round.settled', common);
    for (const [userId, bets] of byUser) {
      const player = this.state.players.get(userId);
      this.hub.toUser(RT, userId, 'round.settled', {
        ...common,
        userId,
        bets: bets.map((b) => ({
          betId: b.id,
          stake: formatMoney(b.stake),
          selection: b.selection,
          multiplier: formatMultiplier(b.multiplier ?? 0n),
          payout: formatMoney(b.payout ?? 0n),
          won: b.status === 'won',
        })),
        balance: player ? formatMoney(this.state.balance(player)) : null,
      });
    }
    this.schedule(() => this.openRound(), r.nextRoundAt);
  }

  settleBet(bet, r) {
    let multiplier = 0n;
    if (this.slug === 'roulette') {
      const sel = bet.selection && typeof bet.selection === 'object' ? bet.selection : {};
      const kind = sel.kind ?? 'red';
      if (kind === 'number' && sel.number === r.outcome.number) multiplier = multiplierUnits(36);
      else if ((kind === 'red' || kind === 'black') && kind === r.outcome.color) multiplier = multiplierUnits(2);
    }
    // A crash bet still open at the draw flew into the crash.
    this.finishBet(bet, r, multiplier);
  }

  finishBet(bet, r, multiplier) {
    bet.multiplier = multiplier;
    bet.payout = multiply(bet.stake, multiplier);
    bet.status = bet.payout > 0n ? 'won' : 'lost';
    bet.settledAt = new Date().toISOString();
    if (bet.payout > 0n) {
      const player = this.state.players.get(bet.userId);
      if (player) {
        this.state.applyToWallet(player, bet.payout, 'win', {
          reason: 'win', refType: 'bet', refId: bet.id, gameSlug: this.slug, roundId: r.id, betId: bet.id,
        });
        this.feed.add({
          displayName: player.displayName,
          gameSlug: this.slug,
          payout: formatMoney(bet.payout),
          multiplier: formatMultiplier(multiplier),
          currency: 'INR',
        });
      }
    }
  }

  fairnessOf(r) {
    return {
      algo: ALGO,
      serverSeed: r.serverSeed,
      seedHash: r.seedHash,
      chainId: r.chainId,
      chainIndex: r.chainIndex,
      commitment: r.commitment,
    };
  }

  /** The proof of a settled round, or null when the round is unknown. */
  roundFairness(roundId) {
    const r = this.history.get(roundId);
    if (!r) return null;
    if (r.phase !== 'settled') throw invalidState('The round is not settled yet.');
    return { roundId: r.id, gameSlug: this.slug, ...this.fairnessOf(r), context: `${this.slug}:${r.id}` };
  }

  view(r = this.round) {
    const now = Date.now();
    // A settled round ends when the next one opens: that is the countdown a late subscriber shows.
    const endsAt = r.phase === 'settled' ? r.nextRoundAt : r.endsAt;
    return {
      roundId: r.id,
      gameSlug: this.slug,
      phase: r.phase,
      opensAt: iso(r.opensAt),
      locksAt: iso(r.locksAt),
      locksInMs: Math.max(0, r.locksAt - now),
      drawsAt: iso(r.drawsAt),
      drawsInMs: Math.max(0, r.drawsAt - now),
      endsAt: iso(endsAt),
      endsInMs: Math.max(0, endsAt - now),
      outcome: r.phase === 'drawn' || r.phase === 'settled' ? r.outcome : null,
    };
  }

  subscribeAck() {
    const r = this.round;
    return {
      ok: true,
      gameSlug: this.slug,
      round: this.view(r),
      minStake: this.game.minStake,
      maxStake: this.game.maxStake,
      bets: r.bets.map((b) => ({ displayName: b.displayName, stake: formatMoney(b.stake) })),
      cashouts: r.cashouts,
      betCount: r.bets.length,
    };
  }

  placeBet(player, body) {
    const r = this.round;
    const stake = readStake(body.stake, this.game);
    if (r.phase !== 'open') {
      throw new ApiError(409, 'invalid_state', 'Bets are closed for this round.', {
        details: { roundId: r.id, nextRoundInMs: Math.max(0, r.nextRoundAt - Date.now()) },
      });
    }
    if (body.roundId !== undefined && body.roundId !== null && body.roundId !== r.id) {
      throw invalidState('That round is no longer open.');
    }
    const id = this.state.nextId('bet');
    this.state.applyToWallet(player, -stake, 'bet', {
      reason: 'bet', refType: 'bet', refId: id, gameSlug: this.slug, roundId: r.id, betId: id,
    });
    const bet = {
      id,
      kind: 'round',
      slug: this.slug,
      roundId: r.id,
      userId: player.id,
      owner: `player:${player.id}`,
      displayName: player.displayName,
      stake,
      selection: body.selection ?? null,
      status: 'open',
      multiplier: null,
      payout: null,
      outcome: null,
      placedAt: new Date().toISOString(),
      settledAt: null,
    };
    r.bets.push(bet);
    this.bets.set(id, bet);
    this.push('round.bet', { ...this.head(r), displayName: player.displayName, stake: formatMoney(stake), betCount: r.bets.length });
    const reply = {
      betId: id,
      gameSlug: this.slug,
      roundId: r.id,
      stake: formatMoney(stake),
      balance: formatMoney(this.state.balance(player)),
      currency: 'INR',
      selection: bet.selection,
      locksAt: iso(r.locksAt),
      locksInMs: Math.max(0, r.locksAt - Date.now()),
    };
    if (this.slug === 'crash') {
      reply.capMultiplier = CRASH_CAP;
      const auto = bet.selection && bet.selection.autoCashOut;
      if (auto !== undefined && auto !== null) reply.autoCashOut = String(auto);
    }
    return reply;
  }

  /** The cash-out of a crash bet; the result is the round action result the clients read. */
  cashOut(player, betId) {
    const bet = this.bets.get(betId);
    if (!bet || bet.kind !== 'round' || bet.slug !== this.slug || bet.userId !== player.id) throw notFound('No such bet.');
    const r = this.history.get(bet.roundId);
    if (bet.status !== 'open') return this.actionResult(bet, player, r, true);
    if (this.slug !== 'crash') throw invalidState('This game takes no cash-out.');
    if (r.phase === 'open') throw invalidState('The round has not started.');
    if (r.phase !== 'locked') throw invalidState('The round is over.');
    const elapsed = Date.now() - r.lockedAt;
    const current = 1 + elapsed * CRASH_GROWTH_PER_MS;
    if (current >= r.crashPoint) throw invalidState('The round has crashed.');
    bet.mode = 'manual';
    bet.elapsedMs = elapsed;
    this.finishBet(bet, r, multiplierUnits(current));
    const cashout = {
      displayName: player.displayName,
      multiplier: formatMultiplier(bet.multiplier),
      payout: formatMoney(bet.payout),
      cashoutCount: r.cashouts.length + 1,
    };
    r.cashouts.push(cashout);
    this.push('round.cashout', { ...this.head(r), ...cashout });
    const result = this.actionResult(bet, player, r, false);
    this.hub.toUser(RT, player.id, 'round.action.ack', result);
    return result;
  }

  actionResult(bet, player, r, alreadySettled) {
    return {
      ok: true,
      betId: bet.id,
      roundId: bet.roundId,
      gameSlug: this.slug,
      multiplier: formatMultiplier(bet.multiplier ?? 0n),
      mode: bet.mode ?? 'forced',
      stake: formatMoney(bet.stake),
      payout: formatMoney(bet.payout ?? 0n),
      balance: formatMoney(this.state.balance(player)),
      currency: 'INR',
      elapsedMs: bet.elapsedMs ?? Math.max(0, (r?.drawsAt ?? 0) - (r?.lockedAt ?? 0)),
      at: new Date().toISOString(),
      alreadySettled,
    };
  }

  betJson(bet) {
    const r = this.history.get(bet.roundId);
    return {
      betId: bet.id,
      gameSlug: this.slug,
      roundId: bet.roundId,
      stake: formatMoney(bet.stake),
      selection: bet.selection,
      status: bet.status,
      multiplier: bet.multiplier === null ? null : formatMultiplier(bet.multiplier),
      payout: bet.payout === null ? null : formatMoney(bet.payout),
      phase: r ? r.phase : 'settled',
      outcome: r && (r.phase === 'drawn' || r.phase === 'settled') ? r.outcome : null,
      placedAt: bet.placedAt,
      settledAt: bet.settledAt,
    };
  }

  historyEntry(bet) {
    const json = this.betJson(bet);
    delete json.phase;
    if (!json.settledAt) delete json.settledAt;
    return json;
  }
}

export class RoundGames {
  constructor({ catalogue, options, rng, state, feed, hub, bets }) {
    this.games = new Map();
    for (const slug of options.roundSlugs) {
      const game = catalogue.find(slug);
      if (!game || game.kind !== 'round') throw new Error(`--round-slugs: "${slug}" is not a round game`);
      this.games.set(slug, new RoundGame({ game, options, rng, state, feed, hub, bets }));
    }
  }

  get(slug) {
    return this.games.get(slug) ?? null;
  }

  start() {
    for (const g of this.games.values()) g.start();
  }

  stop() {
    for (const g of this.games.values()) g.stop();
  }
}
