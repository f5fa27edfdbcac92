package bridge;

// A class that is no companion: it has the method but not the native answer channel.
public class NoNatives {
    public void invoke(String message) {}
}
