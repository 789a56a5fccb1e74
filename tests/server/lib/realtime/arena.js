// "/arena": acknowledged calls with {"ok","data","error","message"} replies; the arena rooms
// carry the pushed events.

import { dataCall } from './ack.js';
import { requirePlayer, trackPresence } from './presence.js';

const arenaEvent = (arena) => ({
  arenaId: arena.arenaId, gameSlug: arena.gameSlug, level: arena.level, at: new Date().toISOString(), version: arena.version, arena,
});

export function registerArena(nsp, app, playerOf) {
  const { arenas } = app;
  nsp.on('connection', (socket) => {
    const me = () => requirePlayer(playerOf, socket);
    const enter = (view) => {
      if (view && view.arena) {
        socket.join(`arena:${view.arena.arenaId}`);
        socket.emit('arena.state', arenaEvent(view.arena));
      }
      return view;
    };
    trackPresence(nsp, socket, arenas);
    socket.on('arena.join', dataCall((p) => enter(arenas.join(me(), p))));
    socket.on('arena.fire', dataCall((p) => arenas.fire(me(), p)));
    socket.on('arena.resync', dataCall((p) => enter(arenas.resync(me(), p))));
    socket.on('arena.leave', dataCall(() => {
      const result = arenas.leave(me());
      socket.leave(`arena:${result.arenaId}`);
      return { payout: result.payout };
    }));
    socket.on('arena.watch', dataCall((p) => {
      const view = arenas.watch(p);
      socket.join(`arena:${view.arenaId}`);
      socket.emit('arena.state', arenaEvent(view));
      return view;
    }));
  });
}
