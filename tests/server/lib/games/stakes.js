// Reading and checking a stake against a game's bounds.

import { validationError } from '../errors.js';
import { money, parseMoney } from '../money.js';

export function readStake(value, game) {
  const stake = parseMoney(value);
  if (stake === null) throw validationError({ stake: ['The stake must be an amount such as 10.0000.'] });
  if (stake <= 0n) throw validationError({ stake: ['The stake must be more than zero.'] });
  if (game && stake < money(game.minStake)) throw validationError({ stake: [`The smallest stake is ${game.minStake}.`] });
  if (game && stake > money(game.maxStake)) throw validationError({ stake: [`The largest stake is ${game.maxStake}.`] });
  return stake;
}

/** A positive whole id from a JSON number or a numeric string; null otherwise. */
export function readId(value) {
  if (typeof value === 'number' && Number.isSafeInteger(value) && value > 0) return value;
  if (typeof value === 'string' && /^\d{1,15}$/.test(value) && Number(value) > 0) return Number(value);
  return null;
}
