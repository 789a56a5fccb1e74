// Pump ("pump"): a balloon pumped one step at a time; the pump that bursts it (if any within the
// ladder) is drawn when the bet is taken, each pump bursting at the difficulty's chance
// (public/fair/games.js). Rung k pays 0.99 / (1 - 1 / burstIn)^k, cut to four decimals; the top
// of the ladder cashes out by itself.

import { PUMP_DIFFICULTIES, pumpBurstAt } from '../../public/fair/games.js';
import { badBoard, boardDifficulty, difficultyOf, wholeIn } from './ladder.js';

export const SLUG = 'pump';
export const DIFFICULTIES = PUMP_DIFFICULTIES;
export const MAX_STAKES = { easy: '10000.0000', medium: '10000.0000', hard: '5000.0000', expert: '2500.0000' };

export const PUMP_RULES = {
  slug: SLUG,
  name: 'Pump',
  noun: 'balloon',
  choices: Object.keys(DIFFICULTIES),
  defaultChoice: 'easy',
  choiceHint: `A difficulty is one of ${Object.keys(DIFFICULTIES).join(', ')}.`,
  stepType: 'pump',
  cashOutTooSoon: 'Pump at least once before cashing out.',
  readChoice: (selection) => difficultyOf(DIFFICULTIES, selection),
  selectionOf: (difficulty) => ({ difficulty }),
  choiceText: (difficulty) => difficulty,
  priceLabel: (difficulty) => difficulty,
  length: (difficulty) => DIFFICULTIES[difficulty].pumps,
  survival(difficulty, k) {
    const { burstIn } = DIFFICULTIES[difficulty];
    return { num: BigInt(burstIn - 1) ** BigInt(k), den: BigInt(burstIn) ** BigInt(k) };
  },
  maxStake: (difficulty) => MAX_STAKES[difficulty],
  // The board is the pump that bursts it, 0 for none.
  draw: (difficulty, floatOf) => pumpBurstAt(floatOf, difficulty),
  start: () => ({ pumps: 0, burstAt: null }),

  /** One more pump: false when it is the one that bursts. */
  step(play) {
    const p = play.progress;
    if (play.board === p.pumps + 1) {
      p.burstAt = play.board;
      return false;
    }
    p.pumps += 1;
    return true;
  },

  view(play) {
    const d = DIFFICULTIES[play.key];
    return { difficulty: play.key, maxPumps: d.pumps, burstIn: d.burstIn, pumps: play.progress.pumps, burstAt: play.progress.burstAt };
  },
  // One flag per pump of the ladder, set on the pump drawn to burst.
  disclose: (play) => ({ burst: Array.from({ length: DIFFICULTIES[play.key].pumps }, (_, i) => i + 1 === play.board) }),

  /** The control's board: `{"difficulty", "burstAt": pump 1.. (null or 0: never)}`. */
  readBoard(value) {
    if (!value || typeof value !== 'object') throw badBoard('A board is {"difficulty", "burstAt"}.');
    const key = boardDifficulty(DIFFICULTIES, value);
    const pumps = DIFFICULTIES[key].pumps;
    const at = value.burstAt ?? 0;
    if (wholeIn(at, 0, pumps) === null) throw badBoard(`burstAt: a pump from 1 to ${pumps}, or 0 or null for none.`);
    return { key, board: at };
  },
  boardJson: (difficulty, board) => ({ difficulty, burstAt: board }),
};
