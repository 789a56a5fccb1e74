// The fish arena's test controls (loopback only, as every "/__control" path): scripted fish and
// shot outcomes, the random spawns and the bots switched off, held acknowledgements, a refused
// leave, sessions ended by the arena, and the link dropped just after a named push.

import { validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { END_REASONS, readScriptedSpawns } from '../games/arenas.js';

const DROP_MODES = ['close', 'terminate', 'disconnect'];
const ARENA_EVENTS = ['arena.state', 'arena.joined', 'arena.left', 'fish.spawned', 'fish.expired', 'fish.killed', 'shot.result',
  'session.state', 'session.settled'];
const CALLS = ['arena.join', 'arena.fire', 'arena.resync', 'arena.leave', 'arena.watch'];
const CODE = /^[a-z][a-z0-9_]*$/;

function wholeMs(b, name) {
  if (b[name] === undefined) return undefined;
  if (!Number.isInteger(b[name]) || b[name] < 0) throw validationError({ [name]: ['A whole number of milliseconds, 0 or more.'] });
  return b[name];
}

function bool(b, name) {
  if (b[name] !== undefined && typeof b[name] !== 'boolean') throw validationError({ [name]: ['true or false.'] });
  return b[name];
}

export function registerArenaControls(router, app) {
  router.post('/__control/arena', Auth.None, ({ body }) => {
    const { arenas } = app;
    const b = body && typeof body === 'object' ? body : {};
    // Everything is checked before anything changes, so a bad body leaves the arena as it was.
    const spawn = b.spawn === undefined ? undefined : readScriptedSpawns(b.spawn);
    if (b.nextShots !== undefined && !(Array.isArray(b.nextShots) && b.nextShots.every((x) => typeof x === 'boolean'))) {
      throw validationError({ nextShots: ['A list of true (killed) and false (missed).'] });
    }
    const autoSpawn = bool(b, 'autoSpawn');
    const botsFire = bool(b, 'botsFire');
    const holdAckMs = wholeMs(b, 'holdAckMs');
    if (b.holdAckEvent !== undefined && b.holdAckEvent !== null && !CALLS.includes(b.holdAckEvent)) {
      throw validationError({ holdAckEvent: [`null or one of ${CALLS.join(', ')}.`] });
    }
    if (b.refuseLeave !== undefined && b.refuseLeave !== null && !(typeof b.refuseLeave === 'string' && CODE.test(b.refuseLeave))) {
      throw validationError({ refuseLeave: ['An error code in snake_case, or null.'] });
    }
    if (b.endSession !== undefined && !END_REASONS.includes(b.endSession)) {
      throw validationError({ endSession: [`One of ${END_REASONS.join(', ')}.`] });
    }
    const idleMs = wholeMs(b, 'idleMs');
    const graceMs = wholeMs(b, 'graceMs');
    const drop = b.dropAfter;
    if (drop !== undefined && !(drop && ARENA_EVENTS.includes(drop.event) && (drop.mode === undefined || DROP_MODES.includes(drop.mode)))) {
      throw validationError({ dropAfter: [`{event: one of ${ARENA_EVENTS.join(', ')}, mode?: ${DROP_MODES.join(' | ')}}.`] });
    }
    const targets = b.arenaId === undefined ? arenas.running() : [arenas.find(b.arenaId)];
    if (b.tick !== undefined && b.tick !== true) throw validationError({ tick: ['true, or leave it out.'] });

    if (b.reset === true) arenas.controls = arenas.freshControls();
    const now = arenas.controls;
    if (autoSpawn !== undefined) now.autoSpawn = autoSpawn;
    if (botsFire !== undefined) now.botsFire = botsFire;
    if (b.nextShots !== undefined) now.nextShots = [...b.nextShots];
    if (holdAckMs !== undefined) now.holdAckMs = holdAckMs;
    if (b.holdAckEvent !== undefined) now.holdAckEvent = b.holdAckEvent;
    if (b.refuseLeave !== undefined) now.refuseLeave = b.refuseLeave;
    if (idleMs !== undefined) now.idleMs = idleMs;
    if (graceMs !== undefined) now.graceMs = graceMs;
    if (drop) now.after.set(drop.event, () => app.realtime.drop(drop.mode ?? 'close'));
    const spawned = [];
    if (spawn) {
      // With no arena open yet, the fish wait for the next one a join opens.
      if (targets.length === 0) now.pendingSpawns.push(...spawn);
      for (const a of targets) spawned.push(...arenas.spawn(a, spawn));
    }
    if (b.tick) for (const a of targets) arenas.tick(a);
    const settled = b.endSession ? arenas.endSessions(b.endSession, b.arenaId) : [];
    return {
      arenas: arenas.running().map((a) => ({ arenaId: a.id, level: a.def.level, sessions: a.sessions.size, targets: a.targets.size })),
      spawned,
      pendingSpawns: now.pendingSpawns.length,
      nextShots: now.nextShots,
      autoSpawn: now.autoSpawn,
      botsFire: now.botsFire,
      holdAckMs: now.holdAckMs,
      holdAckEvent: now.holdAckEvent,
      refuseLeave: now.refuseLeave,
      idleMs: now.idleMs,
      graceMs: now.graceMs,
      dropArmed: [...now.after.keys()],
      settled,
    };
  });
}
