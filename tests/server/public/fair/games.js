// Each game's outcome from its float stream: which float deals which card, the crash point, the
// wheel number, the roll, the mine tiles. The server's game modules deal with these and the
// verifier page recomputes with them, so a published seed replays to exactly what was played.
// `floatOf(i)` is float i of the draw (stream.js); a game's `floats` is how many it reads.

import { cardOfFloat, deckWithJoker, freshDeck, shuffle, twoFromShoe } from './cards.js';
import { crashPointOfFloat } from './crash.js';

// ---- Shared rounds (client seed = the slug, nonce = the round id) ----

const RED = new Set([1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]);

/** A wheel of 0..36 from float 0. */
export function rouletteSpin(floatOf) {
  const number = Math.floor(floatOf(0) * 37);
  return { number, color: number === 0 ? 'green' : RED.has(number) ? 'red' : 'black' };
}

/** Dragon from float 0 off the full shoe, Tiger from float 1 off the rest; the higher rank wins. */
export function dragonTigerDeal(floatOf) {
  const [dragon, tiger] = twoFromShoe(floatOf(0), floatOf(1));
  const result = dragon.rank > tiger.rank ? 'dragon' : tiger.rank > dragon.rank ? 'tiger' : 'tie';
  return { dragon, tiger, result };
}

/** The zone of a Lucky Seven rank. */
export const luckySevenZone = (rank) => (rank < 7 ? 'below' : rank > 7 ? 'above' : 'seven');

/** One card from float 0 and its zone. */
export function luckySevenDeal(floatOf) {
  const card = cardOfFloat(floatOf(0));
  return { card, zone: luckySevenZone(card.rank) };
}

/** Both Andar Bahar piles from a joker and the cards after it, dealt andar first up to the first
 *  card of the joker's rank. */
export function andarBaharPiles(joker, rest) {
  const andar = [];
  const bahar = [];
  let position = 0;
  for (const c of rest) {
    position += 1;
    (position % 2 === 1 ? andar : bahar).push(c);
    if (c.rank === joker.rank) break;
  }
  return { joker, andar, bahar, position, winner: position % 2 === 1 ? 'andar' : 'bahar' };
}

/** The joker is card floor(f0 * 52) of the ordered deck; the other 51 are shuffled front to
 *  back, float i + 1 choosing the card for place i. */
export function andarBaharDeal(floatOf) {
  const deck = [];
  for (let i = 0; i < 52; i++) deck.push(cardOfFloat((i + 0.5) / 52));
  const jokerAt = Math.min(51, Math.floor(floatOf(0) * 52));
  const joker = deck.splice(jokerAt, 1)[0];
  for (let i = 0; i < deck.length - 1; i++) {
    const j = i + Math.min(deck.length - 1 - i, Math.floor(floatOf(i + 1) * (deck.length - i)));
    [deck[i], deck[j]] = [deck[j], deck[i]];
  }
  return andarBaharPiles(joker, deck);
}

/** Who takes a Dediver Odave over: the higher rank, ace low. */
export const overResult = (batter, bowler) => (batter.rank > bowler.rank ? 'batter' : bowler.rank > batter.rank ? 'bowler' : 'tie');

/** The batter from float 0 off the full shoe, the bowler from float 1 off the rest. */
export function dediverOdaveDeal(floatOf) {
  const [batter, bowler] = twoFromShoe(floatOf(0), floatOf(1));
  return { batter, bowler, result: overResult(batter, bowler) };
}

// ---- Instant bets (the player's seed pair, nonce = the bet's count) ----

/** The roll 0.00..99.99 of float 0. */
export const diceRoll = (floatOf) => Math.floor(floatOf(0) * 10000) / 100;

export const MINES_SAFE_CHANCE = 0.75;
// The board's tiles: no bet opens more, whatever its ladder pays.
export const MINES_TILES = 25;

/** Whether the tile opened with `safeSoFar` safe tiles before it is safe: float `safeSoFar`. */
export const minesSafe = (floatOf, safeSoFar) => floatOf(safeSoFar) < MINES_SAFE_CHANCE;

/** How many tiles open safely in a row before a mine, looking at most `most` tiles ahead. */
export function minesRun(floatOf, most) {
  let safe = 0;
  while (safe < most && minesSafe(floatOf, safe)) safe++;
  return safe;
}

/** Teen Patti: three cards each off the shuffled deck, the player's first. */
export function teenPattiDeal(floatOf) {
  const deck = shuffle(freshDeck(), floatOf);
  return { player: deck.slice(0, 3), dealer: deck.slice(3, 6) };
}

/** Jackpot 3 Patti: the first three cards of the shuffled deck. */
export const jackpotHand = (floatOf) => shuffle(freshDeck(), floatOf).slice(0, 3);

/** Card Finding: the prize position on a board of `layout` cards, from float 0. */
export const cardFindingPrize = (floatOf, layout) => Math.min(layout - 1, Math.floor(floatOf(0) * layout));
export const CARD_FINDING_LAYOUTS = [3, 5, 10, 20, 52];

export const HILO_LENGTH = 25;

/** Hi-Lo: card k is floor(f_k x 52), numbered as in freshDeck (0 = ace of spades), with
 *  replacement. */
export function hiloSequence(floatOf, length = HILO_LENGTH) {
  const cards = [];
  for (let k = 0; k < length; k++) cards.push(Math.min(51, Math.floor(floatOf(k) * 52)));
  return cards;
}

/** Video poker: five dealt, the next five the draw pile, off the shuffled deck. */
export function videoPokerDeal(floatOf) {
  const deck = shuffle(freshDeck(), floatOf);
  return { dealt: deck.slice(0, 5), pile: deck.slice(5, 10) };
}

export const BLACKJACK_DECKS = 6;

/** Blackjack: six decks one after another, shuffled; dealt from the top player, dealer,
 *  player, dealer, then every draw in order. */
export function blackjackShoe(floatOf) {
  const shoe = [];
  for (let d = 0; d < BLACKJACK_DECKS; d++) shoe.push(...freshDeck());
  return shuffle(shoe, floatOf);
}

/** Pai Gow: seven cards each off the shuffled 53-card deck (the joker "JK"), the player's first. */
export function paiGowDeal(floatOf) {
  const deck = shuffle(deckWithJoker(), floatOf);
  return { player: deck.slice(0, 7), dealer: deck.slice(7, 14) };
}

// ---- What the verifier page recomputes ----

// kind: round (client seed = slug, nonce = round id) or instant; floats: how many the outcome reads.
export const GAMES = {
  crash: { kind: 'round', name: 'Crash', floats: 1, outcome: (f) => ({ crashPoint: crashPointOfFloat(f(0)) }) },
  roulette: { kind: 'round', name: 'Roulette', floats: 1, outcome: rouletteSpin },
  dragon_tiger: { kind: 'round', name: 'Dragon Tiger', floats: 2, outcome: dragonTigerDeal },
  lucky_seven: { kind: 'round', name: 'Lucky Seven', floats: 1, outcome: luckySevenDeal },
  andar_bahar: { kind: 'round', name: 'Andar Bahar', floats: 51, outcome: andarBaharDeal },
  dediver_odave: { kind: 'round', name: 'Dediver Odave', floats: 2, outcome: dediverOdaveDeal },
  dice: { kind: 'instant', name: 'Dice', floats: 1, outcome: (f) => ({ roll: diceRoll(f) }) },
  mines: { kind: 'instant', name: 'Mines', floats: MINES_TILES, outcome: (f) => ({ safeRun: minesRun(f, MINES_TILES) }) },
  teen_patti_dealer: { kind: 'instant', name: 'Teen Patti', floats: 51, outcome: teenPattiDeal },
  jackpot_3patti: { kind: 'instant', name: 'Jackpot 3 Patti', floats: 51, outcome: (f) => ({ cards: jackpotHand(f) }) },
  card_finding: { kind: 'instant', name: 'Card Finding', floats: 1, outcome: (f) => ({ prizes: Object.fromEntries(CARD_FINDING_LAYOUTS.map((n) => [n, cardFindingPrize(f, n)])) }) },
  hilo: { kind: 'instant', name: 'Hi-Lo', floats: HILO_LENGTH, outcome: (f) => ({ sequence: hiloSequence(f) }) },
  video_poker_jb: { kind: 'instant', name: 'Video poker', floats: 51, outcome: videoPokerDeal },
  blackjack: { kind: 'instant', name: 'Blackjack', floats: 52 * BLACKJACK_DECKS - 1, outcome: (f) => ({ shoe: blackjackShoe(f) }) },
  pai_gow_poker: { kind: 'instant', name: 'Pai Gow Poker', floats: 52, outcome: paiGowDeal },
};

/** A game's outcome from `count` precomputed floats; reading past them is a fault here, not a
 *  silent NaN. */
export function outcomeOf(slug, floats) {
  const game = GAMES[slug];
  if (!game) return null;
  return game.outcome((i) => {
    if (!(i >= 0 && i < floats.length)) throw new RangeError(`${slug} reads float ${i}, past the ${floats.length} it is given`);
    return floats[i];
  });
}
