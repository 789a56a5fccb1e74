// Whole races of one race table over "/rt", shared by the race tables' tests: the card in
// the catalogue and its prices, bets taken only while a race is open, a scripted order settling
// every market at the hand-worked prices, the seed committed on the open and revealed on the
// settlement, the drawn hold, and what every table checks alike (test/table-kit.js): a held bet
// answer, demo bets in the demo history and the bots.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, describe, it } from 'node:test';

import { linksToCommitment } from '../lib/games/fairness.js';
import { Rng } from '../lib/rng.js';
import { api, newPlayer, nextEvent, startServer } from './helpers.js';
import { ROUND_BOUND_MS, STAKE, freshOpen as openOf, hundredthsMoney, subscribed as subscribedTo, tableChecks } from './table-kit.js';

const RACE_FINISH_MS = 400;
const DRAWN_MS = 100;
const START = 10000;
const sha256 = (text) => createHash('sha256').update(text).digest('hex');

/** The bots' bets on a card: every one on it, mostly wins, then places, a few forecasts, and
 *  the favourite backed more than the middle of the card and the middle more than the outsider. */
export function raceBots(mod) {
  it(`bets ${mod.SLUG} bots mostly on the favourites to win, some to place, a few forecasts`, () => {
    const rng = new Rng(41);
    const seen = { win: 0, place: 0, forecast: 0 };
    const winsOn = new Map();
    for (let i = 0; i < 2000; i++) {
      const sel = mod.botSelection(rng);
      assert.deepEqual(mod.readSelection(sel), sel);
      seen[sel.type] += 1;
      if (sel.type === 'win') winsOn.set(sel.runner, (winsOn.get(sel.runner) ?? 0) + 1);
    }
    assert.ok(seen.win > seen.place && seen.place > seen.forecast && seen.forecast > 0, JSON.stringify(seen));
    const [first, middle, last] = [1, Math.ceil(mod.CARD.length / 2), mod.CARD.length];
    assert.ok(winsOn.get(first) > winsOn.get(middle) && winsOn.get(middle) > winsOn.get(last), 'the favourite draws the most');
  });
}

/**
 * `scripted` and `demo`: {order, margin, bets: [{selection, pays}]}, `pays` the hundredths each
 * bet returns on that order, worked out by hand from the card.
 */
export function raceRounds({ slug, mod, control, shape, scripted, demo }) {
  const runners = mod.CARD.length;
  const names = mod.CARD.map((r) => r.name);

  describe(`${slug} races`, () => {
    let server;
    before(async () => {
      server = await startServer(['--round-slugs', slug, '--start-balance', `${START}.0000`, '--open-ms', '1200', '--locked-ms', '150',
        '--drawn-ms', String(DRAWN_MS), '--race-finish-ms', String(RACE_FINISH_MS), '--settled-ms', '150']);
    });
    after(() => server.stop());

    const subscribed = (token) => subscribedTo(server.base, slug, token);
    const freshOpen = (s) => openOf(s, slug);
    const bet = (token, body) => api(server.base, 'POST', `/games/${slug}/bet`, { token, body });
    const pin = (nextDeal) => api(server.base, 'POST', control, { body: { nextDeal } });

    it('lists the card open from 10.00 to 5000.00 and publishes win, place and forecast prices', async () => {
      const row = (await api(server.base, 'GET', '/games')).body.games.find((g) => g.slug === slug);
      assert.deepEqual([row.kind, row.enabled, row.demoable, row.minStake, row.maxStake], ['round', true, true, '10.0000', '5000.0000']);
      const { body } = await api(server.base, 'GET', `/games/${slug}/prices`);
      assert.equal(body.prices.published, true);
      const numbers = mod.CARD.map((r) => r.number);
      const pairs = numbers.flatMap((a) => numbers.filter((b) => b !== a).map((b) => `fc_${a}_${b}`));
      assert.deepEqual(body.prices.selections.map((p) => p.label), [...numbers.map((n) => `win_${n}`), ...numbers.map((n) => `place_${n}`), ...pairs]);
      for (const p of body.prices.selections) assert.deepEqual(p.outcomes, [{ key: p.label, multiplier: p.maxMultiplier }], p.label);
    });

    it('refuses a scripted race that is not a whole finishing order, naming the shape', async () => {
      const whole = { order: mod.CARD.map((r) => r.number).reverse(), margin: 'neck' };
      const cases = [
        { nextDeal: { order: whole.order.slice(1), margin: 'neck' }, why: 'a runner short' },
        { nextDeal: { order: [1, ...whole.order.slice(1, -1), 1], margin: 'neck' }, why: 'a runner twice' },
        { nextDeal: { order: whole.order }, why: 'no margin' },
        { nextDeal: { order: whole.order, margin: 'Neck' }, why: 'a margin off the table' },
        { nextDeal: [whole], why: 'not an object' },
      ];
      for (const c of cases) {
        const r = await pin(c.nextDeal);
        assert.deepEqual([r.status, r.body.error, r.body.issues?.fieldErrors?.nextDeal], [400, 'validation_error', [shape]], c.why);
      }
      const set = await pin(whole);
      assert.equal(set.status, 200);
      assert.deepEqual(set.body.nextDeal.order, whole.order);
      assert.deepEqual(set.body.nextDeal.margins, Array(runners - 1).fill('neck'));
      assert.equal((await pin(null)).body.nextDeal, null, 'null clears it');
    });

    it('takes a bet only while its race is open, with or without the round id', async () => {
      const p = await newPlayer(server.base, `${slug}_open`);
      const s = await subscribed(p.accessToken);
      const open = await freshOpen(s);
      assert.deepEqual([open.minStake, open.maxStake], ['10.0000', '5000.0000'], 'the limits come with the open');
      const named = await bet(p.accessToken, { stake: '20.0000', selection: { type: 'win', runner: 1 }, roundId: open.roundId });
      const bare = await bet(p.accessToken, { stake: '30.0000', selection: { type: 'place', runner: runners } });
      for (const r of [named, bare]) assert.deepEqual([r.status, r.body.roundId], [200, open.roundId], JSON.stringify(r.body));
      assert.equal(bare.body.balance, `${START - 50}.0000`);
      const refusals = [
        { body: { stake: '20.0000', selection: { type: 'win', runner: 1 }, roundId: open.roundId + 1 }, status: 409, error: 'invalid_state', message: 'That round is no longer open.' },
        { body: { stake: '20.0000', selection: { type: 'win', runner: runners + 1 } }, status: 400, error: 'invalid_selection', message: 'That bet is not on this card.' },
        { body: { stake: '20.0000', selection: { type: 'forecast', first: 2, second: 2 } }, status: 400, error: 'invalid_selection', message: 'That bet is not on this card.' },
        { body: { stake: '20.0000', selection: { type: 'place', runner: '1' } }, status: 400, error: 'invalid_selection', message: 'That bet is not on this card.' },
        { body: { stake: '9.9900', selection: { type: 'win', runner: 1 } }, status: 400, error: 'stake_out_of_range' },
        { body: { stake: '5000.0100', selection: { type: 'win', runner: 1 } }, status: 400, error: 'stake_out_of_range' },
      ];
      for (const c of refusals) {
        const r = await bet(p.accessToken, c.body);
        assert.deepEqual([r.status, r.body.error], [c.status, c.error], JSON.stringify(c.body));
        if (c.message) assert.equal(r.body.message, c.message);
      }
      assert.equal((await api(server.base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance, `${START - 50}.0000`, 'a refusal takes nothing');

      await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      for (const body of [{ roundId: open.roundId }, {}]) {
        const late = await bet(p.accessToken, { stake: '20.0000', selection: { type: 'win', runner: 1 }, ...body });
        assert.deepEqual([late.status, late.body.error, late.body.message], [409, 'invalid_state', 'Bets are closed for this round.'], JSON.stringify(body));
      }
      s.close();
    });

    it('settles every market on a scripted order, and draws the next race from its seed again', async () => {
      const p = await newPlayer(server.base, `${slug}_pin`);
      const s = await subscribed(p.accessToken);
      const open = await freshOpen(s);
      assert.equal((await pin({ order: scripted.order, margin: scripted.margin })).status, 200);
      const placed = [];
      for (const b of scripted.bets) {
        const r = await bet(p.accessToken, { stake: `${STAKE}.0000`, selection: b.selection, roundId: open.roundId });
        assert.equal(r.status, 200, JSON.stringify(r.body));
        placed.push({ ...b, betId: r.body.betId });
      }
      const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      assert.deepEqual(drawn.outcome, {
        order: scripted.order,
        names: scripted.order.map((n) => names[n - 1]),
        margin: scripted.margin,
        margins: Array(runners - 1).fill(scripted.margin),
      });
      const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
      for (const b of placed) {
        const got = mine.bets.find((x) => x.betId === b.betId);
        const want = STAKE * b.pays;
        assert.deepEqual([got.payout, got.won, got.multiplier], [hundredthsMoney(want), b.pays > 0, hundredthsMoney(b.pays)], JSON.stringify(b.selection));
      }
      const paid = placed.reduce((sum, b) => sum + STAKE * b.pays, 0);
      assert.equal(mine.balance, hundredthsMoney((START - STAKE * placed.length) * 100 + paid));

      const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
      await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
      const proof = (await api(server.base, 'GET', `/games/${slug}/rounds/${next.roundId}/fairness`)).body;
      assert.deepEqual(next.outcome, mod.dealOf(next.roundId, proof.serverSeed), 'the script is taken once');
      s.close();
    });

    it('commits to a race\'s seed on the open and reveals the seed that drew it on the settlement', async () => {
      const s = await subscribed();
      const open = await freshOpen(s);
      const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const { serverSeed, chainIndex, commitment } = settled.fairness;
      assert.equal(sha256(serverSeed), open.fairness.seedHash);
      assert.equal(linksToCommitment(serverSeed, chainIndex, commitment), true);
      assert.equal((await api(server.base, 'GET', `/fairness/chains/${slug}`)).body.commitment, commitment);
      assert.deepEqual(drawn.outcome, mod.dealOf(open.roundId, serverSeed));
      assert.deepEqual(settled.outcome, drawn.outcome);
      assert.deepEqual([...drawn.outcome.order].sort((a, b) => a - b), mod.CARD.map((r) => r.number), 'every runner finishes once');
      assert.deepEqual(drawn.outcome.names, drawn.outcome.order.map((n) => names[n - 1]));
      assert.equal(drawn.outcome.margins.length, runners - 1);
      assert.equal(drawn.outcome.margin, drawn.outcome.margins[0]);
      s.close();
    });

    tableChecks({
      server: () => server,
      slug,
      word: 'race',
      selection: { type: 'win', runner: 1 },
      demo: { pin: () => pin({ order: demo.order, margin: demo.margin }), bets: demo.bets },
    });

    it('stays drawn while the field runs home, longer than the drawn phase alone', async () => {
      const s = await subscribed();
      const open = await freshOpen(s);
      await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const drawnAt = Date.now();
      await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const held = Date.now() - drawnAt;
      assert.ok(held >= RACE_FINISH_MS - 50, `settled ${held} ms after the draw`);
      s.close();
    });
  });
}
