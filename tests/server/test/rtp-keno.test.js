// Return to player of every keno pick count, exact: the draw is a uniform 20 of 80 (the verifier's
// partial shuffle takes each ordered draw alike), so a ticket of p picks hits h of them with the
// hypergeometric weight C(p, h) C(80 - p, 20 - h) / C(80, 20), summed over the server's own table.
// Every pick count returns under 1.0 and at 0.9 or more: each is a main bet. RTP_TABLE=1 prints it.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { MAX_PICKS, PAYTABLE, paysOf } from '../lib/games/keno.js';
import { KENO_BALLS, KENO_NUMBERS, kenoDraw } from '../public/fair/keno.js';
import { MAIN, ratio, rtpTable } from './rtp-kit.js';

const choose = (n, k) => {
  if (k < 0 || k > n) return 0n;
  let r = 1n;
  for (let i = 0n; i < BigInt(k); i++) r = (r * (BigInt(n) - i)) / (i + 1n);
  return r;
};

const DRAWS = choose(KENO_NUMBERS, KENO_BALLS);

/** The exact return of a ticket of `picks`, as numerator over DRAWS x 100. */
function returnOf(picks) {
  let num = 0n;
  for (let hits = 0; hits <= picks; hits++) {
    num += choose(picks, hits) * choose(KENO_NUMBERS - picks, KENO_BALLS - hits) * BigInt(PAYTABLE[picks][hits]);
  }
  return ratio(num, DRAWS * 100n);
}

describe('keno return to player', () => {
  const rows = rtpTable();

  it('weighs every hit count of every pick count to one whole', () => {
    for (let picks = 1; picks <= MAX_PICKS; picks++) {
      let ways = 0n;
      for (let hits = 0; hits <= picks; hits++) ways += choose(picks, hits) * choose(KENO_NUMBERS - picks, KENO_BALLS - hits);
      assert.equal(ways, DRAWS, `${picks} picks`);
    }
  });

  it('settles a ticket by the table the enumeration reads', () => {
    const outcome = kenoDraw((i) => i / KENO_BALLS / 4);
    const drawn = outcome.drawn;
    for (let picks = 1; picks <= MAX_PICKS; picks++) {
      for (let hits = 0; hits <= picks; hits++) {
        const missed = Array.from({ length: KENO_NUMBERS }, (_, i) => i + 1).filter((n) => !drawn.includes(n));
        const ticket = [...drawn.slice(0, hits), ...missed.slice(0, picks - hits)];
        assert.equal(paysOf({ picks: ticket }, outcome), PAYTABLE[picks][hits], `${picks} picks, ${hits} hits`);
      }
    }
  });

  for (let picks = 1; picks <= MAX_PICKS; picks++) {
    const rtp = returnOf(picks);
    rows.push({ game: 'keno', bet: `${picks} picks`, pays: `up to ${PAYTABLE[picks][picks] / 100}x`, rtp, method: 'exact', floor: MAIN });
    it(`returns ${rtp.toFixed(6)} on a ticket of ${picks}`, () => {
      assert.ok(rtp < 1, `${picks} picks return ${rtp}`);
      assert.ok(rtp >= MAIN, `${picks} picks are a main bet`);
    });
  }
});
