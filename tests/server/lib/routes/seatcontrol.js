// The seated tables' test controls (loopback only, as every "/__control" path), POST
// /__control/seats with any of:
// - {slug, deck}: the slug's next deal, taken once: card ids from the top (a prefix; the other
//   cards follow in the shuffle's order) or a named deck (NAMED_DECKS); null clears it;
// - {slug: "ludo", dice}: the next Ludo table's first die faces (1 to 6, taken once; the table's
//   own stream follows them); null clears them. A pinned table is marked scripted;
// - {holdAckMs}: every "/seats" acknowledgement answers that late (0: at once);
// - {refuseLeave}: the next "seat.leave" is refused with that code (null clears it);
// - {turnMs}: a player's turn clock on the tables made from now on (null: --turn-ms again);
// - {slug, dropAfter, dropSeat?, dropMode?}: the link dropped just after the next event of that
//   name of a table of the slug (of that seat) went out, e.g. "turn.begin" of seat 0: a drop
//   mid-turn.

import { validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { DECK_SIZE, idOf } from '../../public/fair/rummy.js';

const DROP_MODES = ['close', 'terminate', 'disconnect'];
const SEAT_EVENTS = ['table.seated', 'table.starting', 'table.started', 'turn.begin', 'turn.played', 'table.complete'];
const [S, H, D, C] = [0, 1, 2, 3];

// Seat 0 of two holds A-2-3 of spades, 4-7 of hearts, three eights and two nines with a king of
// clubs; the closed pile's top card is the third nine, so drawing it and throwing the king is a
// standing show. Jacks are wild (the cut card), and the bot in seat 1 holds nothing that melds.
const SHOW_IN_ONE = (() => {
  const mine = [[S, 1], [S, 2], [S, 3], [H, 4], [H, 5], [H, 6], [H, 7], [S, 8], [H, 8], [D, 8], [S, 9], [H, 9], [C, 13]].map(([s, r]) => idOf(s, r));
  const bot = [[D, 2], [D, 6], [D, 10], [D, 13], [C, 3], [C, 7], [C, 12], [S, 5], [S, 10, 1], [S, 13, 1], [H, 2, 1], [H, 12], [S, 6, 1]]
    .map(([s, r, deck]) => idOf(s, r, deck ?? 0));
  const order = [];
  for (let i = 0; i < 13; i++) order.push(mine[i], bot[i]);
  return [...order, idOf(C, 11), idOf(C, 4, 1), idOf(D, 9)];
})();

export const NAMED_DECKS = { show_in_one: SHOW_IN_ONE };

function readDeck(deck) {
  if (typeof deck === 'string' && NAMED_DECKS[deck]) return NAMED_DECKS[deck].slice();
  const ok = Array.isArray(deck) && deck.length > 0 && deck.every((id) => Number.isInteger(id) && id >= 0 && id < DECK_SIZE)
    && new Set(deck).size === deck.length;
  if (!ok) throw validationError({ deck: [`Distinct card ids 0..${DECK_SIZE - 1} from the top, or one of ${Object.keys(NAMED_DECKS).join(', ')}.`] });
  return deck.slice();
}

// Pinned faces beyond a few hundred would only stand in for the seed.
const MAX_PINNED_DICE = 500;

function readDice(dice) {
  const ok = Array.isArray(dice) && dice.length > 0 && dice.length <= MAX_PINNED_DICE && dice.every((f) => Number.isInteger(f) && f >= 1 && f <= 6);
  if (!ok) throw validationError({ dice: [`Die faces 1 to 6, 1 to ${MAX_PINNED_DICE} of them.`] });
  return dice.slice();
}

export function registerSeatControls(router, app) {
  router.post('/__control/seats', Auth.None, ({ body }) => {
    const { tables } = app;
    const b = body && typeof body === 'object' ? body : {};
    const slugged = () => {
      if (typeof b.slug !== 'string' || !tables.games[b.slug]) throw validationError({ slug: [`One of ${Object.keys(tables.games).join(', ')}.`] });
      return b.slug;
    };
    // Ludo deals no cards and rummy rolls no dice: each pin belongs to its own game.
    if (b.deck !== undefined) {
      const slug = slugged();
      if (slug === 'ludo') throw validationError({ deck: ['Ludo deals no cards: pin its "dice".'] });
      if (b.deck === null) tables.nextDeck.delete(slug);
      else tables.nextDeck.set(slug, readDeck(b.deck));
    }
    if (b.dice !== undefined) {
      if (slugged() !== 'ludo') throw validationError({ dice: ['Only Ludo rolls dice.'] });
      if (b.dice === null) tables.nextDeck.delete('ludo');
      else tables.nextDeck.set('ludo', readDice(b.dice));
    }
    if (b.holdAckMs !== undefined) {
      if (!Number.isInteger(b.holdAckMs) || b.holdAckMs < 0) throw validationError({ holdAckMs: ['A whole number of milliseconds, 0 or more.'] });
      tables.holdAckMs = b.holdAckMs;
    }
    if (b.refuseLeave !== undefined) {
      if (b.refuseLeave !== null && (typeof b.refuseLeave !== 'string' || b.refuseLeave === '')) throw validationError({ refuseLeave: ['An error code, or null.'] });
      tables.refuseLeave = b.refuseLeave;
    }
    if (b.turnMs !== undefined) {
      if (b.turnMs !== null && (!Number.isInteger(b.turnMs) || b.turnMs < 1)) throw validationError({ turnMs: ['A whole number of milliseconds, or null.'] });
      tables.turnMsOverride = b.turnMs;
    }
    let dropArmed = null;
    if (b.dropAfter !== undefined) {
      const slug = slugged();
      if (!SEAT_EVENTS.includes(b.dropAfter)) throw validationError({ dropAfter: [`One of ${SEAT_EVENTS.join(', ')}.`] });
      const mode = b.dropMode ?? 'close';
      if (!DROP_MODES.includes(mode)) throw validationError({ dropMode: [`One of ${DROP_MODES.join(', ')}.`] });
      const seat = b.dropSeat ?? null;
      if (seat !== null && !Number.isInteger(seat)) throw validationError({ dropSeat: ['A seat index.'] });
      tables.afterEvent(slug, b.dropAfter, () => app.realtime.drop(mode), seat);
      dropArmed = { event: b.dropAfter, seatIndex: seat, mode };
    }
    return {
      nextDecks: Object.fromEntries(tables.nextDeck),
      holdAckMs: tables.holdAckMs,
      refuseLeave: tables.refuseLeave,
      turnMs: tables.turnMsOverride,
      dropArmed,
    };
  });
}
