#pragma once
// The game display reads and writes its keys ("GameDisplayWidth" ...) in the application's preferences from here
// on; until then it finds none and writes nothing.
namespace PSL {

void UseApplicationPreferencesForTheDisplay();

}  // namespace PSL
