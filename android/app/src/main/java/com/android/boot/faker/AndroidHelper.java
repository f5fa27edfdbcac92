package com.android.boot.faker;

import android.util.Log;

// The companion the game creates by this name and sends its messages to through invoke().  UI
// reports are only logged.  A reward request ("Reward" + type) is answered through deliver():
// "RewardGranted:" + request once a rewarded video has played, "RewardUnavailable:" + request
// when there is none.  This build has no video provider, so every request is answered as having
// no video; a provider goes in showRewardedVideo.
public class AndroidHelper {
    private static final String TAG = "ThoughtMaze";

    // Registered by the game's library when it creates the companion; any thread may call it.
    private static native void deliver(String message);

    public void invoke(String message) {
        Log.i(TAG, "bridge: " + message);
        if (message != null && message.startsWith("Reward")) {
            showRewardedVideo(message);
        }
    }

    private void showRewardedVideo(String request) {
        deliver("RewardUnavailable:" + request);
    }
}
