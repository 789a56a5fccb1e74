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
  // What a payment app reads off the QR: the payee named as the screen names it, the amount in
  // rupees and paise, the currency and the deposit's own reference.
  it('carry a UPI link with the payee, the currency and the amount in two decimals', async () => {
    const p = await newPlayer(base, 'upi');
    for (const [amount, am] of [['500', '500.00'], ['250.5', '250.50'], ['1234.5600', '1234.56']]) {
      const dep = await api(base, 'POST', '/deposits', { token: p.accessToken, body: { amount, kind: 'upi', currency: 'INR' } });
      assert.equal(dep.status, 201, JSON.stringify(dep.body));
      const link = new URL(dep.body.qrPayload);
      assert.equal(link.protocol + link.host + link.pathname, 'upi:pay');
      assert.deepEqual(Object.fromEntries(link.searchParams),
        { pa: 'zorvan@dev', pn: dep.body.payeeName, am, cu: 'INR', tr: dep.body.reference });
      assert.equal(dep.body.payeeName, 'Zorvan Gaming');
    }
  });

  it('refuse a UPI amount in fractions of a paisa and open no deposit for it', async () => {
    const p = await newPlayer(base, 'upipaisa');
    const refused = await api(base, 'POST', '/deposits', { token: p.accessToken, body: { amount: '100.0050', kind: 'upi', currency: 'INR' } });
    assert.equal(refused.status, 400, JSON.stringify(refused.body));
    assert.ok(refused.body.issues.fieldErrors.amount, JSON.stringify(refused.body));
    const next = await api(base, 'POST', '/deposits', { token: p.accessToken, body: { amount: '100', kind: 'upi', currency: 'INR' } });
    const list = await api(base, 'GET', '/deposits/history', { token: p.accessToken });
    assert.equal(next.status, 201);
    assert.deepEqual((list.body.deposits ?? list.body.items ?? []).map((d) => d.depositId), [next.body.depositId]);
  });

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

describe('withdrawals', () => {
  const upi = { kind: 'upi', vpa: 'player@okbank' };
  const request = (p, amount, extra = {}) => api(base, 'POST', '/withdrawals',
    { token: p.accessToken, body: { amount, destination: upi, ...extra } });
  const balance = async (p, currency = 'INR') =>
    (await api(base, 'GET', `/wallet/balance?currency=${currency}`, { token: p.accessToken })).body.balance;

  it('take the amount at once and move on by the test control to each result', async () => {
    const p = await newPlayer(base, 'payout');
    const results = [];
    for (const status of ['approved', 'paid', 'rejected']) {
      const r = await request(p, '200.0000');
      assert.equal(r.status, 201, JSON.stringify(r.body));
      assert.deepEqual([r.body.status, r.body.fee, r.body.netAmount], ['requested', '2.0000', '198.0000']);
      const moved = await api(base, 'POST', '/__control/withdrawal', { body: { withdrawalId: r.body.withdrawalId, status } });
      assert.equal(moved.body.status, status);
      const view = (await api(base, 'GET', `/withdrawals/${r.body.withdrawalId}`, { token: p.accessToken })).body;
      results.push([view.status, typeof view.paidAt, view.destination.vpa]);
    }
    assert.deepEqual(results, [['approved', 'undefined', 'player@okbank'], ['paid', 'string', 'player@okbank'],
      ['rejected', 'undefined', 'player@okbank']]);
    // Two payouts left the wallet; the rejected one came back, and the statement says so.
    assert.equal(await balance(p), '600.0000');
    const lines = (await api(base, 'GET', '/wallet/statement', { token: p.accessToken })).body.entries;
    assert.deepEqual(lines.slice(0, 2).map((e) => [e.kind, e.amount, e.balanceAfter]),
      [['refund', '200.0000', '600.0000'], ['withdrawal', '-200.0000', '400.0000']]);
  });

  it('push the balance when a payout leaves and when a rejected one comes back, in its own currency', async () => {
    const p = await playerWith({ EUR: '500.0000' });
    const socket = connect(base, '/rt', p.accessToken);
    await connected(socket);
    try {
      const pushes = [];
      for (const [currency, status] of [['INR', 'rejected'], ['EUR', 'rejected']]) {
        const left = nextEvent(socket, 'balance.changed');
        const r = await request(p, '200.0000', { currency });
        assert.equal(r.status, 201, JSON.stringify(r.body));
        pushes.push(await left);
        const back = nextEvent(socket, 'balance.changed');
        await api(base, 'POST', '/__control/withdrawal', { body: { withdrawalId: r.body.withdrawalId, status } });
        pushes.push(await back);
      }
      assert.deepEqual(pushes.map((e) => [e.userId, e.currency, e.balance, e.delta, e.reason]), [
        [p.userId, 'INR', '800.0000', '-200.0000', 'withdrawal'],
        [p.userId, 'INR', '1000.0000', '200.0000', 'withdrawal_rejected'],
        [p.userId, 'EUR', '300.0000', '-200.0000', 'withdrawal'],
        [p.userId, 'EUR', '500.0000', '200.0000', 'withdrawal_rejected'],
      ]);
    } finally {
      socket.close();
    }
  });

  it('refuse a closed payout and unknown moves', async () => {
    const p = await newPlayer(base, 'payout');
    const id = (await request(p, '150.0000')).body.withdrawalId;
    assert.equal((await api(base, 'POST', '/__control/withdrawal', { body: { withdrawalId: id, status: 'requested' } })).status, 400);
    assert.equal((await api(base, 'POST', '/__control/withdrawal', { body: { withdrawalId: id, status: 'rejected' } })).status, 200);
    const again = await api(base, 'POST', '/__control/withdrawal', { body: { withdrawalId: id, status: 'rejected' } });
    assert.equal(again.status, 409);
    assert.equal(await balance(p), '1000.0000');
    assert.equal((await api(base, 'POST', '/__control/withdrawal', { body: { withdrawalId: 999999, status: 'paid' } })).status, 404);
  });

  it('hold each currency to its limits and name a broken destination', async () => {
    const p = await playerWith({ EUR: '50000.0000' });
    const limits = await api(base, 'GET', '/withdrawals/limits?currency=EUR', { token: p.accessToken });
    assert.deepEqual([limits.body.min, limits.body.max, limits.body.feeBps], ['10.0000', '10000.0000', 100]);
    const cases = [
      ['INR', '99.9999', 400, 'invalid_amount'],
      ['INR', '100.0000', 201, undefined],
      ['EUR', '9.9999', 400, 'invalid_amount'],
      ['EUR', '10000.0000', 201, undefined],
      ['EUR', '10000.0001', 400, 'invalid_amount'],
    ];
    for (const [currency, amount, status, error] of cases) {
      const r = await request(p, amount, { currency });
      assert.equal(r.status, status, `${currency} ${amount}: ${JSON.stringify(r.body)}`);
      assert.equal(r.body.error, error);
      if (error) assert.doesNotMatch(r.body.message, /destination/);
    }
    const broken = await api(base, 'POST', '/withdrawals',
      { token: p.accessToken, body: { amount: '200.0000', destination: { kind: 'bank', accountNumber: '123456' } } });
    assert.equal(broken.status, 400);
    assert.equal(broken.body.error, 'validation_error');
    assert.match(broken.body.message, /destination is missing ifsc, name/);
  });
});

describe('wallet histories', () => {
  it('page deposits, payouts and the statement newest first with a cursor to the next older page', async () => {
    const p = await newPlayer(base, 'pages');
    for (let i = 0; i < 5; i++) {
      await api(base, 'POST', '/deposits', { token: p.accessToken, body: { amount: '500.0000', kind: 'upi' } });
      await api(base, 'POST', '/withdrawals', { token: p.accessToken, body: { amount: '100.0000', destination: { kind: 'upi', vpa: 'p@bank' } } });
    }
    const walk = async (path, key, idOf) => {
      const pages = [];
      let before = null;
      do {
        const r = await api(base, 'GET', `${path}?limit=2${before ? `&before=${before}` : ''}`, { token: p.accessToken });
        assert.equal(r.status, 200, JSON.stringify(r.body));
        pages.push(r.body[key].map(idOf));
        before = r.body.nextBefore;
      } while (before !== null);
      return pages;
    };
    for (const [path, key, idOf] of [['/deposits/history', 'deposits', (d) => d.depositId],
      ['/withdrawals/history', 'withdrawals', (w) => w.withdrawalId],
      ['/wallet/statement', 'entries', (e) => e.id]]) {
      const pages = await walk(path, key, idOf);
      const ids = pages.flat();
      assert.equal(ids.length, 5, path);
      assert.deepEqual(pages.map((x) => x.length), [2, 2, 1], path);
      assert.deepEqual([...ids].sort((a, b) => b - a), ids, `${path} is newest first`);
    }
  });
});
