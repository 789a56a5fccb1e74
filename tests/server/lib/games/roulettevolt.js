// The struck-number wheel: single-zero roulette whose round strikes one to five pockets with a
// level before the draw. A straight-up bet pays 29 to 1 (where the plain table pays 35), or 29 to
// 1 times the level when its pocket is struck; every other bet type pays as on the plain table.
// The strikes come from the same seed as the pocket (floats 1 to 11) and are announced in
// "round.bonus" at the lock as "strike:" + "<pocket>x<level>" items joined by ",".

import { roundStream } from './fairness.js';
import { pocketColour, roulettePocket, voltStrikes } from '../../public/fair/games.js';
import { readTableStake } from './stakes.js';
import { botSelection as anyBet, PAYS as PLAIN_PAYS, readSelection } from './roulettebets.js';

export const SLUG = 'roulette_volt';
export { readSelection };
export const readStake = readTableStake;

// A straight-up win, the stake included, before a strike's level multiplies it.
export const STRAIGHT = 3000;
export const PAYS = { ...PLAIN_PAYS, straight: STRAIGHT };

/** The strikes of a round from its seed. */
export function strikesOf(roundId, serverSeed) {
  return voltStrikes(roundStream(SLUG, roundId, serverSeed));
}

/** The pocket of a round from its seed, with its colour word. */
export function pocketOf(roundId, serverSeed) {
  return roulettePocket(roundStream(SLUG, roundId, serverSeed));
}

/** The round's whole outcome from its seed: what the verifier recomputes. */
export function dealOf(roundId, serverSeed) {
  return { ...pocketOf(roundId, serverSeed), strikes: strikesOf(roundId, serverSeed) };
}

/** The outcome of the draw: the announced strikes stand (pinned ones too), the pocket is the
 *  seed's unless a test pinned one. */
export function drawOf(round, pinned) {
  const pocket = pinned ?? pocketOf(round.id, round.serverSeed);
  return { number: pocket.number, colour: pocket.colour, strikes: round.strikes ?? [] };
}

/** The announcement of a strike set, as the screens parse it. */
export const bonusText = (strikes) => `strike:${strikes.map((s) => `${s.number}x${s.level}`).join(',')}`;

/** A test's pinned pocket as the start of an outcome, or null. */
export function readScriptedNumber(number) {
  if (!Number.isInteger(number) || number < 0 || number > 36) return null;
  return { number, colour: pocketColour(number) };
}

/** A test's pinned strikes: up to 37 distinct pockets 0..36, each with a whole level of 1 or
 *  more (an empty list strikes nothing: no announcement that round), or null when malformed. */
export function readScriptedStrikes(strikes) {
  if (!Array.isArray(strikes) || strikes.length > 37) return null;
  const seen = new Set();
  const out = [];
  for (const s of strikes) {
    if (!s || typeof s !== 'object') return null;
    const { number, level } = s;
    if (!Number.isInteger(number) || number < 0 || number > 36 || seen.has(number)) return null;
    if (!Number.isInteger(level) || level < 1 || level > 1000) return null;
    seen.add(number);
    out.push({ number, level });
  }
  return out;
}

/** What a selection returns on an outcome, in hundredths (0 for a loss). */
export function paysOf(selection, outcome) {
  const sel = readSelection(selection);
  if (!sel.numbers.includes(outcome.number)) return 0;
  if (sel.type !== 'straight') return PAYS[sel.type];
  const strike = (outcome.strikes ?? []).find((s) => s.number === outcome.number);
  return strike ? STRAIGHT * strike.level : STRAIGHT;
}

/** A bot's bet: the struck table's players favour straights. */
export function botSelection(rng) {
  if (rng.next() < 0.5) return { type: 'straight', numbers: [Math.floor(rng.next() * 37)] };
  return anyBet(rng);
}

