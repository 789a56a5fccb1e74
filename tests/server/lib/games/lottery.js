// The four-digit lottery: each round draws four digits 0..9 from its provably-fair floats
// (public/fair/lottery.js), and five ticket kinds settle on them. Every ticket returns less than
// its stake on average; the server also caps what one ticket can win, so a stake whose best
// prize passes the cap is refused with the limit it may take.

import { ApiError } from '../errors.js';
import { formatMoney, multiply } from '../money.js';
import { roundStream } from './fairness.js';
import { lotteryDraw } from '../../public/fair/lottery.js';

export const SLUG = 'lottery';
export const ROUND_WORD = 'draw';
// The most one player may have on one draw, all tickets together (units of 1e-4).
export const MAX_ROUND_TOTAL_UNITS = 1_500_000_000n;
// The most one ticket may win (units of 1e-4): 1,000,000.00.
export const MAX_WIN_UNITS = 10_000_000_000n;

// Payout multipliers in hundredths of the stake, including the stake itself.
export const PAYS = {
  // The longest ending the ticket matches: 1, 9, 90 and 900 draws in 10,000 (RTP 0.945; the last
  // digit alone gives half the stake back).
  ticket4: { 4: 450000, 3: 25000, 2: 2500, 1: 50 },
  // The last `length` digits in order: 1 in 10^length.
  straight: { 1: 950, 2: 9500, 3: 90000, 4: 900000 },
  // Any order, by how many orderings the ticket has (24, 12, 6, 4 or 1 in 10,000).
  box4: { 24: 38500, 12: 77500, 6: 155000, 4: 232500, 1: 930000 },
  parity: 190,
  range: 190,
};

const DIGITS = /^[0-9]+$/;

/** The draw of a round from its provably-fair floats. */
export function dealOf(roundId, serverSeed) {
  return lotteryDraw(roundStream(SLUG, roundId, serverSeed));
}

/** A test's scripted draw {digits: [4 digits]} as an outcome, or null. */
export function readScriptedDeal(deal) {
  const digits = deal?.digits;
  if (!Array.isArray(digits) || digits.length !== 4) return null;
  if (!digits.every((d) => Number.isInteger(d) && d >= 0 && d <= 9)) return null;
  return { digits: [...digits], result: digits.join('') };
}

function refuse(message) {
  throw new ApiError(400, 'invalid_selection', message);
}

/** A ticket the draw settles, or an invalid_selection refusal. */
export function readSelection(selection) {
  if (!selection || typeof selection !== 'object' || Array.isArray(selection)) refuse('A ticket is an object with a "type".');
  const { type } = selection;
  switch (type) {
    case 'ticket4':
    case 'box4':
      if (typeof selection.digits !== 'string' || selection.digits.length !== 4 || !DIGITS.test(selection.digits)) {
        refuse('This ticket takes four digits.');
      }
      return { type, digits: selection.digits };
    case 'straight': {
      const { length, digits } = selection;
      if (!Number.isInteger(length) || length < 1 || length > 4) refuse('A straight is 1 to 4 digits long.');
      if (typeof digits !== 'string' || digits.length !== length || !DIGITS.test(digits)) {
        refuse('A straight takes as many digits as its length.');
      }
      return { type, length, digits };
    }
    case 'parity':
      if (selection.value !== 'odd' && selection.value !== 'even') refuse('Parity is "odd" or "even".');
      return { type, value: selection.value };
    case 'range':
      if (selection.value !== 'low' && selection.value !== 'high') refuse('Range is "low" or "high".');
      return { type, value: selection.value };
    default:
      return refuse('That ticket is not on the menu.');
  }
}

/** Distinct orderings of a text's characters. */
export function orderingsOf(digits) {
  const fact = (n) => (n < 2 ? 1 : n * fact(n - 1));
  const counts = new Map();
  for (const c of digits) counts.set(c, (counts.get(c) ?? 0) + 1);
  let divisor = 1;
  for (const k of counts.values()) divisor *= fact(k);
  return fact(digits.length) / divisor;
}

/** The longest ending of the draw a ticket matches position by position (0..4). */
function matchedEnding(digits, draw) {
  let n = 0;
  while (n < 4 && Number(digits[3 - n]) === draw[3 - n]) n++;
  return n;
}

/** What a ticket pays on a draw, in hundredths with the stake (0 for a loss). */
export function paysOf(selection, outcome) {
  const sel = readSelection(selection);
  const draw = outcome.digits;
  const last = draw[3];
  switch (sel.type) {
    case 'ticket4':
      return PAYS.ticket4[matchedEnding(sel.digits, draw)] ?? 0;
    case 'straight':
      return draw.slice(4 - sel.length).join('') === sel.digits ? PAYS.straight[sel.length] : 0;
    case 'box4':
      return [...sel.digits].sort().join('') === [...draw.map(String)].sort().join('') ? PAYS.box4[orderingsOf(sel.digits)] : 0;
    case 'parity':
      return (last % 2 === 1) === (sel.value === 'odd') ? PAYS.parity : 0;
    default:
      return (last <= 4) === (sel.value === 'low') ? PAYS.range : 0;
  }
}

/** The best a ticket can pay, in hundredths. */
export function bestPaysOf(selection) {
  const sel = readSelection(selection);
  switch (sel.type) {
    case 'ticket4': return PAYS.ticket4[4];
    case 'straight': return PAYS.straight[sel.length];
    case 'box4': return PAYS.box4[orderingsOf(sel.digits)];
    default: return PAYS[sel.type];
  }
}

/** A ticket whose best prize at this stake passes the cap is refused with the stake it takes. */
export function checkStake(selection, stake) {
  const best = BigInt(bestPaysOf(selection)) * 100n;
  if (multiply(stake, best) <= MAX_WIN_UNITS) return;
  // The largest stake (whole hundredths of a unit) whose best prize stays within the cap.
  const most = (MAX_WIN_UNITS * 10_000n) / best / 100n * 100n;
  throw new ApiError(400, 'stake_out_of_range',
    `A draw pays one ticket at most ${formatMoney(MAX_WIN_UNITS)}; this ticket takes at most ${formatMoney(most)}.`);
}

/** Bot tickets: mostly parity and range, now and then a straight or a four-digit ticket. */
export function botSelection(rng) {
  const f = rng.next();
  const digits = (n) => Array.from({ length: n }, () => String(Math.floor(rng.next() * 10))).join('');
  if (f < 0.3) return { type: 'parity', value: rng.pick(['odd', 'even']) };
  if (f < 0.6) return { type: 'range', value: rng.pick(['low', 'high']) };
  if (f < 0.8) return { type: 'straight', length: 2, digits: digits(2) };
  if (f < 0.9) return { type: 'box4', digits: digits(4) };
  return { type: 'ticket4', digits: digits(4) };
}
