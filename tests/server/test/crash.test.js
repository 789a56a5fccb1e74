// The crash game: its curve and provably-fair crash point, flights to a fixed point, cash-outs
// (manual, automatic, forced at the flight's ceiling, refused after the crash), the bots that fill a bets panel and the hold on
// "round.action" answers.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { crashPointOf, crashPointOfFloat, curveAt, linksToCommitment, msToReach } from '../lib/games/fairness.js';
import { api, claims, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const FLIGHT_MS = 4000;
const ROUND_ARGS = ['--round-slugs', 'crash', '--open-ms', '500', '--drawn-ms', '100', '--settled-ms', '100', '--crash-flight-ms', String(FLIGHT_MS)];
const ROUND_BOUND_MS = 8000;

describe('crash curve and crash point', () => {
  const CURVE = [
    { why: 'no flight yet', ms: 0, hundredths: 100 },
    { why: 'a negative time', ms: -5, hundredths: 100 },
    { why: 'just below 1.01', ms: 49, hundredths: 100 },
    { why: 'first hundredth', ms: 50, hundredths: 101 },
    { why: 'one second', ms: 1000, hundredths: 122 },
    { why: 'floored, never rounded up', ms: 3465, hundredths: 199 },
    { why: 'two times', ms: 3466, hundredths: 200 },
  ];
  for (const c of CURVE) {
    it(`shows ${c.hundredths} after ${c.ms} ms (${c.why})`, () => assert.equal(curveAt(c.ms), c.hundredths));
  }

  it('reaches every point first at msToReach, not a millisecond earlier', () => {
    for (const point of [101, 150, 200, 237, 1000, 100000]) {
      const t = msToReach(point);
      assert.ok(curveAt(t) >= point, `${point} at ${t}`);
      assert.ok(curveAt(t - 1) < point, `${point} before ${t}`);
    }
    assert.equal(msToReach(100), 0);
  });

  const POINTS = [
    { why: 'the lowest float crashes at once', f: 0, hundredths: 100 },
    { why: 'half', f: 0.5, hundredths: 198 },
    { why: 'a quarter left', f: 0.75, hundredths: 396 },
    { why: 'exact at a whole hundredth', f: 0.01, hundredths: 100 },
    { why: 'the cap holds', f: 1 - 2 ** -32, hundredths: 100000 },
  ];
  for (const c of POINTS) {
    it(`draws ${c.hundredths} from ${c.f} (${c.why})`, () => assert.equal(crashPointOfFloat(c.f), c.hundredths));
  }
});

// Collects one socket's events so a test can look for the round that a control call selects.
function recorder(socket, names) {
  const seen = [];
  for (const name of names) socket.on(name, (payload) => seen.push([name, payload]));
  return seen;
}

function waitFor(seen, predicate, timeoutMs = ROUND_BOUND_MS) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const poll = () => {
      const hit = seen.find(([name, payload]) => predicate(name, payload));
      if (hit) return resolve(hit[1]);
      if (Date.now() - started > timeoutMs) return reject(new Error('no matching event'));
      setTimeout(poll, 10);
    };
    poll();
  });
}

const EVENTS = ['round.open', 'round.locked', 'round.drawn', 'round.settled', 'round.bet', 'round.cashout', 'balance.changed'];

describe('crash rounds', () => {
  let server;
  let socket;
  let seen;
  let player;
  before(async () => {
    server = await startServer([...ROUND_ARGS, '--crash-bots', '0']);
    player = await newPlayer(server.base, 'crash');
    socket = connect(server.base, '/rt', player.accessToken);
    seen = recorder(socket, EVENTS);
    await connected(socket);
    const ack = await socket.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crash' });
    assert.equal(ack.ok, true);
  });
  after(async () => {
    socket.close();
    assert.equal(await server.stop(), 0);
  });

  const control = (body) => api(server.base, 'POST', '/__control/crash', { body });
  const bet = (selection) => api(server.base, 'POST', '/games/crash/bet', { token: player.accessToken, body: { stake: '10.0000', selection } });
  // Fixes the crash point of the next round to open and waits for that round's opening.
  async function roundAt(point) {
    const set = await control({ nextCrashPoint: point });
    assert.equal(set.status, 200, JSON.stringify(set.body));
    return waitFor(seen, (name, e) => name === 'round.open' && e.roundId > set.body.roundId);
  }
  const ofRound = (roundId, name) => seen.filter(([n, e]) => n === name && e.roundId === roundId).map(([, e]) => e);

  it('flies to a fixed crash point without telling the draw time before it comes', async () => {
    const open = await roundAt('1.25');
    const locked = await waitFor(seen, (n, e) => n === 'round.locked' && e.roundId === open.roundId);
    const drawn = await waitFor(seen, (n, e) => n === 'round.drawn' && e.roundId === open.roundId);
    for (const e of [open, locked]) {
      assert.equal(e.drawsAt, undefined);
      assert.equal(e.drawsInMs, undefined);
    }
    assert.equal(drawn.outcome.multiplier, '1.2500');
    assert.equal(drawn.outcome.curveMs, msToReach(125));
    assert.ok(Date.parse(drawn.at) - Date.parse(locked.at) >= drawn.outcome.curveMs - 5, 'the flight lasts until the curve reaches the point');
    const snapshot = await socket.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crash' });
    if (snapshot.round.roundId === open.roundId) assert.equal(snapshot.round.outcome.multiplier, '1.2500');
  });

  it('draws an unfixed round from its revealed seed, verifiably', async () => {
    const fixed = await roundAt(null);
    const settled = await waitFor(seen, (n, e) => n === 'round.settled' && e.roundId === fixed.roundId);
    const { serverSeed, chainIndex, commitment } = settled.fairness;
    assert.ok(linksToCommitment(serverSeed, chainIndex, commitment));
    const point = crashPointOf('crash', settled.roundId, serverSeed);
    // The longest flight cuts a point beyond it.
    const expected = Math.min(point, curveAt(FLIGHT_MS));
    assert.equal(settled.outcome.multiplier, `${(expected / 100).toFixed(2)}00`);
    assert.equal(settled.outcome.curveMs, msToReach(expected));
  });

  it('pays a cash-out at the multiplier of its arrival and refuses one after the crash', async () => {
    const open = await roundAt('1.40');
    const early = await bet({ autoCashOut: null });
    const late = await bet({ autoCashOut: null });
    assert.equal(early.status, 200, JSON.stringify(early.body));
    await waitFor(seen, (n, e) => n === 'round.locked' && e.roundId === open.roundId);
    const before = seen.length;
    const paid = await socket.timeout(2000).emitWithAck('round.action', { gameSlug: 'crash', betId: early.body.betId, action: { type: 'cashout' } });
    assert.equal(paid.ok, true, JSON.stringify(paid));
    assert.equal(paid.mode, 'manual');
    const hundredths = curveAt(paid.elapsedMs);
    assert.ok(hundredths < 140);
    assert.equal(paid.multiplier, `${(hundredths / 100).toFixed(2)}00`);
    assert.equal(Number(paid.payout), 10 * (hundredths / 100));
    const change = await waitFor(seen.slice(before), (n, e) => n === 'balance.changed' && e.reason === 'win', 2000);
    assert.equal(change.userId, Number(claims(player.accessToken).sub));
    assert.equal(change.balance, paid.balance);
    assert.ok(ofRound(open.roundId, 'round.cashout').some((c) => c.payout === paid.payout));

    await waitFor(seen, (n, e) => n === 'round.drawn' && e.roundId === open.roundId);
    const refused = await api(server.base, 'POST', '/games/crash/action', {
      token: player.accessToken, body: { betId: late.body.betId, action: { type: 'cashout' } },
    });
    assert.equal(refused.status, 409);
    assert.equal(refused.body.error, 'invalid_state');
    const read = await api(server.base, 'GET', `/games/crash/bets/${early.body.betId}`, { token: player.accessToken });
    assert.equal(read.body.live.settled, true);
    assert.equal(read.body.live.cashOut.multiplier, paid.multiplier);
  });

  it('pays an auto target the curve passes and lets a higher one fly into the crash', async () => {
    const open = await roundAt('1.50');
    const low = await bet({ autoCashOut: '1.20' });
    const high = await bet({ autoCashOut: '1.50' });
    assert.equal(low.body.autoCashOut, '1.2000');
    assert.equal(low.body.capMultiplier, '1000.0000');
    const mine = await waitFor(seen, (n, e) => n === 'round.settled' && e.roundId === open.roundId && 'bets' in e);
    const byId = new Map(mine.bets.map((b) => [b.betId, b]));
    assert.deepEqual([byId.get(low.body.betId).won, byId.get(low.body.betId).multiplier, byId.get(low.body.betId).payout], [true, '1.2000', '12.0000']);
    assert.deepEqual([byId.get(high.body.betId).won, byId.get(high.body.betId).payout], [false, '0.0000']);
    const cashouts = ofRound(open.roundId, 'round.cashout');
    assert.deepEqual(cashouts.map((c) => c.multiplier), ['1.2000']);
    // The player's own cash-out names the bet and the player, so their client ends the ride.
    assert.deepEqual([cashouts[0].betId, cashouts[0].userId], [low.body.betId, Number(claims(player.accessToken).sub)]);
    assert.ok(seen.some(([n, e]) => n === 'balance.changed' && e.reason === 'win' && e.balance === mine.balance));
  });

  it('cashes out every bet still riding when the flight reaches its ceiling, a target above it too', async () => {
    // The curve e^(0.0002 t) floored to the hundredth shows this at the end of the longest flight.
    const ceiling = Math.floor(Math.exp(0.0002 * FLIGHT_MS) * 100);
    const open = await roundAt('50.00');
    const manual = await bet({ autoCashOut: null });
    const above = await bet({ autoCashOut: ((ceiling + 100) / 100).toFixed(2) });
    const below = await bet({ autoCashOut: '1.50' });
    const mine = await waitFor(seen, (n, e) => n === 'round.settled' && e.roundId === open.roundId && 'bets' in e);
    const at = `${(ceiling / 100).toFixed(2)}00`;
    assert.equal(mine.outcome.multiplier, at);
    const byId = new Map(mine.bets.map((b) => [b.betId, b]));
    const CASES = [
      { why: 'a manual bet', reply: manual, multiplier: at, mode: 'forced' },
      { why: 'a target past the ceiling', reply: above, multiplier: at, mode: 'forced' },
      { why: 'a target the flight passed', reply: below, multiplier: '1.5000', mode: 'auto' },
    ];
    for (const c of CASES) {
      const settled = byId.get(c.reply.body.betId);
      assert.deepEqual([settled.won, settled.multiplier, settled.payout], [true, c.multiplier, (10 * Number(c.multiplier)).toFixed(4)], c.why);
      const read = await api(server.base, 'GET', `/games/crash/bets/${c.reply.body.betId}`, { token: player.accessToken });
      assert.deepEqual([read.body.live.cashOut.multiplier, read.body.live.cashOut.mode], [c.multiplier, c.mode], c.why);
    }
    const cashouts = ofRound(open.roundId, 'round.cashout').filter((c) => c.betId !== undefined);
    assert.deepEqual(cashouts.map((c) => c.multiplier).sort(), ['1.5000', at, at]);
  });

  const BAD_TARGETS = [
    { why: 'below 1.01', autoCashOut: '1.00' },
    { why: 'more than two decimals', autoCashOut: '2.005' },
    { why: 'not a number', autoCashOut: 'soon' },
    { why: 'above the cap', autoCashOut: '1000.01' },
  ];
  for (const c of BAD_TARGETS) {
    it(`refuses an auto target ${c.why}`, async () => {
      const open = await roundAt('1.10');
      const r = await bet({ autoCashOut: c.autoCashOut });
      assert.equal(r.status, 400, `${open.roundId}: ${JSON.stringify(r.body)}`);
      assert.equal(r.body.error, 'validation_error');
    });
  }

  it('holds round.action answers under the control, while the cash-out takes effect at once', async () => {
    const open = await roundAt('2.00');
    const b = await bet({ autoCashOut: null });
    await waitFor(seen, (n, e) => n === 'round.locked' && e.roundId === open.roundId);
    assert.equal((await control({ holdAckMs: 600 })).body.holdAckMs, 600);
    try {
      const before = seen.length;
      await assert.rejects(
        socket.timeout(200).emitWithAck('round.action', { gameSlug: 'crash', betId: b.body.betId, action: { type: 'cashout' } }),
        /timed out/,
      );
      // The payout was made on arrival; only the answer was late.
      await waitFor(seen.slice(before), (n, e) => n === 'balance.changed' && e.reason === 'win', 1000);
    } finally {
      await control({ holdAckMs: 0 });
    }
    const again = await socket.timeout(1000).emitWithAck('round.action', { gameSlug: 'crash', betId: b.body.betId, action: { type: 'cashout' } });
    assert.equal(again.alreadySettled, true);
  });

  it('holds cash-outs themselves under the control, so one can reach the server after its round settled', async () => {
    const open = await roundAt('1.10');
    const b = await bet({ autoCashOut: null });
    await waitFor(seen, (n, e) => n === 'round.locked' && e.roundId === open.roundId);
    assert.equal((await control({ holdActionMs: 1500 })).body.holdActionMs, 1500);
    try {
      const late = api(server.base, 'POST', '/games/crash/action', {
        token: player.accessToken, body: { betId: b.body.betId, action: { type: 'cashout' } },
      });
      const answer = await late;
      assert.equal(answer.status, 200, JSON.stringify(answer.body));
      assert.equal(answer.body.alreadySettled, true, 'the round settled while the cash-out was on its way');
      assert.deepEqual([answer.body.multiplier, answer.body.payout], ['0.0000', '0.0000']);
    } finally {
      await control({ holdActionMs: 0 });
    }
  });

  it('refuses a control value that is not a crash point', async () => {
    for (const body of [{ nextCrashPoint: '0.99' }, { nextCrashPoint: 'x' }, { holdAckMs: -1 }, { holdActionMs: 1.5 }]) {
      assert.equal((await control(body)).status, 400, JSON.stringify(body));
    }
  });
});

describe('crash bots', () => {
  let server;
  let socket;
  before(async () => {
    server = await startServer([...ROUND_ARGS, '--crash-bots', '12']);
    socket = connect(server.base, '/rt', (await newPlayer(server.base, 'watcher')).accessToken);
    await connected(socket);
  });
  after(async () => {
    socket.close();
    assert.equal(await server.stop(), 0);
  });

  it('bet in the open phase and cash out below the crash point during the flight', async () => {
    const seen = recorder(socket, EVENTS);
    await socket.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crash' });
    const set = await api(server.base, 'POST', '/__control/crash', { body: { nextCrashPoint: '2.00' } });
    const open = await waitFor(seen, (n, e) => n === 'round.open' && e.roundId > set.body.roundId);
    const settled = await waitFor(seen, (n, e) => n === 'round.settled' && e.roundId === open.roundId);
    const of = (name) => seen.filter(([n, e]) => n === name && e.roundId === open.roundId).map(([, e]) => e);
    const lockedAt = seen.findIndex(([n, e]) => n === 'round.locked' && e.roundId === open.roundId);
    const bets = of('round.bet');
    assert.equal(bets.length, 12);
    assert.ok(seen.slice(lockedAt).every(([n, e]) => n !== 'round.bet' || e.roundId !== open.roundId), 'bots bet only while open');
    assert.deepEqual(bets.map((b) => b.betCount), bets.map((_, i) => i + 1));
    assert.equal(settled.betCount, 12);
    const cashouts = of('round.cashout');
    assert.ok(cashouts.length > 0, 'no bot cashed out');
    const names = new Set(bets.map((b) => b.displayName));
    for (const c of cashouts) {
      assert.ok(names.has(c.displayName), c.displayName);
      assert.ok(Number(c.multiplier) > 1 && Number(c.multiplier) < 2, c.multiplier);
    }
  });
});
