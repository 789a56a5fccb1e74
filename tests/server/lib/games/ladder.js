// The engine the four ladder games share (Mines, Rickshaw Run, Pump and Dragon Tower): one stake
// and a choice (a mine count or a difficulty) draw the bet's hidden board when it is taken; each
// safe step climbs a ladder priced at the true odds of surviving that far less a 1 % house edge,
// a bust loses the stake and a cash-out banks stake x the rung reached. The win cap `nMax` is the
// highest rung whose payout stays within MAX_WIN for the bet's stake; reaching it (or the end of
// the board) settles the bet as a forced win. An open bet stays open until it settles, a second
// bet of the same game is refused naming it, and a bet left without a move for the action
// time-out is closed at its next read or step: cashed out at its rung, or voided with its stake
// returned before the first safe step.
//
// Each game's own rules (its choices, odds, board, step and view) are a small object handed to
// `LadderGame`; see mines.js, rickshaw.js, pump.js and dragontower.js.

import { ApiError, invalidState, validationError } from '../errors.js';
import { formatMoney, money, multiply, parseMoney } from '../money.js';

// 0.99 in ten-thousandths: every rung returns at most 99 % of the stake in expectation.
export const RTP_BASIS_POINTS = 9900n;
// The most one ladder bet may pay back, stake included.
export const MAX_WIN = money('1000000.0000');
// The smallest stake of every ladder game, the screens' own minimum.
export const MIN_STAKE = '10.0000';
// What the screens count down before they ask whether the server closed an idle bet.
export const DEFAULT_ACTION_TIMEOUT_MS = 300000;

/** A rung in ten-thousandths from the chance of surviving to it, num / den: 0.99 x den / num,
 *  cut to four decimals. */
export const rungUnits = ({ num, den }) => (RTP_BASIS_POINTS * den) / num;

/** n choose k, exactly. */
export function binomial(n, k) {
  let r = 1n;
  for (let i = 0; i < k; i++) r = (r * BigInt(n - i)) / BigInt(i + 1);
  return r;
}

/** How many rungs a stake may climb: the highest whose payout stays within `maxWin`. */
export function winCap(ladder, stake, maxWin = MAX_WIN) {
  let n = 0;
  while (n < ladder.length && multiply(stake, ladder[n]) <= maxWin) n++;
  return n;
}

const twoDecimals = (text) => Number(text).toFixed(2);

/** A clock the engine reads, which the test control can move ahead (a manual clock for the
 *  idle time-out, so no test has to wait five minutes). */
export class LadderClock {
  constructor(now = () => Date.now()) {
    this.base = now;
    this.aheadMs = 0;
  }

  now() {
    return this.base() + this.aheadMs;
  }

  advance(ms) {
    this.aheadMs += ms;
  }
}

export class LadderGame {
  /** `rules`: the game's own rules; `clock` and `actionTimeoutMs` are shared by the four games. */
  constructor(rules, { clock = new LadderClock(), actionTimeoutMs = DEFAULT_ACTION_TIMEOUT_MS } = {}) {
    this.rules = rules;
    this.slug = rules.slug;
    this.clock = clock;
    this.actionTimeoutMs = actionTimeoutMs;
    // Test control: the board the next bet of a choice draws instead, taken once (real or demo).
    this.nextBoards = new Map();
    this.ladders = new Map();
  }

  /** The ladder of a choice, rung 1 first, in multiplier ten-thousandths. */
  ladderOf(key) {
    if (!this.ladders.has(key)) {
      const rungs = [];
      for (let k = 1; k <= this.rules.length(key); k++) rungs.push(rungUnits(this.rules.survival(key, k)));
      this.ladders.set(key, rungs);
    }
    return this.ladders.get(key);
  }

  /** The choice a selection names; a bet sent without one plays the game's default. */
  choiceOf(selection) {
    if (selection === undefined || selection === null) return this.rules.defaultChoice;
    const key = this.rules.readChoice(selection);
    if (key === null) throw new ApiError(400, 'invalid_selection', this.rules.choiceHint);
    return key;
  }

  /** The stake a bet puts down, checked against the choice's bounds. The refusal writes the
   *  ceiling last, where the clients read it. */
  stakeOf(key, value) {
    const stake = parseMoney(value);
    if (stake === null) throw validationError({ stake: ['The stake must be an amount such as 10.0000.'] });
    if (stake <= 0n) throw validationError({ stake: ['The stake must be more than zero.'] });
    const maxStake = this.rules.maxStake(key);
    if (stake < money(MIN_STAKE) || stake > money(maxStake)) {
      throw new ApiError(400, 'stake_out_of_range', `${this.rules.name} (${this.rules.choiceText(key)}) takes stakes from ${twoDecimals(MIN_STAKE)} to ${twoDecimals(maxStake)}.`, {
        details: { minStake: MIN_STAKE, maxStake, selection: this.rules.selectionOf(key) },
      });
    }
    return stake;
  }

  /** Draws the hidden board of a placed bet (its stake already taken) and opens its climb. */
  deal(bet, floatOf) {
    const key = this.choiceOf(bet.selection);
    const pinned = this.nextBoards.get(key);
    this.nextBoards.delete(key);
    bet.ladderPlay = {
      key,
      board: pinned ?? this.rules.draw(key, floatOf),
      progress: this.rules.start(key),
      actedAt: this.clock.now(),
      closedIdle: false,
    };
    bet.ladder = this.ladderOf(key);
    bet.nMax = winCap(bet.ladder, bet.stake);
    bet.step = 0;
    bet.multiplier = null;
    this.render(bet);
  }

  /** Pins the board of the next bet of a choice (the game's own form; null clears them all). */
  pin(value) {
    if (value === null) {
      this.nextBoards.clear();
      return;
    }
    const { key, board } = this.rules.readBoard(value);
    this.nextBoards.set(key, board);
  }

  pinned() {
    return Object.fromEntries([...this.nextBoards].map(([key, board]) => [String(key), this.rules.boardJson(key, board)]));
  }

  /** One step or the cash-out; `settle(won, multiplier units)`. */
  act(bet, action, purse, settle) {
    if (this.expire(bet, purse, settle)) throw invalidState(this.closedText());
    const type = action && typeof action === 'object' ? action.type : undefined;
    if (type === 'cashout') {
      if (bet.step === 0) throw invalidState(this.rules.cashOutTooSoon);
      this.finish(bet, settle, true);
      return;
    }
    if (type !== this.rules.stepType) {
      throw validationError({ action: [`The action type must be "${this.rules.stepType}" or "cashout".`] });
    }
    const play = bet.ladderPlay;
    const safe = this.rules.step(play, action);
    play.actedAt = this.clock.now();
    if (!safe) {
      bet.multiplier = 0n;
      this.finish(bet, settle, false);
      return;
    }
    bet.step += 1;
    bet.multiplier = bet.ladder[bet.step - 1];
    // The win cap, or the end of the board, settles the climb by itself.
    if (bet.step >= bet.nMax) {
      bet.forced = true;
      this.finish(bet, settle, true);
      return;
    }
    this.render(bet);
  }

  finish(bet, settle, won) {
    settle(won, won ? bet.multiplier : 0n);
    bet.outcome = { result: bet.status, ...this.rules.disclose(bet.ladderPlay) };
    this.render(bet, true);
  }

  closedText() {
    return `This ${this.rules.noun} was closed after ${Math.round(this.actionTimeoutMs / 1000)} s without a move.`;
  }

  /** Closes an open bet left idle past the action time-out: cashed out at its rung after a safe
   *  step, else voided with its stake returned. Whether it closed it. */
  expire(bet, purse, settle) {
    if (bet.status !== 'open' || !bet.ladderPlay) return false;
    if (this.clock.now() - bet.ladderPlay.actedAt < this.actionTimeoutMs) return false;
    bet.forced = true;
    bet.ladderPlay.closedIdle = true;
    if (bet.step > 0) this.finish(bet, settle, true);
    else this.void(bet, purse);
    return true;
  }

  /** Voids an open bet and returns its stake. */
  void(bet, purse) {
    if (bet.status !== 'open') throw invalidState(`Only an open ${this.rules.noun} can be voided.`);
    purse.apply(bet.stake, 'refund', { reason: 'void', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    bet.status = 'void';
    bet.payout = bet.stake;
    bet.multiplier = null;
    bet.settledAt = new Date().toISOString();
    bet.outcome = { result: 'void', ...this.rules.disclose(bet.ladderPlay) };
    this.render(bet, true);
  }

  /** The view the clients read; the board shows only once the bet is over. */
  render(bet, settled = bet.status !== 'open') {
    const play = bet.ladderPlay;
    const view = { ...this.rules.view(play), ...(settled ? this.rules.disclose(play) : {}) };
    if (play.closedIdle) view.closedIdle = true;
    bet.view = view;
    // The history row carries the final view and the bet's choice.
    bet.selection = { config: this.rules.selectionOf(play.key), view };
  }

  /** A player's open bet of this game among their bets, after closing an idle one. */
  openBet(bets, purse, settle) {
    for (const bet of bets) {
      if (bet.slug !== this.slug || bet.status !== 'open') continue;
      if (!this.expire(bet, purse, (won, m) => settle(bet, won, m))) return bet;
    }
    return null;
  }

  /** The refusal of a second bet while one is open; details name the open one. */
  alreadyOpen(publicId, demo = false) {
    return new ApiError(409, demo ? 'demo_bet_already_open' : 'bet_already_open',
      `A ${this.rules.name} ${this.rules.noun} is already open. Finish it first.`, { details: { betId: publicId } });
  }

  /** The published prices: one ladder per choice. */
  prices() {
    return this.rules.choices.map((key) => {
      const ladder = this.ladderOf(key);
      return {
        label: this.rules.priceLabel(key),
        maxMultiplier: formatMoney(ladder.at(-1)),
        outcomes: ladder.map((m, i) => ({ key: `step_${i + 1}`, multiplier: formatMoney(m) })),
      };
    });
  }
}

/** Reads a difficulty key of a table; null when it is not one. */
export function difficultyOf(table, selection) {
  const key = selection && typeof selection === 'object' ? selection.difficulty : undefined;
  return typeof key === 'string' && Object.hasOwn(table, key) ? key : null;
}

/** A whole number in [lo, hi], or null. */
export const wholeIn = (value, lo, hi) => (Number.isInteger(value) && value >= lo && value <= hi ? value : null);

/** The test control's refusal of a board it cannot read. */
export const badBoard = (text) => validationError({ nextBoard: [text] });

/** A board's choice when the control names one; `fallback` otherwise. */
export function boardDifficulty(table, value, fallback = 'easy') {
  if (value.difficulty === undefined) return fallback;
  const key = difficultyOf(table, value);
  if (key === null) throw badBoard(`A difficulty is one of ${Object.keys(table).join(', ')}.`);
  return key;
}
