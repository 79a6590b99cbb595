// The browser's side of the web host's devices, linked into the game's script with
// --js-library: drawing on the canvas (and the offscreen canvases pictures are kept in),
// Web Audio, and local storage. The C++ side declares these in web_browser.h.

var VelmoraLibrary = {
  // State shared by the functions below and by the page's script (page.js).
  $VM: {
    // The baseline of a text sits this far below its top, in em: the game places text by the
    // top of the line box of its sans-serif face, whose ascent is 0.93 em.
    ascent: 0.93,
    // The middle of the capitals below the top, in em: a shrunk read-out keeps it in place.
    capsMiddle: 0.93 - 0.73 / 2,
    // The texts drawn, with how much each fitted one was shrunk, while a test asks for them.
    recording: null,
    // Kept picture frames may hold this many device pixels in all before the least recently
    // drawn ones are let go: a phone has room for only so many screens' worth.
    pixelBudget: 20e6,
    // A place that changes is painted on a small canvas of its own laid over the screen's, at
    // most this many of them, each at most this share of the screen's: the browser then
    // copies only that small canvas to the display, not the whole screen's canvas.
    mostPatches: 6,
    patchShare: 0.25,
    // Some engines dither gradients in a pattern of 8 x 8 pixels laid from the canvas's
    // corner: there a small canvas whose corner stands on that grid shows the same pattern as
    // the screen's. Others do not, and one of them then rounds a gradient on a canvas moved
    // so a level apart: there the places keep their own corners. Found out at the first
    // place painted (null until then).
    ditherCell: null,

    init: function () {
      VM.canvas = null;
      VM.screen = null;  // the canvas's 2D context
      VM.target = null;  // where drawing goes now: the screen or a picture being painted
      VM.scale = 1;
      VM.left = 0;  // device pixels from the canvas's corner to the screen's
      VM.top = 0;
      VM.fonts = [];
      VM.fontPixels = [];
      VM.colours = new Map();
      VM.pictures = new Map();  // key -> {canvas, pixels, used}
      VM.pixels = 0;
      VM.clock = 0;
      VM.painting = null;
      VM.made = [];     // canvases made ahead for pictures about to be painted: {canvas, ctx}
      VM.patches = [];  // the small canvases shown over the screen's: {canvas, ctx, l, t, r, b}
      VM.spare = [];    // the ones not shown now, kept to be used again
      VM.plan = [];     // where the places being painted go: {ctx, l, t, rects}
      VM.patch = null;  // the one of these being painted
      VM.sounds = [];   // per sound: {samples: Float32Array, rate, buffer}
      VM.playing = [];  // per sound: the source playing it
      VM.audio = null;  // the AudioContext, made once the page idles or at the first touch
      VM.audioUnlocked = false;  // the player has touched the page: sound may start
    },

    context: function (canvas, options) {
      var ctx = canvas.getContext('2d', options);
      ctx.textAlign = 'center';
      ctx.textBaseline = 'alphabetic';
      ctx.imageSmoothingQuality = 'high';
      ctx.velmoraFont = -1;
      return ctx;
    },

    screenContext: function () {
      if (VM.screen === null || VM.canvas !== document.getElementById('screen')) {
        VM.canvas = document.getElementById('screen');
        VM.screen = VM.context(VM.canvas);
      }
      return VM.screen;
    },

    // The current drawing target, scaled so that the game's pixels can be used as they are.
    ctx: function () {
      if (VM.target === null) {
        VM.target = VM.patch !== null ? VM.patch.ctx : VM.screenContext();
        VM.target.setTransform(VM.scale, 0, 0, VM.scale, VM.left, VM.top);
      }
      return VM.target;
    },

    // Down to the dither pattern's grid.
    grid: function (at) {
      return Math.floor(at / VM.ditherCell) * VM.ditherCell;
    },

    // 8 where a gradient painted on a small canvas standing off the 8-pixel grid shows
    // other pixels than the same gradient on a large one (the engine dithers), else 1.
    ditherGrid: function () {
      var paint = function (size, left, top) {
        // Off the page where the browser can: no element for a look.
        var canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(size, size)
                                                           : document.createElement('canvas');
        canvas.width = canvas.height = size;
        var ctx = canvas.getContext('2d', {willReadFrequently: true});
        ctx.setTransform(1, 0, 0, 1, -left, -top);
        var g = ctx.createLinearGradient(0, 0, 0, 256);
        g.addColorStop(0, '#12367f');
        g.addColorStop(1, '#061646');
        ctx.fillStyle = g;
        ctx.fillRect(0, 0, 256, 256);
        return ctx.getImageData(0, 0, size, size).data;
      };
      var whole = paint(256, 0, 0), part = paint(32, 3, 101);
      for (var y = 0; y < 32; ++y)
        for (var x = 0; x < 32 * 4; ++x)
          if (part[y * 32 * 4 + x] !== whole[(y + 101) * 256 * 4 + 3 * 4 + x]) return 8;
      return 1;
    },

    // A blue-green-red integer as a CSS colour.
    colour: function (c) {
      var s = VM.colours.get(c);
      if (s === undefined) {
        var rgb = ((c & 0xff) << 16) | (c & 0xff00) | ((c >>> 16) & 0xff);
        s = '#' + (0x1000000 + rgb).toString(16).slice(1);
        VM.colours.set(c, s);
      }
      return s;
    },

    roundRect: function (ctx, x, y, w, h, r) {
      r = Math.max(0, Math.min(r, w / 2, h / 2));
      ctx.beginPath();
      ctx.moveTo(x + r, y);
      ctx.arcTo(x + w, y, x + w, y + h, r);
      ctx.arcTo(x + w, y + h, x, y + h, r);
      ctx.arcTo(x, y + h, x, y, r);
      ctx.arcTo(x, y, x + w, y, r);
      ctx.closePath();
    },

    // Small canvases over the screen's show its device pixels exactly only where the screen's
    // canvas shows one of its pixels on each device pixel, from the viewport's corner.
    patchesFit: function () {
      var canvas = VM.screenContext().canvas;
      var dpr = window.devicePixelRatio || 1;
      if (canvas.width !== canvas.clientWidth * dpr || canvas.height !== canvas.clientHeight * dpr)
        return false;
      var r = canvas.getBoundingClientRect();
      return r.left === 0 && r.top === 0;
    },

    // A small canvas laid over the screen's, hidden until it is given a place.
    spareCanvas: function () {
      var screen = VM.screenContext().canvas;
      var canvas = document.createElement('canvas');
      canvas.className = 'patch';
      canvas.setAttribute('aria-hidden', 'true');
      var style = canvas.style;
      style.position = 'fixed';
      style.left = style.top = '0';
      style.pointerEvents = 'none';
      style.transformOrigin = '0 0';
      canvas.hidden = true;
      screen.parentNode.insertBefore(canvas, screen.nextSibling);
      return canvas;
    },

    // The first small canvas the browser shows over the screen's sets up its way to the
    // display, a long task on a slow phone: one is shown, blank, and hidden again while the
    // page idles, a step at a time, before the first place is painted. True while a step
    // was taken.
    warming: 0,
    warmPatch: function () {
      if (VM.warming > 2 || VM.screen === null) return false;
      if (VM.warming === 0) {
        if (VM.patches.length > 0 || VM.spare.length > 0) {
          VM.warming = 3;
          return false;
        }
        var canvas = VM.spareCanvas();
        canvas.width = canvas.height = 8;
        canvas.style.width = canvas.style.height = '8px';
        canvas.dataset.left = canvas.dataset.top = 0;
        VM.context(canvas, {desynchronized: true});
        VM.spare.push(canvas);
      } else if (VM.warming === 1) {
        var spare = VM.spare[VM.spare.length - 1];
        if (spare === undefined) {
          VM.warming = 3;
          return false;
        }
        spare.hidden = false;
        spare.getContext('2d').clearRect(0, 0, 8, 8);
      } else {
        VM.spare.forEach(function (c) { c.hidden = true; });
      }
      ++VM.warming;
      return true;
    },

    // A small canvas over the screen's, showing its device pixels `rect` (painted next).
    newPatch: function (rect) {
      var canvas = VM.spare.pop();
      if (canvas === undefined) canvas = VM.spareCanvas();
      var w = rect.r - rect.l, h = rect.b - rect.t, dpr = window.devicePixelRatio || 1;
      canvas.width = w;
      canvas.height = h;
      canvas.style.width = w + 'px';
      canvas.style.height = h + 'px';
      // Placed by a transform, which keeps the fractions of a CSS pixel that layout would round.
      canvas.style.transform = 'matrix(' + [1 / dpr, 0, 0, 1 / dpr, rect.l / dpr, rect.t / dpr] + ')';
      canvas.hidden = false;
      canvas.dataset.left = rect.l;
      canvas.dataset.top = rect.t;
      // Drawn straight to the display: a change there then costs the page no new frame of its
      // own, in which the browser would copy the screen's whole canvas again.
      var ctx = VM.context(canvas, {desynchronized: true});
      var patch = {canvas: canvas, ctx: ctx, l: rect.l, t: rect.t, r: rect.r, b: rect.b, rects: []};
      VM.patches.push(patch);
      return patch;
    },

    // The screen's canvas painted whole, or resized: the small ones over it go.
    dropPatches: function () {
      VM.patches.forEach(function (patch) {
        patch.canvas.hidden = true;
        // Its pixels are let go until it is used again.
        patch.canvas.width = patch.canvas.height = 0;
        VM.spare.push(patch.canvas);
      });
      VM.patches = [];
    },

    // A picture's canvas with its context, blank.
    newCanvas: function (width, height) {
      var canvas = document.createElement('canvas');
      canvas.width = Math.max(1, width);
      canvas.height = Math.max(1, height);
      return {canvas: canvas, ctx: VM.context(canvas)};
    },

    forget: function () {
      VM.pictures.forEach(function (kept) { kept.canvas.width = 0; });
      VM.pictures.clear();
      VM.made.forEach(function (m) { m.canvas.width = 0; });
      VM.made = [];
      VM.pixels = 0;
    },

    // Lets go of the least recently drawn pictures until the kept ones fit the budget; the
    // one just painted stays, however large, since it is about to be drawn.
    trim: function (newest) {
      if (VM.pixels <= VM.pixelBudget) return;
      var kept = Array.from(VM.pictures.entries()).filter(function (e) { return e[0] !== newest; });
      kept.sort(function (a, b) { return a[1].used - b[1].used; });
      for (var i = 0; i < kept.length && VM.pixels > VM.pixelBudget; ++i) {
        VM.pixels -= kept[i][1].pixels;
        kept[i][1].canvas.width = 0;
        VM.pictures.delete(kept[i][0]);
      }
    },

    // The audio context, made while the page idles before the player's first touch: making
    // one takes a while, too long for the frame of a tap. It waits, suspended, for that touch,
    // in a browser that would let it start sooner too.
    makeAudio: function () {
      var AudioContextKind = window.AudioContext || window.webkitAudioContext;
      if (VM.audio !== null || !AudioContextKind) return;
      try {
        VM.audio = new AudioContextKind();
      } catch (e) {
        return;
      }
      if (!VM.audioUnlocked) VM.audio.suspend().catch(function () {});
    },

    // Called on the player's touches, taps and keys: browsers let sound start only then.
    unlockAudio: function () {
      VM.audioUnlocked = true;
      VM.makeAudio();
      if (VM.audio === null) return;
      if (VM.audio.state === 'suspended' && !document.hidden) VM.audio.resume().catch(function () {});
    },

    // A text centred on x with its top at y; with a width, shrunk about the middle of its
    // capitals when it would run wider.
    text: function (font, c, x, y, s, width) {
      var ctx = VM.ctx();
      // The suits are the font's own glyphs in the text's colour, never a picture-font emoji.
      if (/[\u2660-\u2667]/.test(s)) s = s.replace(/[\u2660-\u2667]/g, '$&\ufe0e');
      if (ctx.velmoraFont !== font) {
        ctx.font = VM.fonts[font];
        ctx.velmoraFont = font;
      }
      ctx.globalAlpha = 1;
      ctx.fillStyle = VM.colour(c);
      var pixels = VM.fontPixels[font];
      var shrink = 1;
      if (width > 0) {
        var wide = ctx.measureText(s).width;
        if (wide > width) shrink = width / wide;
      }
      if (VM.recording !== null) {
        VM.recording.push({font: font, text: s, x: x, y: y, shrink: shrink, width: width,
                           drawn: ctx.measureText(s).width * shrink, onScreen: VM.painting === null});
      }
      if (shrink === 1) {
        ctx.fillText(s, x, y + VM.ascent * pixels);
        return;
      }
      var middle = y + VM.capsMiddle * pixels;
      ctx.save();
      ctx.translate(x, middle);
      ctx.scale(shrink, shrink);
      ctx.fillText(s, 0, (y + VM.ascent * pixels) - middle);
      ctx.restore();
    },

    buffer: function (sound) {
      var s = VM.sounds[sound];
      if (!s || VM.audio === null) return null;
      if (!s.buffer) {
        s.buffer = VM.audio.createBuffer(1, Math.max(1, s.samples.length), s.rate);
        s.buffer.getChannelData(0).set(s.samples);
      }
      return s.buffer;
    },
  },
  $VM__postset: 'VM.init();',

  // A JavaScript string copied into the game's memory, for the game to free.
  $velmoraString__deps: ['malloc'],
  $velmoraString: function (s) {
    var size = lengthBytesUTF8(s) + 1;
    var at = _malloc(size);
    stringToUTF8(s, at, size);
    return at;
  },

  velmora_set_view__deps: ['$VM'],
  velmora_set_view: function (scale, left, top) {
    if (scale !== VM.scale) VM.forget();
    VM.scale = scale;
    VM.left = left;
    VM.top = top;
    // A resized canvas has lost its context's settings too.
    VM.screen = null;
    VM.target = null;
    VM.dropPatches();
  },

  velmora_set_font__deps: ['$VM'],
  velmora_set_font: function (font, pixels, bold) {
    VM.fonts[font] = (bold ? 'bold ' : '') + pixels + 'px sans-serif';
    VM.fontPixels[font] = pixels;
  },

  velmora_begin_frame__deps: ['$VM'],
  velmora_begin_frame: function () {
    if (VM.patch === null) VM.dropPatches();
    var ctx = VM.ctx();
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    // The whole canvas: the game paints the room around its screen as well.
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.setTransform(VM.scale, 0, 0, VM.scale, VM.left, VM.top);
  },

  // Sorts the `count` places of `ltrb` (left, top, right, bottom in game-screen pixels, each
  // widened to whole device pixels) among the canvases: a place inside a small canvas over
  // the screen's is painted there; a small place clear of them gets one of its own; any other
  // goes on the screen's canvas and on every small one it reaches. Returns how many
  // rectangles, each on one canvas, are to be painted.
  velmora_patch_plan__deps: ['$VM'],
  velmora_patch_plan: function (ltrb, count) {
    var at = ltrb >> 3;
    var screen = VM.screenContext();
    if (VM.ditherCell === null) VM.ditherCell = VM.ditherGrid();
    var width = screen.canvas.width, height = screen.canvas.height;
    var fit = null;
    var main = [];
    var inside = function (p, r) { return r.l >= p.l && r.t >= p.t && r.r <= p.r && r.b <= p.b; };
    var meet = function (p, r) { return r.l < p.r && p.l < r.r && r.t < p.b && p.t < r.b; };
    VM.patches.forEach(function (p) { p.rects = []; });
    for (var i = 0; i < count; ++i) {
      var rect = {
        l: VM.grid(Math.max(0, Math.floor(VM.left + HEAPF64[at + 4 * i] * VM.scale))),
        t: VM.grid(Math.max(0, Math.floor(VM.top + HEAPF64[at + 4 * i + 1] * VM.scale))),
        r: Math.min(width, -VM.grid(-Math.ceil(VM.left + HEAPF64[at + 4 * i + 2] * VM.scale))),
        b: Math.min(height, -VM.grid(-Math.ceil(VM.top + HEAPF64[at + 4 * i + 3] * VM.scale))),
      };
      if (rect.r <= rect.l || rect.b <= rect.t) continue;
      var home = VM.patches.find(function (p) { return inside(p, rect); });
      if (home === undefined && VM.patches.length < VM.mostPatches &&
          (rect.r - rect.l) * (rect.b - rect.t) <= VM.patchShare * width * height &&
          !VM.patches.some(function (p) { return meet(p, rect); }) &&
          (fit === null ? (fit = VM.patchesFit()) : fit))
        home = VM.newPatch(rect);
      if (home !== undefined) {
        home.rects.push(rect);
        continue;
      }
      main.push(rect);
      VM.patches.forEach(function (p) {
        if (meet(p, rect))
          p.rects.push({l: Math.max(p.l, rect.l), t: Math.max(p.t, rect.t),
                        r: Math.min(p.r, rect.r), b: Math.min(p.b, rect.b)});
      });
    }
    var onScreen = {ctx: screen, l: 0, t: 0};
    VM.plan = main.map(function (rect) { return {patch: onScreen, rect: rect}; });
    VM.patches.forEach(function (p) {
      p.rects.forEach(function (rect) { VM.plan.push({patch: p, rect: rect}); });
    });
    return VM.plan.length;
  },

  // Between these two, drawing goes to the rectangle `index` of the plan, on its canvas and
  // nowhere else; `ltrb` is given that rectangle in game-screen pixels. Each rectangle is a
  // clip of its own: browsers blend under a clip of several rectangles through a mask, which
  // rounds soft edges a level of colour away from the same drawing unclipped, while one
  // rectangle on whole device pixels clips exactly.
  velmora_patch_begin__deps: ['$VM'],
  velmora_patch_begin: function (index, ltrb) {
    var patch = VM.plan[index].patch, r = VM.plan[index].rect, at = ltrb >> 3;
    HEAPF64[at] = (r.l - VM.left) / VM.scale;
    HEAPF64[at + 1] = (r.t - VM.top) / VM.scale;
    HEAPF64[at + 2] = (r.r - VM.left) / VM.scale;
    HEAPF64[at + 3] = (r.b - VM.top) / VM.scale;
    VM.patch = patch;
    VM.left -= patch.l;
    VM.top -= patch.t;
    VM.target = null;
    var ctx = VM.ctx();
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(r.l - patch.l, r.t - patch.t, r.r - r.l, r.b - r.t);
    ctx.clip();
    ctx.setTransform(VM.scale, 0, 0, VM.scale, VM.left, VM.top);
  },

  velmora_patch_end__deps: ['$VM'],
  velmora_patch_end: function () {
    var ctx = VM.ctx();
    ctx.restore();
    // The font set inside went with the rest of the state.
    ctx.velmoraFont = -1;
    VM.left += VM.patch.l;
    VM.top += VM.patch.t;
    VM.patch = null;
    VM.target = null;
  },

  velmora_fill_round_rect__deps: ['$VM'],
  velmora_fill_round_rect: function (x, y, w, h, r, c, alpha) {
    var ctx = VM.ctx();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = VM.colour(c);
    if (r <= 0) {
      ctx.fillRect(x, y, w, h);
      return;
    }
    VM.roundRect(ctx, x, y, w, h, r);
    ctx.fill();
  },

  velmora_stroke_round_rect__deps: ['$VM'],
  velmora_stroke_round_rect: function (x, y, w, h, r, width, c, alpha) {
    var ctx = VM.ctx();
    ctx.globalAlpha = alpha;
    ctx.strokeStyle = VM.colour(c);
    ctx.lineWidth = width;
    // The line runs centred on the outline, as the game's art expects.
    VM.roundRect(ctx, x, y, w, h, r);
    ctx.stroke();
  },

  velmora_fill_circle__deps: ['$VM'],
  velmora_fill_circle: function (cx, cy, r, c, alpha) {
    var ctx = VM.ctx();
    ctx.globalAlpha = alpha;
    ctx.fillStyle = VM.colour(c);
    ctx.beginPath();
    ctx.arc(cx, cy, r, 0, 2 * Math.PI);
    ctx.fill();
  },

  velmora_fill_polygon__deps: ['$VM'],
  velmora_fill_polygon: function (xy, count, c, alpha) {
    var ctx = VM.ctx();
    var at = xy >> 3;
    ctx.globalAlpha = alpha;
    ctx.fillStyle = VM.colour(c);
    ctx.beginPath();
    ctx.moveTo(HEAPF64[at], HEAPF64[at + 1]);
    for (var i = 1; i < count; ++i) ctx.lineTo(HEAPF64[at + 2 * i], HEAPF64[at + 2 * i + 1]);
    ctx.closePath();
    ctx.fill();
  },

  velmora_vertical_gradient__deps: ['$VM'],
  velmora_vertical_gradient: function (x, y, w, h, top, bottom) {
    var ctx = VM.ctx();
    var g = ctx.createLinearGradient(0, y, 0, y + h);
    g.addColorStop(0, VM.colour(top));
    g.addColorStop(1, VM.colour(bottom));
    ctx.globalAlpha = 1;
    ctx.fillStyle = g;
    ctx.fillRect(x, y, w, h);
  },

  velmora_text__deps: ['$VM'],
  velmora_text: function (font, c, x, y, text, length, width) {
    VM.text(font, c, x, y, UTF8ToString(text, length), width);
  },

  velmora_has_picture__deps: ['$VM'],
  velmora_has_picture: function (key) {
    return VM.pictures.has(key) ? 1 : 0;
  },

  velmora_draw_picture__deps: ['$VM'],
  velmora_draw_picture: function (key, x, y) {
    var kept = VM.pictures.get(key);
    if (kept === undefined) return 0;
    kept.used = ++VM.clock;
    var ctx = VM.ctx();
    // On whole device pixels, so that the copy is exact and sharp.
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(kept.canvas, Math.round(x * VM.scale + VM.left),
                  Math.round(y * VM.scale + VM.top));
    ctx.setTransform(VM.scale, 0, 0, VM.scale, VM.left, VM.top);
    return 1;
  },

  velmora_begin_picture__deps: ['$VM'],
  velmora_begin_picture: function (key, width, height) {
    var made = VM.made.findIndex(function (m) {
      return m.canvas.width === Math.max(1, width) && m.canvas.height === Math.max(1, height);
    });
    var canvas = made >= 0 ? VM.made.splice(made, 1)[0] : VM.newCanvas(width, height);
    VM.painting = {key: key, canvas: canvas.canvas};
    VM.target = canvas.ctx;
    VM.target.setTransform(VM.scale, 0, 0, VM.scale, 0, 0);
  },

  velmora_ready_screen__deps: ['$VM'],
  velmora_ready_screen: function () {
    VM.ctx();
  },

  velmora_make_canvas__deps: ['$VM'],
  velmora_make_canvas: function (width, height) {
    var made = VM.newCanvas(width, height);
    // The canvas sets up its pixels at the first call that reaches them, a transform's too.
    made.ctx.setTransform(1, 0, 0, 1, 0, 0);
    VM.made.push(made);
  },

  velmora_end_picture__deps: ['$VM'],
  velmora_end_picture: function () {
    var p = VM.painting;
    VM.painting = null;
    VM.target = null;
    if (p === null) return;
    var pixels = p.canvas.width * p.canvas.height;
    VM.pictures.set(p.key, {canvas: p.canvas, pixels: pixels, used: ++VM.clock});
    VM.pixels += pixels;
    VM.trim(p.key);
  },

  velmora_audio_load__deps: ['$VM'],
  velmora_audio_load: function (sound, samples, count, rate) {
    var pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
    var data = new Float32Array(count);
    for (var i = 0; i < count; ++i) data[i] = pcm[i] / 32768;
    VM.sounds[sound] = {samples: data, rate: rate, buffer: null};
  },

  velmora_audio_play__deps: ['$VM'],
  velmora_audio_play: function (sound) {
    var buffer = VM.buffer(sound);
    if (buffer === null) return;
    // Each sound plays on a voice of its own: starting it again restarts it.
    if (VM.playing[sound]) {
      try { VM.playing[sound].stop(); } catch (e) {}
    }
    var source = VM.audio.createBufferSource();
    source.buffer = buffer;
    source.connect(VM.audio.destination);
    source.onended = function () {
      if (VM.playing[sound] === source) VM.playing[sound] = null;
    };
    source.start();
    VM.playing[sound] = source;
  },

  velmora_audio_stop__deps: ['$VM'],
  velmora_audio_stop: function (sound) {
    var source = VM.playing[sound];
    VM.playing[sound] = null;
    if (source) {
      try { source.stop(); } catch (e) {}
    }
  },

  velmora_storage_load__deps: ['$velmoraString'],
  velmora_storage_load: function (key, status) {
    try {
      var text = window.localStorage.getItem(UTF8ToString(key));
      HEAP32[status >> 2] = text === null ? 0 : 1;
      // The game reads past NUL characters; as C text they would cut the save short.
      return text === null ? 0 : velmoraString(text.replace(/\0/g, ''));
    } catch (e) {
      HEAP32[status >> 2] = 2;
      return velmoraString(String(e && e.message || e));
    }
  },

  velmora_storage_store__deps: ['$velmoraString'],
  velmora_storage_store: function (key, text) {
    // A tab another one has taken the game from writes nothing over what that one plays.
    if (Module.velmoraMayStore && !Module.velmoraMayStore())
      return velmoraString('another tab has the game now');
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 0;
    } catch (e) {
      return velmoraString(String(e && e.message || e));
    }
  },

  // Copies the text under a key of its own that says when ("savedata.ini.unreadable-
  // 20261224-051500"), never over another, and returns that key; null with `status` 0 when
  // storage refused, the reason then in place of the key.
  velmora_storage_set_aside__deps: ['$velmoraString'],
  velmora_storage_set_aside: function (key, status) {
    if (Module.velmoraMayStore && !Module.velmoraMayStore()) {
      HEAP32[status >> 2] = 0;
      return velmoraString('another tab has the game now');
    }
    try {
      var name = UTF8ToString(key);
      var text = window.localStorage.getItem(name);
      var d = new Date();
      var two = function (n) { return (n < 10 ? '0' : '') + n; };
      var base = name + '.unreadable-' + d.getFullYear() + two(d.getMonth() + 1) +
          two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
      var kept = base;
      for (var n = 2; window.localStorage.getItem(kept) !== null; ++n) kept = base + '-' + n;
      window.localStorage.setItem(kept, text === null ? '' : text);
      HEAP32[status >> 2] = 1;
      return velmoraString(kept);
    } catch (e) {
      HEAP32[status >> 2] = 0;
      return velmoraString(String(e && e.message || e));
    }
  },

  velmora_request_idle: function () {
    if (!window.requestIdleCallback) return 0;
    window.requestIdleCallback(function (deadline) {
      if (VM.warmPatch()) return _velmora_idle(0);
      _velmora_idle(deadline.timeRemaining());
    });
    return 1;
  },

  // The page's script sets these hooks on Module.
  velmora_first_frame: function () {
    if (Module.velmoraFirstFrame) Module.velmoraFirstFrame();
  },
  velmora_screen_changed: function (onMainMenu) {
    if (Module.velmoraScreenChanged) Module.velmoraScreenChanged(onMainMenu !== 0);
  },
  velmora_quit: function () {
    if (Module.velmoraQuit) Module.velmoraQuit();
  },
};

mergeInto(LibraryManager.library, VelmoraLibrary);
