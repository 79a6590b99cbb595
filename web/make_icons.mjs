// Paints the game's home-screen icons and writes them as PNG files: two playing cards, a
// spade and a heart, fanned on the blue felt of the table. Shapes are filled with our own
// small rasteriser (many samples a pixel) so that the build needs nothing but Node.
// Usage: node make_icons.mjs OUTPUT_DIR
import {writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {deflateSync} from 'node:zlib';

const SAMPLES = 4;  // samples a pixel along each axis

// An RGBA image of floats in 0..1, with alpha premultiplied, that polygons are filled into.
class Image {
  constructor(size) {
    this.size = size;
    this.n = size * SAMPLES;
    this.px = new Float32Array(this.n * this.n * 4);
  }

  // Fills the polygons (arrays of [x, y] in icon pixels) with the non-zero rule; `colour` is
  // a function of (x, y) giving [r, g, b, a] in 0..1, or an array.
  fill(polygons, colour) {
    const n = this.n;
    const paint = typeof colour === 'function' ? colour : () => colour;
    const edges = [];
    for (const poly of polygons)
      for (let i = 0; i < poly.length; ++i) {
        const [x0, y0] = poly[i];
        const [x1, y1] = poly[(i + 1) % poly.length];
        if (y0 !== y1) edges.push([x0 * SAMPLES, y0 * SAMPLES, x1 * SAMPLES, y1 * SAMPLES]);
      }
    for (let row = 0; row < n; ++row) {
      const y = row + 0.5;
      const crossings = [];
      for (const [x0, y0, x1, y1] of edges) {
        if ((y0 <= y && y1 > y) || (y1 <= y && y0 > y))
          crossings.push([x0 + ((y - y0) / (y1 - y0)) * (x1 - x0), y1 > y0 ? 1 : -1]);
      }
      crossings.sort((a, b) => a[0] - b[0]);
      let winding = 0;
      for (let k = 0; k + 1 < crossings.length; ++k) {
        winding += crossings[k][1];
        if (winding === 0) continue;
        const from = Math.max(0, Math.ceil(crossings[k][0] - 0.5));
        const to = Math.min(n - 1, Math.floor(crossings[k + 1][0] - 0.5));
        for (let col = from; col <= to; ++col) {
          const [r, g, b, a] = paint((col + 0.5) / SAMPLES, y / SAMPLES);
          const at = (row * n + col) * 4;
          const keep = 1 - a;
          this.px[at] = r * a + this.px[at] * keep;
          this.px[at + 1] = g * a + this.px[at + 1] * keep;
          this.px[at + 2] = b * a + this.px[at + 2] * keep;
          this.px[at + 3] = a + this.px[at + 3] * keep;
        }
      }
    }
  }

  // The image averaged down to one sample a pixel, as straight-alpha 8-bit RGBA rows.
  rows() {
    const {size, n, px} = this;
    const out = Buffer.alloc(size * (size * 4 + 1));
    for (let y = 0; y < size; ++y) {
      out[y * (size * 4 + 1)] = 0;  // no filter
      for (let x = 0; x < size; ++x) {
        const sum = [0, 0, 0, 0];
        for (let sy = 0; sy < SAMPLES; ++sy)
          for (let sx = 0; sx < SAMPLES; ++sx) {
            const at = ((y * SAMPLES + sy) * n + x * SAMPLES + sx) * 4;
            for (let c = 0; c < 4; ++c) sum[c] += px[at + c];
          }
        const a = sum[3] / (SAMPLES * SAMPLES);
        const o = y * (size * 4 + 1) + 1 + x * 4;
        for (let c = 0; c < 3; ++c)
          out[o + c] = a > 0 ? Math.round(Math.min(1, sum[c] / sum[3]) * 255) : 0;
        out[o + 3] = Math.round(a * 255);
      }
    }
    return out;
  }
}

const CRC_TABLE = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function png(image) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(image.size, 0);
  header.writeUInt32BE(image.size, 4);
  header[8] = 8;  // bits a channel
  header[9] = 6;  // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(image.rows(), {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Shapes, as polygons in a 0..100 box.
function roundRect(x, y, w, h, r) {
  const out = [];
  const corners = [[x + w - r, y + r, -90], [x + w - r, y + h - r, 0], [x + r, y + h - r, 90],
                   [x + r, y + r, 180]];
  for (const [cx, cy, start] of corners)
    for (let k = 0; k <= 12; ++k) {
      const t = ((start + (90 * k) / 12) * Math.PI) / 180;
      out.push([cx + r * Math.cos(t), cy + r * Math.sin(t)]);
    }
  return out;
}

function bezier(out, p0, p1, p2, p3, steps = 24) {
  for (let k = 1; k <= steps; ++k) {
    const t = k / steps, u = 1 - t;
    out.push([
      u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
      u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1],
    ]);
  }
}

// A heart one unit wide, its middle at the origin, tip down.
function heart() {
  const out = [[0, 0.42]];
  bezier(out, [0, 0.42], [-0.12, 0.28], [-0.5, 0.08], [-0.5, -0.16]);
  bezier(out, [-0.5, -0.16], [-0.5, -0.42], [-0.16, -0.5], [0, -0.28]);
  bezier(out, [0, -0.28], [0.16, -0.5], [0.5, -0.42], [0.5, -0.16]);
  bezier(out, [0.5, -0.16], [0.5, 0.08], [0.12, 0.28], [0, 0.42]);
  return out;
}

// A spade: a heart turned over, on a flared stem.
function spade() {
  const body = heart().map(([x, y]) => [x, -y - 0.08]);
  const stem = [[-0.04, 0.1]];
  bezier(stem, [-0.04, 0.1], [-0.05, 0.3], [-0.12, 0.42], [-0.22, 0.48]);
  stem.push([0.22, 0.48]);
  bezier(stem, [0.22, 0.48], [0.12, 0.42], [0.05, 0.3], [0.04, 0.1]);
  return [body, stem];
}

function place(polygons, {x, y, scale = 1, turn = 0}) {
  const c = Math.cos((turn * Math.PI) / 180), s = Math.sin((turn * Math.PI) / 180);
  return polygons.map((p) => p.map(([px, py]) => {
    const sx = px * scale, sy = py * scale;
    return [x + sx * c - sy * s, y + sx * s + sy * c];
  }));
}

const rgb = (r, g, b, a = 1) => [r / 255, g / 255, b / 255, a];

function mix(a, b, t) {
  return a.map((v, i) => v + (b[i] - v) * t);
}

// The game's felt: deep blue, lighter where the light falls on the middle of the cloth.
function felt(size) {
  const top = rgb(18, 54, 132), bottom = rgb(6, 22, 70), light = rgb(70, 120, 220);
  return (x, y) => {
    const base = mix(top, bottom, y / size);
    const d = Math.hypot(x / size - 0.5, y / size - 0.42) / 0.55;
    return mix(base, light, 0.22 * Math.max(0, 1 - d * d));
  };
}

function card(image, k, at, turn, suit, ink) {
  const face = [roundRect(-17, -24, 34, 48, 3.4)];
  const shadow = place(face, {x: at[0] * k + 1.2 * k, y: at[1] * k + 1.8 * k, scale: k, turn});
  image.fill(shadow, [0, 0, 0, 0.35]);
  image.fill(place(face, {x: at[0] * k, y: at[1] * k, scale: k, turn}), rgb(250, 250, 246));
  const border = [roundRect(-15.6, -22.6, 31.2, 45.2, 2.4)];
  const inner = [roundRect(-15.2, -22.2, 30.4, 44.4, 2.1).reverse()];
  image.fill(place([...border, ...inner], {x: at[0] * k, y: at[1] * k, scale: k, turn}),
             rgb(200, 160, 60));
  image.fill(place(suit.map((p) => p.map(([x, y]) => [x * 22, y * 22 + 1])),
                   {x: at[0] * k, y: at[1] * k, scale: k, turn}), ink);
}

// `maskable`: the picture fills the square edge to edge, its content kept inside the middle
// circle that launchers may cut it to.
function paintIcon(size, maskable) {
  const image = new Image(size);
  const k = size / 100;
  const background = maskable ? [[[0, 0], [size, 0], [size, size], [0, size]]]
                              : [roundRect(4, 4, 92, 92, 20).map(([x, y]) => [x * k, y * k])];
  image.fill(background, felt(size));
  if (!maskable) {
    const rim = roundRect(4, 4, 92, 92, 20).map(([x, y]) => [x * k, y * k]);
    const inside = roundRect(6, 6, 88, 88, 18).map(([x, y]) => [x * k, y * k]).reverse();
    image.fill([rim, inside], rgb(200, 160, 60));
  }
  const s = maskable ? 0.8 : 1;  // inside the safe circle
  const at = (x, y) => [50 + (x - 50) * s, 50 + (y - 50) * s];
  const kk = k * s;
  const cardAt = (x, y) => at(x, y).map((v) => v / s);
  card(image, kk, cardAt(35, 53), -13, spade(), rgb(20, 20, 28));
  card(image, kk, cardAt(64, 49), 10, [heart()], rgb(210, 24, 36));
  return image;
}

const out = process.argv[2];
if (!out) {
  console.error('usage: node make_icons.mjs OUTPUT_DIR');
  process.exit(2);
}
const icons = [
  ['icon-192.png', 192, false],
  ['icon-512.png', 512, false],
  ['icon-180.png', 180, true],  // the home screens that round the corners themselves
  ['icon-maskable-512.png', 512, true],
];
for (const [name, size, maskable] of icons) writeFileSync(join(out, name), png(paintIcon(size, maskable)));
