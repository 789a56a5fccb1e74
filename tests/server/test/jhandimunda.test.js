import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { PAYS, SYMBOLS, paysOf, prices, readScriptedDice, readSymbol } from '../lib/games/jhandimunda.js';
import { floatAt } from '../lib/games/fairness.js';
import { jhandiMundaDice, outcomeOf } from '../public/fair/games.js';
import { outcomeRows } from '../public/fair/show.js';

const SLUG = 'jhandi_munda';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/jhandi-munda', { body });
const bet = (p, selection, stake = '100.0000') =>
  api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake, selection } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('jhandi munda rules', () => {
  it('pays nothing for none or one match, the stake back for two and a multiple from three', () => {
    const cases = [[0, 0n], [1, 0n], [2, 10000n], [3, 80000n], [4, 300000n], [5, 1200000n], [6, 12000000n], [7, 0n], [-1, 0n]];
    for (const [count, units] of cases) assert.equal(paysOf(count), units, `count ${count}`);
  });

  it('reads a symbol selection and refuses anything else', () => {
    assert.equal(readSymbol({ symbol: 'crown' }), 'crown');
    for (const bad of [null, 'crown', { symbol: 'Crown' }, { symbol: 'star' }, [{ symbol: 'spade' }], {}]) {
      assert.throws(() => readSymbol(bad), (e) => e.code === 'invalid_selection', JSON.stringify(bad));
    }
  });

  it('takes a scripted roll only as six board symbols', () => {
    assert.deepEqual(readScriptedDice(['flag', 'flag', 'crown', 'spade', 'heart', 'club']), ['flag', 'flag', 'crown', 'spade', 'heart', 'club']);
    for (const bad of [null, ['flag'], Array(7).fill('flag'), ['flag', 'flag', 'flag', 'flag', 'flag', 'star']]) assert.equal(readScriptedDice(bad), null);
  });

  it('maps each die float onto the six symbols in board order', () => {
    const floats = [0, 0.1667, 0.34, 0.5, 0.6667, 0.99999];
    assert.deepEqual(jhandiMundaDice((i) => floats[i]), ['spade', 'heart', 'diamond', 'club', 'flag', 'crown']);
  });

  it('publishes per symbol the dearest pay and every paying count, as the bet pays them', () => {
    const list = prices();
    assert.deepEqual(list.map((p) => p.label), SYMBOLS);
    for (const p of list) {
      assert.equal(p.maxMultiplier, '1200.0000');
      assert.deepEqual(p.outcomes.map((o) => [o.key, o.multiplier]), [['2', '1.0000'], ['3', '8.0000'], ['4', '30.0000'], ['5', '120.0000'], ['6', '1200.0000']]);
      for (const o of p.outcomes) assert.equal(Number(o.multiplier) * 10000, Number(PAYS[Number(o.key)]));
    }
  });
});

describe('jhandi munda bets', () => {
  const rolls = [
    { name: 'three matches pay 8x', dice: ['crown', 'spade', 'crown', 'heart', 'crown', 'flag'], symbol: 'crown', count: 3, status: 'won', multiplier: '8.0000', payout: '800.0000' },
    { name: 'two matches hand the stake back', dice: ['heart', 'heart', 'club', 'club', 'club', 'flag'], symbol: 'heart', count: 2, status: 'won', multiplier: '1.0000', payout: '100.0000' },
    { name: 'one match loses', dice: ['flag', 'spade', 'spade', 'club', 'club', 'club'], symbol: 'flag', count: 1, status: 'lost', multiplier: '0.0000', payout: '0.0000' },
    { name: 'six matches pay the top price', dice: Array(6).fill('diamond'), symbol: 'diamond', count: 6, status: 'won', multiplier: '1200.0000', payout: '120000.0000' },
  ];
  for (const r of rolls) {
    it(`settles in the reply: ${r.name}`, async () => {
      const p = await newPlayer(base);
      const before = Number(await balanceOf(p));
      assert.equal((await control({ nextDice: r.dice })).status, 200);
      const reply = await bet(p, { symbol: r.symbol });
      assert.equal(reply.status, 200, JSON.stringify(reply.body));
      assert.deepEqual(reply.body.outcome, { symbol: r.symbol, dice: r.dice, count: r.count });
      assert.equal(reply.body.status, r.status);
      assert.equal(reply.body.multiplier, r.multiplier);
      assert.equal(reply.body.payout, r.payout);
      assert.equal(Number(reply.body.balance), before - 100 + Number(r.payout));
      assert.equal(reply.body.fairness.algo, 'hmac-v1');
      const row = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets[0];
      assert.equal(row.betId, reply.body.betId);
      assert.deepEqual(row.selection, { symbol: r.symbol });
      assert.deepEqual(row.outcome, reply.body.outcome);
      assert.equal(row.status, r.status);
    });
  }

  it('takes a scripted roll once, then rolls from the bet stream', async () => {
    const p = await newPlayer(base);
    await control({ nextDice: Array(6).fill('club') });
    assert.equal((await bet(p, { symbol: 'club' })).body.outcome.count, 6);
    const { nonce } = (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body;
    const r = await bet(p, { symbol: 'spade' });
    assert.equal(r.body.fairness.nonce, nonce);
    const { revealed } = (await api(base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
    const dice = jhandiMundaDice((i) => floatAt(revealed.serverSeed, revealed.clientSeed, nonce, i));
    assert.deepEqual(r.body.outcome.dice, dice);
    assert.equal(r.body.outcome.count, dice.filter((d) => d === 'spade').length);
    // The verifier page recomputes the same dice from the six floats and words them in order.
    const floats = Array.from({ length: 6 }, (_, i) => floatAt(revealed.serverSeed, revealed.clientSeed, nonce, i));
    const page = outcomeOf('jhandi_munda', floats);
    assert.deepEqual(page.dice, dice);
    assert.deepEqual(outcomeRows('jhandi_munda', page), [['Dice, in landing order', dice.join(' ')]]);
  });

  it('refuses a bad script without changing the pending one', async () => {
    await control({ nextDice: null });
    const r = await control({ nextDice: ['star'] });
    assert.equal(r.status, 400);
    assert.equal((await control({})).body.nextDice, null);
  });

  const refusals = [
    [{ symbol: 'star' }, '100.0000', 400, 'invalid_selection', 'a symbol not on the dice'],
    [null, '100.0000', 400, 'invalid_selection', 'no selection'],
    [{ symbol: 'flag' }, '9.9900', 400, 'stake_out_of_range', 'a stake under the table minimum'],
    [{ symbol: 'flag' }, '5000.0100', 400, 'stake_out_of_range', 'a stake over the table maximum'],
    [{ symbol: 'flag' }, 'ten', 400, 'validation_error', 'a stake that is not an amount'],
  ];
  for (const [selection, stake, status, code, why] of refusals) {
    it(`refuses ${why} as ${code}, taking no stake and spending no nonce`, async () => {
      const p = await newPlayer(base);
      const before = await balanceOf(p);
      const seeds = (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body;
      const r = await bet(p, selection, stake);
      assert.equal(r.status, status);
      assert.equal(r.body.error, code);
      if (code === 'stake_out_of_range') assert.match(r.body.message, /5000\.00/);
      assert.equal(await balanceOf(p), before);
      assert.equal((await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce, seeds.nonce);
    });
  }

  it('lists its stake bounds and publishes its prices', async () => {
    const row = (await api(base, 'GET', '/games')).body.games.find((g) => g.slug === SLUG);
    assert.deepEqual([row.kind, row.enabled, row.minStake, row.maxStake], ['instant', true, '10.0000', '5000.0000']);
    const published = (await api(base, 'GET', `/games/${SLUG}/prices`)).body.prices;
    assert.equal(published.published, true);
    assert.deepEqual(published.selections, prices());
  });

  it('puts a win above the stake in the wins feed, not a stake handed back', async () => {
    const p = await newPlayer(base);
    await control({ nextDice: ['heart', 'heart', 'club', 'club', 'club', 'club'] });
    await bet(p, { symbol: 'heart' });
    const afterPush = (await api(base, 'GET', '/feed/wins')).body.wins.filter((w) => w.gameSlug === SLUG && w.payout === '100.0000');
    assert.equal(afterPush.length, 0);
    await control({ nextDice: ['heart', 'heart', 'heart', 'club', 'club', 'club'] });
    await bet(p, { symbol: 'heart' }, '12.0000');
    const wins = (await api(base, 'GET', '/feed/wins')).body.wins.filter((w) => w.gameSlug === SLUG && w.payout === '96.0000');
    assert.equal(wins.length, 1);
    assert.equal(wins[0].multiplier, '8.0000');
  });

  it('holds a reply past a delay fault and still settles the bet', async () => {
    const p = await newPlayer(base);
    await api(base, 'POST', '/__control/fault', { body: { method: 'POST', path: `/games/${SLUG}/bet`, delayMs: 300 } });
    const held = bet(p, { symbol: 'spade' });
    const during = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    assert.equal(during.length, 0, 'nothing is booked while the reply is held');
    const r = await held;
    assert.equal(r.status, 200);
    assert.ok(['won', 'lost'].includes(r.body.status));
    const rows = (await api(base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    assert.deepEqual(rows.map((x) => x.betId), [r.body.betId]);
  });

  it('plays in demo from the demo purse, with the same stake bounds', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    await control({ nextDice: ['flag', 'flag', 'flag', 'flag', 'spade', 'spade'] });
    const r = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000', selection: { symbol: 'flag' } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.equal(r.body.outcome.count, 4);
    assert.equal(r.body.multiplier, '30.0000');
    const low = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '5.0000', selection: { symbol: 'flag' } } });
    assert.equal(low.body.error, 'stake_out_of_range');
  });
});
