// Return to player of every fish at every arena level, exact: a shot kills on the floats of the
// 2^32 grid that public/fair/fish.js counts, whatever its power, and a kill pays multiple × cost,
// so the return is (killing floats × multiple) / 2^32 for every power the level prices. Every row
// is under 1.0 and at 0.9 or more. RTP_TABLE=1 prints them.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { ARENA_LEVELS } from '../lib/games/catalogue.js';
import { money } from '../lib/money.js';
import { FISH_SPECIES, killingFloats, killsFish } from '../public/fair/fish.js';
import { GRID, MAIN, holdsBounds, ratio, rtpTable } from './rtp-kit.js';

// The powers of a level a shot at `multiple` may use: the others are refused ("stake_too_large").
const pricedPowers = (level, multiple) => Array.from({ length: level.maxPower }, (_, i) => i + 1)
  .filter((power) => money(level.bulletCost) * BigInt(power) * BigInt(multiple) <= money(level.maxPayout));

describe('fish arena return to player', () => {
  const rows = rtpTable();

  it('counts the killing floats the kill rule itself takes', () => {
    for (const level of ARENA_LEVELS) {
      for (const s of FISH_SPECIES) {
        const count = Number(killingFloats(s.multiple, level.edgeBps));
        assert.equal(killsFish((count - 1) / 2 ** 32, s.multiple, level.edgeBps), true, `${level.level} ${s.key}: the last killing float`);
        assert.equal(killsFish(count / 2 ** 32, s.multiple, level.edgeBps), false, `${level.level} ${s.key}: the first missing float`);
      }
    }
  });

  for (const level of ARENA_LEVELS) {
    for (const s of FISH_SPECIES) {
      const powers = pricedPowers(level, s.multiple);
      const rtp = ratio(killingFloats(s.multiple, level.edgeBps) * BigInt(s.multiple), GRID);
      rows.push({
        game: 'fish_shooting', bet: `${level.level}: ${s.key} (type ${s.type}), power ${powers[0]}-${powers[powers.length - 1]}`,
        pays: `${s.multiple}x`, rtp, method: 'exact', floor: MAIN,
      });
    }
  }

  it('returns 1 - edge on every fish at every level, under 1.0 and at 0.9 or more', () => {
    assert.equal(rows.length, ARENA_LEVELS.length * FISH_SPECIES.length);
    for (const r of rows) {
      const level = ARENA_LEVELS.find((l) => r.bet.startsWith(`${l.level}:`));
      // The grid rounds the chance up by less than one float: at most multiple / 2^32 over.
      assert.ok(Math.abs(r.rtp - (1 - level.edgeBps / 10000)) < 1e-7, `${r.bet}: ${r.rtp}`);
    }
    holdsBounds(rows);
  });

  it('prices every power of the catalogue\'s levels on every fish', () => {
    for (const level of ARENA_LEVELS) {
      for (const s of FISH_SPECIES) assert.equal(pricedPowers(level, s.multiple).length, level.maxPower, `${level.level} ${s.key}`);
    }
  });
});
