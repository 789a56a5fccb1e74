// Colour Prediction: one digit 0 to 9 a round from the round's float 0, each carrying red (the
// even ones) or green (the odd ones), 0 and 5 violet too. A colour pays 2x on its own digits and
// 1.5x on the violet one it shares; violet pays 4.75x, small (0 to 4) and big (5 to 9) 1.9x, a
// digit 9.5x: 0.95 on every bet (test/rtp-shows.test.js).

import { colourPredictionDeal } from '../../public/fair/shows.js';
import { readTableStake } from './stakes.js';
import { keyReader, landingHooks, pricesOf } from './shows.js';

export const SLUG = 'color_prediction';
export const DIGIT_KEYS = Array.from({ length: 10 }, (_, d) => `number_${d}`);
export const KEYS = ['green', 'violet', 'red', 'small', 'big', ...DIGIT_KEYS];
// The most one player may have on one round, all bets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;

// Returns per unit staked, the stake included, in hundredths.
export const PAYS = { colour: 200, sharedColour: 150, violet: 475, size: 190, digit: 950 };

export const readSelection = keyReader(KEYS);
export const readStake = readTableStake;
export const { dealOf, landingOf, drawOf } = landingHooks(SLUG, colourPredictionDeal);

/** What a selection returns on an outcome, in hundredths (0 for a loss). */
export function paysOf(key, outcome) {
  const { digit, colors, size } = outcome;
  switch (key) {
    case 'green':
    case 'red':
      if (!colors.includes(key)) return 0;
      return colors.includes('violet') ? PAYS.sharedColour : PAYS.colour;
    case 'violet':
      return colors.includes('violet') ? PAYS.violet : 0;
    case 'small':
    case 'big':
      return size === key ? PAYS.size : 0;
    default:
      return key === `number_${digit}` ? PAYS.digit : 0;
  }
}

export function prices() {
  return pricesOf([
    ...['green', 'red'].map((key) => ({ key, outcomes: [{ key, pays: PAYS.colour }, { key: `${key}_with_violet`, pays: PAYS.sharedColour }] })),
    { key: 'violet', outcomes: [{ key: 'violet', pays: PAYS.violet }] },
    ...['small', 'big'].map((key) => ({ key, outcomes: [{ key, pays: PAYS.size }] })),
    ...DIGIT_KEYS.map((key) => ({ key, outcomes: [{ key, pays: PAYS.digit }] })),
  ]);
}

// Only a digit's win (9.5x) is big enough for the wins feed.
export const BOT_FEED_FLOOR = 900;

export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.7) return rng.pick(['green', 'red', 'small', 'big']);
  if (f < 0.85) return 'violet';
  return rng.pick(DIGIT_KEYS);
}

/** A test's digit: {digit: 0..9}; {script, deal} or null. */
export function readScriptedLanding(script) {
  const digit = script && typeof script === 'object' ? script.digit : undefined;
  if (!Number.isInteger(digit) || digit < 0 || digit > 9) return null;
  const outcome = colourPredictionDeal(() => (digit + 0.5) / 10);
  return { script: { digit }, deal: () => outcome };
}
