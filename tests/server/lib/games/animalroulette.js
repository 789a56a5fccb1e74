// Animal Roulette: one of the sixty ring segments from the round's provably-fair float, with the
// animal the ring puts there and its group. A bet names one animal or one group and pays its
// published multiplier when the drawn segment carries it. The client holds no payout table.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { ANIMAL_GROUP, ANIMAL_RING, animalAt, animalDraw } from '../../public/fair/animal.js';

export { wheelLandingMs as dealingMs } from './wheelland.js';
export const SLUG = 'animal_roulette';

// Payout multipliers in hundredths, the stake included. An animal on c of the 60 segments returns
// c / 60 times its pay: 12 x 4.80, 6 x 9.60, 4 x 14.40, 2 x 28.80 and 1 x 57.60 all make 0.96, and
// the fox and the wolf (5 each) 5 x 11.50 = 0.958. A group holds 20 segments: 20 x 2.90 = 0.967.
export const ANIMAL_PAYS = {
  rabbit: 480, pigeon: 480, deer: 960, peacock: 960, fox: 1150, wolf: 1150,
  panther: 1440, bear: 1440, eagle: 2880, elephant: 2880, lion: 5760, tiger: 5760,
};
export const GROUP_PAYS = { birds: 290, grazers: 290, hunters: 290 };

/** The board's keys: the three groups, then the twelve animals in table order. */
export const KEYS = [...Object.keys(GROUP_PAYS), ...Object.keys(ANIMAL_PAYS)];
const KEY_SET = new Set(KEYS);

/** The draw of one float in [0, 1). */
export const drawFromFloat = (f) => animalDraw(() => f);

/** The round's draw from its provably-fair float 0. */
export function dealOf(roundId, serverSeed) {
  return animalDraw(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted draw as an outcome, or null: {position: 0..59} gives that segment with its
 *  animal and group; {animal} alone gives an outcome without a position, as a faulty draw would. */
export function readScriptedDeal(deal) {
  if (!deal || typeof deal !== 'object') return null;
  if (deal.position !== undefined) {
    return Number.isInteger(deal.position) && deal.position >= 0 && deal.position < ANIMAL_RING.length ? animalAt(deal.position) : null;
  }
  if (typeof deal.animal !== 'string' || !(deal.animal in ANIMAL_GROUP)) return null;
  return { animal: deal.animal, group: ANIMAL_GROUP[deal.animal] };
}

/** An animal or group key, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !KEY_SET.has(selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not offered on this table.');
  }
  return selection;
}

/** The payout multiplier of a key on a draw, in hundredths (0 for a loss). */
export function paysOf(key, outcome) {
  if (key in ANIMAL_PAYS) return outcome.animal === key ? ANIMAL_PAYS[key] : 0;
  if (key in GROUP_PAYS) return outcome.group === key ? GROUP_PAYS[key] : 0;
  return 0;
}

const topOf = (key) => ANIMAL_PAYS[key] ?? GROUP_PAYS[key];

/** The published prices: one selection per key, labelled with the key. */
export function prices() {
  return KEYS.map((key) => {
    const m = (topOf(key) / 100).toFixed(4);
    return { label: key, maxMultiplier: m, outcomes: [{ key, multiplier: m }] };
  });
}

/** Bot bets: mostly a group or a common animal, now and then a rare one. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.45) return rng.pick(Object.keys(GROUP_PAYS));
  if (f < 0.8) return rng.pick(['rabbit', 'pigeon', 'deer', 'peacock']);
  return rng.pick(['fox', 'wolf', 'panther', 'bear', 'eagle', 'elephant', 'lion', 'tiger']);
}
