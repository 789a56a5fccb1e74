import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { Plinko, RISKS, ROWS, bitsOf, paytable, prices, readBoard } from '../lib/games/plinko.js';
import { formatMoney, formatMultiplier, money, multiply } from '../lib/money.js';
import { api, newPlayer, startServer } from './helpers.js';
import { buckets } from './rtp-kit.js';

const binomial = (n, k) => {
  let c = 1n;
  for (let i = 0; i < k; i++) c = (c * BigInt(n - i)) / BigInt(i + 1);
  return c;
};
const SLUG = 'plinko';
const BOARDS = ROWS.flatMap((rows) => RISKS.map((risk) => ({ rows, risk })));
const name = ({ rows, risk }) => `${rows} ${risk}`;

let server;
let base;
before(async () => {
  server = await startServer(['--feed-bot-ms', '0', '--start-balance', '5000.0000']);
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/one-shot', { body: { slug: SLUG, ...body } });
const betOn = (p, body) => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body });
const balanceOf = async (p) => money((await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance);
const nonceOf = async (p) => (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce;

/** A bet played on `floats` (float k is floats[k]); a read past them is a fault. */
function play(game, selection, floats, scripted = null) {
  const bet = { selection };
  let settled = null;
  game.play(bet, (k) => {
    assert.ok(k >= 0 && k < floats.length, `float ${k} read`);
    return floats[k];
  }, (won, m) => { settled = { won, m }; }, scripted);
  return { bet, settled };
}

describe('plinko paytables', () => {
  it('returns between 0.96 and 0.99 on every board, worked over the binomial bucket odds', () => {
    // Each turn is floor(f x 2) of its own float: the two halves of the float grid are equal, so
    // bucket k of n rows is hit C(n, k) times in 2^n exactly.
    const [left, right] = buckets(2);
    assert.equal(left.weight, right.weight);
    for (const board of BOARDS) {
      const table = paytable(board.rows, board.risk);
      const paid = table.reduce((s, m, k) => s + binomial(board.rows, k) * m, 0n);
      const total = (1n << BigInt(board.rows)) * 10000n;
      assert.ok(paid * 100n >= total * 96n && paid * 100n <= total * 99n, `${name(board)}: ${Number(paid) / Number(total)}`);
    }
  });

  it('has a symmetric bucket per landing place, each paying something', () => {
    for (const board of BOARDS) {
      const table = paytable(board.rows, board.risk);
      assert.equal(table.length, board.rows + 1, name(board));
      assert.deepEqual([...table].reverse(), table, name(board));
      assert.ok(table.every((m) => m > 0n), name(board));
    }
  });

  it('keeps low boards at 0.2 or more everywhere and the 16-row high edges at 100 or more', () => {
    for (const rows of ROWS) {
      const low = paytable(rows, 'low');
      assert.ok(low.every((m) => m >= money('0.2')), `${rows} low: ${low.map(formatMultiplier)}`);
    }
    const high = paytable(16, 'high');
    assert.ok(high[0] >= money('100') && high[16] >= money('100'));
  });

  it('grows more volatile with risk: a higher risk pays more at the edge and less at the centre', () => {
    for (const rows of ROWS) {
      const [low, medium, high] = RISKS.map((risk) => paytable(rows, risk));
      const c = rows / 2;
      assert.ok(low[0] < medium[0] && medium[0] < high[0], `${rows} edges`);
      assert.ok(low[c] >= medium[c] && medium[c] >= high[c], `${rows} centres`);
    }
  });
});

describe('plinko drops', () => {
  it('turns right on the upper half of each row\'s float and lands on the count of right turns', () => {
    const cases = [
      [[0, 0.4999999, 0.5, 0.9999999, 0.25, 0.75, 0.1, 0.6], [0, 0, 1, 1, 0, 1, 0, 1], 4],
      [Array(8).fill(0.2), Array(8).fill(0), 0],
      [Array(12).fill(0.9), Array(12).fill(1), 12],
      [Array.from({ length: 16 }, (_, i) => (i < 5 ? 0.5 : 0.3)), Array.from({ length: 16 }, (_, i) => (i < 5 ? 1 : 0)), 5],
    ];
    for (const [floats, bits, bucket] of cases) {
      const rows = floats.length;
      assert.deepEqual(bitsOf(rows, (k) => floats[k]), bits);
      for (const risk of RISKS) {
        const { bet, settled } = play(new Plinko(), { rows, risk }, floats);
        const m = paytable(rows, risk)[bucket];
        assert.deepEqual(bet.outcome, { rows, risk, bits, bucket, multiplier: formatMultiplier(m) }, `${rows} ${risk}`);
        assert.deepEqual(settled, { won: true, m });
      }
    }
  });

  it('reads a board of 8, 12 or 16 rows and a lower-case risk, and nothing else', () => {
    assert.deepEqual(readBoard({ rows: 12, risk: 'medium', extra: 1 }), { rows: 12, risk: 'medium' });
    const bad = [null, undefined, [], 'low', {}, { rows: 12 }, { risk: 'low' }, { rows: '12', risk: 'low' },
      { rows: 10, risk: 'low' }, { rows: 12.5, risk: 'low' }, { rows: 16, risk: 'Medium' }, { rows: 8, risk: 'med' }];
    for (const selection of bad) assert.throws(() => readBoard(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
  });

  it('names the edge buckets as the most a board can pay, for the win cap', () => {
    const game = new Plinko();
    for (const board of BOARDS) {
      const table = paytable(board.rows, board.risk);
      const top = game.maxMultiplier(game.check(board));
      assert.equal(top, table[0], name(board));
      assert.ok(table.every((m) => m <= top), name(board));
    }
  });

  it('plays scripted turns over the drawn ones, drawing the rest and dropping extra ones', () => {
    const game = new Plinko();
    const long = game.readNext({ bits: Array(12).fill(1) });
    assert.deepEqual(play(game, { rows: 8, risk: 'low' }, Array(8).fill(0.1), long).bet.outcome.bits, Array(8).fill(1));
    const short = game.readNext({ bits: [1, 0, 1, 0, 1, 0, 1, 0] });
    const { bet } = play(game, { rows: 16, risk: 'high' }, Array(16).fill(0.7), short);
    assert.deepEqual(bet.outcome.bits, [1, 0, 1, 0, 1, 0, 1, 0, ...Array(8).fill(1)]);
    assert.equal(bet.outcome.bucket, 12);
    const bad = [undefined, null, {}, { bits: [] }, { bits: Array(17).fill(0) }, { bits: [0, 2] }, { bits: ['1'] }, { bits: '0101' }];
    for (const next of bad) assert.throws(() => game.readNext(next), { code: 'validation_error' }, JSON.stringify(next));
  });
});

describe('plinko prices', () => {
  it('publishes every board with each bucket as it pays and the top bucket as its price', () => {
    const published = prices();
    assert.deepEqual(published.map((s) => s.label), BOARDS.map(({ rows, risk }) => `${rows}_${risk}`));
    for (const board of BOARDS) {
      const entry = published.find((s) => s.label === `${board.rows}_${board.risk}`);
      assert.deepEqual(entry.selection, board);
      assert.deepEqual(entry.outcomes.map((o) => o.index), Array.from({ length: board.rows + 1 }, (_, i) => i));
      const multipliers = entry.outcomes.map((o) => money(o.multiplier));
      assert.equal(money(entry.maxMultiplier), multipliers.reduce((a, b) => (b > a ? b : a)), name(board));
      // What a drop into each bucket pays is what the price says.
      for (let bucket = 0; bucket <= board.rows; bucket++) {
        const floats = Array.from({ length: board.rows }, (_, i) => (i < bucket ? 0.75 : 0.25));
        const { settled } = play(new Plinko(), board, floats);
        assert.equal(settled.m, multipliers[bucket], `${name(board)} bucket ${bucket}`);
      }
    }
  });
});

describe('plinko bets', () => {
  it('serves every board\'s buckets in the catalogue row and the prices by board', async () => {
    const row = (await api(base, 'GET', '/games')).body.games.find((g) => g.slug === SLUG);
    assert.equal(row.minStake, '10.0000');
    assert.equal(row.prices.published, true);
    const byBoard = (await api(base, 'GET', `/games/${SLUG}/prices`)).body.prices;
    assert.equal(byBoard.published, true);
    for (const board of BOARDS) {
      const table = paytable(board.rows, board.risk).map(formatMultiplier);
      const inRow = row.prices.selections.filter((s) => s.selection.rows === board.rows && s.selection.risk === board.risk);
      assert.equal(inRow.length, 1, name(board));
      assert.deepEqual(inRow[0].outcomes, table.map((multiplier, index) => ({ index, multiplier })), name(board));
      const priced = byBoard.selections.find((s) => s.label === `${board.rows}_${board.risk}`);
      assert.equal(priced.maxMultiplier, table[0], name(board));
    }
  });

  it('drops a scripted ball, pays its bucket and records it in the history', async () => {
    const p = await newPlayer(base, 'plinko');
    const cases = [
      [{ rows: 12, risk: 'medium' }, [1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0], 4],
      [{ rows: 8, risk: 'high' }, [0, 0, 0, 0, 0, 0, 0, 0], 0],
      [{ rows: 16, risk: 'low' }, Array(16).fill(1), 16],
    ];
    for (const [board, bits, bucket] of cases) {
      const before = await balanceOf(p);
      assert.equal((await control({ next: { bits } })).status, 200);
      const r = await betOn(p, { stake: '20.0000', selection: board });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const m = paytable(board.rows, board.risk)[bucket];
      assert.deepEqual(r.body.outcome, { ...board, bits, bucket, multiplier: formatMultiplier(m) });
      assert.equal(r.body.status, 'won');
      assert.equal(r.body.multiplier, formatMultiplier(m));
      assert.equal(r.body.payout, formatMoney(multiply(money('20'), m)));
      assert.equal(money(r.body.balance), before - money('20') + multiply(money('20'), m), name(board));
      assert.ok(r.body.fairness, 'the reply names its draw');
      const rows = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
      assert.deepEqual(rows.find((b) => b.betId === r.body.betId).outcome, r.body.outcome);
    }
  });

  it('books a drop whose answer a control left without its bits, and drops for a demo guest', async () => {
    const p = await newPlayer(base, 'plinkobits');
    const before = await balanceOf(p);
    const bits = [0, 1, 1, 1, 1, 1, 1, 1];
    assert.equal((await control({ next: { bits }, unset: ['outcome.bits'] })).status, 200);
    const r = await betOn(p, { stake: '10.0000', selection: { rows: 8, risk: 'low' } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal('bits' in r.body.outcome, false);
    assert.equal(r.body.outcome.bucket, 7);
    const m = paytable(8, 'low')[7];
    assert.equal(await balanceOf(p), before - money('10') + multiply(money('10'), m));
    const row = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets.find((b) => b.betId === r.body.betId);
    assert.deepEqual(row.outcome.bits, bits, 'the booked bet keeps its path');

    const open = await api(base, 'POST', '/demo/session', { body: {} });
    assert.equal(open.status, 201, JSON.stringify(open.body));
    await control({ next: { bits: Array(12).fill(0) } });
    const demo = await api(base, 'POST', `/demo/games/${SLUG}/bet`, {
      headers: { 'x-demo-session': open.body.sessionId }, body: { stake: '10.0000', selection: { rows: 12, risk: 'high' } },
    });
    assert.equal(demo.status, 200, JSON.stringify(demo.body));
    assert.deepEqual(demo.body.outcome.bits, Array(12).fill(0));
    assert.equal(demo.body.multiplier, formatMultiplier(paytable(12, 'high')[0]));
  });

  it('refuses a stake the board\'s top bucket would pay over the cap, spending nothing', async () => {
    const p = await newPlayer(base, 'plinkocap');
    const [balance, nonce] = [await balanceOf(p), await nonceOf(p)];
    // 1000x on the 16-row high edge: 100.0000 may win the 100,000.0000 cap, a unit more may not.
    const r = await betOn(p, { stake: '100.0001', selection: { rows: 16, risk: 'high' } });
    assert.equal(r.status, 400);
    assert.equal(r.body.error, 'max_win_exceeded');
    const bad = await betOn(p, { stake: '10.0000', selection: { rows: 10, risk: 'high' } });
    assert.equal(bad.body.error, 'invalid_selection');
    assert.equal(await balanceOf(p), balance);
    assert.equal(await nonceOf(p), nonce);
    const ok = await betOn(p, { stake: '100.0000', selection: { rows: 16, risk: 'high' } });
    assert.equal(ok.status, 200, JSON.stringify(ok.body));
    assert.equal(await nonceOf(p), nonce + 1);
  });
});
