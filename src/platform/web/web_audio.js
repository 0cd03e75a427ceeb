// The page's side of the web backend's sound and music (web_audio.cpp), linked with
// --js-library. One AudioContext at the game's mixing rate: an audio worklet plays the blocks
// of the effects' mix the page posts to it (a script processor asks for them where there is no
// worklet), and the recording of the open piece, fetched and decoded
// whole (so that it starts over, holds and goes on exactly, from any web server), plays through
// a gain for the music volume. Browsers let a page sound only after the player's first click or
// key: until then a line of the page says so, and the context, with the piece the game started,
// waits for that moment.
mergeInto(LibraryManager.library, {
  $kestrelAudio: {
    context: null,
    processor: null,  // the node that plays the effects
    effects: '',      // which: 'audio-worklet' or 'script-processor'
    musicGain: null,
    gain: 1,         // the music's gain, kept while there is no context yet
    url: '',         // the open piece's recording
    loads: 0,        // counts the loads, so that a late decoding of an earlier piece is dropped
    buffer: null,    // the decoded recording, once it is there
    source: null,    // the recording sounding
    startedAt: 0,    // the context's time at which the recording would have begun
    offset: 0,       // where the recording starts or goes on, in seconds
    generation: 0,   // of the play whose end is to be reported; 0 while none is
    wanted: false,   // the game wants the piece to sound
    // What the page has mixed so far, for the tests and for a look in the console.
    blocks: 0,
    soundingBlocks: 0,
    // Seconds into the open recording.
    position: function() {
      var a = this;
      if (!a.source) return a.offset;
      return Math.min(a.context.currentTime - a.startedAt, a.buffer.duration);
    },
    silence: function() {
      var a = this;
      if (!a.source) return;
      var source = a.source;
      a.source = null;  // before stop(), whose end event is then no end of the piece
      source.onended = null;
      try {
        source.stop();
      } catch (e) {
        // never started
      }
      source.disconnect();
    },
    // Sounds the recording from `offset` when the game wants it and it is decoded; a context
    // not running yet starts it when it does.
    start: function() {
      var a = this;
      if (!a.wanted || !a.buffer) return;
      a.silence();
      var source = a.context.createBufferSource();
      source.buffer = a.buffer;
      source.connect(a.musicGain);
      source.onended = function() {
        if (a.source !== source) return;
        a.source = null;
        a.offset = 0;
        var generation = a.generation;
        a.generation = 0;
        a.wanted = false;
        if (generation) _kestrel_web_music_ended(generation);
      };
      a.startedAt = a.context.currentTime - a.offset;
      source.start(0, a.offset);
      a.source = source;
    },
    // The open recording from `seconds` on (a piece going on after a pause; the tests, near its end).
    playFrom: function(seconds) {
      this.offset = seconds;
      this.start();
    },
  },

  // The next block of the game's mix into two channels of the same length (silence when no
  // sound device is open).
  $kestrelAudioMix__deps: ['$kestrelAudio'],
  $kestrelAudioMix: function(left, right) {
    var a = kestrelAudio;
    var at = _kestrel_web_mix(left.length) >> 1;
    a.blocks++;
    if (!at) {
      left.fill(0);
      right.fill(0);
      return;
    }
    var sounding = false;
    for (var i = 0; i < left.length; i++) {
      var l = HEAP16[at + 2 * i];
      var r = HEAP16[at + 2 * i + 1];
      if (l !== 0 || r !== 0) sounding = true;
      left[i] = l / 32768;
      right[i] = r / 32768;
    }
    if (sounding) a.soundingBlocks++;
  },

  // The worklet's blocks: 1024 frames (23 ms at 44.1 kHz), three of them waiting to be played.
  $kestrelWorkletBlock: 1024,
  $kestrelWorkletAhead: 3,
  // The audio worklet's processor: plays the blocks posted to it, in order, and says when it has
  // played one; with none waiting (the page was held up) it plays silence.
  $kestrelWorkletSource: function() {
    return "class KestrelMix extends AudioWorkletProcessor {\n" +
    "  constructor() { super(); this.blocks = []; this.at = 0; this.port.onmessage = e => this.blocks.push(e.data); }\n" +
    "  process(inputs, outputs) {\n" +
    "    const left = outputs[0][0], right = outputs[0][1] || outputs[0][0];\n" +
    "    for (let i = 0; i < left.length;) {\n" +
    "      const block = this.blocks[0];\n" +
    "      if (!block) { left.fill(0, i); right.fill(0, i); break; }\n" +
    "      const n = Math.min(left.length - i, block.left.length - this.at);\n" +
    "      left.set(block.left.subarray(this.at, this.at + n), i);\n" +
    "      right.set(block.right.subarray(this.at, this.at + n), i);\n" +
    "      i += n; this.at += n;\n" +
    "      if (this.at === block.left.length) { this.blocks.shift(); this.at = 0; this.port.postMessage(1); }\n" +
    "    }\n" +
    "    return true;\n" +
    "  }\n" +
    "}\n" +
    "registerProcessor('kestrel-mix', KestrelMix);\n";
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

  kestrel_audio_open__deps: ['$kestrelAudio', '$kestrelAudioNote', '$kestrelAudioListen', '$kestrelAudioMix',
                             '$kestrelWorkletSource', '$kestrelWorkletBlock', '$kestrelWorkletAhead'],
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
    // The effects: an audio worklet plays the blocks of the game's mix that the page posts to
    // it, and asks for another each time it has played one; where there is none, a script
    // processor asks for each block itself.
    var worklet = null;
    if (context.audioWorklet && typeof AudioWorkletNode !== 'undefined' && typeof Blob !== 'undefined') {
      try {
        worklet = URL.createObjectURL(new Blob([kestrelWorkletSource()], {type: 'application/javascript'}));
      } catch (e) {
        worklet = null;
      }
    }
    var useScriptProcessor = function() {
      if (!a.context) return;
      a.effects = 'script-processor';
      a.processor = context.createScriptProcessor(blockFrames, 0, 2);
      a.processor.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        kestrelAudioMix(out.getChannelData(0), out.getChannelData(1));
      };
      a.processor.connect(context.destination);
    };
    if (worklet) {
      context.audioWorklet.addModule(worklet).then(function() {
        URL.revokeObjectURL(worklet);
        if (!a.context) return;
        var node = new AudioWorkletNode(context, 'kestrel-mix',
                                        {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2]});
        var feed = function() {
          var left = new Float32Array(kestrelWorkletBlock), right = new Float32Array(kestrelWorkletBlock);
          kestrelAudioMix(left, right);
          node.port.postMessage({left: left, right: right}, [left.buffer, right.buffer]);
        };
        node.port.onmessage = feed;  // one block played: the next
        for (var i = 0; i < kestrelWorkletAhead; i++) feed();
        node.connect(context.destination);
        a.processor = node;
        a.effects = 'audio-worklet';
      }).catch(function(error) {
        console.log('audio: no audio worklet (' + error + '); the effects go through a script processor');
        useScriptProcessor();
      });
    } else {
      useScriptProcessor();
    }

    a.musicGain = context.createGain();
    a.musicGain.gain.value = a.gain;
    a.musicGain.connect(context.destination);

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
    a.silence();
    a.buffer = null;
    if (a.processor) {
      if (a.processor.port) a.processor.port.onmessage = null;
      a.processor.disconnect();
      a.processor = null;
    }
    a.context.close();
    a.context = null;
    kestrelAudioNote('');
  },

  kestrel_music_available__deps: ['$kestrelAudio'],
  kestrel_music_available: function() {
    if (!kestrelAudio.context || typeof document === 'undefined') return 0;
    return document.createElement('audio').canPlayType('audio/ogg; codecs=opus') ? 1 : 0;
  },

  kestrel_music_load__deps: ['$kestrelAudio'],
  kestrel_music_load: function(url) {
    var a = kestrelAudio;
    if (!a.context) return 0;
    a.silence();
    a.url = UTF8ToString(url);
    a.buffer = null;
    a.offset = 0;
    a.generation = 0;
    a.wanted = false;
    var load = ++a.loads;
    var address = a.url;
    fetch(address)
        .then(function(response) {
          if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
          return response.arrayBuffer();
        })
        .then(function(bytes) { return a.context.decodeAudioData(bytes); })
        .then(function(buffer) {
          if (load !== a.loads) return;  // another piece is open by now
          a.buffer = buffer;
          a.start();
        })
        .catch(function(error) { console.log('music: cannot play ' + address + ' (' + error + ')'); });
    return 1;
  },

  kestrel_music_play__deps: ['$kestrelAudio'],
  kestrel_music_play: function(generation, fromStart) {
    var a = kestrelAudio;
    if (!a.context) return;
    if (!fromStart) a.offset = a.position();
    else a.offset = 0;
    a.generation = generation;
    a.wanted = true;
    a.start();
  },

  kestrel_music_stop__deps: ['$kestrelAudio'],
  kestrel_music_stop: function() {
    var a = kestrelAudio;
    if (!a.context) return;
    a.offset = a.position();  // where a pause holds it
    a.silence();
    a.generation = 0;
    a.wanted = false;
  },

  kestrel_music_unload__deps: ['$kestrelAudio'],
  kestrel_music_unload: function() {
    var a = kestrelAudio;
    a.silence();
    a.url = '';
    a.buffer = null;
    ++a.loads;
    a.offset = 0;
    a.generation = 0;
    a.wanted = false;
  },

  kestrel_music_set_gain__deps: ['$kestrelAudio'],
  kestrel_music_set_gain: function(gain) {
    var a = kestrelAudio;
    a.gain = gain;
    if (a.musicGain) a.musicGain.gain.value = gain;
  },
});
