// Reading and checking a stake against a game's bounds.

import { ApiError, validationError } from '../errors.js';
import { formatMoney, money, parseMoney } from '../money.js';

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

const twoPlaces = (text) => Number(text).toFixed(2);

/** A table game's stake: not an amount (or none) is a validation_error as everywhere; one
 *  outside the table's limits is a stake_out_of_range the screens word as a limit. */
export function readTableStake(value, game) {
  const stake = readStake(value, null);
  if (stake < money(game.minStake) || stake > money(game.maxStake)) {
    throw new ApiError(400, 'stake_out_of_range', `This table takes stakes from ${twoPlaces(game.minStake)} to ${twoPlaces(game.maxStake)}.`, {
      details: { minStake: game.minStake, maxStake: game.maxStake },
    });
  }
  return stake;
}

/** An instant game's stake: a row marked `tableStakes` refuses one outside its bounds as
 *  stake_out_of_range, every other row as a validation_error. */
export const readGameStake = (value, game) => (game.tableStakes ? readTableStake(value, game) : readStake(value, game));

/** Refuses a bet that would take the bettor's stakes on one spot of a round (`mine`: their
 *  earlier bets there, `keyOf` naming a bet's spot) past the table's maximum. */
export function checkSpotTotal(selection, stake, { mine, game }, keyOf) {
  const key = keyOf(selection);
  const onSpot = mine.filter((b) => keyOf(b.selection) === key).reduce((sum, b) => sum + b.stake, 0n);
  const max = money(game.maxStake);
  if (onSpot + stake <= max) return;
  throw new ApiError(400, 'stake_out_of_range', `That spot takes at most ${twoPlaces(game.maxStake)} a round.`, {
    details: { maxStake: game.maxStake, onSpot: formatMoney(onSpot), selection },
  });
}
