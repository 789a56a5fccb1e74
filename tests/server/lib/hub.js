// Where the game engines send their pushes. The realtime layer plugs in the delivery; until it
// does (and in engine-only use) pushes go nowhere.

export class Hub {
  constructor() {
    this.deliver = () => {};
    this.release = () => {};
  }

  /** ns: "/rt", "/seats" or "/arena"; room: a room name such as "game:crash". */
  toRoom(ns, room, event, payload) {
    this.deliver({ ns, room }, event, payload);
  }

  /** Takes every connection of the player out of a room, so its pushes stop reaching them. */
  partUser(ns, userId, room) {
    if (userId === null || userId === undefined) return;
    this.release({ ns, room: `user:${userId}` }, room);
  }

  toUser(ns, userId, event, payload) {
    if (userId === null || userId === undefined) return;
    this.deliver({ ns, room: `user:${userId}` }, event, payload);
  }
}
