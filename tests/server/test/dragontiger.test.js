// Dragon Tiger: the deal from the round's seed, every board bet's payout, bet validation and the
// round-total cap, and whole rounds over "/rt": bots fill the table, a player's bets settle at the
// payouts the rules give, and the published proof replays to the dealt cards.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { cardOf, dealFromFloats, dealOf, paysOf, readSelection } from '../lib/games/dragontiger.js';
import { SHOE } from '../lib/games/shoe.js';
import { api, claims, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_ARGS = ['--round-slugs', 'dragon_tiger', '--start-balance', '200000.0000', '--open-ms', '1500', '--locked-ms', '150', '--drawn-ms', '100', '--settled-ms', '150'];
const ROUND_BOUND_MS = 8000;

const card = (rank, suit = 's') => ({ rank, suit });
const outcome = (dragon, tiger) => ({
  dragon,
  tiger,
  result: dragon.rank > tiger.rank ? 'dragon' : tiger.rank > dragon.rank ? 'tiger' : 'tie',
});

describe('dragon tiger rules', () => {
  it('maps the 52 float buckets onto the 52 cards once each', () => {
    const seen = new Set();
    for (let i = 0; i < 52; i++) {
      const c = cardOf((i + 0.5) / 52);
      seen.add(`${c.rank}${c.suit}`);
    }
    assert.equal(seen.size, 52);
    assert.deepEqual(cardOf(0.999999999), { rank: 13, suit: 'c' });
  });

  it('deals both cards from one eight-deck shoe, so the board\'s chances are the real ones', () => {
    const tally = { dragon: 0, tiger: 0, tie: 0 };
    const dragonCards = new Set();
    const tigerCards = new Set();
    for (let i = 0; i < SHOE; i++) {
      for (let j = 0; j < SHOE - 1; j++) {
        const o = dealFromFloats((i + 0.5) / SHOE, (j + 0.5) / (SHOE - 1));
        tally[o.result] += 1;
        dragonCards.add(`${o.dragon.rank}${o.dragon.suit}`);
        tigerCards.add(`${o.tiger.rank}${o.tiger.suit}`);
      }
    }
    const total = SHOE * (SHOE - 1);
    assert.equal(dragonCards.size, 52);
    assert.equal(tigerCards.size, 52);
    // A tie takes one of the 31 copies of the Dragon card's rank left in the shoe: 13 * 32 * 31 pairs.
    assert.equal(tally.tie, 13 * 32 * 31);
    assert.equal(((100 * tally.tie) / total).toFixed(2), '7.47');
    assert.equal(((100 * tally.dragon) / total).toFixed(2), '46.27');
    assert.equal(tally.dragon, tally.tiger);
  });

  it('keeps both cards in the shoe at the ends of the float range and skips the Dragon\'s card for the Tiger', () => {
    for (const [f0, f1] of [[0, 0], [0.999999999, 0.999999999], [0.5, 0.5], [1 / SHOE, 1 / (SHOE - 1)]]) {
      const o = dealFromFloats(f0, f1);
      for (const c of [o.dragon, o.tiger]) assert.ok(c.rank >= 1 && c.rank <= 13 && 'shdc'.includes(c.suit));
    }
    // Equal floats at the bottom would name the Dragon's card twice: the Tiger's moves one up.
    assert.deepEqual(dealFromFloats(0, 0), { dragon: card(1), tiger: card(2), result: 'tiger' });
    assert.deepEqual(dealFromFloats(0.999999999, 0.999999999).tiger, card(12, 'c'));
  });

  it('deals the same cards for the same seed and names the higher rank, ace low', () => {
    const a = dealOf(41, 'ab'.repeat(32));
    assert.deepEqual(dealOf(41, 'ab'.repeat(32)), a);
    const expected = a.dragon.rank > a.tiger.rank ? 'dragon' : a.tiger.rank > a.dragon.rank ? 'tiger' : 'tie';
    assert.equal(a.result, expected);
  });

  const PAYS = [
    { why: 'dragon wins on the higher card', code: 'dragon', o: outcome(card(12), card(3)), pays: 200 },
    { why: 'dragon loses to the tiger', code: 'dragon', o: outcome(card(2), card(3)), pays: 0 },
    { why: 'a side bet gets half back on a tie', code: 'tiger', o: outcome(card(9), card(9, 'h')), pays: 50 },
    { why: 'tie pays on equal ranks', code: 'tie', o: outcome(card(5), card(5, 'd')), pays: 1250 },
    { why: 'tie loses otherwise', code: 'tie', o: outcome(card(5), card(6)), pays: 0 },
    { why: 'big above seven', code: 'dragon_big', o: outcome(card(8), card(1)), pays: 200 },
    { why: 'small loses on a big card', code: 'dragon_small', o: outcome(card(8), card(1)), pays: 0 },
    { why: 'a seven is half back for big', code: 'tiger_big', o: outcome(card(1), card(7)), pays: 50 },
    { why: 'a seven is half back for small', code: 'tiger_small', o: outcome(card(1), card(7)), pays: 50 },
    { why: 'odd counts the seven', code: 'tiger_odd', o: outcome(card(1), card(7)), pays: 175 },
    { why: 'even on a queen', code: 'dragon_even', o: outcome(card(12), card(1)), pays: 210 },
    { why: 'the suit bet reads its own side', code: 'tiger_suit_h', o: outcome(card(1, 'h'), card(4, 's')), pays: 0 },
    { why: 'the suit bet pays its suit', code: 'dragon_suit_h', o: outcome(card(1, 'h'), card(4, 's')), pays: 380 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths on ${c.code} (${c.why})`, () => assert.equal(paysOf(c.code, c.o), c.pays));
  }

  it('takes the nineteen board codes and refuses any other', () => {
    for (const code of ['dragon', 'tie', 'tiger', 'dragon_big', 'tiger_even', 'tiger_suit_c']) {
      assert.equal(readSelection(code), code);
    }
    for (const bad of ['dragon_pair', 'suit_s', 'DRAGON', '', null, { code: 'dragon' }]) {
      assert.throws(() => readSelection(bad), (e) => e.code === 'invalid_selection', String(bad));
    }
  });
});

describe('dragon tiger rounds', () => {
  let server;
  before(async () => {
    server = await startServer(ROUND_ARGS);
  });
  after(() => server.stop());

  it('opens with the table limits, deals, settles the player at the rules and publishes a proof that replays', async () => {
    const player = await newPlayer(server.base, 'dt');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    const ack = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dragon_tiger' });
    assert.equal(ack.ok, true);
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'dragon_tiger');
    assert.equal(open.minStake, '10.0000');
    const place = (selection, stake = '20.0000') =>
      api(server.base, 'POST', '/games/dragon_tiger/bet', { token: player.accessToken, body: { stake, selection, roundId: open.roundId } });
    const bets = ['dragon', 'tiger', 'tie', 'dragon_big', 'tiger_suit_h'];
    for (const selection of bets) {
      const r = await place(selection);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.equal(r.body.roundId, open.roundId);
    }
    assert.equal((await place('dragon_pair')).body.error, 'invalid_selection');
    assert.equal((await place('dragon', '5.0000')).status, 400, 'below the table minimum');

    const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
    const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
    assert.equal(mine.bets.length, bets.length);
    for (const bet of mine.bets) {
      const pays = paysOf(bet.selection, drawn.outcome);
      assert.equal(bet.payout, (20 * pays / 100).toFixed(4), bet.selection);
      assert.equal(bet.won, pays > 0, bet.selection);
    }

    const proof = await api(server.base, 'GET', `/games/dragon_tiger/rounds/${open.roundId}/fairness`);
    assert.equal(proof.status, 200);
    assert.deepEqual(dealOf(open.roundId, proof.body.serverSeed), drawn.outcome);
    s.close();
  });

  it('draws a scripted deal once, then deals from the seed again', async () => {
    const bad = await api(server.base, 'POST', '/__control/dragon-tiger', { body: { nextDeal: { dragon: card(14) } } });
    assert.equal(bad.status, 400);
    const player = await newPlayer(server.base, 'dtdeal');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dragon_tiger' });
    const set = await api(server.base, 'POST', '/__control/dragon-tiger', { body: { nextDeal: { dragon: card(13, 'h'), tiger: card(5, 'c') } } });
    assert.equal(set.status, 200);
    assert.equal(set.body.nextDeal.result, 'dragon');
    const scripted = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.gameSlug === 'dragon_tiger');
    assert.deepEqual(scripted.outcome, outcome(card(13, 'h'), card(5, 'c')));
    const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > scripted.roundId);
    await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
    const proof = await api(server.base, 'GET', `/games/dragon_tiger/rounds/${next.roundId}/fairness`);
    assert.deepEqual(dealOf(next.roundId, proof.body.serverSeed), next.outcome, 'taken once');
    s.close();
  });

  it('caps one player\'s bets on a round at 150000 together', async () => {
    const player = await newPlayer(server.base, 'dtcap');
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dragon_tiger' });
    const open = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'dragon_tiger');
    const place = (stake) =>
      api(server.base, 'POST', '/games/dragon_tiger/bet', { token: player.accessToken, body: { stake, selection: 'tiger', roundId: open.roundId } });
    for (let i = 0; i < 3; i++) assert.equal((await place('50000.0000')).status, 200);
    const over = await place('10.0000');
    assert.equal(over.status, 400);
    assert.equal(over.body.error, 'stake_out_of_range');
    s.close();
  });

  it('names the bettor\'s user id on a player\'s bet, so the bettor\'s own table can leave it off the peer line', async () => {
    const bettor = await newPlayer(server.base, 'dtown');
    const other = await newPlayer(server.base, 'dtpeer');
    const watcher = connect(server.base, '/rt', other.accessToken);
    await connected(watcher);
    await watcher.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dragon_tiger' });
    const open = await nextEvent(watcher, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === 'dragon_tiger');
    const seen = nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && e.displayName === bettor.user.displayName);
    const placed = await api(server.base, 'POST', '/games/dragon_tiger/bet', {
      token: bettor.accessToken,
      body: { stake: '25.0000', selection: 'tie', roundId: open.roundId },
    });
    assert.equal(placed.status, 200, JSON.stringify(placed.body));
    const bet = await seen;
    assert.equal(bet.userId, Number(claims(bettor.accessToken).sub));
    assert.notEqual(bet.userId, Number(claims(other.accessToken).sub));
    assert.equal(bet.stake, '25.0000');
    watcher.close();
  });

  it('fills the table with bots whose bets raise the count', async () => {
    const s = connect(server.base, '/rt');
    const player = await newPlayer(server.base, 'dtw');
    const watcher = connect(server.base, '/rt', player.accessToken);
    await connected(watcher);
    await watcher.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'dragon_tiger' });
    const first = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.gameSlug === 'dragon_tiger');
    const second = await nextEvent(watcher, 'round.bet', ROUND_BOUND_MS, (e) => e.roundId === first.roundId);
    assert.ok(second.betCount > first.betCount);
    assert.ok(first.displayName.length > 0);
    assert.equal(first.userId, undefined, 'a bot is nobody\'s own bet');
    s.close();
    watcher.close();
  });
});
