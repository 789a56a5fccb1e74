// Dream Catcher: a 54-segment money wheel of six numbers and two multiplier segments. The
// numbers pay their own odds (1 to 1 ... 40 to 1); x2 and x7 neither pay nor lose: the wheel
// spins again and the winnings of the number it ends on are multiplied, the first two
// multipliers applied (x49 the ceiling), a further one a plain re-spin. A win returns
// stake x (1 + odds x chain): between 0.904 (the 40) and 0.963 (the 10) (test/rtp-shows.test.js).

import { ApiError } from '../errors.js';
import { money } from '../money.js';
import { DREAM_CATCHER_MAX_APPLIED, DREAM_CATCHER_MULTIPLIERS, DREAM_CATCHER_RIM, dreamCatcherDeal } from '../../public/fair/shows.js';
import { readTableStake } from './stakes.js';
import { keyReader, landingHooks, pricesOf, readChainScript } from './shows.js';

export const SLUG = 'dream_catcher';
export const ODDS = { n1: 1, n2: 2, n5: 5, n10: 10, n20: 20, n40: 40 };
export const KEYS = Object.keys(ODDS);
export const RIM = DREAM_CATCHER_RIM;
export const TOP_CHAIN = Math.max(...Object.values(DREAM_CATCHER_MULTIPLIERS)) ** DREAM_CATCHER_MAX_APPLIED;
// The long numbers take less a bet than the table: a chained 40 returns up to 1961 times it.
export const CEILINGS = { n20: '2500.0000', n40: '1000.0000' };

export const readSelection = keyReader(KEYS);
export const readStake = readTableStake;
export const { dealOf, landingOf, drawOf } = landingHooks(SLUG, dreamCatcherDeal);

/** A win's return per unit staked on `chain`, in hundredths. */
export const winPays = (key, chain) => 100 + ODDS[key] * chain * 100;

/** What a selection returns on an outcome, in hundredths (0 for a loss). */
export function paysOf(selection, outcome) {
  return outcome.number === selection ? winPays(selection, outcome.chain) : 0;
}

/**
 * A number's ceiling, per bet as the client holds it; the refusal ends with the ceiling (the
 * figure the client learns the cap from), ungrouped.
 */
export function checkStake(selection, stake) {
  const cap = CEILINGS[selection];
  if (!cap || stake <= money(cap)) return;
  throw new ApiError(400, 'stake_out_of_range', `The ${selection.slice(1)} takes at most ${Number(cap).toFixed(2)} a bet.`, {
    details: { maxStake: cap, selection },
  });
}

/** The prices: each number at its own odds (a chain multiplies the winnings, up to x49). */
export function prices() {
  return pricesOf(KEYS.map((key) => ({
    key,
    outcomes: [{ key, pays: winPays(key, 1) }, { key: `${key}_x${TOP_CHAIN}`, pays: winPays(key, TOP_CHAIN) }],
  }))).map((p) => ({ ...p, maxMultiplier: p.outcomes[0].multiplier }));
}

export const BOT_FEED_FLOOR = 1000;

export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.4) return 'n1';
  if (f < 0.65) return 'n2';
  return rng.pick(['n5', 'n10', 'n20', 'n40']);
}

/** A test's chain: {segments: [multipliers..., number]}; {script, deal} or null. */
export const readScriptedLanding = (script) => readChainScript(script, RIM);
