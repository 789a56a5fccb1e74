import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { MARKETS, multiplierOf, waysOf } from '../lib/games/casinodice.js';
import { floatAt } from '../lib/games/fairness.js';
import { casinoDicePair } from '../public/fair/games.js';

const SLUG = 'casino_dice';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/casino-dice', { body });
const bet = (p, selection, stake = '100.0000') =>
  api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake, selection } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('casino dice markets', () => {
  // market, ways of 36, multiplier (36 / ways x 0.97, cut)
  const table = [
    [{ market: 'odd' }, 18, 19400n],
    [{ market: 'even' }, 18, 19400n],
    [{ market: 'under_7' }, 15, 23280n],
    [{ market: 'over_7' }, 15, 23280n],
    [{ market: 'exactly_7' }, 6, 58200n],
    [{ market: 'any_double' }, 6, 58200n],
    [{ market: 'total', total: 2 }, 1, 349200n],
    [{ market: 'total', total: 5 }, 4, 87300n],
    [{ market: 'total', total: 12 }, 1, 349200n],
    [{ market: 'face', face: 4 }, 11, 31745n],
    [{ market: 'specific_double', face: 6 }, 1, 349200n],
  ];
  for (const [sel, ways, units] of table) {
    it(`${JSON.stringify(sel)} wins ${ways} of 36 and pays ${units}`, () => {
      assert.equal(waysOf(sel), ways);
      assert.equal(multiplierOf(sel), units);
    });
  }

  it('publishes one price per market under its board key, equal to what a win pays', async () => {
    const r = await api(base, 'GET', `/games/${SLUG}/prices`);
    assert.equal(r.status, 200);
    assert.equal(r.body.prices.published, true);
    const byLabel = new Map(r.body.prices.selections.map((s) => [s.label, s.maxMultiplier]));
    assert.equal(byLabel.size, 29);
    assert.equal(byLabel.get('odd'), '1.9400');
    assert.equal(byLabel.get('total_7'), '5.8200');
    assert.equal(byLabel.get('specific_double_3'), '34.9200');
    for (const { key, ...sel } of MARKETS) assert.equal(Number(byLabel.get(key)) * 10000, Number(multiplierOf(sel)), key);
  });

  it('lists the catalogue row with its stake bounds', async () => {
    const row = (await api(base, 'GET', '/games')).body.games.find((g) => g.slug === SLUG);
    assert.deepEqual([row.kind, row.enabled, row.minStake, row.maxStake], ['instant', true, '10.0000', '10000.0000']);
  });
});

describe('casino dice bets', () => {
  it('pays a won market at its price and records both dice, the total and the verdict', async () => {
    const p = await newPlayer(base);
    const start = Number(await balanceOf(p));
    await control({ nextDice: { d1: 3, d2: 4 } });
    const r = await bet(p, { market: 'exactly_7' });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.deepEqual(r.body.outcome, { d1: 3, d2: 4, total: 7, market: 'exactly_7', won: true, selection: { market: 'exactly_7' } });
    assert.equal(r.body.status, 'won');
    assert.equal(r.body.multiplier, '5.8200');
    assert.equal(r.body.payout, '582.0000');
    assert.equal(Number(r.body.balance), start - 100 + 582);
  });

  // selection, dice, won
  const verdicts = [
    [{ market: 'odd' }, [2, 2], false],
    [{ market: 'even' }, [2, 2], true],
    [{ market: 'under_7' }, [3, 4], false],
    [{ market: 'over_7' }, [6, 2], true],
    [{ market: 'any_double' }, [5, 5], true],
    [{ market: 'total', total: 11 }, [6, 5], true],
    [{ market: 'total', total: 11 }, [6, 4], false],
    [{ market: 'face', face: 1 }, [4, 1], true],
    [{ market: 'face', face: 1 }, [4, 2], false],
    [{ market: 'specific_double', face: 2 }, [2, 3], false],
    [{ market: 'specific_double', face: 2 }, [2, 2], true],
  ];
  for (const [selection, [d1, d2], won] of verdicts) {
    it(`settles ${JSON.stringify(selection)} on ${d1}-${d2} as ${won ? 'won' : 'lost'}`, async () => {
      const p = await newPlayer(base);
      await control({ nextDice: { d1, d2 } });
      const r = await bet(p, selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.outcome.won, won);
      assert.equal(r.body.status, won ? 'won' : 'lost');
      assert.equal(r.body.payout, won ? (Number(multiplierOf(selection)) / 100).toFixed(4) : '0.0000');
    });
  }

  it('takes the pinned dice once; the next bet rolls from its own floats', async () => {
    const p = await newPlayer(base);
    const { nonce } = (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body;
    await control({ nextDice: { d1: 6, d2: 6 } });
    const pinned = await bet(p, { market: 'odd' });
    assert.deepEqual([pinned.body.outcome.d1, pinned.body.outcome.d2], [6, 6]);
    const free = await bet(p, { market: 'odd' });
    const { revealed } = (await api(base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
    const expected = casinoDicePair((i) => floatAt(revealed.serverSeed, revealed.clientSeed, nonce + 1, i));
    assert.deepEqual({ d1: free.body.outcome.d1, d2: free.body.outcome.d2 }, expected);
  });

  it('refuses a control that is not two faces', async () => {
    for (const nextDice of [{ d1: 0, d2: 3 }, { d1: 7, d2: 1 }, { d1: 2 }, [1, 2]]) {
      const r = await control({ nextDice });
      assert.equal(r.status, 400, JSON.stringify(nextDice));
    }
    assert.deepEqual((await control({ nextDice: null })).body, { nextDice: null });
  });

  const refusals = [
    [{ market: 'seven' }, 'a market the game does not offer'],
    [{ market: 'total', total: 1 }, 'a total below 2'],
    [{ market: 'total', total: 13 }, 'a total above 12'],
    [{ market: 'total' }, 'a total market without a total'],
    [{ market: 'face', face: 0 }, 'a face of 0'],
    [{ market: 'specific_double', face: 7 }, 'a double of 7'],
    [null, 'no selection'],
  ];
  for (const [selection, why] of refusals) {
    it(`refuses ${why} as invalid_selection without taking the stake or a nonce`, async () => {
      const p = await newPlayer(base);
      const start = await balanceOf(p);
      const { nonce } = (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body;
      const r = await bet(p, selection);
      assert.equal(r.status, 400);
      assert.equal(r.body.error, 'invalid_selection');
      assert.equal(await balanceOf(p), start);
      assert.equal((await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce, nonce);
    });
  }

  for (const [stake, why] of [['9.9900', 'below the minimum'], ['10000.0100', 'above the cap']]) {
    it(`refuses a stake ${why} as stake_out_of_range naming the bounds`, async () => {
      const p = await newPlayer(base);
      const start = await balanceOf(p);
      const r = await bet(p, { market: 'odd' }, stake);
      assert.equal(r.status, 400);
      assert.equal(r.body.error, 'stake_out_of_range');
      assert.match(r.body.message, /10\.00 to 10000\.00/);
      assert.deepEqual(r.body.details, { minStake: '10.0000', maxStake: '10000.0000' });
      assert.equal(await balanceOf(p), start);
    });
  }

  it('keeps the dice, market, verdict and selection in the history row', async () => {
    const p = await newPlayer(base);
    await control({ nextDice: { d1: 1, d2: 5 } });
    const r = await bet(p, { market: 'face', face: 5 });
    const rows = (await api(base, 'GET', `/games/${SLUG}/history?limit=12`, { token: p.accessToken })).body.bets;
    const row = rows.find((b) => b.betId === r.body.betId);
    assert.equal(row.status, 'won');
    assert.equal(row.multiplier, '3.1745');
    assert.deepEqual(row.outcome, { d1: 1, d2: 5, total: 6, market: 'face', won: true, selection: { market: 'face', face: 5 } });
    assert.deepEqual(row.selection, { market: 'face', face: 5 });
  });

  it('puts a player win above the stake into the wins feed', async () => {
    const p = await newPlayer(base);
    await control({ nextDice: { d1: 2, d2: 2 } });
    const r = await bet(p, { market: 'specific_double', face: 2 });
    assert.equal(r.body.status, 'won');
    const wins = (await api(base, 'GET', '/feed/wins')).body.wins;
    assert.ok(wins.some((w) => w.gameSlug === SLUG && w.payout === '3492.0000'), JSON.stringify(wins.slice(0, 3)));
  });

  it('plays in demo from the demo purse under the same stake bounds', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const path = `/demo/games/${SLUG}/bet`;
    await control({ nextDice: { d1: 4, d2: 1 } });
    const r = await api(base, 'POST', path, { headers, body: { stake: '100.0000', selection: { market: 'odd' } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.deepEqual([r.body.outcome.d1, r.body.outcome.d2, r.body.outcome.won], [4, 1, true]);
    const low = await api(base, 'POST', path, { headers, body: { stake: '5.0000', selection: { market: 'odd' } } });
    assert.equal(low.body.error, 'stake_out_of_range');
  });

  it('holds a reply past the beat through the fault control and still settles it', async () => {
    const p = await newPlayer(base);
    await api(base, 'POST', '/__control/fault', { body: { method: 'POST', path: `/games/${SLUG}/bet`, delayMs: 300 } });
    const t0 = Date.now();
    const r = await bet(p, { market: 'even' });
    assert.ok(Date.now() - t0 >= 300);
    assert.equal(r.status, 200);
    assert.ok(['won', 'lost'].includes(r.body.status));
  });
});
