// The page's side of the browser backend (an emscripten JS library): the canvas and its
// scaling, the keyboard and pointer, full screen, the message overlay. The page (index.html)
// holds a <canvas id="kestrel-canvas"> inside <div id="kestrel-stage">; what is missing is made.
mergeInto(LibraryManager.library, {
  $KestrelPage__deps: ['$KestrelControls'],
  $KestrelPage: {
    canvas: null,
    context: null,
    drawn: false,    // something was drawn on the canvas since the last wait for a frame
    stillFrames: 0,  // frames in a row that drew nothing
    // The picture's size on the page: the largest whole factor that fits the stage (the
    // game's own rule, FitPicture), or where even 1 does not (a phone), the largest size that
    // fits, in whole device pixels, its pixels kept sharp by the canvas's image-rendering.
    // Called whenever the stage changes size: the window, full screen, the bar's lines.
    fit: function () {
      var stage = KestrelPage.stage();
      if (!KestrelPage.canvas || !stage.clientWidth || !stage.clientHeight) return;
      // The touch screen's flight controls get their room beside the picture or below it,
      // whichever leaves the picture larger.
      var room = KestrelControls.room(), margin = '0px';
      var size = _kestrel_web_fit(stage.clientWidth, stage.clientHeight);
      if (room) {
        var beside = _kestrel_web_fit(Math.max(1, stage.clientWidth - 2 * room.side), stage.clientHeight);
        var below = _kestrel_web_fit(stage.clientWidth, Math.max(1, stage.clientHeight - room.below));
        if ((beside >>> 16) >= (below >>> 16)) {
          size = beside;
          margin = '0px ' + room.side + 'px';
        } else {
          size = below;
          margin = '0px 0px ' + room.below + 'px';
        }
      }
      KestrelPage.canvas.style.margin = margin;
      var width = size >>> 16, height = size & 0xFFFF;
      if (width < 640) {
        var ratio = window.devicePixelRatio || 1;
        width = Math.floor(width * ratio) / ratio;
        height = Math.floor(height * ratio) / ratio;
      }
      KestrelPage.canvas.style.width = width + 'px';
      KestrelPage.canvas.style.height = height + 'px';
    },
    stage: function () {
      var stage = document.getElementById('kestrel-stage');
      if (!stage) {
        stage = document.createElement('div');
        stage.id = 'kestrel-stage';
        document.body.appendChild(stage);
      }
      return stage;
    },
    toggleFullscreen: function () {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        var stage = KestrelPage.stage();
        if (!stage.requestFullscreen) return;
        stage.requestFullscreen().then(function () {
          // Escape leaves a game screen: where the browser lets it, the page keeps Escape in
          // full screen (holding it leaves full screen; so does Alt+Enter).
          if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']).catch(function () {});
        }).catch(function () {});
      }
    },
    // Mouse buttons of the DOM (0 left, 1 middle, 2 right) as the game's (left, right, middle).
    button: function (domButton) { return domButton === 0 ? 0 : domButton === 2 ? 1 : domButton === 1 ? 2 : -1; },
    pointer: function (event) {
      var rect = KestrelPage.canvas.getBoundingClientRect();
      _kestrel_web_pointer(Math.floor(event.clientX - rect.left), Math.floor(event.clientY - rect.top),
                           Math.round(rect.width), Math.round(rect.height));
    },
    key: function (event, down) {
      if (down && event.altKey && event.code === 'Enter') {
        event.preventDefault();
        if (!event.repeat) KestrelPage.toggleFullscreen();
        return;
      }
      var taken = ccall('kestrel_web_key', 'number', ['string', 'string', 'number'], [event.key, event.code, down]);
      // The browser must not scroll on arrows and Space, nor act on the keys the game reads;
      // keys with Control or Meta (copy, reload, the developer tools) stay the browser's.
      if (taken && !event.ctrlKey && !event.metaKey) event.preventDefault();
    },
  },

  kestrel_page_start__deps: ['$KestrelPage'],
  kestrel_page_start: function (title) {
    document.title = UTF8ToString(title);
    var stage = KestrelPage.stage();
    var canvas = document.getElementById('kestrel-canvas');
    if (!canvas) {
      canvas = document.createElement('canvas');
      canvas.id = 'kestrel-canvas';
      stage.appendChild(canvas);
    }
    // Our page's canvas comes with its context (index.html: an OffscreenCanvas's where the
    // browser has one, and then its size can no longer change); another page's gets one here.
    if (!canvas.kestrelContext) {
      canvas.width = 640;
      canvas.height = 480;
      canvas.kestrelContext = canvas.getContext('2d', { alpha: false });
    }
    canvas.tabIndex = 0;
    KestrelPage.canvas = canvas;
    KestrelPage.context = canvas.kestrelContext;
    KestrelPage.fit();
    if (typeof ResizeObserver !== 'undefined') new ResizeObserver(function () { KestrelPage.fit(); }).observe(stage);
    window.addEventListener('resize', KestrelPage.fit);
    document.addEventListener('fullscreenchange', KestrelPage.fit);
    window.addEventListener('keydown', function (event) { KestrelPage.key(event, 1); });
    window.addEventListener('keyup', function (event) { KestrelPage.key(event, 0); });
    window.addEventListener('blur', function () { _kestrel_web_focus_lost(); });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) _kestrel_web_focus_lost();  // the frames stop: the game pauses first
    });
    canvas.addEventListener('pointermove', KestrelPage.pointer);
    // A finger on the canvas is the mouse: a tap clicks, a drag drags; the browser neither
    // scrolls nor zooms for it (touch-action), and a touch it takes back releases the button.
    canvas.style.touchAction = 'none';
    canvas.addEventListener('pointerdown', function (event) {
      if (event.pointerType === 'touch' && !KestrelControls.touchSeen) {
        KestrelControls.touchSeen = true;
        KestrelControls.show();
      }
      KestrelPage.pointer(event);
      var button = KestrelPage.button(event.button);
      if (button >= 0) _kestrel_web_button(button, 1);
      canvas.setPointerCapture(event.pointerId);
      canvas.focus();
      event.preventDefault();
    });
    canvas.addEventListener('pointerup', function (event) {
      KestrelPage.pointer(event);
      var button = KestrelPage.button(event.button);
      if (button >= 0) _kestrel_web_button(button, 0);
    });
    canvas.addEventListener('pointercancel', function () {
      for (var button = 0; button < 3; ++button) _kestrel_web_button(button, 0);
    });
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    var full = document.getElementById('kestrel-fullscreen');
    if (full) full.addEventListener('click', function () { KestrelPage.toggleFullscreen(); canvas.focus(); });
    canvas.focus();
  },

  kestrel_page_present__deps: ['$KestrelPage'],
  kestrel_page_present: function (rgba, x, y, width, height) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    KestrelPage.context.putImageData(new ImageData(pixels, 640, 480), 0, 0, x, y, width, height);
    KestrelPage.drawn = true;
  },

  kestrel_page_wait_frame__deps: ['$KestrelControls'],
  kestrel_page_wait_frame: function (milliseconds) {
    // While the picture changes, the frames are the browser's animation frames; once it has
    // stood still for half a second (a menu with the still pointer), a timer at the same pace
    // wakes the game, so that the browser has no frames to make for a page showing nothing new.
    // The game asks for a slower timer itself when the player has left it alone.
    KestrelPage.stillFrames = KestrelPage.drawn ? 0 : KestrelPage.stillFrames + 1;
    var drawn = KestrelPage.stillFrames < 30;
    KestrelPage.drawn = false;
    return Asyncify.handleSleep(function (wakeUp) {
      var frame = function () {
        KestrelControls.pollPads();  // a game pad is read once a frame
        wakeUp();
      };
      if (document.hidden) requestAnimationFrame(frame);  // a hidden page's game stands still
      else if (milliseconds > 0) setTimeout(frame, milliseconds);
      else if (drawn) requestAnimationFrame(frame);
      else setTimeout(frame, 1000 / 60);
    });
  },

  // 1 when the page keeps the player's files (web_files.js), 0 under node, where the game
  // writes the host's own files.
  kestrel_page_keeps_files: function () { return Module['kestrelReplaceFile'] ? 1 : 0; },

  // Renames `from` over `to` and sleeps until the page has written `to` into the browser's
  // storage: 1 then; 0 when that failed and `to` holds what it held before.
  kestrel_page_replace_file: function (from, to) {
    var fromPath = UTF8ToString(from), toPath = UTF8ToString(to);
    return Asyncify.handleSleep(function (wakeUp) {
      Module['kestrelReplaceFile'](fromPath, toPath, function (stored) { wakeUp(stored ? 1 : 0); });
    });
  },

  kestrel_page_message_box__deps: ['$KestrelPage'],
  kestrel_page_message_box: function (caption, text, wait) {
    var captionText = UTF8ToString(caption), bodyText = UTF8ToString(text);
    var show = function (closed) {
      var box = document.createElement('div');
      box.className = 'kestrel-message';
      box.setAttribute('role', 'alertdialog');
      var title = document.createElement('h2');
      title.textContent = captionText;
      var body = document.createElement('p');
      body.textContent = bodyText;
      var ok = document.createElement('button');
      ok.textContent = 'OK';
      ok.addEventListener('click', function () {
        box.remove();
        if (KestrelPage.canvas) KestrelPage.canvas.focus();
        if (closed) closed();
      });
      box.appendChild(title);
      box.appendChild(body);
      box.appendChild(ok);
      KestrelPage.stage().appendChild(box);
      ok.focus();
    };
    if (!wait) {
      show(null);
      return;
    }
    return Asyncify.handleSleep(function (wakeUp) { show(function () { wakeUp(); }); });
  },
});
