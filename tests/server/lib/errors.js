// The error replies of the REST API and the acknowledgement refusals of the realtime calls share
// these codes; a REST reply carries {"error","message"} plus optional "issues" and "details".

export class ApiError extends Error {
  constructor(status, code, message, extra = {}) {
    super(message);
    this.status = status;
    this.code = code;
    this.issues = extra.issues;
    this.details = extra.details;
  }

  toBody() {
    const body = { error: this.code, message: this.message };
    // Refusals of the demo endpoints carry the demo marker like every other demo answer.
    if (this.demo) Object.assign(body, { demo: true, realMoney: false });
    if (this.issues !== undefined) body.issues = this.issues;
    if (this.details !== undefined) body.details = this.details;
    return body;
  }
}

/** fieldErrors: {field: [texts]}; the sign-in forms read both members. */
export function validationError(fieldErrors = {}, formErrors = [], message = 'That request was not valid.') {
  return new ApiError(400, 'validation_error', message, { issues: { fieldErrors, formErrors } });
}

export const unauthorized = (message = 'Sign in to continue.') => new ApiError(401, 'unauthorized', message);
export const accountInactive = () => new ApiError(403, 'account_inactive', 'This account is not active.');
export const notFound = (message = 'Not found.') => new ApiError(404, 'not_found', message);
export const invalidState = (message = 'That is not possible right now.', code = 'invalid_state') => new ApiError(409, code, message);
export const gameUnavailable = (slug) => new ApiError(409, 'game_unavailable', `The game ${slug} is not available right now.`);

export function insufficientFunds(balanceText, currency) {
  return new ApiError(402, 'insufficient_funds', 'Not enough balance.', { details: { balance: balanceText, currency } });
}
