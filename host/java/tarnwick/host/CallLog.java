package tarnwick.host;

import java.util.ArrayList;
import java.util.List;

/**
 * The calls the stand-in host classes received, oldest first, one line each:
 * "Class.method(arg, arg)" with Java's own text of each argument.
 */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    static synchronized void record(String owner, String method, Object... args) {
        StringBuilder line = new StringBuilder(owner).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) line.append(", ");
            line.append(args[i]);
        }
        calls.add(line.append(')').toString());
    }

    public static synchronized String[] getCalls() {
        return calls.toArray(new String[0]);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
