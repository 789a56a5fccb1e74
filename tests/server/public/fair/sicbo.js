// Sic Bo's roll from a round's floats: three dice, each floor(f x 6) + 1 of its own float, the
// total their sum and a triple when all three show one face. Shared by the server and the
// verifier page, so the published seed replays to the dice the round showed.

export const SIC_BO_DICE = 3;

/** The three dice of floats 0, 1 and 2, with their total and triple flag. */
export function sicBoRoll(floatOf) {
  const dice = Array.from({ length: SIC_BO_DICE }, (_, i) => Math.min(5, Math.floor(floatOf(i) * 6)) + 1);
  return sicBoOutcome(dice);
}

/** The outcome record of three faces. */
export function sicBoOutcome(dice) {
  const total = dice[0] + dice[1] + dice[2];
  return { dice: [...dice], total, triple: dice[0] === dice[1] && dice[1] === dice[2] };
}
