// Return to player of every Sic Bo key, worked out exactly from the server's own settlement code
// over the 216 equally likely rolls (each die is floor(f x 6) of its own float; over the 2^32
// float steps the six faces are off uniform by under 6 / 2^32, far below the margins here).
// Every key returns under 1.0; small, big, odd and even at 0.9 or more; the rest as real tables
// pay them. RTP_TABLE=1 prints the table (`RTP_TABLE=1 node test/rtp-sicbo.test.js`).

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { BOARD_KEYS, paysOf } from '../lib/games/sicbo.js';
import { sicBoOutcome, sicBoRoll } from '../public/fair/sicbo.js';

const ROLLS = [];
for (let a = 1; a <= 6; a++) for (let b = 1; b <= 6; b++) for (let c = 1; c <= 6; c++) ROLLS.push(sicBoOutcome([a, b, c]));

const rtpOf = (key) => ROLLS.reduce((sum, roll) => sum + paysOf(key, roll), 0) / 100 / ROLLS.length;
const MAIN = ['small', 'big', 'odd', 'even'];
// What a real table returns on each kind of side bet, as a floor (a key paying less is mispriced).
const SIDE_FLOORS = { any: 0.8, total: 0.7, triple: 0.8, double: 0.8, combo: 0.8, face: 0.9 };

describe('sic bo return to player', () => {
  it('reads the dice off the floats as the verifier does, each face on a sixth of the range', () => {
    const seen = new Map();
    for (let i = 0; i < 6; i++) {
      const f = (i + 0.5) / 6;
      seen.set(sicBoRoll(() => f).dice[0], true);
    }
    assert.equal(seen.size, 6);
    assert.deepEqual(sicBoRoll(() => 0.999999999).dice, [6, 6, 6]);
    assert.deepEqual(sicBoRoll(() => 0).dice, [1, 1, 1]);
  });

  const table = [];
  for (const key of BOARD_KEYS) {
    const rtp = rtpOf(key);
    table.push({ key, rtp });
    it(`returns ${rtp.toFixed(4)} on ${key}`, () => {
      assert.ok(rtp < 1, `${key} returns ${rtp}`);
      if (MAIN.includes(key)) assert.ok(rtp >= 0.9, `${key} is a main bet`);
      else assert.ok(rtp >= SIDE_FLOORS[key.split('_')[0]], `${key} pays below a real table`);
    });
  }

  it('counts every key of the board once', () => {
    assert.equal(BOARD_KEYS.length, 52);
    assert.equal(new Set(BOARD_KEYS).size, 52);
  });

  if (process.env.RTP_TABLE) {
    console.log('| key | RTP |\n|---|---|');
    for (const { key, rtp } of table) console.log(`| ${key} | ${rtp.toFixed(4)} |`);
  }
});
