// The plain dice draw ("dice", and every listed instant game this server does not play in full):
// a roll of 0.00 to 99.99 in hundredths, over or under a target. A win pays 99 % of the fair
// price of the rolls that win at that target, so every target returns the same 0.99.

export const ROLLS = 10000;
export const RTP_BASIS_POINTS = 9900n;
/** Whether `roll` wins over (or under) `target`. */
export const diceWins = (roll, target, over) => (over ? roll > target : roll < target);

/** How many of the 10000 rolls win at this target. */
export function winningRolls(target, over) {
  let wins = 0;
  for (let r = 0; r < ROLLS; r++) if (diceWins(r / 100, target, over)) wins++;
  return wins;
}

/** The multiplier units (four decimals) a win at this target pays; 0 when no roll wins. */
export function diceMultiplierUnits(target, over) {
  const wins = winningRolls(target, over);
  return wins === 0 ? 0n : (RTP_BASIS_POINTS * BigInt(ROLLS)) / BigInt(wins);
}
