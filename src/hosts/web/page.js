// The page's side of the browser host, appended to the game's script (--post-js): it starts
// the game once no other tab or installed copy has it open, fits the canvas to the viewport,
// turns touches, keys and the browser's back gesture into the game's input, and shows the
// page's own screens (open elsewhere, thanks for playing).
(function () {
  'use strict';

  var root = document.documentElement;
  var canvas = document.getElementById('screen');
  var started = false;
  var ended = false;
  var runtimeReady = false;
  var lockHeld = false;
  var releaseLock = null;
  var firstFrameMs = null;

  // The keys the game answers to, as on the desktop, read from the game once it runs: each
  // key's code and its row in the game's key table, negative for the back key.
  var keyTable = {};

  // The device's safe-area insets (the notch, the home indicator, rounded corners), in CSS
  // pixels, as the page's own probe element measures them: the game keeps its controls
  // inside them.
  var probe = document.getElementById('safe-area');
  function insets() {
    if (!probe || !window.getComputedStyle) return {top: 0, right: 0, bottom: 0, left: 0};
    var style = window.getComputedStyle(probe);
    var px = function (side) { return parseFloat(style['padding' + side]) || 0; };
    return {top: px('Top'), right: px('Right'), bottom: px('Bottom'), left: px('Left')};
  }
  function handInsets() {
    var i = insets();
    Module._velmora_insets(i.top, i.right, i.bottom, i.left);
  }

  // The canvas covers the whole viewport at the device's pixel density; the game lays itself
  // out for the viewport's shape and paints all of it.
  function viewport() {
    var dpr = window.devicePixelRatio || 1;
    var width = Math.max(1, window.innerWidth), height = Math.max(1, window.innerHeight);
    return {width: width, height: height, dpr: dpr};
  }

  function fit() {
    var v = viewport();
    var w = Math.max(1, Math.round(v.width * v.dpr));
    var h = Math.max(1, Math.round(v.height * v.dpr));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      // Resizing resets the canvas's context: the painter sets it up again.
      VM.screen = null;
      VM.target = null;
    }
    canvas.style.width = v.width + 'px';
    canvas.style.height = v.height + 'px';
    // The pixel ratio the canvas really has, which rounding may have moved a little.
    v.dpr = w / v.width;
    return v;
  }

  // Turning the phone lays the game out again for the new shape, mid-hand or not.
  function refit() {
    var v = fit();
    if (!started) return;
    handInsets();
    Module._velmora_resize(v.width, v.height, v.dpr);
  }

  // The history entry that keeps the back gesture inside the game while the table is open.
  function ensureEntry() {
    if (!(history.state && history.state.velmora)) history.pushState({velmora: true}, '');
  }

  // The back key or gesture: the game's own while it means something to it; on the main
  // menu it leaves the page as the browser would.
  function back() {
    if (!started) return;
    if (Module._velmora_back()) ensureEntry();
    else history.back();
  }

  // The loading picture's bar (index.html), when the page has one.
  function progress(fraction, text) {
    if (Module.velmoraProgress) Module.velmoraProgress(fraction, text);
  }

  function mark(name) {
    if (performance.mark) performance.mark(name);
  }

  function begin() {
    if (started || ended || !runtimeReady || !lockHeld) return;
    started = true;
    Module.velmoraStarted = true;
    mark('velmora-start');
    root.classList.remove('elsewhere');
    var v = fit();
    keyTable = JSON.parse(UTF8ToString(Module._velmora_key_table()));
    handInsets();
    Module._velmora_start(v.width, v.height, v.dpr, 0);
  }

  // A browser that cannot run the game (no WebAssembly, no memory to spare) says so rather
  // than showing a black page.
  Module.onAbort = function () {
    started = false;
    root.classList.add('failed');
  };
  // A download of the WebAssembly that fails outright ends in a promise no one waits on.
  window.addEventListener('unhandledrejection', function () {
    if (!runtimeReady) Module.onAbort();
  });

  Module.velmoraFirstFrame = function () {
    firstFrameMs = performance.now();
    mark('velmora-first-frame');
    // The loading picture gives way to the game's own first frame.
    progress(1);
    root.classList.add('running');
    registerWorker();
    (window.requestIdleCallback || setTimeout)(function () { VM.makeAudio(); });
  };

  Module.velmoraScreenChanged = function (onMainMenu) {
    if (!onMainMenu) ensureEntry();
  };

  // A page cannot close itself: the exit button leaves for a plain page.
  Module.velmoraQuit = function () {
    started = false;
    ended = true;
    if (VM.audio !== null) VM.audio.close().catch(function () {});
    if (releaseLock !== null) releaseLock();
    location.replace('thanks.html');
  };

  // One running copy across tabs and the installed app: each write of the save file writes
  // only its own keys, so two copies at once would leave a mix of both. A second copy waits,
  // saying so, and starts by itself once the first one closes.
  function takeLock() {
    var hold = function (release) {
      lockHeld = true;
      releaseLock = release;
      begin();
    };
    if (!Module.velmoraLock) {
      guardByHeartbeat();
      return;
    }
    // The page asked for it first, if free (index.html); a copy that finds it held waits.
    Module.velmoraLock.then(function (release) {
      if (release === undefined) return guardByHeartbeat();
      if (release) return hold(release);
      root.classList.add('elsewhere');
      navigator.locks.request('velmora-game', function () {
        return new Promise(hold);
      }).catch(guardByHeartbeat);
    });
  }

  // Without Web Locks (a plain-http address on the local network) the guard of
  // tab_guard.js, which also keeps a tab that was taken over from storing anything.
  function guardByHeartbeat() {
    Module.velmoraMayStore = VelmoraTabGuard.mayStore;
    VelmoraTabGuard.start({
      wait: function () { root.classList.add('elsewhere'); },
      play: function () {
        lockHeld = true;
        begin();
      },
      // It starts again, to wait its turn behind the tab that has the game now.
      lost: function () { location.reload(); },
    });
  }

  document.addEventListener('pointerdown', function (e) {
    VM.unlockAudio();
    if (!started) return;
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    // No text selection, focus ring or synthesised mouse events after a touch.
    e.preventDefault();
    var r = canvas.getBoundingClientRect();
    if (r.width <= 0 || r.height <= 0) return;
    Module._velmora_tap((e.clientX - r.left) * canvas.clientWidth / r.width,
                        (e.clientY - r.top) * canvas.clientHeight / r.height);
  }, {passive: false});

  // Touches count as the user's activation, which sound needs, only when they end.
  ['pointerup', 'touchend', 'click'].forEach(function (kind) {
    document.addEventListener(kind, function () { VM.unlockAudio(); }, {passive: true});
  });
  document.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  document.addEventListener('keydown', function (e) {
    VM.unlockAudio();
    if (!started || e.repeat || e.ctrlKey || e.metaKey || e.altKey) return;
    var row = keyTable[e.code];
    if (row === undefined) return;
    e.preventDefault();
    if (row < 0) back();
    else Module._velmora_key(row);
  });

  window.addEventListener('popstate', function (e) {
    // Forward onto the game's entry again means nothing; back off it is the back key.
    if (e.state && e.state.velmora) return;
    back();
  });

  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  // A new pixel density (the window taken to another display, the page zoomed) may come
  // without a resize; the canvas is then sized and painted afresh all the same.
  (function watchDensity() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    if (!query.addEventListener) return;
    query.addEventListener('change', function () {
      refit();
      watchDensity();
    }, {once: true});
  })();
  // A hidden page may never run again (a phone closes it to free memory) and one being
  // unloaded will not: a win settled in its last frame is credited and saved now.
  function creditPendingWin() {
    if (started) Module._velmora_credit_pending_win();
  }
  window.addEventListener('pagehide', creditPendingWin);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) creditPendingWin();
    if (VM.audio === null) return;
    if (document.hidden) VM.audio.suspend().catch(function () {});
    else if (VM.audioUnlocked) VM.audio.resume().catch(function () {});
  });

  // What the page is doing, for the browser tests and anyone curious at the console.
  window.velmora = {
    inspect: function () {
      return started ? JSON.parse(UTF8ToString(Module._velmora_inspect())) : null;
    },
    // Only the screen, the objects' names and the fields named: cheap enough to be asked every
    // few frames while the page's own frames are being timed.
    peek: function (fields) {
      if (!started) return null;
      return JSON.parse(UTF8ToString(Module._velmora_peek(velmoraString(fields.join(',')))));
    },
    started: function () { return started; },
    firstFrameMs: function () { return firstFrameMs; },
    audioState: function () { return VM.audio === null ? 'none' : VM.audio.state; },
    // Every text drawn from now on, with its font's size and how much a fitted read-out was
    // shrunk, until asked to stop: the tests measure the lettering with it.
    recordTexts: function (on) { VM.recording = on ? [] : null; },
    textsRecorded: function () { return VM.recording || []; },
    fontPixels: function () { return VM.fontPixels.slice(); },
    insets: insets,
  };

  // The worker that keeps the game for offline play is registered once the first frame is up:
  // by then the page has downloaded the game, and the worker's copy comes from the browser's
  // cache instead of a second download competing with the first on a slow link.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  fit();
  takeLock();
  var ready = function () {
    runtimeReady = true;
    mark('velmora-ready');
    begin();
    // Shown only while the game waits (for the lock): see index.html.
    if (!started) progress(0.95);
  };
  if (runtimeInitialized) ready();
  else Module.onRuntimeInitialized = ready;
})();
