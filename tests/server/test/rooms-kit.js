// A seated engine on a manual clock for the room tests: real state and wallets, a hub that
// records every push, and a clock that runs the due timers only when told to.

import { SeatedTables } from '../lib/games/seated.js';
import { State } from '../lib/state.js';
import * as rummyRules from '../lib/games/rummy.js';
import { botMove } from '../lib/games/rummybot.js';

export const RUMMY = { ...rummyRules, botMove, practice: true };

export class ManualClock {
  constructor(start = 1_700_000_000_000) {
    this.t = start;
    this.timers = [];
    this.seq = 0;
  }

  now() {
    return this.t;
  }

  setTimeout(fn, ms) {
    const id = ++this.seq;
    this.timers.push({ id, at: this.t + ms, fn });
    return id;
  }

  clearTimeout(id) {
    this.timers = this.timers.filter((x) => x.id !== id);
  }

  /** Runs every timer due within `ms`, in time order, then stands at the end. */
  advance(ms) {
    const end = this.t + ms;
    for (;;) {
      this.timers.sort((a, b) => a.at - b.at || a.id - b.id);
      const next = this.timers[0];
      if (!next || next.at > end) break;
      this.timers.shift();
      this.t = next.at;
      next.fn();
    }
    this.t = end;
  }
}

export const OPTIONS = { tableHoldMs: 1000, botTurnMs: 100, turnMs: 5000, startBalance: '1000.0000' };

let links = 0;
/** An engine with `games` (rummy by default); every push lands in `pushes`. */
export function engine({ games = { rummy: RUMMY }, options = OPTIONS, levels } = {}) {
  const clock = new ManualClock();
  const state = new State({ ...options });
  const pushes = [];
  const hub = {
    toRoom: (ns, room, event, payload) => pushes.push({ ns, room, event, payload: structuredClone(payload) }),
    toUser: (ns, userId, event, payload) => pushes.push({ ns, room: `user:${userId}`, event, payload: structuredClone(payload) }),
  };
  const lastLink = () => (++links).toString(16).padStart(64, '0');
  const tables = new SeatedTables({ options, state, hub, games, lastLink, clock, ...(levels ? { levels } : {}) });
  let n = 0;
  const player = (balance) => state.createPlayer({ username: `p${++n}_${links}`, password: 'secret123', ...(balance ? { balance } : {}) });
  return { clock, state, pushes, tables, player };
}
