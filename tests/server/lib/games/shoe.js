// The eight-deck shoe the two-card tables deal from. Drawing the second card from the 415 left
// (not a fresh deck) is what makes a tie 7.47 % and each side 46.27 %, the chances the boards show.

const DECKS = 8;
export const SHOE = DECKS * 52;
const SUITS = ['s', 'h', 'd', 'c'];

/** Card `index` of the shoe: rank 1..13 (ace low) and a suit letter, the decks one after another. */
export const shoeCard = (index) => ({ rank: (index % 13) + 1, suit: SUITS[Math.floor((index % 52) / 13)] });

/** Two cards off the shoe from two floats in [0, 1): the first from all 416, the second from the rest. */
export function twoFromShoe(f0, f1) {
  const first = Math.min(SHOE - 1, Math.floor(f0 * SHOE));
  let second = Math.min(SHOE - 2, Math.floor(f1 * (SHOE - 1)));
  if (second >= first) second += 1;
  return [shoeCard(first), shoeCard(second)];
}
