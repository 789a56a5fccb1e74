// Builds the development server: state, engines, the REST router, the realtime namespaces and
// the controls, on one node:http server.

import { randomBytes } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { Rng } from './rng.js';
import { State } from './state.js';
import { TokenService } from './tokens.js';
import { Hub } from './hub.js';
import { Router, sendJson } from './http/router.js';
import { Catalogue } from './games/catalogue.js';
import { WinsFeed } from './games/feed.js';
import { InstantGames } from './games/instant.js';
import { RoundGames } from './games/rounds.js';
import { SeatedTables } from './games/seated.js';
import * as rummyRules from './games/rummy.js';
import { botMove as rummyBot } from './games/rummybot.js';
import * as ludoSeated from './games/ludoseated.js';
import { SeededHistory } from './games/seeded.js';
import { Arenas } from './games/arenas.js';
import { attachRealtime } from './realtime/index.js';
import { registerAuth } from './routes/auth.js';
import { registerGames } from './routes/games.js';
import { DemoSessions, registerDemo } from './routes/demo.js';
import { registerDemoSeated } from './routes/demoseated.js';
import { registerWallet } from './routes/wallet.js';
import { registerSupport } from './routes/support.js';
import { registerPromos } from './routes/promos.js';
import { registerFantasy } from './routes/fantasy.js';
import { registerMarkets } from './routes/markets.js';
import { Faults, registerControl } from './routes/control.js';
import { registerShowControls } from './routes/showcontrol.js';
import { UpdateManifest, registerUpdate } from './routes/update.js';

const CONTROL_PREFIX = '/__control';
const LOOPBACK = new Set(['127.0.0.1', '::1', '::ffff:127.0.0.1']);
const SHUTDOWN_GRACE_MS = 2000;

// A player to sign in with at once; tests may register their own.
export const SEED_PLAYER = { username: 'player1', password: 'secret123' };

// The handler runs as usual (its bet is booked); only the bytes it answers with are replaced.
function spoilAnswer(res, after) {
  const writeHead = res.writeHead.bind(res);
  const end = res.end.bind(res);
  let status = 200;
  res.writeHead = (code) => {
    status = code;
    return res;
  };
  res.end = (chunk) => {
    const text = Faults.spoil(after, chunk === undefined ? '' : String(chunk));
    writeHead(status === 204 ? 200 : status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': Buffer.byteLength(text) });
    return end(text);
  };
}

/** The streams of a run. `--seed` fixes them all, so a test's rounds, bots and feed repeat; without
 *  it nothing is guessable: the round chains end in links from node:crypto and the generator of
 *  bots, feed and seeded history starts from a seed drawn there too. */
export function runSeeds(fixed) {
  const given = fixed !== null && fixed !== undefined;
  const seed = given ? fixed : randomBytes(4).readUInt32BE(0);
  const rng = new Rng(seed);
  const lastLink = given ? () => rng.hex(32) : () => randomBytes(32).toString('hex');
  return { seed, rng, lastLink };
}

export function createApp(options) {
  const { seed, rng, lastLink } = runSeeds(options.seed);
  const state = new State(options);
  if (!state.findByName(SEED_PLAYER.username)) state.createPlayer(SEED_PLAYER);
  const hub = new Hub();
  const catalogue = new Catalogue(options.roundSlugs, { testGames: options.testGames });
  const feed = new WinsFeed(rng, seed + 1);
  const bets = new Map();
  const app = {
    options,
    rng,
    state,
    hub,
    catalogue,
    feed,
    bets,
    tokens: new TokenService(state, options),
    instant: new InstantGames({ rng, feed, actionTimeoutMs: options.ladderActionTimeoutMs }),
    rounds: new RoundGames({ catalogue, options, rng, lastLink, state, feed, hub, bets }),
    tables: new SeatedTables({ options, state, hub, lastLink, games: { rummy: { ...rummyRules, botMove: rummyBot, practice: true }, ludo: ludoSeated } }),
    arenas: new Arenas({ options, rng, state, hub }),
    demo: new DemoSessions(options),
    faults: new Faults(),
    update: new UpdateManifest(options.updateManifest),
    resetTokens: Object.assign(new Map(), { lastFor: new Map() }),
    realtime: null,
    server: null,
    seeded: new SeededHistory({ catalogue, state, options, seed }),
  };
  // Players read back from a state file get their past again; bets are not kept across runs.
  for (const player of state.players.values()) app.seeded.seedFor(player);

  const router = new Router(app.tokens);
  for (const register of [registerAuth, registerGames, registerDemo, registerDemoSeated, registerWallet, registerSupport,
    registerPromos, registerFantasy, registerMarkets, registerUpdate, registerControl, registerShowControls]) {
    register(router, app);
  }

  // The provably-fair verifier the client links to: one static page that recomputes in the
  // browser what its query gives, with the very modules the games deal with (public/fair/).
  const statics = new Map([['/verify.html', { type: 'text/html; charset=utf-8', body: readFileSync(new URL('../public/verify.html', import.meta.url)) }]]);
  const fairDir = new URL('../public/fair/', import.meta.url);
  for (const name of readdirSync(fairDir).filter((n) => n.endsWith('.js'))) {
    statics.set(`/fair/${name}`, { type: 'text/javascript; charset=utf-8', body: readFileSync(new URL(name, fairDir)) });
  }

  const server = createServer(async (req, res) => {
    const started = Date.now();
    const url = new URL(req.url, 'http://dev.invalid');
    if (options.verbose) res.on('finish', () => console.error(`[dev-server] ${req.method} ${url.pathname} ${res.statusCode} ${Date.now() - started}ms`));
    if (url.pathname.startsWith(CONTROL_PREFIX) && !LOOPBACK.has(req.socket.remoteAddress)) {
      sendJson(res, 404, { error: 'not_found', message: 'No such endpoint.' });
      return;
    }
    const fault = url.pathname.startsWith(CONTROL_PREFIX) ? null : app.faults.take(req.method, url.pathname);
    if (fault) {
      if (fault.delayMs > 0) await new Promise((r) => setTimeout(r, fault.delayMs));
      if (fault.drop) {
        req.socket.destroy();
        return;
      }
      if (fault.status !== undefined) {
        sendJson(res, fault.status, fault.body ?? { error: 'injected_fault', message: `Injected ${fault.status}.` });
        return;
      }
      if (fault.after) spoilAnswer(res, fault.after);
    }
    const file = statics.get(url.pathname);
    if (file && (req.method === 'GET' || req.method === 'HEAD')) {
      res.writeHead(200, { 'Content-Type': file.type, 'Content-Length': file.body.length });
      res.end(req.method === 'HEAD' ? undefined : file.body);
      return;
    }
    await router.handle(req, res, url);
  });
  // Keep-alive sockets must not hold a shutdown up.
  server.keepAliveTimeout = 5000;
  app.server = server;
  app.realtime = attachRealtime(server, app);

  app.listen = () => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(options.port, options.host, () => {
      server.off('error', reject);
      app.rounds.start();
      feed.startBots(catalogue.games.filter((g) => catalogue.isEnabled(g)).map((g) => g.slug), options.feedBotMs);
      resolve(server.address().port);
    });
  });

  let stopping = null;
  app.close = () => {
    stopping ??= (async () => {
      app.rounds.stop();
      feed.stopBots();
      app.tables.stop();
      app.arenas.stop();
      state.flush();
      const closed = app.realtime.close();
      server.closeAllConnections();
      await closed;
    })();
    return stopping;
  };

  app.shutdown = (code) => {
    const timer = setTimeout(() => process.exit(code), SHUTDOWN_GRACE_MS);
    timer.unref();
    app.close().finally(() => process.exit(code));
  };

  return app;
}
