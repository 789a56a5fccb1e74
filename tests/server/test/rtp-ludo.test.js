// Return to player of the Ludo tables. Every seat stakes the level's buy-in and the winners share
// the pot less the rake, so whatever the dice and the players do, each hand pays back exactly
// 1 - rake of what was staked: the row is exact, checked hand by hand over house-bot hands played
// by the rules module on seeded dice (each outcome a hand can end in: one winner, or a split at
// the action cap). RTP_TABLE=1 prints the table as markdown on stdout.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { MAIN, holdsBounds, ratio, rtpTable } from './rtp-kit.js';
import { SEATED_LEVELS } from '../lib/games/catalogue.js';
import * as ludo from '../lib/games/ludo.js';
import { money } from '../lib/money.js';

const TABLE = rtpTable();
const HANDS = 120;

describe('Ludo tables return the pot less the rake', () => {
  const rows = [];
  for (const def of SEATED_LEVELS.ludo) {
    it(`level ${def.level}: every hand pays exactly ${1 - def.rakeBps / 10000} of its stakes`, () => {
      const buyIn = money(def.buyIn);
      const variant = ludo.variantOf(def);
      let staked = 0n;
      let paid = 0n;
      const hands = [];
      for (let k = 0; k < HANDS; k++) {
        // Every few hands ends at a small action cap, so splits between seats level on progress
        // are settled too.
        const hand = ludo.newHand(def.seats, { variant, maxActions: k % 4 === 3 ? 3 + (k % 7) : ludo.MAX_ACTIONS });
        const dice = ludo.diceFor(`rtp-${def.level}-${k}`, k + 1);
        while (!ludo.isOver(hand)) ludo.autoPlay(hand, hand.turnSeat, dice);
        const s = ludo.settle(hand, buyIn, def.rakeBps);
        const out = s.payouts.reduce((a, b) => a + b, 0n);
        assert.equal(out, s.pot - s.rake);
        assert.equal(s.rake * 10000n, s.pot * BigInt(def.rakeBps), 'the rake divides the pot evenly');
        hands.push(ludo.winner(hand).length);
        staked += s.pot;
        paid += out;
      }
      assert.ok(hands.some((w) => w > 1), 'some hand split the pot');
      const rtp = ratio(paid, staked);
      assert.equal(paid * 10000n, staked * BigInt(10000 - def.rakeBps));
      const pot = buyIn * BigInt(def.seats);
      const single = ratio(pot - (pot * BigInt(def.rakeBps)) / 10000n, buyIn);
      rows.push({
        game: 'Ludo', bet: `${def.level} (${def.seats} seats)`, pays: `${single}x the buy-in to one winner, shared on a tie`,
        rtp, method: `exact: pot less ${def.rakeBps} bps rake, every hand (${HANDS} bot hands)`, floor: MAIN,
      });
    });
  }

  it('every level holds its bounds', () => {
    assert.equal(rows.length, SEATED_LEVELS.ludo.length);
    holdsBounds(rows);
    TABLE.push(...rows);
  });
});
