// Rickshaw Run ("rickshaw_run"): a road of lanes, each with traffic on it at the difficulty's
// chance, drawn lane by lane when the bet is taken (public/fair/games.js). Each lane crossed
// climbs the ladder: rung k pays 0.99 / (1 - chance)^k, cut to four decimals; a lane with traffic
// ends the run, and crossing the last lane settles it as a win.

import { RICKSHAW_DIFFICULTIES, rickshawTraffic } from '../../public/fair/games.js';
import { badBoard, boardDifficulty, difficultyOf, wholeIn } from './ladder.js';

export const SLUG = 'rickshaw_run';
export const DIFFICULTIES = RICKSHAW_DIFFICULTIES;
// Harder roads pay more per lane, so they take smaller stakes.
export const MAX_STAKES = { easy: '10000.0000', medium: '10000.0000', hard: '5000.0000', daredevil: '2500.0000' };

export const RICKSHAW_RULES = {
  slug: SLUG,
  name: 'Rickshaw Run',
  noun: 'run',
  choices: Object.keys(DIFFICULTIES),
  defaultChoice: 'easy',
  choiceHint: `A difficulty is one of ${Object.keys(DIFFICULTIES).join(', ')}.`,
  stepType: 'advance',
  cashOutTooSoon: 'Cross a lane before cashing out.',
  readChoice: (selection) => difficultyOf(DIFFICULTIES, selection),
  selectionOf: (difficulty) => ({ difficulty }),
  choiceText: (difficulty) => difficulty,
  priceLabel: (difficulty) => difficulty,
  length: (difficulty) => DIFFICULTIES[difficulty].lanes,
  // k lanes all clear with chance ((hitIn - hitTimes) / hitIn)^k.
  survival(difficulty, k) {
    const { hitTimes, hitIn } = DIFFICULTIES[difficulty];
    return { num: BigInt(hitIn - hitTimes) ** BigInt(k), den: BigInt(hitIn) ** BigInt(k) };
  },
  maxStake: (difficulty) => MAX_STAKES[difficulty],
  draw: (difficulty, floatOf) => rickshawTraffic(floatOf, difficulty),
  start: () => ({ lanes: 0, hitAt: null }),

  /** Drives into the next lane: false when it has traffic. */
  step(play) {
    const p = play.progress;
    if (play.board[p.lanes]) {
      p.hitAt = p.lanes + 1;
      return false;
    }
    p.lanes += 1;
    return true;
  },

  view(play) {
    const d = DIFFICULTIES[play.key];
    return { difficulty: play.key, maxLanes: d.lanes, hitTimes: d.hitTimes, hitIn: d.hitIn, lanes: play.progress.lanes, hitAt: play.progress.hitAt };
  },
  disclose: (play) => ({ hit: play.board.slice() }),

  /** The control's board: `{"difficulty", "hitAt": lane 1.. (traffic on that lane only; null or 0:
   *  none)}` or `{"difficulty", "hit": [a flag per lane]}`. */
  readBoard(value) {
    if (!value || typeof value !== 'object') throw badBoard('A board is {"difficulty", "hitAt"} or {"difficulty", "hit"}.');
    const key = boardDifficulty(DIFFICULTIES, value);
    const lanes = DIFFICULTIES[key].lanes;
    if (Array.isArray(value.hit)) {
      if (value.hit.length !== lanes || !value.hit.every((h) => typeof h === 'boolean')) throw badBoard(`hit: ${lanes} true or false flags.`);
      return { key, board: value.hit.slice() };
    }
    const at = value.hitAt ?? 0;
    if (wholeIn(at, 0, lanes) === null) throw badBoard(`hitAt: a lane from 1 to ${lanes}, or 0 or null for a clear road.`);
    return { key, board: Array.from({ length: lanes }, (_, i) => i + 1 === at) };
  },
  boardJson: (difficulty, board) => ({ difficulty, hit: board }),
};
