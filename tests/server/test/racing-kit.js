// Whole races of one race table over "/rt", shared by the race tables' tests: the card in
// the catalogue and its prices, bets taken only while a race is open, a scripted order settling
// every market at the hand-worked prices, the seed committed on the open and revealed on the
// settlement, a held bet answer, demo bets in the demo history, the bots and the drawn hold.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, describe, it } from 'node:test';

import { linksToCommitment } from '../lib/games/fairness.js';
import { formatMoney } from '../lib/money.js';
import { Rng } from '../lib/rng.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const ROUND_BOUND_MS = 8000;
const RACE_FINISH_MS = 400;
const DRAWN_MS = 100;
const START = 10000;
const STAKE = 20;
const sha256 = (text) => createHash('sha256').update(text).digest('hex');
// Money as the server writes it, from a whole number of hundredths.
const hundredthsMoney = (h) => formatMoney(BigInt(h) * 100n);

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

    const subscribed = async (token) => {
      const s = connect(server.base, '/rt', token);
      await connected(s);
      assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug })).ok, true);
      return s;
    };
    const freshOpen = (s) => nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.gameSlug === slug);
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

    it('answers a held bet only after the next race opened, the bet booked and settled on its own race', async () => {
      const p = await newPlayer(server.base, `${slug}_held`);
      const s = await subscribed(p.accessToken);
      const open = await freshOpen(s);
      const set = await api(server.base, 'POST', '/__control/round-table', { body: { slug, holdBetAck: true } });
      assert.equal(set.body.holdBetAck, true);
      const settled = nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
      const answer = await bet(p.accessToken, { stake: '20.0000', selection: { type: 'win', runner: 1 }, roundId: open.roundId });
      const now = (await api(server.base, 'GET', '/__control/status')).body.rounds[slug];
      assert.ok(now.roundId > open.roundId, 'the answer came after the next race opened');
      assert.deepEqual([answer.status, answer.body.roundId], [200, open.roundId]);
      assert.deepEqual((await settled).bets.map((b) => b.betId), [answer.body.betId]);
      s.close();
    });

    it('settles practice bets into the demo history with their round ids', async () => {
      const session = await api(server.base, 'POST', '/demo/session', { body: {} });
      assert.equal(session.status, 201);
      const headers = { 'x-demo-session': session.body.sessionId };
      const s = await subscribed();
      const open = await freshOpen(s);
      await pin({ order: demo.order, margin: demo.margin });
      const ids = [];
      for (const b of demo.bets) {
        const r = await api(server.base, 'POST', `/demo/games/${slug}/bet`, { headers, body: { stake: `${STAKE}.0000`, selection: b.selection } });
        assert.deepEqual([r.status, r.body.roundId], [200, open.roundId], JSON.stringify(r.body));
        ids.push(r.body.betId);
      }
      await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const rows = (await api(server.base, 'GET', '/demo/bets', { headers })).body.bets.filter((b) => b.gameSlug === slug);
      demo.bets.forEach((b, i) => {
        const row = rows.find((x) => x.betId === ids[i]);
        assert.deepEqual([row.roundId, row.status, row.payout], [open.roundId, b.pays > 0 ? 'won' : 'lost', hundredthsMoney(STAKE * b.pays)], JSON.stringify(b.selection));
        assert.ok(row.settledAt, 'settled before the room hears of it');
      });
      s.close();
    });

    it('lets the bots bet under names, each bet moving the race\'s count', async () => {
      const s = await subscribed();
      const open = await freshOpen(s);
      const counts = [];
      const onBet = (e) => {
        if (e.roundId !== open.roundId) return;
        assert.ok(e.displayName.length > 0 && e.userId === undefined, 'a bot, by name');
        counts.push(e.betCount);
      };
      s.on('round.bet', onBet);
      await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const late = await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
      const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      s.off('round.bet', onBet);
      // --card-bots 4, the default, and no player bet on this race.
      assert.deepEqual(counts, [1, 2, 3, 4]);
      assert.equal(late.betCount, 4);
      assert.equal(late.bets.filter((b) => b.displayName.length > 0).length, 4);
      assert.equal(settled.betCount, 4);
      s.close();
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
