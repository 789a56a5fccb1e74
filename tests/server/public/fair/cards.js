// Card numbering and shuffles shared by the server's tables and the verifier page.

export const RANK_LETTERS = 'A23456789TJQK';
export const SUIT_LETTERS = 'shdc';
export const JOKER = 'JK';
const SUITS = ['s', 'h', 'd', 'c'];

/** A 52-card deck in a fixed order: spades A..K, then hearts, diamonds, clubs. */
export function freshDeck() {
  const deck = [];
  for (const s of SUIT_LETTERS) for (const r of RANK_LETTERS) deck.push(r + s);
  return deck;
}

/** The 52 cards and then the joker. */
export const deckWithJoker = () => [...freshDeck(), JOKER];

/** Fisher-Yates from the end of the deck, swap k drawing float k (a deck of n takes n - 1). */
export function shuffle(deck, floatOf) {
  const out = deck.slice();
  for (let i = out.length - 1, k = 0; i > 0; i--, k++) {
    const j = Math.floor(floatOf(k) * (i + 1));
    [out[i], out[j]] = [out[j], out[i]];
  }
  return out;
}

/** The card of a float in [0, 1): one of 52, rank 1..13 (ace low) and a suit letter. */
export function cardOfFloat(f) {
  const index = Math.min(51, Math.floor(f * 52));
  return { rank: (index % 13) + 1, suit: SUITS[Math.floor(index / 13)] };
}

// The eight-deck shoe of the two-card tables. Drawing the second card from the 415 left (not a
// fresh deck) is what makes a tie 7.47 % and each side 46.27 %, the chances the boards show.
export const SHOE = 8 * 52;

/** Card `index` of the shoe: rank 1..13 (ace low) and a suit letter, the decks one after another. */
export const shoeCard = (index) => ({ rank: (index % 13) + 1, suit: SUITS[Math.floor((index % 52) / 13)] });

/** Two cards off the shoe from two floats: the first from all 416, the second from the rest. */
export function twoFromShoe(f0, f1) {
  const first = Math.min(SHOE - 1, Math.floor(f0 * SHOE));
  let second = Math.min(SHOE - 2, Math.floor(f1 * (SHOE - 1)));
  if (second >= first) second += 1;
  return [shoeCard(first), shoeCard(second)];
}
