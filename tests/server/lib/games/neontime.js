// Neon Time: a 60-segment money wheel of four numbers and three bonus rounds. A number pays its
// price when it lands; a bonus position pays what its bonus draws when the wheel lands on it: the
// fighter the coin chose, the vault's slot, or the stall the bet picked among 100 shuffled ones.
// The prices keep every bet's return between 0.95 and 0.97 (test/rtp-shows.test.js).

import { BAZAAR_STALLS, DUEL_TABLE, NEON_TIME_RIM, VAULT_SLOTS, neonTimeDeal } from '../../public/fair/shows.js';
import { readTableStake } from './stakes.js';
import { BonusPicks, keyReader, landingHooks, moneyWheel, readWheelScript } from './shows.js';

export const SLUG = 'neon_time';
export const NUMBERS = ['n1', 'n2', 'n5', 'n10'];
export const BONUSES = ['bazaar_dash', 'duel', 'vault'];
export const KEYS = [...NUMBERS, ...BONUSES];
export const RIM = NEON_TIME_RIM;

// A number's return per unit staked, the stake included, in hundredths: 20, 15, 10 and 6 of the
// 60 segments, so 0.967, 0.963, 0.967 and 0.960.
export const NUMBER_PAYS = { n1: 290, n2: 385, n5: 580, n10: 960 };
const BONUS_VALUES = { bazaar_dash: BAZAAR_STALLS, duel: DUEL_TABLE, vault: VAULT_SLOTS };

export const readSelection = keyReader(KEYS);
export const readStake = readTableStake;
export const { dealOf, landingOf, drawOf } = landingHooks(SLUG, neonTimeDeal);

export const picks = new BonusPicks({
  windows: { bazaar_dash: { kind: 'index', targets: BAZAAR_STALLS.length } },
  assigned: (bonus) => ({ kind: 'index', index: bonus.defaultIndex }),
});
export const { bonusOf, bonusView, act, betView, settledSelection } = picks.hooks();

/** What a bonus round pays a bet, per unit staked: the stall it picked, else the assigned one. */
export function bonusMultiplier(bonus, pick) {
  if (bonus.type === 'bazaar_dash') return bonus.stalls[pick?.kind === 'index' ? pick.index : bonus.defaultIndex];
  return bonus.multiplier;
}

export const { paysOf, prices, botSelection } = moneyWheel({
  numbers: NUMBERS, numberPays: NUMBER_PAYS, bonuses: BONUSES, bonusValues: BONUS_VALUES, bonusMultiplier,
});

export const BOT_FEED_FLOOR = 1000;

const SCRIPTS = {
  duel: { sides: ['left', 'right'], keys: ['side', 'left', 'right'] },
  vault: { board: VAULT_SLOTS, keys: ['slot'] },
  bazaar_dash: { list: 'stalls', count: BAZAAR_STALLS.length, keys: ['defaultIndex', 'stalls'] },
};

/** A test's landing: {position} or {landed} and the bonus's details; {script, deal} or null. */
export const readScriptedLanding = (script) => readWheelScript(script, RIM, neonTimeDeal, SCRIPTS);
