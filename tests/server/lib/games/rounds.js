// Timed shared rounds: open (bets taken) -> locked (the crash flight) -> drawn -> settled, then
// the next round. Each phase is pushed to the game's "/rt" room; a bettor also gets a personal
// settlement and balance changes.

import { ApiError, invalidState, notFound, validationError } from '../errors.js';
import { formatMoney, formatMultiplier, multiply, parseMoney } from '../money.js';
import { readStake } from './stakes.js';
import { TEST_ONLY_SLUGS } from './listing.js';
import { ALGO, CRASH_CAP_HUNDREDTHS, HashChain, crashCeiling, crashExitOf, crashPointOf, curveAt, msToReach, roundStream } from './fairness.js';
import { rouletteSpin } from '../../public/fair/games.js';
import * as andarBahar from './andarbahar.js';
import * as baccarat from './baccarat.js';
import * as colorPrediction from './colorprediction.js';
import * as crazyTime from './crazytime.js';
import * as cryptoPrediction from './cryptoprediction.js';
import * as dediverOdave from './dediverodave.js';
import * as dragonTiger from './dragontiger.js';
import * as dreamCatcher from './dreamcatcher.js';
import * as lottery from './lottery.js';
import * as luckySeven from './luckyseven.js';
import * as neonTime from './neontime.js';
import * as rouletteEu from './rouletteeu.js';
import * as rouletteVolt from './roulettevolt.js';
import * as sevenUpDown from './sevenupdown.js';
import * as sicBo from './sicbo.js';
import * as spinWheel from './spinwheel.js';
import * as carRoulette from './carroulette.js';
import * as keno from './keno.js';
import * as animalRoulette from './animalroulette.js';
import * as horseRacing from './horseracing.js';
import * as dogRacing from './dogracing.js';
import * as virtualCricket from './cricket.js';
import * as virtualKabaddi from './kabaddi.js';
import * as virtualFootball from './football.js';

const RT = '/rt';
// The tables: each deals from the round's seed and settles its own board; the card tables also
// cap a round. Optional hooks: `readStake` (the table's own limit refusal), `checkStake` (a
// ceiling on one bet or one spot), `strikesOf` (strikes announced at the lock), `drawOf` (the
// draw given those), `dealingMs` (a deal shown card by card), `restMs` (a settled phase that
// lasts while the screens replay the outcome, at least --settled-ms). The game shows add `landingOf`
// (the outcome fixed at the lock), `bonusOf` and `bonusView` (the bonus announced then, and as a
// late subscriber reads it), `act` (a bet's round action: a bonus pick), `betView` (what a bet
// read adds), `settledSelection` (the selection a bet settles on) and `BOT_FEED_FLOOR` (the
// bots' wins the wins feed lists).
const TABLE_GAMES = new Map([dragonTiger, luckySeven, andarBahar, dediverOdave, rouletteEu, rouletteVolt, baccarat,
  crazyTime, neonTime, dreamCatcher, colorPrediction, sicBo, sevenUpDown, lottery, cryptoPrediction, spinWheel,
  carRoulette, keno, animalRoulette, horseRacing, dogRacing, virtualCricket, virtualKabaddi, virtualFootball].map((g) => [g.SLUG, g]));
const ROUND_PHASES = ['open', 'locked', 'drawn', 'settled'];
const ROUND_HISTORY = 200;
const BOT_NAMES = ['Aarav', 'Diya', 'Kabir', 'Meera', 'Rohan', 'Isha', 'Vihaan', 'Anaya', 'Arjun', 'Saanvi', 'Dev', 'Tara'];
const BOT_STAKES = ['10.0000', '25.0000', '50.0000', '100.0000', '250.0000', '500.0000'];

/** Whether demo play takes bets on this round game: every table does, while crash and the
 *  test-only roulette stay real money only. */
export const takesDemo = (slug) => TABLE_GAMES.has(slug);

/** Roulette's pocket from the round's float 0: a single-zero wheel of 37. */
export const rouletteOutcomeOf = (f) => rouletteSpin(() => f);

/** A roulette selection the table settles: a colour (red when none is named) or a straight
 *  number 0..36. Anything else is refused rather than taken as a bet that can never win. */
export function readRouletteSelection(selection) {
  if (selection === undefined || selection === null) return { kind: 'red' };
  // A shared-round feed names a colour by its key alone.
  if (selection === 'red' || selection === 'black') return { kind: selection };
  const kind = typeof selection === 'object' && !Array.isArray(selection) ? selection.kind ?? 'red' : null;
  if (kind === 'red' || kind === 'black') return { kind };
  if (kind === 'number' && Number.isInteger(selection.number) && selection.number >= 0 && selection.number <= 36) {
    return { kind, number: selection.number };
  }
  throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
}

/** What a roulette selection pays on a pocket, in hundredths with the stake (0 for a loss). */
export function roulettePaysOf(selection, outcome) {
  const sel = readRouletteSelection(selection);
  if (sel.kind === 'number') return sel.number === outcome.number ? 3600 : 0;
  return sel.kind === outcome.color ? 200 : 0;
}

/** Hundredths (235) as a wire multiplier ("2.3500"). */
const hundredthsText = (h) => formatMultiplier(BigInt(h) * 100n);

const iso = (ms) => new Date(ms).toISOString();

export class RoundGame {
  constructor({ game, options, rng, lastLink = () => rng.hex(32), state, feed, hub, bets }) {
    this.game = game;
    this.lastLink = lastLink;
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
    // Timers of the round in play besides the phase timer: bot bets, auto targets, bot cash-outs.
    this.timers = new Set();
    // Test controls: the next round's crash point (hundredths), a hold on "round.action" answers,
    // and a hold on cash-outs themselves (they take effect that late, as if slow to arrive).
    this.nextCrashPoint = null;
    this.holdAckMs = 0;
    this.holdActionMs = 0;
    // Test control of a card table: the next drawn outcome, taken once (its proof does not derive it).
    this.nextDeal = null;
    // Test control of the next round to open, taken once: a new seed chain ending in `lastLink`,
    // the round's id, and a hold after its settlement. `held` is the settled round a hold stopped.
    this.nextRound = null;
    this.held = null;
    // Test control of the struck-number table: the next round's strikes, taken at its lock.
    this.nextStrikes = null;
    // Test controls of a game show: the next round's landing, taken at its lock, and a hold on
    // the next round action's answer until the next round has opened.
    this.nextLanding = null;
    this.holdActionAckToNextRound = false;
    // Test controls: the next subscription's answer waits for the next round's open (it names
    // the round it was asked in), and callbacks run once just after a phase's event went out.
    this.holdNextAck = false;
    this.phaseWaiters = [];
    // Test control: the next player bet's answer (the bet itself is booked at once, or refused)
    // waits until the next round has opened, as a late acknowledgement would.
    this.holdBetAnswer = false;
    // Test control: the next player bet's answer names no balance, as a peer that leaves it out.
    this.betAnswerWithoutBalance = false;
    // Test control: the next draw goes out with the settlement only, as if its push were lost.
    this.skipNextDrawnPush = false;
    this.newChain();
  }

  start() {
    this.openRound();
  }

  // The seeds of the rounds to come, committed to before the first of them runs.
  newChain(lastLink = this.lastLink()) {
    this.hashChain = new HashChain({ gameSlug: this.slug, chainId: this.state.nextId('chain'), lastLink });
    this.chain = this.hashChain.record;
  }

  stop() {
    clearTimeout(this.timer);
    this.timer = null;
    this.clearTimers();
  }

  later(fn, ms) {
    const t = setTimeout(() => {
      this.timers.delete(t);
      fn();
    }, Math.max(0, ms));
    this.timers.add(t);
  }

  clearTimers() {
    for (const t of this.timers) clearTimeout(t);
    this.timers.clear();
  }

  get isCrash() {
    return this.slug === 'crash';
  }

  /** The table's rules for this slug, or null. */
  get table() {
    return TABLE_GAMES.get(this.slug) ?? null;
  }

  /** Runs `fn` once, right after the next event of `phase` ("open", "locked", "drawn",
   *  "settled") went out to the room. */
  afterPhase(phase, fn) {
    if (!ROUND_PHASES.includes(phase)) throw new RangeError(`no round phase ${phase}`);
    this.phaseWaiters.push({ phase, fn });
  }

  phaseReached(phase) {
    const due = this.phaseWaiters.filter((w) => w.phase === phase);
    this.phaseWaiters = this.phaseWaiters.filter((w) => w.phase !== phase);
    for (const w of due) w.fn();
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
    const pinned = this.nextRound;
    this.nextRound = null;
    this.held = null;
    if (pinned?.lastLink) this.newChain(pinned.lastLink);
    else if (this.hashChain.exhausted) this.newChain();
    // A pinned id still leaves every id unique: one at or below an id given already is ignored.
    if (pinned?.roundId > (this.state.counters.round ?? 0)) this.state.counters.round = pinned.roundId - 1;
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
      curveMs: null,
      botBets: [],
      // Practice bets: charged to demo credits, settled by the same rules, never shown to the room.
      demoBets: [],
      // Held after its settlement: no round follows until the table is resumed.
      hold: pinned?.hold === true,
    };
    if (this.isCrash) this.drawCrashPoint(r);
    this.round = r;
    this.history.set(r.id, r);
    if (this.history.size > ROUND_HISTORY) this.history.delete(this.history.keys().next().value);
    const open = {
      ...this.head(r),
      opensAt: iso(r.opensAt),
      locksAt: iso(r.locksAt),
      locksInMs: Math.max(0, r.locksAt - now),
      minStake: this.game.minStake,
      maxStake: this.game.maxStake,
      fairness: { seedHash: r.seedHash, chainId: r.chainId, chainIndex: r.chainIndex },
    };
    // A crash round's draw time would give its crash point away: the flight ends when it ends.
    if (!this.isCrash) Object.assign(open, { drawsAt: iso(r.drawsAt), drawsInMs: Math.max(0, r.drawsAt - now) });
    this.push('round.open', open);
    this.phaseReached('open');
    if (this.isCrash || this.table) this.scheduleBotBets(r);
    this.schedule(() => this.lock(), r.locksAt);
  }

  // The point comes from the round's seed; a fixed next point (test control) replaces it once.
  // A point past the cap, or past what the longest flight shows, is cut to that ceiling.
  drawCrashPoint(r) {
    const point = this.nextCrashPoint ?? crashPointOf(this.slug, r.id, r.serverSeed);
    this.nextCrashPoint = null;
    r.ceiling = crashCeiling(this.options.crashFlightMs);
    r.crashPoint = Math.min(point, r.ceiling);
    r.curveMs = msToReach(r.crashPoint);
    // The flight's length fixes the phases after it; they are known from the lock on.
    r.drawsAt = null;
    r.endsAt = null;
    r.nextRoundAt = null;
  }

  scheduleBotBets(r) {
    const count = this.isCrash ? this.options.crashBots : this.options.cardBots;
    // Bots keep to the table's limits, as a real bettor must (baccarat starts at 20).
    const stakes = BOT_STAKES.filter((st) => parseMoney(st) >= parseMoney(this.game.minStake) && parseMoney(st) <= parseMoney(this.game.maxStake));
    for (let i = 0; i < count; i++) {
      const bot = {
        displayName: this.rng.pick(BOT_NAMES),
        stake: this.rng.pick(stakes),
        // Mostly modest targets, now and then a brave one: 1.10 to 20.00.
        target: Math.min(2000, Math.max(110, Math.floor(100 / (1 - 0.95 * this.rng.next())))),
        selection: this.table ? this.table.botSelection(this.rng) : null,
      };
      // Spread over the open phase, ending a little before the lock.
      const at = Math.floor(this.rng.next() * Math.max(0, r.locksAt - r.opensAt) * 0.8);
      this.later(() => {
        if (this.round !== r || r.phase !== 'open') return;
        r.botBets.push(bot);
        this.push('round.bet', { ...this.head(r), displayName: bot.displayName, stake: bot.stake, betCount: this.betCount(r) });
      }, at);
    }
  }

  betCount(r) {
    return r.bets.length + r.botBets.length;
  }

  head(r) {
    return { roundId: r.id, gameSlug: this.slug, at: new Date().toISOString() };
  }

  lock() {
    const r = this.round;
    r.phase = 'locked';
    r.lockedAt = Date.now();
    if (this.isCrash) {
      r.drawsAt = r.lockedAt + r.curveMs;
      r.endsAt = r.drawsAt + this.options.drawnMs;
      r.nextRoundAt = r.endsAt + this.options.settledMs;
      this.push('round.locked', this.head(r));
      this.scheduleFlight(r);
    } else {
      this.push('round.locked', { ...this.head(r), drawsAt: iso(r.drawsAt), drawsInMs: Math.max(0, r.drawsAt - Date.now()) });
      this.announceStrikes(r);
      this.fixLanding(r);
    }
    this.phaseReached('locked');
    this.schedule(() => this.draw(), r.drawsAt);
  }

  // A struck-number round strikes its pockets at the lock, before the draw; an empty set (only a
  // test pins one) announces nothing.
  announceStrikes(r) {
    if (!this.table?.strikesOf) return;
    r.strikes = this.nextStrikes ?? this.table.strikesOf(r.id, r.serverSeed);
    this.nextStrikes = null;
    if (r.strikes.length === 0) return;
    r.bonus = { ...this.head(r), bonus: this.table.bonusText(r.strikes) };
    this.push('round.bonus', r.bonus);
  }

  // A game show's landing is fixed at the lock (a scripted one is taken then), so the bonus it
  // lands on is announced before the draw, with the pick window its players choose in.
  fixLanding(r) {
    if (!this.table?.landingOf) return;
    const scripted = this.nextLanding;
    this.nextLanding = null;
    r.landing = this.table.landingOf(r, scripted);
    const bonus = this.table.bonusOf?.(r);
    if (!bonus) return;
    r.bonus = { ...this.head(r), ...bonus };
    this.push('round.bonus', r.bonus);
  }

  // Auto targets and bot cash-outs fire when the curve shows them; those at or past the crash
  // point never do.
  scheduleFlight(r) {
    for (const bet of r.bets) {
      if (bet.autoCashOut === null || bet.autoCashOut >= r.crashPoint) continue;
      this.later(() => this.payAuto(bet, r), r.lockedAt + msToReach(bet.autoCashOut) - Date.now());
    }
    for (const bot of r.botBets) {
      if (bot.target >= r.crashPoint) continue;
      this.later(() => {
        if (this.round !== r || r.phase !== 'locked') return;
        const multiplier = BigInt(bot.target) * 100n;
        this.recordCashout(r, bot.displayName, multiplier, multiply(parseMoney(bot.stake), multiplier));
      }, r.lockedAt + msToReach(bot.target) - Date.now());
    }
  }

  payAuto(bet, r) {
    if (bet.status !== 'open' || r.phase !== 'locked') return;
    bet.mode = 'auto';
    bet.elapsedMs = msToReach(bet.autoCashOut);
    this.finishBet(bet, r, BigInt(bet.autoCashOut) * 100n);
    this.recordCashout(r, bet.displayName, bet.multiplier, bet.payout, bet);
  }

  payForced(bet, r) {
    if (bet.status !== 'open' || r.phase !== 'locked') return;
    bet.mode = 'forced';
    bet.elapsedMs = r.curveMs;
    this.finishBet(bet, r, BigInt(r.crashPoint) * 100n);
    this.recordCashout(r, bet.displayName, bet.multiplier, bet.payout, bet);
  }

  /** A cash-out as the room hears it; a player's (not a bot's) names its bet and its player. */
  recordCashout(r, displayName, multiplier, payout, bet = null) {
    const cashout = {
      displayName,
      multiplier: formatMultiplier(multiplier),
      payout: formatMoney(payout),
      cashoutCount: r.cashouts.length + 1,
    };
    r.cashouts.push(cashout);
    const own = bet ? { userId: bet.userId, betId: bet.id } : {};
    this.push('round.cashout', { ...this.head(r), ...cashout, ...own });
  }

  draw() {
    const r = this.round;
    if (this.isCrash) {
      // A target timer that lost the race with the draw still pays: the curve passed it. A flight
      // that reaches its ceiling cashes out every bet still riding there.
      for (const bet of r.bets) {
        const exit = crashExitOf(bet.autoCashOut, r.crashPoint, r.ceiling);
        if (exit.mode === 'auto') this.payAuto(bet, r);
        else if (exit.mode === 'forced') this.payForced(bet, r);
      }
      if (r.crashPoint >= r.ceiling) {
        const multiplier = BigInt(r.crashPoint) * 100n;
        for (const bot of r.botBets) {
          if (bot.target < r.crashPoint) continue;
          this.recordCashout(r, bot.displayName, multiplier, multiply(parseMoney(bot.stake), multiplier));
        }
      }
      this.clearTimers();
    }
    r.phase = 'drawn';
    if (this.isCrash) {
      r.outcome = { multiplier: hundredthsText(r.crashPoint), curveMs: r.curveMs };
    } else if (this.table) {
      const pinned = this.nextDeal;
      this.nextDeal = null;
      if (this.table.drawOf) r.outcome = this.table.drawOf(r, pinned);
      else r.outcome = pinned ?? this.table.dealOf(r.id, r.serverSeed);
    } else {
      r.outcome = rouletteSpin(roundStream(this.slug, r.id, r.serverSeed));
    }
    if (this.skipNextDrawnPush) this.skipNextDrawnPush = false;
    else this.push('round.drawn', { ...this.head(r), outcome: r.outcome });
    this.phaseReached('drawn');
    // A table that deals card by card stays drawn until its last card is on the felt.
    const dealing = this.table?.dealingMs?.(r.outcome, this.options) ?? 0;
    if (dealing > 0) {
      r.endsAt = Math.max(r.endsAt, Date.now() + dealing);
      r.nextRoundAt = r.endsAt + this.options.settledMs;
    }
    // A table whose screens replay the outcome after the settlement rests until the replay ends.
    const rest = this.table?.restMs?.(r.outcome, this.options) ?? 0;
    if (rest > this.options.settledMs) r.nextRoundAt = r.endsAt + rest;
    this.schedule(() => this.settle(), r.endsAt);
  }

  settle() {
    const r = this.round;
    r.phase = 'settled';
    // Before the public settlement: a demo client reads its history as soon as that arrives.
    for (const bet of r.demoBets) if (bet.status === 'open') this.settleBet(bet, r);
    const byUser = new Map();
    for (const bet of r.bets) {
      if (bet.status === 'open') this.settleBet(bet, r);
      if (!byUser.has(bet.userId)) byUser.set(bet.userId, []);
      byUser.get(bet.userId).push(bet);
    }
    const now = Date.now();
    // A held table names no next round.
    if (r.hold) r.nextRoundAt = null;
    const common = {
      ...this.head(r),
      outcome: r.outcome,
      betCount: this.betCount(r),
      nextRoundAt: r.hold ? null : iso(r.nextRoundAt),
      nextRoundInMs: r.hold ? null : Math.max(0, r.nextRoundAt - now),
      fairness: this.fairnessOf(r),
    };
    this.feedBotWins(r);
    this.push('round.settled', common);
    this.phaseReached('settled');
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
    if (r.hold) this.held = r;
    else this.schedule(() => this.openRound(), r.nextRoundAt);
  }

  /** A game show's bots settle too, touching no wallet: their big wins reach the wins feed. */
  feedBotWins(r) {
    const floor = this.table?.BOT_FEED_FLOOR;
    if (floor === undefined) return;
    for (const bot of r.botBets) {
      const hundredths = this.table.paysOf(bot.selection, r.outcome);
      if (hundredths < floor) continue;
      const multiplier = BigInt(hundredths) * 100n;
      this.feed.add({
        displayName: bot.displayName,
        gameSlug: this.slug,
        payout: formatMoney(multiply(parseMoney(bot.stake), multiplier)),
        multiplier: formatMultiplier(multiplier),
        currency: 'INR',
      });
    }
  }

  /** Opens the next round of a held table at once; whether it was held. */
  resume() {
    if (!this.held || this.round !== this.held) return false;
    this.openRound();
    return true;
  }

  settleBet(bet, r) {
    let multiplier = 0n;
    if (this.table?.settledSelection) bet.selection = this.table.settledSelection(bet, r);
    if (this.table) multiplier = BigInt(this.table.paysOf(bet.selection, r.outcome)) * 100n;
    if (this.slug === 'roulette') multiplier = BigInt(roulettePaysOf(bet.selection, r.outcome)) * 100n;
    // A crash bet still open at the draw flew into the crash.
    this.finishBet(bet, r, multiplier);
  }

  finishBet(bet, r, multiplier) {
    bet.multiplier = multiplier;
    bet.payout = multiply(bet.stake, multiplier);
    bet.status = bet.payout > 0n ? 'won' : 'lost';
    bet.settledAt = new Date().toISOString();
    // A demo win goes back to the session's credits, with no wallet entry and no feed win.
    if (bet.purse) {
      if (bet.payout > 0n) bet.purse.apply(bet.payout, 'win');
      return;
    }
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
    const view = {
      roundId: r.id,
      gameSlug: this.slug,
      phase: r.phase,
      opensAt: iso(r.opensAt),
      locksAt: iso(r.locksAt),
      locksInMs: Math.max(0, r.locksAt - now),
    };
    // A crash flight's end is not told before it comes (see openRound).
    const hidden = this.isCrash && (r.phase === 'open' || r.phase === 'locked');
    if (!hidden) {
      Object.assign(view, {
        drawsAt: iso(r.drawsAt),
        drawsInMs: Math.max(0, r.drawsAt - now),
        // A held table's settled round has no end.
        endsAt: endsAt === null ? null : iso(endsAt),
        endsInMs: endsAt === null ? null : Math.max(0, endsAt - now),
      });
    }
    view.outcome = r.phase === 'drawn' || r.phase === 'settled' ? r.outcome : null;
    // The commitment "round.open" published, for a screen that joins after it went out.
    if (!this.isCrash) view.fairness = { seedHash: r.seedHash, chainId: r.chainId, chainIndex: r.chainIndex };
    return view;
  }

  subscribeAck() {
    const r = this.round;
    return {
      ok: true,
      gameSlug: this.slug,
      round: this.view(r),
      minStake: this.game.minStake,
      maxStake: this.game.maxStake,
      bets: [
        // As on "round.bet": a client that joins late tells its own bets from other players'.
        ...r.bets.map((b) => ({ userId: b.userId, displayName: b.displayName, stake: formatMoney(b.stake) })),
        ...r.botBets.map((b) => ({ displayName: b.displayName, stake: b.stake })),
      ],
      cashouts: r.cashouts,
      betCount: this.betCount(r),
      // The strikes or the bonus announced at the lock, for a screen that joins after them.
      ...(r.bonus ? { bonus: this.table?.bonusView?.(r) ?? r.bonus } : {}),
    };
  }

  /** The answer to a subscription: at once, or (test control, taken once) only after the next
   *  round has opened, still naming the round it was asked in. */
  answerSubscribe(ack) {
    const reply = this.subscribeAck();
    if (!this.holdNextAck) return ack(reply);
    this.holdNextAck = false;
    this.afterPhase('open', () => ack(reply));
  }

  // The checks every bet passes before its stake is taken; `mine` are the bettor's earlier bets
  // on the round (a player's, or one demo session's), which the round caps count.
  admit(r, body, stake, mine) {
    if (r.phase !== 'open') {
      throw new ApiError(409, 'invalid_state', 'Bets are closed for this round.', {
        details: { roundId: r.id, nextRoundInMs: r.nextRoundAt === null ? null : Math.max(0, r.nextRoundAt - Date.now()) },
      });
    }
    if (body.roundId !== undefined && body.roundId !== null && body.roundId !== r.id) {
      throw invalidState('That round is no longer open.');
    }
    if (this.slug === 'roulette') readRouletteSelection(body.selection);
    if (!this.table) return;
    this.table.readSelection(body.selection);
    const onRound = mine.reduce((sum, b) => sum + b.stake, 0n);
    if (this.table.MAX_ROUND_TOTAL_UNITS !== undefined && onRound + stake > this.table.MAX_ROUND_TOTAL_UNITS) {
      throw new ApiError(400, 'stake_out_of_range', `One ${this.table.ROUND_WORD ?? 'round'} takes at most 150000.00 across all bets.`);
    }
    this.table.checkStake?.(body.selection, stake, { mine, game: this.game });
  }

  /** A bet as its answer reaches the bettor: at once, or (test control, taken once) only after
   *  the next round has opened. */
  /** A player's bet as it reaches the server: answered at once, or (test control, taken once)
   *  booked or refused at once and answered just after the next round has opened. */
  placeBet(player, body) {
    if (!this.holdBetAnswer) return this.takeBet(player, body);
    this.holdBetAnswer = false;
    return this.answerInNextRound(() => this.takeBet(player, body));
  }

  takeBet(player, body) {
    const r = this.round;
    const stake = (this.table?.readStake ?? readStake)(body.stake, this.game);
    this.admit(r, body, stake, r.bets.filter((b) => b.userId === player.id));
    const autoCashOut = this.isCrash ? readAutoCashOut(body.selection) : null;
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
      autoCashOut,
      status: 'open',
      multiplier: null,
      payout: null,
      outcome: null,
      placedAt: new Date().toISOString(),
      settledAt: null,
    };
    r.bets.push(bet);
    this.bets.set(id, bet);
    // The bettor's user id lets a player's own client tell its bet from another player's.
    this.push('round.bet', { ...this.head(r), userId: player.id, displayName: player.displayName, stake: formatMoney(stake), betCount: this.betCount(r) });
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
    if (this.isCrash) {
      reply.capMultiplier = hundredthsText(CRASH_CAP_HUNDREDTHS);
      if (autoCashOut !== null) reply.autoCashOut = hundredthsText(autoCashOut);
    }
    if (this.betAnswerWithoutBalance) {
      this.betAnswerWithoutBalance = false;
      delete reply.balance;
    }
    return reply;
  }

  /** A practice bet on the open round of a card table, paid from `purse` (a demo session's
   *  credits; too few answer demo_credits_exhausted). No personal push follows it: the client
   *  reads the settlement from the demo history after the round's public settlement. */
  placeDemoBet(purse, body, id) {
    const r = this.round;
    const stake = (this.table?.readStake ?? readStake)(body.stake, this.game);
    this.admit(r, body, stake, r.demoBets.filter((b) => b.owner === purse.owner));
    purse.apply(-stake, 'bet');
    const bet = {
      id,
      kind: 'round',
      slug: this.slug,
      roundId: r.id,
      userId: null,
      owner: purse.owner,
      purse,
      stake,
      selection: body.selection ?? null,
      autoCashOut: null,
      status: 'open',
      multiplier: null,
      payout: null,
      outcome: null,
      placedAt: new Date().toISOString(),
      settledAt: null,
    };
    r.demoBets.push(bet);
    return bet;
  }

  /** A practice bet as the demo routes answer it: the bet read plus the credits left. */
  demoBetJson(bet) {
    const r = this.history.get(bet.roundId);
    const json = { ...this.betJson(bet), balance: formatMoney(bet.purse.balance()), currency: bet.purse.currency };
    if (r && r.phase === 'open') Object.assign(json, { locksAt: iso(r.locksAt), locksInMs: Math.max(0, r.locksAt - Date.now()) });
    return json;
  }

  /** A practice bet's round action: a game show's bonus pick, as a real bet's. */
  demoAct(bet, action) {
    if (!this.table?.act) throw invalidState('This game takes no steps.');
    return this.table.act(bet, action, this.history.get(bet.roundId), this);
  }

  /** A cash-out as it reaches the server: at once, or after the hold control's delay (a promise). */
  cashOutArriving(player, betId, action) {
    if (this.holdActionAckToNextRound) {
      this.holdActionAckToNextRound = false;
      return this.answerInNextRound(() => this.cashOut(player, betId, action));
    }
    if (this.holdActionMs <= 0) return this.cashOut(player, betId, action);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        try {
          resolve(this.cashOut(player, betId, action));
        } catch (err) {
          reject(err);
        }
      }, this.holdActionMs);
      timer.unref?.();
    });
  }

  /** An action that takes effect at once and is answered (test control, taken once) only just
   *  after the next round has opened: a promise of its result or refusal. */
  answerInNextRound(run) {
    let settled;
    try {
      settled = { result: run() };
    } catch (err) {
      settled = { err };
    }
    return new Promise((resolve, reject) => {
      this.afterPhase('open', () => (settled.err ? reject(settled.err) : resolve(settled.result)));
    });
  }

  /** The cash-out of a crash bet; the result is the round action result the clients read. A
   *  game show's round action is a bonus pick, answered by its table. */
  cashOut(player, betId, action) {
    const bet = this.bets.get(betId);
    if (!bet || bet.kind !== 'round' || bet.slug !== this.slug || bet.userId !== player.id) throw notFound('No such bet.');
    const r = this.history.get(bet.roundId);
    if (this.table?.act) return this.table.act(bet, action, r, this);
    if (bet.status !== 'open') return this.actionResult(bet, player, r, true);
    if (this.slug !== 'crash') throw invalidState('This game takes no cash-out.');
    if (r.phase === 'open') throw invalidState('The round has not started.');
    if (r.phase !== 'locked') throw invalidState('The round is over.');
    const now = Date.now();
    const elapsed = now - r.lockedAt;
    const current = curveAt(elapsed);
    if (now >= r.drawsAt || current >= r.crashPoint) throw invalidState('The round has crashed.');
    bet.mode = 'manual';
    bet.elapsedMs = elapsed;
    this.finishBet(bet, r, BigInt(current) * 100n);
    this.recordCashout(r, player.displayName, bet.multiplier, bet.payout, bet);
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
      ...(this.isCrash ? { live: this.liveOf(bet, r) } : {}),
      ...(this.table?.betView?.(bet, r) ?? {}),
    };
  }

  // What a crash screen reopened mid-round needs to show the bet again.
  liveOf(bet, r) {
    let current = null;
    if (r) {
      if (r.phase === 'open') current = 100;
      else if (r.phase === 'locked') current = Math.min(curveAt(Date.now() - r.lockedAt), r.crashPoint);
      else current = r.crashPoint;
    }
    return {
      roundId: bet.roundId,
      stake: formatMoney(bet.stake),
      autoCashOut: bet.autoCashOut === null ? null : hundredthsText(bet.autoCashOut),
      capMultiplier: hundredthsText(CRASH_CAP_HUNDREDTHS),
      settled: bet.status !== 'open',
      cashOut: bet.status === 'won' ? { multiplier: formatMultiplier(bet.multiplier), payout: formatMoney(bet.payout), mode: bet.mode } : null,
      currentMultiplier: current === null ? null : hundredthsText(current),
    };
  }

  historyEntry(bet) {
    const json = this.betJson(bet);
    delete json.phase;
    delete json.live;
    delete json.pick;
    if (!json.settledAt) delete json.settledAt;
    return json;
  }
}

/** A crash bet's auto target in hundredths, or null when none; from 1.01 to the cap. */
function readAutoCashOut(selection) {
  const raw = selection && typeof selection === 'object' ? selection.autoCashOut : undefined;
  if (raw === undefined || raw === null || (typeof raw === 'string' && raw.trim() === '')) return null;
  const units = parseMoney(raw);
  const hundredths = units === null ? null : Number(units / 100n);
  if (hundredths === null || units % 100n !== 0n || hundredths < 101 || hundredths > CRASH_CAP_HUNDREDTHS) {
    throw validationError({ autoCashOut: [`An auto cash-out is a multiplier from 1.01 to ${hundredthsText(CRASH_CAP_HUNDREDTHS)} with at most two decimals.`] });
  }
  return hundredths;
}

export class RoundGames {
  constructor({ catalogue, options, rng, lastLink, state, feed, hub, bets }) {
    this.games = new Map();
    for (const slug of options.roundSlugs) {
      const game = catalogue.find(slug);
      if (!game && TEST_ONLY_SLUGS.has(slug)) throw new Error(`--round-slugs: "${slug}" is a test-only game; give --test-games too`);
      if (!game || game.kind !== 'round') throw new Error(`--round-slugs: "${slug}" is not a round game`);
      this.games.set(slug, new RoundGame({ game, options, rng, lastLink, state, feed, hub, bets }));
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
