// Demo play's refusals: expired sessions, used-up credits and rate-limited opens, each forced
// through the control routes or the options, every answer carrying the demo marker.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, startServer } from './helpers.js';

const marker = (body) => [body.demo, body.realMoney];

async function openSession(base) {
  const open = await api(base, 'POST', '/demo/session', { body: {} });
  assert.equal(open.status, 201, JSON.stringify(open.body));
  return { 'x-demo-session': open.body.sessionId };
}

describe('demo refusals', () => {
  let server;
  before(async () => { server = await startServer(['--demo-session-limit', '3', '--demo-session-window-ms', '60000']); });
  after(async () => { await server.stop(); });

  it('names demo bets demo_bet_ and marks every answer, refusals too', async () => {
    await api(server.base, 'POST', '/__control/demo', { body: { resetOpens: true } });
    const headers = await openSession(server.base);
    const bet = await api(server.base, 'POST', '/demo/games/mines/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(bet.status, 200);
    assert.match(bet.body.betId, /^demo_bet_\d+$/);
    const missing = await api(server.base, 'GET', '/demo/games/mines/bets/demo_bet_999', { headers });
    assert.equal(missing.status, 404);
    assert.deepEqual(marker(missing.body), [true, false]);
  });

  it('expires the sessions on demand with 410 demo_session_expired', async () => {
    await api(server.base, 'POST', '/__control/demo', { body: { resetOpens: true } });
    const headers = await openSession(server.base);
    const control = await api(server.base, 'POST', '/__control/demo', { body: { expire: true } });
    assert.ok(control.body.ended >= 1);
    const bet = await api(server.base, 'POST', '/demo/games/mines/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(bet.status, 410);
    assert.equal(bet.body.error, 'demo_session_expired');
    assert.deepEqual(marker(bet.body), [true, false]);
  });

  it('runs out of credits with 402 demo_credits_exhausted until a top-up', async () => {
    await api(server.base, 'POST', '/__control/demo', { body: { resetOpens: true } });
    const headers = await openSession(server.base);
    await api(server.base, 'POST', '/__control/demo', { body: { credits: '5.0000' } });
    const bet = await api(server.base, 'POST', '/demo/games/mines/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(bet.status, 402);
    assert.equal(bet.body.error, 'demo_credits_exhausted');
    assert.equal(bet.body.details.credits, '5.0000');
    assert.deepEqual(marker(bet.body), [true, false]);
    const topUp = await api(server.base, 'POST', '/demo/session/topup', { headers, body: {} });
    assert.equal(topUp.body.credits.demoCredits, '1000.0000');
    const again = await api(server.base, 'POST', '/demo/games/mines/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(again.status, 200);
  });

  it('refuses opens past the per-address limit with 429 and retryAfterMs within the window', async () => {
    await api(server.base, 'POST', '/__control/demo', { body: { resetOpens: true } });
    for (let i = 0; i < 3; i += 1) await openSession(server.base);
    const refused = await api(server.base, 'POST', '/demo/session', { body: {} });
    assert.equal(refused.status, 429);
    assert.equal(refused.body.error, 'demo_rate_limited');
    assert.ok(refused.body.details.retryAfterMs > 0 && refused.body.details.retryAfterMs <= 60000);
    assert.deepEqual(marker(refused.body), [true, false]);
  });

  it('refuses the next opens on demand with the retryAfterMs asked for', async () => {
    await api(server.base, 'POST', '/__control/demo', { body: { resetOpens: true, refuseOpens: 1, retryAfterMs: 5000 } });
    const refused = await api(server.base, 'POST', '/demo/session', { body: {} });
    assert.equal(refused.status, 429);
    assert.equal(refused.body.details.retryAfterMs, 5000);
    await openSession(server.base);
  });

  it('checks its control values', async () => {
    const bad = await api(server.base, 'POST', '/__control/demo', { body: { credits: 'lots' } });
    assert.equal(bad.status, 400);
    const badCount = await api(server.base, 'POST', '/__control/demo', { body: { refuseOpens: -1 } });
    assert.equal(badCount.status, 400);
  });
});
