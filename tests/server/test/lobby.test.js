import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { parseOptions } from '../lib/options.js';
import { FOUR_DECIMALS, ISO_TIME, api, connect, connected, login, nextEvent, startServer } from './helpers.js';

// The client's own list of game screens, so the catalogue is checked against what it can open.
const REGISTRY = fileURLToPath(new URL('../../../src/App/GameScreenRegistry.cpp', import.meta.url));
const CLIENT_SLUGS = [...readFileSync(REGISTRY, 'utf8').matchAll(/\{"([a-z0-9_]+)", "[A-Za-z0-9]+\/[A-Za-z0-9]+"\}/g)].map((m) => m[1]);
const BOT_MS = 150;
// Every listed round game runs by default: this lobby leaves one out, to show a game closed.
const NOT_RUN = 'virtual_cricket';
const RUN = parseOptions([]).roundSlugs.filter((slug) => slug !== NOT_RUN);

let server;
const sockets = [];
before(async () => {
  server = await startServer(['--feed-bot-ms', String(BOT_MS), '--round-slugs', RUN.join(',')]);
});
after(async () => {
  for (const s of sockets) s.close();
  assert.equal(await server.stop(), 0);
});

describe('lobby catalogue', () => {
  it('lists every game the client can open, each once, with its lobby flags', async () => {
    assert.equal(CLIENT_SLUGS.length, 56, 'the client registry was read');
    const { body } = await api(server.base, 'GET', '/games');
    const bySlug = new Map(body.games.map((g) => [g.slug, g]));
    assert.equal(bySlug.size, body.games.length, 'no slug twice');
    for (const slug of CLIENT_SLUGS) {
      const g = bySlug.get(slug);
      assert.ok(g, `${slug} is listed`);
      assert.ok(['round', 'instant', 'seated', 'arena'].includes(g.kind), `${slug} has a kind`);
      assert.ok(g.displayName.length > 0, `${slug} has a name`);
      assert.match(g.minStake, FOUR_DECIMALS);
      assert.match(g.maxStake, FOUR_DECIMALS);
      for (const flag of ['isNew', 'hot', 'live', 'demoable']) assert.equal(typeof g[flag], 'boolean', `${slug}.${flag}`);
      assert.equal(g.live, g.kind === 'round');
      assert.equal(g.art, slug);
    }
    assert.ok(CLIENT_SLUGS.some((s) => bySlug.get(s).isNew) && CLIENT_SLUGS.some((s) => bySlug.get(s).hot));
  });

  it('keeps the games played in full as they were, and closes round games it does not run', async () => {
    const { body } = await api(server.base, 'GET', '/games');
    const bySlug = new Map(body.games.map((g) => [g.slug, g]));
    // The listing gives every game there 0.1 to 1000; the entries played in full carry their own.
    for (const [slug, max] of [['mines', '10000.0000'], ['rickshaw_run', '10000.0000'], ['pump', '10000.0000'], ['dragon_tower', '25000.0000']]) {
      assert.deepEqual([bySlug.get(slug).minStake, bySlug.get(slug).maxStake], ['10.0000', max], `${slug}: the full entry wins over the listing`);
    }
    assert.ok(bySlug.get('rummy').levels.length > 0);
    assert.equal(bySlug.get('crash').enabled, true);
    assert.equal(bySlug.get(NOT_RUN).enabled, false, 'not in --round-slugs');
    assert.equal(bySlug.get(NOT_RUN).demoable, false);
    assert.equal(bySlug.get('virtual_kabaddi').enabled, true, 'run by default');
    assert.equal(bySlug.get('plinko').enabled, true);
    assert.equal(bySlug.get('plinko').demoable, true);
    assert.equal(bySlug.get('rummy').demoable, true, 'rummy has practice tables');
    assert.equal(bySlug.get('ludo').demoable, false);
  });

  // A lobby shows what a player can open: the games only tests play stay out unless asked for.
  it('lists the test-only games only under --test-games, and closes a disabled one there', async () => {
    const TEST_ONLY = ['roulette', 'dice', 'old_slots'];
    const plain = (await api(server.base, 'GET', '/games')).body.games.map((g) => g.slug);
    assert.deepEqual(TEST_ONLY.filter((s) => plain.includes(s)), []);
    assert.deepEqual(plain.filter((s) => !CLIENT_SLUGS.includes(s)), [], 'nothing the client cannot open');
    const testing = await startServer(['--test-games', '--feed-bot-ms', '0']);
    try {
      const games = new Map((await api(testing.base, 'GET', '/games')).body.games.map((g) => [g.slug, g]));
      assert.deepEqual(TEST_ONLY.filter((s) => games.has(s)), TEST_ONLY);
      assert.equal(games.get('old_slots').enabled, false);
      assert.equal(games.get('roulette').enabled, true, 'the test world runs its roulette');
    } finally {
      assert.equal(await testing.stop(), 0);
    }
  });

  it('lets demo play take every enabled instant game it lists', async () => {
    const { body } = await api(server.base, 'GET', '/demo/games');
    const demo = new Map(body.games.map((g) => [g.slug, g.demo]));
    assert.equal(demo.get('plinko'), true);
    assert.equal(demo.get('slots_gems'), true);
    assert.equal(demo.get(NOT_RUN), false);
    assert.equal(demo.get('virtual_football'), true);
  });
});

describe('lobby wins feed', () => {
  it('starts with a dozen wins across the lobby games', async () => {
    const { body } = await api(server.base, 'GET', '/feed/wins');
    assert.ok(body.wins.length >= 12);
    assert.ok(new Set(body.wins.map((w) => w.gameSlug)).size >= 4);
    for (const w of body.wins) {
      assert.match(w.payout, FOUR_DECIMALS);
      assert.match(w.at, ISO_TIME);
      assert.ok(w.displayName.length > 0);
    }
  });

  it('pushes bots\' wins to the lobby room over time', async () => {
    const { accessToken } = await login(server.base);
    const socket = await connected(connect(server.base, '/rt', accessToken));
    sockets.push(socket);
    const joined = await socket.timeout(3000).emitWithAck('lobby.subscribe', {});
    assert.equal(joined.ok, true);
    const win = await nextEvent(socket, 'feed.win', BOT_MS * 20);
    assert.match(win.payout, FOUR_DECIMALS);
    const { body } = await api(server.base, 'GET', '/games');
    const enabled = new Set(body.games.filter((g) => g.enabled).map((g) => g.slug));
    assert.ok(enabled.has(win.gameSlug), 'bots win only at games that are open');
    const { body: after2 } = await api(server.base, 'GET', '/feed/wins');
    assert.equal(after2.wins[0].at >= win.at, true, 'the pushed win is the newest');
  });
});

describe('lobby races', () => {
  it('features a running race with prizes', async () => {
    const { body } = await api(server.base, 'GET', '/races');
    const running = body.open.find((r) => r.state === 'running');
    assert.ok(running && running.name && running.prizes.length > 0);
  });
});
