// The game catalogue, bets, steps and cash-outs, bet reads, history, published prices and the
// fairness endpoints.

import { gameUnavailable, invalidState, notFound, validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { playerPurse } from '../games/purse.js';
import { readGameStake, readId } from '../games/stakes.js';
import { peekDraw, rotateSeeds, seedsJson, seedsOf, spendDraw } from '../games/fairness.js';
import { SLUG as HILO, chainAlreadyOpen, openChain } from '../games/hilo.js';

const HISTORY_DEFAULT = 20;
const HISTORY_MAX = 100;

export function readLimit(query, fallback, max) {
  const raw = query.get('limit');
  if (raw === null) return fallback;
  const n = Number(raw);
  if (!Number.isInteger(n)) throw validationError({ limit: ['The limit is a whole number.'] });
  return Math.min(Math.max(n, 1), max);
}

export function readBefore(query) {
  const raw = query.get('before');
  if (raw === null) return null;
  const id = readId(raw);
  if (id === null) throw validationError({ before: ['The cursor is a positive whole number.'] });
  return id;
}

/** One page of items ordered newest first: {items, nextBefore}. */
export function page(items, limit, before, idOf = (x) => x.id) {
  const older = items.filter((x) => before === null || idOf(x) < before).sort((a, b) => idOf(b) - idOf(a));
  const slice = older.slice(0, limit);
  const more = older.length > slice.length;
  return { items: slice, nextBefore: more ? idOf(slice[slice.length - 1]) : null };
}

export function registerGames(router, app) {
  const { state, catalogue, rounds, instant, bets } = app;

  const gameOf = (slug) => {
    const game = catalogue.find(slug);
    if (!game) throw notFound(`There is no game ${slug}.`);
    return game;
  };

  const ownBet = (player, slug, rawId) => {
    const id = readId(rawId);
    if (id === null) throw validationError({ betId: ['A bet id is a positive whole number.'] });
    const bet = bets.get(id);
    if (!bet || bet.slug !== slug || bet.userId !== player.id) throw notFound('No such bet.');
    return bet;
  };

  router.get('/games', Auth.Optional, () => ({ games: catalogue.toJson() }));

  router.get('/games/:slug/prices', Auth.None, ({ params }) => {
    const game = gameOf(params.slug);
    return { gameSlug: game.slug, prices: catalogue.pricesFor(game) };
  });

  router.post('/games/:slug/bet', Auth.Bearer, ({ params, body, player }) => {
    const game = gameOf(params.slug);
    if (!catalogue.isEnabled(game)) throw gameUnavailable(game.slug);
    if (!body || typeof body !== 'object' || Array.isArray(body)) throw validationError({}, ['The bet must be a JSON object.']);
    if (game.kind === 'round') {
      const table = rounds.get(game.slug);
      return table.placeBet(player, body);
    }
    if (game.kind !== 'instant') throw invalidState('Take a seat through the realtime channel to play this game.');
    const own = [...bets.values()].filter((b) => b.userId === player.id);
    const purse = playerPurse(state, player);
    // A ladder bet stays open until it settles: a second one is refused, naming the open one,
    // before its choice or stake is even read.
    instant.refuseSecondLadder(game.slug, own, purse);
    const stake = instant.ladder(game.slug) ? instant.ladderStake(game.slug, body) : readGameStake(body.stake, game);
    // A Hi-Lo chain stays open until it settles: a second bet is refused and names the open one.
    if (game.slug === HILO) {
      const open = openChain(own);
      if (open) throw chainAlreadyOpen(open.id);
    }
    instant.refuseSecondHand(game.slug, own);
    const id = state.nextId('bet');
    // The bet draws from the player's seed pair under the next nonce, counted only once the bet
    // is taken: a refusal (a selection, the funds) leaves the nonce for the next bet.
    const draw = peekDraw(player);
    const bet = instant.place({ id, game, purse, stake, selection: body.selection, draw });
    spendDraw(player, draw);
    bet.kind = 'instant';
    bet.userId = player.id;
    bets.set(id, bet);
    return instant.toJson(bet, purse);
  });

  router.post('/games/:slug/action', Auth.Bearer, ({ params, body, player }) => {
    const game = gameOf(params.slug);
    const b = body && typeof body === 'object' ? body : {};
    const bet = ownBet(player, game.slug, b.betId);
    if (bet.kind === 'round') return rounds.get(game.slug).cashOutArriving(player, bet.id, b.action);
    const purse = playerPurse(state, player);
    return instant.toJson(instant.act(bet, b.action, purse), purse);
  });

  router.get('/games/:slug/bets/:id', Auth.Bearer, ({ params, player }) => {
    const bet = ownBet(player, params.slug, params.id);
    if (bet.kind === 'round') return rounds.get(bet.slug).betJson(bet);
    return instant.toJson(bet, playerPurse(state, player));
  });

  router.get('/games/:slug/history', Auth.Bearer, ({ params, query, player }) => {
    const game = gameOf(params.slug);
    const limit = readLimit(query, HISTORY_DEFAULT, HISTORY_MAX);
    const before = readBefore(query);
    // The bets the games recorded, then the player's seeded past, on one cursor.
    const mine = [...bets.values()].filter((b) => b.userId === player.id && b.slug === game.slug);
    // An idle ladder bet is closed before its row is read, so the row tells what the bet read will.
    const purse = playerPurse(state, player);
    for (const b of mine) if (b.kind === 'instant') instant.expireIdle(b, purse);
    const played = mine
      .map((b) => ({ id: b.id, entry: () => (b.kind === 'round' ? rounds.get(b.slug).historyEntry(b) : instant.historyEntry(b)) }));
    const seeded = app.seeded.of(player.id, game.slug).map((e) => ({ id: e.betId, entry: () => e }));
    const { items, nextBefore } = page([...played, ...seeded], limit, before);
    const reply = { gameSlug: game.slug, bets: items.map((x) => x.entry()) };
    if (nextBefore !== null) reply.nextBefore = nextBefore;
    return reply;
  });

  router.get('/games/:slug/rounds/:roundId/fairness', Auth.None, ({ params }) => {
    const round = rounds.get(params.slug);
    const id = readId(params.roundId);
    // A seated table's deal is proved as a round is: its id is the nonce.
    const proof = round && id !== null ? round.roundFairness(id) : id !== null ? app.tables.tableFairness(params.slug, id) : null;
    if (!proof) throw notFound('No such round.');
    return proof;
  });

  router.get('/fairness/chains/:slug', Auth.None, ({ params }) => {
    const round = rounds.get(params.slug);
    const seated = round ? null : app.tables.chainRecord(params.slug);
    if (!round && !seated) throw notFound(`The game ${params.slug} has no round chain.`);
    return round ? round.chain : seated;
  });

  router.get('/fairness/seeds', Auth.Bearer, ({ player }) => seedsJson(seedsOf(player)));

  router.post('/fairness/seeds/rotate', Auth.Bearer, ({ body, player }) => {
    const given = body && typeof body.clientSeed === 'string' ? body.clientSeed.trim() : '';
    if (given.length > 64) throw validationError({ clientSeed: ['A client seed has at most 64 characters.'] });
    return rotateSeeds(player, given);
  });

  router.get('/feed/wins', Auth.None, () => ({ wins: app.feed.recent() }));
}
