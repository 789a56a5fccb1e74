import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';
import { DECKS, shoeFrom, totalOf } from '../lib/games/blackjack.js';
import { floatAt } from '../lib/games/fairness.js';

const SLUG = 'blackjack';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/blackjack', { body });
const place = (p, stake = '100.0000') => api(base, 'POST', `/games/${SLUG}/bet`, { token: p.accessToken, body: { stake } });
const act = (p, betId, type, extra = {}) =>
  api(base, 'POST', `/games/${SLUG}/action`, { token: p.accessToken, body: { betId, action: { type, ...extra } } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

/** Places and deals a hand from a scripted shoe top: player, dealer, player, dealer, then draws. */
async function dealt(p, shoe, stake = '100.0000') {
  assert.equal((await control({ nextShoe: shoe })).status, 200);
  const bet = await place(p, stake);
  assert.equal(bet.status, 200, JSON.stringify(bet.body));
  const r = await act(p, bet.body.betId, 'deal');
  assert.equal(r.status, 200, JSON.stringify(r.body));
  return r.body;
}

describe('blackjack totals', () => {
  const cases = [
    [['As', 'Kd'], 21, true, 'a natural counts the ace as eleven'],
    [['As', 'Ad'], 12, true, 'two aces: one eleven, one one'],
    [['As', '6d', 'Kc'], 17, false, 'an ace that would bust counts one'],
    [['9s', '7d', '5c'], 21, false, 'three cards to a hard 21'],
    [['Ts', 'Qd', '2c'], 22, false, 'a bust'],
    [['As', 'Ad', 'Ah', '8c'], 21, true, 'three aces and an eight: soft 21'],
  ];
  for (const [cards, total, soft, why] of cases) {
    it(why, () => assert.deepEqual(totalOf(cards), { total, soft }));
  }

  it('shuffles six whole decks from the bet stream, the same seeds giving the same shoe', () => {
    const floatOf = (k) => floatAt('server-seed', 'client-seed', 3, k);
    const shoe = shoeFrom(floatOf);
    assert.equal(shoe.length, 52 * DECKS);
    assert.equal(new Set(shoe).size, 52);
    assert.deepEqual(shoeFrom(floatOf), shoe);
    assert.notDeepEqual(shoeFrom((k) => floatAt('server-seed', 'client-seed', 4, k)), shoe);
  });
});

describe('blackjack hands', () => {
  it('opens an undealt bet that the deal step deals, the dealer showing one card', async () => {
    const p = await newPlayer(base, 'bj_open');
    const before = await balanceOf(p);
    await control({ nextShoe: ['9s', '5d', '7h', 'Kc'] });
    const bet = await place(p);
    assert.equal(bet.body.status, 'open');
    assert.deepEqual(bet.body.view, { phase: 'betting', dealt: false, baseStake: '100.0000' });
    assert.equal(Number(before) - Number(await balanceOf(p)), 100);
    // Resume reads the open bet from the history: it is the latest row, still open.
    const hist = await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken });
    assert.equal(hist.body.bets[0].status, 'open');
    const r = await act(p, bet.body.betId, 'deal');
    assert.equal(r.body.view.phase, 'player');
    assert.deepEqual(r.body.view.dealer, ['5d']);
    assert.equal(r.body.view.dealerTotal, 5);
    assert.deepEqual(r.body.view.hands[0].cards, ['9s', '7h']);
    assert.equal(r.body.view.hands[0].total, 16);
    assert.equal(r.body.view.activeHand, 0);
    assert.deepEqual(r.body.view.hands[0].legal, { hit: true, stand: true, double: true, split: false });
    const again = await act(p, bet.body.betId, 'deal');
    assert.equal(again.status, 409);
    assert.equal(again.body.error, 'invalid_state');
  });

  const played = [
    // [why, shoe, moves, hand results, returned]
    ['a stand on 20 beats the dealer\'s 18', ['Ts', '8d', 'Qh', 'Kc'], ['stand'], ['win'], '200.0000'],
    ['a hit that busts loses at once', ['Ts', '8d', '6h', 'Kc', '9s'], ['hit'], ['lose'], '0.0000'],
    ['the dealer draws to 17 and busts', ['Ts', '6d', '8h', 'Kc', '9s'], ['stand'], ['win'], '200.0000'],
    ['equal totals push', ['Ts', '8d', '8h', 'Kc'], ['stand'], ['push'], '100.0000'],
    ['a double takes one card and pays on twice the stake', ['5s', '8d', '6h', 'Kc', 'Ts'], ['double'], ['win'], '400.0000'],
    ['a natural pays 3:2 without a move', ['As', '8d', 'Kh', 'Kc'], [], ['blackjack'], '250.0000'],
    ['the dealer\'s peeked natural beats the hand before any move', ['Ts', 'Kd', '9h', 'Ac'], [], ['lose'], '0.0000'],
    ['a split plays two hands in turn', ['8s', 'Td', '8h', '7c', 'Ts', '3d'], ['split', 'stand', 'stand'], ['win', 'lose'], '200.0000'],
  ];
  for (const [why, shoe, moves, results, returned] of played) {
    it(why, async () => {
      const p = await newPlayer(base, 'bj_play');
      const before = Number(await balanceOf(p));
      let reply = await dealt(p, shoe);
      for (const move of moves) {
        const r = await act(p, reply.betId, move);
        assert.equal(r.status, 200, `${move}: ${JSON.stringify(r.body)}`);
        reply = r.body;
      }
      assert.equal(reply.view.phase, 'settled');
      assert.deepEqual(reply.view.hands.map((h) => h.result), results);
      assert.equal(reply.view.settlement.returned, returned);
      const wagered = Number(reply.view.settlement.wagered);
      assert.equal(Number(await balanceOf(p)), before - wagered + Number(returned));
      assert.equal(reply.view.activeHand, -1);
      assert.ok(reply.view.dealer.length >= 2, 'the hole card is shown once settled');
      const row = (await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken })).body.bets[0];
      assert.deepEqual(row.selection.view, reply.view, 'the history keeps the final view');
      assert.equal(Number(row.multiplier), Number(returned) / wagered);
      assert.equal(row.stake, reply.view.settlement.wagered, 'the row stakes a double or a split in full');
    });
  }

  it('offers insurance under an ace and pays it 2:1 when the dealer holds a natural', async () => {
    const p = await newPlayer(base, 'bj_ins');
    const reply = await dealt(p, ['Ts', 'Ad', '9h', 'Kc']);
    assert.equal(reply.view.phase, 'insurance');
    assert.deepEqual(reply.view.legal, { insure: true, evenMoney: false, maxInsurance: '50.0000' });
    const over = await act(p, reply.betId, 'insure', { amount: '60.0000' });
    assert.equal(over.status, 400);
    assert.equal(over.body.error, 'validation_error');
    const hit = await act(p, reply.betId, 'hit');
    assert.equal(hit.status, 400, 'no move before the offer is answered');
    const r = await act(p, reply.betId, 'insure', { amount: '50.0000' });
    assert.equal(r.body.view.phase, 'settled');
    assert.deepEqual(r.body.view.insurance, { amount: '50.0000', returned: '150.0000' });
    assert.equal(r.body.view.settlement.wagered, '150.0000');
    assert.equal(r.body.view.settlement.returned, '150.0000');
    assert.equal(r.body.view.dealerNatural, true);
  });

  it('pays a natural 3:2 and loses the insurance taken on it when the dealer has no natural', async () => {
    const p = await newPlayer(base, 'bj_insnat');
    const reply = await dealt(p, ['As', 'Ad', 'Kh', '5c']);
    const r = await act(p, reply.betId, 'insure', { amount: '50.0000' });
    assert.equal(r.body.view.phase, 'settled');
    assert.deepEqual(r.body.view.hands.map((h) => h.result), ['blackjack']);
    assert.deepEqual(r.body.view.insurance, { amount: '50.0000', returned: '0.0000' });
    assert.equal(r.body.view.settlement.returned, '250.0000');
  });

  it('loses a declined offer\'s nothing and plays on when the dealer has no natural', async () => {
    const p = await newPlayer(base, 'bj_dec');
    const reply = await dealt(p, ['Ts', 'Ad', '9h', '5c', '2s']);
    const r = await act(p, reply.betId, 'decline');
    assert.equal(r.body.view.phase, 'player');
    assert.equal(r.body.view.insurance, null);
    const s = await act(p, reply.betId, 'stand');
    // 19 against A5 (soft 16) then a 2: 18.
    assert.equal(s.body.view.dealerTotal, 18);
    assert.deepEqual(s.body.view.hands.map((h) => h.result), ['win']);
  });

  it('pays even money at once on a natural under an ace', async () => {
    const p = await newPlayer(base, 'bj_even');
    const reply = await dealt(p, ['As', 'Ad', 'Kh', '5c']);
    assert.deepEqual(reply.view.legal, { insure: true, evenMoney: true, maxInsurance: '50.0000' });
    const r = await act(p, reply.betId, 'even_money');
    assert.equal(r.body.view.settlement.returned, '200.0000');
    assert.equal(r.body.status, 'won');
  });

  it('refuses unknown, illegal and late moves with their codes', async () => {
    const p = await newPlayer(base, 'bj_refuse');
    const reply = await dealt(p, ['Ts', '8d', '7h', 'Kc']);
    const unknown = await act(p, reply.betId, 'surrender');
    assert.equal(unknown.status, 400);
    assert.equal(unknown.body.error, 'invalid_selection');
    const split = await act(p, reply.betId, 'split');
    assert.equal(split.body.error, 'validation_error', 'a ten and a seven do not split');
    await act(p, reply.betId, 'stand');
    const late = await act(p, reply.betId, 'hit');
    assert.equal(late.status, 409);
    assert.equal(late.body.error, 'invalid_state');
  });

  it('refuses a double the balance cannot cover and keeps the hand', async () => {
    const p = await newPlayer(base, 'bj_poor');
    const balance = await balanceOf(p);
    const stake = (Number(balance) * 0.6).toFixed(4);
    const reply = await dealt(p, ['5s', '8d', '6h', 'Kc'], stake);
    const r = await act(p, reply.betId, 'double');
    assert.equal(r.status, 402);
    assert.equal(r.body.error, 'insufficient_funds');
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${reply.betId}`, { token: p.accessToken });
    assert.equal(read.body.view.phase, 'player');
    assert.equal(read.body.view.hands[0].doubled, false);
  });

  it('voids an open hand and returns every stake', async () => {
    const p = await newPlayer(base, 'bj_void');
    const before = await balanceOf(p);
    const reply = await dealt(p, ['8s', 'Td', '8h', '9c', 'Ts', '2d']);
    await act(p, reply.betId, 'split');
    assert.equal((await control({ voidBet: reply.betId })).status, 200);
    assert.equal(await balanceOf(p), before);
    const read = await api(base, 'GET', `/games/${SLUG}/bets/${reply.betId}`, { token: p.accessToken });
    assert.equal(read.body.status, 'void');
    assert.equal(read.body.view.settlement.returned, '200.0000');
  });

  it('deals demo hands with the same steps', async () => {
    const session = await api(base, 'POST', '/demo/session', {});
    const headers = { 'x-demo-session': session.body.sessionId ?? session.body.id };
    const bet = await api(base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000' } });
    assert.equal(bet.status, 200, JSON.stringify(bet.body));
    const r = await api(base, 'POST', `/demo/games/${SLUG}/action`, { headers, body: { betId: bet.body.betId, action: { type: 'deal' } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.view.dealt, true);
    assert.ok(r.body.view.hands[0].cards.length === 2);
  });
});

describe('a spoiled bet reply', () => {
  const spoil = (after) => api(base, 'POST', '/__control/fault', { body: { method: 'POST', path: `/games/${SLUG}/bet`, after } });
  const openHands = async () => (await control({})).body.openHands;

  it('books the bet and only then replaces the answer', async () => {
    const cases = [
      [{ body: null }, null, 'the whole answer is null'],
      [{ body: 'NaN' }, 'NaN', 'the whole answer is a string'],
      [{ set: { betId: '12345678901234567890' } }, '12345678901234567890', 'a bet id past 64 bits'],
      [{ set: { betId: -7 } }, -7, 'a negative bet id'],
    ];
    for (const [after, expected, why] of cases) {
      const p = await newPlayer(base, 'bj_spoil');
      const before = await openHands();
      assert.equal((await spoil(after)).status, 200, why);
      const r = await place(p);
      assert.equal(r.status, 200, why);
      assert.deepEqual(after.set ? r.body.betId : r.body, expected, why);
      assert.equal(await balanceOf(p), '900.0000', `${why}: the stake was taken`);
      assert.equal(await openHands(), before + 1, `${why}: the hand is open on the server`);
      const history = await api(base, 'GET', `/games/${SLUG}/history?limit=1`, { token: p.accessToken });
      assert.equal(history.body.bets[0].status, 'open', why);
      assert.equal((await place(p)).body.betId > 0, true, `${why}: the fault is spent after one answer`);
    }
  });

  it('refuses an after that is neither a body nor keys to set', async () => {
    for (const after of [{}, { set: [1] }, 'body', null]) {
      assert.equal((await spoil(after)).status, 400, JSON.stringify(after));
    }
  });
});
