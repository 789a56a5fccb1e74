// The game shows' test controls, one path a game (loopback only, as every "/__control" path):
// the next round's landing and bonus result, taken at its lock; the next round action's answer
// held until the next round has opened (the pick itself takes effect at once); and the link
// dropped just after the next "round.drawn" went out, mid-landing.

import { notFound, validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { readScriptedLanding as crazyTime } from '../games/crazytime.js';
import { readScriptedLanding as neonTime } from '../games/neontime.js';
import { readScriptedLanding as dreamCatcher } from '../games/dreamcatcher.js';
import { readScriptedLanding as colorPrediction } from '../games/colorprediction.js';

const DROP_MODES = ['close', 'terminate', 'disconnect'];

const SHOWS = [
  { path: 'crazy-time', slug: 'crazy_time', name: 'Crazy Time', read: crazyTime,
    shape: '{position 0..53 | landed: a rim key, bonus?: the bonus\'s details}, or null.' },
  { path: 'neon-time', slug: 'neon_time', name: 'Neon Time', read: neonTime,
    shape: '{position 0..59 | landed: a rim key, bonus?: the bonus\'s details}, or null.' },
  { path: 'dream-catcher', slug: 'dream_catcher', name: 'Dream Catcher', read: dreamCatcher,
    shape: '{segments: [x2 | x7 ..., then a number key], each a rim key or index}, or null.' },
  { path: 'color-prediction', slug: 'color_prediction', name: 'Colour Prediction', read: colorPrediction,
    shape: '{digit: 0..9}, or null.' },
];

export function registerShowControls(router, app) {
  for (const show of SHOWS) {
    router.post(`/__control/${show.path}`, Auth.None, ({ body }) => {
      const game = app.rounds.get(show.slug);
      if (!game) throw notFound(`${show.name} is not running (see --round-slugs).`);
      const b = body && typeof body === 'object' ? body : {};
      let script;
      if (b.nextLanding !== undefined) {
        script = b.nextLanding === null ? null : show.read(b.nextLanding);
        if (b.nextLanding !== null && script === null) throw validationError({ nextLanding: [show.shape] });
      }
      if (b.holdPickAck !== undefined && typeof b.holdPickAck !== 'boolean') throw validationError({ holdPickAck: ['true or false.'] });
      const mode = b.dropMidLanding === true ? 'close' : b.dropMidLanding;
      if (mode !== undefined && mode !== false && !DROP_MODES.includes(mode)) {
        throw validationError({ dropMidLanding: [`true, false or one of ${DROP_MODES.join(', ')}.`] });
      }
      if (script !== undefined) game.nextLanding = script;
      if (b.holdPickAck !== undefined) game.holdActionAckToNextRound = b.holdPickAck;
      if (mode) game.afterPhase('drawn', () => app.realtime.drop(mode));
      return {
        slug: show.slug,
        nextLanding: game.nextLanding?.script ?? null,
        holdPickAck: game.holdActionAckToNextRound,
        dropArmed: mode ? mode : false,
        roundId: game.round?.id ?? null,
        phase: game.round?.phase ?? null,
      };
    });
  }
}
