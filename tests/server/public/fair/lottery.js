// The four-digit lottery's draw: digit i is float i of the round's stream times ten, cut down, so
// each of the 10,000 draws is equally likely. Shared by the server and the verifier page.

export const LOTTERY_FLOATS = 4;

/** The draw {digits, result} from the round's floats. */
export function lotteryDraw(floatOf) {
  const digits = [];
  for (let i = 0; i < LOTTERY_FLOATS; i++) digits.push(Math.min(9, Math.floor(floatOf(i) * 10)));
  return { digits, result: digits.join('') };
}
