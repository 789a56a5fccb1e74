// Jhandi Munda ("jhandi_munda"): six dice, each carrying the same six symbols. The player backs one
// symbol; the bet pays by how many of the six dice show it. Die i lands on the bet's float i, so
// /verify.html recomputes the roll from the revealed seed. Two matches hand the stake back (a
// part return), three or more pay a multiple; none or one loses.

import { ApiError, validationError } from '../errors.js';
import { formatMultiplier } from '../money.js';
import { JHANDI_MUNDA_DICE, JHANDI_MUNDA_SYMBOLS, jhandiMundaDice } from '../../public/fair/games.js';

export const SLUG = 'jhandi_munda';
export const SYMBOLS = JHANDI_MUNDA_SYMBOLS;
export const DICE = JHANDI_MUNDA_DICE;

// Multiplier units (four decimals, stake included) by number of matching dice. With fair dice the
// table returns (9375 x 1 + 2500 x 8 + 375 x 30 + 30 x 120 + 1 x 1200) / 46656 = 0.9736.
export const PAYS = [0n, 0n, 10000n, 80000n, 300000n, 1200000n, 12000000n];

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The backed symbol of a selection {"symbol": key}; refuses anything else before a stake is taken. */
export function readSymbol(selection) {
  const symbol = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection.symbol : undefined;
  if (!SYMBOLS.includes(symbol)) throw invalidSelection(`Back one symbol: ${SYMBOLS.join(', ')}.`);
  return symbol;
}

/** A test's scripted roll: six symbol keys, or null when it is not one. */
export function readScriptedDice(dice) {
  if (!Array.isArray(dice) || dice.length !== DICE || !dice.every((d) => SYMBOLS.includes(d))) return null;
  return [...dice];
}

/** The multiplier units `count` matching dice pay (0 for a loss). */
export const paysOf = (count) => PAYS[count] ?? 0n;

/** The published prices: per symbol the dearest pay, with one outcome per paying count. */
export function prices() {
  const outcomes = PAYS.map((units, count) => ({ key: String(count), multiplier: formatMultiplier(units) })).filter((o, count) => PAYS[count] > 0n);
  return SYMBOLS.map((symbol) => ({ label: symbol, maxMultiplier: formatMultiplier(PAYS[DICE]), outcomes }));
}

export class JhandiMunda {
  constructor() {
    // Test control: the next roll's six symbols, taken once.
    this.nextDice = null;
  }

  check(selection) {
    return readSymbol(selection);
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const symbol = readSymbol(bet.selection);
    const dice = this.nextDice ?? jhandiMundaDice(floatOf);
    this.nextDice = null;
    const count = dice.filter((d) => d === symbol).length;
    const units = paysOf(count);
    bet.step = 1;
    bet.outcome = { symbol, dice, count };
    bet.view = { symbol, dice, count };
    settle(units > 0n, units);
  }
}

export const badScript = () => validationError({ nextDice: [`Six symbols out of ${SYMBOLS.join(', ')}, or null.`] });
