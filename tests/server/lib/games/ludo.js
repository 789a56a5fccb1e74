// Ludo at the seated tables: the rules the seated engine drives, with no socket, timer or clock
// of their own. The rules themselves live in public/fair/ludo.js so that the verifier page replays
// a hand with the very code that played it; this module binds them to the table's seed chain and
// to the engine's refusals.
//
// Interface (every call is synchronous and changes only the hand it is given):
//   diceFor(serverSeed, tableId)     the table's die stream: roll i = 1 + floor(f_i x 6) on the
//                                    chain of slug "ludo", nonce the table id
//   newHand(seats, {variant, maxActions})  a hand for 2-4 seats; `variantOf(levelDef)` gives the
//                                    level's variant ("first" token home, or "all" tokens)
//   legalMoves(hand, seat, die)      the moves, each {token, from, to, square, leavesYard,
//                                    entersHomeColumn, reachesHome, safe, captures}
//   act(hand, seat, action, dice)    a "seat.action" {"type":"roll"} or {"type":"move","token"}
//   roll(hand, seat, dice)           -> {entries, turnEnded}
//   move(hand, seat, token)          -> {entries, turnEnded}
//   autoPlay(hand, seat, dice)       plays the rest of a timed-out or bot turn by `botChoice`
//   botChoice(hand, seat)            the house policy's token, null when nothing can move
//   isOver(hand), winner(hand)       the end and the winning seats
//   publicView(hand)                 "spectatorState" (the client's LudoTable)
//   personalView(hand, seat)         {you, table}: "you" of a personal view and of "seat.view"
//   settle(hand, buyIn, rakeBps)     {pot, rake, payouts} in money units, paying pot - rake exactly
//   replay({serverSeed, tableId}, seats, options, history)  the hand again from its seed
//   resultDetail(hand, {serverSeed, tableId, chainIndex})  the record a finished hand publishes,
//                                    its seed revealed
// Refusals throw ApiError (409) with "not_your_turn", "illegal_action" or "invalid_state";
// `entries` are turn-log entries {seatIndex, type, detail} for the engine to stamp and push.

import { ApiError } from '../errors.js';
import * as rules from '../../public/fair/ludo.js';
import { roundStream, sha256 } from './fairness.js';

export const SLUG = 'ludo';
export const {
  GEOMETRY, SAFE_SQUARES, COLOUR_STARTS, MAX_ACTIONS, YARD, legalMoves, botChoice, isOver, winner, publicView,
  personalView, settle, squareOf, homeCount, diceOf, newHand,
} = rules;

// The level whose lobby note reads "First token home takes the pot" plays the short variant.
export const FIRST_HOME_NOTE = 'First token home takes the pot';
export const variantOf = (levelDef) => (levelDef?.variantNote === FIRST_HOME_NOTE ? 'first' : 'all');

/** The table's die stream from its chain seed. */
export const diceFor = (serverSeed, tableId) => roundStream(SLUG, tableId, serverSeed);

/** A stream that gives the listed faces first (the test control's pinned dice), then `rest`.
 *  A face that is not 1 to 6 is a RangeError, so a bad control never rolls a 0 or a 7. */
export function pinnedDice(faces, rest = () => 0) {
  const bad = faces.find((f) => !(Number.isInteger(f) && f >= 1 && f <= 6));
  if (bad !== undefined) throw new RangeError(`a die face is 1 to 6, not ${JSON.stringify(bad)}`);
  return (i) => (i < faces.length ? (faces[i] - 1 + 0.5) / 6 : rest(i));
}

const engineError = (call) => (...args) => {
  try {
    return call(...args);
  } catch (e) {
    if (e instanceof rules.LudoRefusal) throw new ApiError(409, e.code, e.message);
    throw e;
  }
};

export const roll = engineError(rules.roll);
export const move = engineError(rules.move);
export const autoPlay = engineError(rules.autoPlay);

/** A "seat.action" of a seated player: {"type": "roll"} or {"type": "move", "token": n}. */
export function act(hand, seat, action, dice) {
  if (action?.type === 'roll') return roll(hand, seat, dice);
  if (action?.type === 'move') return move(hand, seat, action.token);
  throw new ApiError(409, 'illegal_action', 'A Ludo action is a roll or a move.');
}

/** Replays a hand from its revealed seed and recorded choices. */
export const replay = engineError(({ serverSeed, tableId }, seats, options, history) =>
  rules.replay(diceFor(serverSeed, tableId), seats, options, history));

/** What a finished hand's result detail carries so that anyone can replay it. */
export function resultDetail(hand, { serverSeed, tableId, chainIndex = null }) {
  return {
    reason: hand.reason,
    winners: winner(hand),
    variant: hand.variant,
    dice: diceOf(diceFor(serverSeed, tableId), hand.rolls),
    moves: hand.history.filter((h) => h.type === 'move').map((h) => ({ seatIndex: h.seatIndex, token: h.token })),
    fairness: { algo: 'hmac-v1', clientSeed: SLUG, nonce: tableId, serverSeed, seedHash: sha256(serverSeed), chainIndex, rolls: hand.rolls },
  };
}
