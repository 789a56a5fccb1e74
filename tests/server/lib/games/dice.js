// The plain dice draw ("dice", and every listed instant game this server does not play in full):
// a roll of 0.00 to 99.99 in hundredths, over or under a target. A win pays 99 over the target's
// chance in percent (100 - target over it, target under it), so the even target pays 1.98 either
// way and no target returns more than 0.995.

export const ROLLS = 10000;
const PAID_PERCENT = 99;
const UNIT = 10000;

/** Whether `roll` wins over (or under) `target`. */
export const diceWins = (roll, target, over) => (over ? roll > target : roll < target);

/** The multiplier units (four decimals, cut) a win at this target pays. */
export function diceMultiplierUnits(target, over) {
  const chance = over ? 100 - target : target;
  return BigInt(Math.floor((PAID_PERCENT * UNIT) / chance));
}
