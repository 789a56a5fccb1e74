// The round games whose reveal outlasts the drawn phase stay drawn until it has played: keno while
// its twenty balls are called, the round-feed wheels while they land. The virtual sports settle
// at once and rest after the settlement while the match replays. Quick test rounds skip both.

import assert from 'node:assert/strict';
import { describe, it, mock } from 'node:test';

import * as animalRoulette from '../lib/games/animalroulette.js';
import * as carRoulette from '../lib/games/carroulette.js';
import { Catalogue } from '../lib/games/catalogue.js';
import * as cricket from '../lib/games/cricket.js';
import * as football from '../lib/games/football.js';
import * as kabaddi from '../lib/games/kabaddi.js';
import * as keno from '../lib/games/keno.js';
import { RoundGame } from '../lib/games/rounds.js';
import * as spinWheel from '../lib/games/spinwheel.js';
import { parseOptions } from '../lib/options.js';
import { Rng } from '../lib/rng.js';
import { State } from '../lib/state.js';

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

describe('settled phase held for the replay', () => {
  const rows = [
    [cricket, [], 12000],
    [kabaddi, [], 12000],
    [football, [], 12000],
    [kabaddi, ['--phase-ms', '60'], 0],
    [football, ['--phase-ms', '60', '--match-replay-ms', '900'], 900],
  ];
  for (const [game, argv, ms] of rows) {
    it(`${game.SLUG} ${argv.join(' ') || 'by default'}: rests ${ms} ms`, () => {
      assert.equal(game.restMs(game.dealOf(7, SEED), parseOptions(argv)), ms);
      assert.equal(game.dealingMs, undefined, 'the drawn phase is the plain one: the match settles just after its draw');
    });
  }

  // On the manual clock: the phases as pushed to the room, each at the instant it went out.
  const phasesOf = (slug, argv) => {
    mock.timers.enable({ apis: ['setTimeout', 'Date'], now: 0 });
    try {
      const options = parseOptions(['--round-slugs', slug, '--card-bots', '0', ...argv]);
      const pushed = [];
      const game = new RoundGame({
        game: new Catalogue(options.roundSlugs).find(slug), options, rng: new Rng(7), state: new State(options),
        feed: { add() {} }, hub: { toRoom: (ns, room, event, payload) => pushed.push({ event, at: Date.now(), payload }), toUser() {} },
        bets: new Map(),
      });
      game.start();
      // A millisecond at a time: each timer fires at its own instant.
      for (let ms = 0; ms < 1500; ms++) mock.timers.tick(1);
      game.stop();
      return pushed;
    } finally {
      mock.timers.reset();
    }
  };

  const TIMING = [
    // open, locked, drawn, settled; then the larger of the settled phase and the rest.
    { argv: ['--open-ms', '100', '--locked-ms', '50', '--drawn-ms', '30', '--settled-ms', '20', '--match-replay-ms', '500'], settleAt: 180, nextOpenAt: 680 },
    { argv: ['--open-ms', '100', '--locked-ms', '50', '--drawn-ms', '30', '--settled-ms', '700', '--match-replay-ms', '500'], settleAt: 180, nextOpenAt: 880 },
    { argv: ['--phase-ms', '40'], settleAt: 120, nextOpenAt: 160 },
  ];
  for (const { argv, settleAt, nextOpenAt } of TIMING) {
    it(`settles at ${settleAt} ms and opens the next match at ${nextOpenAt} ms under ${argv.join(' ')}`, () => {
      const pushed = phasesOf('virtual_kabaddi', argv);
      const settled = pushed.find((p) => p.event === 'round.settled');
      const opens = pushed.filter((p) => p.event === 'round.open');
      assert.equal(settled.at, settleAt);
      assert.equal(settled.payload.nextRoundInMs, nextOpenAt - settleAt, 'the settlement names the rest');
      assert.equal(opens[1].at, nextOpenAt);
      assert.equal(opens[1].payload.roundId, settled.payload.roundId + 1);
    });
  }

  it('leaves a table without the hook to its settled phase', () => {
    const pushed = phasesOf('dog_racing', ['--open-ms', '100', '--locked-ms', '50', '--drawn-ms', '30', '--settled-ms', '20',
      '--race-finish-ms', '0', '--match-replay-ms', '500']);
    const settled = pushed.find((p) => p.event === 'round.settled');
    assert.deepEqual([settled.at, pushed.filter((p) => p.event === 'round.open')[1].at], [180, 200]);
  });
});
