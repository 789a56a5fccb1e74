// Jacks-or-better video poker ("video_poker_jb"): the deal takes the stake and deals five cards
// from a deck shuffled by the bet's provably-fair stream; the next five cards of that same deck
// are the draw pile, fixed before the player holds anything. The draw step names the held
// cards; each discard is replaced by the next pile card in order, and the final five settle on
// the 9/6 paytable below. The pile is shown whole only once the hand has settled.

import { ApiError, invalidState, validationError } from '../errors.js';
import { videoPokerDeal } from '../../public/fair/games.js';

export const SLUG = 'video_poker_jb';
export const VARIANT = '9/6';
export const HAND_SIZE = 5;

const RANKS = 'A23456789TJQK';
const SUITS = 'shdc';
const ACE_HIGH = 14;
const JACK = 11;

// What each paying hand returns per unit of stake, stake included (a pair of jacks gives the
// stake back). Ranking order, best first; "nothing" pays nothing.
export const PAYTABLE = {
  royal_flush: 800n,
  straight_flush: 50n,
  four_of_a_kind: 25n,
  full_house: 9n,
  flush: 6n,
  straight: 4n,
  three_of_a_kind: 3n,
  two_pair: 2n,
  jacks_or_better: 1n,
};

const valueOf = (code) => {
  const r = RANKS.indexOf(code[0]) + 1;
  return r === 1 ? ACE_HIGH : r;
};

/** The category key of five card codes. */
export function categoryOf(codes) {
  const values = codes.map(valueOf).sort((a, b) => b - a);
  const flush = new Set(codes.map((c) => c[1])).size === 1;
  const counts = new Map();
  for (const v of values) counts.set(v, (counts.get(v) ?? 0) + 1);
  const groups = [...counts.values()].sort((a, b) => b - a);
  const distinct = counts.size === HAND_SIZE;
  // The ace also plays low: A-2-3-4-5 is a straight.
  const wheel = distinct && values[0] === ACE_HIGH && values[1] === 5 && values[4] === 2;
  const straight = distinct && (values[0] - values[4] === 4 || wheel);
  if (straight && flush) return values[0] === ACE_HIGH && values[4] === 10 ? 'royal_flush' : 'straight_flush';
  if (groups[0] === 4) return 'four_of_a_kind';
  if (groups[0] === 3 && groups[1] === 2) return 'full_house';
  if (flush) return 'flush';
  if (straight) return 'straight';
  if (groups[0] === 3) return 'three_of_a_kind';
  if (groups[0] === 2 && groups[1] === 2) return 'two_pair';
  if (groups[0] === 2) {
    const pair = [...counts.entries()].find(([, n]) => n === 2)[0];
    if (pair >= JACK) return 'jacks_or_better';
  }
  return 'nothing';
}

const isCode = (c) => typeof c === 'string' && c.length === 2 && RANKS.includes(c[0]) && SUITS.includes(c[1]);

/** Checks a scripted deal: five dealt and five pile codes, ten distinct known cards. */
export function readScriptedDeal(value) {
  const ok = value && Array.isArray(value.dealt) && Array.isArray(value.pile) &&
    value.dealt.length === HAND_SIZE && value.pile.length === HAND_SIZE &&
    [...value.dealt, ...value.pile].every(isCode) &&
    new Set([...value.dealt, ...value.pile]).size === HAND_SIZE * 2;
  if (!ok) throw validationError({ nextDeal: ['Five dealt and five pile codes (such as "As" or "Td"), all distinct.'] });
  return { dealt: value.dealt.slice(), pile: value.pile.slice() };
}

/** The five holds of a draw step; a refusal unless they are exactly five booleans. */
export function readHolds(action) {
  const holds = action && typeof action === 'object' ? action.holds : undefined;
  if (!Array.isArray(holds) || holds.length !== HAND_SIZE || !holds.every((h) => typeof h === 'boolean')) {
    throw validationError({ holds: ['A draw names five holds, true or false.'] });
  }
  return holds.slice();
}

/** The final hand: held cards stay, each discard takes the next pile card. */
export function drawFrom(dealt, pile, holds) {
  const drawn = [];
  const final = dealt.map((card, i) => {
    if (holds[i]) return card;
    const next = pile[drawn.length];
    drawn.push(next);
    return next;
  });
  return { drawn, final };
}

/** The refusal of a deal while this player already has a hand open; its id travels in details. */
export function alreadyOpen(betId, demo = false) {
  return new ApiError(409, demo ? 'demo_bet_already_open' : 'bet_already_open',
    'A hand of video poker is still open. Finish it first.', { details: { betId } });
}

export class VideoPoker {
  constructor() {
    // Test controls: the next deal ({dealt, pile}), taken once.
    this.nextDeal = null;
  }

  /** Deals a placed bet (the stake already taken). */
  deal(bet, floatOf) {
    let cards = this.nextDeal;
    this.nextDeal = null;
    if (!cards) cards = videoPokerDeal(floatOf);
    bet.cards = cards;
    bet.step = 0;
    bet.nMax = 1;
    // The pile stays with the server until the hand settles.
    bet.view = {
      phase: 'holding',
      variant: VARIANT,
      dealt: cards.dealt.slice(),
      dealtCategory: categoryOf(cards.dealt),
      holds: [false, false, false, false, false],
    };
  }

  /** The draw step; `settle(won, multiplier units)` pays the final hand. */
  act(bet, action, settle) {
    const type = action && typeof action === 'object' ? action.type : undefined;
    if (type !== 'draw') throw validationError({ action: ['The action type must be "draw".'] });
    if (bet.status !== 'open') throw invalidState('This hand has already been drawn.', 'invalid_step');
    const holds = readHolds(action);
    const { dealt, pile } = bet.cards;
    const { drawn, final } = drawFrom(dealt, pile, holds);
    const category = categoryOf(final);
    const pays = PAYTABLE[category] ?? 0n;
    bet.step = 1;
    bet.view = {
      ...bet.view,
      phase: 'settled',
      holds,
      drawPile: pile.slice(),
      drawn,
      final,
      category,
      payoutKey: pays > 0n ? category : null,
    };
    bet.outcome = { category, payoutKey: bet.view.payoutKey };
    // The history row carries the hand's final view, as the clients read it.
    bet.selection = { view: bet.view };
    settle(pays > 0n, pays * 10000n);
  }

  /** Returns the stake of an open hand and marks the bet void. */
  void(bet, purse) {
    if (bet.status !== 'open') throw invalidState('Only an open hand can be voided.');
    purse.apply(bet.stake, 'refund', { reason: 'void', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    bet.status = 'void';
    bet.multiplier = null;
    bet.payout = bet.stake;
    bet.settledAt = new Date().toISOString();
    bet.view = { ...bet.view, phase: 'void' };
    bet.selection = { view: bet.view };
  }
}
