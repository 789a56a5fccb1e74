// The round-feed wheels land over several reveal beats after the draw; the round stays drawn that
// long at least, so the landing, the hub and the result show before the next round opens.

/** How long a wheel round stays drawn: --wheel-land-ms (0 under --phase-ms). */
export function wheelLandingMs(outcome, { wheelLandMs }) {
  return wheelLandMs;
}
