// The page's controllers (an emscripten JS library): a game pad through the Gamepad API, read
// once an animation frame, and on a touch screen the on-screen flight controls. Both hand the
// game a controller's buttons (PadButton of platform/pad_map.h), so they mean what a game
// controller means on the desktop: the arrows (D-pad), D to fire (A), L to dock (B), F1 to F3
// (X, Y, right shoulder), pause (Start) and Escape (Back).
mergeInto(LibraryManager.library, {
  $KestrelControls: {
    // PadButton's numbers.
    A: 0, B: 1, X: 2, Y: 3, Back: 4, Start: 5, LeftShoulder: 6, RightShoulder: 7,
    DpadUp: 8, DpadDown: 9, DpadLeft: 10, DpadRight: 11,
    // The standard Gamepad mapping's buttons, in PadButton's order.
    standardButtons: [0, 1, 2, 3, 8, 9, 4, 5, 12, 13, 14, 15],
    pad: null,          // the index of the game pad that plays, and where its axes stand
    padAxes: [],
    // What the pad and the touch screen's controls each hold: both hand the game the same
    // buttons, and a button is down while either holds it.
    held: {pad: [], touch: []},
    touch: null,        // the flight controls' elements, once made
    flying: false,
    touchSeen: false,   // a touch came: the flight controls are worth showing

    // ---- the game pad ----------------------------------------------------------------

    // The first connected pad plays; when it goes, whatever it held goes up.
    pollPads: function () {
      var c = KestrelControls;
      if (typeof navigator === 'undefined' || !navigator.getGamepads) return;
      var pads;
      try {
        pads = navigator.getGamepads() || [];
      } catch (e) {
        return;  // a page the browser denies the pads to
      }
      var playing = null;
      if (c.pad !== null && pads[c.pad] && pads[c.pad].connected) playing = pads[c.pad];
      for (var i = 0; !playing && i < pads.length; ++i) {
        if (pads[i] && pads[i].connected) playing = pads[i];
      }
      if (c.pad !== null && (!playing || playing.index !== c.pad)) {
        // Whatever it held goes up (what a finger holds stays down), its stick to the middle.
        c.pad = null;
        for (var t = 0; t < c.standardButtons.length; ++t) c.press('pad', t, false);
        for (var g = 0; g < 4; ++g) {
          if (c.padAxes[g]) _kestrel_web_pad_axis(g, 0);
        }
        c.padAxes = [];
      }
      if (!playing) return;
      c.pad = playing.index;
      for (var b = 0; b < c.standardButtons.length; ++b) {
        var button = playing.buttons[c.standardButtons[b]];
        var down = !!button && (typeof button === 'object' ? button.pressed : button > 0.5);
        c.press('pad', b, down);
      }
      for (var a = 0; a < 4; ++a) {
        var value = Math.max(-32768, Math.min(32767, Math.round((playing.axes[a] || 0) * 32767)));
        if (value !== (c.padAxes[a] || 0)) {
          c.padAxes[a] = value;
          _kestrel_web_pad_axis(a, value);
        }
      }
    },

    // The pad or the touch screen (`source`) holds `button` down or lets it go; the game
    // hears only of a change.
    press: function (source, button, down) {
      var held = KestrelControls.held;
      var before = !!(held.pad[button] || held.touch[button]);
      held[source][button] = down;
      var now = !!(held.pad[button] || held.touch[button]);
      if (now !== before) _kestrel_web_pad_button(button, now ? 1 : 0);
    },

    // ---- the touch screen's flight controls ------------------------------------------

    touchScreen: function () {
      return KestrelControls.touchSeen || (typeof navigator !== 'undefined' && navigator.maxTouchPoints > 0);
    },

    // One on-screen button: down while a finger is on it, up when it leaves or is taken away.
    makeButton: function (parent, label, padButton, className) {
      var b = document.createElement('div');
      b.className = 'kestrel-touch-button' + (className ? ' ' + className : '');
      b.textContent = label;
      b.dataset.padButton = String(padButton);
      var held = null;
      var up = function (event) {
        if (held !== event.pointerId) return;
        held = null;
        b.classList.remove('kestrel-touch-held');
        KestrelControls.press('touch', padButton, false);
      };
      b.addEventListener('pointerdown', function (event) {
        event.preventDefault();
        if (held !== null) return;
        held = event.pointerId;
        b.setPointerCapture(event.pointerId);
        b.classList.add('kestrel-touch-held');
        KestrelControls.press('touch', padButton, true);
      });
      b.addEventListener('pointerup', up);
      b.addEventListener('pointercancel', up);
      b.addEventListener('lostpointercapture', up);
      parent.appendChild(b);
    },

    // The stick: the finger's place from its centre holds the D-pad's directions (eight ways).
    makeStick: function (parent) {
      var c = KestrelControls;
      var stick = document.createElement('div');
      stick.className = 'kestrel-touch-stick';
      var knob = document.createElement('div');
      knob.className = 'kestrel-touch-knob';
      stick.appendChild(knob);
      var held = null;
      // The directions wanted: up, down, left, right (the D-pad's buttons in that order).
      var set = function (wanted) {
        for (var i = 0; i < 4; ++i) c.press('touch', c.DpadUp + i, wanted[i]);
      };
      var move = function (event) {
        var r = stick.getBoundingClientRect();
        var dx = event.clientX - (r.left + r.width / 2), dy = event.clientY - (r.top + r.height / 2);
        var reach = r.width / 2, dead = reach * 0.25;
        var length = Math.sqrt(dx * dx + dy * dy);
        var shown = length > reach ? reach / length : 1;
        knob.style.transform = 'translate(' + dx * shown + 'px, ' + dy * shown + 'px)';
        if (length < dead) return set([false, false, false, false]);
        // A direction counts within 67.5 degrees of its axis, so the diagonals hold two.
        var slope = 0.4142;  // tan 22.5 degrees
        set([dy < 0 && Math.abs(dx) < -dy / slope, dy > 0 && Math.abs(dx) < dy / slope,
             dx < 0 && Math.abs(dy) < -dx / slope, dx > 0 && Math.abs(dy) < dx / slope]);
      };
      var up = function (event) {
        if (held !== event.pointerId) return;
        held = null;
        knob.style.transform = '';
        set([false, false, false, false]);
      };
      stick.addEventListener('pointerdown', function (event) {
        event.preventDefault();
        if (held !== null) return;
        held = event.pointerId;
        stick.setPointerCapture(event.pointerId);
        move(event);
      });
      stick.addEventListener('pointermove', function (event) { if (held === event.pointerId) move(event); });
      stick.addEventListener('pointerup', up);
      stick.addEventListener('pointercancel', up);
      stick.addEventListener('lostpointercapture', up);
      parent.appendChild(stick);
    },

    makeTouchControls: function (stage) {
      var c = KestrelControls;
      var box = document.createElement('div');
      box.id = 'kestrel-touch';
      box.hidden = true;
      var left = document.createElement('div');
      left.className = 'kestrel-touch-left';
      c.makeStick(left);
      var right = document.createElement('div');
      right.className = 'kestrel-touch-right';
      c.makeButton(right, 'Esc', c.Back, 'kestrel-touch-small');
      c.makeButton(right, 'Pause', c.Start, 'kestrel-touch-small');
      c.makeButton(right, 'Dock', c.B, 'kestrel-touch-small');
      c.makeButton(right, 'F1', c.X);
      c.makeButton(right, 'F2', c.Y);
      c.makeButton(right, 'F3', c.RightShoulder);
      c.makeButton(right, 'Fire', c.A, 'kestrel-touch-fire');
      box.appendChild(left);
      box.appendChild(right);
      box.addEventListener('contextmenu', function (event) { event.preventDefault(); });
      stage.appendChild(box);
      c.touch = box;
    },

    // The controls' room on the stage while they are shown: beside the picture or below it,
    // whichever leaves the larger picture. {left, right, bottom} in CSS pixels, or null.
    room: function () {
      var c = KestrelControls;
      if (!c.touch || c.touch.hidden) return null;
      return {side: 180, below: 180};
    },

    show: function () {
      var c = KestrelControls;
      var wanted = c.flying && c.touchScreen();
      if (wanted && !c.touch) c.makeTouchControls(KestrelPage.stage());
      if (!c.touch || c.touch.hidden === !wanted) return;
      c.touch.hidden = !wanted;
      if (!wanted) {
        // Whatever a finger still held goes up with the controls.
        for (var b = 0; b < c.standardButtons.length; ++b) c.press('touch', b, false);
      }
      KestrelPage.fit();
    },
  },

  kestrel_page_flight_controls__deps: ['$KestrelControls', '$KestrelPage'],
  kestrel_page_flight_controls: function (shown) {
    if (typeof document === 'undefined') return;
    KestrelControls.flying = !!shown;
    KestrelControls.show();
  },
});
