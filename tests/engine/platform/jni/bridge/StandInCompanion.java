package bridge;

// Stands in for the Android companion: records what the game sends and answers reward requests
// the way the real one does once its video has played or failed to load.
public class StandInCompanion {
    public static boolean videoAvailable = true;
    public static String received = "";

    private static native void deliver(String message);

    public void invoke(String message) {
        received = received.isEmpty() ? message : received + "|" + message;
        if (message.equals("Throw")) {
            throw new IllegalStateException("the companion failed");
        }
        if (message.startsWith("Reward")) {
            deliver((videoAvailable ? "RewardGranted:" : "RewardUnavailable:") + message);
        }
    }

    // Whatever Java might send, well formed or not.
    public static void send(String message) {
        deliver(message);
    }
}
