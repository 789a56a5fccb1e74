// The one-shot games' shared machinery: the module table's order of checks (selection and win cap
// before the stake), a scripted outcome spent by one bet, and the answers a fault spoils by
// leaving paths out while the bet is booked.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { ApiError } from '../lib/errors.js';
import { InstantGames, MAX_PAYOUT } from '../lib/games/instant.js';
import { Faults } from '../lib/routes/control.js';
import { formatMoney, money } from '../lib/money.js';
import { Rng } from '../lib/rng.js';
import { api, newPlayer, startServer } from './helpers.js';

// A one-shot game of one float: it wins when the float (or the scripted one) is under 0.5 and
// pays its selection's multiplier.
class CoinModule {
  constructor() {
    this.next = null;
  }

  check(selection) {
    if (!selection || !Number.isInteger(selection.pays) || selection.pays < 1) throw new ApiError(400, 'invalid_selection', 'pays');
    return { pays: selection.pays };
  }

  maxMultiplier(checked) {
    return BigInt(checked.pays) * 10000n;
  }

  readNext(value) {
    return { f: value.f };
  }

  play(bet, floatOf, settle, scripted) {
    const { pays } = this.check(bet.selection);
    const f = scripted ? scripted.f : floatOf(0);
    bet.outcome = { f, scripted: Boolean(scripted) };
    const won = f < 0.5;
    settle(won, won ? BigInt(pays) * 10000n : 0n);
  }
}

function fakePurse(balance) {
  const purse = {
    owner: 'player:1', userId: null, displayName: 'P', currency: 'INR', applied: [],
    balance: () => balance,
    apply: (delta) => {
      purse.applied.push(delta);
      balance += delta;
      return balance;
    },
  };
  return purse;
}

const table = () => new InstantGames({ rng: new Rng(7), feed: { add() {} }, oneShots: { coin: CoinModule } });
const place = (games, purse, stake, selection) =>
  games.place({ id: 1, game: { slug: 'coin' }, purse, stake: money(stake), selection, draw: null });

describe('the one-shot module table', () => {
  it('plays a scripted outcome for one bet only, then the draw again', () => {
    const games = table();
    games.oneShot('coin').next = { f: 0.25 };
    const first = place(games, fakePurse(money('1000.0000')), '10.0000', { pays: 3 });
    assert.deepEqual(first.outcome, { f: 0.25, scripted: true });
    assert.equal(first.status, 'won');
    assert.equal(first.payout, money('30.0000'));
    assert.equal(games.oneShot('coin').next, null);
    const second = place(games, fakePurse(money('1000.0000')), '10.0000', { pays: 3 });
    assert.equal(second.outcome.scripted, false);
  });

  it('keeps a scripted outcome past a refused bet, and takes no stake for it', () => {
    const games = table();
    games.oneShot('coin').next = { f: 0.75 };
    const purse = fakePurse(money('1000.0000'));
    assert.throws(() => place(games, purse, '10.0000', { pays: 0 }), { code: 'invalid_selection' });
    assert.deepEqual(purse.applied, []);
    const bet = place(games, purse, '10.0000', { pays: 2 });
    assert.deepEqual(bet.outcome, { f: 0.75, scripted: true });
    assert.equal(bet.status, 'lost');
    assert.deepEqual(purse.applied, [-money('10.0000')]);
  });

  it('refuses a bet that could win past the cap before its stake, and takes one exactly at it', () => {
    // The cap is 100000.0000: 1000 x 100 pays it exactly; a unit of stake more is past it.
    const cases = [
      ['1000.0000', 100, true],
      ['1000.0001', 100, false],
      ['50000.0000', 2, true],
      ['50000.0001', 2, false],
    ];
    assert.equal(formatMoney(MAX_PAYOUT), '100000.0000');
    for (const [stake, pays, taken] of cases) {
      const games = table();
      games.oneShot('coin').next = { f: 0.1 };
      const purse = fakePurse(money('1000000.0000'));
      if (taken) {
        const bet = place(games, purse, stake, { pays });
        assert.equal(bet.payout, money(stake) * BigInt(pays), `${stake} x ${pays}`);
      } else {
        assert.throws(() => place(games, purse, stake, { pays }), { code: 'max_win_exceeded' }, `${stake} x ${pays}`);
        assert.deepEqual(purse.applied, [], `${stake} x ${pays} took a stake`);
        assert.deepEqual(games.oneShot('coin').next, { f: 0.1 }, `${stake} x ${pays} spent the script`);
      }
    }
  });
});

describe('answers spoilt by leaving paths out', () => {
  const answer = { betId: 3, balance: '90.0000', outcome: { picks: [1, 2], d: 7, deep: { bits: [0, 1] } }, fairness: { nonce: 4 } };

  it('removes each dotted path and nothing else', () => {
    const cases = [
      [['balance'], (a) => delete a.balance],
      [['outcome.picks'], (a) => delete a.outcome.picks],
      [['outcome.deep.bits', 'fairness'], (a) => { delete a.outcome.deep.bits; delete a.fairness; }],
      // Paths through missing or non-object keys leave the answer as it was.
      [['outcome.d.x', 'missing.key', 'nothing'], () => {}],
    ];
    for (const [unset, expect] of cases) {
      const want = structuredClone(answer);
      expect(want);
      const after = Faults.readAfter({ unset });
      assert.deepEqual(JSON.parse(Faults.spoil(after, JSON.stringify(answer))), want, unset.join(','));
    }
  });

  it('sets first and then unsets when both are given', () => {
    const after = Faults.readAfter({ set: { balance: 5, extra: { a: 1, b: 2 } }, unset: ['extra.a'] });
    const got = JSON.parse(Faults.spoil(after, JSON.stringify(answer)));
    assert.equal(got.balance, 5);
    assert.deepEqual(got.extra, { b: 2 });
  });

  it('reads only lists of dotted paths', () => {
    const bad = [{ unset: [] }, { unset: 'balance' }, { unset: [''] }, { unset: ['a..b'] }, { unset: ['.a'] }, { unset: [3] },
      { unset: Array(21).fill('a') }, { set: [1] }, {}];
    for (const a of bad) assert.equal(Faults.readAfter(a), null, JSON.stringify(a));
    assert.deepEqual(Faults.readAfter({ unset: ['balance', 'outcome.picks'] }), { unset: ['balance', 'outcome.picks'] });
  });
});

describe('a spoilt bet answer on the server', () => {
  let server;
  let base;
  before(async () => {
    server = await startServer(['--feed-bot-ms', '0']);
    base = server.base;
  });
  after(async () => {
    assert.equal(await server.stop(), 0);
  });

  it('leaves the paths out of the answer while the bet is booked and paid as usual', async () => {
    const p = await newPlayer(base);
    const balance = async () => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
    const before = await balance();
    await api(base, 'POST', '/__control/head-tail', { body: { nextFlips: ['heads'] } });
    const fault = await api(base, 'POST', '/__control/fault', {
      body: { method: 'POST', path: '/games/head_tail/bet', after: { unset: ['balance', 'outcome.flips'] } },
    });
    assert.equal(fault.status, 200, JSON.stringify(fault.body));
    const r = await api(base, 'POST', '/games/head_tail/bet', { token: p.accessToken, body: { stake: '100.0000', selection: { calls: ['heads'] } } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(Object.hasOwn(r.body, 'balance'), false);
    assert.deepEqual(r.body.outcome, { calls: ['heads'], won: true });
    assert.equal(r.body.payout, '194.0000');
    assert.equal(Number(await balance()), Number(before) - 100 + 194);
    const rows = (await api(base, 'GET', '/games/head_tail/history', { token: p.accessToken })).body.bets;
    assert.deepEqual(rows.find((b) => b.betId === r.body.betId).outcome.flips, ['heads']);
  });

  it('refuses an unset that is not a list of paths', async () => {
    const r = await api(base, 'POST', '/__control/fault', { body: { path: '/games/head_tail/bet', after: { unset: 'balance' } } });
    assert.equal(r.status, 400);
    assert.equal(r.body.error, 'validation_error');
  });
});
