// Rock-paper-scissors ("rps"): the player's throw against the house's, round i's house throw
// from float i of the draw in thirds (public/fair/oneshot.js). Five markets:
// - classic: a win pays 1.96 and a tie hands the stake back (status "won" at 1.0000, "push");
// - sudden_death: a win pays 2.91 and a tie loses;
// - tie_call: the player calls the house's throw, and a tie pays 2.91;
// - bo3_win: three rounds always, more wins than losses pays 2.61 (10 of the 27 round rows);
// - bo3_tie: three rounds always, as many wins as losses pays 3.74 (7 of the 27).
// Selection {"market", "throw"}, or for a best-of-three market {"market", "throws": [3 throws]}.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { RPS_ROUNDS, RPS_THROWS, rpsHouseThrow, rpsRound } from '../../public/fair/oneshot.js';

export const SLUG = 'rps';
export const PUSH_UNITS = 10000n;

// market → {pays (multiplier units), rounds, wins(rounds words) → bool}.
export const MARKETS = {
  classic: { pays: 19600n, rounds: 1, wins: ([r]) => r === 'win' },
  sudden_death: { pays: 29100n, rounds: 1, wins: ([r]) => r === 'win' },
  tie_call: { pays: 29100n, rounds: 1, wins: ([r]) => r === 'tie' },
  bo3_win: { pays: 26100n, rounds: RPS_ROUNDS, wins: (rs) => count(rs, 'win') > count(rs, 'loss') },
  bo3_tie: { pays: 37400n, rounds: RPS_ROUNDS, wins: (rs) => count(rs, 'win') === count(rs, 'loss') },
};

const count = (list, word) => list.filter((w) => w === word).length;
const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);
const isThrow = (t) => typeof t === 'string' && RPS_THROWS.includes(t);

/** Whether a classic market's rounds hand the stake back: only a classic tie does. */
export const isPush = (market, rounds) => market === 'classic' && rounds[0] === 'tie';

/** The settlement of a market's rounds: {won, push, multiplier units} (a push settles as won at 1). */
export function settlementOf(market, rounds) {
  if (MARKETS[market].wins(rounds)) return { won: true, push: false, multiplier: MARKETS[market].pays };
  if (isPush(market, rounds)) return { won: false, push: true, multiplier: PUSH_UNITS };
  return { won: false, push: false, multiplier: 0n };
}

/** The selection read as {market, throws}; an invalid_selection names what is wrong. */
export function readSelection(selection) {
  const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
  const market = typeof sel.market === 'string' && Object.hasOwn(MARKETS, sel.market) ? sel.market : null;
  if (!market) throw invalidSelection(`The market is one of ${Object.keys(MARKETS).join(', ')}.`);
  if (MARKETS[market].rounds === 1) {
    if (!isThrow(sel.throw)) throw invalidSelection(`A ${market} bet throws one of ${RPS_THROWS.join(', ')} as "throw".`);
    return { market, throws: [sel.throw] };
  }
  if (!Array.isArray(sel.throws) || sel.throws.length !== RPS_ROUNDS || !sel.throws.every(isThrow)) {
    throw invalidSelection(`A ${market} bet throws ${RPS_ROUNDS} of ${RPS_THROWS.join(', ')} as "throws".`);
  }
  return { market, throws: [...sel.throws] };
}

/** A test's scripted house throws (1 to 3; rounds past them come from the draw). */
export function readNext(value) {
  const throws = value && typeof value === 'object' && !Array.isArray(value) ? value.houseThrows : undefined;
  if (!Array.isArray(throws) || throws.length < 1 || throws.length > RPS_ROUNDS || !throws.every(isThrow)) {
    throw validationError({ next: [`{"houseThrows": 1 to ${RPS_ROUNDS} of ${RPS_THROWS.join(', ')}}.`] });
  }
  return { houseThrows: [...throws] };
}

export class Rps {
  constructor() {
    this.next = null;
  }

  check(selection) {
    return readSelection(selection);
  }

  maxMultiplier({ market }) {
    return MARKETS[market].pays;
  }

  readNext(value) {
    return readNext(value);
  }

  play(bet, floatOf, settle, scripted) {
    const { market, throws } = this.check(bet.selection);
    const n = MARKETS[market].rounds;
    const playerThrows = n === 1 ? throws : throws.slice(0, n);
    const houseThrows = Array.from({ length: n }, (_, i) => scripted?.houseThrows[i] ?? rpsHouseThrow(floatOf, i));
    const rounds = playerThrows.map((t, i) => rpsRound(t, houseThrows[i]));
    const { won, push, multiplier } = settlementOf(market, rounds);
    bet.step = 1;
    bet.selection = n === 1 ? { market, throw: throws[0] } : { market, throws };
    bet.outcome = { market, playerThrows, houseThrows, rounds, won, push };
    bet.view = {};
    settle(won || push, multiplier);
  }

  /** One selection per market: its win, and classic's push. */
  prices() {
    return Object.entries(MARKETS).map(([market, { pays }]) => ({
      label: market,
      maxMultiplier: formatMultiplier(pays),
      outcomes: [{ key: 'win', multiplier: formatMultiplier(pays) },
        ...(market === 'classic' ? [{ key: 'push', multiplier: formatMultiplier(PUSH_UNITS) }] : [])],
    }));
  }
}
