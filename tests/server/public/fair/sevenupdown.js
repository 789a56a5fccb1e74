// Seven Up Down's roll: two fair dice from the round's floats 0 and 1. The server rolls with this
// and the verifier page replays it from the revealed seed.

export const SEVEN_UP_DOWN_DICE = 2;

/** The face 1..6 of a float in [0, 1). */
export const dieOfFloat = (f) => Math.min(5, Math.floor(f * 6)) + 1;

/** The roll {dice, total, double} of the float stream `floatOf`. */
export function sevenUpDownRoll(floatOf) {
  const dice = [dieOfFloat(floatOf(0)), dieOfFloat(floatOf(1))];
  return { dice, total: dice[0] + dice[1], double: dice[0] === dice[1] };
}
