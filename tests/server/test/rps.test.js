import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { api } from './helpers.js';
import { MARKETS, readNext, readSelection, settlementOf } from '../lib/games/rps.js';
import { rpsHouseThrow, rpsRound } from '../public/fair/oneshot.js';
import { outcomeRows } from '../public/fair/show.js';
import {
  balanceOf, bet, betAndReplay, control, demoHeaders, nonceOf, oneShotServer, player, refusalsSpendNothing,
} from './oneshot-kit.js';

const SLUG = 'rps';
const s = oneShotServer();

describe('rock-paper-scissors rules', () => {
  it('has rock beat scissors, scissors beat paper and paper beat rock', () => {
    const cases = [
      ['rock', 'scissors', 'win'], ['scissors', 'paper', 'win'], ['paper', 'rock', 'win'],
      ['scissors', 'rock', 'loss'], ['paper', 'scissors', 'loss'], ['rock', 'paper', 'loss'],
      ['rock', 'rock', 'tie'], ['paper', 'paper', 'tie'], ['scissors', 'scissors', 'tie'],
    ];
    for (const [p, h, word] of cases) assert.equal(rpsRound(p, h), word, `${p} v ${h}`);
  });

  it('reads the house throw of round i from float i in thirds', () => {
    const cases = [[0, 'rock'], [0.3333, 'rock'], [0.3334, 'paper'], [0.6666, 'paper'], [0.6667, 'scissors'], [0.99999, 'scissors']];
    for (const [f, t] of cases) assert.equal(rpsHouseThrow((i) => (i === 2 ? f : NaN), 2), t, String(f));
  });

  it('settles each market on its rounds', () => {
    // [market, rounds, won, push, multiplier units]
    const cases = [
      ['classic', ['win'], true, false, 19600n],
      ['classic', ['tie'], false, true, 10000n],
      ['classic', ['loss'], false, false, 0n],
      ['sudden_death', ['win'], true, false, 29100n],
      ['sudden_death', ['tie'], false, false, 0n],
      ['tie_call', ['tie'], true, false, 29100n],
      ['tie_call', ['win'], false, false, 0n],
      ['bo3_win', ['win', 'loss', 'tie'], false, false, 0n],
      ['bo3_win', ['tie', 'tie', 'win'], true, false, 26100n],
      ['bo3_win', ['win', 'win', 'loss'], true, false, 26100n],
      ['bo3_tie', ['win', 'loss', 'tie'], true, false, 37400n],
      ['bo3_tie', ['tie', 'tie', 'tie'], true, false, 37400n],
      ['bo3_tie', ['win', 'tie', 'tie'], false, false, 0n],
    ];
    for (const [market, rounds, won, push, multiplier] of cases) {
      assert.deepEqual(settlementOf(market, rounds), { won, push, multiplier }, `${market} ${rounds}`);
    }
  });

  it('reads one throw for a one-round market and three for best of three, and nothing else', () => {
    assert.deepEqual(readSelection({ market: 'tie_call', throw: 'paper' }), { market: 'tie_call', throws: ['paper'] });
    assert.deepEqual(readSelection({ market: 'bo3_tie', throws: ['rock', 'paper', 'scissors'] }),
      { market: 'bo3_tie', throws: ['rock', 'paper', 'scissors'] });
    const bad = [null, [], {}, { market: 'classic' }, { market: 'classic', throw: 'Rock' }, { market: 'classic', throws: ['rock'] },
      { market: 'bo3_win', throw: 'rock' }, { market: 'bo3_win', throws: ['rock', 'rock'] },
      { market: 'bo3_win', throws: ['rock', 'rock', 'rock', 'rock'] }, { market: 'bo3_win', throws: ['rock', 'lizard', 'rock'] },
      { market: 'toString', throw: 'rock' }, { market: 'CLASSIC', throw: 'rock' }];
    for (const selection of bad) assert.throws(() => readSelection(selection), { code: 'invalid_selection' }, JSON.stringify(selection));
  });

  it('reads the scripted house throws, one to three', () => {
    assert.deepEqual(readNext({ houseThrows: ['paper'] }), { houseThrows: ['paper'] });
    for (const bad of [{}, { houseThrows: [] }, { houseThrows: ['rock', 'rock', 'rock', 'rock'] }, { houseThrows: ['stone'] }, { throws: ['rock'] }]) {
      assert.throws(() => readNext(bad), { code: 'validation_error' }, JSON.stringify(bad));
    }
  });
});

describe('rock-paper-scissors bets', () => {
  it('publishes each market with what it pays', async () => {
    const { body } = await api(s.base, 'GET', `/games/${SLUG}/prices`);
    assert.equal(body.prices.published, true);
    const got = Object.fromEntries(body.prices.selections.map((sel) => [sel.label, sel.maxMultiplier]));
    assert.deepEqual(got, { classic: '1.9600', sudden_death: '2.9100', tie_call: '2.9100', bo3_win: '2.6100', bo3_tie: '3.7400' });
    const classic = body.prices.selections.find((sel) => sel.label === 'classic');
    assert.deepEqual(classic.outcomes.find((o) => o.key === 'push'), { key: 'push', multiplier: '1.0000' });
  });

  // [market, throws, houseThrows, rounds, status, multiplier, payout of 100, won, push]
  const plays = [
    ['classic', 'paper', ['rock'], ['win'], 'won', '1.9600', '196.0000', true, false],
    ['classic', 'rock', ['rock'], ['tie'], 'won', '1.0000', '100.0000', false, true],
    ['classic', 'scissors', ['rock'], ['loss'], 'lost', '0.0000', '0.0000', false, false],
    ['sudden_death', 'rock', ['rock'], ['tie'], 'lost', '0.0000', '0.0000', false, false],
    ['tie_call', 'scissors', ['scissors'], ['tie'], 'won', '2.9100', '291.0000', true, false],
    // Best of three plays the third round though the first two decided it.
    ['bo3_win', ['rock', 'rock', 'paper'], ['scissors', 'scissors', 'scissors'], ['win', 'win', 'loss'], 'won', '2.6100', '261.0000', true, false],
    ['bo3_tie', ['rock', 'paper', 'rock'], ['paper', 'rock', 'rock'], ['loss', 'win', 'tie'], 'won', '3.7400', '374.0000', true, false],
    ['bo3_tie', ['rock', 'rock', 'rock'], ['scissors', 'rock', 'rock'], ['win', 'tie', 'tie'], 'lost', '0.0000', '0.0000', false, false],
  ];
  for (const [market, throws, houseThrows, rounds, status, multiplier, payout, won, push] of plays) {
    it(`settles ${market} ${throws} against ${houseThrows} as ${rounds}`, async () => {
      const p = await player(s);
      const before = Number(await balanceOf(s, p));
      const c = await control(s, { slug: SLUG, next: { houseThrows } });
      assert.equal(c.status, 200, JSON.stringify(c.body));
      const selection = Array.isArray(throws) ? { market, throws } : { market, throw: throws };
      const r = await bet(s, p, SLUG, { stake: '100.0000', selection });
      assert.equal(r.status, 200, JSON.stringify(r.body));
      const playerThrows = Array.isArray(throws) ? throws : [throws];
      assert.deepEqual(r.body.outcome, { market, playerThrows, houseThrows, rounds, won, push });
      assert.equal(r.body.status, status);
      assert.equal(r.body.multiplier, multiplier);
      assert.equal(r.body.payout, payout);
      assert.equal(Number(r.body.balance), before - 100 + Number(payout));
      assert.ok(r.body.fairness.seedHash);
    });
  }

  it('keeps a push off the wins feed and puts a win on it', async () => {
    const p = await player(s);
    await control(s, { slug: SLUG, next: { houseThrows: ['paper'] } });
    const push = await bet(s, p, SLUG, { stake: '55.0000', selection: { market: 'classic', throw: 'paper' } });
    assert.equal(push.body.payout, '55.0000');
    const feed = async () => (await api(s.base, 'GET', '/feed/wins')).body.wins.filter((w) => w.gameSlug === SLUG);
    assert.equal((await feed()).some((w) => w.payout === '55.0000'), false);
    await control(s, { slug: SLUG, next: { houseThrows: ['rock'] } });
    await bet(s, p, SLUG, { stake: '55.0000', selection: { market: 'classic', throw: 'paper' } });
    assert.equal((await feed())[0].payout, '107.8000');
  });

  it('draws the house throws from the bet stream, as the revealed seed replays them', async () => {
    for (const selection of [{ market: 'classic', throw: 'rock' }, { market: 'bo3_win', throws: ['paper', 'rock', 'scissors'] }]) {
      const { reply, replay } = await betAndReplay(s, SLUG, { stake: '10.0000', selection });
      const n = MARKETS[selection.market].rounds;
      assert.deepEqual(reply.outcome.houseThrows, replay.outcome.houseThrows.slice(0, n));
      assert.deepEqual(reply.outcome.rounds, reply.outcome.playerThrows.map((t, i) => rpsRound(t, replay.outcome.houseThrows[i])));
      assert.deepEqual(outcomeRows(SLUG, replay.outcome)[0][1], replay.outcome.houseThrows.join(' '));
    }
  });

  it('records the bet in the history with its outcome and selection', async () => {
    const p = await player(s);
    await control(s, { slug: SLUG, next: { houseThrows: ['rock', 'paper', 'rock'] } });
    const r = await bet(s, p, SLUG, { stake: '20.0000', selection: { market: 'bo3_win', throws: ['paper', 'paper', 'paper'] } });
    const rows = (await api(s.base, 'GET', `/games/${SLUG}/history`, { token: p.accessToken })).body.bets;
    const row = rows.find((b) => b.betId === r.body.betId);
    assert.deepEqual(row.outcome, r.body.outcome);
    assert.deepEqual(row.selection, { market: 'bo3_win', throws: ['paper', 'paper', 'paper'] });
    assert.equal(row.payout, '52.2000');
  });

  refusalsSpendNothing(s, SLUG, [
    [{ stake: '100.0000', selection: { market: 'classic' } }, 400, 'invalid_selection', 'a classic bet without a throw'],
    [{ stake: '100.0000', selection: { market: 'bo3_win', throws: ['rock'] } }, 400, 'invalid_selection', 'a best of three with one throw'],
    [{ stake: '100.0000', selection: { market: 'double', throw: 'rock' } }, 400, 'invalid_selection', 'an unknown market'],
    [{ stake: '100.0000' }, 400, 'invalid_selection', 'no selection'],
    [{ stake: '9.9900', selection: { market: 'classic', throw: 'rock' } }, 400, 'stake_out_of_range', 'a stake under 10.0000'],
    [{ stake: '10000.0100', selection: { market: 'classic', throw: 'rock' } }, 400, 'stake_out_of_range', 'a stake over the row'],
    [{ stake: '2000.0000', selection: { market: 'classic', throw: 'rock' } }, 402, 'insufficient_funds', 'a stake over the balance'],
  ]);
});

describe('the one-shot control on rock-paper-scissors', () => {
  it('scripts one bet only: the next is drawn again', async () => {
    const p = await player(s);
    await control(s, { slug: SLUG, next: { houseThrows: ['scissors'] } });
    assert.deepEqual((await control(s, { slug: SLUG })).body, { slug: SLUG, next: { houseThrows: ['scissors'] } });
    await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'classic', throw: 'rock' } });
    assert.deepEqual((await control(s, { slug: SLUG })).body, { slug: SLUG, next: null });
  });

  it('keeps the script past a refused bet, which spends no nonce', async () => {
    const p = await player(s);
    const nonce = await nonceOf(s, p);
    await control(s, { slug: SLUG, next: { houseThrows: ['paper'] } });
    const refused = await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'classic', throw: 'lizard' } });
    assert.equal(refused.body.error, 'invalid_selection');
    assert.equal(await nonceOf(s, p), nonce);
    const r = await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'classic', throw: 'scissors' } });
    assert.deepEqual(r.body.outcome.houseThrows, ['paper']);
    assert.equal(await nonceOf(s, p), nonce + 1);
  });

  it('leaves the unset paths out of the next answer only, the bet booked as usual', async () => {
    const p = await player(s);
    const before = Number(await balanceOf(s, p));
    const c = await control(s, { slug: SLUG, next: { houseThrows: ['rock'] }, unset: ['balance', 'outcome.rounds'] });
    assert.deepEqual(c.body, { slug: SLUG, next: { houseThrows: ['rock'] }, unset: ['balance', 'outcome.rounds'] });
    const r = await bet(s, p, SLUG, { stake: '100.0000', selection: { market: 'classic', throw: 'paper' } });
    assert.equal(Object.hasOwn(r.body, 'balance'), false);
    assert.equal(Object.hasOwn(r.body.outcome, 'rounds'), false);
    assert.equal(r.body.payout, '196.0000');
    assert.equal(Number(await balanceOf(s, p)), before + 96);
    const again = await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'classic', throw: 'paper' } });
    assert.equal(typeof again.body.balance, 'string');
  });

  it('holds the next request and spoils the demo route\'s answer with "demo": true', async () => {
    const headers = await demoHeaders(s);
    await control(s, { slug: SLUG, next: { houseThrows: ['rock'] }, demo: true, holdMs: 120, unset: ['balance'] });
    const p = await player(s);
    // The real route is untouched by a demo fault.
    const real = await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'classic', throw: 'rock' } });
    assert.equal(typeof real.body.balance, 'string');
    const started = Date.now();
    const r = await api(s.base, 'POST', `/demo/games/${SLUG}/bet`, { headers, body: { stake: '100.0000', selection: { market: 'classic', throw: 'paper' } } });
    assert.ok(Date.now() - started >= 120, 'the demo bet was not held');
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.equal(Object.hasOwn(r.body, 'balance'), false);
  });

  it('refuses a control it cannot read and arms nothing', async () => {
    const cases = [
      [{ slug: 'head_tail', next: {} }, 'slug'],
      [{ next: { houseThrows: ['rock'] } }, 'slug'],
      [{ slug: SLUG, next: { houseThrows: ['stone'] } }, 'next'],
      [{ slug: SLUG, next: { houseThrows: ['rock'] }, holdMs: 0 }, 'holdMs'],
      [{ slug: SLUG, next: { houseThrows: ['rock'] }, holdMs: 60001 }, 'holdMs'],
      [{ slug: SLUG, next: { houseThrows: ['rock'] }, unset: 'balance' }, 'unset'],
      [{ slug: SLUG, next: { houseThrows: ['rock'] }, unset: [] }, 'unset'],
      [{ slug: SLUG, next: { houseThrows: ['rock'] }, demo: 'yes' }, 'demo'],
    ];
    await control(s, { slug: SLUG, next: null });
    for (const [body, field] of cases) {
      const r = await control(s, body);
      assert.equal(r.status, 400, JSON.stringify(body));
      assert.equal(r.body.error, 'validation_error');
      assert.deepEqual(Object.keys(r.body.issues.fieldErrors), [field], JSON.stringify(body));
    }
    assert.deepEqual((await control(s, { slug: SLUG })).body, { slug: SLUG, next: null });
    const p = await player(s);
    const r = await bet(s, p, SLUG, { stake: '10.0000', selection: { market: 'classic', throw: 'rock' } });
    assert.equal(typeof r.body.balance, 'string');
  });
});
