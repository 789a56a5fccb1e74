import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import WebSocket from 'ws';
import { ISO_TIME, FOUR_DECIMALS, api, connect, connected, login, newPlayer, nextEvent, startServer } from './helpers.js';

// A long enough open phase for a REST bet after "round.open", short others.
const OPEN_MS = 600;
const PHASE_MS = 150;
const PING_INTERVAL_MS = 300;
const PING_TIMEOUT_MS = 200;
const ROUND_EVENTS = ['round.open', 'round.locked', 'round.drawn', 'round.settled'];

let server;
let base;
const sockets = [];
before(async () => {
  server = await startServer([
    '--phase-ms', String(PHASE_MS), '--open-ms', String(OPEN_MS),
    '--ping-interval-ms', String(PING_INTERVAL_MS),
    '--ping-timeout-ms', String(PING_TIMEOUT_MS),
    '--table-hold-ms', '200', '--bot-turn-ms', '50', '--turn-ms', '2000', '--spawn-ms', '100', '--shot-cooldown-ms', '0',
    '--test-games',
  ]);
  base = server.base;
});
after(async () => {
  for (const s of sockets) s.close();
  assert.equal(await server.stop(), 0);
});

async function join(ns, token) {
  const s = connect(base, ns, token);
  sockets.push(s);
  return connected(s);
}

describe('namespace auth', () => {
  const CASES = [
    ['a guest on /seats', '/seats', undefined],
    ['a guest on /arena', '/arena', undefined],
    ['a forged token on /arena', '/arena', 'eyJ.eyJ.sig'],
  ];
  for (const [why, ns, token] of CASES) {
    it(`refuses ${why} with "Unauthorized"`, async () => {
      await assert.rejects(join(ns, token), (err) => /Unauthorized/.test(err.message));
    });
  }

  // The public rounds are for anyone to watch; what is a player's own still needs a token.
  it('lets a guest watch the rounds on /rt but refuses it a cash-out', async () => {
    const s = await join('/rt', undefined);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crash' });
    assert.equal(ack.ok, true, JSON.stringify(ack));
    const refused = await s.timeout(2000).emitWithAck('round.action', { gameSlug: 'crash', betId: 1, action: { type: 'cashout' } });
    assert.equal(refused.ok, false);
    assert.match(refused.error, /unauthorized|sign_in/);
  });

  it('refuses an expired token and admits the refreshed one', async () => {
    const s = await login(base);
    await api(base, 'POST', '/__control/expire-tokens');
    await assert.rejects(join('/rt', s.accessToken), (err) => /Unauthorized/.test(err.message));
    const fresh = await api(base, 'POST', '/auth/refresh', { body: { refreshToken: s.refreshToken } });
    await join('/rt', fresh.body.accessToken);
  });
});

describe('/rt', () => {
  it('acknowledges round.subscribe with the round view', async () => {
    const s = await join('/rt', (await login(base)).accessToken);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crash' });
    assert.equal(ack.ok, true);
    assert.equal(ack.gameSlug, 'crash');
    assert.equal(typeof ack.round.roundId, 'number');
    assert.ok(['open', 'locked', 'drawn', 'settled'].includes(ack.round.phase));
    // A crash flight's end is told only once it has come.
    const told = ['drawn', 'settled'].includes(ack.round.phase);
    for (const k of ['opensAt', 'locksAt']) assert.match(ack.round[k], ISO_TIME, k);
    for (const k of ['drawsAt', 'endsAt']) {
      if (told) assert.match(ack.round[k], ISO_TIME, k);
      else assert.equal(ack.round[k], undefined, k);
    }
    assert.match(ack.minStake, FOUR_DECIMALS);
    const roulette = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'roulette' });
    for (const k of ['opensAt', 'locksAt', 'drawsAt', 'endsAt']) assert.match(roulette.round[k], ISO_TIME, k);
    assert.ok(Array.isArray(ack.bets) && Array.isArray(ack.cashouts));
    const refused = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dice' });
    assert.deepEqual([refused.ok, refused.error], [false, 'game_unavailable']);
    const lobby = await s.timeout(2000).emitWithAck('lobby.subscribe');
    assert.equal(lobby.ok, true);
    assert.ok(lobby.wins.length > 0 && lobby.wins.every((w) => typeof w.payout === 'string'));
  });

  it('pushes a round in order, with the bettor\'s balance change and personal settlement', async () => {
    const p = await newPlayer(base, 'rounds');
    const s = await join('/rt', p.accessToken);
    const seen = [];
    for (const name of [...ROUND_EVENTS, 'balance.changed']) s.on(name, (payload) => seen.push([name, payload]));
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'roulette' });
    const open = await nextEvent(s, 'round.open', 3000, (e) => e.gameSlug === 'roulette');
    const bet = await api(base, 'POST', '/games/roulette/bet', { token: p.accessToken, body: { stake: '2.0000', roundId: open.roundId, selection: { kind: 'red' } } });
    assert.equal(bet.status, 200, JSON.stringify(bet.body));
    await nextEvent(s, 'round.settled', 3000, (e) => e.roundId === open.roundId && 'bets' in e);
    await new Promise((r) => setTimeout(r, 50));

    const ofRound = seen.filter(([n, e]) => ROUND_EVENTS.includes(n) && e.roundId === open.roundId);
    assert.deepEqual(ofRound.map(([n]) => n), [...ROUND_EVENTS, 'round.settled']);
    const [, locked] = ofRound[1];
    assert.ok(locked.drawsInMs >= 0 && locked.drawsInMs <= PHASE_MS, `drawsInMs ${locked.drawsInMs}`);
    const [, publicSettled] = ofRound[3];
    const [, personal] = ofRound[4];
    assert.equal('bets' in publicSettled, false);
    assert.equal(personal.userId, p.userId);
    assert.equal(personal.bets[0].betId, bet.body.betId);
    assert.equal(typeof personal.nextRoundInMs, 'number');
    const balance = seen.filter(([n]) => n === 'balance.changed').map(([, e]) => e);
    assert.equal(balance[0].reason, 'bet');
    assert.equal(balance[0].delta, '-2.0000');
    assert.equal(balance[0].betId, bet.body.betId);
    assert.equal(balance.length, personal.bets[0].won ? 2 : 1);
  });

  it('counts a settled round\'s snapshot down to the next round', async () => {
    const s = await join('/rt', (await login(base)).accessToken);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'roulette' });
    const settled = await nextEvent(s, 'round.settled', 3000, (e) => e.gameSlug === 'roulette' && !('bets' in e));
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'roulette' });
    assert.equal(ack.round.roundId, settled.roundId);
    assert.equal(ack.round.phase, 'settled');
    assert.equal(ack.round.endsAt, settled.nextRoundAt);
    assert.ok(ack.round.endsInMs > 0 && ack.round.endsInMs <= settled.nextRoundInMs, `endsInMs ${ack.round.endsInMs}`);
    assert.deepEqual(ack.round.outcome, settled.outcome);
  });

  // A screen that joins after "round.open" went out still shows the round's commitment; a crash
  // round's view keeps to what its flight tells.
  const COMMITMENT_CASES = [
    ['roulette', true],
    ['dog_racing', true],
    ['horse_racing', true],
    ['crash', false],
  ];
  for (const [slug, carried] of COMMITMENT_CASES) {
    it(`${carried ? 'repeats' : 'leaves out'} the open round's commitment in the ${slug} snapshot`, async () => {
      const s = await join('/rt', (await login(base)).accessToken);
      await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
      const open = await nextEvent(s, 'round.open', 5000, (e) => e.gameSlug === slug);
      const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
      assert.equal(ack.round.roundId, open.roundId);
      if (!carried) {
        assert.equal(ack.round.fairness, undefined);
        return;
      }
      assert.match(open.fairness.seedHash, /^[0-9a-f]{64}$/);
      assert.deepEqual(ack.round.fairness, open.fairness);
    });
  }

  it('answers round.action with a round action result or a refusal', async () => {
    const p = await newPlayer(base, 'cashout');
    const s = await join('/rt', p.accessToken);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crash' });
    const open = await nextEvent(s, 'round.open', 3000, (e) => e.gameSlug === 'crash');
    const bet = await api(base, 'POST', '/games/crash/bet', { token: p.accessToken, body: { stake: '1.0000', roundId: open.roundId } });
    const early = await s.timeout(2000).emitWithAck('round.action', { gameSlug: 'crash', betId: bet.body.betId });
    assert.deepEqual([early.ok, early.error], [false, 'invalid_state']);
    await nextEvent(s, 'round.locked', 3000, (e) => e.roundId === open.roundId);
    const ack = await s.timeout(2000).emitWithAck('round.action', { gameSlug: 'crash', betId: bet.body.betId });
    if (ack.ok) {
      assert.equal(ack.betId, bet.body.betId);
      assert.match(ack.multiplier, FOUR_DECIMALS);
      assert.equal(ack.alreadySettled, false);
      const again = await s.timeout(2000).emitWithAck('round.action', { gameSlug: 'crash', betId: bet.body.betId });
      assert.equal(again.alreadySettled, true);
    } else {
      // The seeded crash point can come before the cash-out.
      assert.equal(ack.error, 'invalid_state');
    }
    const unknown = await s.timeout(2000).emitWithAck('round.action', { gameSlug: 'crash', betId: 999999 });
    assert.deepEqual([unknown.ok, unknown.error], [false, 'not_found']);
  });
});

describe('/seats and /arena', () => {
  it('seats a player, plays the table out and acknowledges every call', async () => {
    const p = await newPlayer(base, 'seats');
    const s = await join('/seats', p.accessToken);
    const events = [];
    for (const name of ['table.state', 'table.starting', 'table.started', 'turn.begin', 'turn.played', 'table.complete', 'balance.changed']) {
      s.on(name, (e) => events.push(name === 'balance.changed' ? [name, e.reason] : [name, e.tableId]));
    }
    const joined = await s.timeout(2000).emitWithAck('seat.join', { gameSlug: 'rummy', level: 'low', displayName: 'Tester' });
    assert.equal(joined.ok, true, JSON.stringify(joined));
    const tableId = joined.data.table.tableId;
    assert.equal(joined.data.table.state, 'WAITING');
    assert.equal(joined.data.seatIndex, 0);
    const refused = await s.timeout(2000).emitWithAck('table.watch', { tableId: 987654 });
    assert.deepEqual([refused.ok, refused.error, typeof refused.message], [false, 'table_not_found', 'string']);
    const turn = await nextEvent(s, 'turn.begin', 3000, (e) => e.seatIndex === 0);
    const drew = await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'draw', from: 'closed' }, turnNo: turn.turnNo });
    assert.equal(drew.ok, true, JSON.stringify(drew));
    assert.equal(drew.data.you.you.phase, 'discard');
    const card = drew.data.you.you.hand[0].id;
    const played = await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'discard', card }, turnNo: turn.turnNo });
    assert.equal(played.ok, true, JSON.stringify(played));
    const notMine = await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'drop' } });
    assert.deepEqual([notMine.ok, notMine.error], [false, 'not_your_turn']);
    const resync = await s.timeout(2000).emitWithAck('seat.resync', { tableId });
    assert.equal(resync.data.table.tableId, tableId);
    const again = await nextEvent(s, 'turn.begin', 3000, (e) => e.seatIndex === 0);
    const stale = await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'drop' }, turnNo: turn.turnNo });
    assert.deepEqual([stale.ok, stale.error], [false, 'stale_turn']);
    const completing = nextEvent(s, 'table.complete', 5000);
    const dropped = await s.timeout(2000).emitWithAck('seat.action', { tableId, action: { type: 'drop' }, turnNo: again.turnNo });
    assert.equal(dropped.ok, true, JSON.stringify(dropped));
    const complete = await completing;
    assert.equal(complete.result.reason, 'played_out');
    assert.equal(complete.result.detail.reason, 'last_player_standing');
    assert.deepEqual([complete.result.winners, complete.result.pot, complete.result.rake, complete.result.payouts],
      [[1], '20.0000', '2.0000', ['0.0000', '18.0000']]);
    assert.equal(typeof complete.result.endedAt, 'number');
    const names = events.filter(([n, id]) => id === tableId || n === 'balance.changed').map(([n, id]) => (n === 'balance.changed' ? id : n));
    // The buy-in is taken at the deal, between the start and the cards, not at the join.
    assert.deepEqual(names.slice(0, 4), ['table.state', 'table.starting', 'bet', 'table.started']);
    const gone = await s.timeout(2000).emitWithAck('seat.resync', {});
    assert.deepEqual([gone.ok, gone.error], [false, 'table_not_found']);
    // Sent without a payload, the ack is the only argument the server sees.
    const left = await s.timeout(2000).emitWithAck('seat.leave');
    assert.deepEqual([left.ok, left.data.left], [true, false]);
  });

  it('opens an arena session, fires and settles', async () => {
    const p = await newPlayer(base, 'arena');
    const s = await join('/arena', p.accessToken);
    const joined = await s.timeout(2000).emitWithAck('arena.join', { gameSlug: 'fish_shooting', level: 'low' });
    assert.equal(joined.ok, true, JSON.stringify(joined));
    assert.equal(joined.data.session.credit, '50.0000');
    const arenaId = joined.data.arena.arenaId;
    const spawned = await nextEvent(s, 'fish.spawned', 2000);
    const target = spawned.targets[0];
    const shot = await s.timeout(2000).emitWithAck('arena.fire', { arenaId, targetId: target.id, power: 2 });
    assert.equal(shot.ok, true);
    assert.equal(shot.data.result.priced, true, JSON.stringify(shot.data.result));
    assert.equal(shot.data.result.cost, '0.2000');
    const illegal = await s.timeout(2000).emitWithAck('arena.fire', { arenaId, targetId: target.id, power: 99 });
    assert.deepEqual([illegal.data.result.priced, illegal.data.result.reason], [false, 'illegal_action']);
    const left = await s.timeout(2000).emitWithAck('arena.leave', {});
    assert.match(left.data.payout, FOUR_DECIMALS);
    const none = await s.timeout(2000).emitWithAck('arena.resync', {});
    assert.deepEqual([none.ok, none.error], [false, 'arena_not_found']);
  });
});

describe('controls', () => {
  it('drops every realtime connection', async () => {
    const token = (await login(base)).accessToken;
    for (const mode of ['close', 'terminate', 'disconnect']) {
      const s = await join('/rt', token);
      const gone = nextEvent(s, 'disconnect', 2000);
      const r = await api(base, 'POST', `/__control/drop?mode=${mode}`);
      assert.ok(r.body.dropped >= 1, mode);
      const reason = await gone;
      assert.equal(reason, mode === 'disconnect' ? 'io server disconnect' : 'transport close', mode);
    }
  });

  it('goes silent without closing, holds new connections, and resumes', async () => {
    const token = (await login(base)).accessToken;
    const ws = new WebSocket(`${base.replace('http', 'ws')}/socket.io/?EIO=4&transport=websocket`);
    const frames = [];
    ws.on('message', (m) => frames.push(String(m)));
    await nextEvent(ws, 'message', 2000);
    assert.match(frames[0], /^0\{/);
    assert.equal(JSON.parse(frames[0].slice(1)).pingInterval, PING_INTERVAL_MS);
    ws.send(`40/rt,${JSON.stringify({ token })}`);
    await nextEvent(ws, 'message', 2000, (m) => String(m).startsWith('40/rt,'));
    ws.on('message', (m) => { if (String(m) === '2') ws.send('3'); });

    await api(base, 'POST', '/__control/silent');
    const mark = frames.length;
    const late = connect(base, '/rt', token);
    sockets.push(late);
    let lateConnected = false;
    late.on('connect', () => { lateConnected = true; });
    ws.send('42/rt,1["round.subscribe",{"gameSlug":"crash"}]');
    // Well past the ping interval plus time-out: nothing arrives, and nobody closes.
    await new Promise((r) => setTimeout(r, PING_INTERVAL_MS + PING_TIMEOUT_MS + 300));
    assert.deepEqual(frames.slice(mark), []);
    assert.equal(ws.readyState, WebSocket.OPEN);
    assert.equal(lateConnected, false);
    const status = (await api(base, 'GET', '/__control/status')).body;
    assert.equal(status.silent, true);
    assert.ok(status.heldUpgrades >= 1);

    await api(base, 'POST', '/__control/resume');
    await nextEvent(ws, 'message', 2000, (m) => String(m) === '2');
    await connected(late);
    ws.close();
  });

  it('counts every connection it accepted, also the ones gone again', async () => {
    const before = (await api(base, 'GET', '/__control/connections')).body.opened;
    const p = await newPlayer(base, 'count');
    (await join('/rt', p.accessToken)).close();
    const refused = connect(base, '/seats', undefined);
    sockets.push(refused);
    await nextEvent(refused, 'connect_error', 2000);
    const counts = (await api(base, 'GET', '/__control/connections')).body;
    assert.equal(counts.opened, before + 2);
    assert.equal(typeof counts.open.engine, 'number');
  });

  it('disconnects one namespace and pushes an event on demand', async () => {
    const p = await newPlayer(base, 'ctl');
    const rt = await join('/rt', p.accessToken);
    const seats = await join('/seats', p.accessToken);
    const pushed = nextEvent(rt, 'feed.win', 2000);
    await api(base, 'POST', '/__control/emit', { body: { ns: '/rt', event: 'feed.win', payload: { payout: '1.0000' }, userId: p.userId } });
    assert.equal((await pushed).payout, '1.0000');
    const gone = nextEvent(seats, 'disconnect', 2000);
    await api(base, 'POST', '/__control/disconnect-namespace?ns=/seats');
    assert.equal(await gone, 'io server disconnect');
    assert.equal(rt.connected, true);
  });
});
