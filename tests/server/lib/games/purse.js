// What a bet is paid from: a player's wallet, or a demo session's practice credits. The game
// engines only see this interface.

import { ApiError } from '../errors.js';
import { formatMoney } from '../money.js';
import { DEFAULT_CURRENCY } from '../state.js';

export function playerPurse(state, player) {
  return {
    owner: `player:${player.id}`,
    userId: player.id,
    displayName: player.displayName,
    currency: DEFAULT_CURRENCY,
    balance: () => state.balance(player),
    apply: (delta, kind, ref = {}) => state.applyToWallet(player, delta, kind, ref),
  };
}

export function demoPurse(session) {
  return {
    owner: `demo:${session.id}`,
    userId: null,
    displayName: 'Demo player',
    currency: 'CREDITS',
    balance: () => session.credits,
    apply: (delta) => {
      const after = session.credits + BigInt(delta);
      if (delta < 0n && after < 0n) {
        throw new ApiError(402, 'demo_credits_exhausted', 'The practice credits are used up.', {
          details: { credits: formatMoney(session.credits) },
        });
      }
      session.credits = after;
      return after;
    },
  };
}
