// An upper estimate of Pai Gow poker's return when the player sets their own seven cards at best,
// without seeing the dealer's. Shared by its own test and the return table; it runs no test itself.
//
// Hands are dealt in independent groups by the server's own dealing (the player's seven of a
// fresh shuffle of the 53-card deck) and set by the server's own house way. Within a group every
// hand plays as the player against every other hand of the group that shares no card with it, as
// the dealer: given the player's seven, those are uniform draws from the 46 cards left, the same
// ones for each of its legal settings. The best setting's mean over them is the most the player
// can expect from those seven, raised by its noise (the best of 21 noisy means), so the average
// over hands over-estimates the best blind return, the right side for a bound.
//
// The player's strength makes most of the spread between hands. The house way's setting of the
// same seven moves with it: scored as the player (H) and as the dealer (H') against the same
// hands, (H - H') / 2 has mean exactly 0, the two sevens being exchangeable, and is taken off each
// hand's best. Hands of one group share their dealers, so the standard error comes from the
// spread of the group means.

import {
  CATEGORY, JOKER, WIN_MULTIPLIER_UNITS, houseWay, isFoul, rankBack, rankFront,
} from '../lib/games/paigow.js';
import { paiGowDeal } from '../public/fair/games.js';
import { deckWithJoker } from '../public/fair/cards.js';
import { Rng } from '../lib/rng.js';

export const PAYS = Number(WIN_MULTIPLIER_UNITS) / 10000;
const INDEX = new Map(deckWithJoker().map((c, i) => [c, i]));
const TIEBREAK_SLOTS = 5;

/** A rank as one integer that orders as compareRanks does: the category, then each tiebreak
 *  value in a hex digit, a missing one read as 0. */
export function rankInt(rank) {
  if (rank.tiebreak.length > TIEBREAK_SLOTS) throw new RangeError(`${rank.category} has ${rank.tiebreak.length} tiebreak values`);
  let v = CATEGORY[rank.category];
  for (let i = 0; i < TIEBREAK_SLOTS; i++) {
    const t = rank.tiebreak[i] ?? 0;
    if (!(t >= 0 && t < 16)) throw new RangeError(`tiebreak value ${t}`);
    v = v * 16 + t;
  }
  return v;
}

// A five-card rank depends only on the natural cards' values, whether they share a suit and
// whether the joker is among them, so the server ranks each such class once.
const backRanks = new Map();
export function backRankOf(cards) {
  const naturals = cards.filter((c) => c !== JOKER);
  const suited = naturals.every((c) => c[1] === naturals[0][1]);
  const key = `${naturals.map((c) => c[0]).sort().join('')}${suited ? 's' : ''}${naturals.length < cards.length ? 'j' : ''}`;
  let ranked = backRanks.get(key);
  if (ranked === undefined) {
    const rank = rankBack(cards);
    ranked = { rank, value: rankInt(rank) };
    backRanks.set(key, ranked);
  }
  return ranked;
}

/** What a setting returns per unit staked against the dealer's: a copy is the dealer's. */
export function returnOf(back, front, dealerBack, dealerFront) {
  const wins = (back > dealerBack ? 1 : 0) + (front > dealerFront ? 1 : 0);
  return wins === 2 ? PAYS : wins;
}

const SPLITS = [];
for (let i = 0; i < 7; i++) {
  for (let j = i + 1; j < 7; j++) SPLITS.push({ back: [0, 1, 2, 3, 4, 5, 6].filter((k) => k !== i && k !== j), front: [i, j] });
}
export { SPLITS };

/** The seven cards' splits (as indices) the table accepts by its own foul check, both hands
 *  ranked as integers. */
export function legalSettings(cards) {
  const out = [];
  for (const split of SPLITS) {
    const back = backRankOf(split.back.map((i) => cards[i]));
    const front = rankFront(split.front.map((i) => cards[i]));
    if (isFoul(back.rank, front)) continue;
    out.push({ split, back: back.value, front: rankInt(front) });
  }
  return out;
}

/** Student's t quantile (one-sided, upper tail `tail`) with `df` degrees of freedom. With
 *  T = sqrt(df) tan(u), T's density is proportional to cos(u)^(df - 1) on (-pi/2, pi/2). */
export function tQuantile(tail, df) {
  const STEPS = 4000;
  const mass = (a, b) => {
    const h = (b - a) / STEPS;
    let s = 0;
    for (let i = 0; i <= STEPS; i++) s += (i === 0 || i === STEPS ? 1 : i % 2 ? 4 : 2) * Math.cos(a + i * h) ** (df - 1);
    return (s * h) / 3;
  };
  const whole = mass(-Math.PI / 2, Math.PI / 2);
  let lo = 0;
  let hi = 50;
  for (let k = 0; k < 60; k++) {
    const mid = (lo + hi) / 2;
    if (mass(Math.atan(mid / Math.sqrt(df)), Math.PI / 2) / whole > tail) lo = mid;
    else hi = mid;
  }
  return (lo + hi) / 2;
}

/** One group: `size` hands, each scored against the group's other hands it shares no card with. */
function group(seed, size) {
  const rng = new Rng(seed);
  const floatOf = () => rng.next();
  const hands = [];
  for (let k = 0; k < size; k++) {
    const cards = paiGowDeal(floatOf).player;
    const way = houseWay(cards);
    let lo = 0;
    let hi = 0;
    for (const c of cards) {
      const i = INDEX.get(c);
      if (i < 32) lo |= 1 << i;
      else hi |= 1 << (i - 32);
    }
    const settings = legalSettings(cards);
    hands.push({
      cards, lo, hi, wayBack: rankInt(way.backRank), wayFront: rankInt(way.frontRank),
      backs: Int32Array.from(settings, (s) => s.back), fronts: Int32Array.from(settings, (s) => s.front),
    });
  }
  const out = [];
  const sums = new Float64Array(SPLITS.length);
  for (const p of hands) {
    const m = p.backs.length;
    sums.fill(0);
    let asPlayer = 0;
    let asDealer = 0;
    let dealers = 0;
    for (const d of hands) {
      if ((p.lo & d.lo) | (p.hi & d.hi)) continue;
      dealers++;
      for (let s = 0; s < m; s++) sums[s] += returnOf(p.backs[s], p.fronts[s], d.wayBack, d.wayFront);
      asPlayer += returnOf(p.wayBack, p.wayFront, d.wayBack, d.wayFront);
      asDealer += returnOf(d.wayBack, d.wayFront, p.wayBack, p.wayFront);
    }
    let best = 0;
    for (let s = 0; s < m; s++) best = Math.max(best, sums[s]);
    out.push({ cards: p.cards, dealers, best: best / dealers, way: asPlayer / dealers, wayAsDealer: asDealer / dealers });
  }
  return out;
}

/** The estimate over `groups` groups of `size` hands, seeded from `seed`; `onHand` sees every
 *  hand's figures. The bound is the estimate plus `tail`'s t quantile of standard errors. */
export function bestSettingReturn({ groups, size, seed, tail = 0.0005, onHand = () => {} }) {
  const means = [];
  let dealers = 0;
  let fewest = Infinity;
  let gain = 0;
  let way = 0;
  for (let g = 0; g < groups; g++) {
    let sum = 0;
    for (const h of group(seed + g, size)) {
      onHand(h);
      sum += h.best - (h.way - h.wayAsDealer) / 2;
      dealers += h.dealers;
      fewest = Math.min(fewest, h.dealers);
      gain += h.best - h.way;
      way += (h.way + h.wayAsDealer) / 2;
    }
    means.push(sum / size);
  }
  const hands = groups * size;
  const estimate = means.reduce((s, x) => s + x, 0) / groups;
  const se = Math.sqrt(means.reduce((s, x) => s + (x - estimate) ** 2, 0) / (groups - 1) / groups);
  const t = tQuantile(tail, groups - 1);
  return {
    estimate, se, t, bound: estimate + t * se, hands, groups, size,
    meanDealers: dealers / hands, fewestDealers: fewest, gain: gain / hands, houseWay: way / hands,
  };
}

// The sample the return table and its test use: 64,000 hands; in groups of 800 each meets about
// 0.35 x 799 dealers (the chance that two sevens of the deck share no card).
export const SAMPLE = { groups: 80, size: 800, seed: 9100 };

/** The return table's row of an estimate. */
export function bestSettingRow(r) {
  const n = (x) => x.toLocaleString('en');
  return {
    game: 'pai_gow_poker', bet: "hand, the player's best setting (blind)", pays: 'both hands 1:1 less 5%, one each push',
    rtp: r.estimate, upper: r.bound,
    method: `simulated upper estimate: the best of each hand's legal settings against the same dealers (${n(r.hands)} hands, ` +
      `${Math.round(r.meanDealers)} house-way dealers each on average, fewest ${r.fewestDealers}), ${r.groups} groups, ` +
      `standard error ${r.se.toFixed(5)}, bound ${r.bound.toFixed(4)} at t = ${r.t.toFixed(2)}; ` +
      `the house way on the same hands ${r.houseWay.toFixed(4)}`,
  };
}
