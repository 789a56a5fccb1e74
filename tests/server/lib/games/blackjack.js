// Blackjack ("blackjack"): the bet (stake only) opens an undealt hand; the step {"type": "deal"}
// shuffles a six-deck shoe from the bet's provably-fair stream and deals two cards each, the
// dealer's second face down. The player then hits, stands, doubles or splits each hand in turn,
// answering the insurance (or even-money) offer first when the dealer shows an ace.
//
// Rules: the dealer peeks under an ace or a ten-value card and stands on every 17. Blackjack pays
// 3:2, a win 1:1, insurance 2:1 (up to half the stake), even money 1:1 at once. Double on any first
// two cards (also after a split); split two cards of equal value up to four hands; split aces
// take one card each and a 21 after a split is no blackjack. Amounts are BigInt ten-thousandths.

import { ApiError, invalidState, validationError } from '../errors.js';
import { formatMoney, parseMoney } from '../money.js';
import { BLACKJACK_DECKS, blackjackShoe } from '../../public/fair/games.js';

export const SLUG = 'blackjack';
export const DECKS = BLACKJACK_DECKS;
export const MAX_HANDS = 4;
const DEALER_STANDS = 17;
const ACE = 'A';

const STEPS = ['deal', 'hit', 'stand', 'double', 'split', 'insure', 'even_money', 'decline'];

const unknownStep = () => new ApiError(400, 'invalid_selection', 'That is not a blackjack move.');
const notNow = (move) => validationError({ action: [`${move} is not possible on this hand now.`] });

/** The points of one card: an ace counts 1 here (the total makes it 11 when it fits). */
export function pointsOf(code) {
  const r = code[0];
  if (r === ACE) return 1;
  if ('TJQK'.includes(r)) return 10;
  return Number(r);
}

/** The best total of the cards and whether an ace counts as eleven in it. */
export function totalOf(cards) {
  let sum = 0;
  let aces = false;
  for (const c of cards) {
    sum += pointsOf(c);
    if (c[0] === ACE) aces = true;
  }
  const soft = aces && sum + 10 <= 21;
  return { total: soft ? sum + 10 : sum, soft };
}

export const isNatural = (cards) => cards.length === 2 && totalOf(cards).total === 21;

/** A six-deck shoe in a fixed order, shuffled by the stream (dealt as the verifier page deals it). */
export const shoeFrom = blackjackShoe;

const isCode = (c) => typeof c === 'string' && c.length === 2 && 'A23456789TJQK'.includes(c[0]) && 'shdc'.includes(c[1]);

/** Checks a scripted shoe top: card codes dealt in order (player, dealer, player, dealer, then draws). */
export function readScriptedShoe(value) {
  if (value === null) return null;
  if (!Array.isArray(value) || value.length < 4 || !value.every(isCode)) {
    throw validationError({ nextShoe: ['Four or more card codes (such as "As" or "Td"), dealt in order.'] });
  }
  return value.slice();
}

export class Blackjack {
  constructor() {
    // Test control: the next deal's top of the shoe, taken once.
    this.nextShoe = null;
  }

  /** A placed bet waits undealt for its deal step. */
  open(bet) {
    bet.hand = null;
    bet.view = { phase: 'betting', dealt: false, baseStake: formatMoney(bet.stake) };
  }

  act(bet, type, action, purse, floatOf, settle) {
    if (!STEPS.includes(type)) throw unknownStep();
    const h = bet.hand;
    if (type === 'deal') {
      if (h) throw invalidState('This hand is already dealt.');
      this.deal(bet, floatOf);
    } else if (!h) {
      throw invalidState('Deal the hand first.');
    } else if (h.phase === 'insurance') {
      this.answerOffer(bet, type, action, purse);
    } else if (h.phase === 'player') {
      this.play(bet, type, purse);
    } else {
      throw invalidState('The hand is already settled.');
    }
    this.advance(bet, purse, settle);
    if (bet.hand.phase !== 'settled') this.write(bet);
  }

  deal(bet, floatOf) {
    const scripted = this.nextShoe;
    this.nextShoe = null;
    const shoe = [...(scripted ?? []), ...shoeFrom(floatOf)];
    const draw = () => shoe.shift();
    const p1 = draw();
    const d1 = draw();
    const p2 = draw();
    const d2 = draw();
    bet.hand = {
      shoe,
      dealer: [d1, d2],
      holeDown: true,
      hands: [this.newHand([p1, p2], bet.stake, false)],
      active: 0,
      insurance: null,
      offerDone: false,
      phase: 'player',
      settlement: null,
    };
    if (d1[0] === ACE) bet.hand.phase = 'insurance';
  }

  newHand(cards, stake, fromSplit, splitAces = false) {
    return { cards, stake, doubled: false, fromSplit, splitAces, stood: false, result: null, returned: null };
  }

  answerOffer(bet, type, action, purse) {
    const h = bet.hand;
    const natural = isNatural(h.hands[0].cards);
    if (type === 'even_money') {
      if (!natural) throw notNow('Even money');
      h.evenMoney = true;
    } else if (type === 'insure') {
      const amount = parseMoney(action?.amount ?? null);
      const max = bet.stake / 2n;
      if (amount === null || amount <= 0n || amount > max) {
        throw validationError({ amount: [`Insurance is more than 0 and at most ${formatMoney(max)}.`] });
      }
      // Throws insufficient_funds before anything changes.
      purse.apply(-amount, 'bet', { reason: 'bet', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
      h.insurance = { amount, returned: 0n };
    } else if (type !== 'decline') {
      throw notNow('That move');
    }
    h.offerDone = true;
    h.phase = 'player';
  }

  play(bet, type, purse) {
    const h = bet.hand;
    const hand = h.hands[h.active];
    const legal = this.legalOf(h, h.active);
    if (!legal[type]) throw notNow(type[0].toUpperCase() + type.slice(1));
    const take = (units) => purse.apply(-units, 'bet', { reason: 'bet', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    if (type === 'hit') {
      hand.cards.push(h.shoe.shift());
    } else if (type === 'stand') {
      hand.stood = true;
    } else if (type === 'double') {
      take(hand.stake);
      hand.stake *= 2n;
      hand.doubled = true;
      hand.cards.push(h.shoe.shift());
      hand.stood = true;
    } else if (type === 'split') {
      take(hand.stake);
      const aces = hand.cards[0][0] === ACE;
      const [a, b] = hand.cards;
      const first = this.newHand([a, h.shoe.shift()], hand.stake, true, aces);
      const second = this.newHand([b, h.shoe.shift()], hand.stake, true, aces);
      if (aces) {
        first.stood = true;
        second.stood = true;
      }
      h.hands.splice(h.active, 1, first, second);
    }
  }

  /** What the player may do on hand i now. */
  legalOf(h, i) {
    const none = { hit: false, stand: false, double: false, split: false };
    if (h.phase !== 'player' || i !== h.active) return none;
    const hand = h.hands[i];
    if (this.done(hand)) return none;
    const two = hand.cards.length === 2;
    return {
      hit: true,
      stand: true,
      double: two,
      split: two && pointsOf(hand.cards[0]) === pointsOf(hand.cards[1]) && h.hands.length < MAX_HANDS,
    };
  }

  done(hand) {
    const { total } = totalOf(hand.cards);
    return hand.stood || total >= 21;
  }

  /** Moves the table on after a step: the peek, the next live hand, the dealer, the settlement. */
  advance(bet, purse, settle) {
    const h = bet.hand;
    if (h.phase === 'insurance') return;
    const dealerNatural = isNatural(h.dealer);
    const peeks = pointsOf(h.dealer[0]) === 10 || h.dealer[0][0] === ACE;
    if (h.evenMoney) return this.finish(bet, purse, settle, 'even_money');
    if (h.hands.length === 1 && h.hands[0].cards.length === 2 && !h.hands[0].stood) {
      // The opening position: the peek and naturals settle before any move.
      if ((peeks && dealerNatural) || isNatural(h.hands[0].cards)) return this.finish(bet, purse, settle, 'naturals');
    }
    while (h.active < h.hands.length && this.done(h.hands[h.active])) h.active += 1;
    if (h.active < h.hands.length) return;
    this.finish(bet, purse, settle, 'played');
  }

  finish(bet, purse, settle, how) {
    const h = bet.hand;
    h.phase = 'settled';
    h.holeDown = false;
    const dealerNatural = isNatural(h.dealer);
    const splitHand = h.hands.length > 1;
    if (how === 'played' && h.hands.some((x) => totalOf(x.cards).total <= 21)) {
      while (totalOf(h.dealer).total < DEALER_STANDS) h.dealer.push(h.shoe.shift());
    }
    const dealer = totalOf(h.dealer).total;
    for (const hand of h.hands) {
      const { total } = totalOf(hand.cards);
      const natural = !splitHand && isNatural(hand.cards);
      if (how === 'even_money') {
        hand.result = 'win';
        hand.returned = hand.stake * 2n;
      } else if (total > 21) {
        hand.result = 'lose';
        hand.returned = 0n;
      } else if (natural && !dealerNatural) {
        hand.result = 'blackjack';
        hand.returned = hand.stake + (hand.stake * 3n) / 2n;
      } else if (dealerNatural) {
        hand.result = natural ? 'push' : 'lose';
        hand.returned = natural ? hand.stake : 0n;
      } else if (dealer > 21 || total > dealer) {
        hand.result = 'win';
        hand.returned = hand.stake * 2n;
      } else if (total === dealer) {
        hand.result = 'push';
        hand.returned = hand.stake;
      } else {
        hand.result = 'lose';
        hand.returned = 0n;
      }
      hand.stood = true;
    }
    if (h.insurance) h.insurance.returned = dealerNatural ? h.insurance.amount * 3n : 0n;
    const wagered = h.hands.reduce((s, x) => s + x.stake, 0n) + (h.insurance?.amount ?? 0n);
    const returned = h.hands.reduce((s, x) => s + x.returned, 0n) + (h.insurance?.returned ?? 0n);
    const multiplier = (returned * 10000n) / wagered;
    h.settlement = { wagered, returned, multiplier };
    bet.step += 1;
    this.write(bet);
    bet.outcome = { dealer, results: h.hands.map((x) => x.result) };
    // The history row carries the hand's final view, as the client reads it.
    bet.selection = { view: bet.view };
    settle(bet, returned > 0n, multiplier, returned);
  }

  /** Returns every stake of an open hand and marks the bet void. */
  void(bet, purse) {
    if (bet.status !== 'open') throw invalidState('Only an open hand can be voided.');
    const h = bet.hand;
    const wagered = h ? h.hands.reduce((s, x) => s + x.stake, 0n) + (h.insurance?.amount ?? 0n) : bet.stake;
    purse.apply(wagered, 'refund', { reason: 'void', refType: 'bet', refId: bet.id, gameSlug: bet.slug, betId: bet.id });
    bet.status = 'void';
    bet.multiplier = null;
    bet.payout = wagered;
    bet.settledAt = new Date().toISOString();
    if (h) {
      h.phase = 'settled';
      h.settlement = { wagered, returned: wagered, multiplier: 10000n };
      this.write(bet);
    } else {
      bet.view = { ...bet.view, phase: 'settled', settlement: { wagered: formatMoney(wagered), returned: formatMoney(wagered), multiplier: '1.0000' } };
    }
    bet.selection = { view: bet.view };
  }

  /** The view the clients read, written after every change. */
  write(bet) {
    const h = bet.hand;
    const dealerShown = h.holeDown ? h.dealer.slice(0, 1) : h.dealer.slice();
    const dealerTotal = totalOf(dealerShown);
    const offer = h.phase === 'insurance';
    const natural = isNatural(h.hands[0].cards) && h.hands.length === 1;
    bet.view = {
      phase: h.phase,
      dealt: true,
      baseStake: formatMoney(bet.stake),
      dealer: dealerShown,
      dealerTotal: dealerTotal.total,
      dealerSoft: dealerTotal.soft,
      dealerNatural: !h.holeDown && isNatural(h.dealer),
      hands: h.hands.map((hand, i) => {
        const { total, soft } = totalOf(hand.cards);
        return {
          cards: hand.cards.slice(),
          total,
          soft,
          natural: h.hands.length === 1 && isNatural(hand.cards),
          busted: total > 21,
          stood: hand.stood,
          result: hand.result,
          stake: formatMoney(hand.stake),
          doubled: hand.doubled,
          splitAces: hand.splitAces,
          returned: hand.returned === null ? null : formatMoney(hand.returned),
          legal: this.legalOf(h, i),
        };
      }),
      activeHand: h.phase === 'player' ? h.active : -1,
      // Even money is insurance taken on a natural: both stand under the ace.
      legal: {
        insure: offer,
        evenMoney: offer && natural,
        maxInsurance: offer ? formatMoney(bet.stake / 2n) : null,
      },
      insurance: h.insurance ? { amount: formatMoney(h.insurance.amount), returned: formatMoney(h.insurance.returned) } : null,
      settlement: h.settlement
        ? { wagered: formatMoney(h.settlement.wagered), returned: formatMoney(h.settlement.returned), multiplier: formatMoney(h.settlement.multiplier) }
        : null,
    };
  }
}
