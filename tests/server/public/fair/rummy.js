// The rummy deal, shared by the server's tables and the verifier page: two decks and their two
// printed jokers (106 cards), shuffled by Fisher-Yates from the end (cards.js, float k for swap
// k), dealt one card a seat in turn until every seat holds 13; the next card is the cut card that
// names the wild rank (a joker cut makes aces wild), the one after it opens the open pile and the
// rest is the closed pile, top first.

import { shuffle } from './cards.js';

export const DECKS = 2;
export const CARDS_PER_DECK = 53;
export const DECK_SIZE = DECKS * CARDS_PER_DECK;
export const HAND_SIZE = 13;
export const RUMMY_FLOATS = DECK_SIZE - 1;
export const JOKER_RANK = 0;
const SUIT_SIGNS = ['\u2660', '\u2665', '\u2666', '\u2663'];
const RANK_NAMES = ['JK', 'A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];

/** Card `id` (0..105): deck floor(id / 53); within a deck spades A..K, hearts, diamonds, clubs,
 *  then the printed joker (rank 0, no suit). */
export function cardOf(id) {
  const k = id % CARDS_PER_DECK;
  if (k === CARDS_PER_DECK - 1) return { id, suit: -1, rank: JOKER_RANK };
  return { id, suit: Math.floor(k / 13), rank: (k % 13) + 1 };
}

/** The id of a card of deck `deck` (0 or 1); rank 0 is that deck's joker. */
export const idOf = (suit, rank, deck = 0) => deck * CARDS_PER_DECK + (rank === JOKER_RANK ? CARDS_PER_DECK - 1 : suit * 13 + rank - 1);

export const cardText = (card) => (card.rank === JOKER_RANK ? 'Joker' : RANK_NAMES[card.rank] + SUIT_SIGNS[card.suit]);

/** The wild rank a cut card names. */
export const wildRankOf = (cut) => (cut.rank === JOKER_RANK ? 1 : cut.rank);

/** Deals `order` (card ids, top first) to `seats` seats. */
export function dealOrder(order, seats) {
  const hands = Array.from({ length: seats }, () => []);
  const dealt = HAND_SIZE * seats;
  for (let i = 0; i < dealt; i++) hands[i % seats].push(order[i]);
  const cut = order[dealt];
  return {
    order,
    hands,
    cutCard: cut,
    wildRank: wildRankOf(cardOf(cut)),
    openCard: order[dealt + 1],
    closed: order.slice(dealt + 2),
  };
}

/** The deal of a table from its float stream. */
export function rummyDeal(floatOf, seats = 2) {
  const ids = Array.from({ length: DECK_SIZE }, (_, i) => i);
  return dealOrder(shuffle(ids, floatOf), seats);
}
