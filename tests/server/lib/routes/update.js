// The update manifest the client reads at start and after long absences: GET /app/version.json.
// By default it publishes the build the client is built as (nothing newer). The option
// --update-manifest optional|mandatory, or the loopback control /__control/update-manifest,
// publishes a newer build; the download link is https on the host the manifest was asked on.

import { createHash } from 'node:crypto';
import { validationError } from '../errors.js';
import { Auth } from '../http/router.js';

export const MANIFEST_KINDS = Object.freeze({
  current: { version: '1.0.0', versionCode: 1, mandatory: false, notes: '' },
  optional: {
    version: '1.1.0',
    versionCode: 2,
    mandatory: false,
    notes: 'Faster lobby, smoother crash rounds and a brighter wallet.',
  },
  mandatory: { version: '2.0.0', versionCode: 3, mandatory: true, notes: '' },
});

const HOST_NAME = /^[A-Za-z0-9.-]+$/;
const FALLBACK_HOST = '127.0.0.1';

// The host name the request was addressed to; a Host header that is not a plain name is not
// echoed into a link.
function requestHost(req) {
  try {
    const { hostname } = new URL(`http://${req.headers.host ?? FALLBACK_HOST}`);
    return HOST_NAME.test(hostname) ? hostname : FALLBACK_HOST;
  } catch {
    return FALLBACK_HOST;
  }
}

export function manifestFor(kind, host) {
  const published = MANIFEST_KINDS[kind];
  const file = `zorvan-${published.version}.apk`;
  return {
    ...published,
    url: `https://${host}/downloads/${file}`,
    sha256: createHash('sha256').update(file).digest('hex'),
  };
}

export class UpdateManifest {
  constructor(kind) {
    if (!Object.hasOwn(MANIFEST_KINDS, kind)) throw new Error(`--update-manifest must be one of ${Object.keys(MANIFEST_KINDS).join(', ')}, got "${kind}"`);
    this.kind = kind;
    // A document published as sent, for clients that must survive a broken manifest.
    this.raw = null;
  }
}

export function registerUpdate(router, app) {
  const update = app.update;

  router.get('/app/version.json', Auth.None, ({ req }) => update.raw ?? manifestFor(update.kind, requestHost(req)));

  const control = ({ query, body }) => {
    const b = body && typeof body === 'object' ? body : {};
    if (b.manifest !== undefined) {
      update.raw = b.manifest;
      return { kind: 'raw', manifest: update.raw };
    }
    const kind = query.get('kind') ?? b.kind;
    if (!Object.hasOwn(MANIFEST_KINDS, kind ?? '')) throw validationError({ kind: [`One of ${Object.keys(MANIFEST_KINDS).join(', ')}.`] });
    update.kind = kind;
    update.raw = null;
    return { kind };
  };
  router.get('/__control/update-manifest', Auth.None, control);
  router.post('/__control/update-manifest', Auth.None, control);
}
