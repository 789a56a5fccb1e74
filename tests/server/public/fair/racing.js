// The race games' draw from a round's floats, shared by the server and the verifier page: the
// finishing order by the card's whole-number win weights, one place at a time among the runners
// left (the weighted draw without replacement that the cards' place chances assume), then a
// margin for every gap between two places.

/** The fixed cards, in card order: number, name and win weight in whole percent. */
export const HORSE_CARD = [
  { number: 1, name: 'Rani Jaan', weight: 25 },
  { number: 2, name: 'Bijli', weight: 20 },
  { number: 3, name: 'Mirza', weight: 16 },
  { number: 4, name: 'Tara', weight: 12 },
  { number: 5, name: 'Sultan', weight: 10 },
  { number: 6, name: 'Kajal', weight: 8 },
  { number: 7, name: 'Neelam', weight: 5 },
  { number: 8, name: 'Baadal', weight: 4 },
];
export const DOG_CARD = [
  { number: 1, name: 'Raftaar', weight: 30 },
  { number: 2, name: 'Jugnu', weight: 22 },
  { number: 3, name: 'Chandni', weight: 17 },
  { number: 4, name: 'Sikandar', weight: 13 },
  { number: 5, name: 'Titli', weight: 10 },
  { number: 6, name: 'Badshah', weight: 8 },
];

// A gap's margin out of 100, closest first: a nose or a short head is a photo finish (12 in 100).
export const MARGIN_WEIGHTS = [
  ['nose', 6], ['short_head', 6], ['head', 10], ['neck', 14],
  ['half_length', 18], ['one_length', 20], ['two_lengths', 16], ['three_plus', 10],
];
export const MARGIN_CODES = MARGIN_WEIGHTS.map(([code]) => code);

/** The index into `weights` whose band holds floor(f x the weights' sum), bands in list order. */
export function bandOf(weights, f) {
  const total = weights.reduce((sum, w) => sum + w, 0);
  const r = Math.min(total - 1, Math.floor(f * total));
  let upTo = 0;
  for (let i = 0; i < weights.length; i++) {
    upTo += weights[i];
    if (r < upTo) return i;
  }
  return weights.length - 1;
}

/** The finishing order (runner numbers 1..n, winner first): place k goes to the band float k
 *  falls in among the runners left, in card order; the last runner left takes the last place
 *  without a float, so n runners read floats 0 to n - 2. */
export function drawOrder(weights, floatOf) {
  const left = weights.map((weight, i) => ({ number: i + 1, weight }));
  const order = [];
  for (let k = 0; left.length > 1; k++) {
    const [picked] = left.splice(bandOf(left.map((r) => r.weight), floatOf(k)), 1);
    order.push(picked.number);
  }
  order.push(left[0].number);
  return order;
}

/** The margin code of each of `gaps` gaps, gap i from float `from` + i. */
export function drawMargins(gaps, floatOf, from) {
  const weights = MARGIN_WEIGHTS.map(([, w]) => w);
  return Array.from({ length: gaps }, (_, i) => MARGIN_CODES[bandOf(weights, floatOf(from + i))]);
}

/** Floats a race on a card reads: n - 1 for the order, then n - 1 for the margins. */
export const raceFloats = (card) => 2 * (card.length - 1);

/** A race's outcome: the order, the card names in that order, the first gap's margin (the
 *  winning one) and every gap's margin. */
export function raceOutcome(card, order, margins) {
  const byNumber = new Map(card.map((r) => [r.number, r.name]));
  return { order, names: order.map((n) => byNumber.get(n)), margin: margins[0], margins };
}

/** A race on `card` from the float stream `floatOf`. */
export function race(card, floatOf) {
  const gaps = card.length - 1;
  const order = drawOrder(card.map((r) => r.weight), floatOf);
  return raceOutcome(card, order, drawMargins(gaps, floatOf, gaps));
}

export const HORSE_FLOATS = raceFloats(HORSE_CARD);
export const DOG_FLOATS = raceFloats(DOG_CARD);

/** A horse race: order from floats 0-6, margins from floats 7-13. */
export const horseRace = (floatOf) => race(HORSE_CARD, floatOf);

/** A greyhound race: order from floats 0-4, margins from floats 5-9. */
export const dogRace = (floatOf) => race(DOG_CARD, floatOf);
