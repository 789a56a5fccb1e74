import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { FOUR_DECIMALS, ISO_TIME, api, claims, connect, connected, login, newPlayer, nextEvent, startServer } from './helpers.js';

const SHORT_TTL_MS = 1000;

let server;
let base;
before(async () => {
  server = await startServer(['--phase-ms', '500', '--test-games']);
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

function assertError(res, status, code) {
  assert.equal(res.status, status, JSON.stringify(res.body));
  assert.equal(res.body.error, code);
  assert.equal(typeof res.body.message, 'string');
}

describe('auth', () => {
  it('signs in with a JWT-shaped access token whose exp follows the configured lifetime', async () => {
    const s = await login(base);
    assert.equal(typeof s.refreshToken, 'string');
    assert.equal(s.userId, 1);
    assert.equal(s.accessToken.split('.').length, 3);
    const c = claims(s.accessToken);
    assert.equal(c.sub, '1');
    const nowS = Date.now() / 1000;
    const defaultTtlS = 15 * 60;
    assert.ok(c.exp > nowS + defaultTtlS - 2 && c.exp <= nowS + defaultTtlS + 1, `exp ${c.exp} now ${nowS}`);
  });

  it('refuses a wrong password and bad bearers with the error body', async () => {
    const cases = [
      ['wrong password', () => api(base, 'POST', '/auth/login', { body: { username: 'player1', password: 'nope-nope' } })],
      ['no bearer', () => api(base, 'GET', '/wallet/balance')],
      ['garbage bearer', () => api(base, 'GET', '/wallet/balance', { token: 'a.b.c' })],
      ['not a bearer', () => api(base, 'GET', '/wallet/balance', { headers: { Authorization: 'Basic eDp5' } })],
    ];
    for (const [why, call] of cases) {
      const r = await call();
      assert.equal(r.status, 401, why);
      assert.equal(r.body.error, 'unauthorized', why);
    }
  });

  it('rotates refresh tokens: a spent one is refused and ends its chain', async () => {
    const first = await login(base);
    const second = await api(base, 'POST', '/auth/refresh', { body: { refreshToken: first.refreshToken } });
    assert.equal(second.status, 200);
    assert.notEqual(second.body.refreshToken, first.refreshToken);
    assert.notEqual(second.body.accessToken, first.accessToken);
    assertError(await api(base, 'POST', '/auth/refresh', { body: { refreshToken: first.refreshToken } }), 401, 'unauthorized');
    // The reuse revoked the newer token of the same chain too.
    assertError(await api(base, 'POST', '/auth/refresh', { body: { refreshToken: second.body.refreshToken } }), 401, 'unauthorized');
  });

  it('expires access tokens when their exp passes; refresh recovers', async () => {
    const short = await startServer(['--access-ttl-ms', String(SHORT_TTL_MS)]);
    try {
      const s = await login(short.base);
      assert.ok(claims(s.accessToken).exp <= Math.ceil((Date.now() + SHORT_TTL_MS) / 1000));
      assert.equal((await api(short.base, 'GET', '/wallet/balance', { token: s.accessToken })).status, 200);
      const deadline = Date.now() + 3000;
      let r;
      do {
        await new Promise((res) => setTimeout(res, 100));
        r = await api(short.base, 'GET', '/wallet/balance', { token: s.accessToken });
      } while (r.status === 200 && Date.now() < deadline);
      assertError(r, 401, 'unauthorized');
      assert.ok(Date.now() >= claims(s.accessToken).exp * 1000, 'refused before its exp');
      const fresh = await api(short.base, 'POST', '/auth/refresh', { body: { refreshToken: s.refreshToken } });
      assert.equal((await api(short.base, 'GET', '/wallet/balance', { token: fresh.body.accessToken })).status, 200);
    } finally {
      await short.stop();
    }
  });

  it('expires every access token on the control endpoint', async () => {
    const s = await login(base);
    assert.equal((await api(base, 'POST', '/__control/expire-tokens')).status, 200);
    assertError(await api(base, 'GET', '/wallet/balance', { token: s.accessToken }), 401, 'unauthorized');
    const fresh = await api(base, 'POST', '/auth/refresh', { body: { refreshToken: s.refreshToken } });
    assert.equal((await api(base, 'GET', '/wallet/balance', { token: fresh.body.accessToken })).status, 200);
  });

  it('validates registration field by field', async () => {
    const r = await api(base, 'POST', '/auth/register', { body: { username: 'x', password: 'short', birthdate: '2020-01-01' } });
    assertError(r, 400, 'validation_error');
    assert.deepEqual(Object.keys(r.body.issues.fieldErrors).sort(), ['birthdate', 'password', 'username']);
    assert.deepEqual(r.body.issues.formErrors, []);
    const taken = await api(base, 'POST', '/auth/register', { body: { username: 'player1', password: 'password-1', birthdate: '1990-01-01' } });
    assert.ok(taken.body.issues.fieldErrors.username);
  });

  it('resets a password, revoking the sessions; logout revokes one', async () => {
    const p = await newPlayer(base, 'reset');
    await login(base, p.username, 'password-1');
    assert.equal((await api(base, 'POST', '/auth/forgot-password', { body: { identifier: p.username } })).body.message.length > 0, true);
    const code = await api(base, 'GET', `/__control/reset-token?username=${p.username}`);
    const reset = await api(base, 'POST', '/auth/reset-password', { body: { token: code.body.token, password: 'password-2' } });
    assert.equal(reset.status, 200);
    assert.equal(reset.body.sessionsRevoked, 2);
    assertError(await api(base, 'POST', '/auth/refresh', { body: { refreshToken: p.refreshToken } }), 401, 'unauthorized');
    assertError(await api(base, 'GET', '/wallet/balance', { token: p.accessToken }), 401, 'unauthorized');
    const s = await login(base, p.username, 'password-2');
    assert.equal((await api(base, 'POST', '/auth/logout', { body: { refreshToken: s.refreshToken } })).status, 204);
    assertError(await api(base, 'POST', '/auth/refresh', { body: { refreshToken: s.refreshToken } }), 401, 'unauthorized');
  });

  it('refuses a closed account with account_inactive, also on refresh', async () => {
    const p = await newPlayer(base, 'closed');
    await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', active: false } });
    assertError(await api(base, 'POST', '/auth/refresh', { body: { refreshToken: p.refreshToken } }), 403, 'account_inactive');
    assertError(await api(base, 'POST', '/auth/login', { body: { username: p.username, password: 'password-1' } }), 403, 'account_inactive');
  });
});

describe('games', () => {
  it('lists the catalogue with kinds, stakes and levels', async () => {
    const r = await api(base, 'GET', '/games');
    const bySlug = Object.fromEntries(r.body.games.map((g) => [g.slug, g]));
    assert.equal(bySlug.crash.kind, 'round');
    assert.equal(bySlug.old_slots.enabled, false);
    assert.match(bySlug.dice.minStake, FOUR_DECIMALS);
    assert.ok(bySlug.rummy.levels.length > 0 && bySlug.fish_shooting.levels[0].bulletCost);
  });

  it('plays an instant bet and reads it back and in the history', async () => {
    const p = await newPlayer(base, 'dice');
    const bet = await api(base, 'POST', '/games/dice/bet', { token: p.accessToken, body: { stake: '10.0000', selection: { target: 50 } } });
    assert.equal(bet.status, 200);
    assert.equal('roundId' in bet.body, false);
    assert.ok(['won', 'lost'].includes(bet.body.status));
    for (const k of ['stake', 'payout', 'balance']) assert.match(bet.body[k], FOUR_DECIMALS, k);
    const expected = bet.body.status === 'won' ? '1009.8000' : '990.0000';
    assert.equal(bet.body.balance, expected);
    const read = await api(base, 'GET', `/games/dice/bets/${bet.body.betId}`, { token: p.accessToken });
    assert.equal(read.body.status, bet.body.status);
    const hist = await api(base, 'GET', '/games/dice/history?limit=20', { token: p.accessToken });
    assert.equal(hist.body.bets.length, 1);
    assert.match(hist.body.bets[0].settledAt, ISO_TIME);
    assert.equal(hist.body.nextBefore, undefined);
  });

  it('steps a stepwise bet until it settles', async () => {
    const p = await newPlayer(base, 'mines');
    const bet = (await api(base, 'POST', '/games/mines/bet', { token: p.accessToken, body: { stake: '10.0000', selection: { mines: 3 } } })).body;
    assert.equal(bet.status, 'open');
    assert.equal(bet.nMax, bet.ladder.length, 'ten rupees never reach the win cap');
    let state = bet;
    for (let tile = 0; state.status === 'open' && tile < 25; tile++) {
      state = (await api(base, 'POST', '/games/mines/action', { token: p.accessToken, body: { betId: bet.betId, action: { type: 'reveal', tile } } })).body;
    }
    assert.ok(['won', 'lost'].includes(state.status), JSON.stringify(state));
    assertError(await api(base, 'POST', '/games/mines/action', { token: p.accessToken, body: { betId: bet.betId, action: { type: 'cashout' } } }), 409, 'invalid_state');
  });

  it('refuses bad bets with the matching wire codes', async () => {
    const p = await newPlayer(base, 'refuse');
    const t = p.accessToken;
    await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', balance: '5.0000' } });
    const cases = [
      ['stake not an amount', 'dice', { stake: 'ten' }, 400, 'validation_error'],
      ['stake below the minimum', 'dice', { stake: '0.0100' }, 400, 'validation_error'],
      ['more than the balance', 'dice', { stake: '10.0000' }, 402, 'insufficient_funds'],
      ['not an object', 'dice', [1], 400, 'validation_error'],
      ['disabled game', 'old_slots', { stake: '1.0000' }, 409, 'game_unavailable'],
      ['unknown game', 'nope', { stake: '1.0000' }, 404, 'not_found'],
    ];
    for (const [why, slug, body, status, code] of cases) {
      const r = await api(base, 'POST', `/games/${slug}/bet`, { token: t, body });
      assert.equal(r.body.error, code, why);
      assertError(r, status, code);
    }
    const refused = await api(base, 'POST', '/games/dice/bet', { token: t, body: { stake: '10.0000' } });
    assert.equal(refused.body.details.balance, '5.0000');
    assert.equal((await api(base, 'GET', '/wallet/balance', { token: t })).body.balance, '5.0000');
  });

  it('takes a round bet only while the round is open', async () => {
    const p = await newPlayer(base, 'round');
    let r;
    const deadline = Date.now() + 5000;
    do {
      r = await api(base, 'POST', '/games/crash/bet', { token: p.accessToken, body: { stake: '5.0000' } });
      if (r.status === 409) await new Promise((res) => setTimeout(res, 100));
    } while (r.status === 409 && Date.now() < deadline);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(typeof r.body.roundId, 'number');
    assert.match(r.body.locksAt, ISO_TIME);
    assert.equal(typeof r.body.locksInMs, 'number');
    const stale = await api(base, 'POST', '/games/crash/bet', { token: p.accessToken, body: { stake: '5.0000', roundId: r.body.roundId - 1 } });
    assertError(stale, 409, 'invalid_state');
    const read = await api(base, 'GET', `/games/crash/bets/${r.body.betId}`, { token: p.accessToken });
    assert.equal(read.body.roundId, r.body.roundId);
  });
});

describe('families', () => {
  // Every read the client makes answers 2xx with the members its readers look up.
  const READS = [
    ['/wallet/balance', ['balance', 'currency', 'accounts']],
    ['/wallet/statement?limit=5', ['currency', 'entries']],
    ['/deposits/methods', ['methods']],
    ['/deposits/history?limit=25', ['deposits']],
    ['/withdrawals/history?limit=25', ['withdrawals']],
    ['/games/crash/prices', ['prices']],
    ['/fairness/chains/crash', ['commitment', 'chainId', 'length', 'nextIndex']],
    ['/fairness/seeds', ['configured', 'serverSeedHash', 'clientSeed', 'nonce']],
    ['/feed/wins', ['wins']],
    ['/support/tickets', ['tickets']],
    ['/promos', ['campaigns']],
    ['/promos/bonuses', ['bonuses']],
    ['/vip/me', ['tier', 'name', 'xp', 'nextTier', 'unclaimedRakeback']],
    ['/referrals/me', ['code', 'link', 'referees', 'accrual', 'pendingReview']],
    ['/races', ['open', 'recent']],
    ['/races/1/leaderboard', ['race', 'live', 'entries']],
    ['/fantasy/meta', ['picksRule', 'teams', 'format', 'scoring']],
    ['/fantasy/fixtures', ['upcoming', 'recent']],
    ['/fantasy/fixtures/1', ['fixture', 'contests']],
    ['/fantasy/entries', ['entries']],
    ['/fantasy/contests/1/leaderboard', ['contest', 'fixture', 'entries', 'mine']],
    ['/markets', ['markets']],
    ['/markets/1', ['market', 'yourOrders']],
  ];

  it('answers every read with its members', async () => {
    const s = await login(base);
    for (const [path, keys] of READS) {
      const r = await api(base, 'GET', path, { token: s.accessToken });
      assert.equal(r.status, 200, `${path}: ${JSON.stringify(r.body)}`);
      for (const k of keys) assert.ok(k in r.body, `${path} lacks ${k}`);
    }
  });

  it('runs the money flows: deposit with UTR, withdrawal, ticket, order, entry, promo', async () => {
    const p = await newPlayer(base, 'flows');
    const t = p.accessToken;
    const dep = await api(base, 'POST', '/deposits', { token: t, body: { amount: '500.0000', kind: 'upi', currency: 'INR' } });
    assert.equal(dep.status, 201);
    assertError(await api(base, 'POST', `/deposits/${dep.body.depositId}/utr`, { token: t, body: { utr: '12' } }), 400, 'validation_error');
    const claimed = await api(base, 'POST', `/deposits/${dep.body.depositId}/utr`, { token: t, body: { utr: '123456789012' } });
    assert.equal(claimed.body.status, 'credited');
    assert.equal((await api(base, 'GET', '/wallet/balance', { token: t })).body.balance, '1500.0000');

    const wd = await api(base, 'POST', '/withdrawals', { token: t, body: { amount: '100.0000', destination: { kind: 'bank', accountNumber: '1', ifsc: 'X', name: 'N' } } });
    assert.equal(wd.status, 201);
    assert.deepEqual([wd.body.fee, wd.body.netAmount, wd.body.balance], ['1.0000', '99.0000', '1400.0000']);
    assertError(await api(base, 'POST', '/withdrawals', { token: t, body: { amount: '1.0000', destination: { kind: 'card' } } }), 400, 'validation_error');
    assertError(await api(base, 'POST', '/withdrawals', { token: t, body: { amount: '99999.0000', destination: { kind: 'upi', vpa: 'a@b' } } }), 402, 'insufficient_funds');

    const ticket = await api(base, 'POST', '/support/tickets', { token: t, body: { subject: 'Help', body: 'My deposit' } });
    assert.equal(ticket.status, 201);
    const replied = await api(base, 'POST', `/support/tickets/${ticket.body.id}/messages`, { token: t, body: { body: 'Any news?' } });
    assert.equal(replied.body.messages.length, 3);

    const order = await api(base, 'POST', '/markets/1/orders', { token: t, body: { side: 'a', stake: '10.0000' } });
    assert.equal(order.status, 201);
    assert.equal(order.body.currency, 'INR');
    assertError(await api(base, 'POST', '/markets/1/orders', { token: t, body: { side: 'c', stake: '10.0000' } }), 400, 'validation_error');

    const picks = ['mum_1', 'mum_2', 'che_1', 'che_2', 'che_3'];
    const entry = await api(base, 'POST', '/fantasy/contests/1/entries', { token: t, body: { picks, captain: 'mum_1' } });
    assert.equal(entry.status, 201, JSON.stringify(entry.body));
    assertError(await api(base, 'POST', '/fantasy/contests/1/entries', { token: t, body: { picks: ['mum_1'], captain: 'x' } }), 400, 'validation_error');

    const promo = await api(base, 'POST', '/promos/redeem', { token: t, body: { code: 'WELCOME100' } });
    assert.equal(promo.body.grant.amount, '100.0000');
    assertError(await api(base, 'POST', '/promos/redeem', { token: t, body: { code: 'WELCOME100' } }), 409, 'promo_already_redeemed');
  });

  it('serves demo play with the demo marker and text bet ids', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    assert.equal(open.status, 201);
    assert.deepEqual([open.body.demo, open.body.realMoney], [true, false]);
    const headers = { 'x-demo-session': open.body.sessionId };
    const bet = await api(base, 'POST', '/demo/games/mines/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(typeof bet.body.betId, 'string');
    assert.equal(bet.body.demo, true);
    const step = await api(base, 'POST', '/demo/games/mines/action', { headers, body: { betId: bet.body.betId, action: { type: 'reveal', tile: 3 } } });
    assert.equal(step.status, 200);
    assert.equal((await api(base, 'GET', `/demo/games/mines/bets/${bet.body.betId}`, { headers })).body.betId, bet.body.betId);
    assert.equal((await api(base, 'GET', '/demo/bets', { headers })).body.bets.length, 1);
    assertError(await api(base, 'GET', '/demo/session', { headers: { 'x-demo-session': 'nope' } }), 410, 'demo_session_expired');
    assertError(await api(base, 'POST', '/demo/games/crash/bet', { headers, body: { stake: '1.0000' } }), 409, 'game_unavailable');
  });

  it('injects REST faults once and then answers normally', async () => {
    await api(base, 'POST', '/__control/fault', { body: { method: 'GET', path: '/feed/wins', status: 503 } });
    assertError(await api(base, 'GET', '/feed/wins'), 503, 'injected_fault');
    assert.equal((await api(base, 'GET', '/feed/wins')).status, 200);
    assertError(await api(base, 'GET', '/no/such/path'), 404, 'not_found');
  });
});

describe('restart', () => {
  it('keeps players and tokens across a restart on the same port; a client reconnects', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'zorvan-dev-'));
    const file = join(dir, 'state.json');
    let socket;
    try {
      const first = await startServer(['--state-file', file]);
      const p = await newPlayer(first.base, 'keep');
      await api(first.base, 'POST', '/games/dice/bet', { token: p.accessToken, body: { stake: '10.0000' } });
      const balance = (await api(first.base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
      socket = await connected(connect(first.base, '/rt', p.accessToken, { reconnection: true, reconnectionDelay: 50, reconnectionDelayMax: 100 }));
      const lost = nextEvent(socket, 'disconnect', 2000);
      assert.equal(await first.stop(), 0);
      await lost;

      const second = await startServer(['--state-file', file, '--port', String(first.port)]);
      try {
        await nextEvent(socket.io, 'reconnect', 3000);
        assert.equal((await api(second.base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance, balance);
        const refreshed = await api(second.base, 'POST', '/auth/refresh', { body: { refreshToken: p.refreshToken } });
        assert.equal(refreshed.status, 200);
        await login(second.base, p.username, 'password-1');
      } finally {
        socket.close();
        await second.stop();
      }
    } finally {
      socket?.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
