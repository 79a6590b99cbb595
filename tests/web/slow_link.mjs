// A link between the browser and the page's server, on this machine only (127.0.0.1): every
// response waits out the link's latency, then its bytes share the link's rate with every
// other response under way, as on a phone's network. Chromium's own network emulation does
// not slow what its service worker fetches, so the link is made here instead. Each response
// is written down as it ends, for the tests to count what was downloaded. Without a rate the
// link passes bytes on as they come.
import {Agent, createServer, request} from 'node:http';

// The bytes given to one response in its turn on the link: a packet's worth.
const SLICE = 1460;
const TICK_MS = 5;

// Opens a link to the server on `port`; `bitsPerSecond` and `latencyMs` shape it (0: none),
// a request waits for the promise `hold(path)` gives, when there is one, and `pages` maps
// paths to pages of HTML the link serves itself (the figures' empty page).
// Resolves with {url, responses, close()}: `responses` holds {path, status, bytes, askedMs,
// endMs} in the order they ended, the times from the link's opening.
export async function openLink(port, {bitsPerSecond = 0, latencyMs = 0, hold = null, pages = {}} = {}) {
  const opened = performance.now();
  const agent = new Agent({keepAlive: true});
  const responses = [];
  // The responses with bytes waiting for the link, served in turn a slice at a time.
  const sending = [];
  let timer = null;
  let last = 0;
  let credit = 0;

  const drain = () => {
    const now = performance.now();
    // A burst no larger than one tick's worth: the link never saves up while idle.
    credit = Math.min(credit + ((now - last) * bitsPerSecond) / 8000, (TICK_MS * bitsPerSecond) / 4000);
    last = now;
    while (credit >= 1 && sending.length > 0) {
      const stream = sending.shift();
      const size = Math.min(SLICE, Math.floor(credit), stream.pending.length);
      stream.res.write(stream.pending.subarray(0, size));
      stream.pending = stream.pending.subarray(size);
      credit -= size;
      if (stream.pending.length > 0) sending.push(stream);
      else if (stream.ended) stream.finish();
      else stream.queued = false;
    }
    if (sending.length === 0) {
      clearInterval(timer);
      timer = null;
    }
  };

  const queue = (stream) => {
    if (stream.queued) return;
    stream.queued = true;
    sending.push(stream);
    if (timer === null) {
      last = performance.now();
      credit = 0;
      timer = setInterval(drain, TICK_MS);
    }
  };

  // A response begun: its bytes go on the link as they come, and it is written down once the
  // last of them has gone.
  const begin = (res, path, askedMs, status, headers) => {
    res.writeHead(status, headers);
    const stream = {res, pending: Buffer.alloc(0), bytes: 0, ended: false, queued: false};
    stream.finish = () => {
      res.end();
      responses.push({path, status, bytes: stream.bytes, askedMs, endMs: performance.now() - opened});
    };
    return {
      data(chunk) {
        stream.bytes += chunk.length;
        if (bitsPerSecond <= 0) {
          res.write(chunk);
          return;
        }
        stream.pending = Buffer.concat([stream.pending, chunk]);
        queue(stream);
      },
      end() {
        stream.ended = true;
        if (stream.pending.length === 0 && !stream.queued) stream.finish();
      },
    };
  };

  const server = createServer((req, res) => {
    const path = new URL(req.url, 'http://127.0.0.1').pathname;
    const askedMs = performance.now() - opened;
    const forward = () => {
      if (Object.hasOwn(pages, path)) {
        const body = Buffer.from(pages[path]);
        const out = begin(res, path, askedMs, 200, {'Content-Type': 'text/html; charset=utf-8',
                                                    'Content-Length': body.length});
        out.data(body);
        out.end();
        req.resume();
        return;
      }
      const upstream = request({host: '127.0.0.1', port, path: req.url, method: req.method,
                                headers: req.headers, agent}, (answer) => {
        const out = begin(res, path, askedMs, answer.statusCode, answer.headers);
        answer.on('data', out.data);
        answer.on('end', out.end);
      });
      upstream.on('error', () => res.destroy());
      req.pipe(upstream);
    };
    const go = () => (latencyMs > 0 ? setTimeout(forward, latencyMs) : forward());
    if (hold !== null) Promise.resolve(hold(path)).then(go);
    else go();
  });
  await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    responses,
    close() {
      if (timer !== null) clearInterval(timer);
      server.closeAllConnections();
      server.close();
      agent.destroy();
    },
  };
}
