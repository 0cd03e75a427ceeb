// The game's eight pieces, each composed in its own file.
#pragma once
#include "music/score.h"

namespace music {

Song ComposeEnchGard();  // the title: a slow, wide theme in D minor
Song ComposeChaosWar();  // fast and hard, E minor
Song ComposeRiverRac();  // a bright, running race in A major
Song ComposeJustice();   // a heroic march in C minor
Song ComposeFineDay();   // easy-going pop in G major
Song ComposeTheHunt();   // a tense chase in B minor
Song ComposeHighSpir();  // high-spirited rock in D major
Song ComposeMySite();    // a calm, mysterious place in F sharp minor

}  // namespace music
