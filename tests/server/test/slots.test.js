// The six slot machines: how a line is paid, what a spin sends, the test knob of
// "/__control/slots", the published top prize, demo play, and the refusals.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { FOUR_DECIMALS, api, newPlayer, startServer } from './helpers.js';
import { SLOTS_MACHINES, SLOTS_SLUGS, everyStops } from '../lib/games/slots.js';
import { MIX, evaluateLines, linePrize, slotsOutcome, triggers, windowOf } from '../public/fair/slots.js';
import { WinsFeed } from '../lib/games/feed.js';
import { Rng } from '../lib/rng.js';

const THEMED = { slots_volt77: 'volt77', slots_fruit_bazaar: 'fruit_bazaar', slots_gems: 'gems', slots_cricket: 'cricket', slots_diwali: 'diwali' };
const lantern = SLOTS_MACHINES.slots_lantern;
const volt = SLOTS_MACHINES.slots_volt77;
const diwali = SLOTS_MACHINES.slots_diwali;
const pinned = (stops, free = []) => (k) => (k === 0 ? stops : free[k - 1] ?? stops);

let server;
let base;
before(async () => {
  server = await startServer(['--feed-bot-ms', '0']);
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

const control = (body) => api(base, 'POST', '/__control/slots', { body });
const spin = (p, slug, stake = '10.0000') => api(base, 'POST', `/games/${slug}/bet`, { token: p.accessToken, body: { stake } });
const balanceOf = async (p) => (await api(base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;

describe('slot lines', () => {
  it('pays each line the one highest prize it qualifies for', () => {
    const cases = [
      // machine, symbols on the line, category (null: no prize), key, multiplier
      [lantern, ['SEVEN', 'SEVEN', 'SEVEN'], 'SEVEN', 'seven3', '10.0000'],
      [lantern, ['SEVEN', 'DIYA', 'SEVEN'], 'SEVEN', 'seven3', '10.0000'],
      [lantern, ['DIYA', 'DIYA', 'CHERRY'], 'CHERRY', 'cherry3', '1.0000'],
      [lantern, ['DIYA', 'DIYA', 'DIYA'], 'DIYA', 'w3', '100.0000'],
      // A pure bar triple also makes "any three bars": the triple pays more and is paid alone.
      [lantern, ['BAR3', 'BAR3', 'DIYA'], 'BAR3', 'bar3_3', '6.0000'],
      [lantern, ['BAR1', 'BAR1', 'BAR1'], 'BAR1', 'bar1_3', '2.0000'],
      [lantern, ['BAR1', 'BAR2', 'BAR3'], MIX, 'bars_any', '0.1000'],
      [lantern, ['BAR2', 'DIYA', 'BAR1'], MIX, 'bars_any', '0.1000'],
      [lantern, ['BAR1', 'BAR1', 'CHERRY'], null],
      [lantern, ['SEVEN', 'DIYA', 'CHERRY'], null],
      [lantern, ['', 'SEVEN', 'SEVEN'], null],
      [volt, ['COIL', 'BATTERY', 'SPARK'], MIX, 'mix3', '0.2000'],
      [volt, ['FUSE', 'VOLT', 'FUSE'], 'FUSE', 'fuse3', '1.5000'],
      [volt, ['SEVEN77', 'SEVEN77', 'VOLT'], 'SEVEN77', 'seven77_3', '10.0000'],
      [volt, ['VOLT', 'VOLT', 'VOLT'], 'VOLT', 'w3', '100.0000'],
      // The fuse is no part of the group.
      [volt, ['FUSE', 'COIL', 'SPARK'], null],
      [volt, ['SEVEN', 'SEVEN77', 'SEVEN'], null],
      [diwali, ['DIYA', 'LADDU', 'ROCKET'], MIX, 'mix3', '0.1500'],
      [diwali, ['CRACKER', 'CRACKER', 'CRACKER'], null],
      [diwali, ['CRACKER', 'ROCKET', 'CRACKER'], null],
    ];
    for (const [machine, symbols, category, key, multiplier] of cases) {
      const label = `${machine.slug} ${symbols.join(',')}`;
      const prize = linePrize(machine, symbols);
      assert.equal(prize?.category ?? null, category, label);
      if (category === null) continue;
      const window = symbols.map((s) => [s, s, s]);
      const line = evaluateLines(machine, window).lines[0];
      assert.deepEqual({ key: line.key, multiplier: line.multiplier, symbols: line.symbols }, { key, multiplier, symbols }, label);
    }
  });

  it('reads the window off the strips, wrapping past stop 19', () => {
    assert.deepEqual(windowOf(lantern, [13, 19, 0]), [['DIYA', 'BAR1', 'SEVEN'], ['BAR3', 'CHERRY', 'BAR1'], ['CHERRY', 'BAR1', 'BELL']]);
    assert.deepEqual(windowOf(diwali, [18, 12, 3]), [['CRACKER', 'CHAKRA', 'DIYA'], ['CRACKER', 'ROCKET', 'LADDU'], ['CRACKER', 'DIYA', 'LADDU']]);
  });

  it('adds the lines and the scatter into the spin\'s multiplier', () => {
    const cases = [
      // machine, stops, lines as "line:key", scatter, multiplier
      // Each reel shows BAR2, DIYA, BAR1: the top and bottom triples, the all-diya middle, two mixes.
      [lantern, [12, 12, 12], ['0:w3', '1:bar2_3', '2:bar1_3', '3:bars_any', '4:bars_any'], true, '116.2000'],
      // The diya climbs the window on the rising line, a mix of bars across the middle.
      [lantern, [11, 12, 13], ['0:bars_any', '4:w3'], true, '110.1000'],
      [lantern, [0, 3, 7], ['1:cherry3'], false, '1.0000'],
      [lantern, [0, 2, 4], [], false, '0.0000'],
      [lantern, [0, 1, 2], ['4:bell3'], false, '3.0000'],
      // SPARK, VOLT, FUSE on each reel: the fuse is no group symbol, so the diagonals pay nothing.
      [volt, [12, 12, 12], ['0:w3', '1:spark3', '2:fuse3'], true, '112.5000'],
    ];
    for (const [machine, stops, lines, scatter, multiplier] of cases) {
      const o = slotsOutcome(machine, pinned(stops));
      const label = `${machine.slug} ${stops}`;
      assert.deepEqual(o.lines.map((l) => `${l.line}:${l.key}`), lines, label);
      assert.equal(o.scatter !== null, scatter, label);
      assert.equal(o.multiplier, multiplier, label);
    }
  });

  it('opens Diwali\'s free spins on crackers in the middle of reels 1 and 3 and anywhere on reel 2', () => {
    const cases = [
      // stops (crackers at 3, 7, 12 and 18), triggers
      [[2, 3, 2], true], [[6, 1, 17], true], [[11, 18, 2], true], [[2, 7, 6], true],
      [[3, 3, 2], false], [[2, 3, 3], false], [[2, 4, 2], false], [[1, 3, 2], false], [[2, 3, 12], false],
    ];
    for (const [stops, expected] of cases) assert.equal(triggers(diwali, windowOf(diwali, stops)), expected, String(stops));
    for (const slug of Object.keys(THEMED).filter((s) => s !== 'slots_diwali')) {
      assert.equal(slotsOutcome(SLOTS_MACHINES[slug], pinned([2, 3, 2])).bonus, null, `${slug} has no bonus`);
    }
  });

  it('plays five boosted free spins of line wins only, with no retrigger and no scatter', () => {
    // Every free spin lands a trigger window too; the last shows the rocket on every reel.
    const free = [[2, 3, 2], [2, 3, 2], [2, 3, 2], [2, 3, 2], [12, 12, 12]];
    const o = slotsOutcome(diwali, pinned([2, 3, 2], free));
    assert.equal(o.bonus.triggered, true);
    assert.equal(o.bonus.freeSpins, 5);
    assert.equal(o.bonus.spinMultiplier, '5.0000');
    assert.equal(o.bonus.spins.length, 5, 'no retrigger');
    const last = o.bonus.spins[4];
    assert.deepEqual(last.stops, [12, 12, 12]);
    assert.equal('scatter' in last, false);
    const plain = evaluateLines(diwali, last.window);
    assert.deepEqual(last.lines.map((l) => Number(l.multiplier)), plain.lines.map((l) => 5 * Number(l.multiplier)));
    assert.equal(Number(last.multiplier), (5 * plain.units) / 10000);
    const spins = o.bonus.spins.reduce((s, f) => s + Math.round(Number(f.multiplier) * 10000), 0);
    assert.equal(Math.round(Number(o.bonus.multiplier) * 10000), spins);
    const baseUnits = evaluateLines(diwali, o.window).units;
    assert.equal(Math.round(Number(o.multiplier) * 10000), baseUnits + spins);
  });
});

describe('slot spins', () => {
  it('sends the whole outcome with its fairness record, paying stake x multiplier', async () => {
    const p = await newPlayer(base, 'slotreply');
    for (const slug of SLOTS_SLUGS) {
      const start = Number(await balanceOf(p));
      await control({ slug, stops: [12, 12, 12] });
      const r = await spin(p, slug, '20.0000');
      assert.equal(r.status, 200, `${slug}: ${JSON.stringify(r.body)}`);
      const { outcome } = r.body;
      const expected = slotsOutcome(SLOTS_MACHINES[slug], pinned([12, 12, 12]));
      assert.deepEqual(outcome, expected, slug);
      assert.equal(outcome.machine, THEMED[slug], slug);
      assert.deepEqual(outcome.stops, [12, 12, 12]);
      assert.equal(outcome.window.length, 3);
      for (const line of outcome.lines) assert.deepEqual(Object.keys(line), ['line', 'rows', 'symbols', 'category', 'key', 'multiplier'], slug);
      assert.equal(r.body.multiplier, expected.multiplier);
      assert.equal(Number(r.body.payout), 20 * Number(expected.multiplier), slug);
      assert.equal(r.body.status, Number(expected.multiplier) > 0 ? 'won' : 'lost');
      assert.match(r.body.balance, FOUR_DECIMALS);
      assert.equal(Number(r.body.balance), start - 20 + Number(r.body.payout), slug);
      assert.deepEqual(Object.keys(r.body.fairness).filter((k) => ['seedHash', 'clientSeed', 'nonce', 'algo'].includes(k)).sort(),
        ['algo', 'clientSeed', 'nonce', 'seedHash'], slug);
    }
    // Unpinned spins draw their own stops, one nonce each.
    const a = await spin(p, 'slots_gems');
    const b = await spin(p, 'slots_gems');
    assert.equal(b.body.fairness.nonce, a.body.fairness.nonce + 1);
    for (const o of [a.body.outcome, b.body.outcome]) assert.ok(o.stops.every((s) => Number.isInteger(s) && s >= 0 && s < 20));
  });

  it('names a player\'s winning spin in the wins feed, and lets the bots win at every machine', async () => {
    const p = await newPlayer(base, 'slotfeed');
    await control({ slug: 'slots_volt77', stops: [12, 12, 12] });
    const r = await spin(p, 'slots_volt77');
    const feed = (await api(base, 'GET', '/feed/wins')).body.wins;
    assert.deepEqual(feed[0] && { gameSlug: feed[0].gameSlug, payout: feed[0].payout }, { gameSlug: 'slots_volt77', payout: r.body.payout });
    assert.equal(typeof feed[0].displayName, 'string');
    const games = (await api(base, 'GET', '/games')).body;
    const list = Array.isArray(games) ? games : games.games;
    for (const slug of SLOTS_SLUGS) assert.equal(list.find((g) => g.slug === slug)?.enabled, true, `${slug} is enabled, so the bots play it`);
    const bots = new WinsFeed(new Rng(1), 7);
    for (const slug of SLOTS_SLUGS) {
      const win = bots.botWin([slug]);
      assert.equal(win.gameSlug, slug);
      assert.ok(win.displayName.length > 0);
    }
  });

  it('publishes the most one spin can return, the lantern once and the themed under their titles', async () => {
    const titles = { slots_volt77: 'VOLT 77', slots_fruit_bazaar: 'FRUIT BAZAAR', slots_gems: "RANI'S JEWELS", slots_cricket: 'SUPER OVER SPINS', slots_diwali: 'DIWALI ROCKETS' };
    for (const slug of SLOTS_SLUGS) {
      const machine = SLOTS_MACHINES[slug];
      const { prices } = (await api(base, 'GET', `/games/${slug}/prices`)).body;
      assert.equal(prices.published, true, slug);
      assert.equal(prices.selections.length, 1, slug);
      const [entry] = prices.selections;
      if (titles[slug]) assert.equal(entry.label, titles[slug]);
      // Every spin paid, each free spin landing the best free-spin window: none beats the top,
      // and one reaches it.
      let bestFree = [0, 0, 0];
      let bestFreeUnits = -1;
      for (const stops of everyStops()) {
        const units = evaluateLines(machine, windowOf(machine, stops)).units;
        if (units > bestFreeUnits) [bestFree, bestFreeUnits] = [stops, units];
      }
      let top = 0;
      for (const stops of everyStops()) top = Math.max(top, Number(slotsOutcome(machine, pinned(stops, Array(5).fill(bestFree))).multiplier));
      assert.equal(Number(entry.maxMultiplier), top, slug);
      assert.ok(entry.outcomes.some((o) => o.key === 'w3' && o.multiplier === machine.pays[machine.wild].concat('.0000')), slug);
    }
  });

  it('plays demo spins from the demo purse through the demo routes', async () => {
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    assert.equal(open.status, 201);
    const headers = { 'x-demo-session': open.body.sessionId };
    await control({ slug: 'slots_diwali', stops: [2, 3, 2], freeStops: [[12, 12, 12]] });
    const r = await api(base, 'POST', '/demo/games/slots_diwali/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(r.status, 200, JSON.stringify(r.body));
    assert.equal(r.body.demo, true);
    assert.equal(r.body.outcome.machine, 'diwali');
    assert.equal(r.body.outcome.bonus.triggered, true);
    assert.deepEqual(r.body.outcome.bonus.spins[0].stops, [12, 12, 12]);
    assert.equal(r.body.fairness.seedHash, undefined, 'demo play draws from no player seed');
    const again = await api(base, 'POST', '/demo/games/slots_lantern/bet', { headers, body: { stake: '10.0000' } });
    assert.equal(again.status, 200);
    assert.equal(Number(again.body.balance), Number(r.body.balance) - 10 + Number(again.body.payout));
  });

  it('refuses a stake outside the machine\'s bounds and one the wallet cannot cover, taking nothing', async () => {
    const p = await newPlayer(base, 'slotrefuse');
    const start = await balanceOf(p);
    const nonce = (await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce;
    const cases = [
      // slug, stake, status, error
      ['slots_lantern', '9.9999', 400, 'stake_out_of_range'],
      ['slots_diwali', '5000.0001', 400, 'stake_out_of_range'],
      ['slots_gems', 'ten', 400, 'validation_error'],
    ];
    for (const [slug, stake, status, error] of cases) {
      const r = await spin(p, slug, stake);
      assert.deepEqual([r.status, r.body.error], [status, error], `${slug} ${stake}`);
      if (error === 'stake_out_of_range') assert.deepEqual(r.body.details, { minStake: '10.0000', maxStake: '5000.0000' });
    }
    assert.equal(await balanceOf(p), start);
    const rows = (await api(base, 'GET', '/games')).body;
    const lanternRow = (Array.isArray(rows) ? rows : rows.games).find((g) => g.slug === 'slots_lantern');
    assert.equal(lanternRow.minStake, '10.0000');
    await api(base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', balance: '15.0000' } });
    const poor = await spin(p, 'slots_cricket', '20.0000');
    assert.deepEqual([poor.status, poor.body.error], [402, 'insufficient_funds']);
    assert.equal(await balanceOf(p), '15.0000');
    assert.equal((await api(base, 'GET', '/fairness/seeds', { token: p.accessToken })).body.nonce, nonce, 'no refusal spends a nonce');
  });
});

describe('slot controls', () => {
  it('sends an empty window key or another machine id, paying what the real window paid', async () => {
    const p = await newPlayer(base, 'slotfaults');
    const expected = slotsOutcome(volt, pinned([12, 12, 12]));
    const cases = [
      // control additions, what differs in the outcome
      [{ blank: { reel: 1, row: 2 } }, (o) => o.window[1][2] === '' && o.machine === 'volt77'],
      [{ machine: 'gems' }, (o) => o.machine === 'gems' && o.window[1][2] !== ''],
    ];
    for (const [extra, differs] of cases) {
      const set = await control({ slug: 'slots_volt77', stops: [12, 12, 12], ...extra });
      assert.equal(set.status, 200, JSON.stringify(set.body));
      const r = await spin(p, 'slots_volt77');
      assert.ok(differs(r.body.outcome), JSON.stringify(extra));
      assert.equal(r.body.multiplier, expected.multiplier);
      assert.deepEqual(r.body.outcome.lines, expected.lines);
      // Taken once: the next spin is drawn and whole.
      const next = await spin(p, 'slots_volt77');
      assert.equal(next.body.outcome.machine, 'volt77');
      assert.ok(next.body.outcome.window.flat().every((k) => k !== ''));
    }
  });

  it('plays a Diwali trigger with no free spins when told to', async () => {
    const p = await newPlayer(base, 'slotzero');
    await control({ slug: 'slots_diwali', stops: [2, 3, 2], bonusSpins: 0 });
    const r = await spin(p, 'slots_diwali');
    const { bonus } = r.body.outcome;
    assert.deepEqual({ triggered: bonus.triggered, freeSpins: bonus.freeSpins, spins: bonus.spins, multiplier: bonus.multiplier },
      { triggered: true, freeSpins: 0, spins: [], multiplier: '0.0000' });
    // The spin pays its own lines alone.
    assert.equal(r.body.multiplier, slotsOutcome(diwali, pinned([2, 3, 2]), { freeSpins: 0 }).multiplier);
    assert.deepEqual(r.body.outcome.lines, evaluateLines(diwali, windowOf(diwali, [2, 3, 2])).lines);
  });

  it('holds the next spin\'s reply and fails balance reads on demand', async () => {
    const p = await newPlayer(base, 'slothold');
    const open = await api(base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const ways = [
      // demo, place the spin, read the balance
      [false, () => spin(p, 'slots_lantern'), async () => balanceOf(p)],
      [true, () => api(base, 'POST', '/demo/games/slots_lantern/bet', { headers, body: { stake: '10.0000' } }),
        async () => (await api(base, 'GET', '/demo/session', { headers })).body.credits.demoCredits],
    ];
    for (const [demo, place, read] of ways) {
      const start = await read();
      const held = await control({ slug: 'slots_lantern', stops: [0, 1, 2], holdMs: 2500, demo });
      assert.deepEqual(held.body, { slug: 'slots_lantern', next: { stops: [0, 1, 2] }, holdMs: 2500 });
      const pending = place();
      // While the reply is held the bet has not been taken: the balance still reads as before.
      assert.equal(await read(), start, `demo ${demo}`);
      const r = await pending;
      assert.equal(r.status, 200);
      assert.deepEqual(r.body.outcome.stops, [0, 1, 2]);
      assert.equal(Number(await read()), Number(start) - 10 + Number(r.body.payout), `demo ${demo}`);
    }
    const cases = [
      // control, the read that fails
      [{ failBalance: 2 }, () => api(base, 'GET', '/wallet/balance', { token: p.accessToken })],
      [{ failBalance: 2, demo: true }, () => api(base, 'GET', '/demo/session', { headers: { 'x-demo-session': open.body.sessionId } })],
    ];
    for (const [body, read] of cases) {
      assert.equal((await control(body)).status, 200);
      const reads = [];
      for (let i = 0; i < 3; i++) reads.push((await read()).status);
      assert.deepEqual(reads, [503, 503, 200], JSON.stringify(body));
    }
  });

  it('refuses a script it cannot play and clears one on demand', async () => {
    const cases = [
      // body, the field named
      [{ slug: 'slots_nowhere', stops: [0, 0, 0] }, 'slug'],
      [{ slug: 'old_slots' }, 'slug'],
      [{ slug: 'slots_gems', stops: [0, 0, 20] }, 'stops'],
      [{ slug: 'slots_gems', stops: [0, 0] }, 'stops'],
      [{ slug: 'slots_gems', blank: { reel: 3, row: 0 } }, 'blank'],
      [{ slug: 'slots_lantern', bonusSpins: 0 }, 'bonusSpins'],
      [{ slug: 'slots_diwali', bonusSpins: 6 }, 'bonusSpins'],
      [{ slug: 'slots_volt77', freeStops: [[0, 0, 0]] }, 'freeStops'],
      [{ slug: 'slots_cricket', machine: 7 }, 'machine'],
      [{ slug: 'slots_cricket', holdMs: 0 }, 'holdMs'],
      [{ failBalance: 0 }, 'failBalance'],
    ];
    for (const [body, field] of cases) {
      const r = await control(body);
      assert.equal(r.status, 400, JSON.stringify(body));
      assert.ok(Object.hasOwn(r.body.issues.fieldErrors, field), `${JSON.stringify(body)}: ${JSON.stringify(r.body)}`);
    }
    await control({ slug: 'slots_cricket', stops: [13, 13, 13] });
    assert.deepEqual((await control({ slug: 'slots_cricket', clear: true })).body, { slug: 'slots_cricket', next: null });
    const p = await newPlayer(base, 'slotclear');
    // Eight draws all landing the same pinned stops would be a one-in-a-billion coincidence.
    const seen = [];
    for (let i = 0; i < 8; i++) seen.push((await spin(p, 'slots_cricket')).body.outcome.stops.join());
    assert.notDeepEqual(seen, Array(8).fill('13,13,13'));
  });
});
