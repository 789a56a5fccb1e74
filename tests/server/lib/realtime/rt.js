// "/rt": round rooms per game slug, the lobby wins feed, and cash-outs over the socket.

import { ApiError, notFound } from '../errors.js';
import { readId } from '../games/stakes.js';
import { args, refusalOf, signInRefusal } from './ack.js';

// Past what one client watches at once (every round game of the lobby), short of a flood of rooms.
const MAX_ROUND_ROOMS = 32;

export function registerRt(nsp, app, playerOf) {
  const { rounds, catalogue, feed } = app;

  nsp.on('connection', (socket) => {
    const rooms = new Set();

    socket.on('round.subscribe', args((payload, ack) => {
      if (typeof ack !== 'function') return;
      const slug = payload && typeof payload.gameSlug === 'string' ? payload.gameSlug : '';
      const game = rounds.get(slug);
      if (!game) {
        const known = catalogue.find(slug);
        ack({
          ok: false,
          gameSlug: slug,
          error: known ? 'game_unavailable' : 'not_found',
          message: known ? 'That game has no live rounds.' : 'There is no such game.',
        });
        return;
      }
      if (!rooms.has(slug) && rooms.size >= MAX_ROUND_ROOMS) {
        ack({ ok: false, gameSlug: slug, error: 'too_many_subscriptions', message: 'Watching too many games at once.' });
        return;
      }
      rooms.add(slug);
      socket.join(game.room());
      game.answerSubscribe(ack);
    }));

    // Leaving is fire-and-forget; a caller that asks for an ack still gets one.
    socket.on('round.unsubscribe', args((payload, ack) => {
      const slug = payload && typeof payload.gameSlug === 'string' ? payload.gameSlug : '';
      const game = rounds.get(slug);
      if (game && rooms.delete(slug)) socket.leave(game.room());
      if (typeof ack === 'function') ack({ ok: true, gameSlug: slug });
    }));

    socket.on('lobby.subscribe', args((payload, ack) => {
      socket.join('lobby');
      if (typeof ack === 'function') ack({ ok: true, wins: feed.recent() });
    }));

    socket.on('lobby.unsubscribe', args((payload, ack) => {
      socket.leave('lobby');
      if (typeof ack === 'function') ack({ ok: true });
    }));

    socket.on('round.action', args((payload, ack) => {
      if (typeof ack !== 'function') return;
      const p = payload && typeof payload === 'object' ? payload : {};
      // The action itself takes effect at once; only its answer waits under the hold control.
      const answer = (game, reply) => {
        const hold = game ? game.holdAckMs : 0;
        if (hold > 0) setTimeout(() => ack(reply), hold);
        else ack(reply);
      };
      try {
        const player = playerOf(socket);
        if (!player) throw signInRefusal();
        const game = rounds.get(p.gameSlug);
        if (!game) throw notFound('There is no such round game.');
        const betId = readId(p.betId);
        if (betId === null) throw new ApiError(400, 'validation_error', 'A bet id is a positive whole number.');
        const refuse = (err) => {
          const { code, message } = refusalOf(err);
          answer(game, { ok: false, gameSlug: p.gameSlug, betId: p.betId, error: code, message });
        };
        const result = game.cashOutArriving(player, betId, p.action);
        if (result instanceof Promise) result.then((reply) => answer(game, reply), refuse);
        else answer(game, result);
      } catch (err) {
        const { code, message } = refusalOf(err);
        answer(rounds.get(p.gameSlug), { ok: false, gameSlug: p.gameSlug, betId: p.betId, error: code, message });
      }
    }));
  });
}
