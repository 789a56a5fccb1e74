// The public wins feed: the newest wins first, pushed to the "/rt" lobby room as "feed.win".
// Besides the players' own wins, bots win now and then (`startBots`), so a lobby left open
// sees its big-win row move.

import { formatMoney } from '../money.js';
import { Rng } from '../rng.js';

const FEED_SIZE = 50;
const SEED_NAMES = ['Asha', 'Ravi', 'Meera', 'Kabir', 'Isha'];
const MORE_SEED_WINS = 7;
const BOT_NAMES = ['Asha', 'Ravi', 'Meera', 'Kabir', 'Isha', 'Arjun', 'Priya', 'Vikram', 'Zoya', 'Rohan', 'Nisha', 'Dev'];
// Games the seeded wins name: every kind of tile, and one slug no catalogue lists.
const SEED_SLUGS = ['crash', 'mines', 'teen_patti_dealer', 'andar_bahar', 'plinko', 'roulette_eu', 'slots_diwali', 'limbo', 'crazy_time', 'ludo', 'dice'];
// The ladder screens show the latest win of their own game, so the feed starts with one of each.
const LADDER_SLUGS = ['mines', 'rickshaw_run', 'pump', 'dragon_tower'];

export class WinsFeed {
  /** The first wins draw from the server's generator exactly as they always have, so that the
   *  outcomes drawn after them stay as they were; the rest, and the bots, from a generator of
   *  their own seeded with `seed`. */
  constructor(rng, seed = 1) {
    this.rng = new Rng(seed);
    this.wins = [];
    this.listeners = [];
    this.timer = null;
    const now = Date.now();
    SEED_NAMES.forEach((name, i) => {
      this.wins.push({
        displayName: name,
        gameSlug: rng.pick(['crash', 'dice_rolling', 'mines', 'roulette_eu']),
        payout: formatMoney(BigInt(rng.int(20, 5000)) * 10000n),
        multiplier: (1 + rng.int(1, 900) / 100).toFixed(2),
        currency: 'INR',
        at: new Date(now - (i + 1) * 60000).toISOString(),
      });
    });
    for (let i = 0; i < MORE_SEED_WINS; i += 1) {
      const at = new Date(now - (SEED_NAMES.length + i + 1) * 60000).toISOString();
      this.wins.push({ ...this.botWin(SEED_SLUGS), at });
    }
    LADDER_SLUGS.forEach((slug, i) => {
      const at = new Date(now - (SEED_NAMES.length + MORE_SEED_WINS + i + 1) * 60000).toISOString();
      this.wins.push({ ...this.botWin([slug]), at });
    });
  }

  /** A bot's win: a name, a game and a payout from the seeded generator. */
  botWin(slugs) {
    const multiplier = 1 + this.rng.int(10, 4900) / 100;
    return {
      displayName: this.rng.pick(BOT_NAMES),
      gameSlug: this.rng.pick(slugs),
      payout: formatMoney(BigInt(this.rng.int(50, 25000)) * 10000n),
      multiplier: multiplier.toFixed(2),
      currency: 'INR',
      at: new Date().toISOString(),
    };
  }

  add({ displayName, gameSlug, payout, multiplier, currency }) {
    const win = { displayName, gameSlug, payout, multiplier: multiplier ?? null, currency, at: new Date().toISOString() };
    this.wins.unshift(win);
    this.wins.length = Math.min(this.wins.length, FEED_SIZE);
    for (const l of this.listeners) l(win);
    return win;
  }

  /** A bot wins at one of the slugs every `everyMs` (0: never) until stopBots. */
  startBots(slugs, everyMs) {
    this.stopBots();
    if (!everyMs || slugs.length === 0) return;
    this.timer = setInterval(() => this.add(this.botWin(slugs)), everyMs);
    this.timer.unref();
  }

  stopBots() {
    if (this.timer) clearInterval(this.timer);
    this.timer = null;
  }

  recent(limit = 20) {
    return this.wins.slice(0, limit);
  }

  onWin(listener) {
    this.listeners.push(listener);
  }
}
