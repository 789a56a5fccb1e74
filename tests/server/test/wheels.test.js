// The two wheel tables, "roulette_eu" and the struck-number "roulette_volt": the layout's bet
// types and the sets each may cover, what every type returns, the strikes drawn from the round's
// floats and announced before the draw, and whole rounds over "/rt" with bets refused outside
// their window or past a spot's limit, pinned pockets and strikes, and proofs that replay.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { BET_SETS, readSelection } from '../lib/games/roulettebets.js';
import * as eu from '../lib/games/rouletteeu.js';
import * as volt from '../lib/games/roulettevolt.js';
import { VOLT_FLOATS, voltStrikes } from '../public/fair/games.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = [
  '--round-slugs', 'roulette_eu,roulette_volt', '--start-balance', '100000.0000', '--card-bots', '0',
  '--open-ms', '700', '--locked-ms', '200', '--drawn-ms', '100', '--settled-ms', '100',
];
const ROUND_BOUND_MS = 8000;

const sel = (type, numbers) => ({ type, numbers });
const isRed = (n) => [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36].includes(n);

describe('the single-zero layout', () => {
  // How many spots of each type the felt has and how many numbers each covers.
  const SHAPES = [
    { type: 'straight', spots: 37, size: 1 },
    { type: 'split', spots: 60, size: 2 },
    { type: 'street', spots: 12, size: 3 },
    { type: 'trio', spots: 2, size: 3 },
    { type: 'corner', spots: 22, size: 4 },
    { type: 'basket', spots: 1, size: 4 },
    { type: 'line', spots: 11, size: 6 },
    { type: 'column', spots: 3, size: 12 },
    { type: 'dozen', spots: 3, size: 12 },
    ...['red', 'black', 'odd', 'even', 'low', 'high'].map((type) => ({ type, spots: 1, size: 18 })),
  ];
  for (const { type, spots, size } of SHAPES) {
    it(`has ${spots} ${type} spot(s) of ${size} distinct numbers`, () => {
      assert.equal(BET_SETS[type].length, spots);
      for (const set of BET_SETS[type]) {
        assert.equal(new Set(set).size, size, JSON.stringify(set));
        assert.ok(set.every((n) => n >= 0 && n <= 36));
      }
    });
  }

  it('covers each even chance as its name says', () => {
    const [red] = BET_SETS.red;
    const [black] = BET_SETS.black;
    assert.ok(red.every(isRed) && black.every((n) => n > 0 && !isRed(n)));
    assert.deepEqual(BET_SETS.low[0], Array.from({ length: 18 }, (_, i) => i + 1));
    assert.ok(BET_SETS.odd[0].every((n) => n % 2 === 1) && BET_SETS.even[0].every((n) => n % 2 === 0 && n > 0));
  });

  // The felt's rules a client builds its taps on: neighbours, squares, rows, the zero's trios.
  const READS = [
    { why: 'the zero touches 1, 2 and 3', s: sel('split', [0, 2]), ok: true },
    { why: 'the zero does not touch 4', s: sel('split', [0, 4]), ok: false },
    { why: 'a diagonal is no split', s: sel('split', [1, 5]), ok: false },
    { why: 'the end of one row does not touch the start of the next', s: sel('split', [3, 4]), ok: false },
    { why: 'a split in either order', s: sel('split', [14, 11]), ok: true },
    { why: 'a number is no split with itself', s: sel('split', [7, 7]), ok: false },
    { why: 'a corner in any order', s: sel('corner', [5, 1, 4, 2]), ok: true },
    { why: 'four in a row is no corner', s: sel('corner', [1, 2, 3, 4]), ok: false },
    { why: 'two rows make a line', s: sel('line', [31, 32, 33, 34, 35, 36]), ok: true },
    { why: 'rows two apart make no line', s: sel('line', [1, 2, 3, 7, 8, 9]), ok: false },
    { why: 'a street with the zero is a trio', s: sel('street', [0, 1, 2]), ok: false },
    { why: 'the trio 0-1-2', s: sel('trio', [0, 1, 2]), ok: true },
    { why: 'the trio 0-2-3', s: sel('trio', [2, 0, 3]), ok: true },
    { why: 'no trio skips the 2', s: sel('trio', [0, 1, 3]), ok: false },
    { why: 'the basket is the first four', s: sel('basket', [0, 1, 2, 3]), ok: true },
    { why: 'a street of the last row', s: sel('street', [34, 35, 36]), ok: true },
    { why: 'a straight on 37', s: sel('straight', [37]), ok: false },
    { why: 'a straight on a fraction', s: sel('straight', [1.5]), ok: false },
    { why: 'red must name all eighteen', s: sel('red', [1, 3, 5]), ok: false },
    { why: 'a column by its numbers', s: sel('column', BET_SETS.column[2]), ok: true },
    { why: 'the wire names are lower case', s: sel('HIGH', BET_SETS.high[0]), ok: false },
    { why: 'a type the layout does not have', s: sel('five', [0, 1, 2, 3, 4]), ok: false },
    { why: 'numbers that are no list', s: { type: 'straight', numbers: 7 }, ok: false },
    { why: 'the old roulette\'s shape', s: { kind: 'red' }, ok: false },
    { why: 'a bare name', s: 'red', ok: false },
  ];
  for (const c of READS) {
    it(`${c.ok ? 'takes' : 'refuses'} ${JSON.stringify(c.s)} (${c.why})`, () => {
      if (c.ok) assert.deepEqual(readSelection(c.s).numbers, [...c.s.numbers].sort((a, b) => a - b));
      else assert.throws(() => readSelection(c.s), (e) => e.status === 400 && e.code === 'invalid_selection');
    });
  }
});

describe('what the wheels pay', () => {
  // Returns in hundredths, the stake included: the usual odds n to 1 return n + 1.
  const USUAL = { straight: 36, split: 18, street: 12, trio: 12, corner: 9, basket: 9, line: 6, column: 3, dozen: 3, red: 2, black: 2, odd: 2, even: 2, low: 2, high: 2 };
  for (const [type, times] of Object.entries(USUAL)) {
    it(`pays ${type} ${times - 1} to 1 on the plain wheel and nothing off its numbers`, () => {
      for (const numbers of BET_SETS[type]) {
        for (let n = 0; n <= 36; n++) {
          const expected = numbers.includes(n) ? times * 100 : 0;
          assert.equal(eu.paysOf(sel(type, numbers), { number: n, colour: 'red' }), expected, `${type} ${numbers} on ${n}`);
        }
      }
    });
  }

  const STRUCK = [{ number: 17, level: 3 }, { number: 0, level: 8 }];
  const VOLT = [
    { why: 'a straight on an unstruck pocket pays 29 to 1', s: sel('straight', [5]), n: 5, pays: 3000 },
    { why: 'a struck straight pays 30 times its level', s: sel('straight', [17]), n: 17, pays: 9000 },
    { why: 'the zero struck at 8', s: sel('straight', [0]), n: 0, pays: 24000 },
    { why: 'a strike elsewhere pays nothing to a losing straight', s: sel('straight', [17]), n: 5, pays: 0 },
    { why: 'a split on a struck pocket pays as usual', s: sel('split', [17, 18]), n: 17, pays: 1800 },
    { why: 'the trio with the struck zero pays as usual', s: sel('trio', [0, 1, 2]), n: 0, pays: 1200 },
    { why: 'red on a struck red pays as usual', s: sel('red', BET_SETS.red[0]), n: 3, pays: 200 },
  ];
  for (const c of VOLT) {
    it(`struck wheel: ${c.why}`, () => assert.equal(volt.paysOf(c.s, { number: c.n, colour: 'x', strikes: STRUCK }), c.pays));
  }

  it('struck wheel: with no strikes a straight pays 29 to 1 and the rest as the plain wheel', () => {
    for (const [type, sets] of Object.entries(BET_SETS)) {
      for (const numbers of sets) {
        const on = numbers[0];
        const plain = eu.paysOf(sel(type, numbers), { number: on });
        assert.equal(volt.paysOf(sel(type, numbers), { number: on, strikes: [] }), type === 'straight' ? 3000 : plain);
      }
    }
  });
});

describe('strikes', () => {
  // Floats: 0 the pocket, 1 the count, 2-6 the picks, 7-11 the levels.
  const floats = (over) => (i) => over[i] ?? 0;

  const COUNTS = [
    { f1: 0, count: 1 },
    { f1: 0.19999, count: 1 },
    { f1: 0.2, count: 2 },
    { f1: 0.6, count: 4 },
    { f1: 0.99999, count: 5 },
  ];
  for (const { f1, count } of COUNTS) {
    it(`strikes ${count} pocket(s) when float 1 is ${f1}`, () => assert.equal(voltStrikes(floats({ 1: f1 })).length, count));
  }

  const LEVELS = [
    { f: 0, level: 2 }, { f: 0.29999, level: 2 }, { f: 0.3, level: 3 }, { f: 0.59999, level: 3 },
    { f: 0.6, level: 4 }, { f: 0.8, level: 5 }, { f: 0.94999, level: 5 }, { f: 0.95, level: 8 }, { f: 0.99999, level: 8 },
  ];
  for (const { f, level } of LEVELS) {
    it(`strikes at level ${level} when its level float is ${f}`, () => assert.equal(voltStrikes(floats({ 7: f })).at(0).level, level));
  }

  it('never strikes a pocket twice, even when every pick float is the same', () => {
    for (const f of [0, 0.5, 0.99999]) {
      const strikes = voltStrikes(floats({ 1: 0.99999, 2: f, 3: f, 4: f, 5: f, 6: f }));
      assert.equal(new Set(strikes.map((s) => s.number)).size, 5, String(f));
      assert.ok(strikes.every((s) => s.number >= 0 && s.number <= 36));
    }
    // Picks at the bottom take each place's own pocket: 0, 1, 2, ...
    assert.deepEqual(voltStrikes(floats({ 1: 0.99999 })).map((s) => s.number), [0, 1, 2, 3, 4]);
  });

  it('reads twelve floats: the announcement and the draw come from one seed', () => {
    assert.equal(VOLT_FLOATS, 12);
    const seed = 'e1'.repeat(32);
    const outcome = volt.dealOf(9, seed);
    assert.deepEqual(outcome.strikes, volt.strikesOf(9, seed));
    assert.equal(outcome.number, eu.readScriptedNumber(outcome.number).number);
  });

  it('announces the strikes as "strike:" and pocket x level items joined by commas', () => {
    assert.equal(volt.bonusText([{ number: 17, level: 2 }, { number: 0, level: 5 }, { number: 32, level: 3 }]), 'strike:17x2,0x5,32x3');
  });

  const PINS = [
    { why: 'nothing struck', strikes: [], ok: true },
    { why: 'two pockets', strikes: [{ number: 36, level: 1 }, { number: 0, level: 50 }], ok: true },
    { why: 'a pocket twice', strikes: [{ number: 5, level: 2 }, { number: 5, level: 3 }], ok: false },
    { why: 'a level of 0', strikes: [{ number: 5, level: 0 }], ok: false },
    { why: 'pocket 37', strikes: [{ number: 37, level: 2 }], ok: false },
    { why: 'no list', strikes: { number: 5, level: 2 }, ok: false },
  ];
  for (const c of PINS) {
    it(`${c.ok ? 'takes' : 'refuses'} pinned strikes: ${c.why}`, () => {
      assert.equal(volt.readScriptedStrikes(c.strikes) === null, !c.ok);
    });
  }
});

describe('wheel rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  async function seat(name, slug) {
    const player = await newPlayer(server.base, name);
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
    assert.equal(ack.ok, true, JSON.stringify(ack));
    const place = (body) => api(server.base, 'POST', `/games/${slug}/bet`, { token: player.accessToken, body });
    return { player, s, ack, place };
  }

  it('plays a plain round: limits at the open, every type settled at its odds, a proof that replays', async () => {
    const { s, place } = await seat('eu', 'roulette_eu');
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_eu');
    assert.deepEqual([open.minStake, open.maxStake], ['1.0000', '5000.0000']);
    const bets = [
      sel('straight', [7]), sel('split', [0, 3]), sel('trio', [0, 2, 3]), sel('corner', [1, 2, 4, 5]), sel('basket', [0, 1, 2, 3]),
      sel('line', BET_SETS.line[4]), sel('column', BET_SETS.column[0]), sel('dozen', BET_SETS.dozen[2]),
      sel('red', BET_SETS.red[0]), sel('odd', BET_SETS.odd[0]), sel('high', BET_SETS.high[0]),
    ];
    for (const selection of bets) {
      const r = await place({ stake: '10.0000', selection, roundId: open.roundId });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.deepEqual(r.body.selection, selection);
    }
    const refused = [
      { body: { stake: '10.0000', selection: sel('street', [0, 1, 2]), roundId: open.roundId }, status: 400, error: 'invalid_selection' },
      { body: { stake: '0.5000', selection: sel('straight', [7]), roundId: open.roundId }, status: 400, error: 'stake_out_of_range' },
      { body: { stake: '5000.0001', selection: sel('straight', [8]), roundId: open.roundId }, status: 400, error: 'stake_out_of_range' },
      { body: { stake: 'ten', selection: sel('straight', [7]), roundId: open.roundId }, status: 400, error: 'validation_error' },
      { body: { stake: '10.0000', selection: sel('straight', [7]), roundId: open.roundId - 1 }, status: 409, error: 'invalid_state' },
    ];
    for (const c of refused) {
      const r = await place(c.body);
      assert.deepEqual([r.status, r.body.error], [c.status, c.error], JSON.stringify(c.body));
    }

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const n = drawn.outcome.number;
    assert.deepEqual(drawn.outcome, { number: n, colour: n === 0 ? 'zero' : isRed(n) ? 'red' : 'black' });
    const late = await place({ stake: '10.0000', selection: sel('straight', [7]), roundId: open.roundId });
    assert.deepEqual([late.status, late.body.error], [409, 'invalid_state'], 'bets are closed after the lock');
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const times = bet.selection.numbers.includes(n) ? { 1: 36, 2: 18, 3: 12, 4: 9, 6: 6, 12: 3, 18: 2 }[bet.selection.numbers.length] : 0;
      assert.equal(bet.payout, (10 * times).toFixed(4), JSON.stringify(bet.selection));
      assert.equal(bet.won, times > 0);
    }
    const proof = await api(server.base, 'GET', `/games/roulette_eu/rounds/${open.roundId}/fairness`);
    assert.deepEqual(eu.dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('holds the table maximum over all of one bettor\'s chips on a spot of a round', async () => {
    const { s, place } = await seat('euspot', 'roulette_eu');
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_eu');
    const on = (numbers, stake) => place({ stake, selection: sel(numbers.length === 1 ? 'straight' : 'split', numbers), roundId: open.roundId });
    assert.equal((await on([7], '3000.0000')).status, 200);
    const over = await on([7], '2000.0001');
    assert.deepEqual([over.status, over.body.error, over.body.details.onSpot], [400, 'stake_out_of_range', '3000.0000']);
    assert.match(over.body.message, /5000\.00/);
    assert.equal((await on([7], '2000.0000')).status, 200, 'up to the maximum itself');
    assert.equal((await on([8], '5000.0000')).status, 200, 'another spot has its own');
    assert.equal((await on([8, 7], '5000.0000')).status, 200, 'a split on the same numbers is another spot');
    s.close();
  });

  it('names the bettor of each listed bet to a client that subscribes again', async () => {
    const { s, place } = await seat('eurejoin', 'roulette_eu');
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_eu');
    const heard = nextEvent(s, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal((await place({ stake: '10.0000', selection: sel('straight', [7]), roundId: open.roundId })).status, 200);
    const announced = await heard;
    const again = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'roulette_eu' });
    assert.equal(again.round.roundId, open.roundId, 'still the round the bet is in');
    const listed = again.bets.filter((b) => b.displayName === announced.displayName);
    assert.deepEqual(listed, [{ userId: announced.userId, displayName: announced.displayName, stake: '10.0000' }]);
    assert.equal(typeof announced.userId, 'number');
    s.close();
  });

  it('draws a pinned pocket once and refuses one off the wheel', async () => {
    const bad = await api(server.base, 'POST', '/__control/roulette', { body: { nextNumber: 37 } });
    assert.equal(bad.status, 400);
    const strikesOnPlain = await api(server.base, 'POST', '/__control/roulette', { body: { nextStrikes: [] } });
    assert.equal(strikesOnPlain.status, 400, 'the plain wheel strikes nothing');
    const { s } = await seat('eupin', 'roulette_eu');
    const set = await api(server.base, 'POST', '/__control/roulette', { body: { slug: 'roulette_eu', nextNumber: 0 } });
    assert.equal(set.body.nextNumber, 0);
    const pinned = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_eu');
    assert.deepEqual(pinned.outcome, { number: 0, colour: 'zero' });
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_eu' && e.roundId > pinned.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/roulette_eu/rounds/${next.roundId}/fairness`);
    assert.deepEqual(next.outcome, eu.dealOf(next.roundId, proof.body.serverSeed), 'taken once');
    s.close();
  });

  it('strikes before the draw, tells a late subscriber, and pays a struck straight at its level', async () => {
    const { s, place } = await seat('volt', 'roulette_volt');
    const events = [];
    for (const name of ['round.locked', 'round.bonus', 'round.drawn']) s.on(name, (e) => e.gameSlug === 'roulette_volt' && events.push([name, e.roundId]));
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_volt');
    const set = await api(server.base, 'POST', '/__control/roulette', {
      body: { slug: 'roulette_volt', nextNumber: 17, nextStrikes: [{ number: 17, level: 3 }, { number: 4, level: 2 }] },
    });
    assert.equal(set.status, 200, JSON.stringify(set.body));
    const bets = [sel('straight', [17]), sel('straight', [4]), sel('split', [17, 18]), sel('red', BET_SETS.red[0])];
    for (const selection of bets) assert.equal((await place({ stake: '10.0000', selection, roundId: open.roundId })).status, 200);

    const bonus = await nextEvent(s, 'round.bonus', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(bonus.bonus, 'strike:17x3,4x2');
    const late = await seat('voltlate', 'roulette_volt');
    assert.equal(late.ack.round.phase, 'locked');
    assert.deepEqual(late.ack.bonus, bonus, 'the snapshot carries the announcement');
    late.s.close();

    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.deepEqual(mine.outcome, { number: 17, colour: 'black', strikes: [{ number: 17, level: 3 }, { number: 4, level: 2 }] });
    assert.deepEqual(mine.bets.map((b) => b.payout), ['900.0000', '0.0000', '180.0000', '0.0000']);
    assert.deepEqual(events.filter(([, id]) => id === open.roundId).map(([name]) => name), ['round.locked', 'round.bonus', 'round.drawn']);
    s.close();
  });

  it('strikes from the round\'s seed when nothing is pinned, and announces nothing for a pinned empty set', async () => {
    const { s } = await seat('voltseed', 'roulette_volt');
    const bonuses = [];
    s.on('round.bonus', (e) => bonuses.push(e));
    const first = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_volt');
    await api(server.base, 'POST', '/__control/roulette', { body: { slug: 'roulette_volt', nextStrikes: [] } });
    const quiet = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === first.roundId);
    assert.deepEqual(quiet.outcome.strikes, []);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'roulette_volt');
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const proof = await api(server.base, 'GET', `/games/roulette_volt/rounds/${open.roundId}/fairness`);
    const replay = volt.dealOf(open.roundId, proof.body.serverSeed);
    assert.deepEqual(settled.outcome, replay);
    const since = bonuses.filter((b) => b.roundId >= first.roundId);
    assert.deepEqual(since.map((b) => [b.roundId, b.bonus]), [[open.roundId, volt.bonusText(replay.strikes)]]);
    s.close();
  });
});
