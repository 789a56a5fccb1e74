// Where a run's seeds come from: node:crypto at every real start, so no two starts commit to the
// same round seeds; `--seed` fixes them all, so two test runs with the same one repeat. A player's
// instant pair comes from node:crypto too, unless the test control pins one.

import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { api, newPlayer, startServer } from './helpers.js';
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

describe('a pinned seed pair', () => {
  let server;
  before(async () => {
    server = await startServer(['--feed-bot-ms', '0', '--test-games']);
  });
  after(async () => {
    await server.stop();
  });

  const SEED = 'a'.repeat(63) + '7';
  const sha256 = (text) => createHash('sha256').update(text).digest('hex');
  const pin = (body) => api(server.base, 'POST', '/__control/seeds', { body });

  it('is the pair the next bet draws from, and the one a rotation reveals', async () => {
    const p = await newPlayer(server.base, 'pinned');
    const token = p.accessToken;
    const before = (await api(server.base, 'GET', '/fairness/seeds', { token })).body;
    const pinned = await pin({ username: p.username, serverSeed: SEED });
    assert.equal(pinned.status, 200);
    assert.deepEqual(pinned.body, { configured: true, serverSeedHash: sha256(SEED), clientSeed: before.clientSeed, nonce: 0, algo: 'hmac-v1' });
    assert.deepEqual((await api(server.base, 'GET', '/fairness/seeds', { token })).body, pinned.body);

    const bet = await api(server.base, 'POST', '/games/dice/bet', { token, body: { stake: '1.0000', selection: { target: 50, over: true } } });
    assert.equal(bet.status, 200, JSON.stringify(bet.body));
    assert.equal(bet.body.fairness.seedHash, sha256(SEED));
    assert.equal(bet.body.fairness.nonce, 0);

    const rotated = await api(server.base, 'POST', '/fairness/seeds/rotate', { token, body: {} });
    assert.equal(rotated.body.revealed.serverSeed, SEED);
    assert.equal(rotated.body.revealed.nonce, 1);
    assert.notEqual(rotated.body.current.serverSeedHash, sha256(SEED));
  });

  it('takes a client seed, and refuses a malformed seed or an unknown player', async () => {
    const p = await newPlayer(server.base, 'pinned');
    const withClient = await pin({ username: p.username, serverSeed: SEED, clientSeed: 'capture' });
    assert.equal(withClient.body.clientSeed, 'capture');
    for (const serverSeed of [undefined, 'abc', SEED.toUpperCase(), SEED + '0']) {
      const r = await pin({ username: p.username, serverSeed });
      assert.equal(r.status, 400, String(serverSeed));
      assert.equal(r.body.error, 'validation_error');
    }
    assert.equal((await pin({ username: p.username, serverSeed: SEED, clientSeed: '' })).status, 400);
    assert.equal((await pin({ username: 'nobody_at_all', serverSeed: SEED })).status, 404);
  });
});
