// What the "/seats" and "/arena" namespaces share: a signed-in player for each call, and the
// engine told when a player's last connection comes or goes.

import { signInRefusal } from './ack.js';

export function requirePlayer(playerOf, socket) {
  const player = playerOf(socket);
  if (!player) throw signInRefusal();
  return player;
}

export function trackPresence(nsp, socket, engine) {
  const userId = socket.data.userId;
  if (userId === null) return;
  engine.presence(userId, true);
  socket.on('disconnect', () => {
    // Another connection of the same player keeps the seat present.
    if (!nsp.adapter.rooms.get(`user:${userId}`)?.size) engine.presence(userId, false);
  });
}
