// Ludo as a game of the seated engine (seated.js): the engine's calls mapped onto the Ludo rules
// of ludo.js. The engine keeps the clock, the turn numbers, the buy-ins and the pot; this file
// only holds the hand and the die stream it was dealt.
//
// The die stream is the table's own float stream (client seed "ludo", nonce the table id); a
// pinned deal (the seat test control's "dice") gives its faces first and then the stream, and
// marks the table scripted.

import * as ludo from './ludo.js';

/** A hand for the engine: the rules' plain hand and the die stream it rolls from. */
export function deal({ seats, floatOf, order, level }) {
  const dice = order ? ludo.pinnedDice(order, floatOf) : floatOf;
  return { hand: ludo.newHand(seats, { variant: ludo.variantOf(level) }), dice };
}

export const turnSeat = (h) => h.hand.turnSeat;

export function act(h, seat, action) {
  const { entries, turnEnded } = ludo.act(h.hand, seat, action, h.dice);
  return { log: entries, turnOver: turnEnded };
}

/** The house policy, one action at a time: the roll when it is due, then its move. */
export function botMove(h, seat) {
  if (h.hand.phase === 'roll') return { type: 'roll' };
  return { type: 'move', token: ludo.botChoice(h.hand, seat) };
}

/** The result once the hand is over; `detail` is what the verifier page replays. */
export function result(h) {
  const { hand } = h;
  if (!ludo.isOver(hand)) return null;
  return {
    reason: hand.reason,
    winners: ludo.winner(hand),
    scores: hand.tokens.map((_, s) => ludo.homeCount(hand, s)),
    reveal: hand.tokens.map((row) => [...row]),
    detail: {
      seats: hand.seats,
      variant: hand.variant,
      dice: ludo.diceOf(h.dice, hand.rolls),
      moves: hand.history.filter((s) => s.type === 'move').map((s) => ({ seatIndex: s.seatIndex, token: s.token })),
    },
  };
}

export const board = (h) => ludo.publicView(h.hand);
export const you = (h, seat) => ludo.personalView(h.hand, seat).you;
export const publicState = (h, seat) => ({ colour: h.hand.colours[seat], tokens: [...h.hand.tokens[seat]], home: ludo.homeCount(h.hand, seat) });
// Every token is on the board: nothing of a seat is hidden.
export const hiddenCount = () => 0;
