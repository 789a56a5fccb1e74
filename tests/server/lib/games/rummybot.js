// The house's rummy player, greedy: it takes the open card when that lowers its best hand, throws
// the card whose loss leaves the fewest points (the dearest of equals), and declares as soon as a
// throw leaves a standing show. It never drops. A timed-out player's turn is played the same way.

import { cardOf } from '../../public/fair/rummy.js';
import { arrange, declarableDiscard, valueOf } from './rummy.js';

/** The best throw from `hand` (not `blocked`): {card, points}. */
function bestThrow(hand, wildRank, blocked) {
  let best = null;
  for (const id of hand) {
    if (id === blocked) continue;
    const points = arrange(hand.filter((x) => x !== id), wildRank).points;
    const value = valueOf(cardOf(id), wildRank);
    if (!best || points < best.points || (points === best.points && (value > best.value || (value === best.value && id > best.card)))) {
      best = { card: id, points, value };
    }
  }
  return best;
}

/** The move the bot makes for `seat` of hand `g` (rummy.js). */
export function botMove(g, seat) {
  const hand = g.hands[seat];
  if (g.phase === 'draw') {
    const top = g.open.length ? g.open[g.open.length - 1] : null;
    if (top !== null) {
      const now = arrange(hand, g.wildRank).points;
      const withTop = bestThrow([...hand, top], g.wildRank, top);
      if (withTop && withTop.points < now) return { type: 'draw', from: 'open' };
    }
    return { type: 'draw', from: 'closed' };
  }
  const show = declarableDiscard(hand, g.wildRank, g.blocked);
  if (show !== null) return { type: 'declare', card: show };
  return { type: 'discard', card: bestThrow(hand, g.wildRank, g.blocked).card };
}
