// The four ladder games (Mines, Rickshaw Run, Pump, Dragon Tower) against a running server: the
// ladder against the true odds, the boards drawn from the stream, the refusals, a cash-out, a
// bust, the forced win at the top and at the win cap, resume and history, the idle close on the
// server's manual clock, the void control and demo play. Each game is a row of GAMES.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { MAX_WIN, binomial, winCap } from '../lib/games/ladder.js';
import { floatAt } from '../lib/games/fairness.js';
import { dragonTowerRows, minesOrder, minesTiles, pumpBurstAt, rickshawTraffic } from '../public/fair/games.js';
import { formatMoney, money, multiply } from '../lib/money.js';

let server;
let base;
before(async () => {
  server = await startServer(['--feed-bot-ms', '0']);
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const range = (n) => Array.from({ length: n }, (_, i) => i);
// 0.99 x den / num cut to four decimals, written as the wire writes multipliers.
const rung = (num, den) => formatMoney((9900n * BigInt(den)) / BigInt(num));

// Per game: a choice, the steps, a board every step survives and one that busts on the second
// step, the view's count of steps, its hidden key and how the clients read the bust.
const GAMES = [
  {
    slug: 'mines', selection: { mines: 3 }, length: 22, ceiling: '10000.0000',
    survival: (k) => [binomial(22, k), binomial(25, k)],
    step: (i) => ({ type: 'reveal', tile: i }),
    clear: { mineTiles: [22, 23, 24] }, clearHidden: [22, 23, 24],
    bustSecond: { mineTiles: [1, 23, 24] }, bustHidden: [1, 23, 24],
    done: (v) => v.revealed.length, hidden: 'mineTiles',
    bust: (v) => { assert.equal(v.bustTile, 1); assert.deepEqual(v.revealed, [0]); },
    unbust: (v) => assert.equal(v.bustTile, null),
    badSteps: [{ type: 'reveal', tile: 25 }, { type: 'reveal', tile: -1 }, { type: 'reveal', tile: '3' }, { type: 'advance' }],
    badChoices: [{ mines: 0 }, { mines: 25 }, { mines: 2.5 }, { mines: '3' }],
  },
  {
    slug: 'rickshaw_run', selection: { difficulty: 'medium' }, length: 22, ceiling: '10000.0000',
    survival: (k) => [7n ** BigInt(k), 8n ** BigInt(k)],
    step: () => ({ type: 'advance' }),
    clear: { difficulty: 'medium', hitAt: null }, clearHidden: range(22).map(() => false),
    bustSecond: { difficulty: 'medium', hitAt: 2 }, bustHidden: range(22).map((i) => i === 1),
    done: (v) => v.lanes, hidden: 'hit',
    bust: (v) => { assert.equal(v.hitAt, 2); assert.equal(v.lanes, 1); assert.equal(v.maxLanes, 22); },
    unbust: (v) => assert.equal(v.hitAt, null),
    badSteps: [{ type: 'pump' }, { type: 'reveal', tile: 0 }, {}],
    badChoices: [{ difficulty: 'MEDIUM' }, { difficulty: 'expert' }, { difficulty: 3 }, {}],
  },
  {
    slug: 'pump', selection: { difficulty: 'hard' }, length: 22, ceiling: '5000.0000',
    survival: (k) => [4n ** BigInt(k), 5n ** BigInt(k)],
    step: () => ({ type: 'pump' }),
    clear: { difficulty: 'hard', burstAt: 0 }, clearHidden: range(22).map(() => false),
    bustSecond: { difficulty: 'hard', burstAt: 2 }, bustHidden: range(22).map((i) => i === 1),
    done: (v) => v.pumps, hidden: 'burst',
    bust: (v) => { assert.equal(v.burstAt, 2); assert.equal(v.pumps, 1); assert.equal(v.maxPumps, 22); },
    unbust: (v) => assert.equal(v.burstAt, null),
    badSteps: [{ type: 'advance' }, { type: 'PUMP' }],
    badChoices: [{ difficulty: 'master' }, { difficulty: 'Hard' }, { level: 'hard' }],
  },
  {
    slug: 'dragon_tower', selection: { difficulty: 'expert' }, length: 7, ceiling: '2000.0000',
    survival: (k) => [1n, 4n ** BigInt(k)],
    step: () => ({ type: 'pick', tile: 2 }),
    clear: { difficulty: 'expert', rows: range(7).map(() => [2]) }, clearHidden: range(7).map(() => [2]),
    bustSecond: { difficulty: 'expert', rows: range(7).map((r) => [r === 1 ? 0 : 2]) }, bustHidden: range(7).map((r) => [r === 1 ? 0 : 2]),
    done: (v) => v.currentRow, hidden: 'rows',
    bust: (v) => {
      assert.deepEqual([v.bustRow, v.bustTile, v.picks], [1, 2, [2]]);
      assert.deepEqual([v.height, v.tilesPerRow, v.eggsPerRow], [7, 4, 1]);
    },
    unbust: (v) => assert.deepEqual([v.bustRow, v.bustTile], [null, null]),
    badSteps: [{ type: 'pick', tile: 4 }, { type: 'pick' }, { type: 'reveal', tile: 0 }],
    badChoices: [{ difficulty: 'legend' }, { difficulty: null }, 'easy'],
  },
];

const control = (body) => api(base, 'POST', '/__control/ladder', { body });
const pin = (game, board) => control({ slug: game.slug, nextBoard: board });
const bet = (p, game, body = {}) => api(base, 'POST', `/games/${game.slug}/bet`, { token: p.accessToken, body: { stake: '100.0000', selection: game.selection, ...body } });
const act = (p, game, betId, action) => api(base, 'POST', `/games/${game.slug}/action`, { token: p.accessToken, body: { betId, action } });
const read = (p, game, betId) => api(base, 'GET', `/games/${game.slug}/bets/${betId}`, { token: p.accessToken });
const history = (p, game) => api(base, 'GET', `/games/${game.slug}/history`, { token: p.accessToken });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
const ok = (r) => {
  assert.equal(r.status, 200, JSON.stringify(r.body));
  return r.body;
};
async function climb(p, game, betId, steps) {
  let last = null;
  for (let i = 0; i < steps; i++) last = ok(await act(p, game, betId, game.step(i)));
  return last;
}

describe('ladder prices and boards', () => {
  it('prices every rung at 0.99 over the chance of surviving to it, cut to four decimals', () => {
    // By hand: 3 mines of 25, one tile: 0.99 x 25 / 22; 24 mines: 0.99 x 25; two daredevil lanes
    // 0.99 x (5/3)^2; fifteen expert pumps 0.99 x 2^15; five master rows 0.99 x 7^5.
    const byHand = [['mines', { mines: 3 }, 1, '1.1250'], ['mines', { mines: 24 }, 1, '24.7500'], ['mines', { mines: 1 }, 24, '24.7500'],
      ['rickshaw_run', { difficulty: 'daredevil' }, 2, '2.7500'], ['pump', { difficulty: 'expert' }, 15, '32440.3200'],
      ['dragon_tower', { difficulty: 'master' }, 5, '16638.9300'], ['dragon_tower', { difficulty: 'easy' }, 1, '1.3200']];
    return Promise.all(byHand.map(async ([slug, selection, k, want]) => {
      const p = await newPlayer(base, 'price');
      const r = ok(await api(base, 'POST', `/games/${slug}/bet`, { token: p.accessToken, body: { stake: '10.0000', selection } }));
      assert.equal(r.ladder[k - 1], want, `${slug} ${JSON.stringify(selection)} rung ${k}`);
    }));
  });

  for (const game of GAMES) {
    it(`${game.slug}: sends the whole ladder with the bet, rung 1 first, and publishes it`, async () => {
      const p = await newPlayer(base, 'ladder');
      const r = ok(await bet(p, game));
      const want = range(game.length).map((i) => rung(...game.survival(i + 1)));
      assert.deepEqual(r.ladder, want);
      const prices = ok(await api(base, 'GET', `/games/${game.slug}/prices`)).prices;
      const label = game.slug === 'mines' ? 'mines_3' : game.selection.difficulty;
      assert.deepEqual(prices.selections.find((s) => s.label === label).outcomes.map((o) => o.multiplier), want);
    });
  }

  it('caps the climb at the highest rung a stake may be paid within the max win', () => {
    // 1.5x, 2x, 100x and 2000x against the max win of 1000000: a payout at the cap itself stands.
    const ladder = [15000n, 20000n, 1000000n, 20000000n];
    const cases = [['10.0000', 4], ['500.0000', 4], ['500.0001', 3], ['10000.0000', 3], ['10000.0001', 2],
      ['500000.0000', 2], ['500000.0001', 1], ['700000.0000', 0]];
    for (const [stake, n] of cases) assert.equal(winCap(ladder, money(stake)), n, stake);
    assert.equal(multiply(money('500.0000'), 20000000n), MAX_WIN, 'the fourth rung pays the max win itself at 500');
  });

  it('draws each board from the stream as the verifier page replays it', () => {
    const at = (floats) => (i) => floats[i] ?? 0.5;
    // A front-to-back shuffle with every float 0 leaves the tiles in place; with every float just
    // under 1 each place swaps with the last tile.
    assert.deepEqual(minesTiles(() => 0, 3), [0, 1, 2]);
    assert.deepEqual(minesOrder(() => 0.999999).slice(0, 3), [24, 0, 1]);
    const real = (k) => floatAt('ladder seed', 'client', 4, k);
    const order = minesOrder(real);
    assert.deepEqual([...order].sort((a, b) => a - b), range(25), 'every tile once');
    for (const m of [1, 12, 24]) assert.deepEqual(minesTiles(real, m), order.slice(0, m).sort((a, b) => a - b));
    // A lane has traffic when its float is under the chance: easy 1 in 20, daredevil 2 in 5.
    assert.deepEqual(rickshawTraffic(at([0.05, 0.0499, 0.5]), 'easy').slice(0, 3), [false, true, false]);
    assert.deepEqual(rickshawTraffic(at([0.4, 0.3999]), 'daredevil').slice(0, 2), [false, true]);
    assert.equal(rickshawTraffic(at([]), 'medium').length, 22);
    // The first pump whose float is under 1 in burstIn bursts; none within the ladder is 0.
    assert.equal(pumpBurstAt(at([0.5, 0.5, 0.039]), 'easy'), 3);
    assert.equal(pumpBurstAt(at([0.04]), 'easy'), 0);
    assert.equal(pumpBurstAt(at([0.49]), 'expert'), 1);
    // Each row shuffles its own tiles: all zero floats leave the eggs on the first tiles.
    assert.deepEqual(dragonTowerRows(() => 0, 'easy'), range(9).map(() => [0, 1, 2]));
    const rows = dragonTowerRows(real, 'master');
    assert.equal(rows.length, 5);
    for (const r of rows) assert.ok(r.length === 1 && r[0] >= 0 && r[0] < 7);
  });
});

describe('ladder bets', () => {
  for (const game of GAMES) {
    it(`${game.slug}: a cash-out banks stake x the rung and discloses the board`, async () => {
      const p = await newPlayer(base, 'cash');
      await pin(game, game.clear);
      const placed = ok(await bet(p, game));
      assert.equal(placed.status, 'open');
      assert.equal(placed.view[game.hidden], undefined, 'the board stays hidden while the bet is open');
      assert.equal(placed.balance, '900.0000');
      const two = await climb(p, game, placed.betId, 2);
      assert.equal(game.done(two.view), 2);
      assert.equal(two.multiplier, placed.ladder[1]);
      game.unbust(two.view);
      const out = ok(await act(p, game, placed.betId, { type: 'cashout' }));
      assert.deepEqual([out.status, out.forced, out.multiplier], ['won', false, placed.ladder[1]]);
      assert.equal(out.payout, formatMoney(multiply(money('100.0000'), money(placed.ladder[1]))));
      assert.deepEqual(out.view[game.hidden], game.clearHidden);
      assert.equal(await balanceOf(p), formatMoney(money('900.0000') + money(out.payout)));
    });

    it(`${game.slug}: a bust loses the stake, names where and discloses the board`, async () => {
      const p = await newPlayer(base, 'bust');
      await pin(game, game.bustSecond);
      const placed = ok(await bet(p, game));
      const last = await climb(p, game, placed.betId, 2);
      assert.deepEqual([last.status, last.multiplier, last.payout], ['lost', '0.0000', '0.0000']);
      game.bust(last.view);
      assert.deepEqual(last.view[game.hidden], game.bustHidden);
      assert.equal(await balanceOf(p), '900.0000');
      const after = await act(p, game, placed.betId, game.step(2));
      assert.deepEqual([after.status, after.body.error], [409, 'invalid_state']);
    });

    it(`${game.slug}: the top of the board settles as a forced win`, async () => {
      const p = await newPlayer(base, 'top');
      await pin(game, game.clear);
      const placed = ok(await bet(p, game, { stake: '10.0000' }));
      assert.equal(placed.nMax, game.length, 'ten rupees reach the top within the max win');
      const last = await climb(p, game, placed.betId, game.length);
      assert.deepEqual([last.status, last.forced, last.multiplier, last.step], ['won', true, placed.ladder.at(-1), game.length]);
    });

    it(`${game.slug}: refuses bad choices, stakes and steps before any money moves`, async () => {
      const p = await newPlayer(base, 'refuse');
      for (const selection of game.badChoices) {
        const r = await bet(p, game, { selection });
        assert.deepEqual([r.status, r.body.error], [400, 'invalid_selection'], JSON.stringify(selection));
      }
      const ceiling = Number(game.ceiling).toFixed(2);
      for (const stake of ['9.9999', formatMoney(money(game.ceiling) + 1n)]) {
        const r = await bet(p, game, { stake });
        assert.deepEqual([r.status, r.body.error], [400, 'stake_out_of_range'], stake);
        assert.ok(r.body.message.endsWith(` ${ceiling}.`), `the ceiling is written last: ${r.body.message}`);
        assert.deepEqual([r.body.details.minStake, r.body.details.maxStake], ['10.0000', game.ceiling]);
      }
      assert.deepEqual((await bet(p, game, { stake: 'ten' })).body.error, 'validation_error');
      assert.equal(await balanceOf(p), '1000.0000', 'no refusal took a stake');
      assert.equal((await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce, 0, 'nor a nonce');

      await pin(game, game.clear);
      const placed = ok(await bet(p, game));
      const early = await act(p, game, placed.betId, { type: 'cashout' });
      assert.deepEqual([early.status, early.body.error], [409, 'invalid_state'], 'no cash-out before the first step');
      for (const action of game.badSteps) {
        const r = await act(p, game, placed.betId, action);
        assert.deepEqual([r.status, r.body.error], [400, 'validation_error'], JSON.stringify(action));
      }
      if (game.slug === 'mines') {
        ok(await act(p, game, placed.betId, game.step(0)));
        const twice = await act(p, game, placed.betId, game.step(0));
        assert.deepEqual([twice.status, twice.body.error], [400, 'validation_error'], 'a tile opens once');
      }
      const state = ok(await read(p, game, placed.betId));
      assert.equal(state.status, 'open', 'a refused step leaves the bet open');
    });

    it(`${game.slug}: an open bet survives, a second is refused naming it, history is newest first`, async () => {
      const p = await newPlayer(base, 'resume');
      await pin(game, game.clear);
      const first = ok(await bet(p, game));
      await climb(p, game, first.betId, 1);
      assert.equal(ok(await act(p, game, first.betId, { type: 'cashout' })).status, 'won');
      await pin(game, game.clear);
      const open = ok(await bet(p, game));
      await climb(p, game, open.betId, 1);
      const balance = await balanceOf(p);
      const second = await bet(p, game);
      assert.deepEqual([second.status, second.body.error, second.body.details.betId], [409, 'bet_already_open', open.betId]);
      assert.equal(await balanceOf(p), balance, 'the refusal took no stake');
      const again = ok(await read(p, game, open.betId));
      assert.deepEqual([again.status, again.step, again.ladder, again.nMax], ['open', 1, open.ladder, open.nMax]);
      assert.equal(again.fairness.nonce, open.fairness.nonce);

      const rows = ok(await history(p, game)).bets;
      assert.deepEqual(rows.map((r) => r.betId), [open.betId, first.betId]);
      assert.equal(rows[0].status, 'open');
      const key = Object.keys(game.selection)[0];
      assert.deepEqual(rows[1].selection.config, game.selection);
      assert.equal(rows[1].selection.view[key], game.selection[key]);
      assert.deepEqual(rows[1].selection.view[game.hidden], game.clearHidden, 'the settled row keeps the final view');
      assert.equal(rows[0].selection.view[game.hidden], undefined, 'the open row keeps the board hidden');
    });
  }

  it('settles a climb at the win cap as a forced win when the stake tops out early', async () => {
    const game = GAMES.find((g) => g.slug === 'pump');
    const p = await newPlayer(base, 'cap');
    await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', balance: '5000.0000' } });
    await pin(game, { difficulty: 'expert', burstAt: 0 });
    const placed = ok(await bet(p, game, { stake: '2500.0000', selection: { difficulty: 'expert' } }));
    const cap = placed.ladder.filter((m) => multiply(money('2500.0000'), money(m)) <= MAX_WIN).length;
    assert.ok(cap > 0 && cap < placed.ladder.length);
    assert.equal(placed.nMax, cap);
    const last = await climb(p, game, placed.betId, cap);
    assert.deepEqual([last.status, last.forced, last.step, last.multiplier], ['won', true, cap, placed.ladder[cap - 1]]);
  });
});

describe('idle ladder bets and the controls', () => {
  // The server's ladder clock moves ahead on the control; nothing here waits.
  const idle = (ms) => control({ slug: 'mines', advanceClockMs: ms });

  it('closes an idle bet at its next read: voided before the first step, cashed out after it', async () => {
    for (const [game, steps, status] of [[GAMES[0], 0, 'void'], [GAMES[1], 2, 'won'], [GAMES[2], 0, 'void'], [GAMES[3], 1, 'won']]) {
      const p = await newPlayer(base, 'idle');
      await pin(game, game.clear);
      const placed = ok(await bet(p, game));
      if (steps) await climb(p, game, placed.betId, steps);
      await idle(299000);
      assert.equal(ok(await read(p, game, placed.betId)).status, 'open', `${game.slug}: still open just inside the time-out`);
      await idle(1000);
      const closed = ok(await read(p, game, placed.betId));
      assert.deepEqual([closed.status, closed.forced, closed.view.closedIdle], [status, true, true], game.slug);
      assert.deepEqual(closed.view[game.hidden], game.clearHidden);
      const back = status === 'void' ? '1000.0000' : formatMoney(money('900.0000') + multiply(money('100.0000'), money(placed.ladder[steps - 1])));
      assert.equal(await balanceOf(p), back, `${game.slug}: ${status}`);
    }
  });

  it('refuses a step on a bet gone idle and lets the next bet through', async () => {
    for (const game of GAMES) {
      const p = await newPlayer(base, 'late');
      const placed = ok(await bet(p, game));
      await idle(300000);
      const late = await act(p, game, placed.betId, game.step(0));
      assert.deepEqual([late.status, late.body.error], [409, 'invalid_state'], game.slug);
      assert.match(late.body.message, /closed after 300 s without a move/);
      const p2 = await newPlayer(base, 'late2');
      const held = ok(await bet(p2, game));
      await idle(300000);
      const next = ok(await bet(p2, game));
      assert.notEqual(next.betId, held.betId, `${game.slug}: the idle bet no longer blocks a new one`);
      assert.equal(ok(await history(p2, game)).bets[1].status, 'void');
    }
  });

  it('voids an open bet on the control and returns its stake', async () => {
    const game = GAMES[3];
    const p = await newPlayer(base, 'void');
    const placed = ok(await bet(p, game));
    ok(await control({ slug: game.slug, voidBet: placed.betId }));
    const after = ok(await read(p, game, placed.betId));
    assert.deepEqual([after.status, after.payout], ['void', '100.0000']);
    assert.equal(await balanceOf(p), '1000.0000');
    assert.equal((await control({ slug: game.slug, voidBet: placed.betId })).status, 409, 'a settled bet cannot be voided');
  });

  it('refuses boards it cannot read and keeps a pinned board for its own choice', async () => {
    const bad = [['mines', { mineTiles: [3, 3] }], ['mines', { mineTiles: range(25) }], ['rickshaw_run', { difficulty: 'medium', hitAt: 23 }],
      ['pump', { difficulty: 'nope', burstAt: 1 }], ['dragon_tower', { difficulty: 'master', rows: [[0]] }], ['dragon_tower', { difficulty: 'easy', rows: range(9).map(() => [0, 0, 1]) }]];
    for (const [slug, nextBoard] of bad) {
      const r = await control({ slug, nextBoard });
      assert.deepEqual([r.status, r.body.error], [400, 'validation_error'], `${slug} ${JSON.stringify(nextBoard)}`);
    }
    const mines = GAMES[0];
    await pin(mines, { mineTiles: [0, 1] });
    const p = await newPlayer(base, 'pinned');
    const three = ok(await bet(p, mines));
    ok(await control({ slug: 'mines', voidBet: three.betId }));
    const two = ok(await bet(p, mines, { selection: { mines: 2 } }));
    const hit = ok(await act(p, mines, two.betId, { type: 'reveal', tile: 1 }));
    assert.deepEqual([hit.status, hit.view.mineTiles], ['lost', [0, 1]], 'the two-mine bet took the board pinned for two mines');
  });
});

describe('ladder demo play and the wins feed', () => {
  it('plays a demo bet on the pinned board, refuses a second naming the demo id, and draws no nonce', async () => {
    const game = GAMES[1];
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    await pin(game, game.clear);
    const placed = ok(await api(base, 'POST', `/demo/games/${game.slug}/bet`, { headers, body: { stake: '100.0000', selection: game.selection } }));
    assert.match(placed.betId, /^demo_bet_\d+$/);
    assert.equal(placed.fairness.nonce, undefined);
    const second = await api(base, 'POST', `/demo/games/${game.slug}/bet`, { headers, body: { stake: '100.0000', selection: game.selection } });
    assert.deepEqual([second.status, second.body.error, second.body.details.betId], [409, 'demo_bet_already_open', placed.betId]);
    ok(await api(base, 'POST', `/demo/games/${game.slug}/action`, { headers, body: { betId: placed.betId, action: game.step(0) } }));
    const out = ok(await api(base, 'POST', `/demo/games/${game.slug}/action`, { headers, body: { betId: placed.betId, action: { type: 'cashout' } } }));
    assert.deepEqual([out.status, out.currency, out.demo], ['won', 'CREDITS', true]);
    assert.equal(out.balance, formatMoney(money('900.0000') + money(out.payout)));
    const rows = ok(await api(base, 'GET', '/demo/bets', { headers })).bets;
    assert.deepEqual(rows[0].selection.view.hit, game.clearHidden);
  });

  it('voids a demo bet on the control with its session', async () => {
    const game = GAMES[2];
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const placed = ok(await api(base, 'POST', `/demo/games/${game.slug}/bet`, { headers, body: { stake: '100.0000', selection: game.selection } }));
    ok(await control({ slug: game.slug, voidBet: placed.betId, demoSession: open.body.sessionId }));
    const after = ok(await api(base, 'GET', `/demo/games/${game.slug}/bets/${placed.betId}`, { headers }));
    assert.deepEqual([after.status, after.balance], ['void', '1000.0000']);
  });

  it('starts the feed with a win of each ladder game and adds a player win above the stake', async () => {
    const wins = ok(await api(base, 'GET', '/feed/wins')).wins;
    for (const g of GAMES) assert.ok(wins.some((w) => w.gameSlug === g.slug), `${g.slug} in the feed`);
    const game = GAMES[0];
    const p = await newPlayer(base, 'feed');
    await pin(game, game.clear);
    const placed = ok(await bet(p, game));
    await climb(p, game, placed.betId, 3);
    const out = ok(await act(p, game, placed.betId, { type: 'cashout' }));
    const top = ok(await api(base, 'GET', '/feed/wins')).wins[0];
    assert.deepEqual([top.gameSlug, top.payout, top.multiplier], ['mines', out.payout, out.multiplier]);
  });
});
