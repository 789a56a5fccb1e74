// Baccarat on timed rounds: the coup is the top of the eight-deck shoe shuffled by the round's
// floats, dealt by the standard rules (public/fair/games.js). Player pays 1 to 1, banker 0.95 to
// 1 (both push on a tie), tie 8 to 1, a pair of either hand's first two cards 11 to 1 and either
// pair 5 to 1. The table maximum holds for all of one bettor's chips on one spot of a round.

import { ApiError } from '../errors.js';
import { roundStream } from './fairness.js';
import { baccaratDeal, baccaratPlay } from '../../public/fair/games.js';
import { checkSpotTotal, readTableStake } from './stakes.js';

export const SLUG = 'baccarat';
export const readStake = readTableStake;

// Returns in hundredths of the stake, the stake included.
export const PAYS = {
  player: 200,
  banker: 195,
  tie: 900,
  player_pair: 1200,
  banker_pair: 1200,
  either_pair: 600,
};
// Player and banker get their stake back on a tie.
const PUSH = 100;

/** The round's coup from its seed. */
export function dealOf(roundId, serverSeed) {
  return baccaratDeal(roundStream(SLUG, roundId, serverSeed));
}

/** The coup a test's shoe deals ([{rank, suit}] in shoe order), or null when a card is
 *  malformed or the rules need more cards than it holds. */
export function readScriptedShoe(shoe) {
  const cardOk = (c) => c && Number.isInteger(c.rank) && c.rank >= 1 && c.rank <= 13 && ['s', 'h', 'd', 'c'].includes(c.suit);
  if (!Array.isArray(shoe) || !shoe.every(cardOk)) return null;
  return baccaratPlay(shoe.map((c) => ({ rank: c.rank, suit: c.suit })));
}

/** A spot's wire name, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (typeof selection !== 'string' || !Object.hasOwn(PAYS, selection)) {
    throw new ApiError(400, 'invalid_selection', 'That bet is not on this layout.');
  }
  return selection;
}

/** What a spot returns on a coup, in hundredths (0 for a loss). */
export function paysOf(code, outcome) {
  switch (code) {
    case 'player':
    case 'banker':
      if (outcome.result === 'tie') return PUSH;
      return outcome.result === code ? PAYS[code] : 0;
    case 'tie':
      return outcome.result === 'tie' ? PAYS.tie : 0;
    case 'player_pair':
      return outcome.playerPair ? PAYS.player_pair : 0;
    case 'banker_pair':
      return outcome.bankerPair ? PAYS.banker_pair : 0;
    case 'either_pair':
      return outcome.playerPair || outcome.bankerPair ? PAYS.either_pair : 0;
    default:
      return 0;
  }
}

export function checkStake(selection, stake, context) {
  checkSpotTotal(selection, stake, context, (s) => s);
}

/** A bot's bet: mostly player or banker, now and then a tie or a pair. */
export function botSelection(rng) {
  const f = rng.next();
  if (f < 0.42) return 'player';
  if (f < 0.84) return 'banker';
  if (f < 0.93) return 'tie';
  return rng.pick(['player_pair', 'banker_pair', 'either_pair']);
}
