// The one-shot games' test control (loopback only, as every "/__control" path), POST
// /__control/one-shot {slug, next?, holdMs?, demo?, unset?}, each for one bet:
// - `next`: the slug's next outcome (its module's scripted shape, e.g. rps {houseThrows}), played
//   by the next bet of the slug, real or demo, and settled by the game's rules; null clears it;
// - `holdMs` (1 to 60000): the next bet request of the slug waits that long before it is taken;
// - `unset`: dotted paths ("balance", "outcome.picks") left out of the next bet's answer, the bet
//   itself booked as usual;
// - `demo: true`: the hold and the paths apply to the demo route's next bet instead.
// Answers {slug, next, holdMs?, unset?}.

import { validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { isPathList } from './control.js';

export const MAX_HOLD_MS = 60000;

export function registerOneShotControls(router, app) {
  router.post('/__control/one-shot', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' && !Array.isArray(body) ? body : {};
    const game = typeof b.slug === 'string' ? app.instant.oneShot(b.slug) : null;
    if (!game) throw validationError({ slug: [`One of ${[...app.instant.oneShots.keys()].join(', ') || 'no one-shot game yet'}.`] });
    if (b.holdMs !== undefined && !(Number.isInteger(b.holdMs) && b.holdMs >= 1 && b.holdMs <= MAX_HOLD_MS)) {
      throw validationError({ holdMs: [`1 to ${MAX_HOLD_MS} ms.`] });
    }
    if (b.unset !== undefined && !isPathList(b.unset)) throw validationError({ unset: ['1 to 20 dotted paths such as "balance" or "outcome.picks".'] });
    if (b.demo !== undefined && typeof b.demo !== 'boolean') throw validationError({ demo: ['true or false.'] });
    // Everything is read before anything is armed, so a refused control changes nothing.
    const next = b.next === undefined ? game.next ?? null : b.next === null ? null : game.readNext(b.next);
    game.next = next;
    if (b.holdMs !== undefined || b.unset !== undefined) {
      app.faults.add({
        method: 'POST',
        path: `${b.demo === true ? '/demo' : ''}/games/${b.slug}/bet`,
        delayMs: b.holdMs ?? 0,
        ...(b.unset !== undefined ? { after: { unset: b.unset } } : {}),
      });
    }
    return {
      slug: b.slug,
      next,
      ...(b.holdMs !== undefined ? { holdMs: b.holdMs } : {}),
      ...(b.unset !== undefined ? { unset: b.unset } : {}),
    };
  });
}
