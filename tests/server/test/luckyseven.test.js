// Lucky Seven: the deal and zone from the round's seed, every board bet's payout, bet validation,
// the seven's per-bet ceiling with its stated detail, the published prices, and whole rounds
// over "/rt": bots fill the table, a player's bets settle at the payouts the rules give, and the
// published proof replays to the turned card; and a pinned round (seed chain, id, hold) for
// captures that must read the same every run.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { CHAIN_LENGTH, hashTimes, linksToCommitment } from '../lib/games/fairness.js';
import { PAYS, dealOf, paysOf, readSelection, zoneOf } from '../lib/games/luckyseven.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'lucky_seven', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;

const at = (rank, suit, zone = zoneOf(rank)) => ({ card: { rank, suit }, zone });

describe('lucky seven rules', () => {
  it('names the zone by the seven', () => {
    assert.deepEqual([1, 6, 7, 8, 13].map(zoneOf), ['below', 'below', 'seven', 'above', 'above']);
  });

  it('deals the same card for the same seed, with its zone', () => {
    const a = dealOf(12, 'cd'.repeat(32));
    assert.deepEqual(dealOf(12, 'cd'.repeat(32)), a);
    assert.equal(a.zone, zoneOf(a.card.rank));
  });

  const ROWS = [
    { why: 'below on a six', code: 'below', o: at(6, 's'), pays: PAYS.below },
    { why: 'below loses on a seven', code: 'below', o: at(7, 's'), pays: 0 },
    { why: 'above loses on a seven', code: 'above', o: at(7, 'h'), pays: 0 },
    { why: 'the seven on a seven', code: 'seven', o: at(7, 'c'), pays: PAYS.seven },
    { why: 'red on a heart', code: 'red', o: at(2, 'h'), pays: PAYS.red },
    { why: 'red loses on a club', code: 'red', o: at(2, 'c'), pays: 0 },
    { why: 'black on a spade', code: 'black', o: at(12, 's'), pays: PAYS.black },
    { why: 'odd on an ace', code: 'odd', o: at(1, 'd'), pays: PAYS.odd },
    { why: 'even on a queen', code: 'even', o: at(12, 'd'), pays: PAYS.even },
    { why: 'the suit that fell', code: 'suit_d', o: at(9, 'd'), pays: PAYS.suit },
    { why: 'another suit', code: 'suit_s', o: at(9, 'd'), pays: 0 },
  ];
  for (const row of ROWS) {
    it(`pays ${row.why}`, () => assert.equal(paysOf(row.code, row.o), row.pays));
  }

  it('takes only the board codes', () => {
    for (const code of ['below', 'seven', 'above', 'red', 'black', 'odd', 'even', 'suit_s', 'suit_h', 'suit_d', 'suit_c']) {
      assert.equal(readSelection(code), code);
    }
    for (const bad of ['SEVEN', 'suit_x', 'dragon', '', null, { code: 'seven' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });
});

describe('lucky seven rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('opens with the table limits, turns a card, settles at the rules and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'ls');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lucky_seven' });
    assert.equal(ack.ok, true);
    assert.equal(ack.maxStake, '50000.0000');
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'lucky_seven');
    assert.equal(open.minStake, '10.0000');
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/lucky_seven/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const bets = ['below', 'seven', 'above', 'red', 'odd', 'suit_h'];
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
    }
    assert.equal((await place('dragon')).body.error, 'invalid_selection');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    assert.equal(drawn.outcome.zone, zoneOf(drawn.outcome.card.rank));
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
    }
    const proof = await api(server.base, 'GET', `/games/lucky_seven/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  // The client learns a bet's ceiling from a refusal: the last positive number in its text
  // (runs of digits and points), and holds each later stake on that bet to it.
  const ceilingAsReadIn = (text) => {
    let last = 0;
    for (const run of text.match(/[0-9][0-9.]*/g) ?? []) {
      const v = Number(run.replace(/\.+$/, ''));
      if (v > 0) last = v;
    }
    return last;
  };

  it('holds each bet on the seven to its ceiling, as the client reads it, and a refusal spends nothing', async () => {
    const player = await newPlayer(server.base, 'lscap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lucky_seven' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'lucky_seven');
    const place = (selection, stake) =>
      api(server.base, 'POST', '/games/lucky_seven/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const balance = async () => (await api(server.base, 'GET', '/wallet/balance', { token: player.accessToken })).body.balance;
    const start = await balance();
    const over = await place('seven', '5000.0100');
    assert.deepEqual([over.status, over.body.error], [400, 'stake_out_of_range']);
    assert.deepEqual(over.body.details, { maxStake: '5000.0000', selection: 'seven' });
    assert.equal(ceilingAsReadIn(over.body.message), 5000, over.body.message);
    assert.equal(await balance(), start, 'the refusal took nothing');
    // At the ceiling a bet stands, and so does a second one: the ceiling is per bet.
    const first = await place('seven', '5000.0000');
    const second = await place('seven', '5000.0000');
    assert.deepEqual([first.status, second.status], [200, 200], JSON.stringify(second.body));
    assert.equal(second.body.balance, (Number(start) - 10000).toFixed(4));
    assert.equal((await place('below', '6000.0000')).status, 200, 'the ceiling is the seven\'s alone');
    s.close();
  });

  it('draws a scripted card once, then deals from the seed again', async () => {
    const bad = await api(server.base, 'POST', '/__control/lucky-seven', { body: { nextDeal: { card: { rank: 0, suit: 's' } } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'lsdeal');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lucky_seven' });
    const set = await api(server.base, 'POST', '/__control/lucky-seven', { body: { nextDeal: { card: { rank: 7, suit: 'd' } } } });
    assert.equal(set.status, 200);
    assert.equal(set.body.nextDeal.zone, 'seven');
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'lucky_seven');
    assert.deepEqual(scripted.outcome, { card: { rank: 7, suit: 'd' }, zone: 'seven' });
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/lucky_seven/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('publishes every bet\'s price', async () => {
    const r = await api(server.base, 'GET', '/games/lucky_seven/prices');
    assert.equal(r.status, 200);
    const labels = Object.fromEntries(r.body.prices.selections.map((x) => [x.label, x.maxMultiplier]));
    assert.equal(labels.seven, '12.0000');
    assert.equal(labels.suit_c, '3.8000');
    assert.equal(Object.keys(labels).length, 11);
  });

  it('fills the table with bots whose bets raise the count', async () => {
    const player = await newPlayer(server.base, 'lsw');
    const watcher = connect(server.base, '/rt', player.accessToken);
    await connected(watcher);
    await watcher.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lucky_seven' });
    const first = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'lucky_seven');
    const second = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === first.roundId);
    assert.ok(second.betCount > first.betCount);
    watcher.close();
  });
});

describe('lucky seven pinned round', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  const pin = (body) => api(server.base, 'POST', '/__control/round-table', { body: { slug: 'lucky_seven', ...body } });

  it('refuses what it cannot pin', async () => {
    const status = await api(server.base, 'GET', '/__control/status');
    const lastId = status.body.rounds.lucky_seven.roundId;
    const rows = [
      { why: 'an unknown table', body: { slug: 'no_such_table' }, status: 404 },
      { why: 'a short link', body: { lastLink: 'ab'.repeat(31) }, status: 400 },
      { why: 'an upper-case link', body: { lastLink: 'AB'.repeat(32) }, status: 400 },
      { why: 'an id already given', body: { roundId: lastId }, status: 400 },
      { why: 'a fractional id', body: { roundId: lastId + 10.5 }, status: 400 },
    ];
    for (const row of rows) {
      const r = await pin(row.body);
      assert.equal(r.status, row.status, `${row.why}: ${JSON.stringify(r.body)}`);
    }
    const after = await api(server.base, 'GET', '/__control/status');
    assert.ok(after.body.rounds.lucky_seven.roundId >= lastId, 'nothing refused was taken');
  });

  it('opens the next round from a new chain under the pinned id, holds on it and resumes', async () => {
    const lastLink = '5e'.repeat(32);
    const status = await api(server.base, 'GET', '/__control/status');
    const roundId = status.body.rounds.lucky_seven.roundId + 1000;
    const pinned = await pin({ lastLink, roundId, hold: true });
    assert.equal(pinned.status, 200, JSON.stringify(pinned.body));
    assert.deepEqual(pinned.body.nextRound, { lastLink, roundId, hold: true });

    const player = await newPlayer(server.base, 'lspin');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lucky_seven' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId === roundId);
    assert.equal(open.fairness.chainIndex, 0, 'the first link of the new chain');
    const chain = await api(server.base, 'GET', '/fairness/chains/lucky_seven');
    assert.equal(chain.body.commitment, hashTimes(lastLink, CHAIN_LENGTH), 'the new chain is the one published');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === roundId);
    const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === roundId);
    assert.equal(settled.nextRoundInMs, null, 'a held table names no next round');
    assert.equal(settled.nextRoundAt, null);
    const proof = await api(server.base, 'GET', `/games/lucky_seven/rounds/${roundId}/fairness`);
    assert.ok(linksToCommitment(proof.body.serverSeed, 0, chain.body.commitment), 'the seed hashes back to the commitment');
    assert.deepEqual(dealOf(roundId, proof.body.serverSeed), drawn.outcome, 'the proof replays to the card');

    const late = connect(server.base, '/rt', player.accessToken);
    await connected(late);
    const view = await late.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'lucky_seven' });
    assert.equal(view.round.roundId, roundId);
    assert.equal(view.round.phase, 'settled');
    assert.equal(view.round.endsInMs, null, 'a late subscriber sees no countdown either');

    const next = nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId > roundId);
    const resumed = await pin({ resume: true });
    assert.equal(resumed.body.resumed, true, 'the table was held on the pinned round');
    const following = await next;
    assert.equal(following.roundId, roundId + 1, 'ids go on from the pinned one');
    assert.equal(following.fairness.chainIndex, 1, 'the next link of the same chain');
    const again = await pin({ resume: true });
    assert.equal(again.body.resumed, false, 'an open table has nothing to resume');
    s.close();
    late.close();
  });
});
