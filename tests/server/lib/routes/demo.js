// Practice play: a demo session (header "x-demo-session") holds credits and its own bets, whose
// ids are texts. Every answer carries the demo marker {"demo":true,"realMoney":false}.

import { createHash, randomBytes } from 'node:crypto';
import { ApiError, gameUnavailable, notFound, validationError } from '../errors.js';
import { Auth, reply } from '../http/router.js';
import { formatMoney, money } from '../money.js';
import { demoPurse } from '../games/purse.js';
import { readGameStake } from '../games/stakes.js';
import { SLUG as HILO, chainAlreadyOpen, openChain } from '../games/hilo.js';
import { takesDemo } from '../games/rounds.js';

const DEMO_CREDITS = '1000.0000';
const DEMO_BETS_MAX = 100;
const DEMO_BET_PREFIX = 'demo_bet_';
// What the demo catalogue tells a guest about a game it cannot practise.
export const REAL_MONEY_REASON = 'This game is played for real money only. Sign in to place a bet.';
export const DEMO_CLOSED_REASON = 'This game is not open for practice play right now.';

export class DemoSessions {
  constructor(options = {}) {
    this.sessions = new Map();
    this.idleMs = options.demoIdleMs ?? 60 * 60 * 1000;
    this.limit = options.demoSessionLimit ?? 30;
    this.windowMs = options.demoSessionWindowMs ?? 60 * 1000;
    // Open times per address inside the current window.
    this.opens = new Map();
    // Opens refused on purpose (test control), with the retryAfterMs they send.
    this.forcedRefusals = 0;
    this.forcedRetryAfterMs = 0;
  }

  /** Throws 429 demo_rate_limited, with "retryAfterMs" in details, when the address opened too many. */
  admit(address, now = Date.now()) {
    if (this.forcedRefusals > 0) {
      this.forcedRefusals -= 1;
      throw rateLimited(this.forcedRetryAfterMs);
    }
    if (this.limit <= 0) return;
    const recent = (this.opens.get(address) ?? []).filter((t) => now - t < this.windowMs);
    if (recent.length >= this.limit) {
      this.opens.set(address, recent);
      throw rateLimited(Math.max(1, this.windowMs - (now - recent[0])));
    }
    recent.push(now);
    this.opens.set(address, recent);
  }

  open(userId, clientSeed) {
    const session = {
      id: `ds_${randomBytes(9).toString('base64url')}`,
      userId,
      credits: money(DEMO_CREDITS),
      granted: new Date().toISOString(),
      topUps: 0,
      serverSeed: randomBytes(32).toString('hex'),
      clientSeed: clientSeed || randomBytes(8).toString('hex'),
      bets: new Map(),
      nextBet: 1,
      lastUsed: Date.now(),
    };
    this.sessions.set(session.id, session);
    return session;
  }

  /** The session named by the request header; the client reopens on "demo_session_expired". */
  fromHeaders(headers) {
    const id = headers['x-demo-session'];
    const session = typeof id === 'string' ? this.sessions.get(id) : undefined;
    if (!session || Date.now() - session.lastUsed > this.idleMs) {
      if (session) this.sessions.delete(session.id);
      throw new ApiError(410, 'demo_session_expired', 'The practice session has ended. Start a new one.');
    }
    session.lastUsed = Date.now();
    return session;
  }

  expireAll() {
    const n = this.sessions.size;
    this.sessions.clear();
    return n;
  }

  /** Sets the credits of every open session (test control); how many were set. */
  setCredits(units) {
    for (const session of this.sessions.values()) session.credits = units;
    return this.sessions.size;
  }
}

function rateLimited(retryAfterMs) {
  return new ApiError(429, 'demo_rate_limited', 'Too many practice sessions from this connection. Try again shortly.', {
    details: { retryAfterMs },
  });
}

/** A demo route whose refusals carry the demo marker. */
export function marking(handler) {
  return async (ctx) => {
    try {
      return await handler(ctx);
    } catch (err) {
      if (err instanceof ApiError) err.demo = true;
      throw err;
    }
  };
}

export function marked(session, extra = {}) {
  return {
    demo: true,
    realMoney: false,
    sessionId: session.id,
    credits: { demoCredits: formatMoney(session.credits), granted: session.granted },
    notice: 'Practice credits have no cash value.',
    topUps: session.topUps,
    fairness: {
      serverSeedHash: createHash('sha256').update(session.serverSeed).digest('hex'),
      clientSeed: session.clientSeed,
    },
    ...extra,
  };
}

export function registerDemo(router, app) {
  const { catalogue, instant, rounds } = app;
  const demo = app.demo;

  // A card table running here takes practice bets on its live rounds; crash and roulette do not.
  const demoRound = (game) => (game.kind === 'round' && takesDemo(game.slug) ? rounds.get(game.slug) : null);
  // A seated game with practice tables (lib/routes/demoseated.js) is listed for demo too.
  const playsDemo = (game) => catalogue.isEnabled(game)
    && (game.kind === 'instant' || demoRound(game) !== null || (game.kind === 'seated' && app.tables.takesDemo(game.slug)));

  const demoGame = (slug) => {
    const game = catalogue.find(slug);
    if (!game) throw notFound(`There is no game ${slug}.`);
    if (!playsDemo(game)) throw gameUnavailable(slug);
    return game;
  };

  const demoBet = (session, slug, betId) => {
    const bet = session.bets.get(String(betId ?? ''));
    if (!bet || bet.slug !== slug) throw notFound('No such demo bet.');
    return bet;
  };

  const betReply = (session, bet) => marked(session, bet.kind === 'round'
    ? rounds.get(bet.slug).demoBetJson(bet)
    : instant.toJson(bet, demoPurse(session), bet.publicId));

  router.post('/demo/session', Auth.Optional, marking(({ req, body, player }) => {
    demo.admit(req.socket.remoteAddress ?? '');
    const seed = body && typeof body.clientSeed === 'string' ? body.clientSeed.trim() : '';
    const session = demo.open(player ? player.id : null, seed);
    return reply(201, marked(session));
  }));

  router.get('/demo/session', Auth.Optional, marking(({ headers }) => marked(demo.fromHeaders(headers))));

  router.post('/demo/session/topup', Auth.Optional, marking(({ headers }) => {
    const session = demo.fromHeaders(headers);
    session.credits = money(DEMO_CREDITS);
    session.topUps += 1;
    session.granted = new Date().toISOString();
    return marked(session);
  }));

  // The reason is shown to a guest as it stands (the crash slip's guest line), so it is a
  // player's sentence, not a code.
  router.get('/demo/games', Auth.None, () => ({
    demo: true,
    realMoney: false,
    games: catalogue.games.map((g) => (playsDemo(g)
      ? { slug: g.slug, demo: true }
      : {
        slug: g.slug,
        demo: false,
        reason: g.kind === 'instant' || takesDemo(g.slug) ? DEMO_CLOSED_REASON : REAL_MONEY_REASON,
      })),
  }));

  router.post('/demo/games/:slug/bet', Auth.Optional, marking(({ params, headers, body }) => {
    const session = demo.fromHeaders(headers);
    const game = demoGame(params.slug);
    const b = body && typeof body === 'object' ? body : {};
    instant.refuseSecondLadder(game.slug, session.bets.values(), demoPurse(session), true);
    const stake = instant.ladder(game.slug) ? instant.ladderStake(game.slug, b) : readGameStake(b.stake, game);
    if (game.slug === HILO) {
      const open = openChain(session.bets.values());
      if (open) throw chainAlreadyOpen(open.publicId, true);
    }
    instant.refuseSecondHand(game.slug, session.bets.values(), true);
    if (session.bets.size >= DEMO_BETS_MAX) session.bets.delete(session.bets.keys().next().value);
    const publicId = `${DEMO_BET_PREFIX}${session.nextBet++}`;
    const round = demoRound(game);
    if (round) {
      const bet = round.placeDemoBet(demoPurse(session), b, publicId);
      session.bets.set(publicId, bet);
      return betReply(session, bet);
    }
    const bet = instant.place({ id: publicId, game, purse: demoPurse(session), stake, selection: b.selection });
    bet.publicId = publicId;
    session.bets.set(publicId, bet);
    return betReply(session, bet);
  }));

  router.post('/demo/games/:slug/action', Auth.Optional, marking(({ params, headers, body }) => {
    const session = demo.fromHeaders(headers);
    const b = body && typeof body === 'object' ? body : {};
    if (typeof b.betId !== 'string' || b.betId === '') throw validationError({ betId: ['A demo bet id is required.'] });
    const bet = demoBet(session, params.slug, b.betId);
    // A game show's practice bet picks in its bonus; the reply carries the pick's answer.
    if (bet.kind === 'round') return { ...betReply(session, bet), action: rounds.get(bet.slug).demoAct(bet, b.action) };
    instant.act(bet, b.action, demoPurse(session));
    return betReply(session, bet);
  }));

  router.get('/demo/games/:slug/bets/:betId', Auth.Optional, marking(({ params, headers }) => {
    const session = demo.fromHeaders(headers);
    return betReply(session, demoBet(session, params.slug, params.betId));
  }));

  router.get('/demo/bets', Auth.Optional, marking(({ headers }) => {
    const session = demo.fromHeaders(headers);
    for (const bet of session.bets.values()) if (bet.kind !== 'round') instant.expireIdle(bet, demoPurse(session));
    const bets = [...session.bets.values()].reverse().map((bet) => (bet.kind === 'round'
      ? rounds.get(bet.slug).historyEntry(bet)
      : instant.historyEntry(bet, bet.publicId)));
    return marked(session, { bets });
  }));
}
