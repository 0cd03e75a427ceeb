// The page's side of the web backend's sound and music (web_audio.cpp), linked with
// --js-library. One AudioContext at the game's mixing rate: a script processor asks the game
// for each block of the effects' mix, and one media element, routed through a gain for the
// music volume, plays the recording of the open piece. Browsers let a page sound only after
// the player's first click or key: until then a line of the page says so, and a piece the
// game starts waits for that moment.
mergeInto(LibraryManager.library, {
  $kestrelAudio: {
    context: null,
    processor: null,
    element: null,     // the music's player
    musicGain: null,
    gain: 1,           // the music's gain, kept while there is no context yet
    generation: 0,     // of the play whose end is to be reported; 0 while none is
    wanted: false,     // the game wants the piece to sound
    listening: false,  // for the first click or key
    // What the page has mixed so far, for the tests and for a look in the console.
    blocks: 0,
    soundingBlocks: 0,
  },

  // The line of the page that tells the player about sound; an empty text hides it.
  $kestrelAudioNote: function(text) {
    if (typeof document === 'undefined') return;
    var note = document.getElementById('kestrel-sound-note');
    if (!note) {
      note = document.createElement('div');
      note.id = 'kestrel-sound-note';
      (document.getElementById('kestrel-bar') || document.body).appendChild(note);
    }
    note.textContent = text;
    note.hidden = !text;
  },

  // Sound may start now: the context runs, and a piece the game started plays.
  $kestrelAudioWake__deps: ['$kestrelAudio', '$kestrelAudioNote'],
  $kestrelAudioWake: function() {
    var a = kestrelAudio;
    if (!a.context) return;
    if (a.context.state === 'suspended') a.context.resume().catch(function() {});
    if (a.wanted && a.element && a.element.paused) a.element.play().catch(function() {});
  },

  $kestrelAudioListen__deps: ['$kestrelAudio', '$kestrelAudioWake', '$kestrelAudioNote'],
  $kestrelAudioListen: function() {
    var a = kestrelAudio;
    var gestures = ['pointerdown', 'mousedown', 'keydown', 'touchend'];
    var onGesture = function() { kestrelAudioWake(); };
    var onState = function() {
      if (!a.context) return;
      if (a.context.state === 'running') {
        kestrelAudioNote('');
        kestrelAudioWake();
        gestures.forEach(function(name) { window.removeEventListener(name, onGesture, true); });
      }
    };
    gestures.forEach(function(name) { window.addEventListener(name, onGesture, true); });
    a.context.addEventListener('statechange', onState);
    onState();
  },

  kestrel_audio_open__deps: ['$kestrelAudio', '$kestrelAudioNote', '$kestrelAudioListen'],
  kestrel_audio_open: function(rate, blockFrames) {
    var a = kestrelAudio;
    if (a.context) return 1;
    var Context = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Context) {
      kestrelAudioNote('This browser has no WebAudio: the game plays without sound.');
      return 0;
    }
    var context;
    try {
      context = new Context({sampleRate: rate, latencyHint: 'interactive'});
    } catch (e) {
      console.log('audio: no audio context (' + e + '); the game stays silent');
      return 0;
    }
    // The game mixes at its own rate; a context that will not run at it would change the pitch.
    if (context.sampleRate !== rate) {
      console.log('audio: the browser mixes at ' + context.sampleRate + ' Hz only; the game stays silent');
      context.close();
      return 0;
    }
    a.context = context;
    a.processor = context.createScriptProcessor(blockFrames, 0, 2);
    a.processor.onaudioprocess = function(event) {
      var out = event.outputBuffer;
      var left = out.getChannelData(0);
      var right = out.getChannelData(1);
      var at = _kestrel_web_mix(out.length) >> 1;
      a.blocks++;
      if (!at) {
        left.fill(0);
        right.fill(0);
        return;
      }
      var sounding = false;
      for (var i = 0; i < out.length; i++) {
        var l = HEAP16[at + 2 * i];
        var r = HEAP16[at + 2 * i + 1];
        if (l !== 0 || r !== 0) sounding = true;
        left[i] = l / 32768;
        right[i] = r / 32768;
      }
      if (sounding) a.soundingBlocks++;
    };
    a.processor.connect(context.destination);

    a.element = new Audio();
    a.element.preload = 'auto';
    a.musicGain = context.createGain();
    a.musicGain.gain.value = a.gain;
    context.createMediaElementSource(a.element).connect(a.musicGain);
    a.musicGain.connect(context.destination);
    a.element.addEventListener('ended', function() {
      var generation = a.generation;
      a.generation = 0;
      a.wanted = false;
      if (generation) _kestrel_web_music_ended(generation);
    });
    a.element.addEventListener('error', function() {
      console.log('music: cannot play ' + a.element.getAttribute('src'));
    });

    if (context.state !== 'running') kestrelAudioNote('Sound starts with your first click or key.');
    kestrelAudioListen();
    Module['kestrelAudio'] = a;
    return 1;
  },

  kestrel_audio_close__deps: ['$kestrelAudio', '$kestrelAudioNote'],
  kestrel_audio_close: function() {
    var a = kestrelAudio;
    if (!a.context) return;
    a.generation = 0;
    a.wanted = false;
    a.element.pause();
    a.processor.disconnect();
    a.context.close();
    a.context = null;
    kestrelAudioNote('');
  },

  kestrel_music_available__deps: ['$kestrelAudio'],
  kestrel_music_available: function() {
    var a = kestrelAudio;
    return a.element && a.element.canPlayType('audio/ogg; codecs=opus') ? 1 : 0;
  },

  kestrel_music_load__deps: ['$kestrelAudio'],
  kestrel_music_load: function(url) {
    var a = kestrelAudio;
    if (!a.element) return 0;
    a.generation = 0;
    a.wanted = false;
    a.element.pause();
    a.element.src = UTF8ToString(url);
    a.element.load();
    return 1;
  },

  kestrel_music_play__deps: ['$kestrelAudio'],
  kestrel_music_play: function(generation, fromStart) {
    var a = kestrelAudio;
    if (!a.element) return;
    a.generation = generation;
    a.wanted = true;
    if (fromStart) a.element.currentTime = 0;
    // Refused before the player's first click or key; the wake-up plays it then.
    var playing = a.element.play();
    if (playing) playing.catch(function() {});
  },

  kestrel_music_stop__deps: ['$kestrelAudio'],
  kestrel_music_stop: function() {
    var a = kestrelAudio;
    a.generation = 0;
    a.wanted = false;
    if (a.element) a.element.pause();
  },

  kestrel_music_unload__deps: ['$kestrelAudio'],
  kestrel_music_unload: function() {
    var a = kestrelAudio;
    a.generation = 0;
    a.wanted = false;
    if (!a.element) return;
    a.element.pause();
    a.element.removeAttribute('src');
    a.element.load();
  },

  kestrel_music_set_gain__deps: ['$kestrelAudio'],
  kestrel_music_set_gain: function(gain) {
    var a = kestrelAudio;
    a.gain = gain;
    if (a.musicGain) a.musicGain.gain.value = gain;
  },
});
