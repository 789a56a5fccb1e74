// What the one-shot games' route tests share: one server per file, a bet and the control, the
// balance and nonce a refusal must leave alone, and the verifier page's replay of a bet from the
// revealed seed.

import assert from 'node:assert/strict';
import { webcrypto } from 'node:crypto';
import { after, before, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { subtleHmac } from '../public/fair/stream.js';
import { recompute } from '../public/fair/verify.js';

const hmac = subtleHmac(webcrypto.subtle);

/** A server for the file's tests; `.base` once started. */
export function oneShotServer() {
  const s = { base: null };
  let server;
  before(async () => {
    server = await startServer(['--feed-bot-ms', '0']);
    s.base = server.base;
  });
  after(async () => {
    assert.equal(await server.stop(), 0);
  });
  return s;
}

export const control = (s, body) => api(s.base, 'POST', '/__control/one-shot', { body });
export const bet = (s, p, slug, body) => api(s.base, 'POST', `/games/${slug}/bet`, { token: p.accessToken, body });
export const balanceOf = async (s, p) => (await api(s.base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
export const nonceOf = async (s, p) => (await api(s.base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce;
export const player = (s) => newPlayer(s.base);

/** A demo session's headers. */
export async function demoHeaders(s) {
  const open = await api(s.base, 'POST', '/demo/session', { body: {} });
  return { 'x-demo-session': open.body.sessionId };
}

/** Places an unscripted bet, reveals the seed it was drawn under and answers the bet's reply with
 *  what the verifier page recomputes from that seed. */
export async function betAndReplay(s, slug, body) {
  const p = await player(s);
  const nonce = await nonceOf(s, p);
  const r = await bet(s, p, slug, body);
  assert.equal(r.status, 200, JSON.stringify(r.body));
  const { revealed } = (await api(s.base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
  assert.equal(r.body.fairness.nonce, nonce);
  const replay = await recompute(hmac, slug, { serverSeed: revealed.serverSeed, clientSeed: revealed.clientSeed, nonce });
  return { reply: r.body, replay };
}

/** One test per refusal [body, status, error, why]: refused, no stake taken, no nonce spent. */
export function refusalsSpendNothing(s, slug, cases) {
  for (const [body, status, error, why] of cases) {
    it(`refuses ${why} as ${error}, taking no stake and spending no nonce`, async () => {
      const p = await player(s);
      const [balance, nonce] = [await balanceOf(s, p), await nonceOf(s, p)];
      const r = await bet(s, p, slug, body);
      assert.equal(r.status, status, JSON.stringify(r.body));
      assert.equal(r.body.error, error);
      assert.equal(await balanceOf(s, p), balance);
      assert.equal(await nonceOf(s, p), nonce);
    });
  }
}
