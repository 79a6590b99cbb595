// Makes the folder to put on a static https host from the built page: its files as they are,
// each with a brotli (.br) and a gzip (.gz) copy beside it for hosts that send those as they
// lie, and a _headers file of the headers to send with them (the WebAssembly type, how long
// each may be cached, and a content security policy that lets the page run only its own
// files, its own inline script and style, and its own WebAssembly).
// Usage: node make_dist.mjs PAGE_DIR DIST_DIR
import {existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

// The dev server's policy, for every page of the folder at once.
import {policy} from './serve.mjs';

const [pageDir, distDir] = process.argv.slice(2);
if (!pageDir || !distDir) {
  console.error('usage: node make_dist.mjs PAGE_DIR DIST_DIR');
  process.exit(2);
}

// Made again from nothing each time, but never over a folder of something else.
if (existsSync(distDir) && readdirSync(distDir).length > 0 && !existsSync(join(distDir, '_headers'))) {
  console.error(`${distDir} holds something else: name a new or empty folder`);
  process.exit(1);
}
rmSync(distDir, {recursive: true, force: true});
mkdirSync(distDir, {recursive: true});
const files = readdirSync(pageDir, {withFileTypes: true}).filter((f) => f.isFile()).map((f) => f.name).sort();
let bytes = 0;
for (const name of files) {
  const body = readFileSync(join(pageDir, name));
  writeFileSync(join(distDir, name), body);
  writeFileSync(join(distDir, name + '.br'), brotliCompressSync(body, {params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: body.length}}));
  writeFileSync(join(distDir, name + '.gz'), gzipSync(body, {level: 9}));
  bytes += body.length;
}

const html = files.filter((f) => f.endsWith('.html')).map((f) => readFileSync(join(pageDir, f), 'utf8')).join('\n');
// The game's files keep their names from one version to the next, so each is asked after
// again before use (a quick "not modified" when it is the same); the service worker keeps
// the game for offline play and checks for a new version on each start.
const headers = `# The headers to send with the files of this folder: a path (\`*\` for anything), then
# its headers indented below it. Hosts that read a _headers file take it as it is; for
# any other, set the same in its settings.
/*
  Cache-Control: no-cache
  Content-Security-Policy: ${policy(html)}
  X-Content-Type-Options: nosniff
  Referrer-Policy: no-referrer
/*.wasm
  Content-Type: application/wasm
/*.webmanifest
  Content-Type: application/manifest+json
/*.png
  Cache-Control: public, max-age=86400
`;
writeFileSync(join(distDir, '_headers'), headers);
console.log(`The folder to publish is ${distDir}: ${files.length} files (${Math.round(bytes / 1024)} KiB), ` +
            'each with its .br and .gz, and _headers');
