// An instant bet's draw: the nonce is counted only once a bet is taken, and every reply and
// history row of a bet names the seed hash and nonce it drew from, so a player finds the bet
// again once the seed is revealed.

import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { api, newPlayer, startServer } from './helpers.js';

// Per game: a bet the table takes, a refusal of the game's own besides the funds, a step that
// answers the bet state, and whether the bet stays open (a second one then being refused).
const GAMES = [
  { slug: 'dice', stake: '1.0000', selection: { target: 50, over: true } },
  { slug: 'mines', stake: '10.0000', selection: { mines: 3 }, step: { type: 'reveal', tile: 0 }, staysOpen: true,
    refused: { body: { stake: '10.0000', selection: { mines: 25 } }, status: 400, error: 'invalid_selection' } },
  { slug: 'rickshaw_run', stake: '10.0000', selection: { difficulty: 'easy' }, step: { type: 'advance' }, staysOpen: true,
    refused: { body: { stake: '10.0000', selection: { difficulty: 'EASY' } }, status: 400, error: 'invalid_selection' } },
  { slug: 'pump', stake: '10.0000', selection: { difficulty: 'expert' }, step: { type: 'pump' }, staysOpen: true,
    refused: { body: { stake: '2500.0100', selection: { difficulty: 'expert' } }, status: 400, error: 'stake_out_of_range' } },
  { slug: 'dragon_tower', stake: '10.0000', selection: { difficulty: 'master' }, step: { type: 'pick', tile: 0 }, staysOpen: true,
    refused: { body: { stake: '9.9900', selection: { difficulty: 'master' } }, status: 400, error: 'stake_out_of_range' } },
  { slug: 'teen_patti_dealer', stake: '20.0000', step: { type: 'fold' } },
  { slug: 'jackpot_3patti', stake: '10.0000' },
  { slug: 'card_finding', stake: '10.0000', selection: { layout: 5, picks: [0, 1] },
    refused: { body: { stake: '10.0000', selection: { layout: 5, picks: [0, 1, 2, 3, 4] } }, status: 400, error: 'invalid_selection' } },
  { slug: 'hilo', stake: '10.0000', step: { type: 'call', call: 'skip' }, staysOpen: true },
  { slug: 'video_poker_jb', stake: '1.0000', step: { type: 'draw', holds: [true, true, true, true, true] }, staysOpen: true },
  { slug: 'blackjack', stake: '10.0000', step: { type: 'deal' } },
  { slug: 'pai_gow_poker', stake: '50.0000', step: { type: 'auto_set' } },
];

describe('instant bet draws', () => {
  let server;
  before(async () => {
    server = await startServer(['--feed-bot-ms', '0', '--test-games']);
  });
  after(async () => {
    await server.stop();
  });

  const setBalance = (p, balance) =>
    api(server.base, 'POST', '/__control/players', { body: { username: p.username, password: 'password-1', balance } });

  for (const game of GAMES) {
    it(`${game.slug}: a refused bet keeps the nonce, a taken one spends it and names it`, async () => {
      const p = await newPlayer(server.base, 'draws');
      const token = p.accessToken;
      const seeds = async () => (await api(server.base, 'GET', '/fairness/seeds', { token })).body;
      const before = await seeds();
      const bet = (body) => api(server.base, 'POST', `/games/${game.slug}/bet`, { token, body });
      const body = { stake: game.stake, ...(game.selection ? { selection: game.selection } : {}) };

      await setBalance(p, '0.5000');
      const broke = await bet(body);
      assert.equal(broke.status, 402, JSON.stringify(broke.body));
      assert.equal(broke.body.error, 'insufficient_funds');
      assert.equal((await seeds()).nonce, before.nonce, 'a bet the funds refuse spends no nonce');
      await setBalance(p, '1000.0000');
      if (game.refused) {
        const refused = await bet(game.refused.body);
        assert.equal(refused.status, game.refused.status);
        assert.equal(refused.body.error, game.refused.error);
        assert.equal((await seeds()).nonce, before.nonce, 'a refused selection spends no nonce');
      }

      const taken = await bet(body);
      assert.equal(taken.status, 200, JSON.stringify(taken.body));
      const record = { algo: 'hmac-v1', clientSeed: before.clientSeed, seedHash: before.serverSeedHash, nonce: before.nonce };
      assert.deepEqual(taken.body.fairness, record, 'the bet reply');
      assert.equal((await seeds()).nonce, before.nonce + 1, 'a taken bet spends one nonce');

      if (game.staysOpen) {
        const second = await bet(body);
        assert.equal(second.status, 409);
        assert.equal(second.body.error, 'bet_already_open');
        assert.equal((await seeds()).nonce, before.nonce + 1, 'a second open hand spends no nonce');
      }
      const read = await api(server.base, 'GET', `/games/${game.slug}/bets/${taken.body.betId}`, { token });
      assert.deepEqual(read.body.fairness, record, 'the bet read');
      if (game.step) {
        const step = await api(server.base, 'POST', `/games/${game.slug}/action`, { token, body: { betId: taken.body.betId, action: game.step } });
        assert.equal(step.status, 200, JSON.stringify(step.body));
        assert.deepEqual(step.body.fairness, record, 'the step reply');
      }
      const history = await api(server.base, 'GET', `/games/${game.slug}/history`, { token });
      const row = history.body.bets.find((b) => b.betId === taken.body.betId);
      assert.deepEqual(row.fairness, record, 'the history row');

    });
  }

  it('names no draw on a demo bet, which draws from no seed pair', async () => {
    const open = await api(server.base, 'POST', '/demo/session', { body: {} });
    const headers = { 'x-demo-session': open.body.sessionId };
    const bet = await api(server.base, 'POST', '/demo/games/dice/bet', { headers, body: { stake: '1.0000', selection: { target: 50 } } });
    assert.equal(bet.status, 200, JSON.stringify(bet.body));
    assert.ok(bet.body.outcome, 'the demo bet played');
    // The demo marker names the session's seeds; no draw record (nonce, seed hash) joins them.
    assert.equal(bet.body.fairness.nonce, undefined);
    assert.equal(bet.body.fairness.seedHash, undefined);
    const { bets } = (await api(server.base, 'GET', '/demo/bets', { headers })).body;
    assert.equal(bets.length, 1);
    assert.equal(bets[0].betId, bet.body.betId);
    assert.equal(bets[0].fairness, undefined);
  });
});
