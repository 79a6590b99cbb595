// A static host as the simplest https hosts are, on loopback: each file as it lies in the
// folder, its type from its ending, the .br or .gz copy beside it when the browser takes that
// encoding, and the headers that a _headers file in the folder names for the paths it matches
// (a path line, then its headers indented below it; `*` stands for anything). Nothing else of
// the game's own dev server: what this serves well, a plain host serves well.
import {existsSync, readFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, resolve, sep} from 'node:path';

// The types every host knows.
import {TYPES} from '../../web/serve.mjs';

// [{pattern: RegExp, headers: [[name, value]]}] from a _headers text.
export function parseHeaders(text) {
  const rules = [];
  for (const line of text.split('\n')) {
    if (line.trim() === '' || line.trim().startsWith('#')) continue;
    if (!/^\s/.test(line)) {
      const pattern = line.trim().replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*');
      rules.push({pattern: new RegExp(`^${pattern}$`), headers: []});
    } else if (rules.length > 0) {
      const colon = line.indexOf(':');
      rules.at(-1).headers.push([line.slice(0, colon).trim(), line.slice(colon + 1).trim()]);
    }
  }
  return rules;
}

// Serves `root` on 127.0.0.1 (a free port unless one is given); resolves once it listens.
// Each request is noted in server.requests as [path, encoding sent].
export async function serveStatic(root, port = 0) {
  const base = resolve(root);
  const headersFile = join(base, '_headers');
  const rules = existsSync(headersFile) ? parseHeaders(readFileSync(headersFile, 'utf8')) : [];
  const requests = [];
  const server = createServer(async (req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(join(base, path));
    if (!file.startsWith(base + sep)) return res.writeHead(403).end();
    const headers = {'Content-Type': TYPES[extname(file)] || 'application/octet-stream', Vary: 'Accept-Encoding'};
    for (const rule of rules)
      if (rule.pattern.test(path)) for (const [name, value] of rule.headers) headers[name] = value;
    const accepts = String(req.headers['accept-encoding'] || '');
    let body = null;
    let encoding = '';
    for (const [name, ending] of [['br', '.br'], ['gzip', '.gz']]) {
      if (body === null && new RegExp(`\\b${name}\\b`).test(accepts)) {
        body = await readFile(file + ending).catch(() => null);
        if (body !== null) encoding = name;
      }
    }
    if (body === null) body = await readFile(file).catch(() => null);
    requests.push([path, encoding]);
    if (body === null) return res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
    if (encoding) headers['Content-Encoding'] = encoding;
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : body);
  });
  server.requests = requests;
  await new Promise((ready, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', ready);
  });
  return server;
}

// Stops serving at once, the kept-alive connections too: the browser finds no network.
export function cutOff(server) {
  server.close();
  server.closeAllConnections();
}
