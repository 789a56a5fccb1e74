// The lottery's return to player, by exact enumeration over the 10,000 equally likely draws:
// every ticket kind returns less than its stake, and every kind is a main bet (at least 0.9).
// A four-digit ticket and a straight return the same whatever their digits; a box by its
// digit pattern, so each pattern is enumerated.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { paysOf } from '../lib/games/lottery.js';

const DRAWS = [];
for (let n = 0; n < 10000; n++) DRAWS.push({ digits: String(n).padStart(4, '0').split('').map(Number) });

const rtpOf = (selection) => DRAWS.reduce((sum, o) => sum + paysOf(selection, o), 0) / 100 / DRAWS.length;

const TICKETS = [
  { why: 'a four-digit ticket', sel: { type: 'ticket4', digits: '0371' } },
  { why: 'a four-digit ticket of one digit', sel: { type: 'ticket4', digits: '9999' } },
  { why: 'a straight of one', sel: { type: 'straight', length: 1, digits: '7' } },
  { why: 'a straight of two', sel: { type: 'straight', length: 2, digits: '03' } },
  { why: 'a straight of three', sel: { type: 'straight', length: 3, digits: '500' } },
  { why: 'a straight of four', sel: { type: 'straight', length: 4, digits: '1234' } },
  { why: 'a box of four different digits', sel: { type: 'box4', digits: '0123' } },
  { why: 'a box of a pair and two singles', sel: { type: 'box4', digits: '1123' } },
  { why: 'a box of two pairs', sel: { type: 'box4', digits: '1122' } },
  { why: 'a box of three of a kind', sel: { type: 'box4', digits: '1112' } },
  { why: 'a box of four of a kind', sel: { type: 'box4', digits: '7777' } },
  { why: 'odd', sel: { type: 'parity', value: 'odd' } },
  { why: 'even', sel: { type: 'parity', value: 'even' } },
  { why: 'low', sel: { type: 'range', value: 'low' } },
  { why: 'high', sel: { type: 'range', value: 'high' } },
];

describe('lottery return to player', () => {
  for (const { why, sel } of TICKETS) {
    it(`${why} returns at least 0.9 and under 1`, () => {
      const rtp = rtpOf(sel);
      assert.ok(rtp < 1, `${why}: ${rtp}`);
      assert.ok(rtp >= 0.9, `${why}: ${rtp}`);
    });
  }

  it('gives every four-digit ticket the same return', () => {
    const first = rtpOf({ type: 'ticket4', digits: '0000' });
    for (const digits of ['0371', '5555', '9081']) assert.equal(rtpOf({ type: 'ticket4', digits }), first);
  });
});
