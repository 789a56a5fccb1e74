// Pool Number ("pool_number"): three different balls of 1..12 are drawn (public/fair/oneshot.js)
// and the player bets on one of fourteen markets: some on one to three numbers of their own, the
// others on the parity or the total of the three. A market won by `ways` of the 220 possible draws
// pays floor(0.97 x 220 / ways x 100) / 100 (the straight 213.40), so each returns 0.97 or a little
// less. Selection {"market", "numbers"?}: exactly the market's count of distinct numbers 1..12
// ("numbers" left out, or empty, for a market that takes none).

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { POOL_BALLS, POOL_DRAWN, poolDraw } from '../../public/fair/oneshot.js';

export const SLUG = 'pool_number';
export const DRAWS = 220;

const odd = (n) => n % 2 === 1;
const total = (drawn) => drawn.reduce((a, b) => a + b, 0);
const hits = (numbers, drawn) => numbers.filter((n) => drawn.includes(n)).length;

// key → {numbers the market takes, ways of the 220 draws that win it, wins(numbers, drawn)}.
export const MARKETS = {
  any_three: { numbers: 3, ways: 136, wins: (ns, d) => hits(ns, d) >= 1 },
  majority_odd: { numbers: 0, ways: 110, wins: (ns, d) => d.filter(odd).length >= 2 },
  high_sum: { numbers: 0, ways: 110, wins: (ns, d) => total(d) >= 20 },
  low_sum: { numbers: 0, ways: 110, wins: (ns, d) => total(d) <= 19 },
  any_two: { numbers: 2, ways: 100, wins: (ns, d) => hits(ns, d) >= 1 },
  single: { numbers: 1, ways: 55, wins: (ns, d) => hits(ns, d) === 1 },
  same_parity: { numbers: 0, ways: 40, wins: (ns, d) => d.every(odd) || !d.some(odd) },
  exactly_two: { numbers: 3, ways: 27, wins: (ns, d) => hits(ns, d) === 2 },
  very_high_sum: { numbers: 0, ways: 23, wins: (ns, d) => total(d) >= 27 },
  very_low_sum: { numbers: 0, ways: 23, wins: (ns, d) => total(d) <= 12 },
  all_odd: { numbers: 0, ways: 20, wins: (ns, d) => d.every(odd) },
  all_even: { numbers: 0, ways: 20, wins: (ns, d) => !d.some(odd) },
  pair: { numbers: 2, ways: 10, wins: (ns, d) => hits(ns, d) === 2 },
  straight: { numbers: 3, ways: 1, wins: (ns, d) => hits(ns, d) === 3 },
};

const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The multiplier units a market pays: 0.97 x 220 / ways, cut to cents. */
export const multiplierOf = (market) => (9700n * BigInt(DRAWS) / BigInt(MARKETS[market].ways) / 100n) * 100n;

const isBall = (n) => Number.isInteger(n) && n >= 1 && n <= POOL_BALLS;

/** The selection read as {market, numbers (sorted)}; an invalid_selection names what is wrong. */
export function readSelection(selection) {
  const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
  const market = typeof sel.market === 'string' && Object.hasOwn(MARKETS, sel.market) ? sel.market : null;
  if (!market) throw invalidSelection(`The market is one of ${Object.keys(MARKETS).join(', ')}.`);
  const want = MARKETS[market].numbers;
  const numbers = sel.numbers === undefined || sel.numbers === null ? [] : sel.numbers;
  if (!Array.isArray(numbers) || numbers.length !== want) {
    throw invalidSelection(want === 0 ? `${market} takes no numbers.` : `${market} takes exactly ${want} number${want === 1 ? '' : 's'}.`);
  }
  if (!numbers.every(isBall)) throw invalidSelection(`Each number is a ball from 1 to ${POOL_BALLS}.`);
  if (new Set(numbers).size !== numbers.length) throw invalidSelection('Each number may be picked once.');
  return { market, numbers: [...numbers].sort((a, b) => a - b) };
}

/** A test's scripted draw {drawn: three different balls 1..12, in draw order}. */
export function readNext(value) {
  const drawn = value && typeof value === 'object' && !Array.isArray(value) ? value.drawn : undefined;
  if (!Array.isArray(drawn) || drawn.length !== POOL_DRAWN || !drawn.every(isBall) || new Set(drawn).size !== POOL_DRAWN) {
    throw validationError({ next: [`{"drawn": ${POOL_DRAWN} different balls from 1 to ${POOL_BALLS}}.`] });
  }
  return { drawn: [...drawn] };
}

export class PoolNumber {
  constructor() {
    this.next = null;
  }

  check(selection) {
    return readSelection(selection);
  }

  maxMultiplier({ market }) {
    return multiplierOf(market);
  }

  readNext(value) {
    return readNext(value);
  }

  play(bet, floatOf, settle, scripted) {
    const { market, numbers } = this.check(bet.selection);
    const drawn = scripted ? scripted.drawn : poolDraw(floatOf);
    const won = MARKETS[market].wins(numbers, drawn);
    bet.step = 1;
    bet.selection = numbers.length ? { market, numbers } : { market };
    bet.outcome = { market, numbers, drawn, won };
    bet.view = {};
    settle(won, won ? multiplierOf(market) : 0n);
  }

  /** One price per market, labelled by its key. */
  prices() {
    return Object.keys(MARKETS).map((market) => {
      const m = formatMultiplier(multiplierOf(market));
      return { label: market, maxMultiplier: m, outcomes: [{ key: 'win', multiplier: m }] };
    });
  }
}
