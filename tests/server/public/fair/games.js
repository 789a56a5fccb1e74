// Each game's outcome from its float stream: which float deals which card, the crash point, the
// wheel number, the roll, each ladder game's hidden board. The server's game modules deal with these and the
// verifier page recomputes with them, so a published seed replays to exactly what was played.
// `floatOf(i)` is float i of the draw (stream.js); a game's `floats` is how many it reads.

import { SHOE, cardOfFloat, deckWithJoker, freshDeck, shoeCard, shuffle, twoFromShoe } from './cards.js';
import { crashPointOfFloat } from './crash.js';
import { LOTTERY_FLOATS, lotteryDraw } from './lottery.js';
import {
  CRAZY_TIME_FLOATS, DREAM_CATCHER_SPINS, NEON_TIME_FLOATS, colourPredictionDeal, crazyTimeDeal, dreamCatcherDeal, neonTimeDeal,
} from './shows.js';
import { SEVEN_UP_DOWN_DICE, sevenUpDownRoll } from './sevenupdown.js';
import { SIC_BO_DICE, sicBoRoll } from './sicbo.js';
import { CAR_ROULETTE_FLOATS, carRouletteSpin } from './carroulette.js';
import { KENO_FLOATS, kenoDraw } from './keno.js';
import { CRYPTO_FLOATS, cryptoTape } from './crypto.js';
import { SPIN_WHEEL_FLOATS, spinWheelDraw } from './spinwheel.js';
import { ANIMAL_FLOATS, animalDraw } from './animal.js';
import { DOG_FLOATS, HORSE_FLOATS, dogRace, horseRace } from './racing.js';
import { CRICKET_FLOATS, FOOTBALL_FLOATS, KABADDI_FLOATS, cricketMatch, footballMatch, kabaddiDuel } from './virtual.js';
import { SLOTS_MACHINES, slotsFloats, slotsSpin } from './slots.js';
import { fishShot } from './fish.js';
import { RUMMY_FLOATS, rummyDeal } from './rummy.js';
import { MAX_ACTIONS as LUDO_FLOATS, verifiedHand } from './ludo.js';
import { ONE_SHOT_FAIR } from './oneshot.js';

// ---- Shared rounds (client seed = the slug, nonce = the round id) ----

const RED = new Set([1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36]);

/** A wheel of 0..36 from float 0. */
export function rouletteSpin(floatOf) {
  const number = Math.floor(floatOf(0) * 37);
  return { number, color: number === 0 ? 'green' : RED.has(number) ? 'red' : 'black' };
}

/** The colour word of a pocket as the wheel tables name it: red, black, or zero for the 0. */
export const pocketColour = (number) => (number === 0 ? 'zero' : RED.has(number) ? 'red' : 'black');

/** A single-zero table's pocket from float 0, with its colour word. */
export function roulettePocket(floatOf) {
  const number = Math.min(36, Math.floor(floatOf(0) * 37));
  return { number, colour: pocketColour(number) };
}

// The struck-number table: one to five pockets are struck each round, each with a level the
// straight-up win on it is multiplied by. A level is drawn from 20 buckets: 2 in six of them,
// 3 in six, 4 in four, 5 in three and 8 in one (a mean of 3.45).
export const VOLT_MAX_STRIKES = 5;
export const VOLT_LEVELS = [2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 8];
const VOLT_COUNT_FLOAT = 1;
const VOLT_PICK_FLOAT = 2;
const VOLT_LEVEL_FLOAT = VOLT_PICK_FLOAT + VOLT_MAX_STRIKES;
export const VOLT_FLOATS = VOLT_LEVEL_FLOAT + VOLT_MAX_STRIKES;

/** The struck pockets of a round: float 1 gives the count (1 + floor(f x 5)); strike i takes
 *  place i of a front-to-back Fisher-Yates over the 37 pockets (float 2 + i choosing among the
 *  37 - i left, so no pocket is struck twice) and its level from float 7 + i. */
export function voltStrikes(floatOf) {
  const count = 1 + Math.min(VOLT_MAX_STRIKES - 1, Math.floor(floatOf(VOLT_COUNT_FLOAT) * VOLT_MAX_STRIKES));
  const pockets = Array.from({ length: 37 }, (_, i) => i);
  const strikes = [];
  for (let i = 0; i < count; i++) {
    const j = i + Math.min(36 - i, Math.floor(floatOf(VOLT_PICK_FLOAT + i) * (37 - i)));
    [pockets[i], pockets[j]] = [pockets[j], pockets[i]];
    const level = VOLT_LEVELS[Math.min(VOLT_LEVELS.length - 1, Math.floor(floatOf(VOLT_LEVEL_FLOAT + i) * VOLT_LEVELS.length))];
    strikes.push({ number: pockets[i], level });
  }
  return strikes;
}

/** The struck-number table's round: the pocket of float 0 and the strikes of floats 1 to 11. */
export function voltSpin(floatOf) {
  return { ...roulettePocket(floatOf), strikes: voltStrikes(floatOf) };
}

/** A baccarat card's point value: ace 1, two to nine their pips, tens and faces 0. */
export const baccaratValue = (rank) => (rank >= 10 ? 0 : rank);
const baccaratTotal = (cards) => cards.reduce((sum, c) => sum + baccaratValue(c.rank), 0) % 10;

/** The banker's tableau: whether a banker on `total` draws, given the player's third card
 *  (null when the player stood). */
export function bankerDraws(total, playerThird) {
  if (playerThird === null) return total <= 5;
  const t = baccaratValue(playerThird.rank);
  switch (total) {
    case 0: case 1: case 2: return true;
    case 3: return t !== 8;
    case 4: return t >= 2 && t <= 7;
    case 5: return t >= 4 && t <= 7;
    case 6: return t === 6 || t === 7;
    default: return false;
  }
}

/** A coup dealt from `cards` in shoe order: player, banker, player, banker, then the player's
 *  third card (on 0 to 5, unless either side has a natural 8 or 9) and the banker's by the
 *  tableau. Null when the cards run out before the rules are done. */
export function baccaratPlay(cards) {
  if (cards.length < 4) return null;
  const player = [cards[0], cards[2]];
  const banker = [cards[1], cards[3]];
  let next = 4;
  const natural = baccaratTotal(player) >= 8 || baccaratTotal(banker) >= 8;
  if (!natural) {
    let third = null;
    if (baccaratTotal(player) <= 5) {
      if (next >= cards.length) return null;
      third = cards[next++];
      player.push(third);
    }
    if (bankerDraws(baccaratTotal(banker), third)) {
      if (next >= cards.length) return null;
      banker.push(cards[next++]);
    }
  }
  const playerTotal = baccaratTotal(player);
  const bankerTotal = baccaratTotal(banker);
  return {
    player,
    banker,
    playerTotal,
    bankerTotal,
    natural,
    result: playerTotal > bankerTotal ? 'player' : bankerTotal > playerTotal ? 'banker' : 'tie',
    playerPair: player[0].rank === player[1].rank,
    bankerPair: banker[0].rank === banker[1].rank,
  };
}

// A coup never takes more than six cards.
export const BACCARAT_CARDS = 6;

/** The top six cards of the eight-deck shoe (the two-card tables' numbering) shuffled front to
 *  back, float k choosing card k among the 416 - k left, dealt by the rules. */
export function baccaratDeal(floatOf) {
  const shoe = Array.from({ length: SHOE }, (_, i) => i);
  const cards = [];
  for (let k = 0; k < BACCARAT_CARDS; k++) {
    const j = k + Math.min(SHOE - 1 - k, Math.floor(floatOf(k) * (SHOE - k)));
    [shoe[k], shoe[j]] = [shoe[j], shoe[k]];
    cards.push(shoeCard(shoe[k]));
  }
  return baccaratPlay(cards);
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

/** Percentile dice: the roll of float 0 in hundredths, 0..9999 (37.42 is 3742). */
export const percentileRoll = (floatOf) => Math.min(9999, Math.floor(floatOf(0) * 10000));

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

/** Two six-sided dice from floats 0 and 1: {d1, d2}, each 1 to 6. */
export function casinoDicePair(floatOf) {
  const die = (i) => 1 + Math.min(5, Math.floor(floatOf(i) * 6));
  return { d1: die(0), d2: die(1) };
}
/** Heads or tails: flip k is heads when float k lies in the lower half. */
export const headTailFlip = (float) => (float < 0.5 ? 'heads' : 'tails');
export const HEAD_TAIL_MAX_CALLS = 10;
/** The first `count` flips of the stream, flip k from float k. */
export const headTailFlips = (floatOf, count = HEAD_TAIL_MAX_CALLS) => Array.from({ length: count }, (_, k) => headTailFlip(floatOf(k)));
/** Jhandi Munda: six dice of six symbols, die i from float i. */
export const JHANDI_MUNDA_SYMBOLS = ['spade', 'heart', 'diamond', 'club', 'flag', 'crown'];
export const JHANDI_MUNDA_DICE = 6;
export const jhandiMundaDice = (floatOf) =>
  Array.from({ length: JHANDI_MUNDA_DICE }, (_, i) => JHANDI_MUNDA_SYMBOLS[Math.min(5, Math.floor(floatOf(i) * 6))]);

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

// ---- Ladder games: the hidden board of a bet, drawn once when the bet is taken ----

export const MINES_BOARD_TILES = 25;

/** Mines: the 25 tiles in the order a Fisher-Yates shuffle from the front leaves them, float i
 *  choosing place i among the tiles not yet placed. A bet with n mines hides them under the
 *  first n, so one order serves every mine count. */
export function minesOrder(floatOf) {
  const tiles = Array.from({ length: MINES_BOARD_TILES }, (_, i) => i);
  for (let i = 0; i < MINES_BOARD_TILES - 1; i++) {
    const j = i + Math.min(MINES_BOARD_TILES - 1 - i, Math.floor(floatOf(i) * (MINES_BOARD_TILES - i)));
    [tiles[i], tiles[j]] = [tiles[j], tiles[i]];
  }
  return tiles;
}

/** The mine tiles of a board of `mines` mines, in tile order. */
export const minesTiles = (floatOf, mines) => minesOrder(floatOf).slice(0, mines).sort((a, b) => a - b);

// The chance that one lane ends a run is hitTimes in hitIn; lanes are the road's length.
export const RICKSHAW_DIFFICULTIES = {
  easy: { hitTimes: 1, hitIn: 20, lanes: 20 },
  medium: { hitTimes: 1, hitIn: 8, lanes: 22 },
  hard: { hitTimes: 1, hitIn: 4, lanes: 20 },
  daredevil: { hitTimes: 2, hitIn: 5, lanes: 15 },
};

/** Rickshaw Run: lane i (0-based) has traffic when float i is under the difficulty's chance.
 *  The comparison is f x hitIn < hitTimes, exact for floats that are whole steps of 2^-32. */
export function rickshawTraffic(floatOf, difficulty) {
  const d = RICKSHAW_DIFFICULTIES[difficulty];
  return Array.from({ length: d.lanes }, (_, i) => floatOf(i) * d.hitIn < d.hitTimes);
}

// One pump in burstIn bursts the balloon; pumps is the ladder's length.
export const PUMP_DIFFICULTIES = {
  easy: { burstIn: 25, pumps: 25 },
  medium: { burstIn: 10, pumps: 24 },
  hard: { burstIn: 5, pumps: 22 },
  expert: { burstIn: 2, pumps: 15 },
};

/** Pump: the pump (1-based) on which the balloon bursts, the first k whose float k - 1 is under
 *  1 in burstIn; 0 when it survives every pump of the ladder. */
export function pumpBurstAt(floatOf, difficulty) {
  const d = PUMP_DIFFICULTIES[difficulty];
  for (let k = 0; k < d.pumps; k++) if (floatOf(k) * d.burstIn < 1) return k + 1;
  return 0;
}

// Tiles and eggs per row and the tower's height, as the client's fallback table has them.
export const DRAGON_TOWER_SHAPES = {
  easy: { tilesPerRow: 4, eggsPerRow: 3, height: 9 },
  medium: { tilesPerRow: 3, eggsPerRow: 2, height: 9 },
  hard: { tilesPerRow: 3, eggsPerRow: 1, height: 9 },
  expert: { tilesPerRow: 4, eggsPerRow: 1, height: 7 },
  master: { tilesPerRow: 7, eggsPerRow: 1, height: 5 },
};

/** Dragon Tower: each row, bottom first, shuffles its tiles from the front with tilesPerRow - 1
 *  floats of its own (row r starts at float r x (tilesPerRow - 1)); the first eggsPerRow tiles
 *  of the order hold eggs, the others dragons. Egg tiles per row, in tile order. */
export function dragonTowerRows(floatOf, difficulty) {
  const { tilesPerRow, eggsPerRow, height } = DRAGON_TOWER_SHAPES[difficulty];
  const rows = [];
  for (let r = 0; r < height; r++) {
    const base = r * (tilesPerRow - 1);
    const tiles = Array.from({ length: tilesPerRow }, (_, i) => i);
    for (let i = 0; i < tilesPerRow - 1; i++) {
      const j = i + Math.min(tilesPerRow - 1 - i, Math.floor(floatOf(base + i) * (tilesPerRow - i)));
      [tiles[i], tiles[j]] = [tiles[j], tiles[i]];
    }
    rows.push(tiles.slice(0, eggsPerRow).sort((a, b) => a - b));
  }
  return rows;
}

const perKey = (table, f) => Object.fromEntries(Object.keys(table).map((key) => [key, f(key)]));
const mostFloats = (table, f) => Math.max(...Object.values(table).map(f));

// ---- What the verifier page recomputes ----

// kind: round (client seed = slug, nonce = round id), instant or arena (both the player's seed
// pair and nonce); floats: how many the outcome reads.
export const GAMES = {
  crash: { kind: 'round', name: 'Crash', floats: 1, outcome: (f) => ({ crashPoint: crashPointOfFloat(f(0)) }) },
  roulette: { kind: 'round', name: 'Roulette', floats: 1, outcome: rouletteSpin },
  roulette_eu: { kind: 'round', name: 'European Roulette', floats: 1, outcome: roulettePocket },
  roulette_volt: { kind: 'round', name: 'Volt Roulette', floats: VOLT_FLOATS, outcome: voltSpin },
  baccarat: { kind: 'round', name: 'Baccarat', floats: BACCARAT_CARDS, outcome: baccaratDeal },
  dragon_tiger: { kind: 'round', name: 'Dragon Tiger', floats: 2, outcome: dragonTigerDeal },
  lucky_seven: { kind: 'round', name: 'Lucky Seven', floats: 1, outcome: luckySevenDeal },
  andar_bahar: { kind: 'round', name: 'Andar Bahar', floats: 51, outcome: andarBaharDeal },
  dediver_odave: { kind: 'round', name: 'Dediver Odave', floats: 2, outcome: dediverOdaveDeal },
  crazy_time: { kind: 'round', name: 'Crazy Time', floats: CRAZY_TIME_FLOATS, outcome: crazyTimeDeal },
  neon_time: { kind: 'round', name: 'Neon Time', floats: NEON_TIME_FLOATS, outcome: neonTimeDeal },
  dream_catcher: { kind: 'round', name: 'Dream Catcher', floats: DREAM_CATCHER_SPINS, outcome: dreamCatcherDeal },
  color_prediction: { kind: 'round', name: 'Colour Prediction', floats: 1, outcome: colourPredictionDeal },
  seven_up_down: { kind: 'round', name: 'Seven Up Down', floats: SEVEN_UP_DOWN_DICE, outcome: sevenUpDownRoll },
  sic_bo: { kind: 'round', name: 'Sic Bo', floats: SIC_BO_DICE, outcome: sicBoRoll },
  lottery: { kind: 'round', name: 'Lottery', floats: LOTTERY_FLOATS, outcome: lotteryDraw },
  crypto_prediction: { kind: 'round', name: 'Crypto Prediction', floats: CRYPTO_FLOATS, outcome: cryptoTape },
  spin_wheel: { kind: 'round', name: 'Spin Wheel', floats: SPIN_WHEEL_FLOATS, outcome: spinWheelDraw },
  car_roulette: { kind: 'round', name: 'Car Roulette', floats: CAR_ROULETTE_FLOATS, outcome: carRouletteSpin },
  keno: { kind: 'round', name: 'Keno', floats: KENO_FLOATS, outcome: kenoDraw },
  animal_roulette: { kind: 'round', name: 'Animal Roulette', floats: ANIMAL_FLOATS, outcome: animalDraw },
  horse_racing: { kind: 'round', name: 'Horse Racing', floats: HORSE_FLOATS, outcome: horseRace },
  dog_racing: { kind: 'round', name: 'Dog Racing', floats: DOG_FLOATS, outcome: dogRace },
  virtual_cricket: { kind: 'round', name: 'Virtual Cricket', floats: CRICKET_FLOATS, outcome: cricketMatch },
  virtual_kabaddi: { kind: 'round', name: 'Virtual Kabaddi', floats: KABADDI_FLOATS, outcome: kabaddiDuel },
  virtual_football: { kind: 'round', name: 'Virtual Football', floats: FOOTBALL_FLOATS, outcome: footballMatch },
  // A seated table: the round id is the table id; both rummy levels seat two.
  rummy: { kind: 'round', name: 'Rummy', floats: RUMMY_FLOATS, outcome: (f) => rummyDeal(f, 2) },
  // The players' moves decide the rest: given the result's seats, variant and moves the hand is
  // played again, every roll one float (so no hand reads more than its action cap).
  ludo: { kind: 'round', name: 'Ludo', floats: LUDO_FLOATS, outcome: (f, play) => verifiedHand(f, play) },
  dice: { kind: 'instant', name: 'Dice', floats: 1, outcome: (f) => ({ roll: diceRoll(f) }) },
  dice_rolling: { kind: 'instant', name: 'Dice Rolling', floats: 1, outcome: (f) => ({ r: percentileRoll(f) }) },
  mines: { kind: 'instant', name: 'Mines', floats: MINES_BOARD_TILES - 1, outcome: (f) => ({ order: minesOrder(f) }) },
  rickshaw_run: {
    kind: 'instant', name: 'Rickshaw Run', floats: mostFloats(RICKSHAW_DIFFICULTIES, (d) => d.lanes),
    outcome: (f) => ({ hit: perKey(RICKSHAW_DIFFICULTIES, (key) => rickshawTraffic(f, key)) }),
  },
  pump: {
    kind: 'instant', name: 'Pump', floats: mostFloats(PUMP_DIFFICULTIES, (d) => d.pumps),
    outcome: (f) => ({ burstAt: perKey(PUMP_DIFFICULTIES, (key) => pumpBurstAt(f, key)) }),
  },
  dragon_tower: {
    kind: 'instant', name: 'Dragon Tower', floats: mostFloats(DRAGON_TOWER_SHAPES, (s) => s.height * (s.tilesPerRow - 1)),
    outcome: (f) => ({ rows: perKey(DRAGON_TOWER_SHAPES, (key) => dragonTowerRows(f, key)) }),
  },
  teen_patti_dealer: { kind: 'instant', name: 'Teen Patti', floats: 51, outcome: teenPattiDeal },
  jackpot_3patti: { kind: 'instant', name: 'Jackpot 3 Patti', floats: 51, outcome: (f) => ({ cards: jackpotHand(f) }) },
  card_finding: { kind: 'instant', name: 'Card Finding', floats: 1, outcome: (f) => ({ prizes: Object.fromEntries(CARD_FINDING_LAYOUTS.map((n) => [n, cardFindingPrize(f, n)])) }) },
  casino_dice: { kind: 'instant', name: 'Casino Dice', floats: 2, outcome: casinoDicePair },
  head_tail: { kind: 'instant', name: 'Heads or Tails', floats: HEAD_TAIL_MAX_CALLS, outcome: (f) => ({ flips: headTailFlips(f) }) },
  hilo: { kind: 'instant', name: 'Hi-Lo', floats: HILO_LENGTH, outcome: (f) => ({ sequence: hiloSequence(f) }) },
  video_poker_jb: { kind: 'instant', name: 'Video poker', floats: 51, outcome: videoPokerDeal },
  blackjack: { kind: 'instant', name: 'Blackjack', floats: 52 * BLACKJACK_DECKS - 1, outcome: (f) => ({ shoe: blackjackShoe(f) }) },
  pai_gow_poker: { kind: 'instant', name: 'Pai Gow Poker', floats: 52, outcome: paiGowDeal },
  jhandi_munda: { kind: 'instant', name: 'Jhandi Munda', floats: JHANDI_MUNDA_DICE, outcome: (f) => ({ dice: jhandiMundaDice(f) }) },
  // One arena shot, drawn as an instant bet is: the player's seed pair and the nonce in the
  // shot's "fairness".
  fish_shooting: { kind: 'arena', name: 'Fish Shooting', floats: 1, outcome: (f) => fishShot(f) },
  ...ONE_SHOT_FAIR,
  ...Object.fromEntries(Object.values(SLOTS_MACHINES).map((m) => [m.slug, {
    kind: 'instant', name: m.slug === 'slots_lantern' ? 'Lantern Slots' : m.title, floats: slotsFloats(m), outcome: slotsSpin(m.slug),
  }])),
};

/** A game's outcome from `count` precomputed floats; reading past them is a fault here, not a
 *  silent NaN. `play` is what the players chose, for a game whose outcome needs it (Ludo). */
export function outcomeOf(slug, floats, play = null) {
  const game = GAMES[slug];
  if (!game) return null;
  return game.outcome((i) => {
    if (!(i >= 0 && i < floats.length)) throw new RangeError(`${slug} reads float ${i}, past the ${floats.length} it is given`);
    return floats[i];
  }, play);
}
