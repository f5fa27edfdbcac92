package org.thoughtmaze.game;

import org.libsdl.app.SDLActivity;

// SDL's activity runs the game's main() from libmain.so, which also holds the bridge's natives.
public class ThoughtMazeActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "main"};
    }
}
