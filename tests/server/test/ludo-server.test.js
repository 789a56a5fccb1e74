// Ludo tables on "/seats" of a running server: a player against three house bots to the end of
// the hand, the pinned-dice control, a resync after the link drops mid-turn, and the verifier's
// replay of the finished table from its published proof.

import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { webcrypto } from 'node:crypto';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';
import { subtleHmac } from '../public/fair/stream.js';
import { recompute } from '../public/fair/verify.js';

const hmac = subtleHmac(webcrypto.subtle);
let server;
let base;

before(async () => {
  server = await startServer(['--table-hold-ms', '100', '--bot-turn-ms', '2', '--turn-ms', '5000']);
  base = server.base;
});
after(async () => {
  await server.stop();
});

const control = (body) => api(base, 'POST', '/__control/seats', { body });

describe('Ludo on /seats', () => {
  it('plays a table against three bots to its end, settles it and replays it in the verifier', async () => {
    const p = await newPlayer(base, 'ludoend');
    const s = await connected(connect(base, '/seats', p.accessToken));
    try {
      const wallet = async () => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body;
      const start = await wallet();
      const complete = nextEvent(s, 'table.complete', 60000);
      let tableId = null;
      const acted = [];
      // The player rolls and moves its first legal token on each of its turns, as the client does.
      s.on('turn.begin', async (e) => {
        if (e.seatIndex !== 0 || tableId === null) return;
        const rolled = await s.timeout(3000).emitWithAck('seat.action', { tableId, action: { type: 'roll' }, turnNo: e.turnNo });
        acted.push(rolled.ok ? 'roll' : rolled.error);
        if (rolled.ok && rolled.data.you.you.phase === 'move') {
          const token = rolled.data.you.you.moves[0].token;
          const moved = await s.timeout(3000).emitWithAck('seat.action', { tableId, action: { type: 'move', token }, turnNo: e.turnNo });
          acted.push(moved.ok ? 'move' : moved.error);
        }
      });
      const joined = await s.timeout(3000).emitWithAck('seat.join', { gameSlug: 'ludo', level: 'low', displayName: 'Ludo tester' });
      assert.equal(joined.ok, true, JSON.stringify(joined));
      tableId = joined.data.table.tableId;
      // The status control lists the table while it plays, and not once it has settled.
      const live = async () => (await api(base, 'GET', '/__control/status')).body.seats.filter((x) => x.tableId === tableId);
      assert.deepEqual((await live()).map((x) => [x.gameSlug, x.level, x.players]), [['ludo', 'low', 1]]);
      const { turnNo: firstTurn } = await nextEvent(s, 'turn.begin', 5000);
      const playing = (await live())[0];
      assert.ok(playing.turnNo >= firstTurn && Number.isInteger(playing.turnSeat), JSON.stringify(playing));
      const done = await complete;
      assert.equal(done.tableId, tableId);
      assert.deepEqual(await live(), []);
      const { result, table } = done;
      assert.equal(table.state, 'COMPLETE');
      assert.deepEqual([result.pot, result.rake], ['80.0000', '8.0000']);
      assert.equal(result.payouts.filter((x) => x !== '0.0000').length, result.winners.length);
      assert.ok(acted.length > 20 && acted.every((a) => a === 'roll' || a === 'move'), `every action taken: ${[...new Set(acted)]}`);
      const end = await wallet();
      const delta = Math.round((Number(end.balance ?? end.available) - Number(start.balance ?? start.available)) * 10000);
      assert.equal(delta, Math.round((Number(result.payouts[0]) - 20) * 10000), 'the buy-in went in and the payout came back');
      // The page checks the seed against the chain and plays the hand again from the moves.
      const proof = await api(base, 'GET', `/games/ludo/rounds/${tableId}/fairness`);
      assert.equal(proof.status, 200, JSON.stringify(proof.body));
      assert.deepEqual([proof.body.seedHash, proof.body.scripted], [joined.data.table.fairness.seedHash, false]);
      const again = await recompute(hmac, 'ludo', { serverSeed: proof.body.serverSeed, roundId: String(tableId), play: result.detail });
      assert.deepEqual([again.outcome.finished, again.outcome.winners, again.outcome.dice], [true, result.winners, result.detail.dice]);
    } finally {
      s.close();
    }
  });

  it('pins the next table\'s dice, refuses pins of the wrong kind, and resyncs a turn after a drop', async () => {
    for (const [body, field] of [[{ slug: 'ludo', dice: [6, 7] }, 'dice'], [{ slug: 'ludo', dice: [] }, 'dice'],
      [{ slug: 'ludo', deck: [1, 2] }, 'deck'], [{ slug: 'rummy', dice: [6] }, 'dice']]) {
      const refused = await control(body);
      assert.deepEqual([refused.status, Object.keys(refused.body.issues?.fieldErrors ?? {})], [400, [field]], JSON.stringify(refused.body));
    }
    const set = await control({ slug: 'ludo', dice: [6, 4, 1, 1, 1], dropAfter: 'turn.played', dropSeat: 0, turnMs: 4000 });
    assert.equal(set.status, 200, JSON.stringify(set.body));
    assert.deepEqual(set.body.nextDecks.ludo, [6, 4, 1, 1, 1]);
    const p = await newPlayer(base, 'ludopin');
    const s = await connected(connect(base, '/seats', p.accessToken));
    let again = null;
    try {
      const first = nextEvent(s, 'turn.begin', 3000, (e) => e.seatIndex === 0);
      const joined = await s.timeout(3000).emitWithAck('seat.join', { gameSlug: 'ludo', level: 'low' });
      const tableId = joined.data.table.tableId;
      const turn = await first;
      const gone = nextEvent(s, 'disconnect', 3000);
      // The roll's answer may be lost with the link; the resync tells what it did.
      s.timeout(3000).emitWithAck('seat.action', { tableId, action: { type: 'roll' }, turnNo: turn.turnNo }).catch(() => null);
      await gone;
      again = await connected(connect(base, '/seats', p.accessToken));
      const back = await again.timeout(3000).emitWithAck('seat.resync', { tableId });
      assert.equal(back.ok, true, JSON.stringify(back));
      const me = back.data.you.you;
      assert.deepEqual([back.data.yourTurn, back.data.table.turn.turnNo, me.phase, me.die, me.moves.length], [true, turn.turnNo, 'move', 6, 4]);
      assert.equal(back.data.table.spectatorState.die, 6);
      const moved = await again.timeout(3000).emitWithAck('seat.action', { tableId, action: { type: 'move', token: 1 }, turnNo: turn.turnNo });
      assert.equal(moved.ok, true, JSON.stringify(moved));
      // The six gave a new turn; the pinned 4 walks the token on.
      const walked = await again.timeout(3000).emitWithAck('seat.action', { tableId, action: { type: 'roll' }, turnNo: moved.data.table.turn.turnNo });
      assert.deepEqual([walked.data.you.you.die, walked.data.you.you.moves.map((m) => [m.token, m.to])], [4, [[1, 4]]]);
      const left = await again.timeout(3000).emitWithAck('seat.leave', {});
      assert.deepEqual([left.ok, left.data.left], [true, true]);
      const later = await control({});
      assert.equal(later.body.nextDecks.ludo, undefined, 'the pin is taken once');
    } finally {
      await control({ turnMs: null });
      again?.close();
      s.close();
    }
  });
});
