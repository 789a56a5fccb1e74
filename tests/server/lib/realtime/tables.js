// "/seats" and "/arena": acknowledged calls with {"ok","data","error","message"} replies; the
// table and arena rooms carry the pushed events.

import { dataCall, signInRefusal } from './ack.js';

function requirePlayer(playerOf, socket) {
  const player = playerOf(socket);
  if (!player) throw signInRefusal();
  return player;
}

function trackPresence(nsp, socket, engine) {
  const userId = socket.data.userId;
  if (userId === null) return;
  engine.presence(userId, true);
  socket.on('disconnect', () => {
    // Another connection of the same player keeps the seat present.
    if (!nsp.adapter.rooms.get(`user:${userId}`)?.size) engine.presence(userId, false);
  });
}

export function registerSeats(nsp, app, playerOf) {
  const { tables } = app;
  nsp.on('connection', (socket) => {
    const me = () => requirePlayer(playerOf, socket);
    // The table's own pushes went out before this socket was in its room.
    const enter = (view) => {
      if (view && view.table) {
        socket.join(`table:${view.table.tableId}`);
        socket.emit('table.state', { tableId: view.table.tableId, table: view.table });
      }
      return view;
    };
    trackPresence(nsp, socket, tables);
    socket.on('seat.join', dataCall((p) => enter(tables.join(me(), p))));
    socket.on('seat.action', dataCall((p) => tables.act(me(), p)));
    socket.on('seat.resync', dataCall((p) => enter(tables.resync(me(), p))));
    socket.on('seat.leave', dataCall(() => {
      const result = tables.leave(me());
      if (result.tableId) socket.leave(`table:${result.tableId}`);
      return { left: result.left };
    }));
    socket.on('table.watch', dataCall((p) => {
      const view = tables.watch(p);
      socket.join(`table:${view.tableId}`);
      socket.emit('table.state', { tableId: view.tableId, table: view });
      return view;
    }));
  });
}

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
