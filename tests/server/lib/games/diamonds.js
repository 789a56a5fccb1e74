// Diamonds ("diamonds"): five gems of seven cuts, gem i = floor(f_i x 7) with f_i the bet's float
// i, and the hand their repeats make. There is nothing to choose: the bet is the stake alone. A
// two pair hands the stake back; one pair and five different cuts pay nothing.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier, money } from '../money.js';
import { DIAMONDS_CUTS, DIAMONDS_GEMS, diamondsGems, diamondsHand } from '../../public/fair/oneshot.js';

export const SLUG = 'diamonds';
export const GEMS = DIAMONDS_GEMS;
export const CUTS = DIAMONDS_CUTS;
// Highest hand first.
export const HANDS = [
  { key: 'five_kind', pays: '100' },
  { key: 'four_kind', pays: '8' },
  { key: 'full_house', pays: '6' },
  { key: 'three_kind', pays: '4' },
  { key: 'two_pair', pays: '1' },
  { key: 'one_pair', pays: '0' },
  { key: 'all_distinct', pays: '0' },
];
export const TOP_PAY = HANDS.reduce((a, h) => (money(h.pays) > a ? money(h.pays) : a), 0n);

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The hand key of five gems, named by their cuts' repeats. */
export const handOf = diamondsHand;

/** The multiplier units a hand pays. */
export function paysOf(hand) {
  return money(HANDS.find((h) => h.key === hand).pays);
}

/** The five gems from the floats 0..4. */
export const gemsOf = diamondsGems;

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
