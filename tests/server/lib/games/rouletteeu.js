// Single-zero roulette on timed rounds: the pocket from the round's float 0, every bet type of
// the layout at its usual odds, and a table maximum that holds for all of one bettor's chips on
// one spot of a round (the screen counts the chips already placed the same way).

import { roundStream } from './fairness.js';
import { pocketColour, roulettePocket } from '../../public/fair/games.js';
import { checkSpotTotal, readTableStake } from './stakes.js';
import { botSelection, PAYS, paysOf, readSelection, spotOf } from './roulettebets.js';

export const SLUG = 'roulette_eu';
export { PAYS, paysOf, readSelection, botSelection };
export const readStake = readTableStake;

/** The round's outcome {number, colour} from its seed. */
export function dealOf(roundId, serverSeed) {
  return roulettePocket(roundStream(SLUG, roundId, serverSeed));
}

/** A test's pinned pocket 0..36 as an outcome, or null. */
export function readScriptedNumber(number) {
  if (!Number.isInteger(number) || number < 0 || number > 36) return null;
  return { number, colour: pocketColour(number) };
}

export function checkStake(selection, stake, context) {
  checkSpotTotal(selection, stake, context, spotOf);
}

