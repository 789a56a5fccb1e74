import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { compareRanks, freshDeck, houseWay, isFoul, rankBack, rankFront, shuffle } from '../lib/games/paigow.js';
import { floatAt } from '../lib/games/fairness.js';

const SLUG = 'pai_gow_poker';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/pai-gow', { body });
const deal = (p, stake = '100.0000') => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake } });
const act = (p, betId, action) => api(base, 'POST', `/games/${SLUG}/action`, { token: p.accessToken, body: { betId, action } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('pai gow hand rankings', () => {
  const backs = [
    // [stronger, weaker, why]
    [['As', 'Ad', 'Ah', 'Ac', 'JK'], ['Ts', 'Js', 'Qs', 'Ks', 'As'], 'five aces over a royal flush'],
    [['Ts', 'Js', 'Qs', 'Ks', 'JK'], ['9h', 'Th', 'Jh', 'Qh', 'Kh'], 'the joker completes a royal flush'],
    [['2d', '3d', '4d', '5d', 'JK'], ['9c', '9d', '9h', '9s', '2c'], 'the joker makes a straight flush over four of a kind'],
    [['Ac', '2d', '3h', '4s', '5c'], ['Kc', 'Qd', 'Jh', 'Ts', '9c'], 'the wheel is the second-best straight'],
    [['Ac', 'Kd', 'Qh', 'Js', 'Tc'], ['Ac', '2d', '3h', '4s', '5c'], 'broadway over the wheel'],
    [['Ks', 'Kd', 'Kh', '4s', '4d'], ['2h', '5h', '9h', 'Jh', 'JK'], 'a full house over a flush the joker makes'],
    [['Ks', 'Kd', 'Qs', 'Qd', '2h'], ['Ks', 'Kd', 'JK', '7c', '2h'], 'the joker is only an ace, not a third king: two pair wins'],
    [['9s', '9d', '4c', '4h', 'Ad'], ['9h', '9c', '4s', '4d', 'Kd'], 'equal two pairs: the kicker decides'],
    [['Ah', 'Kd', '9s', '7c', '3d'], ['Ac', 'Kh', '9d', '7s', '2h'], 'high cards: the last card decides'],
  ];
  for (const [strong, weak, why] of backs) {
    it(why, () => {
      assert.ok(compareRanks(rankBack(strong), rankBack(weak)) > 0);
      assert.ok(compareRanks(rankBack(weak), rankBack(strong)) < 0);
    });
  }

  it('names the joker hands and plays the joker as an ace in front', () => {
    assert.equal(rankBack(['As', 'Ad', 'Ah', 'Ac', 'JK']).category, 'five_aces');
    assert.equal(rankBack(['2d', '3d', '4d', '5d', 'JK']).category, 'straight_flush');
    assert.equal(rankBack(['2h', '5h', '9h', 'Jh', 'JK']).category, 'flush');
    assert.equal(rankBack(['Ks', 'Kd', 'JK', '7c', '2h']).category, 'one_pair');
    assert.deepEqual(rankFront(['JK', 'As']), { category: 'one_pair', tiebreak: [14] });
    assert.deepEqual(rankFront(['JK', 'Kd']), { category: 'high_card', tiebreak: [14, 13] });
    assert.equal(compareRanks(rankFront(['Ah', 'Kd']), rankFront(['Ac', 'Ks'])), 0, 'a copy');
  });

  it('fouls a front that outranks its back', () => {
    assert.equal(isFoul(rankBack(['2c', '5d', '7h', '9s', 'Jc']), rankFront(['Qs', '3d'])), true);
    assert.equal(isFoul(rankBack(['2c', '5d', '7h', '9s', 'Qc']), rankFront(['Js', '3d'])), false);
    assert.equal(isFoul(rankBack(['2c', '5d', '7h', '9s', 'Jc']), rankFront(['4s', '4d'])), true);
    assert.equal(isFoul(rankBack(['Ac', 'Kd', '7h', '5s', '2c']), rankFront(['JK', 'Kh'])), false, 'equal top cards leave the back higher');
  });

  // [why, seven cards, rule, back category, front cards (sorted)]
  const ways = [
    ['no pair: the highest card back, the next two front', ['2s', '7d', '9h', 'Jc', 'Qs', '4d', '3h'], 1, 'high_card', ['9h', 'Jc']],
    ['one pair: the pair back, the two best singles front', ['8s', '8d', 'Kh', 'Jc', '5s', '4d', '2h'], 2, 'one_pair', ['Jc', 'Kh']],
    ['two pair: split, the lower pair front', ['As', 'JK', 'Kd', 'Kh', '9c', '5s', '3d'], 3, 'one_pair', ['Kd', 'Kh']],
    ['three pair: the highest pair front', ['Qs', 'Qd', '7h', '7c', '4s', '4d', '2h'], 4, 'two_pair', ['Qd', 'Qs']],
    ['trips: back, the best singles front', ['9s', '9d', '9h', 'Kc', 'Js', '4d', '2h'], 5, 'three_of_a_kind', ['Js', 'Kc']],
    ['a flush: back, the best two left front', ['2s', '3s', '4s', '5s', '9s', 'Ad', 'Kh'], 6, 'flush', ['Ad', 'Kh']],
    ['a full house: the trips back, the pair front', ['Ts', 'Td', 'Th', '6c', '6s', 'Ad', '2h'], 7, 'three_of_a_kind', ['6c', '6s']],
    ['four of a kind: together back', ['5s', '5d', '5h', '5c', 'Ks', 'Qd', '2h'], 8, 'four_of_a_kind', ['Ks', 'Qd']],
  ];
  for (const [why, cards, rule, backCategory, front] of ways) {
    it(`house way: ${why}`, () => {
      const s = houseWay(cards);
      assert.equal(s.houseWayRule, rule);
      assert.equal(s.backRank.category, backCategory);
      assert.deepEqual([...s.front].sort(), [...front].sort());
      assert.equal(isFoul(s.backRank, s.frontRank), false);
      assert.deepEqual([...s.back, ...s.front].sort(), [...cards].sort(), 'every card played once');
    });
  }

  it('shuffles the 53 cards from the bet stream, the same seeds giving the same deck', () => {
    const floats = (k) => floatAt('server-seed', 'client-seed', 7, k);
    const a = shuffle(freshDeck(), floats);
    assert.equal(a.length, 53);
    assert.ok(a.includes('JK'));
    assert.deepEqual(shuffle(freshDeck(), floats), a);
    assert.notDeepEqual(shuffle(freshDeck(), (k) => floatAt('server-seed', 'client-seed', 8, k)), a);
  });
});

describe('pai gow bets', () => {
  it('deals seven cards with the house way suggested, keeps the dealer hidden and the bet open for resume', async () => {
    const p = await newPlayer(base, 'pg_deal');
    const r = await deal(p);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.status, 'open');
    assert.equal(r.body.balance, '900.0000');
    assert.equal(r.body.view.phase, 'setting');
    assert.equal(r.body.view.player.length, 7);
    assert.equal(r.body.view.dealer, undefined, 'the dealer stays face down');
    assert.equal(r.body.view.houseWaySuggestion.back.length, 5);
    assert.ok(r.body.view.houseWaySuggestion.houseWayRule >= 1);
    const history = await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken });
    assert.equal(history.body.bets[0].status, 'open');
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${r.body.betId}`, { token: p.accessToken });
    assert.deepEqual(read.body.view, r.body.view);
  });

  // [why, player, dealer, back indices, front indices, result, status, multiplier, balance after]
  const hands = [
    ['both hands won pay 1:1 less commission',
      ['As', 'Ad', 'Kh', 'Kc', '7s', '4d', '2h'], ['Qs', 'Qd', '9h', '8c', '5s', '3d', '2c'],
      [0, 1, 4, 5, 6], [2, 3], 'player_wins', 'won', '1.9500', '1095.0000'],
    ['one hand each is a push',
      ['As', 'Ad', '9h', '8c', '7s', '4d', '2h'], ['Ks', 'Kd', 'Qh', 'Jc', '5s', '3d', '2c'],
      [0, 1, 4, 5, 6], [2, 3], 'push', 'won', '1.0000', '1000.0000'],
    ['a lower back and a copied front lose: the copy goes to the dealer',
      ['Js', 'Jd', '9h', '8c', '7s', 'Kd', '5h'], ['Qs', 'Qd', 'Kc', '5c', '4h', '3s', '2d'],
      [0, 1, 2, 3, 4], [5, 6], 'dealer_wins', 'lost', '0.0000', '900.0000'],
  ];
  for (const [why, player, dealer, back, front, result, status, multiplier, balance] of hands) {
    it(why, async () => {
      const p = await newPlayer(base, 'pg_hand');
      assert.equal((await control({ nextHands: { player, dealer } })).status, 200);
      const dealt = (await deal(p)).body;
      assert.deepEqual(dealt.view.player, player);
      const r = await act(p, dealt.betId, { type: 'set', back, front });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const v = r.body.view;
      assert.equal(v.phase, 'settled');
      assert.equal(v.result, result);
      assert.equal(v.autoSet, false);
      assert.deepEqual(v.dealer, dealer);
      assert.deepEqual(v.playerSetting.back, back.map((i) => player[i]));
      assert.ok(v.dealerSetting.houseWayRule >= 1);
      assert.equal(r.body.status, status);
      assert.equal(r.body.multiplier, multiplier);
      assert.equal(r.body.balance, balance);
      assert.equal(await balanceOf(p), balance);
      const row = (await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken })).body.bets[0];
      assert.equal(row.outcome.result, result);
      assert.ok(row.settledAt);
      // Only a win reaches the public feed: a push hands back no more than the stake.
      const wins = (await api(base, 'GET', '/feed/wins')).body.wins.filter((w) => w.displayName === p.username);
      assert.equal(wins.length, result === 'player_wins' ? 1 : 0, JSON.stringify(wins));
    });
  }

  it('plays the house way on request', async () => {
    const p = await newPlayer(base, 'pg_auto');
    const player = ['As', 'Ad', 'Kh', 'Kc', '7s', '4d', '2h'];
    await control({ nextHands: { player, dealer: ['Qs', 'Qd', '9h', '8c', '5s', '3d', '2c'] } });
    const dealt = (await deal(p)).body;
    const r = await act(p, dealt.betId, { type: 'auto_set' });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.view.autoSet, true);
    assert.deepEqual(r.body.view.playerSetting, dealt.view.houseWaySuggestion);
  });

  it('refuses a foul, a malformed setting, an unknown step and a second step; the refusals leave the hand open', async () => {
    const p = await newPlayer(base, 'pg_refuse');
    await control({ nextHands: { player: ['2s', '7d', '9h', 'Jc', 'Qs', '4d', '3h'], dealer: ['Qh', 'Qd', '9c', '8c', '5s', '3d', '2c'] } });
    const dealt = (await deal(p)).body;
    const foul = await act(p, dealt.betId, { type: 'set', back: [0, 1, 2, 5, 6], front: [3, 4] });
    assert.equal(foul.status, 400);
    assert.equal(foul.body.error, 'invalid_selection');
    for (const bad of [{ type: 'set', back: [0, 1, 2, 3], front: [4, 5] }, { type: 'set', back: [0, 0, 1, 2, 3], front: [4, 5] },
      { type: 'set', back: [0, 1, 2, 3, 9], front: [4, 5] }, { type: 'fold' }]) {
      assert.equal((await act(p, dealt.betId, bad)).body.error, 'validation_error', JSON.stringify(bad));
    }
    assert.equal(await balanceOf(p), '900.0000');
    assert.equal((await act(p, dealt.betId, { type: 'auto_set' })).status, 200);
    const again = await act(p, dealt.betId, { type: 'auto_set' });
    assert.equal(again.status, 409);
    assert.equal(again.body.error, 'invalid_state');
    assert.equal((await deal(p, '20.0000')).body.error, 'validation_error', 'below the table minimum');
  });

  it('sets a hand left past its clock by the house way, so a read shows the table did', async () => {
    const p = await newPlayer(base, 'pg_clock');
    const dealt = (await deal(p)).body;
    await control({ settingMs: 0 });
    try {
      const read = (await api(base, 'GET', `/games/${SLUG}/bets/${dealt.betId}`, { token: p.accessToken })).body;
      assert.equal(read.view.phase, 'settled');
      assert.equal(read.view.autoSet, true);
      assert.equal(read.forced, true);
      assert.deepEqual(read.view.playerSetting, dealt.view.houseWaySuggestion);
    } finally {
      await control({ settingMs: 45000 });
    }
  });

  it('refuses scripted hands that are not fourteen distinct cards', async () => {
    const r = await control({ nextHands: { player: ['As', 'As', 'Kh', 'Kc', '7s', '4d', '2h'], dealer: ['Qs', 'Qd', '9h', '8c', '5s', '3d', '2c'] } });
    assert.equal(r.body.error, 'validation_error');
  });
});
