/*
 * Holds the one WindowSettings object, which starts with its member defaults.
 */
#include "ui/settings_state.h"

WindowSettings windowSettings;
