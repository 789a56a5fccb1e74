// Diamonds ("diamonds"): five gems of seven cuts, gem i = floor(f_i x 7) with f_i the bet's float
// i, and the hand their repeats make. There is nothing to choose: the bet is the stake alone. A
// two pair hands the stake back; one pair and five different cuts pay nothing.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier, money } from '../money.js';

export const SLUG = 'diamonds';
export const GEMS = 5;
export const CUTS = 7;
// Highest hand first; a hand is named by its cuts' repeat counts, largest first.
export const HANDS = [
  { key: 'five_kind', shape: '5', pays: '100' },
  { key: 'four_kind', shape: '4,1', pays: '8' },
  { key: 'full_house', shape: '3,2', pays: '6' },
  { key: 'three_kind', shape: '3,1,1', pays: '4' },
  { key: 'two_pair', shape: '2,2,1', pays: '1' },
  { key: 'one_pair', shape: '2,1,1,1', pays: '0' },
  { key: 'all_distinct', shape: '1,1,1,1,1', pays: '0' },
];
const BY_SHAPE = new Map(HANDS.map((h) => [h.shape, h]));
export const TOP_PAY = HANDS.reduce((a, h) => (money(h.pays) > a ? money(h.pays) : a), 0n);

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The hand key of five gems. */
export function handOf(gems) {
  const counts = new Map();
  for (const g of gems) counts.set(g, (counts.get(g) ?? 0) + 1);
  const shape = [...counts.values()].sort((a, b) => b - a).join(',');
  return BY_SHAPE.get(shape).key;
}

/** The multiplier units a hand pays. */
export function paysOf(hand) {
  return money(HANDS.find((h) => h.key === hand).pays);
}

/** The five gems from the floats 0..4. */
export function gemsOf(floatOf) {
  return Array.from({ length: GEMS }, (_, i) => Math.floor(floatOf(i) * CUTS));
}

/** A test's scripted gems {gems: [five of 0..6]}, or a validation refusal. */
export function readScriptedGems(value) {
  const gems = value && typeof value === 'object' ? value.gems : undefined;
  if (!Array.isArray(gems) || gems.length !== GEMS || !gems.every((g) => Number.isInteger(g) && g >= 0 && g < CUTS)) {
    throw validationError({ gems: [`${GEMS} gems, each a whole number 0 to ${CUTS - 1}.`] });
  }
  return { gems: [...gems] };
}

export class Diamonds {
  /** The bet takes no selection: absent, null or an empty object. */
  check(selection) {
    const empty = selection === undefined || selection === null
      || (typeof selection === 'object' && !Array.isArray(selection) && Object.keys(selection).length === 0);
    if (!empty) throw invalidSelection('Diamonds takes no selection: send the stake alone.');
    return null;
  }

  maxMultiplier() {
    return TOP_PAY;
  }

  readNext(value) {
    return readScriptedGems(value);
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle, scripted = null) {
    this.check(bet.selection);
    const gems = scripted ? [...scripted.gems] : gemsOf(floatOf);
    const hand = handOf(gems);
    const multiplier = paysOf(hand);
    bet.step = 1;
    bet.selection = null;
    bet.outcome = { gems, hand };
    bet.view = {};
    settle(multiplier > 0n, multiplier);
  }

  prices() {
    return prices();
  }
}

/** The published prices: one selection "hand" with the top pay, its outcomes keyed by hand. */
export function prices() {
  return [{
    label: 'hand',
    maxMultiplier: formatMultiplier(TOP_PAY),
    outcomes: HANDS.map((h) => ({ key: h.key, multiplier: formatMultiplier(money(h.pays)) })),
  }];
}
