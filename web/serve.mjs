// A small static server for the built page, on this machine only (127.0.0.1), or with --lan
// on every address of it so that a phone on the same network can play: the types the
// browser insists on (WebAssembly must come as application/wasm to compile while it
// downloads), compression as a real host would give (brotli or gzip), and revalidation so
// that a reload after a rebuild gets the new files. Every answer says that the page may run
// only its own files and the WebAssembly they compile, and a connection left idle is closed.
// Usage: node serve.mjs DIR [PORT] [--lan]; tests import serve() and stop it themselves.
import {createHash} from 'node:crypto';
import {readdir, readFile, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {extname, join, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

export const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.svg']);

// How long a connection may stay with nothing coming or going before it is closed: long
// enough for a phone on a slow network, short enough that idle ones do not pile up.
export const IDLE_MS = 20000;

// The policy for one file: its own origin's files only, the WebAssembly they compile, and,
// for a page, its own inline scripts, styles and handlers, each named by its hash.
export function policy(html) {
  const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
  const all = (pattern) => html === null ? [] : [...html.matchAll(pattern)].map((m) => hash(m[1]));
  const scripts = all(/<script\b(?![^>]*\bsrc=)[^>]*>([\s\S]*?)<\/script>/gi);
  const styles = all(/<style\b[^>]*>([\s\S]*?)<\/style>/gi);
  const handlers = all(/\son[a-z]+="([^"]*)"/gi);
  const attributes = all(/\sstyle="([^"]*)"/gi);
  const sources = (own, inline, attrs) =>
      [own, ...inline, ...(attrs.length ? ["'unsafe-hashes'", ...attrs] : [])].join(' ');
  return [
    "default-src 'self'",
    `script-src ${sources("'self' 'wasm-unsafe-eval'", scripts, handlers)}`,
    `style-src ${sources("'self'", styles, attributes)}`,
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    "frame-ancestors 'none'",
  ].join('; ');
}
const SAFETY = {'X-Content-Type-Options': 'nosniff', 'Referrer-Policy': 'no-referrer'};
const PLAIN_POLICY = policy(null);

// Files as sent: read and compressed once for each version on disk.
const kept = new Map();

async function load(path) {
  const info = await stat(path);
  if (!info.isFile()) return null;
  const version = `${info.size}:${info.mtimeMs}`;
  const old = kept.get(path);
  if (old && old.version === version) return old;
  const body = await readFile(path);
  const entry = {
    version,
    body,
    policy: extname(path) === '.html' ? policy(body.toString('utf8')) : PLAIN_POLICY,
    etag: '"' + createHash('sha256').update(body).digest('base64url').slice(0, 22) + '"',
    br: null,
    gzip: null,
  };
  if (COMPRESSIBLE.has(extname(path))) {
    entry.br = brotliCompressSync(body, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}});
    entry.gzip = gzipSync(body, {level: 9});
  }
  kept.set(path, entry);
  return entry;
}

// Starts serving `root`; resolves with the server once it listens (port 0 picks a free one).
// The files there are compressed first, so that no request waits for it.
// `host` is the address to listen on: this machine only unless asked for the local network.
// `idleMs` is how long a connection may be idle (tests shorten it).
export async function serve(root, port = 8000, host = '127.0.0.1', {idleMs = IDLE_MS} = {}) {
  const base = resolve(root);
  for (const f of await readdir(base, {withFileTypes: true}))
    if (f.isFile()) await load(join(base, f.name));
  const server = createServer(async (req, res) => {
    for (const [name, value] of Object.entries(SAFETY)) res.setHeader(name, value);
    res.setHeader('Content-Security-Policy', PLAIN_POLICY);
    try {
      if (req.method !== 'GET' && req.method !== 'HEAD') {
        res.writeHead(405, {Allow: 'GET, HEAD'}).end();
        return;
      }
      let path;
      try {
        path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
      } catch {
        res.writeHead(400, {'Content-Type': 'text/plain'}).end('bad request\n');
        return;
      }
      if (path.endsWith('/')) path += 'index.html';
      const file = resolve(join(base, path));
      if (file !== base && !file.startsWith(base + sep)) {
        res.writeHead(403).end();
        return;
      }
      const entry = await load(file).catch(() => null);
      if (entry === null) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
        return;
      }
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Content-Security-Policy': entry.policy,
        ETag: entry.etag,
        Vary: 'Accept-Encoding',
      };
      if (req.headers['if-none-match'] === entry.etag) {
        res.writeHead(304, headers).end();
        return;
      }
      const accepts = String(req.headers['accept-encoding'] || '');
      let body = entry.body;
      if (entry.br && /\bbr\b/.test(accepts)) {
        body = entry.br;
        headers['Content-Encoding'] = 'br';
      } else if (entry.gzip && /\bgzip\b/.test(accepts)) {
        body = entry.gzip;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(500, {'Content-Type': 'text/plain'}).end(String(e) + '\n');
    }
  });
  // Idle sockets are destroyed, whether they never sent a request or sent no more.
  server.setTimeout(idleMs);
  server.keepAliveTimeout = Math.min(server.keepAliveTimeout, idleMs);
  return new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ready(server));
  });
}

// This machine's addresses on its local networks, for a phone or tablet to open.
function networkAddresses() {
  const out = [];
  for (const entries of Object.values(networkInterfaces()))
    for (const e of entries || [])
      if (e.family === 'IPv4' && !e.internal) out.push(e.address);
  return out;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const lan = args.includes('--lan');
  const [dir, port = '8000'] = args.filter((a) => a !== '--lan');
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT] [--lan]');
    process.exit(2);
  }
  const server = await serve(dir, Number(port), lan ? '0.0.0.0' : '127.0.0.1');
  const at = server.address().port;
  console.log(`Velmora Video Poker is being served on http://127.0.0.1:${at}/ (Ctrl-C stops it)`);
  if (lan) {
    const addresses = networkAddresses();
    if (addresses.length === 0) console.log('This machine has no address on a local network.');
    for (const a of addresses)
      console.log(`On a phone or tablet on the same network, open http://${a}:${at}/`);
    console.log('It plays there as it is; adding it to the home screen and playing offline need ' +
                'https or localhost (see the README).');
  }
}
