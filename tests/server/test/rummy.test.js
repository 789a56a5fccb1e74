// Rummy's rules (melds, jokers and the wild rank, drops, a wrong show, scoring) and the seated
// engine around them on a manual clock: turns, "turnNo", versions, resync, the privacy of
// hands, the buy-in at the deal, the settlement, and the verifier's replay of a deal.

import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { webcrypto } from 'node:crypto';
import { MAX_ACTIONS, MAX_RESHUFFLES, arrange, act, deal } from '../lib/games/rummy.js';
import { idOf } from '../public/fair/rummy.js';
import { linksToCommitment } from '../lib/games/fairness.js';
import { subtleHmac } from '../public/fair/stream.js';
import { recompute } from '../public/fair/verify.js';
import { outcomeRows } from '../public/fair/show.js';
import { NAMED_DECKS } from '../lib/routes/seatcontrol.js';
import { engine } from './rooms-kit.js';

const [S, H, D, C] = [0, 1, 2, 3];
const J = idOf(0, 0); // the first deck's printed joker
const J2 = idOf(0, 0, 1);
const c = (suit, rank, deck = 0) => idOf(suit, rank, deck);
const hand = (...cards) => cards.map(([s, r, d]) => c(s, r, d));

describe('rummy melds and points', () => {
  // [name, hand ids, wild rank, valid, points]
  const CASES = [
    ['a pure run, a run with a joker and two sets stand', [...hand([S, 1], [S, 2], [S, 3], [H, 4], [H, 6], [S, 8], [H, 8], [D, 8], [S, 9], [H, 9], [D, 9], [C, 9]), J], 13, true, 0],
    ['wild cards stand in sets, and the queen-king-ace run is pure', [...hand([S, 12], [S, 13], [S, 1], [H, 2], [H, 3], [H, 4], [D, 7], [C, 7], [H, 5, 1]), c(D, 5), c(S, 5), ...hand([C, 10], [H, 10])], 5, true, 0],
    ['without a pure run every card counts, capped at 80', hand([S, 1], [H, 2], [D, 4], [C, 6], [S, 8], [H, 10], [D, 12], [C, 13], [S, 11], [H, 3], [D, 5], [C, 7], [S, 9]), 0, false, 80],
    ['one pure run spares only itself', hand([S, 2], [S, 3], [S, 4], [H, 7], [D, 7], [C, 7], [H, 2], [D, 3], [C, 5], [H, 6], [D, 9], [C, 11], [H, 13]), 0, false, 7 + 7 + 7 + 2 + 3 + 5 + 6 + 9 + 10 + 10],
    ['two cards of one suit make no set, king-ace-two makes no run', [...hand([S, 8], [H, 8], [S, 13], [S, 1], [S, 2], [D, 3], [D, 4], [D, 5], [C, 3], [C, 4], [C, 5], [H, 6]), c(S, 8, 1)], 0, false, 8 + 8 + 8 + 10 + 10 + 2 + 6],
    ['a wild card in its own place keeps a run pure', [...hand([D, 6], [D, 7], [D, 8], [C, 1], [C, 2], [C, 3], [H, 10], [H, 11], [H, 12]), c(S, 4), c(H, 4), c(C, 4), J2], 7, true, 0],
  ];
  for (const [name, ids, wild, valid, points] of CASES) {
    it(name, () => {
      const a = arrange(ids, wild);
      assert.equal(a.valid, valid, JSON.stringify(a));
      assert.equal(a.points, points, JSON.stringify(a));
      const placed = [...a.melds.flatMap((m) => m.cards), ...a.deadwood].sort((x, y) => x - y);
      assert.deepEqual(placed, ids.slice().sort((x, y) => x - y), 'every card is placed once');
    });
  }
});

describe('rummy moves', () => {
  const three = () => deal({ seats: 3, floatOf: (k) => ((k * 0.754877666) % 1) });

  it('prices a drop at 20 before the first draw and 40 after it', () => {
    const g = three();
    act(g, 0, { type: 'drop' });
    assert.deepEqual([g.statuses[0], g.scores[0], g.turnSeat], ['dropped', 20, 1]);
    act(g, 1, { type: 'draw', from: 'closed' });
    act(g, 1, { type: 'discard', card: g.hands[1][0] });
    act(g, 2, { type: 'draw', from: 'closed' });
    act(g, 2, { type: 'discard', card: g.hands[2][0] });
    const { log } = act(g, 1, { type: 'drop' });
    assert.deepEqual(log[0].detail, { points: 40, drop: 'middle' });
    assert.equal(g.end.reason, 'last_player_standing');
    assert.deepEqual(g.end.winners, [2]);
  });

  it('puts a wrong show out for 80 while the others play on', () => {
    const g = three();
    act(g, 0, { type: 'draw', from: 'closed' });
    const { log, turnOver } = act(g, 0, { type: 'declare', card: g.hands[0][0] });
    assert.deepEqual([log[0].type, log[0].detail.valid, log[0].detail.penalty, turnOver], ['rummy.declared', false, 80, true]);
    assert.deepEqual([g.statuses[0], g.scores[0], g.turnSeat, g.end], ['invalid', 80, 1, null]);
  });

  it('refuses what the rules do not allow', () => {
    const g = three();
    const REFUSED = [
      [{ type: 'discard', card: g.hands[0][0] }, /Draw a card first/],
      [{ type: 'draw', from: 'side' }, /closed/],
      [{ type: 'shuffle' }, /A move is/],
    ];
    for (const [move, message] of REFUSED) assert.throws(() => act(g, 0, move), (e) => e.code === 'illegal_action' && message.test(e.message));
    assert.throws(() => act(g, 1, { type: 'drop' }), (e) => e.code === 'illegal_action');
    const top = g.open[g.open.length - 1];
    act(g, 0, { type: 'draw', from: 'open' });
    assert.throws(() => act(g, 0, { type: 'discard', card: top }), /cannot be thrown back/);
    assert.throws(() => act(g, 0, { type: 'draw', from: 'closed' }), /drawn already/);
    assert.throws(() => act(g, 0, { type: 'drop' }), /only before drawing/);
  });

  it('turns the open pile over when the closed one runs out, then ends on the lowest hand', () => {
    const g = three();
    const log = [];
    for (let turn = 0; !g.end && turn < 500; turn++) {
      const seat = g.turnSeat;
      // Nobody melds: every seat takes the closed card and throws it back.
      g.closed.splice(0, g.closed.length - Math.min(g.closed.length, 2));
      log.push(...act(g, seat, { type: 'draw', from: 'closed' }).log);
      if (!g.end) log.push(...act(g, seat, { type: 'discard', card: g.hands[seat].at(-1) }).log);
    }
    assert.equal(log.filter((e) => e.type === 'rummy.reshuffled').length, MAX_RESHUFFLES);
    assert.equal(g.end.reason, 'deck_exhausted');
    const low = Math.min(...g.scores);
    assert.deepEqual(g.end.winners, g.scores.map((s, i) => (s === low ? i : -1)).filter((i) => i >= 0));
    assert.equal(log.at(-1).type, 'rummy.hand_over');
  });

  it('ends at the action cap on the lowest hand', () => {
    const g = three();
    g.actions = MAX_ACTIONS - 1;
    act(g, 0, { type: 'draw', from: 'closed' });
    assert.equal(g.end.reason, 'action_cap');
    assert.ok(g.end.winners.every((i) => g.scores[i] === Math.min(...g.scores)));
  });

  it('makes aces wild when the cut card is a printed joker', () => {
    const ids = Array.from({ length: 26 }, (_, i) => i + 1);
    const g = deal({ seats: 2, floatOf: () => 0, order: [...ids, J, 40] });
    assert.deepEqual([g.wildRank, g.cutCard, g.open, g.hands[0].slice(0, 2), g.hands[1].slice(0, 2)], [1, J, [40], [1, 3], [2, 4]]);
  });

  it('ends on a standing show, scoring every other hand', () => {
    const g = deal({ seats: 2, floatOf: () => 0, order: NAMED_DECKS.show_in_one });
    act(g, 0, { type: 'draw', from: 'closed' });
    act(g, 0, { type: 'declare', card: c(C, 13) });
    assert.deepEqual(g.end, { reason: 'declared', winners: [0] });
    assert.equal(g.scores[0], 0);
    assert.equal(g.scores[1], arrange(g.hands[1], g.wildRank).points);
    assert.ok(g.scores[1] > 0);
  });
});

// Two hands that meld nothing (one card of each rank, no two of a suit in a row), the second
// from the other deck, so no seat can show within a few turns.
const JUNK = (() => {
  const one = (deck) => [[S, 1], [H, 2], [D, 3], [C, 4], [S, 5], [H, 6], [D, 7], [C, 8], [S, 9], [H, 10], [D, 11], [C, 12], [S, 13]].map(([s, r]) => c(s, r, deck));
  const [a, b] = [one(0), one(1)];
  return a.flatMap((x, i) => [x, b[i]]);
})();

// A two-seat table of one player and a bot, dealt: the player holds seat 0 and has the turn.
function dealtTable({ deck = JUNK } = {}) {
  const e = engine();
  const p = e.player();
  if (deck) e.tables.nextDeck.set('rummy', deck);
  const joined = e.tables.join(p, { gameSlug: 'rummy', level: 'low' });
  e.clock.advance(1000 + 100);
  return { ...e, p, tableId: joined.table.tableId };
}

const roomPushes = (pushes, tableId) => pushes.filter((x) => x.room === `table:${tableId}`);

describe('seated rummy tables', () => {
  it('takes the buy-in at the deal, not at the join, and refuses moves before it', () => {
    const e = engine();
    const p = e.player();
    const { table } = e.tables.join(p, { gameSlug: 'rummy', level: 'low' });
    const early = () => e.tables.act(p, { tableId: table.tableId, action: { type: 'drop' } });
    assert.equal(e.state.balance(p), 1000_0000n, 'a seat that waits costs nothing');
    assert.throws(early, (err) => err.code === 'invalid_state');
    e.clock.advance(1000);
    assert.equal(e.state.balance(p), 1000_0000n, 'nor one whose table is starting');
    assert.throws(early, (err) => err.code === 'table_busy');
    e.clock.advance(100);
    assert.equal(e.state.balance(p), 990_0000n);
  });

  it('gives a bot seat up to a player who comes before the deal, and charges both at the deal', () => {
    const e = engine();
    const [p1, p2] = [e.player(), e.player()];
    const { table } = e.tables.join(p1, { gameSlug: 'rummy', level: 'low' });
    e.clock.advance(1000);
    const second = e.tables.join(p2, { gameSlug: 'rummy', level: 'low' });
    assert.deepEqual([second.table.tableId, second.seatIndex, second.table.state], [table.tableId, 1, 'STARTING']);
    const yielded = e.pushes.find((x) => x.event === 'table.unseated');
    assert.deepEqual([yielded.payload.seatIndex, yielded.payload.reason], [1, 'yielded_to_human']);
    assert.ok(second.table.log.some((l) => l.type === 'seat.taken_from_bot' && l.seatIndex === 1));
    e.clock.advance(100);
    assert.deepEqual([e.state.balance(p1), e.state.balance(p2)], [990_0000n, 990_0000n]);
  });

  it('lets a bot deal in for a player who leaves as the table starts, at no cost to the player', () => {
    const e = engine();
    const [p1, p2] = [e.player(), e.player()];
    const { table } = e.tables.join(p1, { gameSlug: 'rummy', level: 'low' });
    e.tables.join(p2, { gameSlug: 'rummy', level: 'low' });
    e.clock.advance(1000);
    assert.deepEqual(e.tables.leave(p2), { left: true, tableId: table.tableId });
    e.clock.advance(100);
    const t = e.tables.tables.get(String(table.tableId));
    assert.deepEqual([t.state, t.seats[1].isBot, t.seats[1].occupied], ['IN_PROGRESS', true, true]);
    assert.deepEqual([e.state.balance(p1), e.state.balance(p2)], [990_0000n, 1000_0000n]);
  });

  it('unseats a player who cannot cover the buy-in and ends the table without a hand', () => {
    const e = engine();
    const p = e.player('5.0000');
    const { table } = e.tables.join(p, { gameSlug: 'rummy', level: 'low' });
    e.clock.advance(1100);
    const unseated = e.pushes.find((x) => x.event === 'table.unseated');
    assert.equal(unseated.payload.reason, 'insufficient_funds');
    const done = e.tables.tables.get(String(table.tableId));
    assert.deepEqual([done.state, done.result.reason, done.result.pot], ['COMPLETE', 'walkover', '0.0000']);
    assert.equal(e.state.balance(p), 5_0000n);
  });

  it('counts turns, not moves, bumps the version on every push and refuses stale moves', () => {
    const { tables, pushes, p, tableId, clock } = dealtTable();
    const begin = pushes.filter((x) => x.event === 'turn.begin');
    assert.deepEqual(begin.map((x) => [x.payload.seatIndex, x.payload.turnNo]), [[0, 1]]);
    const drew = tables.act(p, { tableId, action: { type: 'draw', from: 'closed' }, turnNo: 1 });
    assert.equal(drew.table.turn.turnNo, 1, 'a draw keeps the turn');
    assert.throws(() => tables.act(p, { tableId, action: { type: 'drop' }, turnNo: 0 }), (e) => e.code === 'stale_turn');
    const after = tables.act(p, { tableId, action: { type: 'discard', card: drew.you.you.hand[0].id }, turnNo: 1 });
    assert.deepEqual([after.table.turn.seatIndex, after.table.turn.turnNo], [1, 2]);
    assert.throws(() => tables.act(p, { tableId, action: { type: 'drop' } }), (e) => e.code === 'not_your_turn');
    clock.advance(100);
    const views = roomPushes(pushes, tableId).map((x) => x.payload.table?.version ?? null).filter((v) => v !== null);
    // The join's seated and state pushes carry one change; every later push a newer one.
    for (let i = 1; i < views.length; i++) assert.ok(views[i] > views[i - 1] || (i === 1 && views[1] === views[0]), `versions rise: ${views}`);
    const resynced = tables.resync(p, { tableId });
    assert.deepEqual([resynced.table.turn.seatIndex, resynced.table.turn.turnNo, resynced.yourTurn], [0, 3, true]);
    assert.equal(resynced.you.you.hand.length, 13);
  });

  it('plays a turn left to its clock with the bot policy, flagged auto, and a shorter clock while away', () => {
    const { tables, pushes, p, clock } = dealtTable();
    clock.advance(5000);
    const played = pushes.filter((x) => x.event === 'turn.played' && x.payload.seatIndex === 0);
    assert.deepEqual(played.map((x) => [x.payload.auto, x.payload.log[0].type]), [[true, 'rummy.drew'], [true, 'rummy.discarded']]);
    tables.presence(p.id, false);
    clock.advance(100);
    const presence = pushes.find((x) => x.event === 'seat.presence');
    assert.deepEqual([presence.payload.seatIndex, presence.payload.connected], [0, false]);
    const begin = pushes.filter((x) => x.event === 'turn.begin' && x.payload.seatIndex === 0).at(-1);
    assert.ok(begin.payload.deadlineInMs < 5000, `an away seat's clock: ${begin.payload.deadlineInMs}`);
  });

  it('keeps every hand to its own seat and a closed draw to its drawer', () => {
    const { tables, pushes, p, tableId, clock } = dealtTable();
    const mine = tables.resync(p, { tableId }).you.you.hand.map((x) => x.id);
    tables.act(p, { tableId, action: { type: 'draw', from: 'closed' } });
    clock.advance(400);
    const room = JSON.stringify(roomPushes(pushes, tableId));
    assert.doesNotMatch(room, /"hand"/, 'no hand goes to the room');
    const drawn = roomPushes(pushes, tableId).flatMap((x) => x.payload.log ?? []).filter((l) => l.type === 'rummy.drew' && l.detail.from === 'closed');
    assert.ok(drawn.length >= 1);
    for (const l of drawn) assert.deepEqual(Object.keys(l.detail), ['from'], 'a closed draw shows no card');
    const views = pushes.filter((x) => x.event === 'seat.view');
    assert.ok(views.length > 0 && views.every((x) => x.room === `user:${p.id}` && x.payload.view.you.seatIndex === 0));
    assert.ok(views[0].payload.view.you.hand.every((x) => mine.includes(x.id)));
    assert.doesNotMatch(JSON.stringify(views.map((x) => x.payload.view.opponents)), /"hand"/);
  });

  it('settles a standing show: the pot less the rake to the winner, and the verifier replays the deal', async () => {
    const plain = dealtTable({ deck: null });
    const seen = plain.tables.resync(plain.p, { tableId: plain.tableId });
    const shown = dealtTable({ deck: NAMED_DECKS.show_in_one });
    const { tables, p, tableId, state } = shown;
    tables.act(p, { tableId, action: { type: 'draw', from: 'closed' } });
    const you = tables.act(p, { tableId, action: { type: 'declare', card: c(C, 13) } });
    const r = you.table.result;
    assert.deepEqual([you.table.state, r.detail.reason, r.winners, r.pot, r.rake, r.payouts], ['COMPLETE', 'declared', [0], '20.0000', '2.0000', ['18.0000', '0.0000']]);
    assert.equal(state.balance(p), 1008_0000n);
    assert.equal(r.detail.fairness.scripted, true, 'a pinned deck says so');
    assert.equal(r.detail.reveal[0].valid, true);

    // Unpinned: the revealed seed replays the hand the player was dealt.
    plain.tables.leave(plain.p);
    plain.clock.advance(60000);
    const t = plain.tables.tables.get(String(plain.tableId));
    assert.equal(t.state, 'COMPLETE');
    const f = t.result.detail.fairness;
    assert.equal(f.seedHash, seen.table.fairness.seedHash, 'the hash was published before the deal');
    assert.ok(linksToCommitment(f.serverSeed, f.chainIndex, f.commitment));
    const replay = await recompute(subtleHmac(webcrypto.subtle), 'rummy', { serverSeed: f.serverSeed, roundId: String(t.id) });
    assert.deepEqual(replay.outcome.hands[0], seen.you.you.hand.map((x) => x.id));
    assert.equal(replay.outcome.cutCard, seen.table.spectatorState.cutCard.id);
    const rows = new Map(outcomeRows('rummy', replay.outcome));
    const wild = seen.table.spectatorState.wildRank;
    assert.equal(rows.get('Wild rank'), wild === 1 ? 'aces' : String(wild));
    assert.equal(rows.get('Seat 0 hand').split(' ').length, 13);
  });
});
