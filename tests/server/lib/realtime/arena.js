// "/arena": acknowledged calls with {"ok","data","error","message"} replies; the arena rooms
// carry the pushed events. A test may hold the acknowledgements (the call itself runs at once).

import { dataCall } from './ack.js';
import { requirePlayer, trackPresence } from './presence.js';

const arenaEvent = (arena) => ({
  arenaId: arena.arenaId, gameSlug: arena.gameSlug, level: arena.level, at: arena.serverTime, version: arena.version, arena,
});

/** The handler with its ack delayed while the arena control holds acknowledgements of `event`. */
function holdable(arenas, event, handler) {
  return (...received) => {
    const last = received.length - 1;
    const { holdAckMs, holdAckEvent } = arenas.controls;
    if (holdAckMs > 0 && (holdAckEvent === null || holdAckEvent === event) && typeof received[last] === 'function') {
      const ack = received[last];
      received[last] = (reply) => setTimeout(() => ack(reply), holdAckMs);
    }
    handler(...received);
  };
}

export function registerArena(nsp, app, playerOf) {
  const { arenas } = app;
  nsp.on('connection', (socket) => {
    const me = () => requirePlayer(playerOf, socket);
    const on = (event, fn) => socket.on(event, holdable(arenas, event, dataCall(fn)));
    const enter = (view) => {
      if (view && view.arena) {
        socket.join(`arena:${view.arena.arenaId}`);
        socket.emit('arena.state', arenaEvent(view.arena));
      }
      return view;
    };
    trackPresence(nsp, socket, arenas);
    on('arena.join', (p) => enter(arenas.join(me(), p)));
    on('arena.fire', (p) => arenas.fire(me(), p));
    on('arena.resync', (p) => enter(arenas.resync(me(), p)));
    on('arena.leave', () => {
      const result = arenas.leave(me());
      socket.leave(`arena:${result.arenaId}`);
      return { payout: result.payout };
    });
    on('arena.watch', (p) => {
      const view = arenas.watch(p);
      socket.join(`arena:${view.arenaId}`);
      socket.emit('arena.state', arenaEvent(view));
      return view;
    });
  });
}
