// Where a run's seeds come from: node:crypto at every real start, so no two starts commit to the
// same round seeds; `--seed` fixes them all, so two test runs with the same one repeat.

import { describe, it, after } from 'node:test';
import assert from 'node:assert/strict';
import { api, startServer } from './helpers.js';
import { parseOptions, usage } from '../lib/options.js';

const ROUND_SLUGS = ['crash', 'roulette', 'dragon_tiger', 'lucky_seven', 'andar_bahar', 'dediver_odave'];
// Long phases: the test reads the commitments and the feed before anything moves.
const QUIET = ['--phase-ms', '60000', '--feed-bot-ms', '0', '--test-games', '--round-slugs', ROUND_SLUGS.join(',')];

async function snapshot(server) {
  const commitments = {};
  for (const slug of ROUND_SLUGS) {
    const chain = await api(server.base, 'GET', `/fairness/chains/${slug}`);
    assert.equal(chain.status, 200);
    assert.match(chain.body.commitment, /^[0-9a-f]{64}$/);
    commitments[slug] = chain.body.commitment;
  }
  // The feed's first wins come from the same generator as the bots and the card tables.
  const wins = (await api(server.base, 'GET', '/feed/wins')).body.wins.map(({ at, ...rest }) => rest);
  return { commitments, wins };
}

describe('run seeds', () => {
  const servers = [];
  const start = async (args, opts) => {
    const server = await startServer([...QUIET, ...args], opts);
    servers.push(server);
    return snapshot(server);
  };
  after(async () => {
    await Promise.all(servers.map((s) => s.stop()));
  });

  it('has no seed unless one is given, and says so', () => {
    assert.equal(parseOptions([]).seed, null);
    assert.equal(parseOptions(['--seed', '7']).seed, 7);
    assert.equal(parseOptions([], { ZORVAN_SEED: '9' }).seed, 9);
    assert.match(usage(), /--seed .*\(default none;/);
  });

  it('commits two starts without --seed to different round seeds and feeds', async () => {
    const [a, b] = await Promise.all([start([], { cryptoSeeds: true }), start([], { cryptoSeeds: true })]);
    for (const slug of ROUND_SLUGS) assert.notEqual(a.commitments[slug], b.commitments[slug], slug);
    assert.equal(new Set(Object.values(a.commitments)).size, ROUND_SLUGS.length, 'each table has a chain of its own');
    assert.notDeepEqual(a.wins, b.wins);
  });

  it('repeats every commitment and the feed under one --seed, and moves them under another', async () => {
    const [a, b, c] = await Promise.all([start(['--seed', '424242']), start(['--seed', '424242']), start(['--seed', '424243'])]);
    assert.deepEqual(a.commitments, b.commitments);
    assert.deepEqual(a.wins, b.wins);
    for (const slug of ROUND_SLUGS) assert.notEqual(a.commitments[slug], c.commitments[slug], slug);
  });
});
