// Acknowledged calls: a handler's result or refusal becomes the ack reply. Calls sent without
// an ack id are ignored: there is nobody to answer.

import { ApiError } from '../errors.js';

export function refusalOf(err) {
  if (err instanceof ApiError) return { code: err.code, message: err.message };
  console.error('[dev-server] realtime handler failed:', err);
  return { code: 'internal_error', message: 'Something went wrong. Try again.' };
}

/**
 * Socket.IO hands the ack function in as the last argument, so an event sent without a payload
 * has it first; handlers always get (payload, ack).
 */
export function args(handler) {
  return (...received) => {
    const ack = typeof received[received.length - 1] === 'function' ? received.pop() : undefined;
    handler(received[0], ack);
  };
}

/** The reply shape of "/seats" and "/arena": {"ok","data"} or {"ok":false,"error","message"}.
 *  `holdMs()` (a test control) delays the answer, not the call. */
export function dataCall(fn, holdMs = () => 0) {
  return args((payload, ack) => {
    if (typeof ack !== 'function') return;
    let answer;
    try {
      answer = { ok: true, data: fn(payload && typeof payload === 'object' ? payload : {}) };
    } catch (err) {
      const { code, message } = refusalOf(err);
      answer = { ok: false, error: code, message };
    }
    const hold = holdMs();
    if (hold > 0) setTimeout(() => ack(answer), hold);
    else ack(answer);
  });
}

export const signInRefusal = () => new ApiError(401, 'unauthorized', 'Sign in to play.');
