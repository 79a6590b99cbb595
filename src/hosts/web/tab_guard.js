// The one-tab guard for a browser without Web Locks, as on any plain-http address but
// localhost (a phone opening the game on the local network): a heartbeat in local storage,
// which every tab of the page shares.
//
// The tab that plays writes its id and the time under one key every second. Another tab
// waits while that beat is fresh, and takes over once it has stood still for four seconds
// (the first tab crashed, hung or was put to sleep) or is gone (the first tab was closed or
// left). Two tabs that claim at once both read the key again a moment later, and only the
// one whose claim stands plays. A tab that finds the beat is no longer its own has been
// taken over: it may store nothing more (mayStore says so before every write) and starts
// again, to wait its turn.
var VelmoraTabGuard = (function () {
  'use strict';

  var KEY = 'velmora-tab';
  var BEAT_MS = 1000;
  var STALE_MS = 4000;
  var CONFIRM_MS = 300;
  var id = Date.now().toString(36) + '-' + Math.random().toString(36).slice(2);
  var owner = false;

  function read() {
    try {
      var beat = JSON.parse(localStorage.getItem(KEY));
      return beat && typeof beat.id === 'string' && typeof beat.at === 'number' ? beat : null;
    } catch (e) {
      return null;
    }
  }

  function claim() {
    localStorage.setItem(KEY, JSON.stringify({id: id, at: Date.now()}));
  }

  function mine(beat) {
    return beat !== null && beat.id === id;
  }

  function stale(beat) {
    return beat === null || Math.abs(Date.now() - beat.at) > STALE_MS;
  }

  // Whether this tab still has the game: false from the moment another took it over.
  function mayStore() {
    return owner && mine(read());
  }

  // Calls hooks.play once this tab has the game (hooks.wait first when it must wait), and
  // hooks.lost when another tab has taken it over. Local storage that cannot be used guards
  // nothing, and holds no save to guard either: the tab plays.
  function start(hooks) {
    try {
      localStorage.getItem(KEY);
    } catch (e) {
      hooks.play();
      return;
    }
    var waiting = false;
    var claiming = false;
    var poll = null;

    function beat() {
      if (!owner) return;
      if (!mine(read())) {
        owner = false;
        hooks.lost();
        return;
      }
      try {
        claim();
      } catch (e) {}
      setTimeout(beat, BEAT_MS);
    }

    function attempt() {
      if (owner || claiming) return;
      var found = read();
      if (!mine(found) && !stale(found)) {
        if (!waiting) hooks.wait();
        waiting = true;
        return;
      }
      claiming = true;
      try {
        claim();
      } catch (e) {
        claiming = false;
        return;
      }
      setTimeout(function () {
        claiming = false;
        if (!mine(read())) return attempt();
        owner = true;
        clearInterval(poll);
        window.removeEventListener('storage', onStorage);
        beat();
        hooks.play();
      }, CONFIRM_MS);
    }

    function onStorage(e) {
      if (e.key === KEY || e.key === null) attempt();
    }

    window.addEventListener('storage', onStorage);
    poll = setInterval(attempt, BEAT_MS);
    // Registered after the page's own handler, which saves a win still to be credited while
    // this tab has the game; then the game is let go at once for a waiting tab.
    window.addEventListener('pagehide', function () {
      if (!mayStore()) return;
      owner = false;
      try {
        localStorage.removeItem(KEY);
      } catch (e) {}
    });
    // Back from the browser's page cache, the game may have moved on in another tab.
    window.addEventListener('pageshow', function (e) {
      if (e.persisted) location.reload();
    });
    attempt();
  }

  return {start: start, mayStore: mayStore};
})();
