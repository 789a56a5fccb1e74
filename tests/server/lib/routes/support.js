// Support tickets: list, read, open, reply. An operator answers the first message of a ticket; a
// resolved ticket takes no more replies. The loopback control "/__control/support" plays the desk:
// it moves a ticket's status and writes operator messages into its thread.

import { invalidState, notFound, validationError } from '../errors.js';
import { Auth, reply } from '../http/router.js';
import { readId } from '../games/stakes.js';

const SUBJECT_MAX = 120;
const BODY_MAX = 4000;
const STATUSES = ['open', 'pending', 'resolved', 'escalated'];

function summary(t) {
  return {
    id: t.id,
    subject: t.subject,
    status: t.status,
    priority: t.priority,
    messageCount: t.messages.length,
    lastMessageAt: t.messages[t.messages.length - 1].createdAt,
    createdAt: t.createdAt,
    updatedAt: t.updatedAt,
  };
}

const detail = (t) => ({ ...summary(t), messages: t.messages });

function checkText(value, field, max) {
  const text = typeof value === 'string' ? value.trim() : '';
  if (!text) throw validationError({ [field]: ['This is required.'] });
  if (text.length > max) throw validationError({ [field]: [`Use at most ${max} characters.`] });
  return text;
}

export function registerSupport(router, app) {
  const { state } = app;
  const tickets = new Map();

  const message = (authorType, body, operatorUsername) => {
    const m = { id: state.nextId('ticketMessage'), authorType, body, createdAt: new Date().toISOString() };
    if (operatorUsername) m.operatorUsername = operatorUsername;
    return m;
  };

  const own = (player, rawId) => {
    const t = tickets.get(readId(rawId));
    if (!t || t.userId !== player.id) throw notFound('No such ticket.');
    return t;
  };

  router.get('/support/tickets', Auth.Bearer, ({ player }) => ({
    tickets: [...tickets.values()].filter((t) => t.userId === player.id).reverse().map(summary),
  }));

  router.get('/support/tickets/:id', Auth.Bearer, ({ params, player }) => detail(own(player, params.id)));

  router.post('/support/tickets', Auth.Bearer, ({ body, player }) => {
    const b = body && typeof body === 'object' ? body : {};
    const subject = checkText(b.subject, 'subject', SUBJECT_MAX);
    const text = checkText(b.body, 'body', BODY_MAX);
    const now = new Date().toISOString();
    const t = {
      id: state.nextId('ticket'),
      userId: player.id,
      subject,
      status: 'open',
      priority: 'normal',
      createdAt: now,
      updatedAt: now,
      messages: [message('player', text)],
    };
    t.messages.push(message('operator', 'Thanks, we are looking into it.', 'support.desk'));
    tickets.set(t.id, t);
    return reply(201, detail(t));
  });

  router.post('/support/tickets/:id/messages', Auth.Bearer, ({ params, body, player }) => {
    const t = own(player, params.id);
    if (t.status === 'resolved') throw invalidState('This ticket is resolved. Open a new one to carry on.');
    const text = checkText(body && body.body, 'body', BODY_MAX);
    t.messages.push(message('player', text));
    t.status = 'pending';
    t.updatedAt = new Date().toISOString();
    return detail(t);
  });

  // {"ticketId", "status"?, "reply"?, "operator"?, "at"?}: the desk answers (an operator message,
  // by "operator" or the desk's own name) and/or moves the ticket to one of STATUSES; "at" (ISO)
  // restamps the ticket and its thread from that moment, a minute a message, so that pictures of
  // it read the same every run.
  router.post('/__control/support', Auth.None, ({ body }) => {
    const b = body && typeof body === 'object' ? body : {};
    const t = tickets.get(readId(String(b.ticketId ?? '')));
    if (!t) throw notFound('No such ticket.');
    if (b.status !== undefined && !STATUSES.includes(b.status))
      throw validationError({ status: [`Use one of ${STATUSES.join(', ')}.`] });
    if (b.reply !== undefined) {
      const operator = typeof b.operator === 'string' ? b.operator : 'support.desk';
      t.messages.push(message('operator', checkText(b.reply, 'reply', BODY_MAX), operator || undefined));
    }
    if (b.status !== undefined) t.status = b.status;
    t.updatedAt = new Date().toISOString();
    if (b.at !== undefined) {
      const start = typeof b.at === 'string' ? Date.parse(b.at) : NaN;
      if (Number.isNaN(start)) throw validationError({ at: ['Use an ISO time.'] });
      t.createdAt = new Date(start).toISOString();
      t.messages.forEach((m, i) => { m.createdAt = new Date(start + i * 60000).toISOString(); });
      t.updatedAt = t.messages[t.messages.length - 1].createdAt;
    }
    return detail(t);
  });
}
