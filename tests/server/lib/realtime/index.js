// Socket.IO on the REST server: namespaces "/rt", "/seats" and "/arena", each behind a
// connect-time token check, plus the controls tests use to drop or silence connections.

import { Server } from 'socket.io';
import { registerBench } from '../bench.js';
import { registerArena } from './arena.js';
import { registerSeats } from './seats.js';
import { registerRt } from './rt.js';
import { Silence } from './silence.js';

export const NAMESPACES = ['/rt', '/seats', '/arena'];

function refusal(message, code) {
  const err = new Error(message);
  err.data = { code };
  return err;
}

export function attachRealtime(httpServer, app) {
  const { options, tokens, state, hub, feed } = app;
  const io = new Server(httpServer, {
    path: '/socket.io',
    serveClient: false,
    pingInterval: options.pingIntervalMs,
    pingTimeout: options.pingTimeoutMs,
    connectTimeout: 10000,
  });
  const silence = new Silence(io, httpServer);
  // Every Engine.IO connection the server ever accepted, so tests can tell a steady link from a
  // client that reconnects over and over.
  let opened = 0;
  io.engine.on('connection', () => { opened += 1; });

  for (const name of NAMESPACES) {
    io.of(name).use((socket, next) => {
      const auth = socket.handshake.auth;
      const token = auth && typeof auth === 'object' ? auth.token : undefined;
      if (token === undefined || token === null || token === '') {
        if (options.guestNamespaces.includes(name)) {
          socket.data.userId = null;
          return next();
        }
        return next(refusal('Unauthorized: sign in to join ' + name, 'unauthorized'));
      }
      try {
        socket.data.userId = tokens.verifyAccess(token).id;
        return next();
      } catch (e) {
        if (e.code === 'account_inactive') return next(refusal('Account inactive', 'account_inactive'));
        return next(refusal(`Unauthorized: ${e.message}`, 'unauthorized'));
      }
    });
    io.of(name).on('connection', (socket) => {
      if (socket.data.userId !== null) socket.join(`user:${socket.data.userId}`);
    });
  }

  const player = (socket) => (socket.data.userId === null ? null : state.players.get(socket.data.userId) ?? null);
  registerRt(io.of('/rt'), app, player);
  registerSeats(io.of('/seats'), app, player);
  registerArena(io.of('/arena'), app, player);
  if (options.bench) registerBench(io.of('/rt'));

  hub.deliver = ({ ns, room }, event, payload) => io.of(ns).to(room).emit(event, payload);
  hub.release = ({ ns, room }, left) => io.of(ns).in(room).socketsLeave(left);
  state.onBalanceChanged((change, namespace) => {
    hub.toUser('/rt', change.userId, 'balance.changed', change);
    if (namespace && namespace !== '/rt') hub.toUser(namespace, change.userId, 'balance.changed', change);
  });
  feed.onWin((win) => hub.toRoom('/rt', 'lobby', 'feed.win', win));

  return {
    io,
    silence,
    /** close: Engine.IO close (a WebSocket close frame); terminate: the TCP connection dies;
     *  disconnect: Socket.IO disconnect packets for every namespace, then the close. */
    drop(mode = 'close') {
      const clients = Object.values(io.engine.clients);
      if (mode === 'disconnect') for (const n of NAMESPACES) io.of(n).disconnectSockets(false);
      for (const s of clients) {
        if (mode === 'terminate' && s.transport.name === 'websocket' && s.transport.socket) s.transport.socket.terminate();
        else s.close();
      }
      return clients.length;
    },
    /** The server leaves one namespace of every connection; the connections stay. */
    disconnectNamespace(name) {
      const n = io.of(name).sockets.size;
      io.of(name).disconnectSockets(false);
      return n;
    },
    counts() {
      return {
        engine: io.engine.clientsCount,
        ...Object.fromEntries(NAMESPACES.map((n) => [n, io.of(n).sockets.size])),
      };
    },
    /** Engine.IO connections accepted since the server started, open or not. */
    opened: () => opened,
    emit(ns, event, payload, { room, userId } = {}) {
      const target = userId !== undefined ? `user:${userId}` : room;
      if (target) io.of(ns).to(target).emit(event, payload);
      else io.of(ns).emit(event, payload);
    },
    close() {
      silence.close();
      return new Promise((resolve) => io.close(() => resolve()));
    },
  };
}
