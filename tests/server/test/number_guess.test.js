import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { api } from './helpers.js';
import { multiplierOf, readNext, readPicks } from '../lib/games/numberguess.js';
import { formatMultiplier } from '../lib/money.js';
import { numberGuessDraw } from '../public/fair/oneshot.js';
import { outcomeRows } from '../public/fair/show.js';
import {
  balanceOf, bet, betAndReplay, control, nonceOf, oneShotServer, player, refusalsSpendNothing,
} from './oneshot-kit.js';

const SLUG = 'number_guess';
const s = oneShotServer();
const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

describe('number guess rules', () => {
  it('pays 98 over the pick count, cut to four decimals', () => {
    // 98 / 3 = 32.666..., 98 / 7 = 14, 98 / 95 = 1.031578...
    const cases = [[1, '98.0000'], [2, '49.0000'], [3, '32.6666'], [5, '19.6000'], [7, '14.0000'], [95, '1.0315']];
    for (const [k, m] of cases) assert.equal(formatMultiplier(multiplierOf(k)), m, `${k} picks`);
  });

  it('draws 0 to 99 from float 0 in hundredths of the range', () => {
    const cases = [[0, 0], [0.0099, 0], [0.01, 1], [0.5, 50], [0.8765, 87], [0.99, 99], [0.99999, 99]];
    for (const [f, d] of cases) assert.equal(numberGuessDraw(() => f), d, String(f));
  });

  it('reads 1 to 95 distinct numbers of 0..99, sorted, and nothing else', () => {
    assert.deepEqual(readPicks({ picks: [42, 7, 99, 0] }), [0, 7, 42, 99]);
    assert.equal(readPicks({ picks: range(0, 94) }).length, 95);
    const bad = [null, {}, { picks: [] }, { picks: range(0, 95) }, { picks: [100] }, { picks: [-1] }, { picks: [3.5] },
      { picks: ['7'] }, { picks: [7, 7] }, { picks: 7 }];
    for (const selection of bad) assert.throws(() => readPicks(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
  });

  it('reads the scripted draw, 0 to 99', () => {
    assert.deepEqual(readNext({ d: 0 }), { d: 0 });
    for (const bad of [{}, { d: 100 }, { d: -1 }, { d: '7' }, { d: 7.5 }]) assert.throws(() => readNext(bad), { code: 'validation_error' }, JSON.stringify(bad));
  });
});

describe('number guess bets', () => {
  it('publishes a price per pick count that is what a hit pays', async () => {
    const { body } = await api(s.base, 'GET', `/games/${SLUG}/prices`);
    assert.equal(body.prices.published, true);
    const labels = body.prices.selections.map((sel) => sel.label);
    assert.deepEqual(labels, range(1, 95).map((k) => `picks_${k}`));
    assert.equal(body.prices.selections[2].maxMultiplier, '32.6666');
    assert.equal(body.prices.selections[4].maxMultiplier, '19.6000');
  });

  // [picks sent, scripted d, won, multiplier, payout of 100]
  const plays = [
    [[17, 3, 65, 40, 99], 17, true, '19.6000', '1960.0000'],
    [[17, 3, 65, 40, 99], 18, false, '0.0000', '0.0000'],
    [[0, 50, 99], 0, true, '32.6666', '3266.6600'],
    [[0, 50, 99], 99, true, '32.6666', '3266.6600'],
    [range(0, 94), 95, false, '0.0000', '0.0000'],
    [range(0, 94), 94, true, '1.0315', '103.1500'],
  ];
  for (const [picks, d, won, multiplier, payout] of plays) {
    it(`${won ? 'pays' : 'takes'} ${picks.length} picks when ${d} is drawn`, async () => {
      const p = await player(s);
      const before = Number(await balanceOf(s, p));
      await control(s, { slug: SLUG, next: { d } });
      const r = await bet(s, p, SLUG, { stake: '100.0000', selection: { picks } });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      assert.deepEqual(r.body.outcome, { picks: [...picks].sort((a, b) => a - b), d, won });
      assert.equal(r.body.status, won ? 'won' : 'lost');
      assert.equal(r.body.multiplier, multiplier);
      assert.equal(r.body.payout, payout);
      assert.equal(Number(r.body.balance), before - 100 + Number(payout));
    });
  }

  it('draws from the bet stream, as the revealed seed replays it', async () => {
    const picks = range(10, 59);
    const { reply, replay } = await betAndReplay(s, SLUG, { stake: '10.0000', selection: { picks } });
    assert.equal(reply.outcome.d, replay.outcome.d);
    assert.equal(reply.outcome.won, picks.includes(replay.outcome.d));
    assert.deepEqual(outcomeRows(SLUG, { d: 7 }), [['Number drawn (0-99)', '07']]);
  });

  it('takes one pick up to the win cap and refuses a unit of stake more, before its stake or nonce', async () => {
    // One pick pays 98: 1020.4081 x 98 = 99999.9938, 1020.4082 x 98 = 100000.0036.
    const p = await player(s);
    const set = await api(s.base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', balance: '5000.0000' } });
    assert.equal(set.status, 200, JSON.stringify(set.body));
    await control(s, { slug: SLUG, next: { d: 1 } });
    const taken = await bet(s, p, SLUG, { stake: '1020.4081', selection: { picks: [0] } });
    assert.equal(taken.status, 200, JSON.stringify(taken.body));
    assert.equal(taken.body.balance, '3979.5919');
    const nonce = await nonceOf(s, p);
    const over = await bet(s, p, SLUG, { stake: '1020.4082', selection: { picks: [0] } });
    assert.equal(over.body.error, 'max_win_exceeded');
    assert.equal(await balanceOf(s, p), '3979.5919');
    assert.equal(await nonceOf(s, p), nonce);
  });

  it('records the bet in the history with the sorted picks', async () => {
    const p = await player(s);
    await control(s, { slug: SLUG, next: { d: 5 } });
    const r = await bet(s, p, SLUG, { stake: '10.0000', selection: { picks: [9, 5, 1] } });
    const rows = (await api(s.base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    const row = rows.find((b) => b.betId === r.body.betId);
    assert.deepEqual(row.outcome, { picks: [1, 5, 9], d: 5, won: true });
    assert.deepEqual(row.selection, { picks: [1, 5, 9] });
  });

  refusalsSpendNothing(s, SLUG, [
    [{ stake: '100.0000', selection: { picks: [] } }, 400, 'invalid_selection', 'no picks'],
    [{ stake: '100.0000', selection: { picks: range(0, 95) } }, 400, 'invalid_selection', 'ninety-six picks'],
    [{ stake: '100.0000', selection: { picks: [4, 4] } }, 400, 'invalid_selection', 'a number picked twice'],
    [{ stake: '100.0000', selection: { picks: [100] } }, 400, 'invalid_selection', 'a pick past 99'],
    [{ stake: '100.0000' }, 400, 'invalid_selection', 'no selection'],
    [{ stake: '9.0000', selection: { picks: [1] } }, 400, 'stake_out_of_range', 'a stake under 10.0000'],
    [{ stake: '2000.0000', selection: { picks: range(0, 9) } }, 402, 'insufficient_funds', 'a stake over the balance'],
  ]);

  it('refuses a scripted draw it cannot read', async () => {
    const r = await control(s, { slug: SLUG, next: { d: 100 } });
    assert.equal(r.status, 400);
    assert.deepEqual(Object.keys(r.body.issues.fieldErrors), ['next']);
  });
});
