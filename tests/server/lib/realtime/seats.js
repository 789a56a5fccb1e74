// "/seats": acknowledged calls with {"ok","data","error","message"} replies; the table rooms
// carry the pushed events. A test may hold every acknowledgement (tables.holdAckMs): the call
// takes effect at once, only its answer is late.

import { dataCall } from './ack.js';
import { requirePlayer, trackPresence } from './presence.js';

export function registerSeats(nsp, app, playerOf) {
  const { tables } = app;
  const call = (fn) => dataCall(fn, () => tables.holdAckMs);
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
    socket.on('seat.join', call((p) => enter(tables.join(me(), p))));
    socket.on('seat.action', call((p) => tables.act(me(), p)));
    socket.on('seat.resync', call((p) => enter(tables.resync(me(), p))));
    socket.on('seat.leave', call(() => {
      const result = tables.leave(me());
      if (result.tableId) socket.leave(`table:${result.tableId}`);
      return { left: result.left };
    }));
    socket.on('table.watch', call((p) => {
      const view = tables.watch(p);
      socket.join(`table:${view.tableId}`);
      socket.emit('table.state', { tableId: view.tableId, table: view });
      return view;
    }));
  });
}
