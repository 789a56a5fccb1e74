// The four game shows: the rims and boards, what every bet pays on a drawn outcome (the bonus
// rounds with and without a pick, Dream Catcher's chain, Colour Prediction's shared colours),
// the scripts the controls take, and whole rounds over "/rt": a scripted landing with its bonus
// announced at the lock and its pick window, picks acknowledged and replaced, the bet read's
// pick view, settlement on the pick, the refusals with their ceilings, a pick answer held into
// the next round, the link dropped mid-landing, and the bots' big wins in the wins feed.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import * as crazyTime from '../lib/games/crazytime.js';
import * as neonTime from '../lib/games/neontime.js';
import * as dreamCatcher from '../lib/games/dreamcatcher.js';
import * as colorPrediction from '../lib/games/colorprediction.js';
import { RoundGame } from '../lib/games/rounds.js';
import { Catalogue } from '../lib/games/catalogue.js';
import { parseOptions } from '../lib/options.js';
import { State } from '../lib/state.js';
import { Rng } from '../lib/rng.js';
import { CASH_HUNT_TARGETS, CRAZY_TIME_WHEEL, FLAPPER_OFFSETS, colourPredictionDeal } from '../public/fair/shows.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

const SHOWS = ['crazy_time', 'neon_time', 'dream_catcher', 'color_prediction'];
const BOUND_MS = 8000;

const count = (rim) => rim.reduce((m, k) => ({ ...m, [k]: (m[k] ?? 0) + 1 }), {});

describe('game-show rims and boards', () => {
  it('lays every rim out with as many segments a key as its board has', () => {
    assert.deepEqual(count(crazyTime.RIM), { n1: 21, n2: 13, n5: 7, n10: 4, coin_flip: 4, pachinko: 2, cash_hunt: 2, crazy_time: 1 });
    assert.deepEqual(count(neonTime.RIM), { n1: 20, n2: 15, n5: 10, n10: 6, bazaar_dash: 4, duel: 3, vault: 2 });
    assert.deepEqual(count(dreamCatcher.RIM), { n1: 23, n2: 15, n5: 7, n10: 4, n20: 2, n40: 1, x2: 1, x7: 1 });
    // The segments the screens check their own tables against.
    assert.deepEqual([crazyTime.RIM[53], neonTime.RIM[59], dreamCatcher.RIM[0], dreamCatcher.RIM[28]], ['n1', 'n5', 'x7', 'x2']);
    assert.deepEqual(crazyTime.RIM.slice(0, 10), ['n1', 'n1', 'n2', 'n1', 'n5', 'n1', 'n2', 'coin_flip', 'n10', 'n1']);
  });

  it('takes each board\'s keys and refuses anything else as invalid_selection', () => {
    const rows = [
      [crazyTime, crazyTime.KEYS, ['N1', 'x2', 'bazaar_dash', { position: 'n1' }, null]],
      [neonTime, neonTime.KEYS, ['coin_flip', 'n20', '']],
      [dreamCatcher, dreamCatcher.KEYS, ['x2', 'x7', 'n3', 1]],
      [colorPrediction, colorPrediction.KEYS, ['Green', 'number_10', 'blue', 5]],
    ];
    for (const [rules, good, bad] of rows) {
      for (const key of good) assert.equal(rules.readSelection(key), key);
      for (const b of bad) assert.throws(() => rules.readSelection(b), (e) => e.code === 'invalid_selection', `${rules.SLUG} ${JSON.stringify(b)}`);
    }
    assert.equal(colorPrediction.KEYS.length, 15);
  });
});

describe('game-show payouts', () => {
  const hunt = { type: 'cash_hunt', defaultIndex: 2, targets: CASH_HUNT_TARGETS.map((_, i) => 10 + i) };
  const ct = (landed, bonus = null) => ({ position: crazyTime.RIM.indexOf(landed), landed, bonus });
  const wheel = { type: 'crazy_time', offset: 5, flappers: { green: 20, blue: 75, yellow: 150 } };
  const stalls = { type: 'bazaar_dash', defaultIndex: 9, stalls: Array.from({ length: 100 }, (_, i) => 5 + i) };
  const nt = (landed, bonus = null) => ({ position: neonTime.RIM.indexOf(landed), landed, bonus });
  const dc = (segments, applied, chain) => ({ positions: [], segments, number: segments.at(-1), applied, chain });
  const cp = (digit) => colourPredictionDeal(() => (digit + 0.5) / 10);
  const ROWS = [
    { why: 'a number on its landing', rules: crazyTime, sel: 'n10', o: ct('n10'), pays: 1300 },
    { why: 'a number off it', rules: crazyTime, sel: 'n5', o: ct('n10'), pays: 0 },
    { why: 'a bonus bet on a number landing', rules: crazyTime, sel: 'pachinko', o: ct('n1'), pays: 0 },
    { why: 'the coin\'s side', rules: crazyTime, sel: 'coin_flip', o: ct('coin_flip', { type: 'coin_flip', side: 'blue', red: 5, blue: 25, multiplier: 25 }), pays: 2500 },
    { why: 'the pachinko slot', rules: crazyTime, sel: 'pachinko', o: ct('pachinko', { type: 'pachinko', slot: 41, multiplier: 50 }), pays: 5000 },
    { why: 'cash hunt with no pick: the assigned target', rules: crazyTime, sel: 'cash_hunt', o: ct('cash_hunt', hunt), pays: 1200 },
    { why: 'cash hunt on the picked target', rules: crazyTime, sel: { position: 'cash_hunt', pick: { kind: 'index', index: 7 } }, o: ct('cash_hunt', hunt), pays: 1700 },
    { why: 'crazy time with no pick: green', rules: crazyTime, sel: 'crazy_time', o: ct('crazy_time', wheel), pays: 2000 },
    { why: 'crazy time on the yellow flapper', rules: crazyTime, sel: { position: 'crazy_time', pick: { kind: 'flapper', flapper: 'yellow' } }, o: ct('crazy_time', wheel), pays: 15000 },
    { why: 'the duel\'s chosen fighter', rules: neonTime, sel: 'duel', o: nt('duel', { type: 'duel', side: 'left', left: 30, right: 8, multiplier: 30 }), pays: 3000 },
    { why: 'the vault\'s slot', rules: neonTime, sel: 'vault', o: nt('vault', { type: 'vault', slot: 0, multiplier: 10 }), pays: 1000 },
    { why: 'the picked stall', rules: neonTime, sel: { position: 'bazaar_dash', pick: { kind: 'index', index: 41 } }, o: nt('bazaar_dash', stalls), pays: 4600 },
    { why: 'the assigned stall', rules: neonTime, sel: 'bazaar_dash', o: nt('bazaar_dash', stalls), pays: 1400 },
    { why: 'a Neon Time number', rules: neonTime, sel: 'n2', o: nt('n2'), pays: 385 },
    { why: 'a number at its odds, no chain', rules: dreamCatcher, sel: 'n1', o: dc(['n1'], [], 1), pays: 200 },
    { why: 'the chain x2 then x7 on the 10: 1 + 10 x 14', rules: dreamCatcher, sel: 'n10', o: dc(['x2', 'x7', 'n10'], ['x2', 'x7'], 14), pays: 14100 },
    { why: 'another number on a chained spin', rules: dreamCatcher, sel: 'n5', o: dc(['x2', 'n10'], ['x2'], 2), pays: 0 },
    { why: 'green on 3', rules: colorPrediction, sel: 'green', o: cp(3), pays: 200 },
    { why: 'green on 5, shared with violet', rules: colorPrediction, sel: 'green', o: cp(5), pays: 150 },
    { why: 'red on 0, shared with violet', rules: colorPrediction, sel: 'red', o: cp(0), pays: 150 },
    { why: 'red on 5', rules: colorPrediction, sel: 'red', o: cp(5), pays: 0 },
    { why: 'violet on 0', rules: colorPrediction, sel: 'violet', o: cp(0), pays: 475 },
    { why: 'violet on 4', rules: colorPrediction, sel: 'violet', o: cp(4), pays: 0 },
    { why: 'small on 4', rules: colorPrediction, sel: 'small', o: cp(4), pays: 190 },
    { why: 'big on 4', rules: colorPrediction, sel: 'big', o: cp(4), pays: 0 },
    { why: 'the drawn digit', rules: colorPrediction, sel: 'number_7', o: cp(7), pays: 950 },
  ];
  for (const row of ROWS) {
    it(`pays ${row.why}`, () => assert.equal(row.rules.paysOf(row.sel, row.o), row.pays));
  }

  it('reads each flapper at its fixed offset on the one spin of the bonus wheel', () => {
    const o = crazyTime.readScriptedLanding({ landed: 'crazy_time', bonus: { offset: 60 } }).deal(() => 0.5);
    for (const [flapper, off] of Object.entries(FLAPPER_OFFSETS)) assert.equal(o.bonus.flappers[flapper], CRAZY_TIME_WHEEL[(60 + off) % 64]);
  });
});

describe('game-show scripts', () => {
  it('reads the landings a test may pin and refuses the rest', () => {
    const good = [
      [crazyTime, { landed: 'cash_hunt', bonus: { defaultIndex: 107 } }, 14],
      [crazyTime, { position: 41, landed: 'cash_hunt' }, 41],
      [neonTime, { landed: 'duel', bonus: { side: 'right', right: 80 } }, 10],
    ];
    for (const [rules, script, position] of good) assert.equal(rules.readScriptedLanding(script).script.position, position, JSON.stringify(script));
    const bad = [
      [crazyTime, { landed: 'x2' }, 'a key off the rim'],
      [crazyTime, { position: 0, landed: 'cash_hunt' }, 'a position and a key that disagree'],
      [crazyTime, { position: 54 }, 'past the rim'],
      [crazyTime, { landed: 'n1', bonus: { slot: 3 } }, 'bonus details on a number'],
      [crazyTime, { landed: 'pachinko', bonus: { slot: 100 } }, 'a slot off the board'],
      [crazyTime, { landed: 'cash_hunt', bonus: { targets: [1, 2, 3] } }, 'a short list of targets'],
      [crazyTime, { landed: 'coin_flip', bonus: { side: 'green' } }, 'a side the coin has not'],
      [neonTime, { landed: 'vault', bonus: { offset: 3 } }, 'a detail the vault has not'],
      [dreamCatcher, { segments: ['n10', 'x2'] }, 'a multiplier after the number'],
      [dreamCatcher, { segments: ['x2'] }, 'no number'],
      [dreamCatcher, { segments: [] }, 'no spin'],
      [colorPrediction, { digit: 10 }, 'a digit past 9'],
    ];
    for (const [rules, script, why] of bad) assert.equal(rules.readScriptedLanding(script), null, why);
    const chain = dreamCatcher.readScriptedLanding({ segments: ['x7', 28, 'x7', 'n40'] }).deal();
    assert.deepEqual(chain, { positions: [0, 28, 0, 27], segments: ['x7', 'x2', 'x7', 'n40'], number: 'n40', applied: ['x7', 'x2'], chain: 14 });
  });
});

// The client learns a ceiling from a refusal: the last positive number in its text.
const ceilingAsReadIn = (text) => {
  let last = 0;
  for (const run of text.match(/[0-9][0-9.]*/g) ?? []) {
    const v = Number(run.replace(/\.+$/, ''));
    if (v > 0) last = v;
  }
  return last;
};

describe('game-show rounds', () => {
  let server;
  before(async () => {
    server = await startServer(['--round-slugs', SHOWS.join(','), '--start-balance', '200000.0000', '--card-bots', '0', '--feed-bot-ms', '0',
      '--open-ms', '1200', '--locked-ms', '1500', '--drawn-ms', '300', '--settled-ms', '100']);
  });
  after(() => server.stop());

  /** A player watching one show, with helpers for its next open round. */
  async function table(slug, name) {
    const player = await newPlayer(server.base, name);
    const s = connect(server.base, '/rt', player.accessToken);
    await connected(s);
    assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug })).ok, true);
    const control = (body) => api(server.base, 'POST', `/__control/${slug.replace('_', '-')}`, { body });
    const bet = (selection, stake, roundId) => api(server.base, 'POST', `/games/${slug}/bet`, { token: player.accessToken, body: { stake, selection, roundId } });
    const pick = (betId, action) => s.timeout(2000).emitWithAck('round.action', { gameSlug: slug, betId, action });
    const read = async (betId) => (await api(server.base, 'GET', `/games/${slug}/bets/${betId}`, { token: player.accessToken })).body;
    const next = (event, roundId, accept = () => true) => nextEvent(s, event, BOUND_MS, (e) => e.gameSlug === slug && (roundId === undefined || e.roundId === roundId) && accept(e));
    return { player, s, control, bet, pick, read, next };
  }

  it('announces a scripted cash hunt at the lock, records and replaces a pick and pays the picked target', async () => {
    const t = await table('crazy_time', 'cthunt');
    const open = await t.next('round.open');
    const [drawnP, mineP] = [t.next('round.drawn', open.roundId), t.next('round.settled', open.roundId, (e) => Array.isArray(e.bets))];
    const targets = CASH_HUNT_TARGETS.map((_, i) => 1 + i);
    const set = await t.control({ nextLanding: { landed: 'cash_hunt', bonus: { defaultIndex: 4, targets } } });
    assert.deepEqual(set.body.nextLanding, { position: 14, landed: 'cash_hunt', bonus: { defaultIndex: 4, targets } });
    const picked = await t.bet('cash_hunt', '10.0000', open.roundId);
    const idle = await t.bet('cash_hunt', '10.0000', open.roundId);
    const number = await t.bet('n1', '10.0000', open.roundId);
    assert.equal(picked.status, 200, JSON.stringify(picked.body));
    assert.deepEqual((await t.pick(picked.body.betId, { type: 'pick', index: 3 })).error, 'validation_error', 'no window before the lock');

    // The announcement follows the lock at once: both are listened for before either comes.
    const [locked, bonus] = await Promise.all([t.next('round.locked', open.roundId), t.next('round.bonus', open.roundId)]);
    assert.deepEqual(Object.keys(bonus).sort(), ['at', 'bonus', 'gameSlug', 'pick', 'roundId']);
    assert.equal(bonus.bonus, 'cash_hunt');
    assert.deepEqual({ ...bonus.pick, opensAt: undefined, closesAt: undefined, closesInMs: undefined }, { kind: 'index', targets: 108, opensAt: undefined, closesAt: undefined, closesInMs: undefined });
    assert.equal(bonus.pick.closesAt, locked.drawsAt, 'the window runs until the draw');
    assert.ok(bonus.pick.closesInMs > 0);

    const first = await t.pick(picked.body.betId, { type: 'pick', index: 7 });
    assert.deepEqual({ ...first, at: undefined }, {
      ok: true, betId: picked.body.betId, roundId: open.roundId, gameSlug: 'crazy_time', bonus: 'cash_hunt',
      pick: { kind: 'index', index: 7 }, replacedEarlierPick: false, at: undefined,
    });
    const second = await t.pick(picked.body.betId, { type: 'pick', index: 9 });
    assert.equal(second.replacedEarlierPick, true);
    const refusals = [
      [picked.body.betId, { type: 'pick', index: 108 }, 'invalid_selection', 'a target past the grid'],
      [picked.body.betId, { type: 'pick', flapper: 'green' }, 'invalid_selection', 'a flapper on a target window'],
      [picked.body.betId, { type: 'cashout' }, 'validation_error', 'an action that is no pick'],
      [number.body.betId, { type: 'pick', index: 1 }, 'validation_error', 'a bet with no pick'],
      [999999, { type: 'pick', index: 1 }, 'not_found', 'no such bet'],
    ];
    for (const [betId, action, code, why] of refusals) assert.equal((await t.pick(betId, action)).error, code, why);

    const view = await t.read(picked.body.betId);
    assert.deepEqual({ ...view.pick, closesInMs: undefined }, {
      betId: picked.body.betId, roundId: open.roundId, bonus: 'cash_hunt', kind: 'index', targets: 108,
      opensAt: bonus.pick.opensAt, closesAt: bonus.pick.closesAt, closesInMs: undefined, pick: { kind: 'index', index: 9 },
    });
    assert.equal((await t.read(idle.body.betId)).pick.pick, null, 'a bet that made no pick');
    assert.equal((await t.read(number.body.betId)).pick, null, 'a bet whose bonus is not in play');

    // A late subscriber in the locked phase gets the announcement, its window counted now.
    const late = connect(server.base, '/rt', t.player.accessToken);
    await connected(late);
    const snapshot = await late.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'crazy_time' });
    assert.equal(snapshot.round.phase, 'locked');
    assert.equal(snapshot.bonus.bonus, 'cash_hunt');
    assert.ok(snapshot.bonus.pick.closesInMs <= bonus.pick.closesInMs);
    late.close();

    const drawn = await drawnP;
    assert.deepEqual(drawn.outcome, { position: 14, landed: 'cash_hunt', bonus: { type: 'cash_hunt', defaultIndex: 4, targets } });
    assert.equal((await t.pick(picked.body.betId, { type: 'pick', index: 1 })).error, 'validation_error', 'the window closed at the draw');
    const mine = await mineP;
    const byId = Object.fromEntries(mine.bets.map((b) => [b.betId, b]));
    // Target 9 holds 10 and the assigned target 4 holds 5 (the scripted list counts from 1).
    assert.deepEqual(byId[picked.body.betId], { betId: picked.body.betId, stake: '10.0000', selection: { position: 'cash_hunt', pick: { kind: 'index', index: 9 } }, multiplier: '10.0000', payout: '100.0000', won: true });
    assert.deepEqual(byId[idle.body.betId].selection, { position: 'cash_hunt', pick: { kind: 'index', index: 4, assigned: true } });
    assert.equal(byId[idle.body.betId].payout, '50.0000');
    assert.deepEqual([byId[number.body.betId].selection, byId[number.body.betId].won], ['n1', false]);
    assert.equal(mine.balance, (200000 - 30 + 150).toFixed(4));
    const history = (await api(server.base, 'GET', '/games/crazy_time/history', { token: t.player.accessToken })).body.bets;
    const row = history.find((b) => b.betId === picked.body.betId);
    assert.deepEqual([row.status, row.roundId, row.payout, row.outcome], ['won', open.roundId, '100.0000', drawn.outcome]);
    t.s.close();
  });

  it('takes a flapper from the offered three and pays the segment it reads', async () => {
    const t = await table('crazy_time', 'ctflap');
    const open = await t.next('round.open');
    const [bonusP, mineP] = [t.next('round.bonus', open.roundId), t.next('round.settled', open.roundId, (e) => Array.isArray(e.bets))];
    await t.control({ nextLanding: { landed: 'crazy_time', bonus: { offset: 0 } } });
    const b = await t.bet('crazy_time', '20.0000', open.roundId);
    const bonus = await bonusP;
    assert.deepEqual([bonus.pick.kind, bonus.pick.targets, bonus.pick.options], ['flapper', 3, ['green', 'blue', 'yellow']]);
    assert.equal((await t.pick(b.body.betId, { type: 'pick', flapper: 'red' })).error, 'invalid_selection');
    assert.equal((await t.pick(b.body.betId, { type: 'pick', index: 0 })).error, 'invalid_selection');
    const ack = await t.pick(b.body.betId, { type: 'pick', flapper: 'blue' });
    assert.deepEqual(ack.pick, { kind: 'flapper', flapper: 'blue' });
    const mine = await mineP;
    assert.equal(mine.bets[0].multiplier, `${CRAZY_TIME_WHEEL[FLAPPER_OFFSETS.blue]}.0000`);
    assert.deepEqual(mine.bets[0].selection, { position: 'crazy_time', pick: { kind: 'flapper', flapper: 'blue' } });
    t.s.close();
  });

  it('announces a bonus that asks no pick without a window, and a plain landing with no bonus event', async () => {
    const t = await table('neon_time', 'ntduel');
    const open = await t.next('round.open');
    const [bonusP, drawnP, mineP] = [t.next('round.bonus', open.roundId), t.next('round.drawn', open.roundId),
      t.next('round.settled', open.roundId, (e) => Array.isArray(e.bets))];
    await t.control({ nextLanding: { landed: 'duel', bonus: { side: 'right', left: 8, right: 50 } } });
    const b = await t.bet('duel', '10.0000', open.roundId);
    const bonus = await bonusP;
    assert.equal(bonus.bonus, 'duel');
    assert.equal('pick' in bonus, false);
    assert.equal((await t.pick(b.body.betId, { type: 'pick', index: 0 })).error, 'validation_error', 'the duel has no pick');
    const drawn = await drawnP;
    assert.deepEqual(drawn.outcome.bonus, { type: 'duel', side: 'right', left: 8, right: 50, multiplier: 50 });
    const mine = await mineP;
    assert.deepEqual([mine.bets[0].selection, mine.bets[0].payout], ['duel', '500.0000']);

    let announced = false;
    const listen = (e) => { if (e.gameSlug === 'neon_time') announced = true; };
    const plain = await t.next('round.open');
    const plainDrawnP = t.next('round.drawn', plain.roundId);
    await t.control({ nextLanding: { position: 1 } });
    t.s.on('round.bonus', listen);
    const plainDrawn = await plainDrawnP;
    t.s.off('round.bonus', listen);
    assert.deepEqual(plainDrawn.outcome, { position: 1, landed: 'n1', bonus: null });
    assert.equal(announced, false);
    t.s.close();
  });

  it('holds a stall pick\'s answer into the next round while the pick takes effect at once', async () => {
    const t = await table('neon_time', 'nthold');
    const open = await t.next('round.open');
    const [bonusP, mineP] = [t.next('round.bonus', open.roundId), t.next('round.settled', open.roundId, (e) => Array.isArray(e.bets))];
    await t.control({ nextLanding: { landed: 'bazaar_dash' } });
    const b = await t.bet('bazaar_dash', '10.0000', open.roundId);
    const bonus = await bonusP;
    assert.deepEqual([bonus.pick.kind, bonus.pick.targets], ['index', 100]);
    const held = await t.control({ holdPickAck: true });
    assert.equal(held.body.holdPickAck, true);
    const nextOpen = t.next('round.open', undefined, (e) => e.roundId > open.roundId);
    let openedFirst = false;
    nextOpen.then(() => { openedFirst = true; });
    const answer = t.s.timeout(BOUND_MS).emitWithAck('round.action', { gameSlug: 'neon_time', betId: b.body.betId, action: { type: 'pick', index: 41 } });
    // Settled on the pick while its answer still waits: the pick took effect before the draw.
    const mine = await mineP;
    assert.deepEqual(mine.bets[0].selection, { position: 'bazaar_dash', pick: { kind: 'index', index: 41 } });
    assert.equal(openedFirst, false);
    const ack = await answer;
    assert.equal(openedFirst, true, 'the answer came after the next round opened');
    assert.deepEqual([ack.ok, ack.roundId, ack.pick.index], [true, open.roundId, 41]);
    assert.equal((await t.control({})).body.holdPickAck, false, 'taken once');
    t.s.close();
  });

  it('drops the link just after the landing went out, before the settlement', async () => {
    const t = await table('dream_catcher', 'dcdrop');
    const open = await t.next('round.open');
    const settled = [];
    t.s.on('round.settled', (e) => settled.push(e));
    const gone = new Promise((resolve) => t.s.once('disconnect', resolve));
    const drawn = t.next('round.drawn', open.roundId);
    const armed = await t.control({ dropMidLanding: true });
    assert.equal(armed.body.dropArmed, 'close');
    await drawn;
    await gone;
    assert.deepEqual(settled.filter((e) => e.roundId === open.roundId), []);
  });

  it('replays a scripted chain, pays it and holds the long numbers to their ceilings, the ceiling last', async () => {
    const t = await table('dream_catcher', 'dcchain');
    const open = await t.next('round.open');
    const [drawnP, mineP] = [t.next('round.drawn', open.roundId), t.next('round.settled', open.roundId, (e) => Array.isArray(e.bets))];
    await t.control({ nextLanding: { segments: ['x2', 'x7', 'n10'] } });
    const ten = await t.bet('n10', '10.0000', open.roundId);
    const one = await t.bet('n1', '10.0000', open.roundId);
    assert.deepEqual([ten.status, one.status], [200, 200]);
    const balance = async () => (await api(server.base, 'GET', '/wallet/balance', { token: t.player.accessToken })).body.balance;
    const before = await balance();
    const refusals = [
      ['n40', '1000.0100', 1000, 'The 40 takes at most 1000.00 a bet.'],
      ['n20', '2500.0100', 2500, 'The 20 takes at most 2500.00 a bet.'],
      ['n1', '5000.0100', 5000, 'This table takes stakes from 10.00 to 5000.00.'],
      ['n1', '9.9900', 5000, 'This table takes stakes from 10.00 to 5000.00.'],
    ];
    for (const [selection, stake, ceiling, message] of refusals) {
      const r = await t.bet(selection, stake, open.roundId);
      assert.deepEqual([r.status, r.body.error, r.body.message], [400, 'stake_out_of_range', message]);
      assert.equal(ceilingAsReadIn(r.body.message), ceiling);
    }
    assert.equal(await balance(), before, 'a refusal takes nothing');
    assert.equal((await t.bet('n40', '1000.0000', open.roundId)).status, 200, 'at the ceiling a bet stands');
    const drawn = await drawnP;
    assert.deepEqual(drawn.outcome, { positions: [28, 0, 7], segments: ['x2', 'x7', 'n10'], number: 'n10', applied: ['x2', 'x7'], chain: 14 });
    const mine = await mineP;
    const pays = Object.fromEntries(mine.bets.map((b) => [b.selection, [b.multiplier, b.payout]]));
    assert.deepEqual(pays, { n10: ['141.0000', '1410.0000'], n1: ['0.0000', '0.0000'], n40: ['0.0000', '0.0000'] });
    t.s.close();
  });

  it('settles a scripted digit on every bet the board takes, caps a round and publishes its proof', async () => {
    const t = await table('color_prediction', 'cpround');
    const open = await t.next('round.open');
    assert.deepEqual([open.minStake, open.maxStake], ['10.0000', '10000.0000']);
    const [drawnP, mineP] = [t.next('round.drawn', open.roundId), t.next('round.settled', open.roundId, (e) => Array.isArray(e.bets))];
    await t.control({ nextLanding: { digit: 5 } });
    for (const key of colorPrediction.KEYS) assert.equal((await t.bet(key, '100.0000', open.roundId)).status, 200, key);
    // 1500 staked so far: the cap counts every bet of the round together.
    for (let i = 0; i < 14; i++) assert.equal((await t.bet('big', '10000.0000', open.roundId)).status, 200);
    const over = await t.bet('small', '8500.0100', open.roundId);
    assert.deepEqual([over.status, over.body.error, over.body.message], [400, 'stake_out_of_range', 'One round takes at most 150000.00 across all bets.']);
    assert.equal((await t.bet('small', '8500.0000', open.roundId)).status, 200, 'exactly the cap passes');
    const drawn = await drawnP;
    assert.deepEqual(drawn.outcome, { digit: 5, colors: ['green', 'violet'], size: 'big' });
    const mine = await mineP;
    const paid = Object.fromEntries(mine.bets.filter((b) => b.stake === '100.0000').map((b) => [b.selection, b.multiplier]));
    assert.deepEqual(paid, {
      green: '1.5000', violet: '4.7500', red: '0.0000', small: '0.0000', big: '1.9000',
      ...Object.fromEntries(colorPrediction.DIGIT_KEYS.map((k) => [k, k === 'number_5' ? '9.5000' : '0.0000'])),
    });
    const proof = (await api(server.base, 'GET', `/games/color_prediction/rounds/${open.roundId}/fairness`)).body;
    assert.deepEqual(Object.keys(proof).sort(), ['algo', 'chainId', 'chainIndex', 'commitment', 'context', 'gameSlug', 'roundId', 'serverSeed', 'seedHash'].sort());
    assert.deepEqual([proof.roundId, proof.gameSlug, proof.algo, proof.context], [open.roundId, 'color_prediction', 'hmac-v1', `color_prediction:${open.roundId}`]);
    assert.equal(proof.seedHash, open.fairness.seedHash);
    t.s.close();
  });

  it('deals an unscripted round from its seed, and refuses a script it cannot read', async () => {
    const t = await table('color_prediction', 'cpseed');
    const bad = await t.control({ nextLanding: { digit: 'seven' } });
    assert.deepEqual([bad.status, bad.body.error], [400, 'validation_error']);
    assert.equal((await t.control({ holdPickAck: 'yes' })).status, 400);
    assert.equal((await t.control({ dropMidLanding: 'later' })).status, 400);
    const open = await t.next('round.open');
    const [drawnP, settledP] = [t.next('round.drawn', open.roundId), t.next('round.settled', open.roundId)];
    const drawn = await drawnP;
    await settledP;
    const proof = (await api(server.base, 'GET', `/games/color_prediction/rounds/${open.roundId}/fairness`)).body;
    assert.deepEqual(colorPrediction.dealOf(open.roundId, proof.serverSeed), drawn.outcome);
    t.s.close();
  });

  it('takes a practice bet\'s pick through the demo action and settles the practice bet on it', async () => {
    const open = await api(server.base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const watcher = connect(server.base, '/rt');
    await connected(watcher);
    await watcher.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'neon_time' });
    const round = await nextEvent(watcher, 'round.open', BOUND_MS, (e) => e.gameSlug === 'neon_time');
    const [bonusP, settledP] = [nextEvent(watcher, 'round.bonus', BOUND_MS, (e) => e.roundId === round.roundId),
      nextEvent(watcher, 'round.settled', BOUND_MS, (e) => e.roundId === round.roundId)];
    await api(server.base, 'POST', '/__control/neon-time', { body: { nextLanding: { landed: 'bazaar_dash', bonus: { stalls: Array(100).fill(7) } } } });
    const bet = await api(server.base, 'POST', '/demo/games/neon_time/bet', { headers, body: { stake: '10.0000', selection: 'bazaar_dash', roundId: round.roundId } });
    assert.equal(bet.status, 200, JSON.stringify(bet.body));
    const act = (action) => api(server.base, 'POST', '/demo/games/neon_time/action', { headers, body: { betId: bet.body.betId, action } });
    assert.equal((await act({ type: 'pick', index: 2 })).body.error, 'validation_error', 'no window before the lock');
    await bonusP;
    const picked = await act({ type: 'pick', index: 2 });
    assert.equal(picked.status, 200, JSON.stringify(picked.body));
    assert.deepEqual([picked.body.demo, picked.body.action.pick, picked.body.action.replacedEarlierPick], [true, { kind: 'index', index: 2 }, false]);
    const read = await api(server.base, 'GET', `/demo/games/neon_time/bets/${bet.body.betId}`, { headers });
    assert.deepEqual(read.body.pick.pick, { kind: 'index', index: 2 });
    await settledP;
    const row = (await api(server.base, 'GET', '/demo/bets', { headers })).body.bets.find((b) => b.betId === bet.body.betId);
    assert.deepEqual([row.status, row.payout, row.selection], ['won', '70.0000', { position: 'bazaar_dash', pick: { kind: 'index', index: 2 } }]);
    watcher.close();
  });

  it('publishes every show\'s prices and lists the four games open', async () => {
    const games = (await api(server.base, 'GET', '/games')).body.games;
    for (const slug of SHOWS) {
      const row = games.find((g) => g.slug === slug);
      assert.deepEqual([row.kind, row.enabled, row.live, row.minStake], ['round', true, true, '10.0000'], slug);
      const prices = (await api(server.base, 'GET', `/games/${slug}/prices`)).body.prices;
      assert.equal(prices.published, true, slug);
    }
    const ct = (await api(server.base, 'GET', '/games/crazy_time/prices')).body.prices.selections;
    assert.deepEqual(ct.map((x) => [x.label, x.maxMultiplier]).slice(0, 5), [['n1', '2.5000'], ['n2', '4.0000'], ['n5', '7.5000'], ['n10', '13.0000'], ['coin_flip', '40.0000']]);
    const dc = (await api(server.base, 'GET', '/games/dream_catcher/prices')).body.prices.selections;
    assert.deepEqual(dc.find((x) => x.label === 'n40').outcomes, [{ key: 'n40', multiplier: '41.0000' }, { key: 'n40_x49', multiplier: '1961.0000' }]);
  });
});

describe('game-show bots', () => {
  it('put a bot\'s big win in the wins feed and leave a small one out', () => {
    const options = parseOptions(['--round-slugs', 'color_prediction']);
    const wins = [];
    const game = new RoundGame({
      game: new Catalogue(options.roundSlugs).find('color_prediction'), options, rng: new Rng(7), state: new State(options),
      feed: { add: (w) => wins.push(w) }, hub: { toRoom() {}, toUser() {} }, bets: new Map(),
    });
    const r = { botBets: [
      { displayName: 'Diya', stake: '50.0000', selection: 'number_3' },
      { displayName: 'Kabir', stake: '50.0000', selection: 'green' },
      { displayName: 'Tara', stake: '50.0000', selection: 'number_4' },
    ], outcome: colourPredictionDeal(() => 0.35) };
    game.feedBotWins(r);
    assert.deepEqual(wins, [{ displayName: 'Diya', gameSlug: 'color_prediction', payout: '475.0000', multiplier: '9.5000', currency: 'INR' }]);
  });
});
