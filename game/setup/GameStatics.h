#pragma once

// Puts back every piece of state the game keeps outside its scenes (the service record, the
// event channels, the progress model, the loaded save, the launch choices), as before the first
// start.  One process that starts the game more than once (a test suite) calls it between starts.
void ResetGameStatics();
