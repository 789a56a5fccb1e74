import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { api, newPlayer, startServer } from './helpers.js';

let server;
let base;
before(async () => {
  server = await startServer();
  base = server.base;
});
after(async () => {
  assert.equal(await server.stop(), 0);
});

async function openTicket(p, subject = 'Deposit missing', body = 'My UPI deposit has not arrived.') {
  const r = await api(base, 'POST', '/support/tickets', { token: p.accessToken, body: { subject, body } });
  assert.equal(r.status, 201, JSON.stringify(r.body));
  return r.body;
}

describe('support threads', () => {
  it('lists only the player own tickets, newest first, with the desk answering the first message', async () => {
    const p = await newPlayer(base, 'support');
    const other = await newPlayer(base, 'support');
    const first = await openTicket(p, 'First one');
    const second = await openTicket(p, 'Second one');
    await openTicket(other, 'Not yours');
    assert.deepEqual(first.messages.map((m) => [m.authorType, m.operatorUsername]), [['player', undefined], ['operator', 'support.desk']]);
    const list = await api(base, 'GET', '/support/tickets', { token: p.accessToken });
    assert.deepEqual(list.body.tickets.map((t) => [t.subject, t.messageCount, t.status]), [['Second one', 2, 'open'], ['First one', 2, 'open']]);
    const foreign = await api(base, 'GET', `/support/tickets/${second.id}`, { token: other.accessToken });
    assert.equal(foreign.status, 404);
  });

  it('refuses a reply to a resolved ticket, an empty or overlong one, and any call without a session', async () => {
    const p = await newPlayer(base, 'support');
    const t = await openTicket(p);
    const cases = [
      { why: 'empty body', body: { body: '  ' }, status: 400, error: 'validation_error' },
      { why: 'over 4000 characters', body: { body: 'x'.repeat(4001) }, status: 400, error: 'validation_error' },
      { why: 'no session', body: { body: 'hello' }, token: null, status: 401, error: 'unauthorized' },
    ];
    for (const c of cases) {
      const r = await api(base, 'POST', `/support/tickets/${t.id}/messages`, { token: c.token === null ? undefined : p.accessToken, body: c.body });
      assert.equal(r.status, c.status, c.why);
      assert.equal(r.body.error, c.error, c.why);
    }
    const resolved = await api(base, 'POST', '/__control/support', { body: { ticketId: t.id, status: 'resolved' } });
    assert.equal(resolved.body.status, 'resolved');
    const late = await api(base, 'POST', `/support/tickets/${t.id}/messages`, { token: p.accessToken, body: { body: 'one more thing' } });
    assert.equal(late.status, 409);
    assert.equal(late.body.error, 'invalid_state');
    const read = await api(base, 'GET', `/support/tickets/${t.id}`, { token: p.accessToken });
    assert.equal(read.body.messages.length, 2, 'the refused reply is not in the thread');
  });

  it('lets the control write desk answers, with or without an operator name, and move the status', async () => {
    const p = await newPlayer(base, 'support');
    const t = await openTicket(p);
    const reply = await api(base, 'POST', `/support/tickets/${t.id}/messages`, { token: p.accessToken, body: { body: 'Any news?' } });
    assert.equal(reply.body.status, 'pending');
    await api(base, 'POST', '/__control/support', { body: { ticketId: t.id, reply: 'Found it.', operator: 'maria' } });
    const r = await api(base, 'POST', '/__control/support', { body: { ticketId: t.id, reply: 'Closing now.', operator: '', status: 'escalated' } });
    assert.equal(r.body.status, 'escalated');
    assert.deepEqual(r.body.messages.slice(-2).map((m) => [m.authorType, m.operatorUsername ?? null, m.body]),
      [['operator', 'maria', 'Found it.'], ['operator', null, 'Closing now.']]);
    const stamped = await api(base, 'POST', '/__control/support', { body: { ticketId: t.id, at: '2026-05-04T10:00:00Z' } });
    assert.equal(stamped.body.createdAt, '2026-05-04T10:00:00.000Z');
    assert.deepEqual(stamped.body.messages.map((m) => m.createdAt.slice(11, 16)), ['10:00', '10:01', '10:02', '10:03', '10:04']);
    assert.equal(stamped.body.lastMessageAt, '2026-05-04T10:04:00.000Z');
    for (const body of [{ ticketId: t.id, status: 'lost' }, { ticketId: 999999, status: 'open' }, { ticketId: t.id, at: 'noon' }]) {
      const bad = await api(base, 'POST', '/__control/support', { body });
      assert.ok(bad.status === 400 || bad.status === 404, JSON.stringify(body));
    }
  });
});
