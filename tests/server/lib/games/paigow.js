// Pai Gow poker ("pai_gow_poker"): the deal takes the stake and gives the player and the dealer
// seven cards each from one 53-card deck (the 52 and the joker "JK") shuffled by the bet's
// provably-fair stream. The player splits the seven into a five-card back hand and a two-card
// front hand that must rank lower ("set"), or has the house way do it ("auto_set", and the table
// itself once the 45-second setting clock has run out). The dealer's seven are set by the house
// way. Each hand is compared with the dealer's of the same kind; a copy (equal hands) goes to the
// dealer. Both hands won pay 1:1 less 5% commission, one each is a push, otherwise the stake is
// lost.
//
// The joker plays as an ace, or completes a straight, a flush or a straight flush; in the front
// hand it is only an ace. Five aces is the best hand. A-2-3-4-5 is the second-best straight.

import { ApiError, invalidState, validationError } from '../errors.js';
import { paiGowDeal } from '../../public/fair/games.js';

// The deck and its shuffle are shared with the verifier page.
export { deckWithJoker as freshDeck, shuffle } from '../../public/fair/cards.js';

export const SLUG = 'pai_gow_poker';
export const SETTING_MS = 45000;
export const JOKER = 'JK';
// The multiple of the stake a win returns: the stake and its win less 5%.
export const WIN_MULTIPLIER_UNITS = 19500n;
const MULTIPLIER_ONE = 10000n;

const RANKS = 'A23456789TJQK';
const SUITS = 'shdc';
const ACE = 14;
const HAND = 7;
const BACK = 5;
const FRONT = 2;

export const CATEGORY = {
  high_card: 1,
  one_pair: 2,
  two_pair: 3,
  three_of_a_kind: 4,
  straight: 5,
  flush: 6,
  full_house: 7,
  four_of_a_kind: 8,
  straight_flush: 9,
  royal_flush: 10,
  five_aces: 11,
};

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

const valueOf = (rank) => {
  const r = RANKS.indexOf(rank) + 1;
  return r === 1 ? ACE : r;
};

/** > 0 when x beats y, < 0 when it loses, 0 for a copy. */
export function compareRanks(x, y) {
  const dc = CATEGORY[x.category] - CATEGORY[y.category];
  if (dc !== 0) return dc;
  for (let i = 0; i < Math.max(x.tiebreak.length, y.tiebreak.length); i++) {
    const d = (x.tiebreak[i] ?? 0) - (y.tiebreak[i] ?? 0);
    if (d !== 0) return d;
  }
  return 0;
}

// The top of a run of five distinct values as [top, next], so the wheel (A-2-3-4-5) sorts just
// under the broadway straight; null without a run.
function straightOf(values) {
  const distinct = [...new Set(values)].sort((a, b) => b - a);
  if (distinct.length !== BACK) return null;
  if (distinct[0] - distinct[4] === 4) return [distinct[0], distinct[1]];
  if (distinct.join() === '14,5,4,3,2') return [ACE, 5];
  return null;
}

// Five natural cards as {value, suit}.
function rankNatural(cards) {
  const values = cards.map((c) => c.value);
  const flush = new Set(cards.map((c) => c.suit)).size === 1;
  const run = straightOf(values);
  const counts = new Map();
  for (const v of values) counts.set(v, (counts.get(v) ?? 0) + 1);
  // Groups by size, then by value: the tiebreak of every grouped category.
  const groups = [...counts.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0]);
  const grouped = groups.map(([v]) => v);
  const shape = groups.map(([, n]) => n).join('');
  if (shape === '5') return { category: 'five_aces', tiebreak: [ACE] };
  if (run && flush) return { category: run[0] === ACE && run[1] === 13 ? 'royal_flush' : 'straight_flush', tiebreak: run };
  if (shape === '41') return { category: 'four_of_a_kind', tiebreak: grouped };
  if (shape === '32') return { category: 'full_house', tiebreak: grouped };
  if (flush) return { category: 'flush', tiebreak: values.slice().sort((a, b) => b - a) };
  if (run) return { category: 'straight', tiebreak: run };
  if (shape === '311') return { category: 'three_of_a_kind', tiebreak: grouped };
  if (shape === '221') return { category: 'two_pair', tiebreak: grouped };
  if (shape === '2111') return { category: 'one_pair', tiebreak: grouped };
  return { category: 'high_card', tiebreak: values.slice().sort((a, b) => b - a) };
}

const parse = (code) => ({ value: valueOf(code[0]), suit: code[1] });
const FIVE_CARD_HANDS = new Set(['straight', 'flush', 'straight_flush', 'royal_flush']);

/** The five-card hand's category and tiebreak, the joker played at its best. */
export function rankBack(codes) {
  const natural = codes.filter((c) => c !== JOKER).map(parse);
  if (natural.length === BACK) return rankNatural(natural);
  // As an ace of any suit, or as any card that makes a straight or a flush.
  let best = null;
  for (const s of SUITS) {
    for (const r of RANKS) {
      const rank = rankNatural([...natural, { value: valueOf(r), suit: s }]);
      if (valueOf(r) !== ACE && !FIVE_CARD_HANDS.has(rank.category)) continue;
      if (!best || compareRanks(rank, best) > 0) best = rank;
    }
  }
  return best;
}

/** The two-card hand: a pair or two high cards; the joker is an ace. */
export function rankFront(codes) {
  const [a, b] = codes.map((c) => (c === JOKER ? ACE : valueOf(c[0]))).sort((x, y) => y - x);
  return a === b ? { category: 'one_pair', tiebreak: [a] } : { category: 'high_card', tiebreak: [a, b] };
}

/** The back must rank higher: a front that beats it is a foul. A front that only matches the
 *  back's top cards leaves the back higher on its other three. */
export function isFoul(backRank, frontRank) {
  const dc = CATEGORY[backRank.category] - CATEGORY[frontRank.category];
  if (dc !== 0) return dc < 0;
  for (let i = 0; i < frontRank.tiebreak.length; i++) {
    const d = backRank.tiebreak[i] - frontRank.tiebreak[i];
    if (d !== 0) return d < 0;
  }
  return false;
}

/** The setting of seven cards by back and front indices, ranked. */
export function settingOf(cards, back, front, houseWayRule = 0) {
  const backCards = back.map((i) => cards[i]);
  const frontCards = front.map((i) => cards[i]);
  return {
    back: backCards,
    front: frontCards,
    backRank: rankBack(backCards),
    frontRank: rankFront(frontCards),
    houseWayRule,
  };
}

// Every legal way to choose the two front cards, with both hands ranked.
function legalSettings(cards) {
  const out = [];
  for (let i = 0; i < HAND; i++) {
    for (let j = i + 1; j < HAND; j++) {
      const back = [...Array(HAND).keys()].filter((k) => k !== i && k !== j);
      const s = settingOf(cards, back, [i, j]);
      if (!isFoul(s.backRank, s.frontRank)) out.push(s);
    }
  }
  return out;
}

// The seven cards' shape for the house way: groups of equal ranks (the joker as an ace).
function shapeOf(cards) {
  const counts = new Map();
  for (const c of cards) {
    const v = c === JOKER ? ACE : valueOf(c[0]);
    counts.set(v, (counts.get(v) ?? 0) + 1);
  }
  const sizes = [...counts.values()];
  return { quads: sizes.filter((n) => n >= 4).length, trips: sizes.filter((n) => n === 3).length, pairs: sizes.filter((n) => n === 2).length };
}

const atLeast = (rank, category) => CATEGORY[rank.category] >= CATEGORY[category];
const byFront = (a, b) => compareRanks(b.frontRank, a.frontRank) || compareRanks(b.backRank, a.backRank);
const byBack = (a, b) => compareRanks(b.backRank, a.backRank) || compareRanks(b.frontRank, a.frontRank);

// The house way, rule by rule, from the strongest shape down: [rule, which settings, which first].
const HOUSE_WAY = [
  [8, ({ quads }) => quads > 0, (s) => atLeast(s.backRank, 'four_of_a_kind'), byFront],
  [7, ({ trips, pairs }) => (trips > 0 && pairs > 0) || trips > 1, (s) => s.frontRank.category === 'one_pair' && atLeast(s.backRank, 'two_pair'), byBack],
  [6, (_, settings) => settings.some((s) => atLeast(s.backRank, 'straight')), (s) => atLeast(s.backRank, 'straight'), byFront],
  [5, ({ trips }) => trips > 0, (s) => atLeast(s.backRank, 'three_of_a_kind'), byFront],
  [4, ({ pairs }) => pairs > 2, (s) => atLeast(s.backRank, 'two_pair'), byFront],
  [3, ({ pairs }) => pairs === 2, (s) => s.frontRank.category === 'one_pair' && atLeast(s.backRank, 'one_pair'), byBack],
  [2, ({ pairs }) => pairs === 1, (s) => atLeast(s.backRank, 'one_pair'), byFront],
  [1, () => true, () => true, byFront],
];

/** The house way's setting of seven cards, with the number of the rule that made it. */
export function houseWay(cards) {
  const settings = legalSettings(cards);
  const shape = shapeOf(cards);
  for (const [rule, applies, keep, order] of HOUSE_WAY) {
    if (!applies(shape, settings)) continue;
    const kept = settings.filter(keep).sort(order);
    if (kept.length > 0) return { ...kept[0], houseWayRule: rule };
  }
  // A shape no rule keeps a setting for still plays its strongest back.
  return { ...settings.sort(byBack)[0], houseWayRule: 0 };
}

/** Winner of one pair of hands: a copy goes to the dealer. */
export const winnerOf = (player, dealer) => (compareRanks(player, dealer) > 0 ? 'player' : 'dealer');

/** Reads a set action's indices: five and two distinct indices 0..6, together all seven. */
export function readIndices(action) {
  const ok = (list, n) => Array.isArray(list) && list.length === n && list.every((i) => Number.isInteger(i) && i >= 0 && i < HAND);
  if (!ok(action.back, BACK) || !ok(action.front, FRONT) || new Set([...action.back, ...action.front]).size !== HAND) {
    throw validationError({ action: ['A setting is five back and two front indices, each of the seven cards once.'] });
  }
  return { back: action.back.slice(), front: action.front.slice() };
}

const isCode = (c) => c === JOKER || (typeof c === 'string' && c.length === 2 && RANKS.includes(c[0]) && SUITS.includes(c[1]));

/** Checks scripted hands: seven distinct known codes each, fourteen in all; null when not. */
export function readScriptedHands(value) {
  const ok = value && Array.isArray(value.player) && Array.isArray(value.dealer) &&
    value.player.length === HAND && value.dealer.length === HAND &&
    [...value.player, ...value.dealer].every(isCode) && new Set([...value.player, ...value.dealer]).size === HAND * 2;
  return ok ? { player: value.player.slice(), dealer: value.dealer.slice() } : null;
}

const wireSetting = (s) => ({
  back: s.back.slice(),
  front: s.front.slice(),
  backRank: { category: s.backRank.category, tiebreak: s.backRank.tiebreak.slice() },
  frontRank: { category: s.frontRank.category, tiebreak: s.frontRank.tiebreak.slice() },
  houseWayRule: s.houseWayRule,
});

export class PaiGow {
  constructor({ clock = () => Date.now() } = {}) {
    this.clock = clock;
    this.settingMs = SETTING_MS;
    // Test controls: the next deal's hands, taken once.
    this.nextHands = null;
  }

  /** Deals a placed bet (the stake already taken). */
  deal(bet, floatOf) {
    let hands = this.nextHands;
    this.nextHands = null;
    if (!hands) hands = paiGowDeal(floatOf);
    bet.hands = hands;
    bet.dealtAt = this.clock();
    bet.step = 0;
    bet.nMax = 1;
    bet.view = {
      phase: 'setting',
      player: hands.player.slice(),
      houseWaySuggestion: wireSetting(houseWay(hands.player)),
      autoSet: false,
    };
  }

  /** "set" plays the player's setting (refused when it fouls), "auto_set" the house way's. */
  act(bet, action, settle) {
    const type = action && typeof action === 'object' ? action.type : undefined;
    if (type !== 'set' && type !== 'auto_set') {
      throw validationError({ action: ['The action type must be "set" or "auto_set".'] });
    }
    if (this.expire(bet, settle)) throw invalidState('The house way set this hand when its time ran out.');
    if (type === 'auto_set') {
      this.finish(bet, houseWay(bet.hands.player), true, settle);
      return;
    }
    const { back, front } = readIndices(action);
    const setting = settingOf(bet.hands.player, back, front);
    if (isFoul(setting.backRank, setting.frontRank)) {
      throw invalidSelection('The back hand must rank higher than the front hand.');
    }
    this.finish(bet, setting, false, settle);
  }

  /** Sets a hand whose clock has run out by the house way; whether it did. */
  expire(bet, settle) {
    if (bet.status !== 'open' || this.clock() - bet.dealtAt < this.settingMs) return false;
    bet.forced = true;
    this.finish(bet, houseWay(bet.hands.player), true, settle);
    return true;
  }

  finish(bet, player, autoSet, settle) {
    const dealer = houseWay(bet.hands.dealer);
    const backWinner = winnerOf(player.backRank, dealer.backRank);
    const frontWinner = winnerOf(player.frontRank, dealer.frontRank);
    const wins = [backWinner, frontWinner].filter((w) => w === 'player').length;
    const result = wins === 2 ? 'player_wins' : wins === 1 ? 'push' : 'dealer_wins';
    const payoutKey = wins === 2 ? 'win_less_commission' : wins === 1 ? 'push' : 'loss';
    bet.step = 1;
    bet.view = {
      phase: 'settled',
      player: bet.hands.player.slice(),
      playerSetting: wireSetting(player),
      houseWaySuggestion: wireSetting(houseWay(bet.hands.player)),
      autoSet,
      dealer: bet.hands.dealer.slice(),
      dealerSetting: wireSetting(dealer),
      backWinner,
      frontWinner,
      result,
      payoutKey,
    };
    bet.outcome = { result, backWinner, frontWinner };
    const multiplier = wins === 2 ? WIN_MULTIPLIER_UNITS : wins === 1 ? MULTIPLIER_ONE : 0n;
    settle(bet, wins > 0, multiplier);
  }
}
