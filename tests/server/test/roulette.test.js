// Roulette, the test-only round game: the pocket of a float, what each selection pays, and the
// refusal of a selection the table cannot settle, which takes no stake.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { readRouletteSelection, rouletteOutcomeOf, roulettePaysOf } from '../lib/games/rounds.js';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';

describe('roulette rules', () => {
  const POCKETS = [
    { f: 0, number: 0, color: 'green' },
    { f: 1 / 37, number: 1, color: 'red' },
    { f: 2.5 / 37, number: 2, color: 'black' },
    { f: 1 - 2 ** -32, number: 36, color: 'red' },
  ];
  for (const c of POCKETS) {
    it(`turns ${c.f} into ${c.number} ${c.color}`, () => assert.deepEqual(rouletteOutcomeOf(c.f), { number: c.number, color: c.color }));
  }

  const PAYS = [
    { why: 'red on red', sel: { kind: 'red' }, o: { number: 1, color: 'red' }, pays: 200 },
    { why: 'red when none is named', sel: null, o: { number: 3, color: 'red' }, pays: 200 },
    { why: 'black on the zero', sel: { kind: 'black' }, o: { number: 0, color: 'green' }, pays: 0 },
    { why: 'a straight on its number', sel: { kind: 'number', number: 17 }, o: { number: 17, color: 'black' }, pays: 3600 },
    { why: 'a straight on the zero', sel: { kind: 'number', number: 0 }, o: { number: 0, color: 'green' }, pays: 3600 },
    { why: 'a straight elsewhere', sel: { kind: 'number', number: 17 }, o: { number: 18, color: 'red' }, pays: 0 },
    // What a shared-round feed sends: the colour's key alone, black staying black.
    { why: 'a bare black on black', sel: 'black', o: { number: 2, color: 'black' }, pays: 200 },
    { why: 'a bare black on red', sel: 'black', o: { number: 1, color: 'red' }, pays: 0 },
  ];
  for (const c of PAYS) {
    it(`pays ${c.pays} hundredths (${c.why})`, () => assert.equal(roulettePaysOf(c.sel, c.o), c.pays));
  }

  // Each of these used to be taken and then lost whatever the wheel showed.
  const REFUSED = [
    { why: 'a colour the wheel pays nothing on', sel: { kind: 'green' } },
    { why: 'a number off the wheel', sel: { kind: 'number', number: 37 } },
    { why: 'a number as text', sel: { kind: 'number', number: '17' } },
    { why: 'a straight with no number', sel: { kind: 'number' } },
    { why: 'a word that is no colour', sel: 'green' },
    { why: 'a list', sel: ['red'] },
  ];
  for (const c of REFUSED) {
    it(`refuses ${c.why}`, () => assert.throws(() => readRouletteSelection(c.sel), (e) => e.code === 'invalid_selection'));
  }
});

describe('roulette bets', () => {
  let server;
  before(async () => {
    server = await startServer(['--test-games', '--round-slugs', 'roulette', '--open-ms', '1500', '--phase-ms', '100']);
  });
  after(async () => assert.equal(await server.stop(), 0));

  it('refuses a selection it cannot settle and takes nothing for it', async () => {
    const p = await newPlayer(server.base, 'wheel');
    const s = connect(server.base, '/rt', p.accessToken);
    await connected(s);
    await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: 'roulette' });
    const open = await nextEvent(s, 'round.open', 4000, (e) => e.gameSlug === 'roulette');
    const balance = async () => (await api(server.base, 'GET', '/wallet/balance', { token: p.accessToken })).body.balance;
    const start = await balance();
    const bet = (selection) => api(server.base, 'POST', '/games/roulette/bet', { token: p.accessToken, body: { stake: '2.0000', roundId: open.roundId, selection } });
    const refused = await bet({ kind: 'even' });
    assert.deepEqual([refused.status, refused.body.error], [400, 'invalid_selection']);
    assert.equal(await balance(), start);
    const taken = await bet({ kind: 'number', number: 0 });
    assert.equal(taken.status, 200, JSON.stringify(taken.body));
    s.close();
  });
});
