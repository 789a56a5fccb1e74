// The lottery: the draw from the round's seed, what each ticket kind pays, ticket validation, the
// cap on one ticket's prize and on a draw's stakes, and whole draws over "/rt": a player's tickets
// settle at the rules' payouts, a part return pays part of the stake, the seed's hash is in the
// opening and the seed in the public settlement, and the proof replays to the drawn digits.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { createHash } from 'node:crypto';

import { PAYS, checkStake, dealOf, orderingsOf, paysOf, readScriptedDeal, readSelection } from '../lib/games/lottery.js';
import { lotteryDraw } from '../public/fair/lottery.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'lottery', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;
const draw = (text) => ({ digits: text.split('').map(Number), result: text });

describe('lottery rules', () => {
  it('draws each digit from its own float, every digit reachable at both ends', () => {
    assert.deepEqual(lotteryDraw(() => 0), { digits: [0, 0, 0, 0], result: '0000' });
    assert.deepEqual(lotteryDraw(() => 0.999999999), { digits: [9, 9, 9, 9], result: '9999' });
    assert.deepEqual(lotteryDraw((i) => [0.05, 0.35, 0.75, 0.15][i]).digits, [0, 3, 7, 1]);
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), dealOf(41, 'ab'.repeat(32)));
  });

  const CASES = [
    { why: 'a four-digit ticket on all four', sel: { type: 'ticket4', digits: '0371' }, o: '0371', pays: PAYS.ticket4[4] },
    { why: 'a four-digit ticket on the last three', sel: { type: 'ticket4', digits: '9371' }, o: '0371', pays: PAYS.ticket4[3] },
    { why: 'a four-digit ticket on the last two', sel: { type: 'ticket4', digits: '9971' }, o: '0371', pays: PAYS.ticket4[2] },
    { why: 'a four-digit ticket on the last digit gives part back', sel: { type: 'ticket4', digits: '9991' }, o: '0371', pays: 50 },
    { why: 'a four-digit ticket matching only the first digits loses', sel: { type: 'ticket4', digits: '0370' }, o: '0371', pays: 0 },
    { why: 'a straight matches a suffix', sel: { type: 'straight', length: 2, digits: '03' }, o: '5903', pays: PAYS.straight[2] },
    { why: 'a straight out of order loses', sel: { type: 'straight', length: 2, digits: '30' }, o: '5903', pays: 0 },
    { why: 'a box in any order', sel: { type: 'box4', digits: '1123' }, o: '3121', pays: PAYS.box4[12] },
    { why: 'a box with other digits loses', sel: { type: 'box4', digits: '1123' }, o: '3122', pays: 0 },
    { why: 'odd on an odd last digit', sel: { type: 'parity', value: 'odd' }, o: '0001', pays: 190 },
    { why: 'even on an odd last digit', sel: { type: 'parity', value: 'even' }, o: '0001', pays: 0 },
    { why: 'low takes 4', sel: { type: 'range', value: 'low' }, o: '0004', pays: 190 },
    { why: 'high takes 5', sel: { type: 'range', value: 'high' }, o: '0005', pays: 190 },
  ];
  for (const c of CASES) {
    it(`pays ${c.why}`, () => assert.equal(paysOf(c.sel, draw(c.o)), c.pays));
  }

  it('counts box orderings by pattern', () => {
    assert.deepEqual(['0123', '1123', '1122', '1112', '7777'].map(orderingsOf), [24, 12, 6, 4, 1]);
  });

  it('refuses tickets that are not on the menu', () => {
    for (const sel of [null, 'ticket4', { type: 'ticket4', digits: '123' }, { type: 'ticket4', digits: 'abcd' }, { type: 'straight', length: 5, digits: '12345' },
      { type: 'straight', length: 2, digits: '123' }, { type: 'parity', value: 'low' }, { type: 'range', value: 'odd' }, { type: 'keno' }]) {
      assert.throws(() => readSelection(sel), (e) => e.code === 'invalid_selection', JSON.stringify(sel));
    }
  });

  it('caps one ticket\'s prize and names the stake it takes', () => {
    const straight4 = { type: 'straight', length: 4, digits: '1234' };
    assert.doesNotThrow(() => checkStake(straight4, 1_111_100n));
    assert.throws(() => checkStake(straight4, 1_111_200n), (e) => e.code === 'stake_out_of_range' && /at most 111\.11/.test(e.message));
    assert.doesNotThrow(() => checkStake({ type: 'parity', value: 'odd' }, 500_000_000n));
  });

  it('reads a scripted draw of four digits only', () => {
    assert.deepEqual(readScriptedDeal({ digits: [0, 3, 7, 1] }), draw('0371'));
    for (const bad of [null, {}, { digits: [1, 2, 3] }, { digits: [1, 2, 3, 10] }, { digits: [1, 2, 3, 1.5] }]) assert.equal(readScriptedDeal(bad), null);
  });
});

describe('lottery draws', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('settles a win, a part return and a loss at the rules and publishes the seed it committed to', async () => {
    const player = await newPlayer(server.base, 'lt');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lottery' })).ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'lottery');
    const set = await api(server.base, 'POST', '/__control/lottery', { body: { nextDeal: { digits: [5, 9, 0, 3] } } });
    assert.equal(set.status, 200, JSON.stringify(set.body));
    assert.match(open.fairness.seedHash, /^[0-9a-f]{64}$/);
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/lottery/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const tickets = [
      { type: 'straight', length: 2, digits: '03' },
      { type: 'ticket4', digits: '1113' },
      { type: 'box4', digits: '1234' },
    ];
    for (const selection of tickets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place({ type: 'box4', digits: '12' })).body.error, 'invalid_selection');
    assert.equal((await place({ type: 'parity', value: 'odd' }, '5.0000')).status, 400, 'below the draw minimum');
    assert.equal((await place({ type: 'straight', length: 4, digits: '0000' }, '200.0000')).body.error, 'stake_out_of_range');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.deepEqual(drawn.outcome, draw('5903'), 'the scripted draw');
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, tickets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), JSON.stringify(bet.selection));
    }
    assert.deepEqual(mine.bets.map((b) => b.payout), ['1900.0000', '10.0000', '0.0000'], 'a win, a part return, a loss');
    const proof = await api(server.base, 'GET', `/games/lottery/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.equal(createHash('sha256').update(proof.body.serverSeed).digest('hex'), open.fairness.seedHash);
    s.close();
  });

  it('draws from the seed when nothing is scripted, as the proof replays', async () => {
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lottery' });
    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'lottery');
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === drawn.roundId);
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > drawn.roundId);
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    assert.deepEqual(dealOf(next.roundId, settled.fairness.serverSeed), next.outcome);
    s.close();
  });

  it('answers a held ticket only after the next draw opened, the stake taken on its own draw', async () => {
    const player = await newPlayer(server.base, 'ltlate');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lottery' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'lottery');
    const held = await api(server.base, 'POST', '/__control/round-table', { body: { slug: 'lottery', holdBetAck: true } });
    assert.equal(held.body.holdBetAck, true);
    const nextOpen = nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
    const placed = await api(server.base, 'POST', '/games/lottery/bet', {
      token: player.accessToken, body: { stake: '10.0000', selection: { type: 'parity', value: 'odd' }, roundId: open.roundId },
    });
    assert.equal(placed.status, 200, JSON.stringify(placed.body));
    assert.equal(placed.body.roundId, open.roundId, 'the answer names the draw it was taken on');
    const opened = await nextOpen;
    assert.ok(opened.roundId > open.roundId, 'the next draw opened before the answer came');
    s.close();
  });

  it('caps one player\'s tickets on a draw at 150000 together', async () => {
    const player = await newPlayer(server.base, 'ltcap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lottery' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'lottery');
    const place = (stake) =>
      api(server.base, 'POST', '/games/lottery/bet', { token: player.accessToken, body: { stake, selection: { type: 'parity', value: 'odd' }, roundId: open.roundId } });
    for (let i = 0; i < 3; i++) assert.equal((await place('50000.0000')).status, 200);
    const over = await place('10.0000');
    assert.equal(over.body.error, 'stake_out_of_range');
    assert.match(over.body.message, /One draw takes at most 150000\.00/);
    s.close();
  });

  it('fills the draw with bots\' tickets', async () => {
    const s = connect(server.base, '/rt');
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lottery' });
    const bet = await nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'lottery');
    assert.ok(bet.betCount >= 1);
    s.close();
  });
});
