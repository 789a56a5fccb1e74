// Return to player of the seated tables. A table's pot is every seat's buy-in and its winners
// share the pot less the rake, so the house keeps exactly the rake of every dealt hand: the
// return is 1 - rakeBps / 10000, 0.9 at the catalogue's 1000 bps. The rows are measured, not
// assumed: bot-against-bot hands through the server's own engine, dealer and wallets (every seat
// held by players whose every turn times out to the bot policy), summed from the ledger, for
// rummy and Ludo alike.
// RTP_TABLE=1 prints the rows.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { SEATED_LEVELS } from '../lib/games/catalogue.js';
import { MAIN, holdsBounds, ratio, rtpTable } from './rtp-kit.js';
import { RUMMY, engine } from './rooms-kit.js';
import * as ludo from '../lib/games/ludoseated.js';

const HANDS = 16;
const rows = rtpTable();

function playLevel(slug, level) {
  const e = engine({ games: { rummy: RUMMY, ludo } });
  let staked = 0n;
  let paid = 0n;
  const wins = Array(level.seats).fill(0);
  for (let hand = 0; hand < HANDS; hand++) {
    const players = Array.from({ length: level.seats }, () => e.player());
    const before = players.map((p) => e.state.balance(p));
    for (const p of players) e.tables.join(p, { gameSlug: slug, level: level.level });
    const t = [...e.tables.tables.values()].at(-1);
    for (let guard = 0; guard < 5000 && t.state !== 'COMPLETE'; guard++) e.clock.advance(5000);
    assert.equal(t.state, 'COMPLETE');
    players.forEach((p, i) => {
      const delta = e.state.balance(p) - before[i];
      staked += BigInt(t.buyIn);
      paid += delta + t.buyIn;
    });
    for (const w of t.result.winners) wins[w] += 1 / t.result.winners.length;
  }
  return { staked, paid, wins };
}

describe('seated tables return to player', () => {
  for (const [slug, name] of [['rummy', 'rummy'], ['ludo', 'Ludo']]) {
    for (const level of SEATED_LEVELS[slug].filter((l) => l.enabled)) {
      it(`${slug} ${level.level}: the pot less the rake`, () => {
        const { staked, paid, wins } = playLevel(slug, level);
        const rtp = ratio(paid, staked);
        assert.equal(paid * 10000n, staked * BigInt(10000 - level.rakeBps), 'the house keeps the rake, no more and no less');
        assert.ok(wins.every((w) => w > 0), `every seat wins some hands: ${wins}`);
        rows.push({ game: name, bet: `${level.level} buy-in ${level.buyIn}`, pays: `pot less ${level.rakeBps / 100}% rake`, rtp, method: `exact (${HANDS} bot hands, ledger)`, floor: MAIN });
      });
    }
  }
  it('holds every row inside the bounds', () => holdsBounds(rows));
});
