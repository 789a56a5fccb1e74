// Teen Patti against the dealer ("teen_patti_dealer"): the ante is the bet's stake; the deal gives
// three cards each from a deck shuffled by the bet's provably-fair stream, the dealer's hidden;
// the player plays (a second stake equal to the ante) or folds; then the dealer's hand turns
// over and three legs settle: ante, play and the ante bonus on strong player hands.
//
// Rules: the dealer qualifies with a queen high or better. A dealer who does not qualify pays
// the ante 1:1 and pushes the play; a qualifying dealer is compared with the player: the better
// hand wins ante and play 1:1, equal hands push both. The ante bonus pays on a played hand of a
// sequence (1:1), a trail (4:1) or a pure sequence (5:1), whatever the dealer holds. A folded
// hand loses the ante and forfeits the bonus; an undecided hand is folded by the table once its
// decision time has passed.

import { invalidState, validationError } from '../errors.js';
import { formatMoney } from '../money.js';
import { teenPattiDeal } from '../../public/fair/games.js';

// The deck and its shuffle are shared with the verifier page.
export { freshDeck, shuffle } from '../../public/fair/cards.js';

export const SLUG = 'teen_patti_dealer';
export const DECISION_MS = 30000;

const RANKS = 'A23456789TJQK';
const SUITS = 'shdc';
const CARDS_PER_HAND = 3;
// Rank values for comparing: the ace plays high.
const ACE_HIGH = 14;
const QUEEN = 12;

export const CATEGORY = {
  high_card: 1,
  pair: 2,
  colour: 3,
  sequence: 4,
  pure_sequence: 5,
  trail: 6,
};

// Ante bonus multiples of the ante, by the player's category.
export const ANTE_BONUS = { sequence: 1n, trail: 4n, pure_sequence: 5n };

const valueOf = (code) => {
  const r = RANKS.indexOf(code[0]) + 1;
  return r === 1 ? ACE_HIGH : r;
};

/** The hand's category name and its tiebreak values (compared left to right). */
export function rankHand(codes) {
  const values = codes.map(valueOf).sort((a, b) => b - a);
  const suits = new Set(codes.map((c) => c[1]));
  const flush = suits.size === 1;
  const [a, b, c] = values;
  const trail = a === b && b === c;
  // A-2-3 runs too: it ranks just below A-K-Q and above K-Q-J.
  const wheel = a === ACE_HIGH && b === 3 && c === 2;
  const run = !trail && ((a - b === 1 && b - c === 1) || wheel);
  const runTop = wheel ? 13.5 : a;
  let category;
  let tiebreak;
  if (trail) {
    category = 'trail';
    tiebreak = [a];
  } else if (run && flush) {
    category = 'pure_sequence';
    tiebreak = [runTop];
  } else if (run) {
    category = 'sequence';
    tiebreak = [runTop];
  } else if (flush) {
    category = 'colour';
    tiebreak = values;
  } else if (a === b || b === c) {
    category = 'pair';
    tiebreak = a === b ? [a, c] : [b, a];
  } else {
    category = 'high_card';
    tiebreak = values;
  }
  return { category, tiebreak };
}

/** > 0 when hand x beats hand y, < 0 when it loses, 0 for equal hands. */
export function compareHands(x, y) {
  const dc = CATEGORY[x.category] - CATEGORY[y.category];
  if (dc !== 0) return dc;
  for (let i = 0; i < x.tiebreak.length; i++) {
    const d = x.tiebreak[i] - (y.tiebreak[i] ?? 0);
    if (d !== 0) return d;
  }
  return 0;
}

/** Queen high or better. */
export function dealerQualifies(rank) {
  return rank.category !== 'high_card' || rank.tiebreak[0] >= QUEEN;
}

const isCode = (c) => typeof c === 'string' && c.length === 2 && RANKS.includes(c[0]) && SUITS.includes(c[1]);

/** Checks a scripted hand: `count` distinct known codes; null when it is not one. */
export function readCodes(value, count) {
  const ok = Array.isArray(value) && value.length === count && value.every(isCode) && new Set(value).size === count;
  return ok ? value.slice() : null;
}

/** Checks a scripted hand pair: three distinct known codes each. */
export function readScriptedHand(value) {
  const ok = value && Array.isArray(value.player) && Array.isArray(value.dealer) &&
    value.player.length === CARDS_PER_HAND && value.dealer.length === CARDS_PER_HAND &&
    [...value.player, ...value.dealer].every(isCode) &&
    new Set([...value.player, ...value.dealer]).size === CARDS_PER_HAND * 2;
  if (!ok) throw validationError({ nextHand: ['Three distinct card codes (such as "As" or "Td") for player and dealer.'] });
  return { player: value.player.slice(), dealer: value.dealer.slice() };
}

export class TeenPatti {
  constructor({ rng, clock = () => Date.now() }) {
    this.rng = rng;
    this.clock = clock;
    this.decisionMs = DECISION_MS;
    // Test controls: the next deal's hands, taken once.
    this.nextHand = null;
  }

  /** Deals a placed bet (the ante already taken). */
  deal(bet, floatOf) {
    let hands = this.nextHand;
    this.nextHand = null;
    if (!hands) hands = teenPattiDeal(floatOf);
    bet.hands = hands;
    bet.dealtAt = this.clock();
    bet.step = 0;
    bet.nMax = 1;
    const rank = rankHand(hands.player);
    bet.view = {
      phase: 'decision',
      player: hands.player.slice(),
      playerRank: { category: rank.category },
      anteBonus: ANTE_BONUS[rank.category] ? rank.category : null,
    };
  }

  /** "play" takes the play stake and settles; "fold" settles at once. */
  act(bet, type, purse, settle) {
    if (type !== 'play' && type !== 'fold') {
      throw validationError({ action: ['The action type must be "play" or "fold".'] });
    }
    if (this.expire(bet, purse, settle)) throw invalidState('The table folded this hand when its time ran out.');
    if (type === 'play') {
      // Throws insufficient_funds before anything changes.
      purse.apply(-bet.stake, 'bet', { reason: 'bet', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    }
    this.finish(bet, type, purse, settle);
  }

  /** Folds a hand whose decision time has passed; whether it did. */
  expire(bet, purse, settle) {
    if (bet.status !== 'open' || this.clock() - bet.dealtAt < this.decisionMs) return false;
    bet.forced = true;
    this.finish(bet, 'fold', purse, settle);
    return true;
  }

  /** Returns every stake of an open hand and marks the bet void. */
  void(bet, purse) {
    if (bet.status !== 'open') throw invalidState('Only an open hand can be voided.');
    // An open hand has only its ante down: a play settles at once.
    const wagered = bet.stake;
    purse.apply(wagered, 'refund', { reason: 'void', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    bet.status = 'void';
    bet.multiplier = null;
    bet.payout = wagered;
    bet.settledAt = new Date().toISOString();
    bet.view = {
      ...bet.view,
      phase: 'settled',
      result: null,
      settlement: {
        wagered: formatMoney(wagered),
        returned: formatMoney(wagered),
        credits: [{ component: 'ante', kind: 'refund', amount: formatMoney(bet.stake) }],
      },
    };
    bet.selection = { view: bet.view };
  }

  finish(bet, decision, purse, settle) {
    const ante = bet.stake;
    const player = rankHand(bet.hands.player);
    const dealer = rankHand(bet.hands.dealer);
    const qualifies = dealerQualifies(dealer);
    // Amounts stay in units until the view is written.
    const credits = [];
    const credit = (component, kind, units) => credits.push({ component, kind, units });
    let result;
    if (decision === 'fold') {
      result = 'folded';
    } else if (!qualifies) {
      result = 'dealer_not_qualified';
      credit('ante', 'win', ante * 2n);
      credit('play', 'refund', ante);
    } else {
      const cmp = compareHands(player, dealer);
      result = cmp > 0 ? 'player_wins' : cmp < 0 ? 'dealer_wins' : 'tie';
      if (cmp > 0) {
        credit('ante', 'win', ante * 2n);
        credit('play', 'win', ante * 2n);
      } else if (cmp === 0) {
        credit('ante', 'refund', ante);
        credit('play', 'refund', ante);
      }
    }
    const bonus = decision === 'play' ? ANTE_BONUS[player.category] : undefined;
    if (bonus) credit('ante_bonus', 'win', ante * bonus);
    const wagered = ante + (decision === 'play' ? ante : 0n);
    const returned = credits.reduce((sum, c) => sum + c.units, 0n);
    bet.step = 1;
    bet.view = {
      phase: 'settled',
      decision,
      player: bet.hands.player.slice(),
      dealer: bet.hands.dealer.slice(),
      playerRank: { category: player.category },
      dealerRank: { category: dealer.category },
      dealerQualified: qualifies,
      result,
      anteBonus: ANTE_BONUS[player.category] ? player.category : null,
      settlement: {
        wagered: formatMoney(wagered),
        returned: formatMoney(returned),
        credits: credits.map(({ component, kind, units }) => ({ component, kind, amount: formatMoney(units) })),
      },
    };
    bet.outcome = { result };
    // The history row carries the hand's final view, as the client reads it.
    bet.selection = { view: bet.view };
    // The overall multiplier is what came back per unit of ante.
    settle(bet, returned > 0n, (returned * 10000n) / ante, returned);
  }
}
