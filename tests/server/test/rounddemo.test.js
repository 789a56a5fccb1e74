// Demo play on the card tables' live rounds: the demo catalogue lists the card tables that run
// and keeps crash real money only; a practice bet is checked against the round's phase, limits
// and caps, charged to the session's credits, settled with the round by the table's rules before
// its public settlement, and read back from the demo history; it never reaches a wallet, the
// room or a player's personal push.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import * as andarBahar from '../lib/games/andarbahar.js';
import * as baccarat from '../lib/games/baccarat.js';
import { BET_SETS } from '../lib/games/roulettebets.js';
import * as rouletteEu from '../lib/games/rouletteeu.js';
import * as rouletteVolt from '../lib/games/roulettevolt.js';
import * as dragonTiger from '../lib/games/dragontiger.js';
import * as luckySeven from '../lib/games/luckyseven.js';
import { REAL_MONEY_REASON } from '../lib/routes/demo.js';
import { api, connect, connected, login, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = [
  '--round-slugs', 'crash,dragon_tiger,lucky_seven,andar_bahar,roulette_eu,roulette_volt,baccarat', '--guest-namespaces', '/rt',
  '--open-ms', '1200', '--locked-ms', '300', '--drawn-ms', '150', '--settled-ms', '200',
  '--deal-cut-ms', '0', '--deal-card-ms', '0',
  '--card-bots', '0', '--crash-bots', '0', '--demo-session-limit', '0',
];
const ROUND_BOUND_MS = 8000;

const units = (text) => Math.round(Number(text) * 10000);

async function openSession(base) {
  const open = await api(base, 'POST', '/demo/session', { body: {} });
  assert.equal(open.status, 201);
  return { id: open.body.sessionId, headers: { 'x-demo-session': open.body.sessionId } };
}

const credits = async (base, session) =>
  (await api(base, 'GET', '/demo/session', { headers: session.headers })).body.credits.demoCredits;

// A guest's "/rt" socket in the slug's room.
async function watch(base, slug) {
  const s = connect(base, '/rt');
  await connected(s);
  const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
  assert.equal(ack.ok, true, JSON.stringify(ack));
  return s;
}

describe('demo play on the card tables', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('lists the running card tables for demo, keeps crash real money only and a table not run closed', async () => {
    const { body } = await api(server.base, 'GET', '/demo/games');
    const bySlug = new Map(body.games.map((g) => [g.slug, g]));
    for (const slug of ['dragon_tiger', 'lucky_seven', 'andar_bahar', 'roulette_eu', 'roulette_volt', 'baccarat']) assert.equal(bySlug.get(slug).demo, true, slug);
    assert.deepEqual(bySlug.get('crash'), { slug: 'crash', demo: false, reason: REAL_MONEY_REASON });
    // A guest reads the reason as it stands: a sentence, never a wire code.
    for (const g of body.games.filter((each) => !each.demo)) assert.match(g.reason, /^[A-Z].* .*\.$/, g.slug);
    const games = new Map((await api(server.base, 'GET', '/games')).body.games.map((g) => [g.slug, g]));
    assert.equal(games.get('dragon_tiger').demoable, true);
    assert.equal(games.get('crash').demoable, false);

    const session = await openSession(server.base);
    const crash = await api(server.base, 'POST', '/demo/games/crash/bet', { headers: session.headers, body: { stake: '10.0000' } });
    assert.equal(crash.status, 409);
    assert.equal(crash.body.error, 'game_unavailable');
  });

  const TABLES = [
    { slug: 'dragon_tiger', rules: dragonTiger, selections: ['dragon', 'tie', 'tiger_odd'] },
    { slug: 'lucky_seven', rules: luckySeven, selections: ['below', 'seven', 'red'] },
    { slug: 'andar_bahar', rules: andarBahar, selections: ['andar', 'bahar', 'count_1_5'] },
    { slug: 'roulette_eu', rules: rouletteEu, selections: [{ type: 'red', numbers: BET_SETS.red[0] }, { type: 'trio', numbers: [0, 1, 2] }, { type: 'straight', numbers: [17] }] },
    { slug: 'roulette_volt', rules: rouletteVolt, selections: [{ type: 'straight', numbers: [0] }, { type: 'dozen', numbers: BET_SETS.dozen[1] }] },
    { slug: 'baccarat', rules: baccarat, selections: ['player', 'banker', 'tie', 'either_pair'] },
  ];
  for (const table of TABLES) {
    it(`settles ${table.slug} practice bets by the table's rules into the credits and the demo history`, async () => {
      const session = await openSession(server.base);
      const s = await watch(server.base, table.slug);
      const seenBets = [];
      s.on('round.bet', (e) => seenBets.push(e));
      const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === table.slug);
      const start = units(await credits(server.base, session));
      const placed = [];
      for (const selection of table.selections) {
        const r = await api(server.base, 'POST', `/demo/games/${table.slug}/bet`, {
          headers: session.headers, body: { stake: '20.0000', selection, roundId: open.roundId },
        });
        assert.equal(r.status, 200, JSON.stringify(r.body));
        assert.deepEqual([r.body.demo, r.body.realMoney, r.body.currency], [true, false, 'CREDITS']);
        assert.match(r.body.betId, /^demo_bet_\d+$/);
        assert.deepEqual([r.body.roundId, r.body.status, r.body.selection], [open.roundId, 'open', selection]);
        assert.equal(units(r.body.balance), start - units('20.0000') * (placed.length + 1), 'charged at once');
        placed.push(r.body.betId);
      }
      const open1 = await api(server.base, 'GET', `/demo/games/${table.slug}/bets/${placed[0]}`, { headers: session.headers });
      assert.deepEqual([open1.body.status, open1.body.payout], ['open', null]);

      const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      // Read at once: the practice bets are settled before the room hears of the settlement.
      const history = await api(server.base, 'GET', '/demo/bets', { headers: session.headers });
      const mine = history.body.bets.filter((b) => b.roundId === open.roundId);
      assert.deepEqual(mine.map((b) => b.betId).sort(), [...placed].sort());
      let paid = 0;
      for (const bet of mine) {
        const pays = table.rules.paysOf(bet.selection, settled.outcome);
        assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
        assert.equal(bet.multiplier, (pays / 100).toFixed(4), bet.selection);
        assert.equal(bet.status, pays > 0 ? 'won' : 'lost', bet.selection);
        assert.deepEqual(bet.outcome, settled.outcome);
        assert.equal(bet.gameSlug, table.slug);
        paid += units(bet.payout);
      }
      assert.equal(units(await credits(server.base, session)), start - units('20.0000') * placed.length + paid);
      assert.equal(settled.betCount, 0, 'practice bets are not the table\'s');
      assert.deepEqual(seenBets, [], 'nor are they shown to the room');
      s.close();
    });
  }

  it('refuses a practice bet the round or the table would refuse, takes no credits for it and marks it demo', async () => {
    const session = await openSession(server.base);
    const s = await watch(server.base, 'lucky_seven');
    await api(server.base, 'POST', '/__control/demo', { body: { credits: '20000.0000' } });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'lucky_seven');
    const bet = (body) => api(server.base, 'POST', '/demo/games/lucky_seven/bet', { headers: session.headers, body });
    assert.equal((await bet({ stake: '4000.0000', selection: 'seven', roundId: open.roundId })).status, 200);
    const before = await credits(server.base, session);
    const REFUSALS = [
      { why: 'a code the board does not offer', body: { stake: '20.0000', selection: 'dragon' }, status: 400, error: 'invalid_selection' },
      { why: 'below the table minimum', body: { stake: '5.0000', selection: 'red' }, status: 400, error: 'validation_error' },
      { why: 'an older round', body: { stake: '20.0000', selection: 'red', roundId: open.roundId - 1 }, status: 409, error: 'invalid_state' },
      { why: 'one bet past the seven\'s ceiling', body: { stake: '5000.0100', selection: 'seven' }, status: 400, error: 'stake_out_of_range' },
    ];
    for (const c of REFUSALS) {
      const r = await bet(c.body);
      assert.deepEqual([r.status, r.body.error, r.body.demo], [c.status, c.error, true], c.why);
    }
    assert.equal(await credits(server.base, session), before, 'no refusal took credits');

    await api(server.base, 'POST', '/__control/demo', { body: { credits: '5.0000' } });
    const poor = await bet({ stake: '10.0000', selection: 'red' });
    assert.deepEqual([poor.status, poor.body.error, poor.body.demo], [402, 'demo_credits_exhausted', true]);

    await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    await api(server.base, 'POST', '/__control/demo', { body: { credits: '1000.0000' } });
    const late = await bet({ stake: '20.0000', selection: 'red' });
    assert.deepEqual([late.status, late.body.error, late.body.demo], [409, 'invalid_state', true], 'bets are closed');

    const [placed] = (await api(server.base, 'GET', '/demo/bets', { headers: session.headers })).body.bets;
    const step = await api(server.base, 'POST', '/demo/games/lucky_seven/action', { headers: session.headers, body: { betId: placed.betId, action: { type: 'reveal' } } });
    assert.deepEqual([step.status, step.body.error], [409, 'invalid_state'], 'a round bet takes no steps');
    s.close();
  });

  it('leaves a player\'s wallet, caps and personal settlement apart from a practice bet on the same round', async () => {
    const player = await newPlayer(server.base, 'rdemo');
    const { accessToken } = await login(server.base, player.username, 'password-1');
    const session = await openSession(server.base);
    const s = connect(server.base, '/rt', accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dragon_tiger' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'dragon_tiger');
    const balance = (await api(server.base, 'GET', '/wallet/balance', { token: accessToken })).body.balance;
    const real = await api(server.base, 'POST', '/games/dragon_tiger/bet', { token: accessToken, body: { stake: '10.0000', selection: 'tiger', roundId: open.roundId } });
    assert.equal(real.status, 200);
    // Three table-limit practice stakes: the real bet does not count towards the session's cap.
    await api(server.base, 'POST', '/__control/demo', { body: { credits: '200000.0000' } });
    for (let i = 0; i < 3; i++) {
      const r = await api(server.base, 'POST', '/demo/games/dragon_tiger/bet', { headers: session.headers, body: { stake: '50000.0000', selection: 'dragon' } });
      assert.equal(r.status, 200, JSON.stringify(r.body));
    }
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.deepEqual(mine.bets.map((b) => b.betId), [real.body.betId], 'only the player\'s own bet');
    const pays = dragonTiger.paysOf('tiger', mine.outcome);
    assert.equal(units(mine.balance), units(balance) - units('10.0000') + 10 * pays * 100);
    s.close();
  });
});
