// Keno's draw from a round's floats: 20 different numbers of 1 to 80, in calling order. Ball i is
// taken from the numbers not yet called by float i (a partial Fisher-Yates shuffle of 1..80), so
// every ordered draw is equally likely. Shared by the server and the verifier page.

export const KENO_NUMBERS = 80;
export const KENO_BALLS = 20;
export const KENO_FLOATS = KENO_BALLS;

/** The draw {drawn} from the round's floats 0 to 19. */
export function kenoDraw(floatOf) {
  const pool = Array.from({ length: KENO_NUMBERS }, (_, i) => i + 1);
  for (let i = 0; i < KENO_BALLS; i++) {
    const left = KENO_NUMBERS - i;
    const j = i + Math.min(left - 1, Math.floor(floatOf(i) * left));
    [pool[i], pool[j]] = [pool[j], pool[i]];
  }
  return { drawn: pool.slice(0, KENO_BALLS) };
}
