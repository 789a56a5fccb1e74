// A small router over node:http: path patterns with ":name" pieces, JSON bodies, bearer
// authentication per route and the API's error body for every failure.

import { ApiError, unauthorized, validationError } from '../errors.js';

const MAX_BODY_BYTES = 1024 * 1024;

export const Auth = Object.freeze({
  None: 'none', // no token read, even when one is sent
  Bearer: 'bearer', // a valid token is required
  Optional: 'optional', // a token, when sent, must be valid
});

function compile(pattern) {
  const names = [];
  const source = pattern
    .split('/')
    .map((piece) => {
      if (!piece.startsWith(':')) return piece.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
      names.push(piece.slice(1));
      return '([^/]+)';
    })
    .join('/');
  return { regex: new RegExp(`^${source}$`), names };
}

function decodePiece(piece) {
  // The client escapes a space as "+", also inside paths.
  try {
    return decodeURIComponent(piece.replace(/\+/g, ' '));
  } catch {
    return piece;
  }
}

export function sendJson(res, status, body) {
  if (res.headersSent) return;
  if (body === undefined || body === null || status === 204) {
    res.writeHead(status === 200 ? 204 : status);
    res.end();
    return;
  }
  const text = JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(new ApiError(413, 'payload_too_large', 'The request body is too large.'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

export class Router {
  constructor(tokens) {
    this.tokens = tokens;
    this.routes = [];
  }

  add(method, pattern, auth, handler) {
    this.routes.push({ method, ...compile(pattern), pattern, auth, handler });
  }

  get(pattern, auth, handler) { this.add('GET', pattern, auth, handler); }
  post(pattern, auth, handler) { this.add('POST', pattern, auth, handler); }
  delete(pattern, auth, handler) { this.add('DELETE', pattern, auth, handler); }

  match(method, path) {
    let pathMatched = false;
    for (const route of this.routes) {
      const m = route.regex.exec(path);
      if (!m) continue;
      pathMatched = true;
      if (route.method !== method) continue;
      const params = {};
      route.names.forEach((name, i) => { params[name] = decodePiece(m[i + 1]); });
      return { route, params };
    }
    return { pathMatched };
  }

  /** Runs the request; true when a route answered it. */
  async handle(req, res, url) {
    const { route, params, pathMatched } = this.match(req.method, url.pathname);
    if (!route) {
      if (pathMatched) sendJson(res, 405, { error: 'method_not_allowed', message: `${req.method} is not served here.` });
      else sendJson(res, 404, { error: 'not_found', message: 'No such endpoint.' });
      return;
    }
    try {
      const text = await readBody(req);
      let body = null;
      if (text.trim() !== '') {
        try {
          body = JSON.parse(text);
        } catch {
          throw validationError({}, ['The request body is not JSON.']);
        }
      }
      const ctx = { req, url, params, query: url.searchParams, body, headers: req.headers, player: null };
      if (route.auth !== Auth.None) {
        const header = req.headers.authorization;
        if (header !== undefined) {
          const m = /^Bearer\s+(\S+)\s*$/i.exec(header);
          if (!m) throw unauthorized('The Authorization header is not a bearer token.');
          ctx.player = this.tokens.verifyAccess(m[1]);
        } else if (route.auth === Auth.Bearer) {
          throw unauthorized();
        }
      }
      const result = await route.handler(ctx);
      if (result && result[REPLY]) sendJson(res, result.status, result.body);
      else sendJson(res, result == null ? 204 : 200, result);
    } catch (err) {
      if (err instanceof ApiError) {
        sendJson(res, err.status, err.toBody());
      } else {
        console.error(`[dev-server] ${req.method} ${url.pathname} failed:`, err);
        sendJson(res, 500, { error: 'internal_error', message: 'Something went wrong. Try again.' });
      }
    }
  }
}

const REPLY = Symbol('reply');

/** Reply with an explicit status: `return reply(201, {...})`. */
export const reply = (status, body) => ({ [REPLY]: true, status, body });
