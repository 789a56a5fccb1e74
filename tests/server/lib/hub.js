// Where the game engines send their pushes. The realtime layer plugs in the delivery; until it
// does (and in engine-only use) pushes go nowhere.

export class Hub {
  constructor() {
    this.deliver = () => {};
  }

  /** ns: "/rt", "/seats" or "/arena"; room: a room name such as "game:crash". */
  toRoom(ns, room, event, payload) {
    this.deliver({ ns, room }, event, payload);
  }

  toUser(ns, userId, event, payload) {
    if (userId === null || userId === undefined) return;
    this.deliver({ ns, room: `user:${userId}` }, event, payload);
  }
}
