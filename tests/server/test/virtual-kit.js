// Whole matches of one virtual sport over "/rt", shared by the three sports' tests: the row in the
// catalogue, the prices a guest reads with their win chances, bets taken only while a match is
// open, a scripted match settling one winning and one losing bet of every market at the
// hand-worked prices, the cap on one player's return on a match, the rest while the screens
// replay a match, and what every table checks alike (test/table-kit.js): a held bet answer,
// practice bets in the demo history and the bots.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, describe, it } from 'node:test';

import { formatMoney, money } from '../lib/money.js';
import { api, newPlayer, nextEvent, startServer } from './helpers.js';
import { ROUND_BOUND_MS, STAKE, freshOpen as openOf, hundredthsMoney, subscribed as subscribedTo, tableChecks } from './table-kit.js';

const REPLAY_MS = 500;
const SETTLED_MS = 100;
const START = '200000.0000';
const sha256 = (text) => createHash('sha256').update(text).digest('hex');
const WIN_CHANCE = /^0\.\d{10}$|^1\.0{10}$/;

/**
 * `published`: [label, maxMultiplier, winChance] rows from the sport's price table; `questions`:
 * label groups that cover every match once, so their win chances add up to 1.
 * `badDeals`: [nextDeal, why] the control refuses with `shape`. `badSelections`: [selection, why]
 * a bet on which is refused as not on the card.
 * `scripted` and `demo`: {deal, outcome (scripted only), bets: [{selection, pays}]}, `pays` the
 * hundredths each bet returns on that match, worked out by hand from the price table.
 * `cap`: {first, past, inside}, each {selection, stake}: first taken, then past refused as a
 * return over the cap, then inside taken, its return just within it.
 */
export function sportRounds({ slug, control, shape, published, questions, badDeals, badSelections, scripted, demo, cap, dealOf }) {
  describe(`${slug} matches`, () => {
    let server;
    before(async () => {
      server = await startServer(['--round-slugs', slug, '--start-balance', START, '--open-ms', '1200', '--locked-ms', '150',
        '--drawn-ms', '100', '--settled-ms', String(SETTLED_MS), '--match-replay-ms', String(REPLAY_MS), '--feed-bot-ms', '0']);
    });
    after(() => server.stop());

    const subscribed = (token) => subscribedTo(server.base, slug, token);
    const freshOpen = (s) => openOf(s, slug);
    const bet = (token, body) => api(server.base, 'POST', `/games/${slug}/bet`, { token, body });
    const pin = (nextDeal) => api(server.base, 'POST', control, { body: { nextDeal } });
    const balanceOf = async (token) => (await api(server.base, 'GET', '/wallet/balance', { token })).body.balance;

    it('lists the match open from 10.00 to 5000.00, and publishes every price with its win chance to a guest', async () => {
      const row = (await api(server.base, 'GET', '/games')).body.games.find((g) => g.slug === slug);
      assert.deepEqual([row.kind, row.enabled, row.demoable, row.minStake, row.maxStake], ['round', true, true, '10.0000', '5000.0000']);
      // No token, and a stale one: the list is public and reads neither.
      for (const token of [undefined, 'not-a-token']) {
        const { status, body } = await api(server.base, 'GET', `/games/${slug}/prices`, { token });
        assert.deepEqual([status, body.gameSlug, body.prices.published], [200, slug, true], String(token));
        const byLabel = new Map(body.prices.selections.map((p) => [p.label, p]));
        assert.equal(byLabel.size, body.prices.selections.length, 'each label once');
        for (const p of body.prices.selections) {
          assert.match(p.winChance, WIN_CHANCE, p.label);
          assert.deepEqual(p.outcomes, [{ key: p.label, multiplier: p.maxMultiplier }], p.label);
        }
        for (const [label, multiplier, winChance] of published) {
          assert.deepEqual([byLabel.get(label)?.maxMultiplier, byLabel.get(label)?.winChance], [multiplier, winChance], label);
        }
        for (const labels of questions) {
          const sum = labels.reduce((s, l) => s + Number(byLabel.get(l).winChance), 0);
          assert.ok(Math.abs(sum - 1) < 1e-9, `${labels.join(' + ')} = ${sum}`);
        }
      }
    });

    it('refuses a scripted match that could not be played, naming the shape', async () => {
      for (const [nextDeal, why] of badDeals) {
        const r = await pin(nextDeal);
        assert.deepEqual([r.status, r.body.error, r.body.issues?.fieldErrors?.nextDeal], [400, 'validation_error', [shape]], why);
      }
      const set = await pin(scripted.deal);
      assert.deepEqual([set.status, set.body.nextDeal], [200, scripted.outcome]);
      assert.equal((await pin(null)).body.nextDeal, null, 'null clears it');
    });

    it('takes a bet only while its match is open, with or without the round id', async () => {
      const p = await newPlayer(server.base, `${slug}_open`);
      const s = await subscribed(p.accessToken);
      const open = await freshOpen(s);
      assert.deepEqual([open.minStake, open.maxStake], ['10.0000', '5000.0000'], 'the limits come with the open');
      const [first, second] = scripted.bets.map((b) => b.selection);
      const named = await bet(p.accessToken, { stake: '20.0000', selection: first, roundId: open.roundId });
      const bare = await bet(p.accessToken, { stake: '30.0000', selection: second });
      for (const r of [named, bare]) assert.deepEqual([r.status, r.body.roundId, r.body.selection], [200, open.roundId, r === named ? first : second]);
      assert.equal(bare.body.balance, formatMoney(money(START) - money('50.0000')));
      const refusals = [
        { body: { stake: '20.0000', selection: first, roundId: open.roundId + 1 }, status: 409, error: 'invalid_state', message: 'That round is no longer open.' },
        ...badSelections.map(([selection, why]) => ({ body: { stake: '20.0000', selection }, status: 400, error: 'invalid_selection', message: 'That bet is not on this card.', why })),
        { body: { stake: '9.9900', selection: first }, status: 400, error: 'stake_out_of_range' },
        { body: { stake: '5000.0100', selection: first }, status: 400, error: 'stake_out_of_range' },
      ];
      for (const c of refusals) {
        const r = await bet(p.accessToken, c.body);
        assert.deepEqual([r.status, r.body.error], [c.status, c.error], c.why ?? JSON.stringify(c.body));
        if (c.message) assert.equal(r.body.message, c.message);
      }
      assert.equal(await balanceOf(p.accessToken), formatMoney(money(START) - money('50.0000')), 'a refusal takes nothing');

      await nextEvent(s, 'round.locked', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      for (const body of [{ roundId: open.roundId }, {}]) {
        const late = await bet(p.accessToken, { stake: '20.0000', selection: first, ...body });
        assert.deepEqual([late.status, late.body.error, late.body.message], [409, 'invalid_state', 'Bets are closed for this round.'], JSON.stringify(body));
      }
      s.close();
    });

    it('settles a winning and a losing bet of every market on a scripted match, and draws the next from its seed again', async () => {
      const p = await newPlayer(server.base, `${slug}_pin`);
      const s = await subscribed(p.accessToken);
      const open = await freshOpen(s);
      assert.equal((await pin(scripted.deal)).status, 200);
      const placed = [];
      for (const b of scripted.bets) {
        const r = await bet(p.accessToken, { stake: `${STAKE}.0000`, selection: b.selection, roundId: open.roundId });
        assert.equal(r.status, 200, JSON.stringify(r.body));
        placed.push({ ...b, betId: r.body.betId });
      }
      const drawn = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      assert.deepEqual(drawn.outcome, scripted.outcome);
      const mine = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId && Array.isArray(e.bets));
      assert.deepEqual(mine.outcome, scripted.outcome);
      for (const b of placed) {
        const got = mine.bets.find((x) => x.betId === b.betId);
        assert.deepEqual([got.selection, got.payout, got.won, got.multiplier], [b.selection, hundredthsMoney(STAKE * b.pays), b.pays > 0, hundredthsMoney(b.pays)],
          JSON.stringify(b.selection));
      }
      const paid = placed.reduce((sum, b) => sum + STAKE * b.pays, 0);
      assert.equal(mine.balance, formatMoney(money(START) - BigInt(STAKE * placed.length) * 10000n + BigInt(paid) * 100n));

      // The next match commits to its seed on the open and is drawn from it.
      const nextOpen = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
      const next = await nextEvent(s, 'round.drawn', ROUND_BOUND_MS, (e) => e.roundId === nextOpen.roundId);
      const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === next.roundId);
      assert.equal(sha256(settled.fairness.serverSeed), nextOpen.fairness.seedHash);
      assert.deepEqual(next.outcome, dealOf(next.roundId, settled.fairness.serverSeed), 'the script is taken once');
      s.close();
    });

    it('refuses a bet whose possible return would take the player\'s on the match past 100000.00, taking no stake', async () => {
      const p = await newPlayer(server.base, `${slug}_cap`);
      const s = await subscribed(p.accessToken);
      const open = await freshOpen(s);
      const place = (b) => bet(p.accessToken, { stake: b.stake, selection: b.selection, roundId: open.roundId });
      assert.equal((await place(cap.first)).status, 200);
      const left = await balanceOf(p.accessToken);
      const past = await place(cap.past);
      assert.deepEqual([past.status, past.body.error, past.body.details?.maxReturn], [400, 'max_win_exceeded', '100000.0000'], JSON.stringify(past.body));
      assert.equal(await balanceOf(p.accessToken), left, 'no stake taken');
      const inside = await place(cap.inside);
      assert.equal(inside.status, 200, JSON.stringify(inside.body));
      assert.equal(inside.body.balance, formatMoney(money(left) - money(cap.inside.stake)));
      s.close();
    });

    it('rests after the settlement while the screens replay the match, and names the rest, to a late subscriber too', async () => {
      const s = await subscribed();
      const open = await freshOpen(s);
      const settled = await nextEvent(s, 'round.settled', ROUND_BOUND_MS, (e) => e.roundId === open.roundId);
      const settledAt = Date.now();
      // A screen joining mid-replay, as one back from a dropped link does, paints the final card.
      const back = await subscribed();
      const snapshot = await back.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug });
      const next = await nextEvent(s, 'round.open', ROUND_BOUND_MS, (e) => e.roundId > open.roundId);
      const rested = Date.now() - settledAt;
      // Timers may fire a little late, never early; 50 ms for the push on its way.
      assert.ok(settled.nextRoundInMs > REPLAY_MS - 50 && settled.nextRoundInMs <= REPLAY_MS, `nextRoundInMs ${settled.nextRoundInMs}`);
      assert.ok(rested >= REPLAY_MS - 50, `the next match opened ${rested} ms after the settlement`);
      assert.equal(next.roundId, open.roundId + 1);
      assert.deepEqual([snapshot.round.roundId, snapshot.round.phase, snapshot.round.outcome], [open.roundId, 'settled', settled.outcome]);
      assert.ok(snapshot.round.endsInMs > 0 && snapshot.round.endsInMs <= REPLAY_MS, `the snapshot counts down the rest: ${snapshot.round.endsInMs}`);
      back.close();
      s.close();
    });

    tableChecks({
      server: () => server,
      slug,
      word: 'match',
      selection: scripted.bets[0].selection,
      demo: { pin: () => pin(demo.deal), bets: demo.bets },
    });
  });
}
