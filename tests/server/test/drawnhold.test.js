// The round games whose reveal outlasts the drawn phase stay drawn until it has played: keno while
// its twenty balls are called, the round-feed wheels while they land. Quick test rounds skip it.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import * as animalRoulette from '../lib/games/animalroulette.js';
import * as carRoulette from '../lib/games/carroulette.js';
import * as keno from '../lib/games/keno.js';
import * as spinWheel from '../lib/games/spinwheel.js';
import { parseOptions } from '../lib/options.js';

const SEED = 'ab'.repeat(32);

describe('drawn phase held for the reveal', () => {
  const rows = [
    [keno, [], 4000],
    [keno, ['--phase-ms', '60'], 0],
    [keno, ['--phase-ms', '60', '--keno-call-ms', '900'], 900],
    [spinWheel, [], 3000],
    [carRoulette, [], 3000],
    [animalRoulette, [], 3000],
    [animalRoulette, ['--phase-ms', '60'], 0],
    [carRoulette, ['--wheel-land-ms', '1200'], 1200],
  ];
  for (const [game, argv, ms] of rows) {
    it(`${game.SLUG} ${argv.join(' ') || 'by default'}: ${ms} ms`, () => {
      assert.equal(game.dealingMs(game.dealOf(7, SEED), parseOptions(argv)), ms);
    });
  }
});
