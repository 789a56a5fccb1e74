// What every round table's whole-round tests check the same way, shared by test/racing-kit.js
// and test/virtual-kit.js: a held bet answer booked on its own round, practice bets settled into
// the demo history with their round ids, and the bots' bets moving the round's count.

import assert from 'node:assert/strict';
import { it } from 'node:test';

import { formatMoney } from '../lib/money.js';
import { api, connect, connected, newPlayer, nextEvent } from './helpers.js';

export const ROUND_BOUND_MS = 8000;
export const STAKE = 20;
// Money as the server writes it, from a whole number of hundredths.
export const hundredthsMoney = (h) => formatMoney(BigInt(h) * 100n);

/** A socket on "/rt" subscribed to `slug` (a guest's without a token). */
export async function subscribed(base, slug, token) {
  const s = connect(base, '/rt', token);
  await connected(s);
  assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug })).ok, true);
  return s;
}

/** The next round of `slug` to open. */
export const freshOpen = (s, slug) => nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === slug);

/**
 * `server()`: the running server; `word`: what a round is called ("race", "match"); `selection`:
 * any bet on the board; `demo`: {pin: () => a promise pinning the next outcome, bets:
 * [{selection, pays}]}, `pays` the hundredths each bet returns on it, worked out by hand.
 */
export function tableChecks({ server, slug, word, selection, demo }) {
  it(`answers a held bet only after the next ${word} opened, the bet booked and settled on its own ${word}`, async () => {
    const { base } = server();
    const p = await newPlayer(base, `${slug}_held`);
    const s = await subscribed(base, slug, p.accessToken);
    const open = await freshOpen(s, slug);
    const set = await api(base, 'POST', '/__control/round-table', { body: { slug, holdBetAck: true } });
    assert.equal(set.body.holdBetAck, true);
    const settled = nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    const answer = await api(base, 'POST', `/games/${slug}/bet`, { token: p.accessToken, body: { stake: '20.0000', selection, roundId: open.roundId } });
    const now = (await api(base, 'GET', '/__control/status')).body.rounds[slug];
    assert.ok(now.roundId > open.roundId, `the answer came after the next ${word} opened`);
    assert.deepEqual([answer.status, answer.body.roundId], [200, open.roundId]);
    assert.deepEqual((await settled).bets.map((b) => b.betId), [answer.body.betId]);
    s.close();
  });

  it('settles practice bets into the demo history with their round ids', async () => {
    const { base } = server();
    const session = await api(base, 'POST', '/demo/session', { body: {} });
    assert.equal(session.status, 201);
    const headers = { 'x-demo-session': session.body.sessionId };
    const s = await subscribed(base, slug);
    const open = await freshOpen(s, slug);
    await demo.pin();
    const ids = [];
    for (const b of demo.bets) {
      const r = await api(base, 'POST', `/demo/games/${slug}/bet`, { headers, body: { stake: `${STAKE}.0000`, selection: b.selection } });
      assert.deepEqual([r.status, r.body.roundId], [200, open.roundId], JSON.stringify(r.body));
      ids.push(r.body.betId);
    }
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const rows = (await api(base, 'GET', '/demo/bets', { headers })).body.bets.filter((b) => b.gameSlug === slug);
    demo.bets.forEach((b, i) => {
      const row = rows.find((x) => x.betId === ids[i]);
      assert.deepEqual([row.roundId, row.status, row.payout, row.selection], [open.roundId, b.pays > 0 ? 'won' : 'lost', hundredthsMoney(STAKE * b.pays), b.selection],
        JSON.stringify(b.selection));
      assert.ok(row.settledAt, 'settled before the room hears of it');
    });
    s.close();
  });

  it(`lets the bots bet under names, each bet moving the ${word}'s count`, async () => {
    const { base } = server();
    const s = await subscribed(base, slug);
    const open = await freshOpen(s, slug);
    const counts = [];
    const onBet = (e) => {
      if (e.roundId !== open.roundId) return;
      assert.ok(e.displayName.length > 0 && e.userId === undefined, 'a bot, by name');
      counts.push(e.betCount);
    };
    s.on('round.bet', onBet);
    await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const late = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    s.off('round.bet', onBet);
    // --card-bots 4, the default, and no player bet on this round.
    assert.deepEqual(counts, [1, 2, 3, 4]);
    assert.equal(late.betCount, 4);
    assert.equal(late.bets.filter((b) => b.displayName.length > 0).length, 4);
    assert.equal(settled.betCount, 4);
    s.close();
  });
}
