import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { compareHands, dealerQualifies, freshDeck, rankHand, shuffle } from '../lib/games/teenpatti.js';
import { floatAt } from '../lib/games/fairness.js';

const SLUG = 'teen_patti_dealer';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/teen-patti', { body });
const deal = (p, stake = '100.0000') => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake } });
const act = (p, betId, type) => api(base, 'POST', `/games/${SLUG}/action`, { token: p.accessToken, body: { betId, action: { type } } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('teen patti hand rankings', () => {
  const cases = [
    // [stronger, weaker, why]
    [['As', 'Ad', 'Ah'], ['Ks', 'Kd', 'Kh'], 'trail of aces over trail of kings'],
    [['2s', '2d', '2h'], ['Qc', 'Kc', 'Ac'], 'any trail over a pure sequence'],
    [['4h', '5h', '6h'], ['Ac', 'Kd', 'Qs'], 'pure sequence over the top sequence'],
    [['Ac', 'Kd', 'Qs'], ['Ac', '2d', '3s'], 'A-K-Q over A-2-3'],
    [['Ac', '2d', '3s'], ['Kc', 'Qd', 'Js'], 'A-2-3 over K-Q-J'],
    [['2c', '3d', '4s'], ['Ah', 'Jh', '9h'], 'a sequence over a colour'],
    [['2h', '5h', '9h'], ['Ac', 'Ad', 'Ks'], 'a colour over a pair'],
    [['9c', '9d', '3s'], ['9h', '9s', '2d'], 'equal pairs: the kicker decides'],
    [['2c', '2d', '3s'], ['Ah', 'Kd', 'Js'], 'a pair over a high card'],
    [['Ah', 'Kd', '9s'], ['Ac', 'Qd', 'Js'], 'high cards: the second card decides'],
  ];
  for (const [strong, weak, why] of cases) {
    it(why, () => {
      assert.ok(compareHands(rankHand(strong), rankHand(weak)) > 0);
      assert.ok(compareHands(rankHand(weak), rankHand(strong)) < 0);
    });
  }

  it('names each category and ties equal hands of other suits', () => {
    assert.deepEqual(
      [['7s', '7d', '7h'], ['Qc', 'Jc', 'Tc'], ['Qc', 'Jd', 'Tc'], ['2c', '8c', 'Tc'], ['5c', '5d', 'Tc'], ['2c', '8d', 'Tc']]
        .map((h) => rankHand(h).category),
      ['trail', 'pure_sequence', 'sequence', 'colour', 'pair', 'high_card'],
    );
    assert.equal(compareHands(rankHand(['Ah', 'Kd', '9s']), rankHand(['Ac', 'Kh', '9d'])), 0);
  });

  it('qualifies the dealer from a queen high up', () => {
    assert.equal(dealerQualifies(rankHand(['Jc', '9d', '4s'])), false);
    assert.equal(dealerQualifies(rankHand(['Qc', '9d', '4s'])), true);
    assert.equal(dealerQualifies(rankHand(['2c', '2d', '4s'])), true);
  });

  it('shuffles the whole deck from the bet stream, the same seeds giving the same deck', () => {
    const floats = (k) => floatAt('server-seed', 'client-seed', 7, k);
    const a = shuffle(freshDeck(), floats);
    assert.deepEqual(shuffle(freshDeck(), floats), a);
    assert.deepEqual([...a].sort(), [...freshDeck()].sort());
    assert.notDeepEqual(a, freshDeck());
    assert.notDeepEqual(shuffle(freshDeck(), (k) => floatAt('server-seed', 'client-seed', 8, k)), a);
  });
});

describe('teen patti bets', () => {
  it('deals three cards each, hides the dealer and keeps the open bet readable', async () => {
    const p = await newPlayer(base, 'tp_deal');
    const r = await deal(p);
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.status, 'open');
    assert.equal(r.body.stake, '100.0000');
    assert.equal(r.body.balance, '900.0000');
    assert.equal(r.body.view.phase, 'decision');
    assert.equal(r.body.view.player.length, 3);
    assert.equal(r.body.view.dealer, undefined, 'the dealer stays face down');
    assert.equal(typeof r.body.view.playerRank.category, 'string');
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${r.body.betId}`, { token: p.accessToken });
    assert.deepEqual(read.body.view, r.body.view);
    const history = await api(base, 'GET', `/games/${SLUG}/history?limit=5`, { token: p.accessToken });
    assert.equal(history.body.bets[0].status, 'open');
  });

  // Scripted hands and what each settles to: [why, player, dealer, decision, result, balance after, credits,
  // the history row's stake and multiplier: all the hand put down, and what came back per unit of it].
  const hands = [
    ['a played win pays ante and play 1:1', ['Ah', 'Ad', '4s'], ['Kh', 'Kd', '9c'], 'play', 'player_wins', '1200.0000',
      [['ante', 'win', '200.0000'], ['play', 'win', '200.0000']], ['200.0000', '2.0000']],
    ['a dealer short of a queen pays the ante and pushes the play', ['4h', '6d', '9s'], ['Jh', '8d', '2c'], 'play',
      'dealer_not_qualified', '1100.0000', [['ante', 'win', '200.0000'], ['play', 'refund', '100.0000']], ['200.0000', '1.5000']],
    ['a loss keeps both stakes', ['4h', '6d', '9s'], ['Qh', 'Qd', '2c'], 'play', 'dealer_wins', '800.0000', [], ['200.0000', '0.0000']],
    ['a losing trail still collects its ante bonus', ['5h', '5d', '5s'], ['Kh', 'Kd', 'Kc'], 'play', 'dealer_wins',
      '1200.0000', [['ante_bonus', 'win', '400.0000']], ['200.0000', '2.0000']],
    ['equal hands push both stakes', ['Ah', 'Kd', '9s'], ['Ac', 'Kh', '9d'], 'play', 'tie', '1000.0000',
      [['ante', 'refund', '100.0000'], ['play', 'refund', '100.0000']], ['200.0000', '1.0000']],
    ['a fold loses the ante and forfeits the bonus', ['5h', '6h', '7h'], ['Qh', 'Qd', '2c'], 'fold', 'folded', '900.0000', [], ['100.0000', '0.0000']],
  ];
  for (const [why, player, dealer, decision, result, balance, credits, [rowStake, rowMultiplier]] of hands) {
    it(why, async () => {
      const p = await newPlayer(base, 'tp_hand');
      assert.equal((await control({ nextHand: { player, dealer } })).status, 200);
      const dealt = (await deal(p)).body;
      assert.deepEqual(dealt.view.player, player);
      const r = await act(p, dealt.betId, decision);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const v = r.body.view;
      assert.equal(v.phase, 'settled');
      assert.equal(v.result, result);
      assert.equal(v.decision, decision);
      assert.deepEqual(v.dealer, dealer);
      assert.deepEqual(v.settlement.credits.map((c) => [c.component, c.kind, c.amount]), credits);
      assert.equal(r.body.balance, balance);
      assert.equal(await balanceOf(p), balance);
      assert.equal(r.body.status, credits.length > 0 ? 'won' : 'lost');
      const row = (await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken })).body.bets[0];
      assert.deepEqual(row.selection.view, v, 'the history row holds the final view');
      assert.ok(row.settledAt);
      assert.deepEqual([row.stake, row.payout, row.multiplier], [rowStake, v.settlement.returned, rowMultiplier]);
    });
  }

  it('refuses a second step, an unknown step and a play the balance cannot cover', async () => {
    const p = await newPlayer(base, 'tp_refuse');
    const first = (await deal(p, '600.0000')).body;
    const poor = await act(p, first.betId, 'play');
    assert.equal(poor.status, 402);
    assert.equal(poor.body.error, 'insufficient_funds');
    const odd = await act(p, first.betId, 'raise');
    assert.equal(odd.body.error, 'validation_error');
    assert.equal((await act(p, first.betId, 'fold')).status, 200);
    const again = await act(p, first.betId, 'fold');
    assert.equal(again.status, 409);
    assert.equal(again.body.error, 'invalid_state');
    assert.equal((await deal(p, '10.0000')).body.error, 'validation_error', 'below the table minimum');
  });

  it('folds a hand left undecided past its time, and voids an open hand with its ante returned', async () => {
    const p = await newPlayer(base, 'tp_time');
    await control({ decisionMs: 0 });
    try {
      const dealt = (await deal(p)).body;
      const read = (await api(base, 'GET', `/games/${SLUG}/bets/${dealt.betId}`, { token: p.accessToken })).body;
      assert.equal(read.view.result, 'folded');
      assert.equal(read.forced, true);
      assert.equal((await act(p, dealt.betId, 'play')).body.error, 'invalid_state');
    } finally {
      await control({ decisionMs: 30000 });
    }
    const open = (await deal(p)).body;
    assert.equal((await control({ voidBet: open.betId })).status, 200);
    const voided = (await api(base, 'GET', `/games/${SLUG}/bets/${open.betId}`, { token: p.accessToken })).body;
    assert.equal(voided.status, 'void');
    assert.equal(voided.view.settlement.returned, '100.0000');
    assert.equal(await balanceOf(p), '900.0000', 'only the timed-out hand cost its ante');
  });

  it('plays on demo credits through the demo routes', async () => {
    const session = (await api(base, 'POST', '/demo/session', { body: {} })).body;
    const headers = { 'x-demo-session': session.sessionId ?? session.id };
    const dealt = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '50.0000' } });
    assert.equal(dealt.status, 200, JSON.stringify(dealt.body));
    assert.match(String(dealt.body.betId), /^demo_bet_/);
    const settled = await api(base, 'POST', `/demo/games/${SLUG}/action`, { headers, body: { betId: dealt.body.betId, action: { type: 'fold' } } });
    assert.equal(settled.body.view.result, 'folded');
  });
});

describe('jackpot 3 patti', () => {
  const buy = (p, stake = '100.0000') => api(base, 'POST', '/games/jackpot_3patti/bet', { token: p.accessToken, body: { stake } });

  // [why, cards, category, payout key, balance after]
  const hands = [
    ['three aces take the jackpot row', ['As', 'Ad', 'Ah'], 'aaa', 'aaa', '21000.0000'],
    ['another trail pays the trail', ['Ks', 'Kd', 'Kh'], 'trail', 'trail', '5000.0000'],
    ['a pure sequence, ranked under the trail, pays less', ['Ah', 'Kh', 'Qh'], 'pure_sequence', 'pure_sequence', '4000.0000'],
    ['a pair pays double the stake back', ['Ks', 'Kd', '2h'], 'pair', 'pair', '1100.0000'],
    ['a high card pays nothing', ['Ks', '9d', '2h'], 'high_card', null, '900.0000'],
  ];
  for (const [why, cards, category, payoutKey, balance] of hands) {
    it(why, async () => {
      const p = await newPlayer(base, 'j3p');
      assert.equal((await control({ nextJackpotHand: cards })).status, 200);
      const r = await buy(p);
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.deepEqual(r.body.outcome, { cards, category, payoutKey, won: payoutKey !== null });
      assert.equal(r.body.status, payoutKey !== null ? 'won' : 'lost');
      assert.equal(r.body.balance, balance);
      assert.equal(r.body.fairness.algo, 'hmac-v1');
      assert.match(r.body.fairness.seedHash, /^[0-9a-f]{64}$/);
      assert.equal(typeof r.body.fairness.nonce, 'number');
    });
  }

  it('deals distinct cards from the shuffle and refuses a bad scripted hand', async () => {
    const p = await newPlayer(base, 'j3p_shuffle');
    const r = await buy(p);
    assert.equal(new Set(r.body.outcome.cards).size, 3);
    assert.equal((await control({ nextJackpotHand: ['As', 'As', 'Kd'] })).status, 400);
  });
});
