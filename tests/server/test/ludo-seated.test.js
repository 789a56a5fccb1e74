// Ludo at the seated engine on the manual clock: the adapter's turns, captures, time-outs, turn
// numbers and versions, the settlement and the verifier's replay of a finished table.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { webcrypto } from 'node:crypto';
import { OPTIONS, RUMMY, engine } from './rooms-kit.js';
import * as ludo from '../lib/games/ludoseated.js';
import { diceFor } from '../lib/games/ludo.js';
import { subtleHmac } from '../public/fair/stream.js';
import { recompute } from '../public/fair/verify.js';
import { outcomeRows } from '../public/fair/show.js';
import { money } from '../lib/money.js';

const hmac = subtleHmac(webcrypto.subtle);

/** A player at a four-seat Ludo table whose bots have sat down and whose first turn began. */
function seated({ dice = null } = {}) {
  const e = engine({ games: { rummy: RUMMY, ludo } });
  if (dice) e.tables.nextDeck.set('ludo', dice);
  const p = e.player();
  const before = e.state.balance(p);
  const joined = e.tables.join(p, { gameSlug: 'ludo', level: 'low' });
  const t = e.tables.tables.get(String(joined.table.tableId));
  e.clock.advance(OPTIONS.tableHoldMs + 200);
  const act = (action, turnNo = t.turn?.turnNo) => e.tables.act(p, { tableId: t.id, action, turnNo });
  const pushed = (event) => e.pushes.filter((x) => x.event === event).map((x) => x.payload);
  return { e, p, t, act, pushed, before };
}

/** Plays seat 0's turns by `choose` (the first legal move by default) until `until` holds. */
function playOn(s, until, choose = (moves) => moves[0].token) {
  for (let guard = 0; guard < 20000 && !until(); guard++) {
    if (s.t.state === 'IN_PROGRESS' && s.t.turn.seatIndex === 0) {
      const view = s.act({ type: 'roll' });
      if (view.you.you.phase === 'move') s.act({ type: 'move', token: choose(view.you.you.moves) });
    } else {
      s.e.clock.advance(OPTIONS.botTurnMs);
    }
  }
}

describe('seated Ludo tables', () => {
  it('deals a table of four: the player first, three bots, the board in every view', () => {
    const { t, pushed } = seated();
    assert.equal(t.state, 'IN_PROGRESS');
    assert.deepEqual(t.seats.map((s) => s.isBot), [false, true, true, true]);
    const [view] = pushed('seat.view');
    assert.deepEqual(view.view.you, {
      seatIndex: 0, colour: 0, start: 0, tokens: [-1, -1, -1, -1], home: 0, die: null, sixesInRow: 0, phase: 'roll', moves: [],
    });
    assert.deepEqual(view.view.table.board.starts, [0, 13, 26, 39]);
    assert.deepEqual(view.view.opponents.map((o) => [o.seatIndex, o.hidden, o.publicState.tokens]), [1, 2, 3].map((i) => [i, 0, [-1, -1, -1, -1]]));
    assert.deepEqual(pushed('table.started')[0].table.spectatorState.tokens, Array(4).fill([-1, -1, -1, -1]));
  });

  it('rolls and moves within one turn number, gives a six a new turn, and refuses stale or wrong moves', () => {
    const s = seated({ dice: [6, 2, 1, 1, 1] });
    const { t, act, pushed } = s;
    const first = t.turn.turnNo;
    assert.throws(() => act({ type: 'move', token: 0 }), { code: 'illegal_action' });
    assert.throws(() => act({ type: 'shake' }), { code: 'illegal_action' });
    const v0 = t.version;
    const rolled = act({ type: 'roll' });
    assert.ok(rolled.table.version > v0, 'a roll is a new version');
    assert.deepEqual([rolled.you.you.phase, rolled.you.you.die, rolled.you.you.moves.map((m) => m.leavesYard)], ['move', 6, [true, true, true, true]]);
    assert.equal(rolled.table.turn.turnNo, first, 'the move belongs to the roll\'s turn');
    assert.throws(() => act({ type: 'roll' }), { code: 'illegal_action' });
    assert.throws(() => act({ type: 'move', token: '0' }), { code: 'illegal_action' });
    assert.throws(() => act({ type: 'move', token: 0 }, first + 1), { code: 'stale_turn' });
    const moved = act({ type: 'move', token: 2 });
    // The six rolls again: a new turn of the same seat.
    assert.deepEqual([moved.table.turn.seatIndex, moved.table.turn.turnNo, moved.you.you.tokens], [0, first + 1, [-1, -1, 0, -1]]);
    assert.throws(() => act({ type: 'roll' }, first), { code: 'stale_turn' });
    act({ type: 'roll' });
    const passed = act({ type: 'move', token: 2 });
    assert.deepEqual([passed.table.turn.seatIndex, passed.yourTurn, passed.you.you.phase], [1, false, 'waiting']);
    assert.throws(() => act({ type: 'roll' }), { code: 'not_your_turn' });
    const begins = pushed('turn.begin');
    assert.deepEqual(begins.map((b) => [b.seatIndex, b.turnNo]), [[0, first], [0, first + 1], [1, first + 2]]);
    const played = pushed('turn.played');
    assert.deepEqual(played.map((x) => [x.turnNo, x.auto, x.log.map((l) => l.type)]), [
      [first, false, ['ludo.rolled']], [first, false, ['ludo.moved']], [first + 1, false, ['ludo.rolled']], [first + 1, false, ['ludo.moved']],
    ]);
    assert.deepEqual(played.map((x) => x.spectatorState.die), [6, null, 2, null]);
    const versions = [v0, rolled, moved, passed].map((x) => x.table?.version ?? x);
    assert.deepEqual(versions, [...new Set(versions)].sort((a, b) => a - b), 'each roll and move is a newer version');
  });

  it('sends a token landing on an opponent off a safe square back to its yard', () => {
    // Seat 0 leaves and walks to 2; seat 1 leaves onto 13 and steps to 14; seats 2 and 3 cannot
    // move; seat 0 goes 2 -> 8 -> 14 on two sixes and takes seat 1's token, then steps on.
    const s = seated({ dice: [6, 2, 6, 1, 1, 1, 6, 6, 1] });
    const { t, act, pushed } = s;
    act({ type: 'roll' });
    act({ type: 'move', token: 0 });
    act({ type: 'roll' });
    act({ type: 'move', token: 0 });
    s.e.clock.advance(OPTIONS.botTurnMs * 4);
    assert.equal(t.turn.seatIndex, 0);
    assert.deepEqual(t.hand.hand.tokens[1], [1, -1, -1, -1]);
    act({ type: 'roll' });
    act({ type: 'move', token: 0 });
    const rolled = act({ type: 'roll' });
    const capture = rolled.you.you.moves.find((m) => m.token === 0);
    assert.deepEqual([capture.to, capture.square, capture.safe, capture.captures], [14, 14, false, [{ seatIndex: 1, token: 0, from: 1 }]]);
    const took = act({ type: 'move', token: 0 });
    const last = pushed('turn.played').at(-1);
    assert.deepEqual(last.log.map((l) => [l.type, l.detail]), [
      ['ludo.moved', { token: 0, from: 8, to: 14, square: 14, die: 6 }],
      ['ludo.captured', { victimSeat: 1, token: 0, lost: 1 }],
    ]);
    assert.deepEqual([took.table.spectatorState.tokens[1], took.you.opponents[0].publicState.tokens], [[-1, -1, -1, -1], [-1, -1, -1, -1]]);
    assert.equal(took.table.turn.seatIndex, 0, 'the six rolls again');
  });

  it('plays a turn left to its clock for the player, flagged auto, from the roll or from the move', () => {
    const s = seated({ dice: [3, 1, 1, 1, 6] });
    const { t, e, pushed } = s;
    // A roll of 3 from the yard: the clock plays the roll, which passes.
    e.clock.advance(OPTIONS.turnMs);
    const [timed] = pushed('turn.played');
    assert.deepEqual([timed.seatIndex, timed.auto, timed.log.map((l) => [l.type, l.detail.die])], [0, true, [['ludo.rolled', 3], ['ludo.no_move', 3]]]);
    e.clock.advance(OPTIONS.botTurnMs * 3);
    assert.deepEqual(pushed('turn.played').slice(1).map((x) => [x.seatIndex, x.auto]), [[1, false], [2, false], [3, false]]);
    // Rolled by the player, moved by the clock: only the move is played for it.
    s.act({ type: 'roll' });
    e.clock.advance(t.turn.deadlineAt - e.clock.now() - 1);
    assert.equal(t.hand.hand.phase, 'move', 'not before the deadline');
    e.clock.advance(1);
    const moved = pushed('turn.played').at(-1);
    assert.deepEqual([moved.seatIndex, moved.auto, moved.log.map((l) => l.type)], [0, true, ['ludo.moved']]);
    assert.deepEqual(t.hand.hand.tokens[0], [0, -1, -1, -1]);
  });

  it('settles the pot less the rake to the winner and publishes what replays the hand', async () => {
    const s = seated();
    const { t, e, p } = s;
    playOn(s, () => t.state === 'COMPLETE', (moves) => moves.at(-1).token);
    assert.equal(t.state, 'COMPLETE');
    const r = t.result;
    const buyIn = money('20.0000');
    assert.deepEqual([r.pot, r.rake], ['80.0000', '8.0000']);
    assert.equal(r.payouts.reduce((a, x) => a + money(x), 0n), money('72.0000'));
    assert.equal(e.state.balance(p) - s.before, money(r.payouts[0]) - buyIn);
    const done = s.pushed('table.complete');
    assert.deepEqual(done.map((d) => d.result.winners), [r.winners]);
    assert.equal(r.detail.moves.length, t.hand.hand.history.filter((h) => h.type === 'move').length);
    // The verifier page plays the hand again from the revealed seed and the published moves.
    assert.deepEqual(r.detail.dice, r.detail.dice.map((_, i) => 1 + Math.floor(diceFor(r.detail.fairness.serverSeed, t.id)(i) * 6)));
    const again = await recompute(hmac, 'ludo', { serverSeed: r.detail.fairness.serverSeed, roundId: String(t.id), play: r.detail });
    assert.deepEqual([again.outcome.finished, again.outcome.winners, again.outcome.reason, again.outcome.dice, again.outcome.tokens],
      [true, r.winners, r.detail.reason, r.detail.dice, r.detail.reveal]);
    const rows = new Map(outcomeRows('ludo', again.outcome));
    assert.equal(rows.get('Winners'), `seat ${r.winners[0]}`);
    // A forged move does not replay.
    const forged = structuredClone(r.detail);
    forged.moves[3].token = (forged.moves[3].token + 1) % 4;
    const refused = await recompute(hmac, 'ludo', { serverSeed: r.detail.fairness.serverSeed, roundId: String(t.id), play: forged });
    assert.match(refused.outcome.refused ?? '', /move/);
    const shifted = await recompute(hmac, 'ludo', { serverSeed: r.detail.fairness.serverSeed, roundId: String(t.id), play: { ...r.detail, moves: [...r.detail.moves, r.detail.moves[0]] } });
    assert.match(shifted.outcome.refused, /left after the hand ended/);
    const bare = await recompute(hmac, 'ludo', { serverSeed: r.detail.fairness.serverSeed, roundId: String(t.id) });
    assert.deepEqual(bare.outcome.dice, r.detail.dice.slice(0, 60));
  });
});
