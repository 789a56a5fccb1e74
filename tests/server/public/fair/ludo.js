// Ludo's rules, shared by the server's seated tables and the verifier page: no node or browser
// API here. A hand is plain data (JSON-safe); the die comes from the table's float stream
// (`floatOf(i)`, stream.js) and roll i of a hand is 1 + floor(f_i x 6), so a revealed seed and
// the recorded moves replay the hand exactly.
//
// Positions are relative to the token's seat: -1 the yard, 0..50 the shared track (absolute
// square = (start + position) mod 52), 51..55 the home column, 56 home. A six leaves the yard and
// rolls again; a third six in a row forfeits the turn unplayed. Home needs the exact roll. A token
// landing on an opponent's off a safe square sends it back to the yard.

export const GEOMETRY = Object.freeze({
  trackSquares: 52, homeEntry: 51, home: 56, trackEnd: 50, tokensPerSeat: 4,
});
export const YARD = -1;
export const SIX = 6;
export const SIXES_FORFEIT = 3;
// Every colour's start square and the square eight on from it; the board stars all of them,
// whoever sits.
export const COLOUR_STARTS = [0, 13, 26, 39];
export const SAFE_SQUARES = COLOUR_STARTS.flatMap((s) => [s, s + 8]).sort((a, b) => a - b);
// Two seats sit opposite each other, three leave the last colour free.
const COLOURS_FOR = { 2: [0, 2], 3: [0, 1, 2], 4: [0, 1, 2, 3] };
// Rolls and moves both count. Four house bots need about 900 actions for every token home and
// stayed under 1700 over 2000 seeded hands, so the cap decides only a stalled hand.
export const MAX_ACTIONS = 3000;
export const VARIANTS = ['first', 'all'];

/** A refused roll or move: the seated engine answers its code and message. */
export class LudoRefusal extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

const refuse = (code, message) => {
  throw new LudoRefusal(code, message);
};

/** A fresh hand for `seats` (2 to 4) seats. `variant` "first" ends on the first token home,
 *  "all" when a seat has every token home. */
export function newHand(seats, { variant = 'all', maxActions = MAX_ACTIONS } = {}) {
  const colours = COLOURS_FOR[seats];
  if (!colours) throw new RangeError(`ludo seats 2 to 4, not ${seats}`);
  if (!VARIANTS.includes(variant)) throw new RangeError(`no ludo variant "${variant}"`);
  return {
    seats,
    variant,
    maxActions,
    colours: [...colours],
    starts: colours.map((c) => COLOUR_STARTS[c]),
    tokens: colours.map(() => Array(GEOMETRY.tokensPerSeat).fill(YARD)),
    turnSeat: 0,
    phase: 'roll',
    die: null,
    sixesInRow: 0,
    actions: 0,
    rolls: 0,
    over: false,
    reason: null,
    winners: [],
    // What the players chose, in order: with the seed this is the whole hand.
    history: [],
  };
}

/** The absolute square of a seat's position, or -1 off the track. */
export function squareOf(hand, seat, position) {
  if (position < 0 || position > GEOMETRY.trackEnd) return -1;
  return (hand.starts[seat] + position) % GEOMETRY.trackSquares;
}

const isSafe = (square) => SAFE_SQUARES.includes(square);
export const homeCount = (hand, seat) => hand.tokens[seat].filter((p) => p === GEOMETRY.home).length;

/** The face of roll `index` from the table's float stream. */
export const dieOfFloat = (f) => 1 + Math.min(5, Math.floor(f * 6));

/** Every legal move of `seat` for `die`, token by token, with the flags the client reads. */
export function legalMoves(hand, seat, die) {
  const moves = [];
  hand.tokens[seat].forEach((from, token) => {
    let to;
    if (from === GEOMETRY.home) return;
    if (from === YARD) {
      if (die !== SIX) return;
      to = 0;
    } else {
      to = from + die;
      if (to > GEOMETRY.home) return;
    }
    const sq = squareOf(hand, seat, to);
    const safe = sq >= 0 && isSafe(sq);
    const captures = [];
    if (sq >= 0 && !safe) {
      hand.tokens.forEach((row, other) => {
        if (other === seat) return;
        row.forEach((p, t) => {
          if (squareOf(hand, other, p) === sq) captures.push({ seatIndex: other, token: t, from: p });
        });
      });
    }
    moves.push({
      token,
      from,
      to,
      square: sq >= 0 ? sq : null,
      leavesYard: from === YARD,
      entersHomeColumn: from <= GEOMETRY.trackEnd && to >= GEOMETRY.homeEntry && to < GEOMETRY.home,
      reachesHome: to === GEOMETRY.home,
      safe,
      captures,
    });
  });
  return moves;
}

function checkTurn(hand, seat, phase) {
  if (hand.over) refuse('invalid_state', 'The hand is over.');
  if (seat !== hand.turnSeat) refuse('not_your_turn', 'It is not your turn.');
  if (hand.phase !== phase) {
    refuse('illegal_action', phase === 'roll' ? 'Move a token first.' : 'Roll the die first.');
  }
}

function passTurn(hand) {
  hand.turnSeat = (hand.turnSeat + 1) % hand.seats;
  hand.phase = 'roll';
  hand.die = null;
  hand.sixesInRow = 0;
}

// Progress for the action cap: squares walked, a home token counting 57.
const progressOf = (hand, seat) => hand.tokens[seat].reduce((sum, p) => sum + p + 1, 0);

function finish(hand, reason, winners) {
  hand.over = true;
  hand.reason = reason;
  hand.winners = winners;
  hand.phase = 'over';
  hand.die = null;
}

// The cap decides on progress; seats level on progress share the pot.
function capCheck(hand, entries) {
  if (hand.over || hand.actions < hand.maxActions) return;
  const scores = hand.tokens.map((_, s) => progressOf(hand, s));
  const best = Math.max(...scores);
  finish(hand, 'turn_limit', scores.flatMap((v, s) => (v === best ? [s] : [])));
  entries.push({ seatIndex: null, type: 'ludo.turn_limit', detail: { scores } });
}

/**
 * Rolls for `seat`: the die is float `hand.rolls` of `floatOf`. Returns `{entries, turnEnded}`;
 * the turn ends here when the roll leaves nothing to move or is a third six, else the hand waits
 * for the seat's move.
 */
export function roll(hand, seat, floatOf) {
  checkTurn(hand, seat, 'roll');
  const die = dieOfFloat(floatOf(hand.rolls));
  hand.rolls += 1;
  hand.actions += 1;
  hand.history.push({ seatIndex: seat, type: 'roll' });
  const entries = [{ seatIndex: seat, type: 'ludo.rolled', detail: { die } }];
  hand.sixesInRow = die === SIX ? hand.sixesInRow + 1 : 0;
  let turnEnded = true;
  if (hand.sixesInRow >= SIXES_FORFEIT) {
    entries.push({ seatIndex: seat, type: 'ludo.three_sixes', detail: { die } });
    passTurn(hand);
  } else if (legalMoves(hand, seat, die).length === 0) {
    entries.push({ seatIndex: seat, type: 'ludo.no_move', detail: { die } });
    passTurn(hand);
  } else {
    hand.phase = 'move';
    hand.die = die;
    turnEnded = false;
  }
  capCheck(hand, entries);
  return { entries, turnEnded: turnEnded || hand.over };
}

/**
 * Moves `token` of `seat` by the die in hand. Returns `{entries, turnEnded}` (always ended: a six
 * gives the same seat a new turn, `hand.turnSeat` says whose).
 */
export function move(hand, seat, token) {
  checkTurn(hand, seat, 'move');
  const chosen = legalMoves(hand, seat, hand.die).find((m) => m.token === token);
  if (!chosen) refuse('illegal_action', 'That token cannot move on this roll.');
  const die = hand.die;
  hand.actions += 1;
  hand.history.push({ seatIndex: seat, type: 'move', token });
  hand.tokens[seat][token] = chosen.to;
  const entries = [{
    seatIndex: seat,
    type: 'ludo.moved',
    detail: { token, from: chosen.from, to: chosen.to, square: chosen.square, die },
  }];
  for (const c of chosen.captures) {
    hand.tokens[c.seatIndex][c.token] = YARD;
    // Squares lost: what the token had walked from its start.
    entries.push({ seatIndex: seat, type: 'ludo.captured', detail: { victimSeat: c.seatIndex, token: c.token, lost: c.from } });
  }
  const home = homeCount(hand, seat);
  if (chosen.reachesHome && (hand.variant === 'first' || home === GEOMETRY.tokensPerSeat)) {
    finish(hand, 'home', [seat]);
    entries.push({ seatIndex: seat, type: 'ludo.home', detail: { tokens: home } });
  } else if (die === SIX) {
    hand.phase = 'roll';
    hand.die = null;
  } else {
    passTurn(hand);
  }
  capCheck(hand, entries);
  return { entries, turnEnded: true };
}

/**
 * The house policy, for bots and for a seat whose clock ran out: a capture first, then a token
 * reaching home, then one entering the home column, then one leaving the yard, then the token
 * furthest along (lowest index on ties). Null when nothing can move.
 */
export function botChoice(hand, seat) {
  if (hand.over || hand.phase !== 'move' || seat !== hand.turnSeat) return null;
  const moves = legalMoves(hand, seat, hand.die);
  if (moves.length === 0) return null;
  const rank = (m) => [m.captures.length > 0, m.reachesHome, m.entersHomeColumn, m.leavesYard, m.from];
  const better = (a, b) => {
    const ra = rank(a);
    const rb = rank(b);
    for (let i = 0; i < ra.length; i++) if (ra[i] !== rb[i]) return ra[i] > rb[i];
    return false;
  };
  return moves.reduce((best, m) => (better(m, best) ? m : best)).token;
}

/**
 * Plays what is left of `seat`'s turn by the house policy: the roll when it is due, then the
 * move. Returns `{entries, turnEnded}` like `roll` and `move` (entries of both, in order).
 */
export function autoPlay(hand, seat, floatOf) {
  const entries = [];
  if (hand.phase === 'roll') {
    const rolled = roll(hand, seat, floatOf);
    entries.push(...rolled.entries);
    if (rolled.turnEnded) return { entries, turnEnded: true };
  }
  const token = botChoice(hand, seat);
  if (token === null) refuse('invalid_state', 'There is nothing to play.');
  entries.push(...move(hand, seat, token).entries);
  return { entries, turnEnded: true };
}

export const isOver = (hand) => hand.over;
/** The winning seats once the hand is over (one, or several level at the action cap). */
export const winner = (hand) => (hand.over ? [...hand.winners] : []);

/** The table as every seat and spectator sees it ("spectatorState", the view's "table"). */
export function publicView(hand) {
  return {
    seats: hand.seats,
    colours: [...hand.colours],
    tokens: hand.tokens.map((row) => [...row]),
    homeCounts: hand.tokens.map((_, s) => homeCount(hand, s)),
    turnSeat: hand.turnSeat,
    die: hand.die,
    sixesInRow: hand.sixesInRow,
    actions: hand.actions,
    maxActions: hand.maxActions,
    variant: hand.variant,
    board: { ...GEOMETRY, safeSquares: [...SAFE_SQUARES], starts: [...hand.starts] },
  };
}

/** One seat's game view ("you" of a personal table view and of "seat.view"): its own state with
 *  the legal moves of the die in hand, and the table. */
export function personalView(hand, seat) {
  const onTurn = !hand.over && seat === hand.turnSeat;
  const phase = onTurn ? hand.phase : 'waiting';
  return {
    you: {
      seatIndex: seat,
      colour: hand.colours[seat],
      start: hand.starts[seat],
      tokens: [...hand.tokens[seat]],
      home: homeCount(hand, seat),
      die: onTurn ? hand.die : null,
      sixesInRow: onTurn ? hand.sixesInRow : 0,
      phase,
      moves: phase === 'move' ? legalMoves(hand, seat, hand.die) : [],
    },
    table: publicView(hand),
  };
}

/**
 * The pot less the rake, by seat (amounts in the server's BigInt units): the winners share it
 * and the units a split leaves over go to the first winners in seat order, so the seats are paid
 * exactly pot - rake.
 */
export function settle(hand, buyIn, rakeBps) {
  const pot = buyIn * BigInt(hand.seats);
  const rake = (pot * BigInt(rakeBps)) / 10000n;
  const payouts = Array(hand.seats).fill(0n);
  const winners = [...hand.winners].sort((a, b) => a - b);
  if (winners.length > 0) {
    const share = (pot - rake) / BigInt(winners.length);
    let left = pot - rake - share * BigInt(winners.length);
    for (const s of winners) {
      payouts[s] = share + (left > 0n ? 1n : 0n);
      if (left > 0n) left -= 1n;
    }
  }
  return { pot, rake, payouts };
}

/** The die faces of the first `count` rolls of a table's stream. */
export const diceOf = (floatOf, count) => Array.from({ length: count }, (_, i) => dieOfFloat(floatOf(i)));

/**
 * Plays a hand again from its stream and its recorded choices (`hand.history`: {seatIndex,
 * type "roll" | "move", token}). Returns the hand and every log entry; a choice the rules refuse
 * throws, so a forged history cannot replay.
 */
export function replay(floatOf, seats, options, history) {
  const hand = newHand(seats, options);
  const log = [];
  for (const step of history) {
    const done = step.type === 'roll' ? roll(hand, step.seatIndex, floatOf) : move(hand, step.seatIndex, step.token);
    log.push(...done.entries);
  }
  return { hand, log };
}

// The verifier page shows this many faces of a table's stream when it is given no moves.
export const SHOWN_ROLLS = 60;

/**
 * What the verifier page recomputes of a Ludo table from its stream: given the result detail's
 * `{seats, variant, moves}` the hand played again (the rolls are forced, so the moves are the
 * whole of the players' part), else the stream's first faces. A move the rules refuse, or one of
 * another seat than the turn's, ends the replay with `refused` rather than throwing.
 */
export function verifiedHand(floatOf, play) {
  if (!play || !Array.isArray(play.moves)) return { replayed: false, dice: diceOf(floatOf, SHOWN_ROLLS) };
  let hand;
  let used = 0;
  try {
    hand = newHand(play.seats, { variant: play.variant ?? 'all' });
    while (!hand.over) {
      if (hand.phase === 'roll') {
        roll(hand, hand.turnSeat, floatOf);
        continue;
      }
      const m = play.moves[used];
      if (!m) break;
      if (m.seatIndex !== hand.turnSeat) refuse('not_your_turn', `move ${used + 1} is seat ${m.seatIndex}'s, but seat ${hand.turnSeat} is to move`);
      move(hand, m.seatIndex, m.token);
      used += 1;
    }
    if (used < play.moves.length) refuse('illegal_action', `${play.moves.length - used} moves are left after the hand ended`);
  } catch (e) {
    if (!(e instanceof LudoRefusal) && !(e instanceof RangeError)) throw e;
    return { replayed: true, refused: `${e.message} (move ${used + 1})`, dice: hand ? diceOf(floatOf, hand.rolls) : [] };
  }
  return {
    replayed: true,
    finished: hand.over,
    reason: hand.reason,
    winners: [...hand.winners],
    dice: diceOf(floatOf, hand.rolls),
    moves: used,
    tokens: hand.tokens.map((row) => [...row]),
    homeCounts: hand.tokens.map((_, s) => homeCount(hand, s)),
  };
}
