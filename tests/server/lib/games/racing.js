// What the race tables share: the draw (public/fair/racing.js), the exact weighted-draw chances
// of every bet as fractions, the prices cut from them, reading a selection, what a bet pays on a
// finishing order, a scripted race and the bots' bets. Each table's module (horseracing.js,
// dogracing.js) gives its card.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { readTableStake } from './stakes.js';
import { MARGIN_CODES, bandOf, drawMargins, drawOrder, raceOutcome } from '../../public/fair/racing.js';

export { MARGIN_CODES, drawMargins, drawOrder };

// What each market returns on its exact chance, in percent, before the price is cut down to
// whole hundredths: win 95, place 93, forecast 90 (a side bet pays less, as real tables do).
export const RATES = { win: 95, place: 93, forecast: 90 };

const gcd = (a, b) => (b === 0n ? a : gcd(b, a % b));

/** The fraction num / den in lowest terms, as BigInts. */
export function fraction(num, den) {
  const n = BigInt(num);
  const d = BigInt(den);
  const g = gcd(n < 0n ? -n : n, d) || 1n;
  return { num: n / g, den: d / g };
}

const plus = (a, b) => fraction(a.num * b.den + b.num * a.den, a.den * b.den);

const sumOf = (weights) => weights.reduce((sum, w) => sum + w, 0);

/** Each runner's exact chance to win (its weight over the card's) and to finish first or
 *  second (winning, or coming second behind any other j: w_j / W x w / (W - w_j)). */
export function harvilleRows(weights) {
  const total = sumOf(weights);
  return weights.map((weight, i) => {
    const win = fraction(weight, total);
    let place = win;
    weights.forEach((other, j) => {
      if (j !== i) place = plus(place, fraction(other * weight, total * (total - other)));
    });
    return { runner: i + 1, weight, win, place };
  });
}

/** The exact chance that `first` wins and `second` comes second. */
export function forecastChance(weights, first, second) {
  const total = sumOf(weights);
  const a = weights[first - 1];
  return fraction(a * weights[second - 1], total * (total - a));
}

// floor(rate / chance) hundredths: the price of a bet returning at most `rate` percent.
export const priceOf = (rate, chance) => Number((BigInt(rate) * chance.den) / chance.num);

/** Every price of a card in hundredths of the stake, stake included: `win[n]`, `place[n]` and
 *  `forecast` keyed "a_b", each floor(rate / chance x 100) / 100. */
export function raceBook(weights) {
  const rows = harvilleRows(weights);
  const win = new Map(rows.map((r) => [r.runner, priceOf(RATES.win, r.win)]));
  const place = new Map(rows.map((r) => [r.runner, priceOf(RATES.place, r.place)]));
  const forecast = new Map();
  for (const a of rows) {
    for (const b of rows) {
      if (a !== b) forecast.set(`${a.runner}_${b.runner}`, priceOf(RATES.forecast, forecastChance(weights, a.runner, b.runner)));
    }
  }
  return { count: weights.length, win, place, forecast };
}

const refused = () => new ApiError(400, 'invalid_selection', 'That bet is not on this card.');

/** A race bet {type: "win" | "place", runner} or {type: "forecast", first, second} on a card of
 *  `count` runners (numbers 1..count as JSON integers, a forecast's two different); anything
 *  else is an invalid_selection refusal. */
export function readRaceSelection(selection, count) {
  if (!selection || typeof selection !== 'object' || Array.isArray(selection)) throw refused();
  const onCard = (n) => Number.isInteger(n) && n >= 1 && n <= count;
  const { type } = selection;
  if ((type === 'win' || type === 'place') && onCard(selection.runner)) return { type, runner: selection.runner };
  if (type === 'forecast' && onCard(selection.first) && onCard(selection.second) && selection.first !== selection.second) {
    return { type, first: selection.first, second: selection.second };
  }
  throw refused();
}

/** What a bet pays on a finishing order, in hundredths with the stake (0 for a loss): a win bet
 *  on the winner, a place bet on either of the first two, a forecast on the first two in order. */
export function racePays(book, selection, outcome) {
  const sel = readRaceSelection(selection, book.count);
  const [first, second] = outcome.order;
  switch (sel.type) {
    case 'win':
      return sel.runner === first ? book.win.get(sel.runner) : 0;
    case 'place':
      return sel.runner === first || sel.runner === second ? book.place.get(sel.runner) : 0;
    default:
      return sel.first === first && sel.second === second ? book.forecast.get(`${sel.first}_${sel.second}`) : 0;
  }
}

/** The published prices, labelled as the screens look them up: "win_N", "place_N", "fc_A_B". */
export function racePrices(book) {
  const entry = (label, h) => {
    const multiplier = (h / 100).toFixed(4);
    return { label, maxMultiplier: multiplier, outcomes: [{ key: label, multiplier }] };
  };
  return [
    ...[...book.win].map(([n, h]) => entry(`win_${n}`, h)),
    ...[...book.place].map(([n, h]) => entry(`place_${n}`, h)),
    ...[...book.forecast].map(([pair, h]) => entry(`fc_${pair}`, h)),
  ];
}

/** A test's scripted race {order: a permutation of the card's numbers, margin: a margin code}
 *  as an outcome whose every gap has that margin; null for anything else. */
export function readScriptedRace(card, deal) {
  if (!deal || typeof deal !== 'object' || Array.isArray(deal)) return null;
  const { order, margin } = deal;
  if (!Array.isArray(order) || order.length !== card.length) return null;
  if (!order.every((n) => Number.isInteger(n) && n >= 1 && n <= card.length) || new Set(order).size !== card.length) return null;
  if (!MARGIN_CODES.includes(margin)) return null;
  return raceOutcome(card, [...order], Array(card.length - 1).fill(margin));
}

/** A bot's bet: mostly a win, some places, now and then a forecast, runners picked by their
 *  weights so the favourites draw the most money. */
export function raceBotSelection(rng, weights) {
  const runner = () => bandOf(weights, rng.next()) + 1;
  const f = rng.next();
  if (f < 0.6) return { type: 'win', runner: runner() };
  if (f < 0.9) return { type: 'place', runner: runner() };
  const first = runner();
  const rest = weights.map((w, i) => (i === first - 1 ? 0 : w));
  return { type: 'forecast', first, second: bandOf(rest, rng.next()) + 1 };
}

/** A race table's hooks for the round engine, over its card and its draw. */
export function raceTable({ slug, card, race }) {
  const weights = card.map((r) => r.weight);
  const book = raceBook(weights);
  return {
    SLUG: slug,
    CARD: card,
    BOOK: book,
    dealOf: (roundId, serverSeed) => race(roundStream(slug, roundId, serverSeed)),
    readScriptedDeal: (deal) => readScriptedRace(card, deal),
    readSelection: (selection) => readRaceSelection(selection, card.length),
    // Outside the card's limits: stake_out_of_range naming them.
    readStake: readTableStake,
    paysOf: (selection, outcome) => racePays(book, selection, outcome),
    prices: () => racePrices(book),
    botSelection: (rng) => raceBotSelection(rng, weights),
    // The drawn phase lasts while the screens run the field home, so the settlement never lands
    // mid-finish and the next race never opens on one.
    dealingMs: (outcome, { raceFinishMs }) => raceFinishMs,
  };
}
