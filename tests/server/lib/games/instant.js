// Instant games: "dice" settles in the bet itself; the ladder games "mines", "rickshaw_run", "pump"
// and "dragon_tower" climb a ladder step by step from a board drawn at bet time (games/ladder.js);
// "teen_patti_dealer" deals a hand and settles on the player's play or fold (games/teenpatti.js);
// "card_finding" hides a prize among the board's cards (games/cardfinding.js); "hilo" runs a chain
// of higher-or-lower calls on a sealed sequence (games/hilo.js); "video_poker_jb" deals five cards
// and settles on the draw (games/videopoker.js), one open hand per player; "blackjack" opens an
// undealt hand that its steps deal and play (games/blackjack.js); "pai_gow_poker" deals seven
// cards and settles on the player's setting (games/paigow.js); "dice_rolling" rolls percentile dice
// against the player's line (games/dicerolling.js); the six slot machines spin their reels
// (games/slots.js). The one-shot games (ONE_SHOT_GAMES) each settle in the bet through a module
// of their own: `check(selection)` reads the selection before any stake is taken,
// `maxMultiplier(checked)` is the most it can pay (the win cap is checked against it),
// `readNext(value)` reads a test's scripted outcome, `play(bet, floatOf, settle, scripted)` plays
// it and `prices()` is what /games/:slug/prices publishes.
// A player's bet draws its outcome from their seed pair and nonce (hmac-v1, games/fairness.js);
// a bet without a draw (demo play) from the seeded generator. There is no payout logic beyond a
// well-formed reply.

import { ApiError, invalidState, notFound } from '../errors.js';
import { formatMoney, formatMultiplier, money, multiply, parseMoney } from '../money.js';
import { diceMultiplierUnits, diceWins } from './dice.js';
import { drawRecord, floatAt } from './fairness.js';
import { diceRoll } from '../../public/fair/games.js';
import { SLUG as TEEN_PATTI, TeenPatti } from './teenpatti.js';
import { SLUG as JACKPOT_3PATTI, Jackpot3Patti } from './jackpot3patti.js';
import { SLUG as CARD_FINDING, CardFinding } from './cardfinding.js';
import { SLUG as DICE_ROLLING, DiceRolling } from './dicerolling.js';
import { SLUG as HILO, Hilo } from './hilo.js';
import { SLUG as CASINO_DICE, CasinoDice } from './casinodice.js';
import { SLUG as HEAD_TAIL, HeadTail } from './headtail.js';
import { SLUG as VIDEO_POKER, VideoPoker, alreadyOpen } from './videopoker.js';
import { SLUG as BLACKJACK, Blackjack } from './blackjack.js';
import { SLUG as PAI_GOW, PaiGow } from './paigow.js';
import { SLUG as JHANDI_MUNDA, JhandiMunda } from './jhandimunda.js';
import { SlotMachines, isSlots } from './slots.js';
import { LadderClock, LadderGame } from './ladder.js';
import { MINES_RULES } from './mines.js';
import { RICKSHAW_RULES } from './rickshaw.js';
import { PUMP_RULES } from './pump.js';
import { DRAGON_TOWER_RULES } from './dragontower.js';
import { Plinko } from './plinko.js';
import { Diamonds } from './diamonds.js';
import { Cases } from './cases.js';
import { SLUG as RPS, Rps } from './rps.js';
import { SLUG as LIMBO, Limbo } from './limbo.js';
import { SLUG as NUMBER_GUESS, NumberGuess } from './numberguess.js';
import { SLUG as POOL_NUMBER, PoolNumber } from './poolnumber.js';

export const LADDER_RULES = [MINES_RULES, RICKSHAW_RULES, PUMP_RULES, DRAGON_TOWER_RULES];

// The one-shot games' modules by slug; a one-shot slug without one yet plays the plain dice draw.
export const ONE_SHOT_GAMES = {
  plinko: Plinko,
  diamonds: Diamonds,
  cases: Cases,
  [RPS]: Rps,
  [LIMBO]: Limbo,
  [NUMBER_GUESS]: NumberGuess,
  [POOL_NUMBER]: PoolNumber,
};

// No one-shot bet may stand to win more than this: one whose selection could is refused before
// its stake is taken or a nonce spent.
export const MAX_PAYOUT = money('100000.0000');

export const maxWinExceeded = () => new ApiError(400, 'max_win_exceeded',
  `That bet could win more than ${formatMoney(MAX_PAYOUT)}, the most one bet may pay. Lower the stake.`,
  { details: { maxPayout: formatMoney(MAX_PAYOUT) } });

export class InstantGames {
  /** `actionTimeoutMs`: how long an open ladder bet may wait for a move before it is closed. */
  /** `oneShots`: the one-shot modules' makers by slug (ONE_SHOT_GAMES unless a test gives others). */
  constructor({ rng, feed, actionTimeoutMs, clock = new LadderClock(), oneShots = ONE_SHOT_GAMES }) {
    this.rng = rng;
    this.feed = feed;
    this.ladderClock = clock;
    this.ladders = new Map(LADDER_RULES.map((rules) => [rules.slug, new LadderGame(rules, { clock, actionTimeoutMs })]));
    this.teenPatti = new TeenPatti({ rng });
    this.jackpot3Patti = new Jackpot3Patti();
    this.cardFinding = new CardFinding();
    this.diceRolling = new DiceRolling();
    this.hilo = new Hilo();
    this.casinoDice = new CasinoDice();
    this.headTail = new HeadTail();
    this.videoPoker = new VideoPoker();
    this.blackjack = new Blackjack();
    this.paiGow = new PaiGow();
    this.jhandiMunda = new JhandiMunda();
    this.slots = new SlotMachines();
    this.oneShots = new Map(Object.entries(oneShots).map(([slug, Make]) => [slug, new Make()]));
  }

  /** The one-shot module of a slug, or null. */
  oneShot(slug) {
    return this.oneShots.get(slug) ?? null;
  }

  /** Refuses a second video poker hand while one of `bets` (the player's own) is still open,
   *  naming the open one so the client can resume it. */
  refuseSecondHand(slug, bets, demo = false) {
    if (slug !== VIDEO_POKER) return;
    for (const bet of bets) {
      if (bet.slug === slug && bet.status === 'open') throw alreadyOpen(bet.publicId ?? bet.id, demo);
    }
  }

  /** The ladder game of a slug, or null. */
  ladder(slug) {
    return this.ladders.get(slug) ?? null;
  }

  /** The stake of a ladder bet, read after its choice: a choice the game does not offer is an
   *  invalid_selection, a stake outside the choice's bounds a stake_out_of_range. */
  ladderStake(slug, body) {
    const ladder = this.ladder(slug);
    return ladder.stakeOf(ladder.choiceOf(body.selection), body.stake);
  }

  /** Refuses a second ladder bet while one of `bets` (the player's own) is open, naming it; an
   *  open bet past its idle time-out is closed first and no longer stands in the way. */
  refuseSecondLadder(slug, bets, purse, demo = false) {
    const ladder = this.ladder(slug);
    if (!ladder) return;
    const open = ladder.openBet(bets, purse, (bet, won, m) => this.settle(bet, purse, won, m));
    if (open) throw ladder.alreadyOpen(open.publicId ?? open.id, demo);
  }

  /** Closes a ladder bet left idle past the time-out; whether it did. */
  expireIdle(bet, purse) {
    const ladder = this.ladder(bet.slug);
    return Boolean(ladder && ladder.expire(bet, purse, (won, m) => this.settle(bet, purse, won, m)));
  }

  /** Takes the stake and plays what can be played at once. `id` is the caller's bet id; `draw`
   *  (server seed, client seed, nonce) the seeds the outcome is derived from, when there are. */
  place({ id, game, purse, stake, selection, draw = null }) {
    // A refused selection takes no stake.
    if (game.slug === CARD_FINDING) this.cardFinding.check(selection);
    if (game.slug === CASINO_DICE) this.casinoDice.check(selection);
    if (game.slug === HEAD_TAIL) this.headTail.check(selection);
    if (game.slug === JHANDI_MUNDA) this.jhandiMunda.check(selection);
    if (game.slug === DICE_ROLLING) this.diceRolling.check(selection);
    const ladder = this.ladder(game.slug);
    if (ladder) ladder.choiceOf(selection);
    const oneShot = this.oneShot(game.slug);
    if (oneShot) {
      const checked = oneShot.check(selection);
      if (multiply(stake, oneShot.maxMultiplier(checked)) > MAX_PAYOUT) throw maxWinExceeded();
    }
    const bet = {
      id,
      slug: game.slug,
      owner: purse.owner,
      stake,
      selection: selection ?? null,
      status: 'open',
      step: 0,
      nMax: 1,
      multiplier: null,
      payout: null,
      forced: false,
      outcome: null,
      view: {},
      ladder: [],
      placedAt: new Date().toISOString(),
      settledAt: null,
      draw,
    };
    // The reply and the history row name the draw, so a player can find the bet again once the
    // seed is revealed; demo play has none.
    if (draw) bet.fairness = drawRecord(draw);
    purse.apply(-stake, 'bet', { reason: 'bet', refType: 'bet', refId: id, gameSlug: game.slug, betId: id });
    if (oneShot) {
      // A scripted outcome is spent by the one bet that plays it.
      const scripted = oneShot.next ?? null;
      oneShot.next = null;
      oneShot.play(bet, (k) => this.float(bet, k), (won, m, payout) => this.settle(bet, purse, won, m, payout), scripted);
    } else if (ladder) {
      ladder.deal(bet, (k) => this.float(bet, k));
    } else if (game.slug === TEEN_PATTI) {
      this.teenPatti.deal(bet, (k) => this.float(bet, k));
    } else if (game.slug === JACKPOT_3PATTI) {
      this.jackpot3Patti.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else if (game.slug === VIDEO_POKER) {
      this.videoPoker.deal(bet, (k) => this.float(bet, k));
    } else if (game.slug === BLACKJACK) {
      this.blackjack.open(bet);
    } else if (game.slug === PAI_GOW) {
      this.paiGow.deal(bet, (k) => this.float(bet, k));
    } else if (game.slug === CARD_FINDING) {
      this.cardFinding.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else if (game.slug === HEAD_TAIL) {
      this.headTail.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else if (game.slug === HILO) {
      this.hilo.deal(bet, (k) => this.float(bet, k));
    } else if (game.slug === CASINO_DICE) {
      this.casinoDice.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else if (game.slug === JHANDI_MUNDA) {
      this.jhandiMunda.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else if (game.slug === DICE_ROLLING) {
      this.diceRolling.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else if (isSlots(game.slug)) {
      this.slots.play(bet, (k) => this.float(bet, k), (won, m) => this.settle(bet, purse, won, m));
    } else {
      this.playDice(bet, purse);
    }
    return bet;
  }

  playDice(bet, purse) {
    const sel = bet.selection && typeof bet.selection === 'object' ? bet.selection : {};
    const target = Number.isFinite(sel.target) ? Math.min(Math.max(sel.target, 2), 98) : 50;
    const over = sel.over !== false;
    const roll = diceRoll((k) => this.float(bet, k));
    const won = diceWins(roll, target, over);
    bet.step = 1;
    bet.outcome = { roll: roll.toFixed(2), target, over };
    bet.view = { roll: roll.toFixed(2) };
    this.settle(bet, purse, won, won ? diceMultiplierUnits(target, over) : 0n);
  }

  /** The float at `index` of the bet's draw; the seeded generator without one. */
  float(bet, index) {
    if (!bet.draw) return this.rng.next();
    return floatAt(bet.draw.serverSeed, bet.draw.clientSeed, bet.draw.nonce, index);
  }

  act(bet, action, purse) {
    if (!bet) throw notFound('No such bet.');
    if (bet.status !== 'open') throw invalidState('The bet is already settled.');
    const type = action && typeof action === 'object' ? action.type : undefined;
    if (bet.slug === TEEN_PATTI) {
      this.teenPatti.act(bet, type, purse, (b, won, multiplier, payout) => this.settle(b, purse, won, multiplier, payout));
      return bet;
    }
    if (bet.slug === HILO) {
      this.hilo.act(bet, action, purse, (won, m) => this.settle(bet, purse, won, m));
      return bet;
    }
    if (bet.slug === VIDEO_POKER) {
      this.videoPoker.act(bet, action, (won, m) => this.settle(bet, purse, won, m));
      return bet;
    }
    if (bet.slug === BLACKJACK) {
      const settle = (b, won, multiplier, payout) => this.settle(b, purse, won, multiplier, payout);
      this.blackjack.act(bet, type, action, purse, (k) => this.float(bet, k), settle);
      return bet;
    }
    if (bet.slug === PAI_GOW) {
      this.paiGow.act(bet, action, (b, won, multiplier) => this.settle(b, purse, won, multiplier));
      return bet;
    }
    const ladder = this.ladder(bet.slug);
    if (!ladder) throw invalidState('This game takes no steps.');
    ladder.act(bet, action, purse, (won, m) => this.settle(bet, purse, won, m));
    return bet;
  }

  /** `payout` defaults to stake x multiplier for a win. */
  settle(bet, purse, won, multiplier, payout = won ? multiply(bet.stake, multiplier) : 0n) {
    bet.status = won ? 'won' : 'lost';
    bet.multiplier = multiplier;
    bet.payout = payout;
    bet.settledAt = new Date().toISOString();
    if (bet.payout > 0n) {
      purse.apply(bet.payout, 'win', { reason: 'win', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
      // Only a payout above the stake is a win for the public feed: a push only hands the stake back.
      if (purse.userId !== null && bet.payout > bet.stake) {
        this.feed.add({
          displayName: purse.displayName,
          gameSlug: bet.slug,
          payout: formatMoney(bet.payout),
          multiplier: formatMultiplier(multiplier),
          currency: purse.currency,
        });
      }
    }
  }

  /** The instant bet state the clients read. A Teen Patti hand whose decision time has passed is
   *  folded first, and a Pai Gow hand whose clock has run out set by the house way, so a read
   *  shows what the table did. */
  toJson(bet, purse, publicId = bet.id) {
    if (bet.slug === TEEN_PATTI) this.teenPatti.expire(bet, purse, (b, won, m, payout) => this.settle(b, purse, won, m, payout));
    if (bet.slug === PAI_GOW) this.paiGow.expire(bet, (b, won, m) => this.settle(b, purse, won, m));
    this.expireIdle(bet, purse);
    return {
      betId: publicId,
      gameSlug: bet.slug,
      status: bet.status,
      stake: formatMoney(bet.stake),
      step: bet.step,
      nMax: bet.nMax,
      multiplier: bet.multiplier === null ? null : formatMultiplier(bet.multiplier),
      payout: bet.payout === null ? null : formatMoney(bet.payout),
      balance: formatMoney(purse.balance()),
      currency: purse.currency,
      forced: bet.forced,
      outcome: bet.outcome,
      view: bet.view,
      ladder: bet.ladder.map((m) => (typeof m === 'bigint' ? formatMultiplier(m) : m.toFixed(4))),
      selection: bet.selection,
      placedAt: bet.placedAt,
      settledAt: bet.settledAt,
      ...(bet.fairness ? { fairness: bet.fairness } : {}),
    };
  }

  /** A history row stakes everything the bet put down (a played Teen Patti hand's ante and play,
   *  a doubled, split or insured blackjack hand), and its multiplier is the payout over that, so
   *  the row reads stake x multiplier = payout whatever the game's own reply calls its stake. */
  historyEntry(bet, publicId = bet.id) {
    const wagered = wageredOf(bet);
    const multiplier = bet.multiplier !== null && bet.payout !== null && wagered !== bet.stake && wagered > 0n
      ? (bet.payout * 10000n) / wagered
      : bet.multiplier;
    const entry = {
      betId: publicId,
      gameSlug: bet.slug,
      stake: formatMoney(wagered),
      payout: bet.payout === null ? null : formatMoney(bet.payout),
      multiplier: multiplier === null ? null : formatMultiplier(multiplier),
      status: bet.status,
      // Percentile dice's history reader finds the line and the roll in the selection's view.
      selection: bet.slug === DICE_ROLLING ? { ...bet.selection, view: bet.view } : bet.selection,
      outcome: bet.outcome,
      placedAt: bet.placedAt,
    };
    if (bet.settledAt) entry.settledAt = bet.settledAt;
    if (bet.fairness) entry.fairness = bet.fairness;
    return entry;
  }
}

/** What a settled hand's view says was wagered in all; the stake alone before that or elsewhere. */
function wageredOf(bet) {
  const settled = bet.view?.settlement?.wagered;
  const units = typeof settled === 'string' ? parseMoney(settled) : null;
  return units ?? bet.stake;
}
