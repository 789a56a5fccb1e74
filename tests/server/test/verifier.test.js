// The verifier page recomputes what the server played: real rounds and real bets go through
// the server, then the page's own modules (over WebCrypto, as in the browser) replay each from
// the revealed seed and must come to the outcome the server recorded. Also: the page and every
// module it imports are served, and the modules need nothing of node.

import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createHash, createHmac, webcrypto } from 'node:crypto';
import { api, connect, connected, newPlayer, nextEvent, startServer } from './helpers.js';
import { subtleHmac, subtleSha256 } from '../public/fair/stream.js';
import { GAMES } from '../public/fair/games.js';
import { recompute } from '../public/fair/verify.js';
import { outcomeRows } from '../public/fair/show.js';
import { SLOTS_MACHINES, SLOTS_SLUGS, drawnStops, slotsOutcome } from '../public/fair/slots.js';
import { HORSE_CARD } from '../public/fair/racing.js';
import { CRICKET, FOOTBALL, KABADDI, sportTable } from '../lib/games/virtual.js';

const hmac = subtleHmac(webcrypto.subtle);
const pageSha256 = subtleSha256(webcrypto.subtle);
const PUBLIC = new URL('../public/', import.meta.url);
const ROUND_SLUGS = ['crash', 'roulette', 'dragon_tiger', 'lucky_seven', 'andar_bahar', 'dediver_odave', 'roulette_eu', 'roulette_volt', 'baccarat',
  'crazy_time', 'neon_time', 'dream_catcher', 'color_prediction', 'seven_up_down', 'lottery', 'spin_wheel',
  'car_roulette', 'keno', 'animal_roulette', 'horse_racing', 'dog_racing', 'virtual_cricket', 'virtual_kabaddi', 'virtual_football'];
const FLIGHT_MS = 3000;
const BOUND_MS = 10000;

// The module specifiers a page or module imports.
const importsOf = (text) => [...text.matchAll(/^\s*import\s[^'"]*['"]([^'"]+)['"]/gm)].map((m) => m[1]);

// Hundredths as the server writes a multiplier: 235 is "2.3500".
const wireMultiplier = (h) => `${Math.floor(h / 100)}.${String(h % 100).padStart(2, '0')}00`;

describe('verifier page', () => {
  let server;
  before(async () => {
    server = await startServer(['--test-games', '--phase-ms', '60', '--open-ms', '400', '--crash-flight-ms', String(FLIGHT_MS),
      '--crash-bots', '0', '--card-bots', '0', '--feed-bot-ms', '0', '--round-slugs', ROUND_SLUGS.join(',')]);
  });
  after(async () => {
    await server.stop();
  });

  it('is served with every module it imports, as scripts that need no node', async () => {
    const page = await fetch(`${server.base}/verify.html`);
    assert.equal(page.status, 200);
    assert.match(page.headers.get('content-type'), /^text\/html/);
    const html = await page.text();
    assert.match(html, /<script type="module">/);
    const pending = importsOf(html).map((imported) => new URL(imported, `${server.base}/verify.html`).href);
    assert.ok(pending.length > 0, 'the page imports its modules');
    const seen = new Set();
    while (pending.length > 0) {
      const url = pending.pop();
      if (seen.has(url)) continue;
      seen.add(url);
      const res = await fetch(url);
      assert.equal(res.status, 200, url);
      assert.match(res.headers.get('content-type'), /^text\/javascript/, url);
      const text = await res.text();
      const path = new URL(url).pathname.slice(1);
      assert.equal(text, readFileSync(new URL(path, PUBLIC), 'utf8'), `${url} is the file on disk`);
      for (const imported of importsOf(text)) {
        assert.match(imported, /^\.\.?\//, `${url} imports only its neighbours, not ${imported}`);
        pending.push(new URL(imported, url).href);
      }
    }
    for (const name of ['stream.js', 'cards.js', 'crash.js', 'games.js', 'verify.js', 'show.js']) {
      assert.ok(seen.has(`${server.base}/fair/${name}`), `the page reaches fair/${name}`);
    }
    const head = await fetch(`${server.base}/fair/games.js`, { method: 'HEAD' });
    assert.equal(head.status, 200);
    assert.equal(await head.text(), '');
    assert.equal((await fetch(`${server.base}/fair/missing.js`)).status, 404);
  });

  it('hashes and draws as node:crypto does', async () => {
    const floats = await (await import('../public/fair/stream.js')).floatsOf(hmac, 'server', 'client', 7, 9);
    const block = (cursor) => createHmac('sha256', 'server').update(`client:7:${cursor}`).digest();
    const read = (d, slot) => [0, 1, 2, 3].reduce((f, k) => f + d[slot * 4 + k] / 256 ** (k + 1), 0);
    assert.deepEqual(floats, [...[0, 1, 2, 3, 4, 5, 6, 7].map((s) => read(block(0), s)), read(block(1), 0)]);
    assert.equal(await pageSha256('abc'), createHash('sha256').update('abc').digest('hex'));
  });

  it('replays every instant game a player bet on from the revealed seed', async () => {
    const p = await newPlayer(server.base, 'verify');
    const token = p.accessToken;
    const bet = async (slug, body) => {
      const r = await api(server.base, 'POST', `/games/${slug}/bet`, { token, body });
      assert.equal(r.status, 200, `${slug}: ${JSON.stringify(r.body)}`);
      return r.body;
    };
    const step = async (slug, betId, action) => {
      const r = await api(server.base, 'POST', `/games/${slug}/action`, { token, body: { betId, action } });
      assert.equal(r.status, 200, `${slug}: ${JSON.stringify(r.body)}`);
      return r.body;
    };

    // Each plays one bet to its end and names what the server dealt; `check` holds it against the
    // page's outcome.
    const plays = {
      dice: {
        play: async () => bet('dice', { stake: '1.0000', selection: { target: 50, over: true } }),
        check: (o, last) => {
          assert.equal(last.outcome.roll, o.roll.toFixed(2));
          assert.deepEqual(outcomeRows('dice', o), [['Roll (0.00-99.99)', last.outcome.roll]]);
        },
      },
      dice_rolling: {
        play: async () => bet('dice_rolling', { stake: '10.0000', selection: { mode: 'under', target: '50.00' } }),
        check: (o, last) => {
          assert.equal(last.outcome.r, o.r);
          assert.deepEqual(outcomeRows('dice_rolling', o), [['Roll (0.00-99.99)', last.outcome.roll]]);
        },
      },
      mines: {
        // Tiles opened 0, 1, ... until a mine or the top: every bet ends with its board disclosed.
        play: async () => {
          let b = await bet('mines', { stake: '10.0000', selection: { mines: 5 } });
          for (let tile = 0; b.status === 'open'; tile++) b = await step('mines', b.betId, { type: 'reveal', tile });
          return b;
        },
        check: (o, last) => {
          const mines = o.order.slice(0, 5).sort((a, b) => a - b);
          assert.deepEqual(last.view.mineTiles, mines);
          assert.equal(last.view.bustTile, last.status === 'lost' ? Math.min(...mines) : null);
          assert.deepEqual(outcomeRows('mines', o)[3], ['Mines with 5', mines.join(' ')]);
        },
      },
      rickshaw_run: {
        play: async () => {
          let b = await bet('rickshaw_run', { stake: '10.0000', selection: { difficulty: 'daredevil' } });
          while (b.status === 'open') b = await step('rickshaw_run', b.betId, { type: 'advance' });
          return b;
        },
        check: (o, last) => {
          assert.deepEqual(last.view.hit, o.hit.daredevil);
          const first = o.hit.daredevil.indexOf(true);
          assert.equal(last.view.hitAt, first < 0 ? null : first + 1);
        },
      },
      pump: {
        play: async () => {
          let b = await bet('pump', { stake: '10.0000', selection: { difficulty: 'medium' } });
          while (b.status === 'open') b = await step('pump', b.betId, { type: 'pump' });
          return b;
        },
        check: (o, last) => {
          assert.equal(last.view.burstAt, o.burstAt.medium === 0 ? null : o.burstAt.medium);
          assert.deepEqual(last.view.burst.map((x, i) => (x ? i + 1 : 0)).filter(Boolean), o.burstAt.medium ? [o.burstAt.medium] : []);
        },
      },
      dragon_tower: {
        // Always the leftmost tile: the climb ends on the first row whose tile 0 holds a dragon.
        play: async () => {
          let b = await bet('dragon_tower', { stake: '10.0000', selection: { difficulty: 'expert' } });
          while (b.status === 'open') b = await step('dragon_tower', b.betId, { type: 'pick', tile: 0 });
          return b;
        },
        check: (o, last) => {
          assert.deepEqual(last.view.rows, o.rows.expert);
          const firstDragon = o.rows.expert.findIndex((eggs) => !eggs.includes(0));
          assert.equal(last.view.bustRow, last.status === 'lost' ? firstDragon : null);
        },
      },
      teen_patti_dealer: {
        play: async () => {
          const b = await bet('teen_patti_dealer', { stake: '20.0000' });
          return step('teen_patti_dealer', b.betId, { type: 'fold' });
        },
        check: (o, last) => assert.deepEqual({ player: last.view.player, dealer: last.view.dealer }, o),
      },
      jackpot_3patti: {
        play: async () => bet('jackpot_3patti', { stake: '10.0000' }),
        check: (o, last) => assert.deepEqual(last.outcome.cards, o.cards),
      },
      card_finding: {
        play: async () => bet('card_finding', { stake: '10.0000', selection: { layout: 20, picks: [3] } }),
        check: (o, last) => assert.equal(last.outcome.prize, o.prizes[20]),
      },
      casino_dice: {
        play: async () => bet('casino_dice', { stake: '10.0000', selection: { market: 'total', total: 7 } }),
        check: (o, last) => assert.deepEqual({ d1: last.outcome.d1, d2: last.outcome.d2 }, o),
      },
      head_tail: {
        play: async () => bet('head_tail', { stake: '10.0000', selection: { calls: ['heads', 'tails', 'heads', 'tails'] } }),
        check: (o, last) => {
          const calls = last.outcome.calls;
          const miss = o.flips.findIndex((f, k) => k < calls.length && f !== calls[k]);
          assert.deepEqual(last.outcome.flips, o.flips.slice(0, miss < 0 || miss >= calls.length ? calls.length : miss + 1));
        },
      },
      hilo: {
        play: async () => {
          const b = await bet('hilo', { stake: '10.0000' });
          const call = b.view.currentCard.rank === 1 ? 'lo' : 'hi';
          const after = await step('hilo', b.betId, { type: 'call', call });
          return after.status === 'open' ? step('hilo', b.betId, { type: 'cashout' }) : after;
        },
        check: (o, last) => assert.deepEqual(last.view.sequence.map((c) => c.code), o.sequence),
      },
      video_poker_jb: {
        play: async () => {
          const b = await bet('video_poker_jb', { stake: '1.0000' });
          return step('video_poker_jb', b.betId, { type: 'draw', holds: [false, false, false, false, false] });
        },
        check: (o, last) => {
          assert.deepEqual({ dealt: last.view.dealt, pile: last.view.drawPile }, o);
          assert.deepEqual(last.view.final, o.pile, 'five discards take the whole pile in order');
        },
      },
      blackjack: {
        play: async () => {
          const b = await bet('blackjack', { stake: '10.0000' });
          let s = await step('blackjack', b.betId, { type: 'deal' });
          if (s.view.phase === 'insurance') s = await step('blackjack', b.betId, { type: 'decline' });
          while (s.view.phase === 'player') s = await step('blackjack', b.betId, { type: 'stand' });
          return s;
        },
        check: (o, last) => {
          // Player, dealer, player, dealer; the player stands, so every later card is the dealer's.
          const dealer = last.view.dealer;
          assert.deepEqual(last.view.hands[0].cards, [o.shoe[0], o.shoe[2]]);
          assert.deepEqual(dealer, [o.shoe[1], o.shoe[3], ...o.shoe.slice(4, 4 + dealer.length - 2)]);
        },
      },
      pai_gow_poker: {
        play: async () => {
          const b = await bet('pai_gow_poker', { stake: '50.0000' });
          return step('pai_gow_poker', b.betId, { type: 'auto_set' });
        },
        check: (o, last) => assert.deepEqual({ player: last.view.player, dealer: last.view.dealer }, o),
      },
      jhandi_munda: {
        play: async () => bet('jhandi_munda', { stake: '10.0000', selection: { symbol: 'crown' } }),
        check: (o, last) => assert.deepEqual(last.outcome.dice, o.dice),
      },
      plinko: {
        play: async () => bet('plinko', { stake: '10.0000', selection: { rows: 12, risk: 'medium' } }),
        check: (o, last) => {
          assert.deepEqual(last.outcome.bits, o.bits.slice(0, 12));
          assert.equal(last.outcome.bucket, o.buckets[12]);
          assert.ok(outcomeRows('plinko', o).some(([, text]) => text.startsWith(`${last.outcome.bucket} `)), 'the page words the bucket');
        },
      },
      diamonds: {
        play: async () => bet('diamonds', { stake: '10.0000' }),
        check: (o, last) => {
          assert.deepEqual(last.outcome, o);
          assert.deepEqual(outcomeRows('diamonds', o)[0], ['Gems', last.outcome.gems.join(', ')]);
        },
      },
      cases: {
        play: async () => bet('cases', { stake: '10.0000', selection: { tier: 'gold' } }),
        check: (o, last) => assert.deepEqual({ r: last.outcome.r, prizeIndex: last.outcome.prizeIndex }, { r: o.r, prizeIndex: o.rows.gold }),
      },
      rps: {
        play: async () => bet('rps', { stake: '10.0000', selection: { market: 'bo3_tie', throws: ['rock', 'paper', 'scissors'] } }),
        check: (o, last) => assert.deepEqual(last.outcome.houseThrows, o.houseThrows),
      },
      limbo: {
        play: async () => bet('limbo', { stake: '10.0000', selection: { target: '2.00' } }),
        check: (o, last) => assert.equal(last.outcome.x, o.x),
      },
      number_guess: {
        play: async () => bet('number_guess', { stake: '10.0000', selection: { picks: [1, 2, 3, 50, 77] } }),
        check: (o, last) => assert.equal(last.outcome.d, o.d),
      },
      pool_number: {
        play: async () => bet('pool_number', { stake: '10.0000', selection: { market: 'high_sum' } }),
        check: (o, last) => assert.deepEqual(last.outcome.drawn, o.drawn),
      },
      // Each machine's spin replays whole: stops, window, lines, scatter, free spins, multiplier.
      ...Object.fromEntries(SLOTS_SLUGS.map((slug) => [slug, {
        play: async () => bet(slug, { stake: '10.0000' }),
        check: (o, last) => {
          assert.deepEqual(last.outcome, o, slug);
          assert.equal(last.multiplier, o.multiplier, `${slug}: the bet paid the replayed multiplier`);
          assert.ok(outcomeRows(slug, o).length >= 4, `${slug}: the page words the spin`);
        },
      }])),
    };
    const instantSlugs = Object.keys(GAMES).filter((slug) => GAMES[slug].kind === 'instant');
    assert.deepEqual(Object.keys(plays).sort(), instantSlugs.sort(), 'every instant game the page knows is played');

    const seeds = (await api(server.base, 'GET', '/fairness/seeds', { token })).body;
    const played = [];
    for (const [slug, game] of Object.entries(plays)) {
      const last = await game.play();
      assert.notEqual(last.status, 'open', `${slug} played to its end`);
      const row = (await api(server.base, 'GET', `/games/${slug}/history`, { token })).body.bets.find((b) => b.betId === last.betId);
      assert.deepEqual(row.outcome, last.outcome, `${slug}: the history row records what the reply said`);
      played.push({ slug, last, row });
    }
    const { revealed } = (await api(server.base, 'POST', '/fairness/seeds/rotate', { token, body: {} })).body;
    assert.equal(await pageSha256(revealed.serverSeed), seeds.serverSeedHash);
    for (const { slug, last, row } of played) {
      assert.equal(row.fairness.seedHash, seeds.serverSeedHash, slug);
      const done = await recompute(hmac, slug, { serverSeed: revealed.serverSeed, clientSeed: row.fairness.clientSeed, nonce: row.fairness.nonce });
      plays[slug].check(done.outcome, last);
    }
    assert.deepEqual(played.map((x) => x.row.fairness.nonce), played.map((_, i) => i), 'one nonce per bet, in order');
  });

  it('replays a Diwali spin that opens the free spins, each free spin from its own floats', async () => {
    const p = await newPlayer(server.base, 'verifybonus');
    const { floatAt } = await import('../lib/games/fairness.js');
    const machine = SLOTS_MACHINES.slots_diwali;
    const clientSeed = 'bonus-replay';
    // A server seed whose nonce 0 triggers and whose free spins pay something.
    let serverSeed = null;
    for (let i = 0; !serverSeed; i++) {
      const candidate = createHash('sha256').update(`diwali ${i}`).digest('hex');
      const o = slotsOutcome(machine, drawnStops((k) => floatAt(candidate, clientSeed, 0, k)));
      if (o.bonus.triggered && o.bonus.multiplier !== '0.0000') serverSeed = candidate;
    }
    await api(server.base, 'POST', '/__control/seeds', { body: { username: p.username, serverSeed, clientSeed } });
    const placed = await api(server.base, 'POST', '/games/slots_diwali/bet', { token: p.accessToken, body: { stake: '10.0000' } });
    assert.equal(placed.status, 200, JSON.stringify(placed.body));
    const { bonus } = placed.body.outcome;
    assert.equal(bonus.triggered, true);
    assert.equal(bonus.spins.length, 5);
    // Free spin k reads floats 3k to 3k + 2: no two free spins share their stops' floats.
    assert.notDeepEqual(bonus.spins.map((spin) => spin.stops), Array(5).fill(placed.body.outcome.stops));
    const { revealed } = (await api(server.base, 'POST', '/fairness/seeds/rotate', { token: p.accessToken, body: {} })).body;
    assert.equal(revealed.serverSeed, serverSeed);
    const done = await recompute(hmac, 'slots_diwali', { serverSeed, clientSeed, nonce: 0 });
    assert.equal(done.floats.length, 18, 'three stops for the paid spin and each of five free spins');
    assert.deepEqual(done.outcome, placed.body.outcome);
    const words = outcomeRows('slots_diwali', done.outcome).map(([label]) => label);
    assert.ok(words.includes('Free spin 5: lines'), words.join('; '));
  });

  it('replays every round game from its revealed link, the crash point as the flight showed it', async () => {
    const p = await newPlayer(server.base, 'verifyrounds');
    const s = connect(server.base, '/rt', p.accessToken);
    await connected(s);
    for (const gameSlug of ROUND_SLUGS) assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug })).ok, true);

    // A crash round pinned to a chain whose first seed flies a real distance inside the longest
    // flight, so its point is the drawn one and not the cut (other crash rounds here mostly are).
    const { hashTimes, floatAt } = await import('../lib/games/fairness.js');
    const { crashPointOfFloat, msToReach } = await import('../public/fair/crash.js');
    const pin = (await api(server.base, 'POST', '/__control/round-table', { body: { slug: 'crash' } })).body;
    const crashRound = pin.roundId + 100000;
    let lastLink = null;
    for (let i = 0; !lastLink; i++) {
      const candidate = createHash('sha256').update(`verifier ${i}`).digest('hex');
      const point = crashPointOfFloat(floatAt(hashTimes(candidate, 9999), 'crash', crashRound, 0));
      if (point >= 120 && msToReach(point) <= FLIGHT_MS - 500) lastLink = candidate;
    }
    const pinned = await api(server.base, 'POST', '/__control/round-table', { body: { slug: 'crash', lastLink, roundId: crashRound, hold: true } });
    assert.equal(pinned.status, 200, JSON.stringify(pinned.body));

    const selections = {
      crash: {}, roulette: { kind: 'red' }, dragon_tiger: 'dragon', lucky_seven: 'seven', andar_bahar: 'andar', dediver_odave: 'batter',
      roulette_eu: { type: 'straight', numbers: [17] }, roulette_volt: { type: 'split', numbers: [0, 1] }, baccarat: 'banker',
      crazy_time: 'cash_hunt', neon_time: 'bazaar_dash', dream_catcher: 'n1', color_prediction: 'violet',
      seven_up_down: 'total_7',
      lottery: { type: 'straight', length: 2, digits: '03' },
      spin_wheel: 'wild',
      car_roulette: 'sedan',
      keno: { picks: [3, 17, 42, 80] },
      animal_roulette: 'hunters',
      horse_racing: { type: 'win', runner: 1 },
      dog_racing: { type: 'forecast', first: 1, second: 2 },
      virtual_cricket: { type: 'total', side: 'over', line: 18.5 },
      virtual_kabaddi: { type: 'raids', side: 'under', line: 11.5 },
      virtual_football: { type: 'score', home: 1, away: 1 },
    };
    await Promise.all(ROUND_SLUGS.map(async (slug) => {
      const accept = (e) => e.gameSlug === slug && (slug !== 'crash' || e.roundId === crashRound);
      const open = await nextEvent(s, 'round.open', BOUND_MS, accept);
      const settledEvent = nextEvent(s, 'round.settled', BOUND_MS, (e) => e.roundId === open.roundId && e.userId === undefined);
      const placed = await api(server.base, 'POST', `/games/${slug}/bet`, { token: p.accessToken, body: { stake: '20.0000', selection: selections[slug], roundId: open.roundId } });
      assert.equal(placed.status, 200, `${slug}: ${JSON.stringify(placed.body)}`);
      const settled = await settledEvent;
      const row = (await api(server.base, 'GET', `/games/${slug}/history`, { token: p.accessToken })).body.bets.find((b) => b.betId === placed.body.betId);
      assert.deepEqual(row.outcome, settled.outcome, `${slug}: the bet's row records the round's outcome`);
      const proof = (await api(server.base, 'GET', `/games/${slug}/rounds/${open.roundId}/fairness`)).body;
      assert.equal(proof.serverSeed, settled.fairness.serverSeed);
      assert.equal(await pageSha256(proof.serverSeed), open.fairness.seedHash, `${slug}: the seed is the one announced at the open`);

      const done = await recompute(hmac, slug, { serverSeed: proof.serverSeed, roundId: open.roundId });
      if (slug === 'crash') {
        const { crashPoint } = done.outcome;
        assert.equal(row.outcome.multiplier, wireMultiplier(crashPoint));
        assert.deepEqual(outcomeRows('crash', done.outcome, { longestFlightMs: FLIGHT_MS }), [['Crash point', `${wireMultiplier(crashPoint).slice(0, -2)}x`]]);
      } else {
        assert.deepEqual(row.outcome, done.outcome, slug);
        // The page words every round game's outcome; a game it has no words for shows nothing.
        assert.ok(outcomeRows(slug, done.outcome).length > 0, `${slug}: the page shows the outcome`);
      }
    }));
    // The pinned round is link 0 of its chain: one hash of its seed is the published commitment.
    const proof = (await api(server.base, 'GET', `/games/crash/rounds/${crashRound}/fairness`)).body;
    const chain = (await api(server.base, 'GET', '/fairness/chains/crash')).body;
    assert.equal(proof.chainIndex, 0);
    assert.equal(chain.commitment, proof.commitment);
    assert.equal(await pageSha256(proof.serverSeed), chain.commitment);
    s.close();
  });

  it('replays the money wheels\' bonus rounds from their revealed links: shuffled targets and stalls, a chain of spins', async () => {
    // Each wheel pinned to a chain whose first seed lands on the bonus with the most to replay.
    const { CHAIN_LENGTH, hashTimes, roundStream } = await import('../lib/games/fairness.js');
    const wanted = {
      crazy_time: { selection: 'cash_hunt', wants: (o) => o.landed === 'cash_hunt' },
      neon_time: { selection: 'bazaar_dash', wants: (o) => o.landed === 'bazaar_dash' },
      dream_catcher: { selection: 'n2', wants: (o) => o.positions.length > 1 },
    };
    const p = await newPlayer(server.base, 'verifyshows');
    const s = connect(server.base, '/rt', p.accessToken);
    await connected(s);
    for (const [slug, { selection, wants }] of Object.entries(wanted)) {
      assert.equal((await s.timeout(2000).emitWithAck('round.subscribe', { gameSlug: slug })).ok, true);
      // Well above every id the running tables will have given by the time it opens.
      const status = (await api(server.base, 'GET', '/__control/status')).body;
      const roundId = Math.max(...Object.values(status.rounds).map((r) => r.roundId ?? 0)) + 1000;
      let lastLink = null;
      for (let i = 0; !lastLink; i++) {
        const candidate = createHash('sha256').update(`verifier ${slug} ${i}`).digest('hex');
        if (wants(GAMES[slug].outcome(roundStream(slug, roundId, hashTimes(candidate, CHAIN_LENGTH - 1))))) lastLink = candidate;
      }
      const opened = nextEvent(s, 'round.open', BOUND_MS, (e) => e.roundId === roundId);
      const settled = nextEvent(s, 'round.settled', BOUND_MS, (e) => e.roundId === roundId && e.userId === undefined);
      const pinned = await api(server.base, 'POST', '/__control/round-table', { body: { slug, lastLink, roundId, hold: true } });
      assert.equal(pinned.status, 200, JSON.stringify(pinned.body));
      await opened;
      const placed = await api(server.base, 'POST', `/games/${slug}/bet`, { token: p.accessToken, body: { stake: '20.0000', selection, roundId } });
      assert.equal(placed.status, 200, `${slug}: ${JSON.stringify(placed.body)}`);
      const outcome = (await settled).outcome;
      assert.equal(wants(outcome), true, `${slug} landed as its seed says`);
      const proof = (await api(server.base, 'GET', `/games/${slug}/rounds/${roundId}/fairness`)).body;
      const done = await recompute(hmac, slug, { serverSeed: proof.serverSeed, roundId });
      assert.deepEqual(done.outcome, outcome, slug);
      const row = (await api(server.base, 'GET', `/games/${slug}/history`, { token: p.accessToken })).body.bets.find((b) => b.betId === placed.body.betId);
      assert.deepEqual(row.outcome, outcome, `${slug}: the bet's row records the round's outcome`);
      assert.ok(outcomeRows(slug, done.outcome).length > 1, `${slug}: the page words the bonus too`);
      await api(server.base, 'POST', '/__control/round-table', { body: { slug, resume: true } });
    }
    s.close();
  });

  it('words a race as its order with the card\'s names, the winning margin and every gap', () => {
    const race = {
      order: [3, 1, 6, 4, 5, 2], names: ['Chandni', 'Raftaar', 'Badshah', 'Sikandar', 'Titli', 'Jugnu'],
      margin: 'short_head', margins: ['short_head', 'head', 'half_length', 'one_length', 'three_plus'],
    };
    assert.deepEqual(outcomeRows('dog_racing', race), [
      ['Finishing order, winner first', '3 Chandni, 1 Raftaar, 6 Badshah, 4 Sikandar, 5 Titli, 2 Jugnu'],
      ['Won by', 'a short head (a photo finish)'],
      ['Margins, place by place', '1st to 2nd: a short head, 2nd to 3rd: a head, 3rd to 4th: half a length, 4th to 5th: a length, 5th to 6th: three lengths or more'],
    ]);
    const clear = outcomeRows('horse_racing', { order: [1, 2, 3, 4, 5, 6, 7, 8], names: HORSE_CARD.map((r) => r.name), margin: 'neck', margins: Array(7).fill('neck') });
    assert.deepEqual(clear[1], ['Won by', 'a neck'], 'a neck is no photo');
  });

  it('replays each virtual sport\'s match as the round table draws it, and words it', async () => {
    for (const sport of [CRICKET, KABADDI, FOOTBALL]) {
      for (const roundId of [1, 77, 4096]) {
        const serverSeed = createHash('sha256').update(`virtual ${sport.slug} ${roundId}`).digest('hex');
        const dealt = sportTable(sport).dealOf(roundId, serverSeed);
        // The page reads only the floats its entry names: reading past them throws.
        const done = await recompute(hmac, sport.slug, { serverSeed, roundId });
        assert.equal(done.floats.length, GAMES[sport.slug].floats);
        assert.deepEqual(done.outcome, dealt, `${sport.slug} round ${roundId}`);
        assert.ok(outcomeRows(sport.slug, done.outcome).length > 0, `${sport.slug}: the page shows the outcome`);
      }
    }
  });

  it('words a virtual match: every ball, raid or goal, then what the markets settle on', () => {
    const cricket = CRICKET.readScripted({ innings: [[1, 'caught', 4, 'run_out'], [6, 0, 1, 1, 2, 0]] });
    assert.deepEqual(outcomeRows('virtual_cricket', cricket), [
      ['Sher XI innings', '1, W (caught), 4, W (run out): 5 for 2'],
      ['Baaz XI innings', '6, 0, 1, 1, 2, 0: 10 for 0'],
      ['Result', 'Baaz XI win'], ['Match total', '15'], ['Sixes', '1'], ['First wicket', 'caught'],
    ]);
    const quiet = CRICKET.readScripted({ innings: [[1, 1, 1, 1, 1, 1], [0, 0, 2, 2, 1, 1]] });
    assert.deepEqual(outcomeRows('virtual_cricket', quiet).slice(2), [['Result', 'a tie'], ['Match total', '12'], ['Sixes', '0'], ['First wicket', 'none fell']]);
    const duel = KABADDI.readScripted({ raids: ['super_raid', 'super_tackle', 'super_raid', 'super_tackle'] });
    assert.deepEqual(outcomeRows('virtual_kabaddi', duel), [
      ['Raids, in order', 'Angaar: super raid, Toofan: super tackle, Angaar: super raid, Toofan: super tackle'],
      ['Score', 'Angaar 10, Toofan 0'], ['Winner', 'Angaar'],
    ]);
    const match = FOOTBALL.readScripted({ timeline: [{ team: 'away', minute: 40 }, { team: 'home', minute: 12 }, { team: 'home', minute: 40 }] });
    assert.deepEqual(outcomeRows('virtual_football', match), [
      ['Score', 'Shaan FC 2, Jazba FC 1'], ['Goals, by minute', "12' Shaan FC, 40' Shaan FC, 40' Jazba FC"],
    ]);
    assert.deepEqual(outcomeRows('virtual_football', FOOTBALL.readScripted({ timeline: [] }))[1], ['Goals, by minute', 'none']);
  });

  it('reads a cut flight as the curve showed it when the longest flight ends first', () => {
    // 2.00x is reached after ln(2) / 0.0002 ms, about 3466 ms: past a 3000 ms flight.
    const rows = outcomeRows('crash', { crashPoint: 200 }, { longestFlightMs: FLIGHT_MS });
    const shown = Math.floor(Math.exp(0.0002 * FLIGHT_MS) * 100);
    assert.deepEqual(rows, [['Crash point', '2.00x'], [`Flown (the flight ends by ${FLIGHT_MS} ms)`, `${wireMultiplier(shown).slice(0, -2)}x`]]);
    assert.deepEqual(outcomeRows('crash', { crashPoint: 150 }, { longestFlightMs: FLIGHT_MS }), [['Crash point', '1.50x']]);
  });
});
