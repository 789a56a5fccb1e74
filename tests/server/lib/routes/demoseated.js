// Practice tables on demo credits, over REST: the seated engine's lazy tables (lib/games/seated.js)
// under "/demo/seated/tables", with the demo session header "x-demo-session" and the demo marker
// on every answer, refusals included. Each answer is the whole personal table view plus the
// "events" (log entries) since the last answer; bots play when a request comes, and a player's
// turn past its deadline is played out then.

import { ApiError, validationError } from '../errors.js';
import { Auth } from '../http/router.js';
import { demoPurse } from '../games/purse.js';
import { marked, marking } from './demo.js';

const JOIN_NOTICE = 'A practice table: house bots play by the same rules, and practice credits have no cash value.';

export function registerDemoSeated(router, app) {
  const { tables, demo } = app;
  const practiceSlug = (slug) => {
    if (typeof slug !== 'string' || !tables.takesDemo(slug)) {
      throw new ApiError(409, 'game_unavailable', 'That game has no practice tables.');
    }
    return slug;
  };
  const answer = (session, t, extra = {}) => marked(session, { ...tables.practiceReply(t), ...extra });

  router.post('/demo/seated/tables', Auth.Optional, marking(({ headers, body }) => {
    const session = demo.fromHeaders(headers);
    const b = body && typeof body === 'object' ? body : {};
    const gameSlug = practiceSlug(b.gameSlug);
    if (typeof b.level !== 'string' || b.level === '') throw validationError({ level: ['A stake level of the game.'] });
    const t = tables.joinPractice(session, demoPurse(session), { gameSlug, level: b.level });
    return answer(session, t, { notice: JOIN_NOTICE });
  }));

  router.get('/demo/seated/tables', Auth.Optional, marking(({ headers, query }) => {
    const session = demo.fromHeaders(headers);
    const t = tables.practiceOf(session, practiceSlug(query.get('gameSlug')));
    if (!t) throw new ApiError(404, 'table_not_found', 'There is no practice table for this session.');
    return answer(session, tables.practiceTable(session, t.id));
  }));

  router.get('/demo/seated/tables/:tableId', Auth.Optional, marking(({ headers, params }) => {
    const session = demo.fromHeaders(headers);
    return answer(session, tables.practiceTable(session, params.tableId));
  }));

  router.post('/demo/seated/tables/:tableId/action', Auth.Optional, marking(({ headers, params, body }) => {
    const session = demo.fromHeaders(headers);
    const t = tables.practiceTable(session, params.tableId);
    const b = body && typeof body === 'object' ? body : {};
    tables.actPractice(t, { action: b.action, turnNo: b.turnNo });
    return answer(session, t);
  }));

  router.delete('/demo/seated/tables/:tableId', Auth.Optional, marking(({ headers, params }) => {
    const session = demo.fromHeaders(headers);
    const t = tables.practiceTable(session, params.tableId);
    tables.leavePractice(session, t);
    return marked(session, { left: true, tableId: t.id });
  }));
}
