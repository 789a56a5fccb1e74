import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

async function playerWith(wallets) {
  const p = await newPlayer(base, 'wallet');
  const r = await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', wallets } });
  assert.equal(r.status, 200, JSON.stringify(r.body));
  return p;
}

describe('wallet accounts', () => {
  it('holds an account per funded currency and reads each one by its code', async () => {
    const p = await playerWith({ USDT: '25.5000', EUR: '0.0000' });
    const all = await api(base, 'GET', '/wallet/balance', { token: p.accessToken });
    assert.equal(all.body.currency, 'INR');
    assert.deepEqual(all.body.accounts.map((a) => [a.currency, a.balance]),
      [['INR', '1000.0000'], ['USDT', '25.5000'], ['EUR', '0.0000']]);
    const usdt = await api(base, 'GET', '/wallet/balance?currency=USDT', { token: p.accessToken });
    assert.equal(usdt.body.balance, '25.5000');
    assert.equal(usdt.body.currency, 'USDT');
  });

  it('refuses wallets that are not codes with amounts', async () => {
    const p = await newPlayer(base, 'wallet');
    for (const wallets of [['USDT'], { usdt: '1.0000' }, { USDT: 'lots' }, { USDT: '-1.0000' }]) {
      const r = await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', wallets } });
      assert.equal(r.status, 400, JSON.stringify(wallets));
      assert.equal(r.body.error, 'validation_error');
    }
  });

  it('offers the rails of the asked currency with their limits', async () => {
    const p = await newPlayer(base, 'wallet');
    const inr = await api(base, 'GET', '/deposits/methods?currency=INR', { token: p.accessToken });
    assert.deepEqual(inr.body.methods.map((m) => [m.kind, m.available, m.min, m.max]), [
      ['upi', true, '100.0000', '100000.0000'],
      ['bank', true, '500.0000', '500000.0000'],
      ['wallet', false, '100.0000', '20000.0000'],
    ]);
    const usdt = await api(base, 'GET', '/deposits/methods?currency=USDT', { token: p.accessToken });
    assert.deepEqual(usdt.body.methods.map((m) => [m.kind, m.chain, m.confirmations]), [['crypto', 'tron', 20]]);
  });
});

describe('deposits', () => {
  it('stay pending until the test control credits them, which pushes the new balance once', async () => {
    const p = await newPlayer(base, 'deposit');
    const socket = connect(base, '/rt', p.accessToken);
    await connected(socket);
    try {
      const dep = await api(base, 'POST', '/deposits', { token: p.accessToken, body: { amount: '500.0000', kind: 'upi', currency: 'INR' } });
      assert.equal(dep.status, 201);
      assert.match(dep.body.qrPayload, /^upi:\/\/pay\?/);
      const id = dep.body.depositId;
      assert.equal((await api(base, 'GET', `/deposits/${id}`, { token: p.accessToken })).body.status, 'pending');

      const seen = await api(base, 'POST', '/__control/deposit', { body: { depositId: id, status: 'confirmed' } });
      assert.equal(seen.body.status, 'confirmed');
      assert.equal((await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance, '1000.0000');

      const pushed = nextEvent(socket, 'balance.changed');
      const credited = await api(base, 'POST', '/__control/deposit', { body: { depositId: id, status: 'credited' } });
      assert.equal(credited.body.status, 'credited');
      const push = await pushed;
      assert.equal(push.userId, p.userId);
      assert.equal(push.balance, '1500.0000');
      assert.equal(push.currency, 'INR');
      const view = await api(base, 'GET', `/deposits/${id}`, { token: p.accessToken });
      assert.equal(view.body.status, 'credited');
      assert.equal(typeof view.body.creditedAt, 'string');

      // A closed deposit moves no more, so it is never credited twice.
      const again = await api(base, 'POST', '/__control/deposit', { body: { depositId: id, status: 'credited' } });
      assert.equal(again.status, 409);
      assert.equal(again.body.error, 'invalid_state');
      assert.equal((await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance, '1500.0000');
    } finally {
      socket.close();
    }
  });

  it('expire or fail without touching the balance, and refuse unknown moves', async () => {
    const p = await newPlayer(base, 'deposit');
    const open = async () => (await api(base, 'POST', '/deposits', { token: p.accessToken, body: { amount: '600.0000', kind: 'bank' } })).body.depositId;
    for (const status of ['expired', 'failed']) {
      const id = await open();
      assert.equal((await api(base, 'POST', '/__control/deposit', { body: { depositId: id, status } })).body.status, status);
    }
    assert.equal((await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance, '1000.0000');
    const id = await open();
    assert.equal((await api(base, 'POST', '/__control/deposit', { body: { depositId: id, status: 'pending' } })).status, 400);
    assert.equal((await api(base, 'POST', '/__control/deposit', { body: { depositId: 999999, status: 'credited' } })).status, 404);
  });
});
