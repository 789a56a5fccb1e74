import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { createHash, webcrypto } from 'node:crypto';

import * as ludo from '../lib/games/ludo.js';
import * as pageRules from '../public/fair/ludo.js';
import { floatsOf, subtleHmac } from '../public/fair/stream.js';
import { ApiError } from '../lib/errors.js';

// A hand of `seats` seats with the given token rows (missing rows stay in the yard), on `turnSeat`
// in `phase` with `die` in hand.
function handWith(seats, rows, { turnSeat = 0, phase = 'roll', die = null, sixesInRow = 0, ...options } = {}) {
  const hand = ludo.newHand(seats, options);
  rows.forEach((row, s) => { if (row) hand.tokens[s] = [...row]; });
  Object.assign(hand, { turnSeat, phase, die, sixesInRow });
  return hand;
}

const types = (entries) => entries.map((e) => e.type);
const refusal = (code) => (e) => e instanceof ApiError && e.status === 409 && e.code === code;
// The seat-relative position of seat `seat` on absolute square `square`.
const posOn = (hand, seat, square) => (square - hand.starts[seat] + 52) % 52;

describe('ludo legal moves', () => {
  const cases = [
    { name: 'a yard token stays in without a six', row: [-1, -1, -1, -1], die: 5, moves: [] },
    { name: 'a six brings each yard token out onto its start', row: [-1, -1, 56, 56], die: 6,
      moves: [{ token: 0, to: 0, square: 0, leavesYard: true, safe: true }, { token: 1, to: 0, square: 0, leavesYard: true, safe: true }] },
    { name: 'home needs the exact roll', row: [53, 56, 56, 56], die: 3, moves: [{ token: 0, to: 56, square: null, reachesHome: true }] },
    { name: 'a roll past home does not move', row: [53, 54, 56, 56], die: 4, moves: [] },
    { name: 'a token enters the home column off the track', row: [48, -1, -1, -1], die: 4,
      moves: [{ token: 0, to: 52, square: null, entersHomeColumn: true }] },
    { name: 'a six from the last track square goes straight home', row: [50, -1, -1, -1], die: 6,
      moves: [{ token: 0, to: 56, reachesHome: true, entersHomeColumn: false }, { token: 1, to: 0, leavesYard: true },
        { token: 2, to: 0, leavesYard: true }, { token: 3, to: 0, leavesYard: true }] },
    { name: 'inside the home column a token walks on', row: [51, -1, -1, -1], die: 2, moves: [{ token: 0, to: 53, entersHomeColumn: false }] },
    { name: 'the square wraps round the track', row: [49, 56, 56, 56], die: 1, seat: 2,
      moves: [{ token: 0, to: 50, square: (26 + 50) % 52 }] },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const seat = c.seat ?? 0;
      const rows = [];
      rows[seat] = c.row;
      const hand = handWith(4, rows);
      const got = ludo.legalMoves(hand, seat, c.die);
      assert.equal(got.length, c.moves.length);
      c.moves.forEach((want, i) => {
        const m = got[i];
        assert.equal(m.from, c.row[want.token]);
        for (const [k, v] of Object.entries(want)) assert.equal(m[k], v, `${k} of move ${i}`);
        for (const flag of ['leavesYard', 'entersHomeColumn', 'reachesHome']) if (!(flag in want)) assert.equal(m[flag], false, flag);
      });
    });
  }
});

describe('ludo captures and safe squares', () => {
  // Seat 0 moves its token 0 from 3 by 2 to absolute square 5, or as the case says.
  const cases = [
    { name: 'landing on a lone opponent sends it to its yard', from: 3, die: 2, victims: [[1, 5]], captured: [[1, 0]] },
    { name: 'every opponent token on the square goes back', from: 3, die: 2, victims: [[1, 5], [1, 5], [3, 5]], captured: [[1, 0], [1, 1], [3, 0]] },
    { name: 'a star square is safe', from: 5, die: 3, victims: [[2, 8]], captured: [] },
    { name: "another colour's start square is safe", from: 10, die: 3, victims: [[1, 13]], captured: [] },
    { name: 'a token in its home column is out of reach', from: 3, die: 2, victims: [], captured: [] },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const hand = handWith(4, [[c.from, -1, -1, -1]], { phase: 'move', die: c.die });
      const placed = new Map();
      for (const [seat, square] of c.victims) {
        const t = placed.get(seat) ?? 0;
        hand.tokens[seat][t] = posOn(hand, seat, square);
        placed.set(seat, t + 1);
      }
      // A seat-3 token in its home column never sits on the shared squares.
      hand.tokens[3][3] = 53;
      const before = hand.tokens.map((r) => [...r]);
      const [m] = ludo.legalMoves(hand, 0, c.die);
      assert.deepEqual(m.captures.map((x) => [x.seatIndex, x.token]), c.captured);
      const { entries } = ludo.move(hand, 0, 0);
      const caught = entries.filter((e) => e.type === 'ludo.captured');
      assert.deepEqual(caught.map((e) => [e.detail.victimSeat, e.detail.token, e.detail.lost]),
        c.captured.map(([s, t]) => [s, t, before[s][t]]));
      for (const [s, t] of c.captured) assert.equal(hand.tokens[s][t], -1);
      const untouched = c.victims.length - c.captured.length;
      assert.equal(hand.tokens.slice(1).flat().filter((p) => p >= 0 && p <= 50).length, untouched);
    });
  }

  it('an own token on the square is no capture: they share it', () => {
    const hand = handWith(4, [[3, 5, -1, -1]], { phase: 'move', die: 2 });
    const [m] = ludo.legalMoves(hand, 0, 2);
    assert.deepEqual(m.captures, []);
    ludo.move(hand, 0, 0);
    assert.deepEqual(hand.tokens[0], [5, 5, -1, -1]);
  });
});

describe('ludo turns', () => {
  // Each case plays `steps` ([seat, 'roll'] or [seat, token]) on pinned dice and checks where the
  // turn lands and what the log said.
  const cases = [
    { name: 'a roll with no move passes the turn', faces: [3], steps: [[0, 'roll']],
      log: ['ludo.rolled', 'ludo.no_move'], turnSeat: 1, phase: 'roll' },
    { name: 'a six leaves the yard and rolls again', faces: [6], steps: [[0, 'roll'], [0, 2]],
      log: ['ludo.rolled', 'ludo.moved'], turnSeat: 0, phase: 'roll', sixes: 1, tokens: [-1, -1, 0, -1] },
    { name: 'after the six the next face is played, then the turn passes', faces: [6, 4], steps: [[0, 'roll'], [0, 0], [0, 'roll'], [0, 0]],
      log: ['ludo.rolled', 'ludo.moved', 'ludo.rolled', 'ludo.moved'], turnSeat: 1, phase: 'roll', sixes: 0, tokens: [4, -1, -1, -1] },
    { name: 'a third six forfeits the turn unplayed', faces: [6, 6, 6], steps: [[0, 'roll'], [0, 0], [0, 'roll'], [0, 0], [0, 'roll']],
      log: ['ludo.rolled', 'ludo.moved', 'ludo.rolled', 'ludo.moved', 'ludo.rolled', 'ludo.three_sixes'], turnSeat: 1, phase: 'roll', sixes: 0,
      tokens: [6, -1, -1, -1] },
    { name: 'a six between other faces does not count toward three', faces: [6, 2, 6], steps: [[0, 'roll'], [0, 0], [0, 'roll'], [0, 0], [1, 'roll'], [1, 0]],
      log: ['ludo.rolled', 'ludo.moved', 'ludo.rolled', 'ludo.moved', 'ludo.rolled', 'ludo.moved'], turnSeat: 1, phase: 'roll', sixes: 1 },
    { name: 'the last seat hands the turn back to seat 0', seats: 2, faces: [1, 1], steps: [[0, 'roll'], [1, 'roll']],
      log: ['ludo.rolled', 'ludo.no_move', 'ludo.rolled', 'ludo.no_move'], turnSeat: 0, phase: 'roll' },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const hand = ludo.newHand(c.seats ?? 4);
      const dice = ludo.pinnedDice(c.faces);
      const log = [];
      for (const [seat, what] of c.steps) {
        log.push(...(what === 'roll' ? ludo.roll(hand, seat, dice) : ludo.move(hand, seat, what)).entries);
      }
      assert.deepEqual(types(log), c.log);
      assert.deepEqual(log.filter((e) => e.type === 'ludo.rolled').map((e) => e.detail.die), c.faces);
      assert.equal(hand.turnSeat, c.turnSeat);
      assert.equal(hand.phase, c.phase);
      if ('sixes' in c) assert.equal(hand.sixesInRow, c.sixes);
      if (c.tokens) assert.deepEqual(hand.tokens[0], c.tokens);
      assert.equal(hand.die, null);
    });
  }

  it('a roll waits for the move with the die in hand and the turn still open', () => {
    const hand = ludo.newHand(4);
    const r = ludo.roll(hand, 0, ludo.pinnedDice([6]));
    assert.equal(r.turnEnded, false);
    assert.equal(hand.phase, 'move');
    assert.equal(hand.die, 6);
    assert.equal(ludo.move(hand, 0, 1).turnEnded, true);
  });

  const refusals = [
    { name: 'rolling out of turn', code: 'not_your_turn', run: (h, d) => ludo.roll(h, 1, d) },
    { name: 'moving before the roll', code: 'illegal_action', run: (h) => ludo.move(h, 0, 0) },
    { name: 'rolling twice', code: 'illegal_action', run: (h, d) => { ludo.roll(h, 0, d); ludo.roll(h, 0, d); } },
    { name: 'a token the die cannot move', code: 'illegal_action', run: (h, d) => { ludo.roll(h, 0, d); h.tokens[0][3] = 56; ludo.move(h, 0, 3); } },
    { name: 'a token that is not there', code: 'illegal_action', run: (h, d) => { ludo.roll(h, 0, d); ludo.move(h, 0, 7); } },
    { name: 'a token index sent as text', code: 'illegal_action', run: (h, d) => { ludo.roll(h, 0, d); ludo.move(h, 0, '1'); } },
    { name: 'playing on after the end', code: 'invalid_state', run: (h, d) => { h.tokens[0] = [56, 56, 56, 55]; ludo.roll(h, 0, ludo.pinnedDice([1])); ludo.move(h, 0, 3); ludo.roll(h, 1, d); } },
  ];
  const actions = [
    { action: { type: 'roll' }, log: ['ludo.rolled'] },
    { action: { type: 'move', token: 2 }, rolled: true, log: ['ludo.moved'] },
    { action: { type: 'drop' }, code: 'illegal_action' },
    { action: null, code: 'illegal_action' },
    { action: { type: 'move' }, rolled: true, code: 'illegal_action' },
  ];
  for (const c of actions) {
    it(`the seat action ${JSON.stringify(c.action)} ${c.code ? 'is refused' : 'plays'}`, () => {
      const hand = ludo.newHand(4);
      const dice = ludo.pinnedDice([6]);
      if (c.rolled) ludo.act(hand, 0, { type: 'roll' }, dice);
      if (c.code) assert.throws(() => ludo.act(hand, 0, c.action, dice), refusal(c.code));
      else assert.deepEqual(types(ludo.act(hand, 0, c.action, dice).entries), c.log);
    });
  }

  for (const c of refusals) {
    it(`refuses ${c.name} (${c.code}) and leaves the hand as it was`, () => {
      const hand = ludo.newHand(4);
      const dice = ludo.pinnedDice([6, 6]);
      let seen;
      assert.throws(() => c.run(hand, dice), (e) => { seen = structuredClone(hand); return refusal(c.code)(e); });
      assert.deepEqual(hand, seen);
    });
  }
});

describe('ludo end of the hand', () => {
  const cases = [
    { name: 'every token home wins the "all" hand', variant: 'all', row: [56, 56, 56, 53], over: true, home: 4 },
    { name: 'three home is not yet a win in the "all" hand', variant: 'all', row: [56, 56, 53, -1], over: false },
    { name: 'the first token home wins the "first" hand', variant: 'first', row: [53, -1, -1, -1], over: true, home: 1 },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const hand = handWith(4, [c.row], { variant: c.variant });
      ludo.roll(hand, 0, ludo.pinnedDice([3]));
      const { entries } = ludo.move(hand, 0, c.row.indexOf(53));
      assert.equal(ludo.isOver(hand), c.over);
      assert.deepEqual(ludo.winner(hand), c.over ? [0] : []);
      const home = entries.find((e) => e.type === 'ludo.home');
      assert.deepEqual(home?.detail, c.over ? { tokens: c.home } : undefined);
      if (c.over) assert.equal(ludo.personalView(hand, 0).you.phase, 'waiting');
    });
  }

  it('the action cap decides on progress, and seats level on it share the pot', () => {
    const hand = handWith(3, [[10, -1, -1, -1], [5, 5, -1, -1], [0, 0, 0, 8]], { maxActions: 1 });
    const { entries } = ludo.roll(hand, 0, ludo.pinnedDice([2]));
    assert.deepEqual(types(entries), ['ludo.rolled', 'ludo.turn_limit']);
    assert.equal(hand.reason, 'turn_limit');
    // Squares walked, the start counting one and a yard token none: 11, 6 + 6, 1 + 1 + 1 + 9.
    assert.deepEqual(entries[1].detail.scores, [11, 12, 12]);
    assert.deepEqual(ludo.winner(hand), [1, 2]);
    assert.equal(ludo.isOver(hand), true);
  });

  const pots = [
    // [seats, winners, buy-in units, rake bps, payouts]
    [4, [2], 200000n, 1000, [0n, 0n, 720000n, 0n]],
    [2, [0], 200000n, 1000, [360000n, 0n]],
    [3, [0, 1, 2], 1n, 0, [1n, 1n, 1n]],
    [4, [1, 3, 0], 5n, 1000, [6n, 6n, 0n, 6n]],
    [4, [3, 1, 0], 1n, 0, [2n, 1n, 0n, 1n]],
    [4, [], 200000n, 1000, [0n, 0n, 0n, 0n]],
  ];
  for (const [seats, winners, buyIn, bps, payouts] of pots) {
    it(`settles ${seats} seats won by [${winners}] at ${bps} bps to exactly pot less rake`, () => {
      const hand = ludo.newHand(seats);
      hand.winners = winners;
      const s = ludo.settle(hand, buyIn, bps);
      assert.deepEqual(s.payouts, payouts);
      if (winners.length) assert.equal(s.payouts.reduce((a, b) => a + b, 0n), s.pot - s.rake);
      assert.equal(s.pot, buyIn * BigInt(seats));
    });
  }
});

describe('ludo house policy and auto-play', () => {
  // Seat 0 holds `row` with `die` in hand; the policy picks `want`.
  const cases = [
    { name: 'a capture beats reaching home', row: [3, 53, -1, -1], die: 3, victim: [1, 6], want: 0 },
    { name: 'home beats the home column', row: [47, 53, 10, -1], die: 3, want: 1 },
    { name: 'the home column beats leaving the yard', row: [48, -1, 10, 20], die: 6, want: 0 },
    { name: 'leaving the yard beats the furthest token', row: [30, -1, 10, 20], die: 6, want: 1 },
    { name: 'otherwise the furthest token', row: [30, 5, 40, -1], die: 2, want: 2 },
    { name: 'ties go to the lowest token', row: [7, 7, -1, -1], die: 2, want: 0 },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const hand = handWith(4, [c.row], { phase: 'move', die: c.die });
      if (c.victim) hand.tokens[c.victim[0]][0] = posOn(hand, c.victim[0], c.victim[1]);
      assert.equal(ludo.botChoice(hand, 0), c.want);
    });
  }

  it('has no choice off its turn or before the roll', () => {
    assert.equal(ludo.botChoice(handWith(4, [[5, -1, -1, -1]], { phase: 'move', die: 2 }), 1), null);
    assert.equal(ludo.botChoice(handWith(4, [[5, -1, -1, -1]]), 0), null);
  });

  it('a timed-out turn due to roll is rolled and moved for the seat', () => {
    const hand = handWith(4, [[30, -1, 10, -1]]);
    const { entries, turnEnded } = ludo.autoPlay(hand, 0, ludo.pinnedDice([6]));
    assert.deepEqual(types(entries), ['ludo.rolled', 'ludo.moved']);
    assert.equal(entries[1].detail.token, 1);
    assert.equal(turnEnded, true);
    assert.deepEqual(hand.history, [{ seatIndex: 0, type: 'roll' }, { seatIndex: 0, type: 'move', token: 1 }]);
  });

  it('a timed-out turn already rolled only moves', () => {
    const hand = handWith(4, [[30, -1, 10, -1]], { phase: 'move', die: 4 });
    const { entries } = ludo.autoPlay(hand, 0, () => { throw new Error('no roll is due'); });
    assert.deepEqual(types(entries), ['ludo.moved']);
    assert.deepEqual(hand.tokens[0], [34, -1, 10, -1]);
    assert.equal(hand.turnSeat, 1);
  });

  it('a timed-out roll with nothing to move just passes', () => {
    const hand = ludo.newHand(2);
    assert.deepEqual(types(ludo.autoPlay(hand, 0, ludo.pinnedDice([2])).entries), ['ludo.rolled', 'ludo.no_move']);
    assert.equal(hand.turnSeat, 1);
  });

  for (const [seats, variant] of [[4, 'all'], [4, 'first'], [3, 'all'], [2, 'all']]) {
    it(`house bots finish a ${seats}-seat "${variant}" hand on every seed, well inside the cap`, () => {
      for (let k = 0; k < 40; k++) {
        const hand = ludo.newHand(seats, { variant });
        const dice = ludo.diceFor(`bots-${seats}-${variant}-${k}`, 1000 + k);
        let turns = 0;
        while (!ludo.isOver(hand) && turns < ludo.MAX_ACTIONS) {
          ludo.autoPlay(hand, hand.turnSeat, dice);
          turns += 1;
        }
        assert.equal(hand.reason, 'home', `seed ${k}`);
        const [w] = ludo.winner(hand);
        assert.equal(ludo.homeCount(hand, w), variant === 'all' ? 4 : 1);
        for (let s = 0; s < seats; s++) if (s !== w) assert.ok(ludo.homeCount(hand, s) < (variant === 'all' ? 4 : 1));
        assert.ok(hand.actions < ludo.MAX_ACTIONS * 0.7, `${hand.actions} actions`);
      }
    });
  }
});

describe('ludo views as the client reads them', () => {
  const TABLE_KEYS = ['actions', 'board', 'colours', 'die', 'homeCounts', 'maxActions', 'seats', 'sixesInRow', 'tokens', 'turnSeat', 'variant'];
  const BOARD_KEYS = ['home', 'homeEntry', 'safeSquares', 'starts', 'tokensPerSeat', 'trackEnd', 'trackSquares'];
  const YOU_KEYS = ['colour', 'die', 'home', 'moves', 'phase', 'seatIndex', 'sixesInRow', 'start', 'tokens'];
  const MOVE_KEYS = ['captures', 'entersHomeColumn', 'from', 'leavesYard', 'reachesHome', 'safe', 'square', 'to', 'token'];

  it('the table carries the default geometry, the stars and each seat start', () => {
    const hand = handWith(4, [[56, 3, -1, -1], [56, 56, 0, -1]]);
    const t = ludo.publicView(hand);
    assert.deepEqual(Object.keys(t).sort(), TABLE_KEYS);
    assert.deepEqual(Object.keys(t.board).sort(), BOARD_KEYS);
    assert.deepEqual(t.board, { trackSquares: 52, homeEntry: 51, home: 56, trackEnd: 50, tokensPerSeat: 4,
      safeSquares: [0, 8, 13, 21, 26, 34, 39, 47], starts: [0, 13, 26, 39] });
    assert.deepEqual(t.homeCounts, [1, 2, 0, 0]);
    assert.deepEqual(t.colours, [0, 1, 2, 3]);
    assert.equal(t.tokens.length, 4);
    assert.equal(t.die, null);
    t.tokens[0][0] = 9;
    assert.equal(hand.tokens[0][0], 56, 'a view is a copy');
  });

  it('two seats sit opposite', () => {
    const t = ludo.publicView(ludo.newHand(2));
    assert.deepEqual([t.colours, t.board.starts], [[0, 2], [0, 26]]);
  });

  const phases = [
    { name: 'the seat on turn before its roll', seat: 0, phase: 'roll', die: null, moves: 0 },
    { name: 'the seat on turn with the die in hand', seat: 0, rolled: 6, phase: 'move', die: 6, moves: 4 },
    { name: 'another seat while one rolls', seat: 1, rolled: 6, phase: 'waiting', die: null, moves: 0 },
  ];
  for (const c of phases) {
    it(`"you" for ${c.name}`, () => {
      const hand = ludo.newHand(4);
      if (c.rolled) ludo.roll(hand, 0, ludo.pinnedDice([c.rolled]));
      const view = ludo.personalView(hand, c.seat);
      assert.deepEqual(Object.keys(view).sort(), ['table', 'you']);
      assert.deepEqual(Object.keys(view.you).sort(), YOU_KEYS);
      assert.equal(view.you.seatIndex, c.seat);
      assert.equal(view.you.phase, c.phase);
      assert.equal(view.you.die, c.die);
      assert.equal(view.you.moves.length, c.moves);
      assert.equal(view.you.start, [0, 13, 26, 39][c.seat]);
      for (const m of view.you.moves) assert.deepEqual(Object.keys(m).sort(), MOVE_KEYS);
      // The client keeps "you" on a spectator update only with a die on the table on its seat.
      assert.equal(view.table.die !== null && view.table.turnSeat === c.seat, c.phase === 'move');
      assert.doesNotThrow(() => JSON.parse(JSON.stringify(view)));
    });
  }

  it('a capture names the seat, token and position it sends back', () => {
    const hand = handWith(4, [[3, -1, -1, -1]], { phase: 'move', die: 2 });
    hand.tokens[1][2] = posOn(hand, 1, 5);
    const [m] = ludo.personalView(hand, 0).you.moves;
    assert.deepEqual(m.captures, [{ seatIndex: 1, token: 2, from: 44 }]);
    assert.equal(m.square, 5);
  });
});

describe('ludo replay', () => {
  function playOut(serverSeed, tableId, seats, options) {
    const hand = ludo.newHand(seats, options);
    const dice = ludo.diceFor(serverSeed, tableId);
    const log = [];
    while (!ludo.isOver(hand)) log.push(...ludo.autoPlay(hand, hand.turnSeat, dice).entries);
    return { hand, log };
  }

  it('a revealed seed and the recorded moves play the same hand again', () => {
    const seed = { serverSeed: 'ab'.repeat(32), tableId: 77 };
    const played = playOut(seed.serverSeed, seed.tableId, 4, { variant: 'all' });
    const again = ludo.replay(seed, 4, { variant: 'all' }, played.hand.history);
    assert.deepEqual(again.hand, played.hand);
    assert.deepEqual(again.log, played.log);
    const detail = ludo.resultDetail(played.hand, seed);
    assert.deepEqual(detail.dice, played.log.filter((e) => e.type === 'ludo.rolled').map((e) => e.detail.die));
    assert.equal(detail.fairness.rolls, detail.dice.length);
    assert.deepEqual(detail.winners, ludo.winner(played.hand));
    assert.deepEqual(detail.moves, played.hand.history.filter((h) => h.type === 'move').map(({ seatIndex, token }) => ({ seatIndex, token })));
    assert.deepEqual({ ...detail.fairness, rolls: undefined }, {
      algo: 'hmac-v1', clientSeed: 'ludo', nonce: 77, serverSeed: seed.serverSeed,
      seedHash: createHash('sha256').update(seed.serverSeed).digest('hex'), chainIndex: null, rolls: undefined,
    });
  });

  it('pinned dice give their faces and refuse a face off the die', () => {
    assert.deepEqual(ludo.diceOf(ludo.pinnedDice([1, 2, 3, 4, 5, 6]), 6), [1, 2, 3, 4, 5, 6]);
    for (const bad of [0, 7, 2.5, '6']) assert.throws(() => ludo.pinnedDice([3, bad]), RangeError, String(bad));
  });

  it("the verifier page's own modules replay it over WebCrypto", async () => {
    const seed = { serverSeed: '12'.repeat(32), tableId: 9 };
    const played = playOut(seed.serverSeed, seed.tableId, 3, { variant: 'first' });
    const floats = await floatsOf(subtleHmac(webcrypto.subtle), seed.serverSeed, 'ludo', seed.tableId, played.hand.rolls);
    const again = pageRules.replay((i) => floats[i], 3, { variant: 'first' }, played.hand.history);
    assert.deepEqual(again.hand, played.hand);
    assert.deepEqual(pageRules.diceOf((i) => floats[i], floats.length), ludo.resultDetail(played.hand, seed).dice);
  });

  it('another table of the same seed rolls other dice', () => {
    const a = ludo.diceOf(ludo.diceFor('cd'.repeat(32), 1), 40);
    const b = ludo.diceOf(ludo.diceFor('cd'.repeat(32), 2), 40);
    assert.notDeepEqual(a, b);
    for (const f of [...a, ...b]) assert.ok(f >= 1 && f <= 6);
  });

  it('a history the dice do not allow does not replay', () => {
    const seed = { serverSeed: 'ef'.repeat(32), tableId: 5 };
    const played = playOut(seed.serverSeed, seed.tableId, 2, { variant: 'first' });
    const forged = structuredClone(played.hand.history);
    const firstMove = forged.findIndex((h) => h.type === 'move');
    forged.splice(firstMove, 1);
    assert.throws(() => ludo.replay(seed, 2, { variant: 'first' }, forged), refusal('illegal_action'));
  });
});
