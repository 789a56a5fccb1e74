// Andar Bahar: the deal from the round's seed, every board bet's payout, bet validation and the
// round-total cap, the published prices, and a whole round over "/rt" whose settlement follows the
// rules and whose published proof replays to the dealt cards.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { PAYS, dealFrom, dealOf, paysOf, readSelection } from '../lib/games/andarbahar.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'andar_bahar', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150', '--deal-cut-ms', '0', '--deal-card-ms', '0'];
const ROUND_BOUND_MS = 8000;

const card = (rank, suit = 's') => ({ rank, suit });

describe('andar bahar rules', () => {
  it('deals andar first, alternates, and stops at the first card of the joker\'s rank', () => {
    const deal = dealFrom(card(7, 'd'), [card(3), card(12, 'd'), card(7), card(7, 'h'), card(9)]);
    assert.deepEqual(deal.andar, [card(3), card(7)]);
    assert.deepEqual(deal.bahar, [card(12, 'd')]);
    assert.equal(deal.position, 3);
    assert.equal(deal.winner, 'andar');
    assert.equal(dealFrom(card(5), [card(2), card(5, 'h')]).winner, 'bahar');
  });

  it('deals the same cards for the same seed, 52 different cards, and ends on the match', () => {
    for (let round = 1; round <= 200; round++) {
      const seed = (round * 7919).toString(16).padStart(64, 'a');
      const deal = dealOf(round, seed);
      assert.deepEqual(dealOf(round, seed), deal);
      const dealt = [deal.joker, ...deal.andar, ...deal.bahar].map((c) => `${c.rank}${c.suit}`);
      assert.equal(new Set(dealt).size, dealt.length, 'no card twice');
      assert.equal(deal.andar.length + deal.bahar.length, deal.position);
      const last = (deal.winner === 'andar' ? deal.andar : deal.bahar).at(-1);
      assert.equal(last.rank, deal.joker.rank);
      const before = [...deal.andar, ...deal.bahar].filter((c) => c !== last);
      assert.ok(before.every((c) => c.rank !== deal.joker.rank), 'the match is the first of its rank');
      assert.ok(deal.position >= 1 && deal.position <= 49);
    }
  });

  const at = (position) => ({ position, winner: position % 2 === 1 ? 'andar' : 'bahar' });
  const CASES = [
    { why: 'andar on an odd position', code: 'andar', o: at(3), pays: 190 },
    { why: 'andar loses on an even position', code: 'andar', o: at(4), pays: 0 },
    { why: 'bahar on an even position', code: 'bahar', o: at(8), pays: 200 },
    { why: 'a count range includes its lower bound', code: 'count_6_10', o: at(6), pays: 450 },
    { why: 'a count range includes its upper bound', code: 'count_11_15', o: at(15), pays: 550 },
    { why: 'a count range misses the next card', code: 'count_1_5', o: at(6), pays: 0 },
    { why: 'the last range reaches the latest match', code: 'count_36_49', o: at(49), pays: 3500 },
  ];
  for (const c of CASES) {
    it(`pays ${c.pays} hundredths on ${c.code} (${c.why})`, () => assert.equal(paysOf(c.code, c.o), c.pays));
  }

  it('takes the eight board codes and refuses any other', () => {
    for (const code of Object.keys(PAYS)) assert.equal(readSelection(code), code);
    for (const bad of ['count_1_4', 'ANDAR', 'joker', '', null, 'toString', { code: 'andar' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });
});

describe('andar bahar rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('publishes each cell\'s multiplier', async () => {
    const prices = await api(server.base, 'GET', '/games/andar_bahar/prices');
    assert.equal(prices.status, 200);
    const bahar = prices.body.prices.selections.find((s) => s.label === 'bahar');
    assert.equal(bahar.maxMultiplier, '2.0000');
    assert.equal(prices.body.prices.selections.length, 8);
  });

  it('opens with the table limits, deals, settles the player at the rules and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'ab');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'andar_bahar' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'andar_bahar');
    assert.equal(open.minStake, '10.0000');
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/andar_bahar/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const bets = Object.keys(PAYS);
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
    }
    assert.equal((await place('count_2_3')).body.error, 'invalid_selection');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    let won = 0;
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      if (pays > 0) won += 1;
    }
    assert.equal(won, 2, 'one side and one count range win every deal');

    const proof = await api(server.base, 'GET', `/games/andar_bahar/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('caps one player\'s bets on a round at 150000 together', async () => {
    const player = await newPlayer(server.base, 'abcap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'andar_bahar' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'andar_bahar');
    const place = (stake) =>
      api(server.base, 'POST', '/games/andar_bahar/bet', { token: player.accessToken, body: { stake, selection: 'bahar', roundId: open.roundId } });
    for (let i = 0; i < 3; i++) assert.equal((await place('50000.0000')).status, 200);
    const over = await place('10.0000');
    assert.equal(over.body.error, 'stake_out_of_range');
    s.close();
  });

  it('fills the table with bots whose bets raise the count', async () => {
    const player = await newPlayer(server.base, 'abw');
    const watcher = connect(server.base, '/rt', player.accessToken);
    await connected(watcher);
    await watcher.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'andar_bahar' });
    const first = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'andar_bahar');
    const second = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === first.roundId);
    assert.ok(second.betCount > first.betCount);
    watcher.close();
  });
});

describe('andar bahar dealing pace', () => {
  const CUT_MS = 300;
  const CARD_MS = 40;
  let server;
  before(async () => {
    server = await startServer(['--round-slugs', 'andar_bahar', '--open-ms', '600', '--locked-ms', '100', '--drawn-ms', '100',
      '--settled-ms', '150', '--card-bots', '0', '--deal-cut-ms', String(CUT_MS), '--deal-card-ms', String(CARD_MS)]);
  });
  after(() => server.stop());

  it('stays drawn for the cut and one pace per card of the scripted deal before it settles', async () => {
    const player = await newPlayer(server.base, 'abpace');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'andar_bahar' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'andar_bahar');
    // Twenty cards before the match: a deal of 21.
    const cards = [];
    for (let rank = 1; rank <= 13 && cards.length < 20; rank++) if (rank !== 7) cards.push(card(rank, 's'), card(rank, 'h'));
    const scripted = await api(server.base, 'POST', '/__control/andar-bahar', { body: { nextDeal: { joker: card(7, 'd'), cards: [...cards.slice(0, 20), card(7, 'c'), card(2, 'd')] } } });
    assert.equal(scripted.status, 200, JSON.stringify(scripted.body));
    assert.equal(scripted.body.nextDeal.position, 21);
    const bet = await api(server.base, 'POST', '/games/andar_bahar/bet', { token: player.accessToken, body: { stake: '10.0000', selection: 'andar', roundId: open.roundId } });
    assert.equal(bet.status, 200, JSON.stringify(bet.body));

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const drawnAt = Date.now();
    assert.equal(drawn.outcome.position, 21);
    assert.equal(drawn.outcome.winner, 'andar');
    const view = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'andar_bahar' });
    assert.ok(view.round.endsInMs > CUT_MS, `the view counts down the deal: ${view.round.endsInMs}`);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    // The timer never fires before its instant; a few ms of delivery either way.
    assert.ok(Date.now() - drawnAt >= CUT_MS + CARD_MS * 21 - 20, `settled ${Date.now() - drawnAt} ms after the draw`);
    assert.equal(mine.bets[0].won, true);
    s.close();
  });

  it('refuses a scripted deal without a card of the joker\'s rank', async () => {
    const bad = await api(server.base, 'POST', '/__control/andar-bahar', { body: { nextDeal: { joker: card(7, 'd'), cards: [card(3), card(4)] } } });
    assert.equal(bad.status, 400);
    assert.equal(bad.body.error, 'validation_error');
  });
});
