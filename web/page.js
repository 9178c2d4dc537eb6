// The page around the game: it checks that the browser can run it, starts it, and gives it
// what a phone's browser hands out only to a page: the first touch (sound, full screen,
// landscape), the safe area, visibility, and a place to say what went wrong.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);

  function showProblem(title, text) {
    $('loading').hidden = true;
    $('problem-title').textContent = title;
    $('problem-text').textContent = text;
    $('problem').hidden = false;
  }

  function showNotice(text) {
    const n = $('notice');
    n.textContent = text;
    n.hidden = false;
  }

  // WebGL2 (OpenGL ES 3.0) is what the game draws with; without it there is nothing to show.
  function hasWebGl2() {
    try {
      const c = document.createElement('canvas');
      return !!(window.WebGL2RenderingContext && c.getContext('webgl2'));
    } catch (e) {
      return false;
    }
  }
  if (!hasWebGl2() || typeof WebAssembly !== 'object') {
    showProblem('This browser cannot run Arena Brawl',
      'The game needs WebGL2 and WebAssembly, which this browser does not offer (or has ' +
      'switched off). Open the page in a current Chrome, Firefox, Safari or Samsung Internet.');
    return;
  }

  // Every touch belongs to the game: no scrolling, zooming, selecting or long-press menus.
  const noDefault = (e) => { if (e.cancelable) e.preventDefault(); };
  for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'gesturechange',
                      'dblclick', 'contextmenu', 'selectstart', 'dragstart']) {
    document.addEventListener(type, noDefault, { passive: false });
  }

  // A few of the game's options may come with the address (?language=RU&ads=instant&render-scale=0.5).
  function argumentsFromAddress() {
    const args = [];
    const query = new URLSearchParams(window.location.search);
    const allowed = { language: /^[A-Za-z-]{2,5}$/, ads: /^(fill|none|flaky|instant)$/,
                      seed: /^[0-9]{1,19}$/, 'render-scale': /^(0\.[0-9]{1,4}|1)$/ };
    for (const [key, pattern] of Object.entries(allowed)) {
      const value = query.get(key);
      if (value !== null && pattern.test(value)) args.push('--' + key, value);
    }
    return args;
  }

  const stderr = [];
  const canvas = $('canvas');
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showProblem('The game stopped drawing', 'The browser took the graphics away. Reload the page to play on.');
  }, false);

  const page = {
    canvas: canvas,
    arguments: argumentsFromAddress(),
    print: (text) => console.log(text),
    printErr: (text) => {
      console.warn(text);
      stderr.push(text);
      if (stderr.length > 20) stderr.shift();
      // The game's own last word before it stops ("arena-brawl: cannot open the profile …: it
      // was written by a newer version of the game"); the runtime stays, so no exit is seen.
      if (text.startsWith('arena-brawl: ')) showProblem('Arena Brawl cannot start', text.slice(13));
    },
    setStatus: (text) => {
      // "Downloading data... (done/total)" while the content loads.
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) $('loading-bar').style.width = (100 * m[1] / m[2]).toFixed(0) + '%';
    },
    onRuntimeInitialized: () => {
      page.abRunning = true;
      $('loading').hidden = true;
      updateSafeArea();
    },
    onStorageProblem: (why) => {
      // Said at once, and again in the player's language once the game runs (its texts).
      showNotice(why === 'denied'
        ? 'This browser does not let the game store anything (private browsing?): you can ' +
          'play, but your progress will not be kept.'
        : 'The browser\'s storage for this page is full: you can play on, but your progress ' +
          'will not be kept.');
      if (page.abRunning && page._ab_web_storage_problem) page._ab_web_storage_problem();
    },
    abShowNotice: (text) => showNotice(text),
    onGameEnded: () => {
      showProblem('Arena Brawl has ended', 'Thanks for playing! Reload the page to play again.');
    },
    onExit: (code) => {
      if (code !== 0 && $('problem').hidden)
        showProblem('Arena Brawl cannot start', stderr.join('\n'));
    },
    onAbort: (what) => {
      showProblem('Arena Brawl stopped', 'Something went wrong inside the game (' + what +
        '). Reload the page to play on; your progress up to the last battle is kept.');
    },
  };
  window.Module = page;

  // The safe area: the phone's notch and round corners, in CSS pixels (the game's points).
  function updateSafeArea() {
    if (!page._ab_web_set_safe_area) return;
    const s = getComputedStyle($('safe-area-probe'));
    const px = (v) => Math.round(parseFloat(v) || 0);
    page._ab_web_set_safe_area(px(s.paddingLeft), px(s.paddingTop), px(s.paddingRight),
                               px(s.paddingBottom));
  }
  window.addEventListener('resize', updateSafeArea);
  window.addEventListener('orientationchange', () => setTimeout(updateSafeArea, 300));

  // Browsers give sound, full screen and the orientation lock only after a gesture: the
  // first touch (or key) asks for all three where the browser allows it.
  function firstGesture(e) {
    const audio = page.SDL2 && page.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    const touch = e.type === 'touchstart' || (e.pointerType && e.pointerType === 'touch');
    if (!touch) return;
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        if (screen.orientation && screen.orientation.lock)
          screen.orientation.lock('landscape').catch(() => {});
      }).catch(() => {});
    }
  }
  for (const type of ['pointerdown', 'touchstart', 'keydown'])
    window.addEventListener(type, firstGesture, { capture: true, passive: true });

  // Leaving the page (tab hidden, app switched, page closed): the game writes what it still
  // holds and the profile goes to the browser's storage at once.
  function leaving() {
    if (page._ab_web_page_hidden) page._ab_web_page_hidden();
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') leaving();
  });
  window.addEventListener('pagehide', leaving);

  // Offline play once loaded: the service worker keeps the build (secure origins only, and
  // 127.0.0.1 counts as one).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch((e) =>
        console.warn('no offline play: ' + e));
    });
  }

  // What the game says about itself (frames, scene, buttons, the user's combatant, the
  // profile), for the browser test; see PageStatus.
  window.arenaBrawl = {
    status: () => {
      if (!page.abRunning || !page._ab_web_status) return null;
      return JSON.parse(page.UTF8ToString(page._ab_web_status()));
    },
    storage: () => ({ state: page.abStorage || 'starting', syncs: page.abSyncs || 0,
                      pending: !!page.abSyncPending }),
  };

  // Start the game's own script (held in a template so nothing ran before the checks above).
  const held = $('game-script').content.querySelector('script');
  const script = document.createElement('script');
  script.src = held.getAttribute('src');
  script.async = true;
  document.body.appendChild(script);
})();
