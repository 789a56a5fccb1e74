// Card Finding ("card_finding"): a board of face-down cards, one of which holds the prize. The
// player names some of them, never all, and wins when the prize is among the named. The prize
// position is the bet's first float of its draw; the pay is the board's odds less the house edge.

import { ApiError } from '../errors.js';
import { CARD_FINDING_LAYOUTS, cardFindingPrize } from '../../public/fair/games.js';

export const SLUG = 'card_finding';
export const LAYOUTS = CARD_FINDING_LAYOUTS;
// Return to player: a fair price (layout / picks) times this, cut to four decimals.
export const RTP_BASIS_POINTS = 9700n;

export const invalidSelection = (message) => new ApiError(400, 'invalid_selection', message);

/** The multiplier units (four decimals) a win of `picks` named cards on `layout` pays. */
export function multiplierOf(layout, picks) {
  return (BigInt(layout) * RTP_BASIS_POINTS) / BigInt(picks);
}

/** The prize position of a float in [0, 1). */
export function prizeOf(float, layout) {
  return cardFindingPrize(() => float, layout);
}

export class CardFinding {
  constructor() {
    // Test control: the next prize position, taken once (kept inside the board it lands on).
    this.nextPrize = null;
  }

  /** The selection read as {layout, picks (sorted)}; refuses before any stake is taken. */
  check(selection) {
    const sel = selection && typeof selection === 'object' && !Array.isArray(selection) ? selection : {};
    const { layout, picks } = sel;
    if (!LAYOUTS.includes(layout)) throw invalidSelection(`The board has ${LAYOUTS.join(', ')} cards.`);
    if (!Array.isArray(picks) || picks.length === 0) throw invalidSelection('Name at least one card.');
    if (!picks.every((p) => Number.isInteger(p) && p >= 0 && p < layout)) {
      throw invalidSelection(`A card is a position from 0 to ${layout - 1}.`);
    }
    if (new Set(picks).size !== picks.length) throw invalidSelection('Each card can be named once.');
    if (picks.length >= layout) throw invalidSelection('At least one card must stay unnamed.');
    return { layout, picks: [...picks].sort((a, b) => a - b) };
  }

  /** Plays the checked bet (its stake already taken); `settle(won, multiplier units)`. */
  play(bet, floatOf, settle) {
    const { layout, picks } = this.check(bet.selection);
    const prize = this.nextPrize !== null ? this.nextPrize % layout : prizeOf(floatOf(0), layout);
    this.nextPrize = null;
    const won = picks.includes(prize);
    bet.step = 1;
    bet.outcome = { layout, picks, prize, won };
    bet.view = { layout, prize };
    settle(won, won ? multiplierOf(layout, picks.length) : 0n);
  }
}
