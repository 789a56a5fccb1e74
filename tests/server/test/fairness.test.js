// Fairness records are real commitments: round seeds come from a hash chain whose commitment is
// published first, instant bets from a committed seed pair, and every outcome is the hmac-v1
// stream of those seeds, so a player can recompute it.

import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash, createHmac } from 'node:crypto';
import { api, newPlayer, startServer } from './helpers.js';
import { HashChain, floatAt, hashTimes, linksToCommitment, rotateSeeds, seedsOf, takeDraw } from '../lib/games/fairness.js';

const sha256 = (t) => createHash('sha256').update(t).digest('hex');

describe('fairness primitives', () => {
  it('builds a chain whose every link hashes back to the commitment, and hands them out in order', () => {
    const chain = new HashChain({ gameSlug: 'roulette', chainId: 1, length: 5, lastLink: 'ab'.repeat(32) });
    const { commitment } = chain.toJson();
    assert.equal(hashTimes('ab'.repeat(32), 5), commitment, 'the last link hashes length times');
    for (let i = 0; i < 5; i++) {
      const link = chain.next();
      assert.equal(link.chainIndex, i);
      assert.equal(link.seedHash, sha256(link.serverSeed));
      assert.ok(linksToCommitment(link.serverSeed, i, commitment));
      assert.ok(!linksToCommitment(link.serverSeed, i + 1, commitment), 'a wrong index does not verify');
    }
    assert.ok(chain.exhausted);
    assert.equal(chain.toJson().nextIndex, 5);
  });

  it('reads hmac-v1 floats from the HMAC-SHA256 of client seed, nonce and cursor', () => {
    const digest = createHmac('sha256', 'server').update('client:7:0').digest();
    const first = digest[0] / 256 + digest[1] / 256 ** 2 + digest[2] / 256 ** 3 + digest[3] / 256 ** 4;
    assert.equal(floatAt('server', 'client', 7, 0), first);
    const next = createHmac('sha256', 'server').update('client:7:1').digest();
    assert.equal(floatAt('server', 'client', 7, 8), next[0] / 256 + next[1] / 256 ** 2 + next[2] / 256 ** 3 + next[3] / 256 ** 4,
      'the ninth float opens the second block');
    assert.notEqual(floatAt('server', 'client', 8, 0), first, 'the nonce changes the draw');
    for (let i = 0; i < 40; i++) {
      const f = floatAt('s', 'c', i, i);
      assert.ok(f >= 0 && f < 1);
    }
  });

  it('counts a bet nonce per draw and reveals the pair on rotation', () => {
    const player = {};
    const first = takeDraw(player);
    const second = takeDraw(player);
    assert.deepEqual([first.nonce, second.nonce], [0, 1]);
    const committed = sha256(seedsOf(player).serverSeed);
    const rotation = rotateSeeds(player, 'mine');
    assert.equal(rotation.revealed.serverSeed, first.serverSeed);
    assert.equal(sha256(rotation.revealed.serverSeed), committed);
    assert.equal(rotation.revealed.nonce, 2);
    assert.equal(rotation.current.clientSeed, 'mine');
    assert.equal(rotation.current.nonce, 0);
    assert.notEqual(rotation.current.serverSeedHash, committed);
  });
});

describe('fairness endpoints', () => {
  let server;
  before(async () => {
    server = await startServer(['--phase-ms', '150', '--test-games']);
  });
  after(async () => {
    await server.stop();
  });

  it('reveals round seeds that hash to their published hash and into the chain commitment', async () => {
    const chain = (await api(server.base, 'GET', '/fairness/chains/roulette')).body;
    assert.match(chain.commitment, /^[0-9a-f]{64}$/);
    let proof = null;
    for (let tries = 0; tries < 60 && !proof; tries++) {
      await new Promise((r) => setTimeout(r, 100));
      const next = (await api(server.base, 'GET', '/fairness/chains/roulette')).body.nextIndex;
      for (let id = Math.max(1, 2 * next - 6); id <= 2 * next + 2 && !proof; id++) {
        const r = await api(server.base, 'GET', `/games/roulette/rounds/${id}/fairness`);
        if (r.status === 200) proof = r.body;
      }
    }
    assert.ok(proof, 'a roulette round settled');
    assert.equal(proof.algo, 'hmac-v1');
    assert.equal(sha256(proof.serverSeed), proof.seedHash);
    assert.equal(proof.commitment, chain.commitment);
    assert.equal(hashTimes(proof.serverSeed, proof.chainIndex + 1), chain.commitment);
    assert.equal(proof.context, `roulette:${proof.roundId}`);
  });

  it('draws an instant bet from the committed seeds and its nonce', async () => {
    const player = await newPlayer(server.base, 'fair');
    const token = player.accessToken;
    const seeds = (await api(server.base, 'GET', '/fairness/seeds', { token })).body;
    assert.equal(seeds.algo, 'hmac-v1');
    assert.equal(seeds.nonce, 0);
    const rolls = [];
    for (let i = 0; i < 2; i++) {
      const bet = await api(server.base, 'POST', '/games/dice/bet', { token, body: { stake: '1.0000', selection: { target: 50, over: true } } });
      assert.equal(bet.status, 200, JSON.stringify(bet.body));
      rolls.push(bet.body.outcome.roll);
    }
    const rotation = (await api(server.base, 'POST', '/fairness/seeds/rotate', { token, body: {} })).body;
    assert.equal(sha256(rotation.revealed.serverSeed), seeds.serverSeedHash);
    assert.equal(rotation.revealed.clientSeed, seeds.clientSeed);
    assert.equal(rotation.revealed.nonce, 2);
    const expected = [0, 1].map((nonce) =>
      (Math.floor(floatAt(rotation.revealed.serverSeed, seeds.clientSeed, nonce, 0) * 10000) / 100).toFixed(2));
    assert.deepEqual(rolls, expected);
  });

  it('serves the verifier page the client links to', async () => {
    const res = await fetch(`${server.base}/verify.html?slug=roulette&roundId=3&seed=ab`);
    assert.equal(res.status, 200);
    assert.match(res.headers.get('content-type'), /^text\/html/);
    const page = await res.text();
    assert.match(page, /HMAC/);
    assert.match(page, /crypto\.subtle/);
  });
});
