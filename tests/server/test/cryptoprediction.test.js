// Crypto up-or-down: the tape from the round's seed (a void now and then), what each side pays on
// every kind of round, selection and cap checks, and whole rounds over "/rt": a scripted win, a
// void round's stakes back, a bet answered only after the next round opened, and the published
// proof replaying to the drawn prices.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { SOURCES, drawOf, paysOf, readScriptedDeal, readSelection, tapeOf } from '../lib/games/cryptoprediction.js';
import { CRYPTO_TICK_CENTS } from '../public/fair/crypto.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const SLUG = 'crypto_prediction';
const ROUND_ARGS = ['--round-slugs', SLUG, '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;
const SEED = 'ab'.repeat(32);
const cents = (text) => Math.round(Number(text) * 100);

describe('crypto up-or-down rules', () => {
  it('pays the side the price took 1.95 and returns every stake on a flat or void round', () => {
    const rows = [
      [{ status: 'resolved', direction: 'up' }, 195, 0],
      [{ status: 'resolved', direction: 'down' }, 0, 195],
      [{ status: 'resolved', direction: 'flat' }, 100, 100],
      [{ status: 'void', direction: null }, 100, 100],
    ];
    for (const [outcome, up, down] of rows) {
      assert.equal(paysOf('up', outcome), up, JSON.stringify(outcome));
      assert.equal(paysOf('down', outcome), down, JSON.stringify(outcome));
    }
  });

  it('takes only up or down', () => {
    assert.equal(readSelection('up'), 'up');
    for (const bad of ['UP', 'flat', '', null, { side: 'up' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', JSON.stringify(bad));
    }
  });

  it('walks the seeded tape: prices in whole cents, the direction their sign, a void now and then', () => {
    const seen = { up: 0, down: 0, flat: 0, void: 0 };
    for (let id = 1; id <= 2000; id++) {
      const tape = tapeOf(id, SEED);
      if (tape.status === 'void') {
        seen.void += 1;
        assert.equal(tape.anchorPrice, null);
        assert.equal(tape.direction, null);
        continue;
      }
      assert.match(tape.anchorPrice, /^\d+\.\d{2}$/);
      assert.match(tape.settlePrice, /^\d+\.\d{2}$/);
      const moved = cents(tape.settlePrice) - cents(tape.anchorPrice);
      assert.ok(moved % CRYPTO_TICK_CENTS === 0, `${moved} is whole ticks`);
      assert.equal(tape.direction, moved > 0 ? 'up' : moved < 0 ? 'down' : 'flat');
      seen[tape.direction] += 1;
    }
    assert.deepEqual(tapeOf(7, SEED), tapeOf(7, SEED), 'the same seed walks the same tape');
    for (const kind of ['up', 'down', 'flat', 'void']) assert.ok(seen[kind] > 0, kind);
    assert.ok(seen.void < 150, `voids are rare: ${seen.void}`);
  });

  it('reads the anchor at the lock and the settlement at the draw, scripted or seeded', () => {
    const r = { id: 3, serverSeed: SEED, locksAt: 1_000_000, drawsAt: 1_010_000 };
    const seeded = drawOf(r, null);
    assert.deepEqual(seeded, { ...tapeOf(3, SEED), anchorAt: 1_000_000, settleAt: 1_010_000, sources: SOURCES });
    const down = drawOf(r, readScriptedDeal({ direction: 'down' }));
    assert.equal(down.direction, 'down');
    assert.ok(cents(down.settlePrice) < cents(down.anchorPrice));
    assert.equal(drawOf(r, readScriptedDeal({ direction: 'void' })).status, 'void');
    assert.equal(readScriptedDeal({ direction: 'sideways' }), null);
  });
});

describe('crypto up-or-down rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  const join = async (name) => {
    const player = await newPlayer(server.base, name);
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: SLUG });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === SLUG);
    const place = (selection, stake = '100.0000', roundId = open.roundId) =>
      api(server.base, 'POST', `/games/${SLUG}/bet`, { token: player.accessToken, body: { stake, selection, roundId } });
    return { player, s, open, place };
  };
  const pin = (direction) => api(server.base, 'POST', '/__control/crypto-prediction', { body: { nextDeal: { direction } } });

  it('settles a scripted rise: up pays 195 on 100, down loses, and the proof replays the seeded rounds', async () => {
    const { s, open, place } = await join('cpwin');
    // Pinned while the round is open: its draw takes it.
    assert.equal((await pin('up')).status, 200);
    for (const side of ['up', 'down']) assert.equal((await place(side)).status, 200);
    assert.equal((await place('flat')).body.error, 'invalid_selection');
    assert.equal((await place('up', '5.0000')).status, 400, 'below the minimum');
    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.direction, 'up');
    assert.equal(drawn.outcome.anchorAt, Date.parse(open.locksAt));
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.deepEqual(mine.bets.map((b) => [b.selection, b.payout]), [['up', '195.0000'], ['down', '0.0000']]);

    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/${SLUG}/rounds/${next.roundId}/fairness`);
    assert.equal(proof.status, 200);
    const { anchorAt, settleAt, sources, ...tape } = next.outcome;
    assert.deepEqual(tapeOf(next.roundId, proof.body.serverSeed), tape, 'the unscripted round is its seed\'s');
    assert.deepEqual(sources, SOURCES);
    assert.ok(settleAt > anchorAt);
    s.close();
  });

  it('returns every stake of a void round', async () => {
    const { s, open, place } = await join('cpvoid');
    assert.equal((await pin('void')).status, 200);
    assert.equal((await place('down', '40.0000')).status, 200);
    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.status, 'void');
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets[0].payout, '40.0000');
    assert.equal(mine.balance, '200000.0000');
    s.close();
  });

  it('caps one player\'s bets on a round at 150000 across both sides', async () => {
    const { s, place } = await join('cpcap');
    for (const side of ['up', 'down', 'up']) assert.equal((await place(side, '50000.0000')).status, 200);
    const over = await place('down', '10.0000');
    assert.equal(over.status, 400);
    assert.equal(over.body.error, 'stake_out_of_range');
    assert.equal((await place('up', '10.0000', 999999)).body.error, 'invalid_state', 'another round id');
    s.close();
  });

  it('answers a held bet only once the next round has opened, still naming its own round', async () => {
    const { s, open, place } = await join('cplate');
    const held = await api(server.base, 'POST', '/__control/round-table', { body: { slug: SLUG, holdBetAck: true } });
    assert.equal(held.body.holdBetAck, true);
    const answer = place('up');
    const reopened = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
    const r = await answer;
    assert.equal(r.status, 200);
    assert.equal(r.body.roundId, open.roundId);
    assert.ok(reopened.roundId > r.body.roundId);
    // Taken once: the next bet is answered while its round is still open.
    const locked = nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === reopened.roundId).then(() => 'locked first');
    const next = await Promise.race([place('up', '100.0000', reopened.roundId), locked]);
    assert.equal(next.status, 200, String(next));
    s.close();
  });

  it('answers one bet without its balance when a test asks, and the next one with it', async () => {
    const { s, place } = await join('cpnobal');
    const asked = await api(server.base, 'POST', '/__control/round-table', { body: { slug: SLUG, betAckWithoutBalance: true } });
    assert.equal(asked.body.betAckWithoutBalance, true);
    const bare = await place('up');
    assert.equal(bare.status, 200);
    assert.equal('balance' in bare.body, false);
    assert.ok(bare.body.betId > 0, 'the bet itself is booked');
    const full = await place('down');
    assert.equal(full.status, 200);
    assert.match(full.body.balance, /^\d+\.\d{4}$/);
    s.close();
  });
});
