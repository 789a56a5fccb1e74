// Baccarat: the drawing rules against the printed tableau, what each spot returns, the coup dealt
// from the round's floats, and whole rounds over "/rt" (a pinned shoe, pushes and pairs, the
// per-spot limit, bets refused after the lock, a proof that replays); then the table controls a
// client's tests lean on: a subscription answer held into the next round and a drop mid-deal.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import * as baccarat from '../lib/games/baccarat.js';
import { baccaratDeal, baccaratPlay, bankerDraws } from '../public/fair/games.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = [
  '--round-slugs', 'baccarat', '--start-balance', '100000.0000', '--card-bots', '0',
  '--open-ms', '700', '--locked-ms', '200', '--drawn-ms', '100', '--settled-ms', '100',
  '--baccarat-beat-ms', '0', '--baccarat-squeeze-ms', '0',
];
const ROUND_BOUND_MS = 8000;

const card = (rank, suit = 's') => ({ rank, suit });
const ranks = (cards) => cards.map((c) => c.rank);

describe('baccarat drawing rules', () => {
  // The banker's tableau as casinos print it: a row per banker total, a column per value of the
  // player's third card (0 to 9), D draws and S stands; "stood" is a player who drew nothing.
  const TABLEAU = {
    0: { third: 'DDDDDDDDDD', stood: 'D' },
    1: { third: 'DDDDDDDDDD', stood: 'D' },
    2: { third: 'DDDDDDDDDD', stood: 'D' },
    3: { third: 'DDDDDDDDSD', stood: 'D' },
    4: { third: 'SSDDDDDDSS', stood: 'D' },
    5: { third: 'SSSSDDDDSS', stood: 'D' },
    6: { third: 'SSSSSSDDSS', stood: 'S' },
    7: { third: 'SSSSSSSSSS', stood: 'S' },
  };
  for (const [total, row] of Object.entries(TABLEAU)) {
    it(`draws a banker on ${total} as the tableau prints it`, () => {
      const drawn = Array.from({ length: 10 }, (_, v) => (bankerDraws(Number(total), card(v === 0 ? 13 : v)) ? 'D' : 'S')).join('');
      assert.equal(drawn, row.third);
      assert.equal(bankerDraws(Number(total), null) ? 'D' : 'S', row.stood);
    });
  }

  // Shoes in dealing order: player, banker, player, banker, then the third cards.
  const COUPS = [
    { why: 'a natural 9 beats a natural 8, nobody draws', shoe: [4, 13, 5, 8, 1, 1], player: [4, 5], banker: [13, 8], totals: [9, 8], result: 'player', natural: true },
    { why: 'a banker natural stops a player on 5 from drawing', shoe: [2, 3, 3, 5, 1, 1], player: [2, 3], banker: [3, 5], totals: [5, 8], result: 'banker', natural: true },
    { why: 'a player on 6 stands and a banker on 5 draws', shoe: [2, 2, 4, 3, 4, 1], player: [2, 4], banker: [2, 3, 4], totals: [6, 9], result: 'banker' },
    { why: 'a player on 7 and a banker on 6 both stand', shoe: [3, 3, 4, 3, 1, 1], player: [3, 4], banker: [3, 3], totals: [7, 6], result: 'player' },
    { why: 'a player on 5 draws, a banker on 7 stands', shoe: [2, 10, 3, 7, 9, 1], player: [2, 3, 9], banker: [10, 7], totals: [4, 7], result: 'banker' },
    { why: 'a banker on 3 stands on the player\'s third 8', shoe: [1, 10, 2, 3, 8, 5], player: [1, 2, 8], banker: [10, 3], totals: [1, 3], result: 'banker' },
    { why: 'a banker on 2 draws even on the player\'s third 9', shoe: [10, 10, 12, 2, 9, 5], player: [10, 12, 9], banker: [10, 2, 5], totals: [9, 7], result: 'player' },
    { why: 'equal totals tie', shoe: [3, 2, 4, 5, 1, 1], player: [3, 4], banker: [2, 5], totals: [7, 7], result: 'tie' },
  ];
  for (const c of COUPS) {
    it(`deals by the rules: ${c.why}`, () => {
      const o = baccaratPlay(c.shoe.map((r) => card(r)));
      assert.deepEqual([ranks(o.player), ranks(o.banker)], [c.player, c.banker]);
      assert.deepEqual([o.playerTotal, o.bankerTotal, o.result, o.natural], [...c.totals, c.result, c.natural ?? false]);
    });
  }

  it('calls a pair on equal ranks only, not on equal values', () => {
    const o = baccaratPlay([card(10, 'h'), card(5), card(13, 'd'), card(5, 'c'), card(1), card(1)]);
    assert.deepEqual([o.playerPair, o.bankerPair], [false, true]);
  });

  it('needs as many cards as the rules draw: a short shoe deals nothing', () => {
    assert.equal(baccaratPlay([card(4), card(13), card(5)]), null);
    assert.equal(baccaratPlay([card(1), card(2), card(3), card(3)]), null, 'a player on 4 draws a fifth card');
    assert.notEqual(baccaratPlay([card(4), card(13), card(5), card(8)]), null, 'two naturals need four');
    assert.equal(baccarat.readScriptedShoe([card(4), card(13), { rank: 14, suit: 's' }, card(8)]), null);
    assert.equal(baccarat.readScriptedShoe([card(4), card(13), card(5), { rank: 8, suit: 'x' }]), null);
  });

  it('deals card k of the coup from float k among the shoe\'s cards left', () => {
    // Floats at the bottom take the shoe in order: A, 2, 3, 4, 5 of spades to player, banker,
    // player, banker, and the player's third.
    const low = baccaratDeal(() => 0);
    assert.deepEqual([ranks(low.player), ranks(low.banker)], [[1, 3, 5], [2, 4]]);
    // Shoe card 100 is the ten of clubs (rank 100 % 13 + 1, suit by (100 % 52) / 13).
    assert.deepEqual(baccaratDeal((i) => (i === 0 ? 100.5 / 416 : 0)).player[0], card(10, 'c'));
    const seed = '5a'.repeat(32);
    assert.deepEqual(baccarat.dealOf(3, seed), baccarat.dealOf(3, seed));
  });
});

describe('what the baccarat spots pay', () => {
  const coup = (result, playerPair = false, bankerPair = false) => ({ result, playerPair, bankerPair });
  // Returns in hundredths, the stake included.
  const PAYS = [
    { code: 'player', o: coup('player'), pays: 200 },
    { code: 'player', o: coup('banker'), pays: 0 },
    { code: 'player', o: coup('tie'), pays: 100, why: 'a push' },
    { code: 'banker', o: coup('banker'), pays: 195, why: '0.95 to 1' },
    { code: 'banker', o: coup('player'), pays: 0 },
    { code: 'banker', o: coup('tie'), pays: 100, why: 'a push' },
    { code: 'tie', o: coup('tie'), pays: 900 },
    { code: 'tie', o: coup('player'), pays: 0 },
    { code: 'player_pair', o: coup('banker', true), pays: 1200 },
    { code: 'player_pair', o: coup('banker', false, true), pays: 0 },
    { code: 'banker_pair', o: coup('player', false, true), pays: 1200 },
    { code: 'either_pair', o: coup('player', false, true), pays: 600 },
    { code: 'either_pair', o: coup('tie', true, true), pays: 600, why: 'both pairs pay once' },
    { code: 'either_pair', o: coup('tie'), pays: 0 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${c.code} when the coup is ${JSON.stringify(c.o)}${c.why ? ` (${c.why})` : ''}`, () => {
      assert.equal(baccarat.paysOf(c.code, c.o), c.pays);
    });
  }

  it('takes the six spots by their wire names and refuses anything else', () => {
    for (const code of ['player', 'banker', 'tie', 'player_pair', 'banker_pair', 'either_pair']) assert.equal(baccarat.readSelection(code), code);
    for (const bad of ['PLAYER', 'pair', '', null, { type: 'player' }, ['banker']]) {
      assert.throws(() => baccarat.readSelection(bad), (e) => e.status === 400 && e.code === 'invalid_selection', String(bad));
    }
  });
});

describe('baccarat rounds and the table controls', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  async function seat(name) {
    const player = await newPlayer(server.base, name);
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'baccarat' });
    assert.equal(ack.ok, true, JSON.stringify(ack));
    const place = (body) => api(server.base, 'POST', '/games/baccarat/bet', { token: player.accessToken, body });
    return { player, s, ack, place };
  }

  it('deals a pinned shoe once: a tie pushes player and banker and pays the pairs', async () => {
    const bad = await api(server.base, 'POST', '/__control/baccarat', { body: { nextShoe: [card(1), card(2), card(3)] } });
    assert.equal(bad.status, 400);
    const { s, place } = await seat('bacshoe');
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'baccarat');
    assert.deepEqual([open.minStake, open.maxStake], ['20.0000', '10000.0000']);
    // Player 3 + 3 and banker 2 + 4: both stand on 6.
    const set = await api(server.base, 'POST', '/__control/baccarat', { body: { nextShoe: [card(3, 'h'), card(2), card(3, 'd'), card(4, 'c')] } });
    assert.equal(set.body.nextDeal.result, 'tie');
    const spots = ['player', 'banker', 'tie', 'player_pair', 'banker_pair', 'either_pair'];
    for (const selection of spots) assert.equal((await place({ stake: '100.0000', selection, roundId: open.roundId })).status, 200, selection);
    const balances = [];
    s.on('balance.changed', (e) => balances.push(e));

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.deepEqual(drawn.outcome, {
      player: [card(3, 'h'), card(3, 'd')], banker: [card(2), card(4, 'c')], playerTotal: 6, bankerTotal: 6,
      natural: false, result: 'tie', playerPair: true, bankerPair: false,
    });
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.deepEqual(mine.bets.map((b) => [b.selection, b.payout]), [
      ['player', '100.0000'], ['banker', '100.0000'], ['tie', '900.0000'], ['player_pair', '1200.0000'], ['banker_pair', '0.0000'], ['either_pair', '600.0000'],
    ]);
    // 600 staked, 2900 back.
    assert.equal(mine.balance, '102300.0000');
    assert.deepEqual(balances.filter((b) => b.reason === 'win').map((b) => b.delta).sort(), ['100.0000', '100.0000', '1200.0000', '600.0000', '900.0000'].sort());

    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/baccarat/rounds/${next.roundId}/fairness`);
    assert.deepEqual(next.outcome, baccarat.dealOf(next.roundId, proof.body.serverSeed), 'the next coup comes from its seed');
    s.close();
  });

  it('holds the limits per bet and per spot of a round, and takes no bet after the lock', async () => {
    const { s, place } = await seat('baclimits');
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'baccarat');
    const bet = (selection, stake, roundId = open.roundId) => place({ stake, selection, roundId });
    const CASES = [
      { selection: 'player', stake: '10000.0000', status: 200 },
      { selection: 'player', stake: '20.0000', status: 400, error: 'stake_out_of_range', why: 'the spot is full' },
      { selection: 'banker', stake: '20.0000', status: 200, why: 'another spot has its own maximum' },
      { selection: 'tie', stake: '19.9999', status: 400, error: 'stake_out_of_range', why: 'below the table minimum' },
      { selection: 'tie', stake: '10000.0001', status: 400, error: 'stake_out_of_range', why: 'above the table maximum' },
      { selection: 'tie', stake: '1e3', status: 400, error: 'validation_error', why: 'not an amount' },
      { selection: 'dragon', stake: '20.0000', status: 400, error: 'invalid_selection' },
    ];
    for (const c of CASES) {
      const r = await bet(c.selection, c.stake);
      assert.deepEqual([r.status, r.body.error], [c.status, c.error], `${c.selection} ${c.stake} ${c.why ?? ''}`);
    }
    await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const late = await bet('banker', '20.0000');
    assert.deepEqual([late.status, late.body.error, late.body.details.roundId], [409, 'invalid_state', open.roundId]);
    s.close();
  });

  it('answers a held subscription only after the next round opened, naming the round it was asked in', async () => {
    const bad = await api(server.base, 'POST', '/__control/round-table', { body: { slug: 'virtual_cricket', holdAck: true } });
    assert.equal(bad.status, 404);
    const hold = await api(server.base, 'POST', '/__control/round-table', { body: { slug: 'baccarat', holdAck: true } });
    assert.equal(hold.body.holdAck, true);
    const player = await newPlayer(server.base, 'bachold');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const order = [];
    s.on('round.open', (e) => order.push(['open', e.roundId]));
    const ack = await s.timeout(ROUND_BOUND_MS).emitWithAck('round.subscribe', { gameSlug: 'baccarat' });
    order.push(['ack', ack.round.roundId]);
    assert.equal(ack.ok, true);
    assert.deepEqual(order, [['open', ack.round.roundId + 1], ['ack', ack.round.roundId]]);
    // Taken once: the next subscription is answered at once, on the round in play.
    const again = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'baccarat' });
    assert.equal(again.round.roundId, ack.round.roundId + 1);
    s.close();
  });

  it('drops every link just after the deal goes out when armed for the drawn phase', async () => {
    const refused = await api(server.base, 'POST', '/__control/drop', { body: { slug: 'baccarat', phase: 'dealing' } });
    assert.equal(refused.status, 400);
    const { s } = await seat('bacdrop');
    const seen = [];
    for (const name of ['round.drawn', 'round.settled']) s.on(name, (e) => seen.push(name));
    const armed = await api(server.base, 'POST', '/__control/drop', { body: { slug: 'baccarat', phase: 'drawn', mode: 'close' } });
    assert.equal(armed.body.armed, true);
    const drawn = nextEvent(s, 'round.drawn', ROUND_BOUND_MS);
    const reason = await nextEvent(s, 'disconnect', ROUND_BOUND_MS);
    await drawn;
    assert.equal(typeof reason, 'string');
    assert.deepEqual(seen, ['round.drawn'], 'the deal arrived and nothing after it');
    // The table plays on: a new link finds the round it was dropped in, or a later one.
    const back = await seat('bacback');
    assert.ok(['drawn', 'settled', 'open', 'locked'].includes(back.ack.round.phase));
    back.s.close();
    s.close();
  });
});

describe('baccarat dealing pace', () => {
  const BEAT_MS = 150;
  const SQUEEZE_MS = 100;
  const pace = { baccaratBeatMs: BEAT_MS, baccaratSqueezeMs: SQUEEZE_MS };

  // Four turns a beat apart, then each third card squeezed and turned.
  const COUPS = [
    { why: 'two naturals', shoe: [4, 13, 5, 8], ms: 4 * BEAT_MS },
    { why: 'the player draws, the banker stands', shoe: [2, 10, 3, 7, 9], ms: 4 * BEAT_MS + SQUEEZE_MS + BEAT_MS },
    { why: 'the player stands, the banker draws', shoe: [2, 2, 4, 3, 4], ms: 4 * BEAT_MS + SQUEEZE_MS + BEAT_MS },
    { why: 'both draw', shoe: [10, 10, 12, 2, 9, 5], ms: 4 * BEAT_MS + 2 * (SQUEEZE_MS + BEAT_MS) },
  ];
  for (const c of COUPS) {
    it(`stays drawn ${c.ms} ms when ${c.why}`, () => assert.equal(baccarat.dealingMs(baccaratPlay(c.shoe.map((r) => card(r))), pace), c.ms));
  }

  let server;
  before(async () => {
    server = await startServer(['--round-slugs', 'baccarat', '--open-ms', '600', '--locked-ms', '100', '--drawn-ms', '100', '--settled-ms', '100',
      '--card-bots', '0', '--baccarat-beat-ms', String(BEAT_MS), '--baccarat-squeeze-ms', String(SQUEEZE_MS)]);
  });
  after(() => server.stop());

  it('settles a coup of six cards only once the deal has had its time, and counts it down', async () => {
    const player = await newPlayer(server.base, 'bacpace');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'baccarat' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'baccarat');
    await api(server.base, 'POST', '/__control/baccarat', { body: { nextShoe: [10, 10, 12, 2, 9, 5].map((r) => card(r)) } });
    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.player.length + drawn.outcome.banker.length, 6);
    const view = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'baccarat' });
    assert.ok(view.round.endsInMs > 4 * BEAT_MS, `the view counts down the deal: ${view.round.endsInMs}`);
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    // By the server's own stamps: the settlement never comes before the deal's length.
    const dealt = Date.parse(settled.at) - Date.parse(drawn.at);
    assert.ok(dealt >= 4 * BEAT_MS + 2 * (SQUEEZE_MS + BEAT_MS), `settled ${dealt} ms after the draw`);
    s.close();
  });
});
