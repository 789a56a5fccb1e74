// "Silent" mode: the realtime connections stay open but nothing moves. Engine.IO sockets stop
// sending (pings included) and ignore what arrives, and new WebSocket upgrades are held
// unanswered, like a network path that died without closing. Resuming lets everything flow
// again: pings restart and the held upgrades are handed on.

export class Silence {
  constructor(io, httpServer) {
    this.io = io;
    this.httpServer = httpServer;
    this.silent = false;
    this.held = [];
    this.upgradeListeners = httpServer.listeners('upgrade');
    httpServer.removeAllListeners('upgrade');
    httpServer.on('upgrade', (req, socket, head) => {
      if (this.silent) {
        socket.on('error', () => {});
        this.held.push({ req, socket, head });
        return;
      }
      this.forward(req, socket, head);
    });
    io.engine.on('connection', (engineSocket) => {
      if (this.silent) this.mute(engineSocket);
    });
  }

  forward(req, socket, head) {
    for (const listener of this.upgradeListeners) listener.call(this.httpServer, req, socket, head);
  }

  mute(s) {
    if (s.devMuted) return;
    s.devMuted = true;
    s.sendPacket = () => {};
    // The server would otherwise close the socket for the pongs it no longer sees.
    clearTimeout(s.pingIntervalTimer);
    clearTimeout(s.pingTimeoutTimer);
    s.pingTimeoutTimer = null;
    s.devMutedTransport = s.transport;
    s.transport.onPacket = () => {};
  }

  unmute(s) {
    if (!s.devMuted) return;
    s.devMuted = false;
    delete s.sendPacket;
    delete s.devMutedTransport.onPacket;
    if (s.readyState === 'open') s.schedulePing();
  }

  start() {
    this.silent = true;
    for (const s of Object.values(this.io.engine.clients)) this.mute(s);
    return this.io.engine.clientsCount;
  }

  stop() {
    this.silent = false;
    for (const s of Object.values(this.io.engine.clients)) this.unmute(s);
    const held = this.held;
    this.held = [];
    for (const h of held) if (!h.socket.destroyed) this.forward(h.req, h.socket, h.head);
  }

  /** Held upgrades are dropped when the server shuts down. */
  close() {
    for (const h of this.held) h.socket.destroy();
    this.held = [];
  }
}
