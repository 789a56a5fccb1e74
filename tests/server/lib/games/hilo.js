// Hi-Lo ("hilo"): one bet runs a chain of calls on a face-up card. The bet seals a sequence of
// cards, each drawn from a full 52-card deck with replacement by the bet's provably-fair stream;
// the first card is in hand. Each call (hi, lo, same, skip) turns the next card: hi wins on a
// rank higher than or the same as the one in hand, lo on a lower or the same, same on the same
// rank only, and a skip risks nothing. A right call multiplies the chain by the call's price, a
// wrong one busts it, and a cash-out banks stake x multiplier. Ranks are ace low.
//
// Prices: a call that wins on w of the 13 ranks pays 0.99 x 13 / w (a 1 % house edge), cut to
// four decimals, and the chain multiplier is the product, cut at each step. Hi is not offered on
// an ace nor lo on a king (they would win on every rank). A call whose next payout would pass
// the win cap is offered but blocked; the chain closes itself as a win when the sequence runs
// out.

import { ApiError, invalidState, validationError } from '../errors.js';
import { formatMultiplier, money, multiply } from '../money.js';
import { HILO_LENGTH, hiloSequence } from '../../public/fair/games.js';

export const SLUG = 'hilo';
// Cards sealed per bet: the one in hand and the ones its calls turn.
export const SEQUENCE_LENGTH = HILO_LENGTH;
// The most a chain may pay back, stake included.
export const MAX_PAYOUT = money('100000.0000');
export const RTP_BASIS_POINTS = 9900n;
const UNIT = 10000n;
const RANKS = 13;
const SUIT_LETTERS = 'shdc';
const RANK_LETTERS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
export const CALLS = ['hi', 'lo', 'same', 'skip'];

const maxWinExceeded = () =>
  new ApiError(400, 'max_win_exceeded', 'That call could pay more than the win cap. Cash out instead.');

/** A card of the 52 numbered suit by suit (spades, hearts, diamonds, clubs), each ace to king. */
export function cardOf(index) {
  const rank = (index % RANKS) + 1;
  const suit = Math.floor(index / RANKS);
  return { code: index, rank, suit, label: `${RANK_LETTERS[rank - 1]}${SUIT_LETTERS[suit]}` };
}

/** The sealed sequence of a bet: card k from float k, with replacement. */
export function sequenceOf(floatOf, length = SEQUENCE_LENGTH) {
  return hiloSequence(floatOf, length).map(cardOf);
}

/** On how many of the 13 ranks a call wins on this rank; 0 where it is not offered. */
export function winningRanks(call, rank) {
  if (call === 'hi') return rank === 1 ? 0 : 14 - rank;
  if (call === 'lo') return rank === 13 ? 0 : rank;
  if (call === 'same') return 1;
  return 0;
}

/** The price of a right call in multiplier units; a skip is 1. */
export function stepUnits(call, rank) {
  if (call === 'skip') return UNIT;
  const w = BigInt(winningRanks(call, rank));
  return w === 0n ? 0n : (RTP_BASIS_POINTS * BigInt(RANKS)) / w;
}

/** Whether the call wins when `next` follows `current`. */
export function wins(call, current, next) {
  if (call === 'hi') return next.rank >= current.rank;
  if (call === 'lo') return next.rank <= current.rank;
  if (call === 'same') return next.rank === current.rank;
  return true;
}

/** Reads a scripted sequence: card numbers 0..51 or {rank 1..13, suit 0..3}; at least two. */
export function readSequence(value) {
  const ok = Array.isArray(value) && value.length >= 2 && value.every((c) =>
    (Number.isInteger(c) && c >= 0 && c < 52) ||
    (c && Number.isInteger(c.rank) && c.rank >= 1 && c.rank <= 13 && Number.isInteger(c.suit) && c.suit >= 0 && c.suit <= 3));
  if (!ok) throw validationError({ nextSequence: ['At least two cards: numbers 0 to 51 or {rank 1-13, suit 0-3}.'] });
  return value.map((c) => (Number.isInteger(c) ? cardOf(c) : cardOf(c.suit * RANKS + c.rank - 1)));
}

/** A player's open chain among their bets, if any. */
export function openChain(bets) {
  for (const bet of bets) if (bet.slug === SLUG && bet.status === 'open') return bet;
  return null;
}

/** The refusal of a second chain while one is open; details name the open one. */
export function chainAlreadyOpen(publicId, demo = false) {
  return new ApiError(409, demo ? 'demo_bet_already_open' : 'bet_already_open',
    'A Hi-Lo chain is already open. Finish it first.', { details: { betId: publicId } });
}

export class Hilo {
  constructor() {
    // Test control: the next bet's sealed sequence, taken once.
    this.nextSequence = null;
  }

  /** Seals the sequence of a placed bet (its stake already taken). */
  deal(bet, floatOf) {
    const sequence = this.nextSequence ?? sequenceOf(floatOf);
    this.nextSequence = null;
    bet.hilo = { sequence, position: 0, multiplier: UNIT, history: [] };
    bet.step = 0;
    bet.nMax = sequence.length - 1;
    bet.multiplier = null;
    this.render(bet);
  }

  offers(bet) {
    const { multiplier } = bet.hilo;
    const rank = this.current(bet).rank;
    return CALLS.map((call) => {
      const offered = call === 'skip' || winningRanks(call, rank) > 0;
      if (!offered) return { call, offered, stepMultiplier: null, nextMultiplier: null, capBlocked: false };
      const step = stepUnits(call, rank);
      const next = (multiplier * step) / UNIT;
      const capBlocked = call !== 'skip' && multiply(bet.stake, next) > MAX_PAYOUT;
      return {
        call,
        offered,
        stepMultiplier: formatMultiplier(step),
        nextMultiplier: formatMultiplier(next),
        capBlocked,
      };
    });
  }

  current(bet) {
    return bet.hilo.sequence[bet.hilo.position];
  }

  /** One call or the cash-out; `settle(won, multiplier units)`. */
  act(bet, action, purse, settle) {
    const type = action && typeof action === 'object' ? action.type : undefined;
    if (type === 'cashout') {
      if (bet.step === 0) throw invalidState('Make at least one call first.');
      this.finish(bet, settle, true);
      return;
    }
    if (type !== 'call') throw validationError({ action: ['The action type must be "call" or "cashout".'] });
    const call = action.call;
    if (!CALLS.includes(call)) throw validationError({ call: ['A call is "hi", "lo", "same" or "skip".'] });
    const offer = this.offers(bet).find((o) => o.call === call);
    if (!offer.offered) throw validationError({ call: [`"${call}" is not on offer on this card.`] });
    if (offer.capBlocked) throw maxWinExceeded();
    const h = bet.hilo;
    const current = this.current(bet);
    h.position += 1;
    const next = this.current(bet);
    const correct = call !== 'skip' && wins(call, current, next);
    h.history.push({ call, card: next, correct });
    if (call !== 'skip') {
      if (!correct) {
        bet.multiplier = 0n;
        this.finish(bet, settle, false);
        return;
      }
      h.multiplier = (h.multiplier * stepUnits(call, current.rank)) / UNIT;
      bet.step += 1;
      bet.multiplier = h.multiplier;
    }
    // The last sealed card closes the chain: a chain with a right call banks it.
    if (h.position >= h.sequence.length - 1) {
      if (bet.step > 0) {
        bet.forced = true;
        this.finish(bet, settle, true);
      } else {
        // Only skips: nothing was risked, so the stake goes back.
        this.void(bet, purse);
      }
      return;
    }
    this.render(bet);
  }

  /** Banks (won) or busts the chain. */
  finish(bet, settle, won) {
    settle(won, won ? bet.hilo.multiplier : 0n);
    this.render(bet, true);
  }

  /** Voids an open chain and returns its stake. */
  void(bet, purse) {
    if (bet.status !== 'open') throw invalidState('Only an open chain can be voided.');
    purse.apply(bet.stake, 'refund', { reason: 'void', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    bet.status = 'void';
    bet.payout = bet.stake;
    bet.multiplier = null;
    bet.settledAt = new Date().toISOString();
    this.render(bet, true);
  }

  /** The view the client reads; the sequence is shown only once the chain is over. */
  render(bet, settled = false) {
    const h = bet.hilo;
    const view = {
      currentCard: this.current(bet),
      step: bet.step,
      cardsRemaining: h.sequence.length - 1 - h.position,
      bust: settled && bet.status === 'lost',
      offers: settled ? [] : this.offers(bet),
      history: h.history.slice(),
    };
    if (settled) view.sequence = h.sequence.slice();
    bet.view = view;
    bet.outcome = settled ? { result: bet.status, sequence: h.sequence.map((c) => c.label) } : null;
    // The history row carries the chain's final view, as the card games' rows do.
    bet.selection = { view };
  }
}
