// 13-card points rummy, the rules only: the seated engine (seated.js) deals through `deal`, hands
// each move to `act`, asks `result` whether the hand is over and builds every view from
// `board`, `you` and `publicState`. Nothing here knows sockets, money or timers.
//
// Two decks and two printed jokers; the cut card names the wild rank. A turn draws (closed or
// open pile) and then discards or declares; a seat may drop instead of drawing (20 points before
// its first draw, 40 later). A show stands when all 13 cards meld with at least two sequences,
// one of them pure; sets hold 3-4 cards of a rank in distinct suits; printed jokers and wild
// cards stand in anywhere. A show that does not stand costs 80 and puts the seat out.

import { ApiError } from '../errors.js';
import { DECKS, HAND_SIZE, JOKER_RANK, RUMMY_FLOATS, cardOf, dealOrder, rummyDeal } from '../../public/fair/rummy.js';
import { shuffle } from '../../public/fair/cards.js';

export const SLUG = 'rummy';
export const FIRST_DROP_POINTS = 20;
export const MIDDLE_DROP_POINTS = 40;
export const WRONG_SHOW_POINTS = 80;
export const MAX_POINTS = 80;
export const MAX_RESHUFFLES = 2;
export const MAX_ACTIONS = 400;

const illegal = (message) => new ApiError(409, 'illegal_action', message);

/** A card's points: A, J, Q, K 10, pips their face value, jokers and wild cards nothing. */
export function valueOf(card, wildRank) {
  if (card.rank === JOKER_RANK || card.rank === wildRank) return 0;
  return card.rank === 1 || card.rank > 10 ? 10 : card.rank;
}

export const isJoker = (card, wildRank) => card.rank === JOKER_RANK || (wildRank > 0 && card.rank === wildRank);

// ---- Melds and the arrangement search ----

const order = (a, b) => a.suit - b.suit || a.rank - b.rank || a.id - b.id;

/** Scores one grouping: without a pure sequence every card counts; with a pure sequence but no
 *  second sequence only the pure sequences are spared; with both, only the deadwood counts. */
function score(melds, deadwood, all, wildRank) {
  const pure = melds.filter((m) => m.kind === 'pure').length;
  const sequences = pure + melds.filter((m) => m.kind === 'impure').length;
  let points;
  if (pure === 0) points = all.reduce((s, c) => s + valueOf(c, wildRank), 0);
  else if (sequences < 2) {
    const spared = new Set(melds.filter((m) => m.kind === 'pure').flatMap((m) => m.cards.map((c) => c.id)));
    points = all.filter((c) => !spared.has(c.id)).reduce((s, c) => s + valueOf(c, wildRank), 0);
  } else points = deadwood.reduce((s, c) => s + valueOf(c, wildRank), 0);
  const stands = pure >= 1 && sequences >= 2 && deadwood.every((c) => isJoker(c, wildRank));
  return { points: Math.min(MAX_POINTS, points), stands };
}

/** The best grouping of `ids` under `wildRank`: the least points, a standing show before one that
 *  does not, every arrangement tried. Returns {melds: [{kind, cards}], deadwood, points, valid}. */
export function arrange(ids, wildRank) {
  const cards = ids.map(cardOf);
  const printed = cards.filter((c) => c.rank === JOKER_RANK);
  const wild = cards.filter((c) => c.rank !== JOKER_RANK && c.rank === wildRank);
  const plain = cards.filter((c) => c.rank !== JOKER_RANK && c.rank !== wildRank);
  let best = null;
  const better = (a) => !best || a.points < best.points || (a.points === best.points && a.stands && !best.stands);

  const search = (rest, jokers, melds, deadwood, deadPoints) => {
    if (best && best.points === 0 && best.stands) return;
    // Deadwood only grows down a branch and bounds the points from below.
    if (best && deadPoints > best.points) return;
    if (rest.length === 0) {
      const leftover = jokers.slice();
      const s = score(melds, deadwood, cards, wildRank);
      const candidate = { melds, deadwood: [...deadwood, ...leftover], points: s.points, stands: s.stands };
      if (better(candidate)) best = { ...candidate, melds: placeJokers(melds, leftover) };
      return;
    }
    const [c, ...after] = rest;
    const take = (used, jokerCount, kind) => {
      const left = after.filter((x) => !used.includes(x));
      const meld = { kind: kind === 'seq' ? (jokerCount === 0 ? 'pure' : 'impure') : 'set', cards: [c, ...used, ...jokers.slice(0, jokerCount)] };
      search(left, jokers.slice(jokerCount), [...melds, meld], deadwood, deadPoints);
    };
    // Sequences of c's suit holding c at position pc: below c only jokers (c is the lowest card
    // of its suit left), an ace either low (1) or high (14).
    const suited = after.filter((x) => x.suit === c.suit);
    const firstOf = (p, used) => suited.find((x) => (x.rank === p || (p === 14 && x.rank === 1)) && !used.includes(x));
    const runs = [];
    const walk = (pc, p, lo, used, jk) => {
      if (p - 1 >= pc && p - 1 - lo >= 2) runs.push({ used, jk });
      if (p > (pc === 1 ? 13 : 14) || p - lo > 12) return;
      if (p === pc) {
        walk(pc, p + 1, lo, used, jk);
        return;
      }
      const natural = p > c.rank || pc === 14 ? firstOf(p, used) : undefined;
      if (natural) walk(pc, p + 1, lo, [...used, natural], jk);
      if (jk < jokers.length) walk(pc, p + 1, lo, used, jk + 1);
    };
    for (let lo = Math.max(1, c.rank - jokers.length); lo <= c.rank; lo++) walk(c.rank, lo, lo, [], 0);
    if (c.rank === 1) for (let lo = Math.max(2, 14 - 12); lo <= 12; lo++) walk(14, lo, lo, [], 0);
    for (const r of runs) take(r.used, r.jk, 'seq');
    // Sets: c with at most one card of each other suit of its rank.
    const bySuit = [0, 1, 2, 3].filter((s) => s !== c.suit).map((s) => after.find((x) => x.rank === c.rank && x.suit === s)).filter(Boolean);
    for (let mask = 0; mask < 1 << bySuit.length; mask++) {
      const used = bySuit.filter((_, i) => mask & (1 << i));
      for (let k = 0; k <= jokers.length && 1 + used.length + k <= 4; k++) {
        if (1 + used.length + k >= 3) take(used, k, 'set');
      }
    }
    search(after, jokers, melds, [...deadwood, c], deadPoints + valueOf(c, wildRank));
  };

  // A wild card may stand for itself (in a pure sequence) or for any card.
  const flex = wild.slice(0, 6);
  const alwaysJoker = [...printed, ...wild.slice(6)];
  for (let mask = 0; mask < 1 << flex.length; mask++) {
    const natural = flex.filter((_, i) => mask & (1 << i));
    const asJoker = flex.filter((_, i) => !(mask & (1 << i)));
    search([...plain, ...natural].sort(order), [...alwaysJoker, ...asJoker], [], [], 0);
  }
  const ids13 = (list) => list.map((c) => c.id);
  return {
    melds: best.melds.map((m) => ({ kind: m.kind, cards: ids13(m.cards) })),
    deadwood: ids13(best.deadwood.filter((c) => !best.melds.some((m) => m.cards.includes(c)))),
    points: best.points,
    valid: best.stands && ids.length === HAND_SIZE,
  };
}

// Jokers no meld needed join a set short of four, an impure sequence, or a pure sequence past the
// first; a hand with no such meld keeps them as (pointless) deadwood.
function placeJokers(melds, jokers) {
  const out = melds.map((m) => ({ ...m, cards: m.cards.slice() }));
  let firstPure = true;
  const room = out.filter((m) => {
    if (m.kind === 'pure' && firstPure) {
      firstPure = false;
      return false;
    }
    return m.kind !== 'set' || m.cards.length < 4;
  });
  for (const j of jokers) {
    const host = room.find((m) => m.kind !== 'set' || m.cards.length < 4);
    if (!host) break;
    host.cards.push(j);
    if (host.kind === 'pure') host.kind = 'impure';
  }
  return out;
}

/** The discard (not `blocked`) after which `ids` (14 cards) shows a standing hand, or null. */
export function declarableDiscard(ids, wildRank, blocked = -1) {
  for (const id of ids) {
    if (id === blocked) continue;
    if (arrange(ids.filter((x) => x !== id), wildRank).valid) return id;
  }
  return null;
}

// ---- A hand ----

/** A new hand for `seats` seats: dealt from the table's float stream, or from `order` (a test's
 *  pinned deck: its ids on top, the other cards after them in the shuffle's order). */
export function deal({ seats, floatOf, order: pinned = null }) {
  let d = rummyDeal(floatOf, seats);
  if (pinned) {
    const given = new Set(pinned);
    d = dealOrder([...pinned, ...d.order.filter((id) => !given.has(id))], seats);
  }
  return {
    seats,
    wildRank: d.wildRank,
    cutCard: d.cutCard,
    hands: d.hands.map((h) => h.slice()),
    open: [d.openCard],
    closed: d.closed.slice(),
    floatOf,
    // Reshuffles read the stream after the deal's floats.
    cursor: RUMMY_FLOATS,
    turnSeat: 0,
    phase: 'draw',
    drawnFrom: null,
    blocked: -1,
    statuses: Array(seats).fill('playing'),
    draws: Array(seats).fill(0),
    turnsTaken: Array(seats).fill(0),
    scores: Array(seats).fill(0),
    known: Array.from({ length: seats }, () => new Set()),
    actions: 0,
    reshuffles: 0,
    end: null,
  };
}

const playing = (g) => g.statuses.map((s, i) => (s === 'playing' ? i : -1)).filter((i) => i >= 0);

export const turnSeat = (g) => (g.end ? null : g.turnSeat);

function nextSeat(g, from) {
  for (let k = 1; k <= g.seats; k++) {
    const i = (from + k) % g.seats;
    if (g.statuses[i] === 'playing') return i;
  }
  return null;
}

function finish(g, reason, winners) {
  for (const i of playing(g)) if (!(reason === 'declared' && winners.includes(i))) g.scores[i] = arrange(g.hands[i].slice(0, HAND_SIZE), g.wildRank).points;
  g.end = { reason, winners };
  g.turnSeat = null;
}

function lowestOf(g, seats) {
  const low = Math.min(...seats.map((i) => g.scores[i]));
  return seats.filter((i) => g.scores[i] === low);
}

/** Ends the hand when one seat or none is left playing, or the action cap is reached. */
function settleIfOver(g) {
  if (g.end) return;
  const left = playing(g);
  if (left.length === 1) finish(g, 'last_player_standing', left);
  else if (left.length === 0) {
    g.end = { reason: 'everybody_out', winners: lowestOf(g, g.statuses.map((_, i) => i)) };
    g.turnSeat = null;
  } else if (g.actions >= MAX_ACTIONS) {
    finish(g, 'action_cap', []);
    g.end.winners = lowestOf(g, left);
  }
}

function passTurn(g, seat) {
  g.turnsTaken[seat] += 1;
  g.phase = 'draw';
  g.drawnFrom = null;
  g.blocked = -1;
  settleIfOver(g);
  if (!g.end) g.turnSeat = nextSeat(g, seat);
}

function reshuffle(g) {
  const top = g.open.pop();
  const pile = g.open;
  const floatOf = (k) => g.floatOf(g.cursor + k);
  g.closed = shuffle(pile, floatOf);
  g.cursor += Math.max(0, pile.length - 1);
  g.open = [top];
  g.reshuffles += 1;
}

const entry = (seatIndex, type, detail, secret) => ({ seatIndex, type, detail, ...(secret ? { secret } : {}) });

/**
 * Plays `action` for `seat`. Returns {log: [{seatIndex, type, detail, secret?}], turnOver}: the
 * entries everyone may see (`secret` is the acting seat's alone, e.g. a closed-pile card).
 * Throws illegal_action for a move the rules do not allow.
 */
export function act(g, seat, action) {
  if (g.end) throw illegal('The hand is over.');
  if (g.turnSeat !== seat) throw illegal('It is not this seat\'s turn.');
  const type = action && action.type;
  const hand = g.hands[seat];
  const log = [];
  let turnOver = false;
  if (type === 'draw') {
    if (g.phase !== 'draw') throw illegal('Discard a card first: this turn has drawn already.');
    if (action.from === 'open') {
      if (g.open.length === 0) throw illegal('The open pile is empty.');
      const id = g.open.pop();
      hand.push(id);
      g.blocked = id;
      g.known[seat].add(id);
      log.push(entry(seat, 'rummy.drew', { from: 'open', card: cardOf(id) }));
    } else if (action.from === 'closed') {
      if (g.closed.length === 0) {
        if (g.reshuffles >= MAX_RESHUFFLES || g.open.length < 2) {
          finish(g, 'deck_exhausted', []);
          g.end.winners = lowestOf(g, playing(g));
          log.push(entry(-1, 'rummy.hand_over', { reason: g.end.reason }));
          return { log, turnOver: true };
        }
        reshuffle(g);
        log.push(entry(-1, 'rummy.reshuffled', { reshuffles: g.reshuffles }));
      }
      const id = g.closed.shift();
      hand.push(id);
      log.push(entry(seat, 'rummy.drew', { from: 'closed' }, { card: cardOf(id) }));
    } else throw illegal('Draw from "closed" or "open".');
    g.draws[seat] += 1;
    g.drawnFrom = action.from;
    g.phase = 'discard';
  } else if (type === 'discard' || type === 'declare') {
    if (g.phase !== 'discard') throw illegal('Draw a card first.');
    const id = action.card;
    if (!Number.isInteger(id) || !hand.includes(id)) throw illegal('That card is not in your hand.');
    if (id === g.blocked) throw illegal('A card taken from the open pile cannot be thrown back this turn.');
    hand.splice(hand.indexOf(id), 1);
    g.known[seat].delete(id);
    if (type === 'discard') {
      g.open.push(id);
      log.push(entry(seat, 'rummy.discarded', { card: cardOf(id) }));
    } else {
      const shown = arrange(hand, g.wildRank);
      if (shown.valid) {
        g.statuses[seat] = 'declared';
        g.scores[seat] = 0;
        log.push(entry(seat, 'rummy.declared', { valid: true, card: cardOf(id), points: 0 }));
        finish(g, 'declared', [seat]);
      } else {
        g.open.push(id);
        g.statuses[seat] = 'invalid';
        g.scores[seat] = WRONG_SHOW_POINTS;
        log.push(entry(seat, 'rummy.declared', { valid: false, card: cardOf(id), penalty: WRONG_SHOW_POINTS }));
      }
    }
    turnOver = true;
  } else if (type === 'drop') {
    if (g.phase !== 'draw') throw illegal('A hand can be dropped only before drawing.');
    const first = g.draws[seat] === 0;
    const points = first ? FIRST_DROP_POINTS : MIDDLE_DROP_POINTS;
    g.statuses[seat] = 'dropped';
    g.scores[seat] = points;
    log.push(entry(seat, 'rummy.dropped', { points, drop: first ? 'first' : 'middle' }));
    turnOver = true;
  } else {
    throw illegal('A move is {"type": "draw" | "discard" | "declare" | "drop"}.');
  }
  g.actions += 1;
  if (turnOver) passTurn(g, seat);
  else settleIfOver(g);
  if (g.end && !log.some((e) => e.type === 'rummy.hand_over')) log.push(entry(-1, 'rummy.hand_over', { reason: g.end.reason }));
  return { log, turnOver: turnOver || Boolean(g.end) };
}

/** The points a drop would cost `seat` now. */
export const dropPoints = (g, seat) => (g.draws[seat] === 0 ? FIRST_DROP_POINTS : MIDDLE_DROP_POINTS);

/** The hand's end once over: {reason, winners, scores, reveal}, else null. */
export function result(g) {
  if (!g.end) return null;
  return { reason: g.end.reason, winners: g.end.winners.slice(), scores: g.scores.slice(), reveal: reveal(g) };
}

function reveal(g) {
  return g.hands.map((hand, seatIndex) => {
    const a = arrange(hand, g.wildRank);
    return {
      seatIndex,
      status: g.statuses[seatIndex],
      cards: hand.map(cardOf),
      melds: a.melds.map((m) => ({ kind: m.kind, cards: m.cards.map(cardOf) })),
      deadwood: a.deadwood.map(cardOf),
      score: g.scores[seatIndex],
      valid: g.statuses[seatIndex] === 'declared',
    };
  });
}

/** The board everyone sees (the table view's "spectatorState"). */
export function board(g) {
  const b = {
    seats: g.seats,
    decks: DECKS,
    wildRank: g.wildRank,
    cutCard: cardOf(g.cutCard),
    closedCount: g.closed.length,
    open: g.open.map(cardOf),
    openTop: g.open.length ? cardOf(g.open[g.open.length - 1]) : null,
    turnSeat: g.end ? -1 : g.turnSeat,
    phase: g.end ? 'waiting' : g.phase,
    statuses: g.statuses.slice(),
    handCounts: g.hands.map((h) => h.length),
    turnsTaken: g.turnsTaken.slice(),
    scores: g.scores.slice(),
    actions: g.actions,
    maxActions: MAX_ACTIONS,
    reshuffles: g.reshuffles,
    finished: Boolean(g.end),
  };
  if (g.end) b.reveal = reveal(g);
  return b;
}

/** `seat`'s own view: its hand and what it may do. */
export function you(g, seat) {
  const hand = g.hands[seat];
  const mine = !g.end && g.turnSeat === seat;
  const a = arrange(hand, g.wildRank);
  const canDeclare = mine && g.phase === 'discard' && declarableDiscard(hand, g.wildRank, g.blocked) !== null;
  return {
    seatIndex: seat,
    hand: hand.map(cardOf),
    status: g.statuses[seat],
    phase: mine ? g.phase : 'waiting',
    drawnFrom: mine ? g.drawnFrom : null,
    blockedDiscard: mine && g.blocked >= 0 ? g.blocked : null,
    arrangement: { melds: a.melds.map((m) => ({ kind: m.kind, cards: m.cards.map(cardOf) })), deadwood: a.deadwood.map(cardOf), points: a.points },
    canDeclare,
    dropPoints: dropPoints(g, seat),
    score: g.scores[seat],
    wildRank: g.wildRank,
  };
}

/** What `viewer` sees of `seat`: counts, status and the cards it took from the open pile. */
export function publicState(g, seat) {
  return {
    status: g.statuses[seat],
    handCount: g.hands[seat].length,
    turnsTaken: g.turnsTaken[seat],
    known: [...g.known[seat]].map(cardOf),
    score: g.scores[seat],
  };
}

export const hiddenCount = (g, seat) => g.hands[seat].length - g.known[seat].size;
