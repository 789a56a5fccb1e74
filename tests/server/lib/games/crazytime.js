// Crazy Time: a 54-segment money wheel of four numbers and four bonus rounds. A number pays its
// price when it lands; a bonus position pays what its bonus draws when the wheel lands on it: the
// coin's side, the pachinko slot, the target the bet picked among 108 shuffled ones, or the
// segment its flapper reads on the bonus wheel. Every choice is the same bet: the targets are
// shuffled and the flappers read one uniform spin, so what a pick is worth is not known before
// the draw. The prices keep every bet's return between 0.95 and 0.98 (test/rtp-shows.test.js).

import {
  CASH_HUNT_TARGETS, COIN_FLIP_TABLE, CRAZY_TIME_RIM, CRAZY_TIME_WHEEL, FLAPPERS, PACHINKO_SLOTS, crazyTimeDeal, flapperValues,
} from '../../public/fair/shows.js';
import { readTableStake } from './stakes.js';
import { BonusPicks, keyReader, landingHooks, moneyWheel, readWheelScript } from './shows.js';

export const SLUG = 'crazy_time';
export const NUMBERS = ['n1', 'n2', 'n5', 'n10'];
export const BONUSES = ['coin_flip', 'pachinko', 'cash_hunt', 'crazy_time'];
export const KEYS = [...NUMBERS, ...BONUSES];
export const RIM = CRAZY_TIME_RIM;

// A number's return per unit staked, the stake included, in hundredths: 21, 13, 7 and 4 of the
// 54 segments, so 0.972, 0.963, 0.972 and 0.963.
export const NUMBER_PAYS = { n1: 250, n2: 400, n5: 750, n10: 1300 };
// Every bonus multiplier is a whole number; a bet's return is it times the stake.
const BONUS_VALUES = { coin_flip: COIN_FLIP_TABLE, pachinko: PACHINKO_SLOTS, cash_hunt: CASH_HUNT_TARGETS, crazy_time: CRAZY_TIME_WHEEL };

export const readSelection = keyReader(KEYS);
export const readStake = readTableStake;
export const { dealOf, landingOf, drawOf } = landingHooks(SLUG, crazyTimeDeal);

export const picks = new BonusPicks({
  windows: {
    cash_hunt: { kind: 'index', targets: CASH_HUNT_TARGETS.length },
    crazy_time: { kind: 'flapper', targets: FLAPPERS.length, options: FLAPPERS },
  },
  // A bet with no pick takes the target the draw assigned, or the green flapper.
  assigned: (bonus) => (bonus.type === 'cash_hunt' ? { kind: 'index', index: bonus.defaultIndex } : { kind: 'flapper', flapper: FLAPPERS[0] }),
});
export const { bonusOf, bonusView, act, betView, settledSelection } = picks.hooks();

/** What a bonus round pays a bet, per unit staked: its pick (a settled selection's), else the
 *  assigned choice. */
export function bonusMultiplier(bonus, pick) {
  switch (bonus.type) {
    case 'cash_hunt':
      return bonus.targets[pick?.kind === 'index' ? pick.index : bonus.defaultIndex];
    case 'crazy_time':
      return bonus.flappers[pick?.kind === 'flapper' ? pick.flapper : FLAPPERS[0]];
    default:
      return bonus.multiplier;
  }
}

export const { paysOf, prices, botSelection } = moneyWheel({
  numbers: NUMBERS, numberPays: NUMBER_PAYS, bonuses: BONUSES, bonusValues: BONUS_VALUES, bonusMultiplier,
});

// A bot's wins of this many hundredths or more reach the wins feed: the bonus rounds' and the 10's.
export const BOT_FEED_FLOOR = 1000;

// What a scripted landing may fix of each bonus (the rest is the seed's).
const SCRIPTS = {
  coin_flip: { sides: ['red', 'blue'], keys: ['side', 'red', 'blue'] },
  pachinko: { board: PACHINKO_SLOTS, keys: ['slot'] },
  cash_hunt: { list: 'targets', count: CASH_HUNT_TARGETS.length, keys: ['defaultIndex', 'targets'] },
  crazy_time: { wheel: CRAZY_TIME_WHEEL, flappersAt: flapperValues, keys: ['offset'] },
};

/** A test's landing: {position} or {landed} and the bonus's details; {script, deal} or null. */
export const readScriptedLanding = (script) => readWheelScript(script, RIM, crazyTimeDeal, SCRIPTS);
