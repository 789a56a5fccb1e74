// Dediver Odave: the eight-deck deal from the round's seed, every board bet's payout, bet
// validation and the over-total cap, and whole overs over "/rt": bots fill the table, a player's
// bets settle at the payouts the rules give, and the published proof replays to the dealt cards.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { PAYS, SHOE, dealFromFloats, dealOf, paysOf, readScriptedDeal, readSelection } from '../lib/games/dediverodave.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'dediver_odave', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;

const card = (rank, suit = 's') => ({ rank, suit });
const over = (batter, bowler, result) => ({ batter, bowler, result });

describe('dediver odave rules', () => {
  it('deals from an eight-deck shoe, so the board\'s stored chances are the real ones', () => {
    const tally = { batter: 0, bowler: 0, tie: 0 };
    const seen = new Set();
    for (let i = 0; i < SHOE; i++) {
      for (let j = 0; j < SHOE - 1; j++) {
        const o = dealFromFloats((i + 0.5) / SHOE, (j + 0.5) / (SHOE - 1));
        tally[o.result] += 1;
        if (j === 0) seen.add(`${o.batter.rank}${o.batter.suit}`);
      }
    }
    const total = SHOE * (SHOE - 1);
    assert.equal(seen.size, 52, 'every card of the deck reaches the batter');
    assert.equal(((100 * tally.tie) / total).toFixed(2), '7.47');
    assert.equal(((100 * tally.batter) / total).toFixed(2), '46.27');
    assert.equal(tally.batter, tally.bowler);
  });

  it('keeps both cards inside the shoe at the ends of the float range, and deals one over per seed', () => {
    for (const [f0, f1] of [[0, 0], [0.999999999, 0.999999999], [0.5, 0.5]]) {
      const o = dealFromFloats(f0, f1);
      assert.ok(o.batter.rank >= 1 && o.batter.rank <= 13 && o.bowler.rank >= 1 && o.bowler.rank <= 13);
    }
    const a = dealOf(41, 'ab'.repeat(32));
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), a, 'the same seed deals the same over');
    assert.notDeepEqual(dealOf(42, 'ab'.repeat(32)), a);
  });

  const CASES = [
    { why: 'the batter takes the over', code: 'batter', o: over(card(12), card(3), 'batter'), pays: PAYS.side },
    { why: 'the bowler takes it', code: 'batter', o: over(card(2), card(3), 'bowler'), pays: 0 },
    { why: 'a main side bet gets half back on a tie', code: 'bowler', o: over(card(9), card(9, 'h'), 'tie'), pays: PAYS.sideOnTie },
    { why: 'tie pays on a tie', code: 'tie', o: over(card(5), card(5, 'd'), 'tie'), pays: PAYS.tie },
    { why: 'tie loses otherwise', code: 'tie', o: over(card(5), card(6), 'bowler'), pays: 0 },
    { why: 'big above seven', code: 'batter_big', o: over(card(8), card(1), 'batter'), pays: PAYS.size },
    { why: 'small on an ace', code: 'bowler_small', o: over(card(8), card(1), 'batter'), pays: PAYS.size },
    { why: 'small loses on a big card', code: 'batter_small', o: over(card(13), card(1), 'batter'), pays: 0 },
    { why: 'a seven is half back for big', code: 'bowler_big', o: over(card(1), card(7), 'bowler'), pays: PAYS.sizeOnSeven },
    { why: 'odd counts the king', code: 'batter_odd', o: over(card(13), card(7), 'batter'), pays: PAYS.odd },
    { why: 'even on a queen', code: 'bowler_even', o: over(card(1), card(12), 'bowler'), pays: PAYS.even },
    { why: 'odd loses on a queen', code: 'bowler_odd', o: over(card(1), card(12), 'bowler'), pays: 0 },
    { why: 'a suit bet reads its own side', code: 'bowler_suit_h', o: over(card(1, 'h'), card(4, 's'), 'bowler'), pays: 0 },
    { why: 'a suit bet pays its suit', code: 'batter_suit_h', o: over(card(1, 'h'), card(4, 's'), 'bowler'), pays: PAYS.suit },
  ];
  for (const c of CASES) {
    it(`pays ${c.pays} hundredths on ${c.code} (${c.why})`, () => assert.equal(paysOf(c.code, c.o), c.pays));
  }

  it('reads a scripted over with its winner and refuses a malformed one', () => {
    assert.deepEqual(readScriptedDeal({ batter: card(7, 'h'), bowler: card(7, 'c') }), over(card(7, 'h'), card(7, 'c'), 'tie'));
    assert.equal(readScriptedDeal({ batter: card(13), bowler: card(1) }).result, 'batter');
    for (const bad of [null, {}, { batter: card(14), bowler: card(1) }, { batter: card(2, 'x'), bowler: card(1) }, { batter: card(2) }]) {
      assert.equal(readScriptedDeal(bad), null, JSON.stringify(bad));
    }
  });

  it('takes the nineteen board codes and refuses any other', () => {
    for (const code of ['batter', 'tie', 'bowler', 'batter_big', 'bowler_even', 'bowler_suit_c']) {
      assert.equal(readSelection(code), code);
    }
    for (const bad of ['dragon', 'batter_pair', 'suit_s', 'BATTER', '', null, { code: 'batter' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });
});

describe('dediver odave overs', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('opens with the table limits, deals, settles the player at the rules and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'cc');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dediver_odave' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'dediver_odave');
    assert.equal(open.minStake, '10.0000');
    assert.equal(open.maxStake, '50000.0000');
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/dediver_odave/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const bets = ['batter', 'bowler', 'tie', 'batter_big', 'bowler_suit_h', 'bowler_odd'];
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('dragon')).body.error, 'invalid_selection');
    assert.equal((await place('batter', '5.0000')).status, 400, 'below the table minimum');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.ok(['batter', 'bowler', 'tie'].includes(drawn.outcome.result));
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, ((20 * pays) / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }

    const proof = await api(server.base, 'GET', `/games/dediver_odave/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('caps one player\'s bets on an over at 150000 together, in the over\'s own words', async () => {
    const player = await newPlayer(server.base, 'cccap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dediver_odave' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'dediver_odave');
    const place = (stake) =>
      api(server.base, 'POST', '/games/dediver_odave/bet', { token: player.accessToken, body: { stake, selection: 'bowler', roundId: open.roundId } });
    for (let i = 0; i < 3; i++) assert.equal((await place('50000.0000')).status, 200);
    const refused = await place('10.0000');
    assert.equal(refused.status, 400);
    assert.equal(refused.body.error, 'stake_out_of_range');
    assert.match(refused.body.message, /^One over takes at most/);
    s.close();
  });

  it('draws a scripted over once, then deals from the seed again', async () => {
    const bad = await api(server.base, 'POST', '/__control/dediver-odave', { body: { nextDeal: { batter: card(0) } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'ccdeal');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dediver_odave' });
    const set = await api(server.base, 'POST', '/__control/dediver-odave', { body: { nextDeal: { batter: card(7, 'd'), bowler: card(7, 's') } } });
    assert.equal(set.status, 200);
    assert.equal(set.body.nextDeal.result, 'tie');
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'dediver_odave');
    assert.deepEqual(scripted.outcome, over(card(7, 'd'), card(7, 's'), 'tie'));
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/dediver_odave/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('fills the table with bots whose bets raise the count', async () => {
    const player = await newPlayer(server.base, 'ccw');
    const watcher = connect(server.base, '/rt', player.accessToken);
    await connected(watcher);
    await watcher.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dediver_odave' });
    const first = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'dediver_odave');
    const second = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === first.roundId);
    assert.ok(second.betCount > first.betCount);
    assert.ok(first.displayName.length > 0);
    watcher.close();
  });
});
