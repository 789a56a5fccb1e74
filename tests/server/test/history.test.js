// The bet history a player reads game by game: the bets the games recorded and, when the server is
// asked for one, a seeded past for every new player, paged newest first on one cursor per game.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { api, newPlayer, startServer } from './helpers.js';

const SEEDED = 30;

async function history(base, token, slug, query = '') {
  const r = await api(base, 'GET', `/games/${slug}/history?limit=7${query}`, { token });
  assert.equal(r.status, 200, JSON.stringify(r.body));
  return r.body;
}

/** Every page of one game, following the cursors. */
async function allPages(base, token, slug) {
  const bets = [];
  let cursor = null;
  for (let page = 0; page < 50; page++) {
    const body = await history(base, token, slug, cursor === null ? '' : `&before=${cursor}`);
    bets.push(...body.bets);
    if (body.nextBefore === undefined) return bets;
    assert.equal(body.nextBefore, body.bets[body.bets.length - 1].betId, 'the cursor is the oldest id of the page');
    cursor = body.nextBefore;
  }
  throw new Error('the cursor never ended');
}

async function games(base) {
  return (await api(base, 'GET', '/games')).body.games.map((g) => g.slug);
}

describe('bet history with a seeded past', () => {
  let server;
  before(async () => {
    server = await startServer(['--seed-history', String(SEEDED), '--feed-bot-ms', '0', '--test-games']);
  });
  after(async () => {
    await server.stop();
  });

  it('gives a new player settled bets across games, each read once, newest first', async () => {
    const p = await newPlayer(server.base, 'past');
    const seen = [];
    for (const slug of await games(server.base)) {
      const bets = await allPages(server.base, p.accessToken, slug);
      const ids = bets.map((b) => b.betId);
      assert.deepEqual(ids, [...ids].sort((a, b) => b - a), `${slug} pages newest first`);
      for (const b of bets) {
        assert.equal(b.gameSlug, slug);
        assert.ok(['won', 'lost', 'void'].includes(b.status), b.status);
        assert.ok(Date.parse(b.settledAt) >= Date.parse(b.placedAt));
        if (b.status === 'void') assert.equal(b.payout, b.stake, 'a void bet returns its stake');
        if (b.status === 'lost') assert.equal(b.payout, '0.0000');
        if (b.status === 'won') assert.ok(Number(b.payout) > Number(b.stake));
      }
      seen.push(...bets);
    }
    assert.equal(seen.length, SEEDED);
    assert.equal(new Set(seen.map((b) => b.betId)).size, SEEDED, 'no bet on two pages');
    assert.ok(new Set(seen.map((b) => b.gameSlug)).size >= 3, 'the past spans several games');
    // Newer ids were placed later, so the list merged by id is also ordered by time.
    const byId = [...seen].sort((a, b) => b.betId - a.betId);
    for (let i = 1; i < byId.length; i++) assert.ok(Date.parse(byId[i - 1].placedAt) >= Date.parse(byId[i].placedAt));
    const days = new Set(seen.map((b) => b.placedAt.slice(0, 10)));
    assert.ok(days.size >= 2, 'the past spans more than one day');
  });

  it('lists a real bet above the seeded past and keeps each player to their own bets', async () => {
    const p = await newPlayer(server.base, 'real');
    const q = await newPlayer(server.base, 'other');
    const bet = await api(server.base, 'POST', '/games/dice/bet', { token: p.accessToken, body: { stake: '10.0000', selection: { target: 50 } } });
    assert.equal(bet.status, 200);
    const first = await history(server.base, p.accessToken, 'dice');
    assert.equal(first.bets[0].betId, bet.body.betId, 'the bet just played is the newest');
    assert.ok(first.bets.slice(1).every((b) => b.betId < bet.body.betId));
    const mine = new Set();
    const theirs = new Set();
    for (const slug of await games(server.base)) {
      for (const b of await allPages(server.base, p.accessToken, slug)) mine.add(b.betId);
      for (const b of await allPages(server.base, q.accessToken, slug)) theirs.add(b.betId);
    }
    assert.equal(mine.size, SEEDED + 1);
    assert.equal(theirs.size, SEEDED);
    assert.ok([...mine].every((id) => !theirs.has(id)), 'no bet of one player in the other history');
  });

  it('refuses a cursor that is not a bet id and asks for a token', async () => {
    const p = await newPlayer(server.base, 'cursor');
    const bad = await api(server.base, 'GET', '/games/crash/history?before=abc', { token: p.accessToken });
    assert.equal(bad.status, 400);
    assert.equal(bad.body.error, 'validation_error');
    const anonymous = await api(server.base, 'GET', '/games/crash/history');
    assert.equal(anonymous.status, 401);
  });
});

describe('bet history without a seeded past', () => {
  let server;
  before(async () => {
    server = await startServer(['--feed-bot-ms', '0']);
  });
  after(async () => {
    await server.stop();
  });

  it('starts every game of a new player empty', async () => {
    const p = await newPlayer(server.base, 'fresh');
    for (const slug of await games(server.base)) {
      const body = await history(server.base, p.accessToken, slug);
      assert.deepEqual(body.bets, [], slug);
      assert.equal(body.nextBefore, undefined);
    }
  });
});
