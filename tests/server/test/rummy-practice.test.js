// Practice rummy over REST ("/demo/seated/tables") against a running server, and the seated
// tables' test controls (/__control/seats): a held acknowledgement and a refused leave.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

let server;
let base;
before(async () => {
  server = await startServer(['--table-hold-ms', '100', '--bot-turn-ms', '20', '--turn-ms', '5000']);
  base = server.base;
});
after(async () => {
  await server.stop();
});

async function session() {
  const opened = await api(base, 'POST', '/demo/session', { body: {} });
  assert.equal(opened.status, 201);
  return { 'x-demo-session': opened.body.sessionId };
}

const marked = (body) => body.demo === true && body.realMoney === false;

describe('practice rummy', () => {
  it('is listed for demo play while ludo and fish stay real money', async () => {
    const games = (await api(base, 'GET', '/demo/games')).body.games;
    const of = (slug) => games.find((g) => g.slug === slug);
    assert.equal(of('rummy').demo, true);
    assert.deepEqual([of('ludo').demo, of('fish_shooting').demo], [false, false]);
  });

  it('deals at the join from demo credits and plays bots up to the player turn', async () => {
    const headers = await session();
    const joined = await api(base, 'POST', '/demo/seated/tables', { headers, body: { gameSlug: 'rummy', level: 'low' } });
    assert.equal(joined.status, 200, JSON.stringify(joined.body));
    const b = joined.body;
    assert.ok(marked(b));
    assert.match(b.notice, /practice/i);
    assert.equal(b.credits.demoCredits, '990.0000', 'the buy-in is taken at the deal');
    assert.deepEqual([b.table.state, b.seatIndex, b.table.turn.seatIndex, b.you.you.hand.length], ['IN_PROGRESS', 0, 0, 13]);
    assert.match(b.table.tableId, /^[A-Za-z0-9_-]+$/);
    assert.deepEqual(b.events.map((e) => e.type), ['seat.joined', 'seat.bot_filled', 'table.starting', 'table.started']);

    const id = b.table.tableId;
    const turnNo = b.table.turn.turnNo;
    const drew = await api(base, 'POST', `/demo/seated/tables/${id}/action`, { headers, body: { action: { type: 'draw', from: 'closed' }, turnNo } });
    assert.equal(drew.status, 200, JSON.stringify(drew.body));
    const mine = drew.body.events[0];
    assert.deepEqual([mine.type, mine.detail.from, typeof mine.detail.card.id], ['rummy.drew', 'closed', 'number'], 'the player reads its own closed draw');
    const stale = await api(base, 'POST', `/demo/seated/tables/${id}/action`, { headers, body: { action: { type: 'drop' }, turnNo: turnNo - 1 } });
    assert.deepEqual([stale.status, stale.body.error, marked(stale.body)], [409, 'stale_turn', true]);
    const card = drew.body.you.you.hand[0].id;
    const thrown = await api(base, 'POST', `/demo/seated/tables/${id}/action`, { headers, body: { action: { type: 'discard', card }, turnNo } });
    const types = thrown.body.events.map((e) => [e.seatIndex, e.type]);
    assert.deepEqual(types.slice(0, 3), [[0, 'rummy.discarded'], [1, 'rummy.drew'], [1, types[2][1]]], 'the bot played at once');
    assert.equal(thrown.body.table.turn.seatIndex, 0);
    for (const e of thrown.body.events.filter((x) => x.seatIndex === 1 && x.type === 'rummy.drew' && x.detail.from === 'closed')) {
      assert.equal(e.detail.card, undefined, 'a bot\'s closed draw stays hidden');
    }

    const read = await api(base, 'GET', `/demo/seated/tables/${id}`, { headers });
    assert.deepEqual([read.status, read.body.events, read.body.table.tableId], [200, [], id]);
    const current = await api(base, 'GET', '/demo/seated/tables?gameSlug=rummy', { headers });
    assert.equal(current.body.table.tableId, id);
    const left = await api(base, 'DELETE', `/demo/seated/tables/${id}`, { headers });
    assert.deepEqual([left.status, left.body.left, marked(left.body)], [200, true, true]);
    const gone = await api(base, 'GET', '/demo/seated/tables?gameSlug=rummy', { headers });
    assert.deepEqual([gone.status, gone.body.error, marked(gone.body)], [404, 'table_not_found', true]);
    const other = await api(base, 'GET', `/demo/seated/tables/${id}`, { headers: await session() });
    assert.deepEqual([other.status, other.body.error], [404, 'table_not_found'], 'another session never sees the table');
  });

  it('refuses without a session and without credits, with the demo marker', async () => {
    const none = await api(base, 'POST', '/demo/seated/tables', { body: { gameSlug: 'rummy', level: 'low' } });
    assert.deepEqual([none.status, none.body.error, marked(none.body)], [410, 'demo_session_expired', true]);
    const headers = await session();
    await api(base, 'POST', '/__control/demo', { body: { credits: '5.0000' } });
    const broke = await api(base, 'POST', '/demo/seated/tables', { headers, body: { gameSlug: 'rummy', level: 'low' } });
    assert.deepEqual([broke.status, broke.body.error, marked(broke.body)], [402, 'demo_credits_exhausted', true]);
    const ludo = await api(base, 'POST', '/demo/seated/tables', { headers, body: { gameSlug: 'ludo', level: 'low' } });
    assert.equal(ludo.body.error, 'game_unavailable');
  });
});

describe('seat controls', () => {
  it('holds acknowledgements, refuses one leave, and pins the next deal', async () => {
    const p = await newPlayer(base, 'seatctl');
    const s = await connected(connect(base, '/seats', p.accessToken));
    try {
      const set = await api(base, 'POST', '/__control/seats', { body: { slug: 'rummy', deck: 'show_in_one', holdAckMs: 300, refuseLeave: 'table_busy' } });
      assert.equal(set.status, 200, JSON.stringify(set.body));
      const turning = nextEvent(s, 'turn.begin', 3000, (e) => e.seatIndex === 0);
      const sent = Date.now();
      const joined = await s.timeout(3000).emitWithAck('seat.join', { gameSlug: 'rummy', level: 'low' });
      assert.ok(Date.now() - sent >= 280, 'the answer was held');
      await api(base, 'POST', '/__control/seats', { body: { holdAckMs: 0 } });
      const refused = await s.timeout(2000).emitWithAck('seat.leave', {});
      assert.deepEqual([refused.ok, refused.error], [false, 'table_busy']);
      const turn = await turning;
      const tableId = joined.data.table.tableId;
      await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'draw', from: 'closed' }, turnNo: turn.turnNo });
      const shown = await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'declare', card: 51 }, turnNo: turn.turnNo });
      assert.deepEqual([shown.ok, shown.data.table.result.detail.reason, shown.data.table.result.payouts[0]], [true, 'declared', '18.0000']);
      const left = await s.timeout(2000).emitWithAck('seat.leave', {});
      assert.deepEqual([left.ok, left.data.left], [true, false]);
      // The verifier page reads a settled table's proof as a round's.
      const proof = await api(base, 'GET', `/games/rummy/rounds/${tableId}/fairness`);
      assert.equal(proof.status, 200, JSON.stringify(proof.body));
      assert.deepEqual([proof.body.seedHash, proof.body.serverSeed, proof.body.context],
        [joined.data.table.fairness.seedHash, shown.data.table.result.detail.fairness.serverSeed, `rummy:${tableId}`]);
      const chain = await api(base, 'GET', '/fairness/chains/rummy');
      assert.equal(chain.body.commitment, proof.body.commitment);
      assert.equal((await api(base, 'GET', '/games/rummy/rounds/999999/fairness')).status, 404);
    } finally {
      s.close();
    }
  });

  it('drops the link as the player turn begins; the seat is kept and re-read on a new link', async () => {
    const p = await newPlayer(base, 'seatdrop');
    const s = await connected(connect(base, '/seats', p.accessToken));
    const armed = await api(base, 'POST', '/__control/seats', { body: { slug: 'rummy', dropAfter: 'turn.begin', dropSeat: 0, turnMs: 4000 } });
    assert.deepEqual(armed.body.dropArmed, { event: 'turn.begin', seatIndex: 0, mode: 'close' });
    const gone = nextEvent(s, 'disconnect', 3000);
    const joined = await s.timeout(2000).emitWithAck('seat.join', { gameSlug: 'rummy', level: 'low' });
    await gone;
    const again = await connected(connect(base, '/seats', p.accessToken));
    try {
      const back = await again.timeout(2000).emitWithAck('seat.resync', { tableId: joined.data.table.tableId });
      assert.equal(back.ok, true, JSON.stringify(back));
      assert.deepEqual([back.data.table.state, back.data.yourTurn, back.data.you.you.phase], ['IN_PROGRESS', true, 'draw']);
      assert.equal(back.data.table.seats[0].connected, true, 'the new link brings the seat back');
      const drew = await again.timeout(2000).emitWithAck('seat.action', { tableId: joined.data.table.tableId, action: { type: 'draw', from: 'closed' }, turnNo: back.data.table.turn.turnNo });
      assert.equal(drew.ok, true, JSON.stringify(drew));
    } finally {
      await api(base, 'POST', '/__control/seats', { body: { turnMs: null } });
      again.close();
      s.close();
    }
  });
});
