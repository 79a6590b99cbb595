// Writes the service worker into the built page with its version stamped: a digest of every
// other file there, so that each new build is a new version on the player's device.
// Usage: node stamp_worker.mjs SOURCE_SW_JS PAGE_DIR
import {createHash} from 'node:crypto';
import {readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [source, dir] = process.argv.slice(2);
const digest = createHash('sha256');
const files = readdirSync(dir, {withFileTypes: true}).filter((f) => f.isFile()).map((f) => f.name);
for (const name of files.sort()) {
  if (name === 'sw.js') continue;
  digest.update(name + '\0');
  digest.update(readFileSync(join(dir, name)));
}
const version = digest.digest('hex').slice(0, 16);
writeFileSync(join(dir, 'sw.js'), readFileSync(source, 'utf8').replace('@VERSION@', version));
