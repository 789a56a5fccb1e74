// The public wins feed: the newest wins first, pushed to the "/rt" lobby room as "feed.win".

import { formatMoney } from '../money.js';

const FEED_SIZE = 50;
const SEED_NAMES = ['Asha', 'Ravi', 'Meera', 'Kabir', 'Isha'];

export class WinsFeed {
  constructor(rng) {
    this.wins = [];
    this.listeners = [];
    const now = Date.now();
    SEED_NAMES.forEach((name, i) => {
      this.wins.push({
        displayName: name,
        gameSlug: rng.pick(['crash', 'dice', 'mines', 'roulette']),
        payout: formatMoney(BigInt(rng.int(20, 5000)) * 10000n),
        multiplier: (1 + rng.int(1, 900) / 100).toFixed(2),
        currency: 'INR',
        at: new Date(now - (i + 1) * 60000).toISOString(),
      });
    });
  }

  add({ displayName, gameSlug, payout, multiplier, currency }) {
    const win = { displayName, gameSlug, payout, multiplier: multiplier ?? null, currency, at: new Date().toISOString() };
    this.wins.unshift(win);
    this.wins.length = Math.min(this.wins.length, FEED_SIZE);
    for (const l of this.listeners) l(win);
    return win;
  }

  recent(limit = 20) {
    return this.wins.slice(0, limit);
  }

  onWin(listener) {
    this.listeners.push(listener);
  }
}
